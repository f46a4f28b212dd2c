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

// Rolls shot after the camera's memory was erased: the numbers start over, the
// exposures are others.
TRKRollSet reshot(const Rolls& rolls)
{
    TRKRollSet set = makeRollSet(rolls);
    for (TRKFrame& frame : set.Frames)
        frame.Aperture = static_cast<uint8_t>(frame.Aperture + 1);
    return set;
}

// The camera's memory: rolls it held when the file was filled, then rolls shot anew.
TRKRollSet memory(const Rolls& kept, const Rolls& shot)
{
    TRKRollSet set = makeRollSet(kept);
    const TRKRollSet added = reshot(shot);
    set.Rolls += added.Rolls;
    set.Frames += added.Frames;
    return set;
}

struct IdentityCase
{
    const char* name;
    Deletions deleted;  // from a file that holds rolls 40 (36 frames) and 41 (12)
    Rolls kept;         // the camera's memory at the next download: rolls it still holds
    Rolls shot;         // and rolls shot since, under numbers it may have used before
    ComparisonOutcome outcome;
    const char* after;    // the numbers the file holds after the download's add
    const char* records;  // the records of deleted rows it keeps
};

const IdentityCase kIdentityCases[] = {
    {"the camera still holds the deleted roll", {{41, 0}}, {{40, 36}, {41, 12}}, {},
     ComparisonOutcome::NothingNew, "40:1-36", "41:*,1-12"},
    {"erased, a new roll under the deleted number", {{41, 0}}, {}, {{41, 12}}, ComparisonOutcome::NewData,
     "40:1-36 41:1-12", ""},
    {"erased, a longer new roll under it", {{41, 0}}, {}, {{41, 20}}, ComparisonOutcome::NewData, "40:1-36 41:1-20",
     ""},
    {"erased, a shorter new roll under it", {{41, 0}}, {}, {{41, 5}}, ComparisonOutcome::NewData, "40:1-36 41:1-5",
     ""},
    {"erased, other numbers: the records go", {{41, 0}}, {}, {{1, 3}}, ComparisonOutcome::NewData,
     "1:1-3 40:1-36", ""},
    {"a new roll under the deleted number after the stored ones", {{41, 0}}, {{40, 36}}, {{41, 20}},
     ComparisonOutcome::NewData, "40:1-36 41:1-20", ""},
    {"the deleted roll still held, a new one after it", {{41, 0}}, {{40, 36}, {41, 12}}, {{42, 3}},
     ComparisonOutcome::NewData, "40:1-36 42:1-3", "41:*,1-12"},
    // The record of a frame of a stored roll says how far that roll reaches.
    {"a stored roll's deleted frame, the roll erased", {{40, 5}}, {}, {{1, 3}}, ComparisonOutcome::NewData,
     "1:1-3 40:1-4,6-36 41:1-12", "40:5"},
    // Another camera's memory tells nothing of what ours holds.
    {"another camera", {{41, 0}}, {}, {{40, 30}}, ComparisonOutcome::DifferentCamera, "40:1-36", "41:*,1-12"},
};

// A deletion record hides the roll or frame that was deleted and no other: once the
// memory is erased, a roll under a deleted number arrives, and the records of what the
// camera no longer holds go; the same roll, still in the camera, stays out.
TEST(DownloadComparison, DeletionRecordsKnowWhatTheyHide)
{
    for (const IdentityCase& c : kIdentityCases) {
        SCOPED_TRACE(c.name);
        DbFixture test;
        Database& db = test.database;
        ASSERT_FALSE(AddDownload(db, makeRollSet({{40, 36}, {41, 12}})).RowRefused);
        deleteRows(db, c.deleted);
        const TRKRollSet download = memory(c.kept, c.shot);
        const DownloadIntoDatabaseResult added = AddDownload(db, download);
        EXPECT_EQ(added.Outcome, c.outcome);
        EXPECT_FALSE(added.RowRefused || added.AddFailed) << qPrintable(added.Message);
        EXPECT_EQ(rktest::storedNumbers(test.file()).toStdString(), c.after);
        EXPECT_EQ(rktest::deletedNumbers(test.file()).toStdString(), c.records);
        if (c.outcome != ComparisonOutcome::DifferentCamera)
            EXPECT_EQ(AddDownload(db, download).Outcome, ComparisonOutcome::NothingNew);
        EXPECT_EQ(rktest::storedNumbers(test.file()).toStdString(), c.after);
    }
}

struct OldRecordCase
{
    const char* name;
    Rolls kept;
    Rolls shot;
    const char* after;
};

// Rolls 40 (36 frames) and 41 (12) downloaded, then roll 41 deleted by a program that
// kept no fingerprints; the file is upgraded as it is opened again.
void deletedBeforeFingerprints(DbFixture& test)
{
    ASSERT_FALSE(AddDownload(test.database, makeRollSet({{40, 36}, {41, 12}})).RowRefused);
    test.database.CloseDatabase();
    rktest::makeVersionTwo(test.file());
    rktest::runSql(test.file(), "DELETE FROM Frames WHERE RollNumber = 41; DELETE FROM Rolls WHERE RollNumber = 41;");
    test.database.OpenDatabase();
    ASSERT_EQ(rktest::deletedNumbers(test.file()), QStringLiteral("41:*,1-12"));
}

// Records made before fingerprints were kept hide their roll by its numbers, as they
// always did, while the camera may hold it: nothing tells the rolls apart then. A roll
// that lacks a recorded frame is another one; and a download that finds the deleted roll
// lets its records learn the frames, so a roll shot after the next erase arrives.
TEST(DownloadComparison, RecordsFromBeforeFingerprintsKeepHiding)
{
    const OldRecordCase cases[] = {
        {"the camera still holds the deleted roll", {{40, 36}, {41, 12}}, {}, "40:1-36"},
        {"erased, a shorter roll under its number", {}, {{41, 5}}, "40:1-36 41:1-5"},
        // What the camera may have shot on after the download comes with the roll.
        {"erased, a longer roll under its number", {}, {{41, 20}}, "40:1-36 41:13-20"},
        {"erased, other numbers", {}, {{1, 3}}, "1:1-3 40:1-36"},
    };
    for (const OldRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        DbFixture test;
        deletedBeforeFingerprints(test);

        const TRKRollSet download = memory(c.kept, c.shot);
        EXPECT_FALSE(AddDownload(test.database, download).RowRefused);
        EXPECT_EQ(rktest::storedNumbers(test.file()).toStdString(), c.after);
        EXPECT_EQ(AddDownload(test.database, download).Outcome, ComparisonOutcome::NothingNew);
        EXPECT_EQ(rktest::storedNumbers(test.file()).toStdString(), c.after);
    }

    // Learnt: after the next erase the same numbers and frame count are another roll.
    DbFixture test;
    deletedBeforeFingerprints(test);
    EXPECT_EQ(AddDownload(test.database, makeRollSet({{40, 36}, {41, 12}})).Outcome, ComparisonOutcome::NothingNew);
    EXPECT_EQ(rktest::queryInteger(test.file(), QStringLiteral("SELECT count(*) FROM DeletedFrames WHERE Fingerprint IS NULL")), 0);
    EXPECT_FALSE(AddDownload(test.database, reshot({{41, 12}})).RowRefused);
    EXPECT_EQ(rktest::storedNumbers(test.file()), QStringLiteral("40:1-36 41:1-12"));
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
