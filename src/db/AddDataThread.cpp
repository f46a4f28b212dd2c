#include "AddDataThread.h"

#include "db/Columns.h"
#include "db/DatabaseErrors.h"
#include "db/DbTexts.h"
#include "db/DeletedRows.h"
#include "db/Sqlite.h"
#include "model/ColumnTexts.h"
#include "model/Texts.h"

#include <optional>
#include <utility>

namespace {

constexpr char kAddingRolls[] = QT_TRANSLATE_NOOP("Rollkeeper", "Adding rolls to database");
constexpr char kAddingFrames[] = QT_TRANSLATE_NOOP("Rollkeeper", "Adding frames to database");

const QString kRollNumber = ColumnName(RollColumn::RollNumber);

// Ends the failure message of an all-or-nothing add.
QString nothingStored()
{
    return QLatin1Char('\n') + RKText(rktext::NothingStored);
}

// A count as one value: done in the high half, total in the low half.
uint64_t packCount(qsizetype done, qsizetype total)
{
    return (static_cast<uint64_t>(done) << 32) | static_cast<uint32_t>(total);
}

int countDone(uint64_t count)
{
    return static_cast<int>(count >> 32);
}

int countTotal(uint64_t count)
{
    return static_cast<int>(count & 0xffffffffu);
}

}  // namespace

QString AddStageText(AddStage stage)
{
    return RKText(stage == AddStage::Rolls ? kAddingRolls : kAddingFrames);
}

QString AddCountText(int done, int total)
{
    return QStringLiteral("%1/%2").arg(done).arg(total);
}

TAddDataThread::TAddDataThread(int32_t FMinR, int32_t FMinF, const TRKRollSet& rollSet,
                               const DbTable& frameTable, const DbTable& rollTable,
                               AddCommit commit, QObject* parent)
    : QObject(parent)
    , FMinR(FMinR)
    , FMinF(FMinF)
    , m_commit(commit)
    , RollSet(rollSet)
{
    connect(&m_shared.notifier(), &HandOverNotifier::arrived, this, &TAddDataThread::TakeHandOver);
    SetRollTable(rollTable);
    SetFrameTable(frameTable);
}

TAddDataThread::~TAddDataThread()
{
    stopAndWait();
}

void TAddDataThread::SetRollTable(const DbTable& table)
{
    configure(RollTable, table);
}

void TAddDataThread::SetFrameTable(const DbTable& table)
{
    configure(FrameTable, table);
}

// Takes the table's file, name and sort order, not its master: the adder's frame table
// spans all frames. Insert-only, so nothing of a large archive is read.
void TAddDataThread::configure(DbTable& own, const DbTable& given)
{
    if (m_adding)
        throw EDatabaseError(QStringLiteral("Can't change dataset while adding records"));
    if (!given.connection() || !given.connection()->isOpen())
        throw EDatabaseError(QStringLiteral("Table %1 has no open connection").arg(given.tableName()));
    const QString& file = given.connection()->fileName();
    own.close();
    if (!m_connection.isOpen() || m_connection.fileName() != file) {
        FrameTable.close();
        RollTable.close();
        m_connection.open(file);
    }
    own.setConnection(&m_connection);
    own.setTableName(given.tableName());
    own.setSort(given.sort());
    own.setOpenMode(DbOpenMode::InsertOnly);
    own.open();
}

void TAddDataThread::start()
{
    if (m_adding)
        return;
    m_adding = true;
    m_thread = std::thread([this] { run(); });
}

void TAddDataThread::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void TAddDataThread::cancel()
{
    m_cancelled = true;
}

// The adder may be waiting for its failure message to be shown on this thread. It is
// answered here directly, unshown, and nothing shows a message while its owner goes
// away.
void TAddDataThread::stopAndWait()
{
    if (!m_thread.joinable())
        return;
    m_stopping = true;
    cancel();
    m_shared.take([](Shared& shared) { shared.StopRequested = true; });
    m_thread.join();
}

void TAddDataThread::run()
{
    try {
        // BEGIN IMMEDIATE also takes the write lock before the first row: once the set has
        // begun, no other program can claim one of its roll numbers.
        if (m_commit == AddCommit::AllOrNothing)
            m_connection.beginTransaction();
        if (FMinR != -1)
            m_deleted = std::make_unique<DeletedRows>(m_connection.handle(), RollSet);
        // A download's frames are the camera's own: their fingerprints go beside them, so
        // that a deletion record of one hides that frame and no other (DeletedRows.h).
        if (m_commit == AddCommit::AsItGoes)
            m_fingerprint = std::make_unique<SqlStatement>(
                m_connection.handle(),
                QStringLiteral("INSERT OR REPLACE INTO %1 (%2, %3, %4) VALUES (?1, ?2, ?3)")
                    .arg(QuoteIdentifier(QString(kFrameFingerprintsTable)),
                         QuoteIdentifier(ColumnName(FrameColumn::RollNumber)),
                         QuoteIdentifier(ColumnName(FrameColumn::FrameNumber)),
                         QuoteIdentifier(QString(kFingerprintColumn))));
        const bool whole = Execute();
        if (whole || m_commit == AddCommit::AsItGoes) {
            Commit();
        } else if (m_result.Failure.isEmpty()) {
            // Stopped before the end: a part of the set must not look like the whole.
            Discard();
            m_result.Failure = RKText(rktext::AddingStopped) + nothingStored();
            m_result.PlainFailure = m_result.Failure;
        }
    } catch (const ERKError& error) {
        // Not a refused row (those end the stages) but the database itself failing, for
        // example a full disk; what was committed stays (nothing, when all or nothing).
        Fail(RKText(rktext::AddingFailed), error);
    }
    FlushProgress();
    FrameTable.close();
    RollTable.close();
    m_deleted.reset();
    m_fingerprint.reset();
    Discard();
    m_connection.close();
    m_shared.publish([this](Shared& shared) {
        shared.Ended = true;
        shared.Result = m_result;
    });
}

// True when every row was added; false after a refused row or a stop.
bool TAddDataThread::Execute()
{
    const auto stopped = [this] {
        m_result.Cancelled = m_cancelled.load();
        return m_result.Cancelled;
    };
    const auto rollCount = RollSet.Rolls.size();
    for (qsizetype i = 0; i < rollCount; ++i) {
        if (stopped())
            return false;
        const TRKRoll& roll = RollSet.Rolls.at(i);
        if (roll.RollNumber < FMinR || RollIsStored(roll) || RollStaysDeleted(roll))
            continue;
        try {
            AddRoll(roll);
        } catch (const ERKError& error) {
            RollTable.cancel();
            FlushProgress();
            Fail(RKText(rktext::RollInsertionFailed) + QStringLiteral(" FMinR: %1 FMinF: %2 CrashR: %3\n")
                                                               .arg(FMinR)
                                                               .arg(FMinF)
                                                               .arg(roll.RollNumber),
                 error);
            return false;
        }
        ReportProgress(AddStage::Rolls, i + 1, rollCount);
    }
    FlushProgress();

    const auto frameCount = RollSet.Frames.size();
    for (qsizetype i = 0; i < frameCount; ++i) {
        if (stopped())
            return false;
        const TRKFrame& frame = RollSet.Frames.at(i);
        if (!FrameIsNew(frame))
            continue;
        try {
            AddFrame(frame);
        } catch (const ERKError& error) {
            FrameTable.cancel();
            FlushProgress();
            Fail(RKText(rktext::FrameInsertionFailed)
                 + QStringLiteral(" FMinR: %1 FMinF: %2 CrashR: %3 CrashF: %4\n")
                       .arg(FMinR)
                       .arg(FMinF)
                       .arg(frame.RollNumber)
                       .arg(frame.FrameNumber),
                 error);
            return false;
        }
        ReportProgress(AddStage::Frames, i + 1, frameCount);
    }
    return true;
}

// Whether a roll after the start point is left out because the database holds it. The
// roll at the start point usually is, with part of its frames. A later roll is only
// when an earlier add of this data was cut short (a crash, a refused frame) and left it
// without frames; the frames below fill it in. A later roll stored with frames is not
// this download's to extend: its insert is refused and the add stops before any frame.
bool TAddDataThread::RollIsStored(const TRKRoll& roll)
{
    if (FMinR == -1)
        return false;
    const QVariantList number{roll.RollNumber};
    if (!RollTable.lookup(kRollNumber, number, kRollNumber).isValid())
        return false;
    const QString frameRoll = ColumnName(FrameColumn::RollNumber);
    return roll.RollNumber == FMinR || !FrameTable.lookup(frameRoll, number, frameRoll).isValid();
}

// A download brings back a roll deleted from the database only when frames the database
// never held (shot after the deletion, or never added) come with it, since they need
// their roll. Otherwise the roll is left out, even at the start point.
bool TAddDataThread::RollStaysDeleted(const TRKRoll& roll)
{
    if (!m_deleted || !m_deleted->rollDeleted(roll.RollNumber))
        return false;
    for (const TRKFrame& frame : RollSet.Frames) {
        if (frame.RollNumber == roll.RollNumber && FrameIsNew(frame))
            return false;
    }
    return true;
}

// Past the start point, and not deleted from the database.
bool TAddDataThread::FrameIsNew(const TRKFrame& frame)
{
    if (frame.RollNumber < FMinR || (frame.RollNumber == FMinR && frame.FrameNumber < FMinF))
        return false;
    return !m_deleted || !m_deleted->frameDeleted(frame.RollNumber, frame.FrameNumber);
}

void TAddDataThread::AddRoll(const TRKRoll& roll)
{
    CommitIfDue();
    RollTable.insert();
    RollTable.field(kRollNumber).setInteger(roll.RollNumber);
    RollTable.field(ColumnName(RollColumn::Photographer)).setString(roll.Photographer);
    RollTable.field(ColumnName(RollColumn::CameraType)).setString(roll.CameraType);
    RollTable.field(ColumnName(RollColumn::ISO)).setString(RollISOText(roll));
    RollTable.field(ColumnName(RollColumn::Comment)).setString(roll.Comment);
    RollTable.field(ColumnName(RollColumn::Date)).setDateTime(roll.Date);
    RollTable.post();
    m_pending.Rolls << roll.RollNumber;
}

void TAddDataThread::AddFrame(const TRKFrame& frame)
{
    // Looked up once, in stored order: a field stays valid for every row of the open table.
    if (m_frameFields.empty()) {
        for (const QLatin1StringView name : kFrameColumnNames)
            m_frameFields.push_back(FrameTable.field(name));
    }
    const auto field = [this](FrameColumn column) -> DbField& {
        return m_frameFields[ColumnPosition(column)];
    };
    const FrameRowTexts texts = m_frameTexts.texts(frame);
    CommitIfDue();
    FrameTable.insert();
    field(FrameColumn::RollNumber).setInteger(frame.RollNumber);
    field(FrameColumn::FrameNumber).setInteger(frame.FrameNumber);
    const std::pair<FrameColumn, const QString*> textColumns[] = {
        {FrameColumn::ShutterSpeed, &texts.ShutterSpeed},
        {FrameColumn::Aperture, &texts.Aperture},
        {FrameColumn::Lens, &texts.Lens},
        {FrameColumn::Focal, &texts.Focal},
        {FrameColumn::MaxAperture, &texts.MaxAperture},
        {FrameColumn::ExposureMode, &texts.ExposureMode},
        {FrameColumn::MeterMode, &texts.MeterMode},
        {FrameColumn::ExposureValueDiff, &texts.ExposureValueDiff},
        {FrameColumn::ExposureComp, &texts.ExposureComp},
        {FrameColumn::FlashType, &texts.FlashType},
        {FrameColumn::FlashMode, &texts.FlashMode},
        {FrameColumn::FlashComp, &texts.FlashComp},
        {FrameColumn::Comment, &frame.Comment},
    };
    for (const auto& [column, text] : textColumns)
        field(column).setString(*text);
    field(FrameColumn::Date).setDateTime(frame.Date);
    field(FrameColumn::PictureFileName).setString(QString());
    FrameTable.post();
    ++m_pending.Frames[frame.RollNumber];
    if (m_fingerprint) {
        m_fingerprint->bindInteger(1, frame.RollNumber);
        m_fingerprint->bindInteger(2, frame.FrameNumber);
        m_fingerprint->bindText(3, FrameFingerprint(frame));
        m_fingerprint->step();
        m_fingerprint->reset();
    }
}

// Commits the open group, if any. A commit that fails rolls the group back (SQLite may
// have done so already), so its rows are not counted, and throws.
void TAddDataThread::Commit()
{
    if (!m_connection.inTransaction())
        return;
    try {
        m_connection.commit();
    } catch (const ERKError&) {
        Discard();
        throw;
    }
    m_result.Added.append(m_pending);
    m_pending = {};
}

// Before each row of an add that commits as it goes: ends a group that is old enough and
// begins the next. An all-or-nothing add is one transaction, begun in run() and
// committed at its end.
void TAddDataThread::CommitIfDue()
{
    if (m_commit == AddCommit::AllOrNothing)
        return;
    if (m_connection.inTransaction() && m_groupAge.hasExpired(kCommitInterval.count()))
        Commit();
    if (!m_connection.inTransaction()) {
        m_connection.beginTransaction();
        m_groupAge.start();
    }
}

// Undoes what is not committed.
void TAddDataThread::Discard()
{
    if (m_connection.inTransaction()) {
        try {
            m_connection.rollback();
        } catch (const ERKError&) {
            // Closing the connection at the end of the body rolls back all the same.
        }
    }
    m_pending = {};
}

void TAddDataThread::Fail(const QString& text, const ERKError& error)
{
    m_result.Failure = text + error.describe();
    m_result.PlainFailure = text + error.reason();
    m_result.FailureKind = error.kind();
    if (m_commit == AddCommit::AllOrNothing) {
        // Undone before anyone is told, so the write lock is not held while the message
        // is shown.
        Discard();
        m_result.Failure += nothingStored();
        m_result.PlainFailure += nothingStored();
    } else {
        // The rows before the refused one are posted; make them durable before anyone is
        // told, so they stay whatever happens while the message is shown.
        try {
            Commit();
        } catch (const ERKError& error) {
            // The file failing (a full disk) says more about what to do than the row.
            const QString notStored = QLatin1Char('\n') + RKText(rktext::RowsBeforeNotStored);
            m_result.Failure += notStored + error.describe();
            m_result.PlainFailure += notStored + error.reason();
            m_result.FailureKind = error.kind();
        }
    }
    ShowFailure();
}

// A count goes to the owner's thread as the latest of its stage. It is handed over at
// most every kProgressInterval: the adder never waits for the owner, and the owner is
// not woken for counts it would skip anyway.
void TAddDataThread::ReportProgress(AddStage stage, qsizetype done, qsizetype total)
{
    (stage == AddStage::Rolls ? m_rollCount : m_frameCount) = packCount(done, total);
    if (m_progressAge.isValid() && !m_progressAge.hasExpired(kProgressInterval.count())) {
        m_progressHeld = true;
        return;
    }
    PostProgress();
}

void TAddDataThread::PostProgress()
{
    m_progressHeld = false;
    m_progressAge.start();
    m_shared.publish([this](Shared& shared) {
        shared.RollProgress = m_rollCount;
        shared.FrameProgress = m_frameCount;
    });
}

// The last count of a stage, held back by the interval, goes out before the stage ends.
void TAddDataThread::FlushProgress()
{
    if (m_progressHeld)
        PostProgress();
}

void TAddDataThread::TakeHandOver()
{
    DeliverProgress();
    DeliverFailure();
    HandleEnd();
}

void TAddDataThread::DeliverProgress()
{
    if (m_stopping)
        return;
    const auto [rolls, frames] = m_shared.read([](const Shared& shared) {
        return std::pair(shared.RollProgress, shared.FrameProgress);
    });
    // Each stage's latest count, once: the rolls' last count comes before the frames'.
    if (rolls != m_rollDelivered) {
        m_rollDelivered = rolls;
        Q_EMIT progress(AddStage::Rolls, countDone(rolls), countTotal(rolls));
    }
    if (frames != m_frameDelivered) {
        m_frameDelivered = frames;
        Q_EMIT progress(AddStage::Frames, countDone(frames), countTotal(frames));
    }
}

// Shows the failure message on the owner's thread (where this object lives) and waits
// until it has been seen, or until the owner stops the adder.
void TAddDataThread::ShowFailure()
{
    m_shared.publish([this](Shared& shared) {
        shared.FailurePending = true;
        shared.SoFar = m_result;
    });
    m_shared.waitUntil([](const Shared& shared) { return !shared.FailurePending || shared.StopRequested; });
    m_shared.take([](Shared& shared) { shared.FailurePending = false; });  // nothing more is shown
}

void TAddDataThread::DeliverFailure()
{
    // A receiver showing the message runs an event loop, which takes later wake-ups
    // while this one is still shown.
    if (m_showingFailure)
        return;
    // A copy: a receiver that stops the adder lets it go on meanwhile.
    const std::optional<AddResult> soFar = m_shared.read([](const Shared& shared) {
        return shared.FailurePending ? std::optional(shared.SoFar) : std::nullopt;
    });
    if (!soFar)
        return;
    m_showingFailure = true;
    if (!m_stopping)
        Q_EMIT failed(soFar->Failure, *soFar);
    m_showingFailure = false;
    m_shared.take([](Shared& shared) { shared.FailurePending = false; });
}

// The end, once the body has handed it over: the join that follows orders all the body
// did before the owner reads the result.
void TAddDataThread::HandleEnd()
{
    if (m_endDelivered || m_showingFailure)
        return;
    if (!m_shared.read([](const Shared& shared) { return shared.Ended; }))
        return;
    m_endDelivered = true;
    wait();
    const AddResult result = m_shared.take([](Shared& shared) { return std::exchange(shared.Result, {}); });
    Q_EMIT finished(result);
}
