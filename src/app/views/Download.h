#pragma once

// A download from the camera into one open database, as the database view runs it: the
// camera reads its memory on a thread of its own (TF100), the decision takes what of it
// is new to the database (DecideDownloadInto, the one the command-line tool takes), and
// the adder writes that in the background (DatabaseAdder), which reopens the tables
// once it is done. The adder is also the one an import of files goes through, so that
// two adds never run into the same database at once.
//
// Threads: the user-interface thread only, whose event loop must run while the camera
// or the adder works; every signal is emitted on it. Nothing here shows anything: a
// window connects to the signals and answers the user, and adds its own step before the
// tables are reopened (setBeforeReopen).
//
// A download in order: downloadStarted; readProgress while the memory comes in;
// readEnded once the camera's part is over, with the camera's failure, the decision or
// the failure to take it; for new data the add then starts (addStarted); then
// downloadEnded, while the add goes on (the adder's signals, up to addDone). Destroying
// the object stops the camera and the adder and waits for both (stop()); nothing more is
// emitted then.

#include "camera/Camera.h"
#include "camera/CameraRequest.h"
#include "db/AddDataThread.h"
#include "db/DatabaseAdder.h"
#include "model/DataStructures.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

class Database;

// How the camera's part of a download ended.
struct DownloadRead
{
    uint8_t Result = ResultUnknownError;  // the camera's result code
    // Not ResultOk: the result's message and, on a line of its own, what the line showed
    // when it showed something.
    QString CameraFailure;
    // ResultOk: the decision, unless taking it failed; for NewData the add starts once
    // the receivers of readEnded have returned.
    DownloadDecision Decision;
    // ResultOk, and the comparison with the database failed: the error's message and
    // kind. Nothing was added.
    QString CompareFailure;
    QString CompareFailureKind;

    bool decided() const { return Result == ResultOk && CompareFailure.isEmpty(); }
};

class Download : public QObject
{
    Q_OBJECT

public:
    explicit Download(Database& database, QObject* parent = nullptr);
    // Stops the camera and the adder and waits for both (stop()).
    ~Download() override;
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    bool downloading() const { return m_downloading; }
    bool adding() const { return m_adder.Adding(); }
    bool busy() const { return downloading() || adding(); }

    // Starts reading the camera's memory from the request's port, for the request's
    // photographer. False, with nothing started, while a download or an add runs.
    bool start(CameraRequest request);
    // Asks the camera to stop reading; readEnded follows with ResultCancelled.
    void cancel();

    // An add of the caller's roll set (an import: -1, -1, all or nothing), through the
    // same adder. False, after `message`, when an add runs already or the adder cannot
    // be created.
    bool add(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF, AddCommit commit);
    // What the rows an add committed leave of its set (KeptRowsText), for the add running
    // or the last one; empty for an all-or-nothing add, whose message says it.
    QString keptRowsText(const AddedRows& kept) const;

    // The window's step between an add's end and the reopening of the tables
    // (DatabaseAdder::setBeforeReopen).
    void setBeforeReopen(DatabaseAdder::BeforeReopen hook) { m_adder.setBeforeReopen(std::move(hook)); }
    // DatabaseAdder::ReopenTables.
    void reopenTables(bool keepPosition) { m_adder.ReopenTables(keepPosition); }

    // Stops a camera still reading and an add still running, and waits for both; neither
    // emits anything more. For a window that goes.
    void stop();

Q_SIGNALS:
    // start() began a download: downloading() is true from here to downloadEnded.
    void downloadStarted();
    // Rising percent of the camera's reply.
    void readProgress(uint8_t percent);
    void readEnded(const DownloadRead& read);
    // The download is over; an add it started may still run.
    void downloadEnded();
    // An add began: the download's, or one given to add().
    void addStarted();
    // As DatabaseAdder's progress, rowRefused, message and done.
    void addProgress(AddStage stage, int done, int total);
    void addFailed(const QString& message, const AddResult& soFar);
    void message(const QString& message, const QString& kind);
    void addDone(const AddResult& result);

private:
    void cameraFinished(uint8_t result, const CameraOutput& output);

    Database& m_database;
    DatabaseAdder m_adder;
    // The camera frees itself once its end is handled.
    QPointer<TCamera> m_camera;
    bool m_downloading = false;
    // What the add running (or the last one) was given, to say what it kept.
    TRKRollSet m_addSet;
    int32_t m_addMinR = -1;
    int32_t m_addMinF = -1;
    bool m_addAllOrNothing = false;
};
