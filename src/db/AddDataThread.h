#pragma once

// TAddDataThread writes one roll set into a database in the background: the roll rows
// first, then the frame rows, each camera code turned into its database text. It skips
// what the caller found already stored (FMinR, FMinF), reports its progress, and stops
// at the first row the database refuses.
//
// Threads. Create it on the user-interface thread (the owner: the thread whose event
// loop runs while it works), connect to its signals, then start() it. The constructor
// opens the thread's own connection to the tables' file, so the adder never shares a
// connection with the view; after start() only the adder's thread uses it. Every
// signal is emitted on the owner's thread, so receivers there are called directly:
//   progress   often, never waiting: the adder goes on while the receiver runs, and
//              counts that arrive faster than the owner takes them are merged into the
//              latest one. The last count of each stage always arrives.
//   failed     the one blocking hand-over: the adder waits until every receiver has
//              returned, so the message can be shown before anything else happens
//              (the database stays as the message describes it meanwhile). It also
//              carries the result so far: the rows committed (what the file keeps), the
//              plain failure and its kind, so a window can say all of it at once.
//   finished   once, after the thread body has ended, with what the add did. Nothing
//              is read from the thread afterwards.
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

#include <QElapsedTimer>
#include <QMetaType>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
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

class TAddDataThread : public QThread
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

    // Before the start only: "Can't change dataset while adding records" once adding.
    void SetRollTable(const DbTable& table);
    void SetFrameTable(const DbTable& table);

    bool Adding() const { return m_adding.load(); }

    // Any thread. The add stops after the row being written, keeping what its commit mode
    // keeps; finished reports Cancelled.
    void cancel();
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
    // Hides QThread::finished(); connect to this one.
    void finished(const AddResult& result);

protected:
    void run() override;

private:
    bool Execute();
    bool RollIsStored(const TRKRoll& roll);
    bool RollStaysDeleted(const TRKRoll& roll);
    bool FrameIsNew(const TRKFrame& frame);
    void AddRoll(const TRKRoll& roll);
    void AddFrame(const TRKFrame& frame);
    void ReportProgress(AddStage stage, qsizetype done, qsizetype total);
    void postToOwner(const char* method);
    void PostProgress();
    void FlushProgress();
    Q_INVOKABLE void DeliverProgress();
    // Ends the add with the text (which ends where the error goes) and the error.
    void Fail(const QString& text, const ERKError& error);
    void ShowFailure();
    Q_INVOKABLE void DeliverFailure();
    void Commit();
    void CommitIfDue();
    void Discard();
    Q_INVOKABLE void HandleEnd();
    void configure(DbTable& own, const DbTable& given);

    const int32_t FMinR;
    const int32_t FMinF;
    const AddCommit m_commit;
    const TRKRollSet RollSet;
    std::atomic<bool> m_adding{false};

    // Hand-overs between the two threads, on atomics ThreadSanitizer follows (Qt's own
    // queue and waits are built on primitives it cannot see). The adder waits on
    // m_failureState while kFailurePending is set and kStopRequested is not; m_ended is
    // set as the body's last step, after every event it posted.
    static constexpr unsigned kFailurePending = 1;
    static constexpr unsigned kStopRequested = 2;
    std::atomic<unsigned> m_failureState{0};
    std::atomic<bool> m_ended{false};
    // The latest count of each stage (done in the high half, total in the low half) and
    // whether a delivery is on its way to the owner's thread.
    std::atomic<uint64_t> m_rollProgress{0};
    std::atomic<uint64_t> m_frameProgress{0};
    std::atomic<bool> m_progressPosted{false};

    // Owner's thread only.
    uint64_t m_rollDelivered = 0;
    uint64_t m_frameDelivered = 0;
    bool m_stopping = false;

    // Adder's thread only, until the end of the body.
    DbConnection m_connection{QStringLiteral("AddData")};
    DbTable FrameTable;
    DbTable RollTable;
    QElapsedTimer m_groupAge;
    QElapsedTimer m_progressAge;
    bool m_progressHeld = false;
    std::vector<DbField> m_frameFields;
    FrameTextCache m_frameTexts;
    std::unique_ptr<DeletedRows> m_deleted;  // with a start point only
    std::unique_ptr<SqlStatement> m_fingerprint;  // a download's add only
    AddedRows m_pending;  // posted in the open transaction, not yet committed
    AddResult m_result;
};
