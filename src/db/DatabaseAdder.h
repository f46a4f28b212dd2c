#pragma once

// Adding a roll set to an open database in the background, as the database view does
// it: one add at a time, the adder's progress and failures passed on, and the tables
// reopened when it is done. The view, the import and the command-line tool share it; a
// window adds only its own step before the reopen (setBeforeReopen).
//
// Lives on the user-interface thread and needs its event loop running while an add
// runs; every signal is emitted on that thread.

#include "db/AddDataThread.h"
#include "db/AddedRows.h"
#include "db/Database.h"
#include "db/DownloadComparison.h"
#include "model/DataStructures.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class DatabaseAdder : public QObject
{
    Q_OBJECT

public:
    explicit DatabaseAdder(Database& database, QObject* parent = nullptr);
    // Stops a running add and waits for it (TAddDataThread::stopAndWait); nothing more is
    // emitted then and the tables are not reopened.
    ~DatabaseAdder() override;

    bool Adding() const { return m_adding; }

    // Starts the adder with the start point (-1, -1: everything), committing as given
    // (see AddCommit). Returns false, after `message`, when an add runs already or the
    // adder cannot be created.
    bool AddRollSet(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF,
                    AddCommit commit = AddCommit::AsItGoes);

    // Asks the running add to stop (TAddDataThread::cancel); done follows.
    void cancel();

    // Stops a running add and waits for its end (TAddDataThread::stopAndWait), also from
    // a receiver of rowRefused; nothing more is emitted for it and the tables are not
    // reopened. For a window that goes while an add runs.
    void stopAndWait();

    // Runs when an add has ended, before the tables are reopened: a window settles the
    // edits it holds in them here, since closing them would drop those. False leaves
    // the tables as they are; the window calls ReopenTables once it has settled them.
    using BeforeReopen = std::function<bool()>;
    void setBeforeReopen(BeforeReopen hook) { m_beforeReopen = std::move(hook); }

    // Closes and opens both tables, so that the rows the adder's connection wrote
    // appear. The first roll becomes current, or, with keepPosition, the roll and frame
    // that were, when they are still there. A failure is told through `message`.
    void ReopenTables(bool keepPosition = false);

Q_SIGNALS:
    // AddProgress: the adder's counts (AddStageText and AddCountText give the texts).
    void progress(AddStage stage, int done, int total);
    // A refused row's message ("Roll insertion failed: ..."), or the database failing,
    // with the result so far (TAddDataThread::failed); the adder waits until every
    // receiver has returned.
    void rowRefused(const QString& message, const AddResult& soFar);
    // "Can't add two rollsets at once" (kind empty), "Failed to create thread for adding
    // rollset: ...", or the message of a failure to reopen the tables afterwards; kind is
    // the failure's kind, which DatabaseFailureCause explains for the whole file.
    void message(const QString& message, const QString& kind);
    // AddDone, after the tables were reopened (the first roll is current again).
    void done(const AddResult& result);

private:
    void AddDone(const AddResult& result);

    Database& m_database;
    std::unique_ptr<TAddDataThread> m_thread;
    BeforeReopen m_beforeReopen;
    bool m_adding = false;
};

// Receives the counts of an add on the calling thread.
using TAddProgress = std::function<void(AddStage stage, int done, int total)>;

// Runs one add to its end, synchronously, as the view would run it (DatabaseAdder): the
// calling thread's event loop runs meanwhile, onProgress is called there, and the
// database's tables are reopened afterwards (a failure to reopen them shows at their
// next use). A refused row or a failing database ends the add with the result's Failure.
// Throws EDatabaseError, with the message "Failed to create thread for adding rollset:
// ...", when the adder cannot start; nothing was written then.
AddResult RunAdd(Database& database, const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF,
                  AddCommit commit, const TAddProgress& onProgress = {});

// What a download's roll set leads to in an open database, taken the same way by the
// database view and by the command-line tool: DecideDownload on the database's
// connection, and the message of an outcome that adds nothing. For NewData, the add
// starts at FMinR, FMinF and commits as it goes. Throws EDatabaseError when the
// comparison fails; nothing was added then.
struct DownloadDecision
{
    ComparisonOutcome Outcome = ComparisonOutcome::NothingNew;
    int32_t FMinR = -1;
    int32_t FMinF = -1;
    QString Message;  // NothingNewMessage or DifferentCameraMessage; empty for NewData
};

DownloadDecision DecideDownloadInto(Database& database, const TRKRollSet& rollSet);

// A whole download into an open database, synchronously (the caller's event loop runs
// until the adder is done): the decision of DecideDownloadInto, then the add.
struct DownloadIntoDatabaseResult
{
    ComparisonOutcome Outcome = ComparisonOutcome::NothingNew;
    QString Message;   // the outcome's message, or the refused row's; empty on success
    QString PlainMessage;  // the same without the error kinds (AddResult::PlainFailure)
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
    AddedRows Added;
};

DownloadIntoDatabaseResult AddDownload(Database& database, const TRKRollSet& rollSet,
                                        const TAddProgress& onProgress = {});

// The same for a database file: opens it, creating a new one first when asked and it
// does not exist. A new file is filled under a name of its own and gets its name only
// with what was stored, so a failed add leaves no empty file behind, and a file that
// another program made meanwhile is never replaced: the set goes into that one then.
// Throws EDatabaseError when the file cannot be created or opened.
DownloadIntoDatabaseResult DownloadIntoDatabase(const TRKRollSet& rollSet,
                                                 const QString& fileName, bool create,
                                                 const TAddProgress& onProgress = {});
