#include "DbFixture.h"
#include "RollSets.h"

#include "db/DatabaseAdder.h"
#include "db/DownloadComparison.h"
#include "db/Sqlite.h"

#include <QEventLoop>

#include <gtest/gtest.h>

#include <vector>

namespace {

using rktest::DbFixture;
using rktest::makeRollSet;
using rktest::runAdder;

using Rolls = std::vector<std::pair<int, int>>;  // roll number, frame count

// Stores exactly the given rolls and frame counts, as a partial add would leave them.
void store(Database& db, const Rolls& rolls)
{
    runAdder(db, makeRollSet(rolls), -1, -1);
}

struct Case
{
    const char* name;
    Rolls stored;
    Rolls downloaded;
    ComparisonOutcome outcome;
    int FMinR;
    int FMinF;
};

const Case kCases[] = {
    {"empty database takes everything", {}, {{10, 3}}, ComparisonOutcome::NewData, -1, -1},
    {"more frames of the last roll and a new roll", {{10, 36}, {11, 12}},
     {{10, 36}, {11, 20}, {12, 5}}, ComparisonOutcome::NewData, 11, 13},
    {"exactly what is stored", {{10, 36}, {11, 12}}, {{10, 36}, {11, 12}},
     ComparisonOutcome::NothingNew, 11, 13},
    {"fewer frames than stored", {{10, 36}}, {{10, 30}}, ComparisonOutcome::DifferentCamera, 10, 37},
    {"first roll new, a later one stored", {{11, 5}}, {{10, 3}, {11, 5}},
     ComparisonOutcome::DifferentCamera, -1, -1},
    {"only new rolls", {{10, 36}, {11, 12}}, {{12, 3}, {13, 4}}, ComparisonOutcome::NewData, -1, -1},
    {"no rolls downloaded", {{10, 36}}, {}, ComparisonOutcome::NothingNew, -1, -1},
    // An add cut short leaves its later rolls stored without frames: completed again.
    {"rolls left without frames by a cut add", {{10, 36}, {11, 12}, {12, 0}, {13, 0}},
     {{10, 36}, {11, 20}, {12, 5}, {13, 2}}, ComparisonOutcome::NewData, 11, 13},
    {"cut add before any frame", {{10, 36}, {11, 0}, {12, 0}}, {{10, 36}, {11, 4}, {12, 5}},
     ComparisonOutcome::NewData, 11, 1},
    {"a later roll stored with frames", {{10, 36}, {11, 12}, {12, 1}},
     {{10, 36}, {11, 20}, {12, 5}}, ComparisonOutcome::DifferentCamera, 11, 13},
    {"an empty stored roll without a start point", {{12, 0}}, {{11, 3}, {12, 5}},
     ComparisonOutcome::DifferentCamera, -1, -1},
    {"a complete run then a new roll", {{10, 36}, {11, 12}}, {{10, 36}, {11, 12}, {12, 1}},
     ComparisonOutcome::NewData, 11, 13},
};

TEST(DownloadComparison, Outcomes)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DbFixture test;
        Database& db = test.database;
        store(db, c.stored);
        const DownloadComparison result = DecideDownload(makeRollSet(c.downloaded), db.connection());
        EXPECT_EQ(result.Outcome, c.outcome);
        EXPECT_EQ(result.FMinR, c.FMinR);
        EXPECT_EQ(result.FMinF, c.FMinF);
    }
}

// After the add, a second download of the same data finds nothing new, and the database
// holds exactly the downloaded rows: the start point skipped nothing and doubled nothing.
TEST(DownloadComparison, AddingTheNewDataCompletesTheDatabase)
{
    for (const Case& c : kCases) {
        if (c.outcome != ComparisonOutcome::NewData)
            continue;
        SCOPED_TRACE(c.name);
        DbFixture test;
        Database& db = test.database;
        store(db, c.stored);
        const TRKRollSet download = makeRollSet(c.downloaded);
        const DownloadIntoDatabaseResult added = AddDownload(db, download);
        EXPECT_TRUE(added.Message.isEmpty()) << qPrintable(added.Message);
        const DownloadIntoDatabaseResult again = AddDownload(db, download);
        EXPECT_EQ(again.Outcome, ComparisonOutcome::NothingNew);
        EXPECT_EQ(again.Message, NothingNewMessage());
        for (const auto& [roll, frames] : c.downloaded) {
            EXPECT_EQ(QueryInteger(db.connection().handle(),
                                   QStringLiteral("SELECT count(*) FROM Frames WHERE RollNumber = %1").arg(roll)),
                      frames);
        }
    }
}

// Deleted from the file after it was stored: {roll, frame}, frame 0 for the roll with its
// frames, as the database view deletes them.
using Deletions = std::vector<std::pair<int, int>>;

void deleteRows(Database& db, const Deletions& deletions)
{
    for (const auto& [roll, frame] : deletions) {
        const QString sql = frame == 0 ? QStringLiteral("DELETE FROM Frames WHERE RollNumber = %1; "
                                                        "DELETE FROM Rolls WHERE RollNumber = %1")
                                             .arg(roll)
                                       : QStringLiteral("DELETE FROM Frames WHERE RollNumber = %1 AND FrameNumber = %2")
                                             .arg(roll)
                                             .arg(frame);
        ExecuteSql(db.connection().handle(), sql);
    }
}

struct DeletionCase
{
    const char* name;
    Rolls stored;
    Deletions deleted;
    Rolls downloaded;
    ComparisonOutcome outcome;
    int FMinR;
    int FMinF;
    const char* after;  // the numbers the file holds after the download's add
};

const DeletionCase kDeletionCases[] = {
    {"last roll's frame deleted, nothing shot since", {{40, 36}, {41, 12}}, {{41, 12}},
     {{40, 36}, {41, 12}}, ComparisonOutcome::NothingNew, 41, 13, "40:1-36 41:1-11"},
    {"last roll's frame deleted, more shot on the roll", {{40, 36}, {41, 12}}, {{41, 12}},
     {{40, 36}, {41, 15}}, ComparisonOutcome::NewData, 41, 13, "40:1-36 41:1-11,13-15"},
    {"earlier roll's frame deleted, a new roll shot", {{40, 36}, {41, 12}}, {{40, 5}},
     {{40, 36}, {41, 12}, {42, 3}}, ComparisonOutcome::NewData, 41, 13, "40:1-4,6-36 41:1-12 42:1-3"},
    {"first roll deleted, more shot on the last", {{40, 36}, {41, 12}}, {{40, 0}},
     {{40, 36}, {41, 14}}, ComparisonOutcome::NewData, 41, 13, "41:1-14"},
    {"last roll deleted, a new roll shot", {{40, 36}, {41, 12}}, {{41, 0}},
     {{40, 36}, {41, 12}, {42, 2}}, ComparisonOutcome::NewData, 41, 13, "40:1-36 42:1-2"},
    {"last roll deleted, more shot on it: the roll comes back with them", {{40, 36}, {41, 12}}, {{41, 0}},
     {{40, 36}, {41, 15}}, ComparisonOutcome::NewData, 41, 13, "40:1-36 41:13-15"},
    {"every roll deleted", {{40, 36}, {41, 12}}, {{40, 0}, {41, 0}}, {{40, 36}, {41, 12}},
     ComparisonOutcome::NothingNew, 41, 13, ""},
    {"a frame and then its roll deleted", {{40, 36}, {41, 12}}, {{41, 3}, {41, 0}},
     {{40, 36}, {41, 13}}, ComparisonOutcome::NewData, 41, 13, "40:1-36 41:13"},
    {"fewer frames than stored and deleted", {{40, 36}}, {{40, 5}}, {{40, 30}},
     ComparisonOutcome::DifferentCamera, 40, 37, "40:1-4,6-36"},
    {"a deleted roll after a new first roll", {{41, 5}}, {{41, 0}}, {{40, 3}, {41, 5}},
     ComparisonOutcome::DifferentCamera, -1, -1, ""},
    // An empty roll left by a cut add and then deleted had no frames to keep out.
    {"empty roll of a cut add deleted", {{40, 36}, {41, 5}, {42, 0}}, {{42, 0}},
     {{40, 36}, {41, 12}, {42, 3}}, ComparisonOutcome::NewData, 41, 6, "40:1-36 41:1-12 42:1-3"},
};

// A deleted roll or frame is neither added again nor taken for a sign of another camera;
// what the camera shot later arrives, exactly once.
TEST(DownloadComparison, DeletedRowsCountAsHeld)
{
    for (const DeletionCase& c : kDeletionCases) {
        SCOPED_TRACE(c.name);
        DbFixture test;
        Database& db = test.database;
        store(db, c.stored);
        deleteRows(db, c.deleted);
        const TRKRollSet download = makeRollSet(c.downloaded);
        const DownloadComparison result = DecideDownload(download, db.connection());
        EXPECT_EQ(result.Outcome, c.outcome);
        EXPECT_EQ(result.FMinR, c.FMinR);
        EXPECT_EQ(result.FMinF, c.FMinF);

        const DownloadIntoDatabaseResult added = AddDownload(db, download);
        EXPECT_FALSE(added.RowRefused || added.AddFailed) << qPrintable(added.Message);
        EXPECT_EQ(rktest::storedNumbers(test.file()).toStdString(), c.after);
        if (c.outcome != ComparisonOutcome::DifferentCamera) {
            EXPECT_EQ(AddDownload(db, download).Outcome, ComparisonOutcome::NothingNew);
        }
        EXPECT_EQ(rktest::storedNumbers(test.file()).toStdString(), c.after);
    }
}

// An import adds what it reads, deleted or not, and the file forgets those deletions:
// nothing counts twice, and the next download finds nothing new.
TEST(DownloadComparison, ImportedRowsAreNoLongerDeleted)
{
    DbFixture test;
    Database& db = test.database;
    store(db, {{40, 36}, {41, 12}});
    deleteRows(db, {{40, 0}, {41, 12}, {41, 11}});
    EXPECT_EQ(rktest::deletedNumbers(test.file()), QStringLiteral("40:*,1-36 41:11-12"));
    const AddResult imported = RunAdd(db, makeRollSet({{40, 36}}), -1, -1, AddCommit::AllOrNothing);
    ASSERT_TRUE(imported.complete()) << qPrintable(imported.Failure);
    TRKRollSet eleventh = makeRollSet({{41, 11}});
    eleventh.Rolls.clear();
    eleventh.Frames = eleventh.Frames.mid(10);
    ASSERT_TRUE(RunAdd(db, eleventh, -1, -1, AddCommit::AllOrNothing).complete());
    EXPECT_EQ(rktest::deletedNumbers(test.file()), QStringLiteral("41:12"));
    EXPECT_EQ(rktest::storedNumbers(test.file()), QStringLiteral("40:1-36 41:1-11"));
    EXPECT_EQ(DecideDownload(makeRollSet({{40, 36}, {41, 12}}), db.connection()).Outcome,
              ComparisonOutcome::NothingNew);
    const DownloadComparison more = DecideDownload(makeRollSet({{40, 36}, {41, 13}}), db.connection());
    EXPECT_EQ(more.Outcome, ComparisonOutcome::NewData);
    EXPECT_EQ(more.FMinF, 13);
}

// A file of the first schema version, which cannot be written, is compared as it is:
// it has no records, so nothing was deleted from it.
TEST(DownloadComparison, OlderFileReadAsItIsHasNoDeletions)
{
    DbFixture test;
    store(test.database, {{40, 36}, {41, 12}});
    test.database.CloseDatabase();
    const QString file = test.file();
    rktest::makeVersionOne(file);
    const QByteArray before = rktest::readFile(file);
    DbConnection reading;
    reading.open(file, DbAccess::ReadOnly);
    EXPECT_EQ(DecideDownload(makeRollSet({{40, 36}, {41, 12}}), reading).Outcome, ComparisonOutcome::NothingNew);
    const DownloadComparison more = DecideDownload(makeRollSet({{40, 36}, {41, 14}}), reading);
    EXPECT_EQ(more.Outcome, ComparisonOutcome::NewData);
    EXPECT_EQ(more.FMinR, 41);
    EXPECT_EQ(more.FMinF, 13);
    reading.close();
    EXPECT_EQ(rktest::readFile(file), before);
}

// The comparison reads by query: a view's lists do not jump, not even for a moment.
TEST(DownloadComparison, TablesStayWhereTheyAre)
{
    DbFixture test;
    Database& db = test.database;
    store(db, {{10, 2}, {11, 3}, {12, 1}});
    ASSERT_TRUE(db.rolls().locate(QStringLiteral("RollNumber"), {11}));
    db.frames().last();
    int emitted = 0;
    QObject guard;
    for (DbTable* table : {&db.rolls(), &db.frames()}) {
        for (auto signal : {&DbTable::afterScroll, &DbTable::rowsAboutToReset, &DbTable::controlsChanged})
            QObject::connect(table, signal, &guard, [&] { ++emitted; });
        QObject::connect(table, &DbTable::currentRowChanged, &guard, [&] { ++emitted; });
    }
    for (const Rolls& downloaded : std::vector<Rolls>{{{10, 2}, {11, 3}, {12, 1}}, {{10, 2}, {11, 3}, {12, 4}, {13, 1}}}) {
        EXPECT_NE(CompareDownload(makeRollSet(downloaded), db.connection()).Outcome, ComparisonOutcome::DifferentCamera);
        EXPECT_NE(DecideDownload(makeRollSet(downloaded), db.connection()).Outcome,
                  ComparisonOutcome::DifferentCamera);
    }
    EXPECT_EQ(emitted, 0);
    EXPECT_EQ(db.rolls().field(QStringLiteral("RollNumber")).asInteger(), 11);
    EXPECT_EQ(db.frames().recNo(), 2);
}

TEST(DownloadComparison, SecondAddWhileOneRunsIsRefused)
{
    DbFixture test;
    DatabaseAdder adder(test.database);
    QStringList messages;
    AddResult result;
    QEventLoop loop;
    QObject::connect(&adder, &DatabaseAdder::message, &adder, [&](const QString& message) { messages << message; });
    QObject::connect(&adder, &DatabaseAdder::done, &adder, [&](const AddResult& done) {
        result = done;
        loop.quit();
    });
    ASSERT_TRUE(adder.AddRollSet(makeRollSet({{1, 30}}), -1, -1));
    EXPECT_FALSE(adder.AddRollSet(makeRollSet({{2, 1}}), -1, -1));
    loop.exec();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Can't add two rollsets at once")});
    EXPECT_FALSE(adder.Adding());
    EXPECT_EQ(result.framesAdded(), 30);
    EXPECT_EQ(test.database.rolls().rowCount(), 1);  // reopened: the new roll shows

    test.database.CloseDatabase();
    EXPECT_FALSE(adder.AddRollSet(makeRollSet({{2, 1}}), -1, -1));
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Failed to create thread for adding rollset: EDatabaseError - ")));
}

// Runs one add of the adder to its end.
AddResult addAndWait(DatabaseAdder& adder, const TRKRollSet& set)
{
    QEventLoop loop;
    AddResult result;
    const auto connection = QObject::connect(&adder, &DatabaseAdder::done, &adder, [&](const AddResult& done) {
        result = done;
        loop.quit();
    });
    if (adder.AddRollSet(set, -1, -1))
        loop.exec();
    QObject::disconnect(connection);
    return result;
}

// A window settles its edits between the add's end and the reopen, and may hold the
// reopen back until it has; it then reopens at the roll and frame it stands on.
TEST(DatabaseAdder, AWindowsHookHoldsTheReopenBack)
{
    DbFixture test;
    store(test.database, {{1, 3}, {2, 4}});
    DatabaseAdder adder(test.database);
    QStringList messages;
    QObject::connect(&adder, &DatabaseAdder::message, &adder, [&](const QString& message) { messages << message; });
    int asked = 0;
    bool settled = false;
    adder.setBeforeReopen([&] {
        ++asked;
        EXPECT_FALSE(adder.Adding());
        return settled;
    });
    ASSERT_TRUE(test.rolls.locate(QStringLiteral("RollNumber"), {2}));
    ASSERT_TRUE(test.frames.locate(QStringLiteral("RollNumber;FrameNumber"), {2, 3}));

    EXPECT_TRUE(addAndWait(adder, makeRollSet({{3, 2}})).complete());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(test.rolls.rowCount(), 2);  // held back: the tables stay as they were
    EXPECT_EQ(test.frames.field(QStringLiteral("FrameNumber")).asInteger(), 3);

    adder.ReopenTables(true);
    EXPECT_EQ(test.rolls.rowCount(), 3);
    EXPECT_EQ(test.rolls.field(QStringLiteral("RollNumber")).asInteger(), 2);
    EXPECT_EQ(test.frames.field(QStringLiteral("FrameNumber")).asInteger(), 3);

    settled = true;
    EXPECT_TRUE(addAndWait(adder, makeRollSet({{4, 1}})).complete());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(test.rolls.rowCount(), 4);
    EXPECT_EQ(test.rolls.field(QStringLiteral("RollNumber")).asInteger(), 1);  // the first roll again
    EXPECT_EQ(messages, QStringList());
}

}  // namespace
