#include "db/DatabaseAdder.h"
#include "db/Sqlite.h"
#include "exchange/ExchangeErrors.h"
#include "exchange/ExportRolls.h"

#include "ExportFixture.h"
#include "RollSets.h"

#include <gtest/gtest.h>

namespace {

class ExchangeExportDatabase : public ::testing::Test
{
protected:
    ExportResult exportRolls(const QString& name, TExchangeFormat format, const QList<int32_t>& rolls)
    {
        return ExportRolls(m_dir.path(name), format, rolls, m_database.frames(), m_database.rolls());
    }

    void expectGolden(const QString& written, const QString& golden)
    {
        EXPECT_EQ(rktest::readFile(m_dir.path(written)),
                  rktest::readFile(rktest::fixturePath(QStringLiteral("exchange/") + golden)))
            << golden.toStdString();
    }

    // Where the view's tables stand: roll number and frame number.
    std::pair<int, int> position()
    {
        return {m_database.rolls().field(QStringLiteral("RollNumber")).asInteger(),
                m_database.frames().field(QStringLiteral("FrameNumber")).asInteger()};
    }

    rktest::DbFixture m_db{GoldenRolls()};
    rktest::TempDir& m_dir = m_db.dir;
    Database& m_database = m_db.database;
};

}  // namespace

TEST_F(ExchangeExportDatabase, WritesTheGoldenFilesFromTheTables)
{
    EXPECT_TRUE(exportRolls(QStringLiteral("roll.sdf"), efSoftTALK, {3, 12, 7}).Success);
    for (const char* name : {"roll3.sdf", "roll12.sdf", "roll7.sdf"})
        expectGolden(QString::fromLatin1(name), QString::fromLatin1(name));
    EXPECT_TRUE(exportRolls(QStringLiteral("roll.txt"), efPhotoSecretary, {3, 12}).Success);
    expectGolden(QStringLiteral("roll3.txt"), QStringLiteral("roll3.txt"));
    expectGolden(QStringLiteral("roll12.txt"), QStringLiteral("roll12.txt"));
    EXPECT_EQ(ExportFailure([&] { exportRolls(QStringLiteral("rolls.csv"), efCSV, {3, 99, 12}); }).result().MissingRolls,
              QList<int32_t>{99});
    EXPECT_FALSE(QFile::exists(m_dir.path(QStringLiteral("rolls_Rolls.csv"))));
    EXPECT_TRUE(exportRolls(QStringLiteral("rolls.csv"), efCSV, {3, 12}).Success);
    expectGolden(QStringLiteral("rolls_Rolls.csv"), QStringLiteral("rolls_Rolls.csv"));
    expectGolden(QStringLiteral("rolls_Frames.csv"), QStringLiteral("rolls_Frames.csv"));
}

TEST_F(ExchangeExportDatabase, PutsTheTablesBackWhereTheyStoodEvenOnAnError)
{
    ASSERT_TRUE(m_database.rolls().locate(QStringLiteral("RollNumber"), {3}));
    m_database.frames().next();
    m_database.frames().next();
    ASSERT_EQ(position(), std::pair(3, 3));

    EXPECT_TRUE(exportRolls(QStringLiteral("r.txt"), efPhotoSecretary, {12, 7}).Success);
    EXPECT_EQ(position(), std::pair(3, 3));

    QDir(m_dir.path()).mkdir(QStringLiteral("taken12.sdf"));
    const EExportFailed failed = ExportFailure([&] { exportRolls(QStringLiteral("taken.sdf"), efSoftTALK, {7, 12}); });
    EXPECT_EQ(failed.result().Files, QStringList{m_dir.path(QStringLiteral("taken7.sdf"))});
    EXPECT_EQ(position(), std::pair(3, 3));
    EXPECT_FALSE(m_database.rolls().controlsDisabled());
    EXPECT_FALSE(m_database.frames().controlsDisabled());
}

// An add holds the write lock on a connection of its own, for a group of rows at a time
// (a download) or for the whole roll set (an import). An export meanwhile neither waits
// for it nor holds it up, and writes the file as it was when the export began.
TEST_F(ExchangeExportDatabase, AnExportDuringAnAddWritesTheFileAsItWasWhenItBegan)
{
    DbConnection adder(QStringLiteral("AddData"));
    adder.open(m_database.FileName);
    adder.beginTransaction();
    ExecuteSql(adder.handle(), QStringLiteral("INSERT INTO Rolls (RollNumber) VALUES (20);"
                                              "INSERT INTO Frames (RollNumber, FrameNumber) VALUES (3, 5);"
                                              "UPDATE Rolls SET Comment = 'added' WHERE RollNumber = 3"));

    const ExportResult during = exportRolls(QStringLiteral("rolls.csv"), efCSV, {3, 12});
    EXPECT_TRUE(during.Success);
    expectGolden(QStringLiteral("rolls_Rolls.csv"), QStringLiteral("rolls_Rolls.csv"));
    expectGolden(QStringLiteral("rolls_Frames.csv"), QStringLiteral("rolls_Frames.csv"));
    EXPECT_EQ(ExportFailure([&] { exportRolls(QStringLiteral("new.csv"), efCSV, {20}); }).result().MissingRolls,
              QList<int32_t>{20});

    // The add commits while an export's snapshot is held, and the export still writes
    // the rows as they were.
    DatabaseReader reader(m_database.FileName);
    adder.commit();
    EXPECT_TRUE(ExportRolls(m_dir.path(QStringLiteral("held.csv")), efCSV, {3, 12}, reader).Success);
    expectGolden(QStringLiteral("held_Rolls.csv"), QStringLiteral("rolls_Rolls.csv"));
    expectGolden(QStringLiteral("held_Frames.csv"), QStringLiteral("rolls_Frames.csv"));

    const ExportResult after = exportRolls(QStringLiteral("after.csv"), efCSV, {3, 20});
    EXPECT_TRUE(after.Success);
    EXPECT_TRUE(rktest::readFile(m_dir.path(QStringLiteral("after_Rolls.csv"))).contains("\"added\""));
    EXPECT_TRUE(rktest::readFile(m_dir.path(QStringLiteral("after_Frames.csv"))).contains("\r\n3;5;"));
}

// The real adder, as an import runs it: the whole set in one transaction, so it holds
// the write lock from its first row to its last. Exports made whenever it reports
// progress write the rolls stored before it without waiting for its end, and the add
// goes through untouched.
TEST_F(ExchangeExportDatabase, ExportsWhileTheAdderRunsNeitherWaitNorHoldItUp)
{
    constexpr int FirstRoll = 100;
    constexpr int LastRoll = 249;
    const TRKRollSet set = rktest::makeRollSet(FirstRoll, (LastRoll - FirstRoll + 1) * 36);
    int exportsBeforeTheCommit = 0;
    const AddResult added = RunAdd(m_database, set, -1, -1, AddCommit::AllOrNothing, [&](AddStage, int, int) {
        const ExportResult result = exportRolls(QStringLiteral("during.csv"), efCSV, {3, 12});
        EXPECT_TRUE(result.Success);
        expectGolden(QStringLiteral("during_Rolls.csv"), QStringLiteral("rolls_Rolls.csv"));
        expectGolden(QStringLiteral("during_Frames.csv"), QStringLiteral("rolls_Frames.csv"));
        // An export that waited for the add's lock would end only after its commit.
        if (!DatabaseReader(m_database.FileName).hasRoll(LastRoll))
            ++exportsBeforeTheCommit;
    });
    EXPECT_GT(exportsBeforeTheCommit, 0);
    EXPECT_TRUE(added.complete()) << added.Failure.toStdString();
    EXPECT_EQ(added.framesAdded(), (LastRoll - FirstRoll + 1) * 36);
}
