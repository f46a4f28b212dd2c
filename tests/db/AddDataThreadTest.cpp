#include "DbFixture.h"
#include "RollSets.h"

#include "db/Sqlite.h"
#include "model/ColumnTexts.h"
#include "ConnectionHooks.h"
#include "TestSupport.h"

#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

namespace {

using rktest::AdderRun;
using rktest::DbFixture;
using rktest::makeRollSet;
using rktest::runAdder;

QString column(Database& db, const QString& sql)
{
    SqlStatement statement(db.connection().handle(), sql);
    return statement.step() ? statement.text(0) : QStringLiteral("(no row)");
}

int64_t count(Database& db, const char* sql)
{
    return QueryInteger(db.connection().handle(), QString::fromLatin1(sql));
}

// Whether the reports are some of the expected ones, in their order, with the last one
// of each stage among them: counts may be merged, but never invented, reordered, or
// lost at the end of a stage.
::testing::AssertionResult mergedFrom(const QStringList& reports, const QStringList& expected)
{
    qsizetype next = 0;
    for (const QString& report : reports) {
        const qsizetype at = expected.indexOf(report, next);
        if (at < 0)
            return ::testing::AssertionFailure() << qPrintable(report) << " is not expected here in "
                                                 << qPrintable(reports.join(QLatin1Char(',')));
        next = at + 1;
    }
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QString stage = expected.at(i).section(QLatin1Char('|'), 0, 0);
        const bool lastOfStage =
            i + 1 == expected.size() || expected.at(i + 1).section(QLatin1Char('|'), 0, 0) != stage;
        if (lastOfStage && !reports.contains(expected.at(i)))
            return ::testing::AssertionFailure() << qPrintable(expected.at(i)) << " is missing from "
                                                 << qPrintable(reports.join(QLatin1Char(',')));
    }
    return ::testing::AssertionSuccess();
}

class AddDataThreadTest : public ::testing::Test
{
protected:
    DbFixture fixture;
    Database& db = fixture.database;
};

TEST_F(AddDataThreadTest, EmptySetAddsNothingAndStillTerminates)
{
    const AdderRun run = runAdder(db, TRKRollSet(), -1, -1);
    EXPECT_TRUE(run.terminated);
    EXPECT_TRUE(run.progress.isEmpty());
    EXPECT_TRUE(run.failure.isEmpty());
    EXPECT_TRUE(db.rolls().isEmpty());
}

TEST_F(AddDataThreadTest, StartPointSkipsWhatIsStoredAndCountsWholeSequences)
{
    runAdder(db, makeRollSet({{2, 2}, {3, 4}}), -1, -1);
    const AdderRun run = runAdder(db, makeRollSet({{2, 2}, {3, 6}, {4, 3}}), 3, 5);
    EXPECT_TRUE(run.failure.isEmpty()) << qPrintable(run.failure);
    const QString rolls = QStringLiteral("Adding rolls to database|");
    const QString frames = QStringLiteral("Adding frames to database|");
    EXPECT_TRUE(mergedFrom(run.progress, {rolls + QStringLiteral("3/3"), frames + QStringLiteral("7/11"),
                                          frames + QStringLiteral("8/11"), frames + QStringLiteral("9/11"),
                                          frames + QStringLiteral("10/11"), frames + QStringLiteral("11/11")}));
    EXPECT_EQ(run.rolls, 1);
    EXPECT_EQ(run.frames, 5);
    EXPECT_TRUE(run.result.complete());
    EXPECT_EQ(count(db, "SELECT count(*) FROM Rolls"), 3);
    EXPECT_EQ(count(db, "SELECT count(*) FROM Frames WHERE RollNumber = 3"), 6);
    EXPECT_EQ(count(db, "SELECT count(*) FROM Frames WHERE RollNumber = 4"), 3);
}

// A roll after the start point that is stored with frames is not this download's to
// extend: the roll stage stops there and no frame is added. One stored without frames
// is what a cut-short add leaves, and is filled in.
TEST_F(AddDataThreadTest, StoredRollsAfterTheStartPoint)
{
    struct Case
    {
        const char* name;
        int roll4Frames;  // stored before the add
        QString failureStart;
        int framesAdded;
        int64_t roll3Frames;  // stored after the add
    };
    const Case cases[] = {
        {"stored with frames", 2,
         QStringLiteral("Roll insertion failed:  FMinR: 3 FMinF: 5 CrashR: 4\nEKeyViolation - "), 0, 4},
        {"left without frames by a cut add", 0, QString(), 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DbFixture fresh;
        runAdder(fresh.database, makeRollSet({{2, 2}, {3, 4}, {4, c.roll4Frames}}), -1, -1);
        const AdderRun run = runAdder(fresh.database, makeRollSet({{2, 2}, {3, 6}, {4, 3}}), 3, 5);
        EXPECT_TRUE(run.failure.startsWith(c.failureStart)) << qPrintable(run.failure);
        EXPECT_EQ(run.result.Failure, run.failure);
        EXPECT_EQ(run.rolls, 0);
        EXPECT_EQ(run.frames, c.framesAdded);
        EXPECT_EQ(count(fresh.database, "SELECT count(*) FROM Frames WHERE RollNumber = 3"), c.roll3Frames);
        EXPECT_EQ(count(fresh.database, "SELECT count(*) FROM Frames WHERE RollNumber = 4"),
                  c.failureStart.isEmpty() ? 3 : c.roll4Frames);
    }
}

TEST_F(AddDataThreadTest, RefusedRowsStopTheAddAndKeepWhatCameBefore)
{
    struct Case
    {
        const char* name;
        TRKRollSet second;
        QString failureStart;
        int64_t frames;  // stored after both adds
    };
    TRKRollSet orphan = makeRollSet({{8, 2}});
    orphan.Frames.append(makeRollSet({{9, 1}}).Frames);  // roll 9 is not in the set
    orphan.Frames.append(makeRollSet({{8, 3}}).Frames.last());
    const Case cases[] = {
        {"all rolls exist", makeRollSet({{2, 2}, {3, 4}}),
         QStringLiteral("Roll insertion failed:  FMinR: -1 FMinF: -1 CrashR: 2\nEKeyViolation - "), 6},
        {"frame without its roll", orphan,
         QStringLiteral("Frame insertion failed:  FMinR: -1 FMinF: -1 CrashR: 9 CrashF: 1\n"
                        "ERelationshipViolation - "),
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DbFixture fresh;
        runAdder(fresh.database, makeRollSet({{2, 2}, {3, 4}}), -1, -1);
        const AdderRun run = runAdder(fresh.database, c.second, -1, -1);
        EXPECT_TRUE(run.terminated);
        EXPECT_TRUE(run.failure.startsWith(c.failureStart)) << qPrintable(run.failure);
        // A terminal gets the same in the error's own words, without its kind.
        EXPECT_TRUE(run.result.PlainFailure.startsWith(c.failureStart.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n')))
            << qPrintable(run.result.PlainFailure);
        EXPECT_FALSE(run.result.PlainFailure.contains(QStringLiteral("Violation"))) << qPrintable(run.result.PlainFailure);
        EXPECT_EQ(count(fresh.database, "SELECT count(*) FROM Frames"), c.frames);
        // The failure's hand-over already says what the file keeps, as the end does.
        EXPECT_EQ(run.atFailure.Failure, run.failure);
        EXPECT_EQ(run.atFailure.PlainFailure, run.result.PlainFailure);
        EXPECT_EQ(run.atFailure.FailureKind, run.result.FailureKind);
        EXPECT_FALSE(run.atFailure.FailureKind.isEmpty());
        EXPECT_EQ(run.atFailure.Added.Rolls, run.result.Added.Rolls);
        EXPECT_EQ(run.atFailure.Added.Frames, run.result.Added.Frames);
        EXPECT_EQ(run.atFailure.framesAdded(), static_cast<int>(c.frames) - 6);
    }
}

TEST_F(AddDataThreadTest, ColumnsGetTheirTextsAndDatesLoseTheirTime)
{
    TRKRollSet set = makeRollSet({{1, 2}});
    set.Rolls[0].Photographer = QStringLiteral("Ann");
    set.Rolls[0].Comment = QStringLiteral("Alps");
    TRKFrame& simple = set.Frames[0];
    simple.MultipleExposure = true;
    simple.Comment = QStringLiteral("double");
    simple.Date = QDateTime(QDate(2004, 7, 10), QTime(23, 59, 59));
    TRKFrame& detailed = set.Frames[1];
    detailed.RecordingMode = 1;
    detailed.ExposureMode = 4;
    detailed.MeterMode = 3;
    detailed.LensMinFocal = 54;
    detailed.LensMaxFocal = 98;
    detailed.FlashType = 3;
    detailed.FlashMode = 2;
    detailed.FlashComp = 250;
    runAdder(db, set, -1, -1);

    EXPECT_EQ(column(db, QStringLiteral("SELECT Photographer||'|'||CameraType||'|'||ISO||'|'||Comment||'|'||Date FROM Rolls")),
              QStringLiteral("Ann|F100|") + RollISOText(set.Rolls[0]) + QStringLiteral("|Alps|2004-07-09"));
    const char* frameColumns =
        "SELECT ShutterSpeed||'|'||Aperture||'|'||Focal||'|'||FlashType||'|'||Lens||'|'||"
        "MaxAperture||'|'||ExposureMode||'|'||MeterMode||'|'||ExposureValueDiff||'|'||"
        "ExposureComp||'|'||FlashMode||'|'||FlashComp FROM Frames WHERE FrameNumber = %1";
    for (const TRKFrame& frame : set.Frames) {
        const FrameRowTexts t = FrameColumnTexts(frame);
        const QStringList expected{t.ShutterSpeed, t.Aperture, t.Focal, t.FlashType, t.Lens,
                                   t.MaxAperture, t.ExposureMode, t.MeterMode, t.ExposureValueDiff,
                                   t.ExposureComp, t.FlashMode, t.FlashComp};
        EXPECT_EQ(column(db, QString::fromLatin1(frameColumns).arg(frame.FrameNumber)),
                  expected.join(QLatin1Char('|')));
    }
    EXPECT_EQ(column(db, QStringLiteral("SELECT ExposureMode||'|'||MeterMode||'|'||Lens||'|'||Comment||'|'||Date||'|'||PictureFileName FROM Frames WHERE FrameNumber = 1")),
              QStringLiteral("ME|||double|2004-07-10|"));
}

TEST_F(AddDataThreadTest, TablesCannotBeReplacedOnceAdding)
{
    QString refusal;
    runAdder(db, makeRollSet({{1, 1}}), -1, -1, AddCommit::AsItGoes, [&](TAddDataThread& adder) {
        QObject::connect(&adder, &TAddDataThread::progress, &adder, [&] {
            if (!refusal.isEmpty())
                return;
            try {
                adder.SetRollTable(db.rolls());
                refusal = QStringLiteral("accepted");
            } catch (const ERKError& error) {
                refusal = error.message();
            }
        });
    });
    EXPECT_EQ(refusal, QStringLiteral("Can't change dataset while adding records"));
}

// The owner may be busy for the whole add: the adder never waits for its progress, and
// the owner then gets the last count of each stage and the result.
TEST_F(AddDataThreadTest, ProgressNeverWaitsForTheOwner)
{
    QStringList reports;
    AddResult result;
    TAddDataThread adder(-1, -1, makeRollSet({{1, 36}, {2, 12}}), db.frames(), db.rolls());
    QObject::connect(&adder, &TAddDataThread::progress, &adder, [&](AddStage stage, int done, int total) {
        reports << AddStageText(stage) + QLatin1Char('|') + AddCountText(done, total);
    });
    QEventLoop loop;
    QObject::connect(&adder, &TAddDataThread::finished, &loop, [&](const AddResult& done) {
        result = done;
        loop.quit();
    });
    adder.start();
    adder.wait();  // no event loop runs meanwhile
    loop.exec();
    EXPECT_EQ(reports, QStringList({QStringLiteral("Adding rolls to database|2/2"),
                                    QStringLiteral("Adding frames to database|48/48")}));
    EXPECT_TRUE(result.complete());
    EXPECT_EQ(result.framesAdded(), 48);
}

// Rolls 1 to 3 of 36 frames; the add is cancelled while frame 50 is written.
TEST_F(AddDataThreadTest, ACancelledAddKeepsWhatItsCommitModeKeeps)
{
    struct Case
    {
        AddCommit commit;
        int64_t rolls;  // stored, and counted in the result
        int64_t frames;
        QString failure;
    };
    const Case cases[] = {
        {AddCommit::AsItGoes, 3, 50, QString()},
        {AddCommit::AllOrNothing, 0, 0, QStringLiteral("Adding stopped.\nNone of the rolls and frames were stored.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commit == AddCommit::AsItGoes ? "as it goes" : "all or nothing");
        DbFixture fresh;
        rktest::ConnectionHooks hooks;
        std::atomic<TAddDataThread*> running{nullptr};
        int frames = 0;  // the adder's thread only
        hooks.afterInsert = [&](const char* table) {
            if (std::strcmp(table, "Frames") == 0 && ++frames == 50)
                running.load()->cancel();
        };
        const AdderRun run = runAdder(fresh.database, makeRollSet({{1, 36}, {2, 36}, {3, 36}}), -1, -1,
                                      c.commit, [&](TAddDataThread& adder) { running = &adder; });
        EXPECT_TRUE(run.result.Cancelled);
        EXPECT_EQ(run.result.Failure, c.failure);
        EXPECT_TRUE(run.failure.isEmpty()) << "a stop is no failure to show";
        EXPECT_EQ(run.rolls, c.rolls);
        EXPECT_EQ(run.frames, c.frames);
        EXPECT_EQ(count(fresh.database, "SELECT count(*) FROM Rolls"), c.rolls);
        EXPECT_EQ(count(fresh.database, "SELECT count(*) FROM Frames"), c.frames);
    }
}

// Destroying an adder that is still writing, or that waits for its failure message to
// be seen, stops it and returns; nothing more is emitted, and what was added before the
// stop stays.
TEST_F(AddDataThreadTest, DestroyingARunningAdderReturns)
{
    for (const bool waitingOnFailure : {false, true}) {
        SCOPED_TRACE(waitingOnFailure ? "waiting on its failure message" : "writing rows");
        DbFixture fresh;
        TRKRollSet set = makeRollSet({{1, 36}, {2, 36}, {3, 36}});
        set.Frames.insert(50, makeRollSet({{9, 1}}).Frames.first());  // roll 9 is not in the set
        rktest::ConnectionHooks hooks;
        std::atomic<bool> reached{false};
        std::atomic<TAddDataThread*> running{nullptr};
        int frames = 0;  // the adder's thread only
        if (waitingOnFailure) {
            // The rows before the refused one are committed just before the message goes.
            hooks.afterInsert = [&](const char* table) { frames += std::strcmp(table, "Frames") == 0; };
            hooks.refuseCommit = [&] {
                reached = reached || frames == 51;
                return false;
            };
        } else {
            // Holds the adder at frame 50 until it is asked to stop.
            hooks.afterInsert = [&](const char* table) {
                if (std::strcmp(table, "Frames") != 0 || ++frames != 50)
                    return;
                reached = true;
                while (!running.load()->isInterruptionRequested())
                    QThread::msleep(1);
            };
        }
        int emitted = 0;
        {
            TAddDataThread adder(-1, -1, set, fresh.database.frames(), fresh.database.rolls());
            QObject::connect(&adder, &TAddDataThread::failed, [&] { ++emitted; });
            QObject::connect(&adder, &TAddDataThread::finished, [&] { ++emitted; });
            running = &adder;
            adder.start();
            while (!reached)
                QThread::yieldCurrentThread();
        }
        EXPECT_EQ(emitted, 0);
        EXPECT_EQ(count(fresh.database, "SELECT count(*) FROM Rolls"), 3);
        EXPECT_EQ(count(fresh.database, "SELECT count(*) FROM Frames"), 50);
    }
}

// A commit that fails is the add's failure, and the result counts only what is stored:
// at the end of a whole add, and when the rows before a refused one are committed.
TEST_F(AddDataThreadTest, AFailedCommitIsReported)
{
    TRKRollSet refused = makeRollSet({{1, 3}});
    refused.Frames.append(makeRollSet({{9, 1}}).Frames);  // roll 9 is not in the set
    for (const TRKRollSet& set : {makeRollSet({{1, 3}}), refused}) {
        SCOPED_TRACE(set.Frames.size());
        DbFixture fresh;
        rktest::ConnectionHooks hooks;
        hooks.refuseCommit = [] { return true; };
        const AdderRun run = runAdder(fresh.database, set, -1, -1);
        EXPECT_TRUE(run.failure.contains(QLatin1String("constraint failed"))) << qPrintable(run.failure);
        EXPECT_EQ(run.result.Failure, run.failure);
        EXPECT_EQ(run.rolls, 0);
        EXPECT_EQ(run.frames, 0);
        EXPECT_EQ(count(fresh.database, "SELECT count(*) FROM Frames"), 0);
    }
}

}  // namespace
