#pragma once

// TAddDataThread writes one roll set into a database in the background: the roll rows
// first, then the frame rows, each camera code turned into its database text. It skips
// what the caller found already stored (FMinR, FMinF), reports its progress, and stops
// at the first row the database refuses.
//
// Threads. Create it on the user-interface thread (the owner: the thread whose event
// loop runs while it works), connect to its signals, then start() it. The constructor
// opens the adder's own connection to the tables' file, so the adder never shares a
// connection with the view; after start() only the adder's thread uses it. The body
// runs on a std::thread that the owner joins before it reads the end, so everything the
// body did is ordered before what the owner does next by a join that ThreadSanitizer
// follows (Qt's own end-of-thread wait is invisible to it). The body hands its counts,
// its failure and its end over through a HandOver: stored under a mutex, a wake-up
// without data. Every signal is emitted on the owner's thread, so receivers there are
// called directly:
//   progress   often, never waiting: the adder goes on while the receiver runs, and
//              counts that arrive faster than the owner takes them are merged into the
//              latest one. The last count of each stage always arrives.
//   failed     the one blocking hand-over: the adder waits until every receiver has
//              returned, so the message can be shown before anything else happens
//              (the database stays as the message describes it meanwhile). It also
//              carries the result so far: the rows committed (what the file keeps), the
//              plain failure and its kind, so a window can say all of it at once.
//   finished   once, after the body has ended and been joined, with what the add did.
//              Nothing is read from the thread afterwards.
// The owner's event loop must keep running until finished, or call stopAndWait().
//
// Stopping. cancel() asks the add to stop after the row being written. stopAndWait()
// cancels and waits for the body's end, answering a failure hand-over the adder waits
// on without showing it; destroying a running adder does that, so it never hangs. A
// destroyed adder emits nothing more. From its own receivers, delete it only with
// deleteLater().
//
// Durability. By default (AddCommit::AsItGoes, a download) rows are grouped into short
// transactions for speed: a group is committed when it is older than kCommitInterval,
// before a failure is reported, at a stop and at the end. A refused row or a stop
// therefore leaves every row before it stored; a crash loses at most the rows of the
// last kCommitInterval, never a part of a row, and the next download of the same data
// adds exactly those rows again. A commit that fails is reported as the add's failure;
// the result holds only committed rows, so it says what the file keeps. With
// AddCommit::AllOrNothing (an import) the whole set is one transaction: any failure, a
// crash or a stop rolls it back, and nothing is counted.

#include "db/AddedRows.h"
#include "db/Connection.h"
#include "db/DeletedRows.h"
#include "db/Table.h"
#include "model/ColumnTexts.h"
#include "model/DataStructures.h"
#include "model/Errors.h"
#include "model/HandOver.h"

#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

class SqlStatement;

// How an add is committed. A download commits as it goes, since the download comparison
// finds where a cut-short add ended. An import is stored whole or not at all: nothing
// tells a later import which rows of its files are missing.
enum class AddCommit { AsItGoes, AllOrNothing };

// The two stages of an add, in their order.
enum class AddStage { Rolls, Frames };

// The status bar's texts of a progress report: "Adding rolls to database" or "Adding
// frames to database", and "n/m" (the 1-based position of the row just added in the
// roll or frame sequence of the whole set, and that sequence's length).
QString AddStageText(AddStage stage);
QString AddCountText(int done, int total);

// What an add did.
struct AddResult
{
    // The rows committed, so what the file keeps (nothing after an all-or-nothing add
    // failed or was cancelled).
    AddedRows Added;
    // The failure message as shown through `failed`, or "Adding stopped. ..." for an
    // all-or-nothing add that was cancelled; empty otherwise.
    QString Failure;
    // The same without the error kinds, each error in its own words: what a terminal
    // prints.
    QString PlainFailure;
    // The kind of the error that ended the add ("EDiskFull", ...); empty without one.
    QString FailureKind;
    bool Cancelled = false;  // stopped by cancel() before the end

    int rollsAdded() const { return static_cast<int>(Added.Rolls.size()); }
    int framesAdded() const { return Added.frameCount(); }
    bool complete() const { return Failure.isEmpty() && !Cancelled; }
};

Q_DECLARE_METATYPE(AddResult)

class TAddDataThread : public QObject
{
    Q_OBJECT

public:
    // Copies the roll set, opens its own connection to the file of the given tables and
    // configures its tables from them (SetRollTable, SetFrameTable). Rolls numbered below
    // FMinR, and frames of roll FMinR numbered below FMinF, are skipped; -1, -1 adds
    // everything. With a start point (a download's add), rolls and frames deleted from
    // the database (DeletedRows.h) are skipped too, as long as the set holds the very
    // roll that was deleted, and a deleted roll comes back only with frames that are
    // added. An add that commits as it goes (a download's) also stores each frame's
    // fingerprint (FrameFingerprint). Throws EDatabaseError when that fails; nothing runs then.
    TAddDataThread(int32_t FMinR, int32_t FMinF, const TRKRollSet& rollSet,
                   const DbTable& frameTable, const DbTable& rollTable,
                   AddCommit commit = AddCommit::AsItGoes, QObject* parent = nullptr);
    // Stops a running add and waits for its end (stopAndWait).
    ~TAddDataThread() override;
    TAddDataThread(const TAddDataThread&) = delete;
    TAddDataThread& operator=(const TAddDataThread&) = delete;

    // Before the start only: "Can't change dataset while adding records" once adding.
    void SetRollTable(const DbTable& table);
    void SetFrameTable(const DbTable& table);

    // Owner's thread: starts the body once; a second call does nothing.
    void start();
    // Owner's thread: true from start() on.
    bool Adding() const { return m_adding; }
    // Owner's thread: true from start() until the body has been joined.
    bool isRunning() const { return m_thread.joinable(); }
    // Owner's thread: blocks until the body has ended and joins it, without running the
    // event loop; finished still follows from the event loop.
    void wait();

    // Any thread. The add stops after the row being written, keeping what its commit mode
    // keeps; finished reports Cancelled.
    void cancel();
    bool isInterruptionRequested() const { return m_cancelled.load(); }
    // Owner's thread (also from a receiver of `failed`). Cancels and returns once the
    // body has ended; a failure hand-over the adder waits on is answered without
    // emitting `failed`. finished still follows from the owner's event loop, unless the
    // adder is destroyed first.
    void stopAndWait();

    static constexpr std::chrono::milliseconds kCommitInterval{100};
    // Progress counts are handed over at most this often (besides each stage's last).
    static constexpr std::chrono::milliseconds kProgressInterval{40};

Q_SIGNALS:
    void progress(AddStage stage, int done, int total);
    void failed(const QString& message, const AddResult& soFar);
    void finished(const AddResult& result);

private:
    // The adder's thread.
    void run();
    bool Execute();
    bool RollIsStored(const TRKRoll& roll);
    bool RollStaysDeleted(const TRKRoll& roll);
    bool FrameIsNew(const TRKFrame& frame);
    void AddRoll(const TRKRoll& roll);
    void AddFrame(const TRKFrame& frame);
    void ReportProgress(AddStage stage, qsizetype done, qsizetype total);
    void PostProgress();
    void FlushProgress();
    // Ends the add with the text (which ends where the error goes) and the error.
    void Fail(const QString& text, const ERKError& error);
    void ShowFailure();
    void Commit();
    void CommitIfDue();
    void Discard();
    void configure(DbTable& own, const DbTable& given);
    // Owner's thread: what the adder handed over, in the order it did it.
    void TakeHandOver();
    void DeliverProgress();
    void DeliverFailure();
    void HandleEnd();

    const int32_t FMinR;
    const int32_t FMinF;
    const AddCommit m_commit;
    const TRKRollSet RollSet;
    // The one value both threads read without the hand-over's lock: a request, never data.
    std::atomic<bool> m_cancelled{false};

    // What the adder hands to the owner's thread (changed under the hand-over's mutex, a
    // wake-up without data). The adder waits while FailurePending is set and
    // StopRequested is not; Ended is handed over as the body's last step.
    struct Shared
    {
        // The latest count of each stage (done in the high half, total in the low half).
        uint64_t RollProgress = 0;
        uint64_t FrameProgress = 0;
        bool FailurePending = false;
        bool StopRequested = false;
        AddResult SoFar;  // the result at the failure, while FailurePending
        bool Ended = false;
        AddResult Result;  // once Ended
    };
    HandOver<Shared> m_shared;

    // Owner's thread only.
    bool m_adding = false;
    uint64_t m_rollDelivered = 0;
    uint64_t m_frameDelivered = 0;
    bool m_stopping = false;
    bool m_showingFailure = false;
    bool m_endDelivered = false;

    // Adder's thread only, until the end of the body.
    DbConnection m_connection{QStringLiteral("AddData")};
    DbTable FrameTable;
    DbTable RollTable;
    QElapsedTimer m_groupAge;
    QElapsedTimer m_progressAge;
    bool m_progressHeld = false;
    uint64_t m_rollCount = 0;   // the latest count of each stage, packed as in Shared
    uint64_t m_frameCount = 0;
    std::vector<DbField> m_frameFields;
    FrameTextCache m_frameTexts;
    std::unique_ptr<DeletedRows> m_deleted;  // with a start point only
    std::unique_ptr<SqlStatement> m_fingerprint;  // a download's add only
    AddedRows m_pending;  // posted in the open transaction, not yet committed
    AddResult m_result;

    // Joined before anything above goes, so that all the body did is seen as done.
    std::thread m_thread;
};
