#pragma once

// Adding a roll set to an open database in the background, as the database view does
// it: one add at a time, the adder's progress and failures passed on, and the tables
// reopened when it is done. The view and the command-line tool share it.
//
// Lives on the user-interface thread and needs its event loop running while an add
// runs; every receiver runs on that thread.

#include "db/AddDataThread.h"
#include "db/AddedRows.h"
#include "db/Database.h"
#include "db/DownloadComparison.h"
#include "model/DataStructures.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TDatabaseAdder : public QObject
{
    Q_OBJECT

public:
    explicit TDatabaseAdder(TDatabase& database, QObject* parent = nullptr);
    ~TDatabaseAdder() override;

    // AddProgress: the count text "n/m" and the stage text after every added row.
    std::function<void(const QString& countText, const QString& stageText)> OnProgress;
    // A refused row's message ("Roll insertion failed: ..."); the adder waits for it.
    std::function<void(const QString& message)> OnRowRefused;
    // "Can't add two rollsets at once", "Failed to create thread for adding rollset: ...",
    // or a failure to reopen the tables afterwards.
    std::function<void(const QString& message)> OnMessage;
    // AddDone, after the tables were reopened (the first roll is current again).
    std::function<void()> OnDone;

    bool Adding() const { return m_adding; }

    // Starts the adder with the start point (-1, -1: everything), committing as given
    // (see TAddCommit). Returns false, after OnMessage, when an add runs already or the
    // adder cannot be created.
    bool AddRollSet(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF,
                    TAddCommit commit = TAddCommit::AsItGoes);

    // What the last add did; read in OnDone.
    const QString& LastFailure() const { return m_lastFailure; }
    const QString& LastFailureKind() const { return m_lastFailureKind; }
    int LastRollsAdded() const { return static_cast<int>(m_lastAdded.Rolls.size()); }
    int LastFramesAdded() const { return m_lastAdded.frameCount(); }
    const TAddedRows& LastAdded() const { return m_lastAdded; }

private:
    void AddDone(const TAddDataThread& thread);

    TDatabase& m_database;
    std::unique_ptr<TAddDataThread> m_thread;
    bool m_adding = false;
    QString m_lastFailure;
    QString m_lastFailureKind;
    TAddedRows m_lastAdded;
};

// A whole download into an open database, synchronously (the caller's event loop runs
// until the adder is done): the decision of DecideDownload, then the add.
struct TDownloadIntoDatabaseResult
{
    TComparisonOutcome Outcome = TComparisonOutcome::NothingNew;
    QString Message;   // the outcome's message, or the refused row's; empty on success
    bool RowRefused = false;
    bool AddFailed = false;  // the adder could not start; Message says why
    // The kind of the error that stopped the add ("EDiskFull", "EValueRejected", ...);
    // DatabaseFailureCause names the ones that concern the whole file.
    QString FailureKind;
    int RollsAdded = 0;
    int FramesAdded = 0;
    // The adder's start point and the committed rows, for KeptRowsText.
    int32_t FMinR = -1;
    int32_t FMinF = -1;
    TAddedRows Added;
};

TDownloadIntoDatabaseResult AddDownload(
    TDatabase& database, const TRKRollSet& rollSet,
    const std::function<void(const QString& countText, const QString& stageText)>& onProgress = {});

// The same for a database file: opens it, creating a new one first when asked and it
// does not exist. A new file is filled under a name of its own and gets its name only
// with what was stored, so a failed add leaves no empty file behind, and a file that
// another program made meanwhile is never replaced: the set goes into that one then.
// Throws EDatabaseError when the file cannot be created or opened.
TDownloadIntoDatabaseResult DownloadIntoDatabase(
    const TRKRollSet& rollSet, const QString& fileName, bool create,
    const std::function<void(const QString& countText, const QString& stageText)>& onProgress = {});
