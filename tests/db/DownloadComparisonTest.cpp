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

}  // namespace
