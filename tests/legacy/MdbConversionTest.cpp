/*
 * Tests converting an Access archive into the new database. CheckMdbArchive finds the rows that
 * break the target's rules, and WriteMdbConversion stores the rest and counts what it wrote.
 * Archives come from the fixture writer through ReadMdbArchiveContent, and stored rows are read
 * back from the target with SQL. Further cases cover damaged archives, whose losses are listed
 * before row problems, a missing target folder, conversions that fail or are stopped (these must
 * leave no new file), and where a target is suggested.
 */
#include "legacy/MdbConversion.h"

#include "DbFixture.h"
#include "MdbFixtures.h"
#include "TestSupport.h"

#include "db/Connection.h"
#include "db/DatabaseErrors.h"
#include "db/Sqlite.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace mdbtest;

namespace {

QList<QVariantList> storedRows(const QString& file, const char* table)
{
    DbConnection connection;
    connection.open(file, DbAccess::ReadOnly);
    // Ordering by the first two columns, roll and then frame number, makes the order independent
    // of insertion.
    SqlStatement query(connection.handle(), QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(QLatin1String(table)));
    QList<QVariantList> rows;
    while (query.step()) {
        QVariantList row;
        for (int c = 0; c < query.columnCount(); ++c)
            row.append(query.value(c));
        rows.append(row);
    }
    return rows;
}

MdbArchive archiveOf(const File& file)
{
    // The name only appears in messages; nothing is read from disk.
    return ReadMdbArchiveContent(WriteFile(file), QStringLiteral("old.mdb"));
}

File standard()
{
    File file;
    file.Tables = {RollsTable(mdbtest::JetVersion::Jet4), FramesTable(mdbtest::JetVersion::Jet4)};
    return file;
}

TEST(MdbConversion, StoresEveryRowAndColumn)
{
    rktest::TempDir dir;
    const QString target = dir.path(QStringLiteral("new.rkdb"));
    const MdbArchive archive = archiveOf(standard());
    const MdbCheck check = CheckMdbArchive(archive);
    ASSERT_TRUE(check.Problems.isEmpty());

    const MdbWriteResult result = WriteMdbConversion(archive, check, target);

    // Hidden files are listed too, so a leftover temporary or journal file would fail this.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("new.rkdb")});
    EXPECT_EQ(result.Rolls, 3);
    EXPECT_EQ(result.Frames, 3);
    const QList<QVariantList> rolls = storedRows(target, "Rolls");
    ASSERT_EQ(rolls.size(), 3);
    // The date is stored as ISO text, and the texts outside ASCII come through unchanged.
    EXPECT_EQ(rolls[0], (QVariantList{qint64(1), QStringLiteral("Jürgen Müller"), QStringLiteral("F100"),
                                      QStringLiteral("100"), QStringLiteral("Café, 2 €"),
                                      QStringLiteral("2003-05-17")}));
    // The 9 characters of "Push +1, " plus 230 of 'x' make 239. That is more than the 200 bytes a
    // Jet 4 memo keeps in its row, so this value comes from a long-value page.
    EXPECT_EQ(rolls[1][4].toString().size(), 239);  // the memo, whole
    EXPECT_EQ(rolls[1][5], QVariant(QStringLiteral("1895-03-01")));
    // Roll 7 keeps null and empty apart: the null CameraType stays NULL, while the empty ISO is
    // stored as an empty text.
    EXPECT_EQ(rolls[2], (QVariantList{qint64(7), QStringLiteral("Łukasz Wróbel"), QVariant(), QString(),
                                      QVariant(), QVariant()}));
    EXPECT_EQ(storedRows(target, "Frames")[0][16], QVariant(QStringLiteral("C:\\Scans\\r1f1.tif")));
}

TEST(MdbConversion, NamesTheRowsThatBreakTheRulesAndStoresTheRest)
{
    File file = standard();
    auto& rolls = file.Tables[0].Rows;
    auto& frames = file.Tables[1].Rows;
    // 300 characters exceed the 255 that a comment may have.
    rolls[2][4] = QString(300, QLatin1Char('c'));              // roll 7: a memo too long
    rolls.append({qint64(1), "Bob", "F100", "", QVariant(), QVariant()});  // roll 1 again
    QVariantList orphan = frames[0];
    orphan[0] = 9;
    frames.append(orphan);                                     // no roll 9
    // A copy of frame 1/2.
    frames.append(frames[1]);                                  // frame 1/2 again
    QVariantList ofBadRoll = frames[0];
    ofBadRoll[0] = 7;
    frames.append(ofBadRoll);                                  // roll 7 is left out
    const MdbArchive archive = archiveOf(file);

    const MdbCheck check = CheckMdbArchive(archive);

    QStringList texts;
    for (const MdbRowProblem& problem : check.Problems)
        texts.append(MdbRowProblemText(problem));
    // Problems come in row order within each table, Rolls first, with rows numbered from 1. Frames
    // row 6 is refused because its roll was refused, not because the roll is missing.
    EXPECT_EQ(texts.join(QLatin1Char('\n')).toStdString(), (QStringList{
                         QStringLiteral("Rolls, row 3 (roll 7): \"Comment\" is longer than 255 characters"),
                         QStringLiteral("Rolls, row 4: roll 1 comes twice"),
                         QStringLiteral("Frames, row 4 (roll 9, frame 1): the file holds no roll 9"),
                         QStringLiteral("Frames, row 5: frame 2 of roll 1 comes twice"),
                         QStringLiteral("Frames, row 6 (roll 7, frame 1): its roll 7 is refused"),
                     }.join(QLatin1Char('\n')).toStdString()));
    rktest::TempDir dir;
    const QString target = dir.path(QStringLiteral("new.rkdb"));
    const MdbWriteResult result = WriteMdbConversion(archive, check, target);
    // Rolls 1 and 2 are stored, while roll 7 and the second roll 1 are refused. Only the three
    // original frames remain, since roll 7 had none of its own.
    EXPECT_EQ(result.Rolls, 2);
    EXPECT_EQ(result.Frames, 3);
    EXPECT_EQ(rktest::storedNumbers(target), QStringLiteral("1:1-2 2:1"));
}

QStringList problemTexts(const MdbCheck& check)
{
    QStringList texts;
    for (const MdbRowProblem& problem : check.Problems)
        texts.append(MdbRowProblemText(problem));
    return texts;
}

// A damaged file's shortfall is listed first for its table, with the page and what libmdb
// said; the rows that could be read are converted as the rest.
struct DamageCase
{
    const char* name;
    int table;                // whose data page is zeroed: 0 Rolls, 1 Frames
    qsizetype rollsWritten;
    const char* firstFrameProblem;  // the first problem listed after the tables' damage; empty: none
};

class DamagedArchiveTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedArchiveTest, NamesWhatItLostAndConvertsTheRest)
{
    const QByteArray good = WriteFile(ManyFramesFile(mdbtest::JetVersion::Jet4));
    // Rolls' three rows lie on its first data page. Frames has several pages, and its second one
    // is zeroed so that the first still reads.
    const int page = DataPages(good, GetParam().table).value(GetParam().table == 0 ? 0 : 1);
    const MdbArchive archive = ReadMdbArchiveContent(WithPageZeroed(good, page), QStringLiteral("old.mdb"));
    const bool frames = GetParam().table == 1;
    // Zeroing Rolls' page loses all 3 rolls; for Frames the loss is whatever the second page held.
    const qsizetype lost = frames ? 54 - archive.Frames.size() : 3;

    const MdbCheck check = CheckMdbArchive(archive);

    const QString table = QLatin1String(frames ? "Frames" : "Rolls");
    const QStringList texts = problemTexts(check);
    ASSERT_GE(texts.size(), 3);
    // The first three problems describe the damage: the count of lost rows, the page, and the
    // library's message.
    EXPECT_EQ(texts[0], QStringLiteral("%1: %2 rows could not be read").arg(table).arg(lost));
    EXPECT_EQ(texts[1], QStringLiteral("%1: page %2 of the file, one of its data pages, is damaged or missing").arg(table).arg(page));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("%1: libmdb reports \"warning: page %2 from map doesn't match").arg(table).arg(page)))
        << qPrintable(texts[2]);
    EXPECT_TRUE(check.Damaged);
    EXPECT_EQ(frames ? check.UnreadFrames : check.UnreadRolls, lost);
    EXPECT_EQ(frames ? check.UnreadRolls : check.UnreadFrames, 0);
    const QStringList rowProblems = texts.mid(3);
    // value(0) gives an empty string when no row problem follows, which matches the "" expected in
    // the Frames case.
    EXPECT_EQ(rowProblems.value(0), QString::fromUtf8(GetParam().firstFrameProblem));

    rktest::TempDir dir;
    const MdbWriteResult result = WriteMdbConversion(archive, check, dir.path(QStringLiteral("new.rkdb")));
    EXPECT_EQ(result.Rolls, GetParam().rollsWritten);
    // Frames written must equal the count the check accepted.
    EXPECT_EQ(result.Frames, check.goodFrames());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedArchiveTest,
    testing::Values(DamageCase{"frames_page_zeroed", 1, 3, ""},
                    DamageCase{"rolls_page_zeroed", 0, 0,
                               "Frames, row 1 (roll 1, frame 1): roll 1 is not among the rolls that could be read"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MdbConversion, SaysThatTheTargetFolderDoesNotExist)
{
    rktest::TempDir dir;
    const MdbArchive archive = archiveOf(standard());
    const QString folder = dir.path(QStringLiteral("none"));
    try {
        WriteMdbConversion(archive, CheckMdbArchive(archive), folder + QStringLiteral("/new.rkdb"));
        FAIL() << "written";
    } catch (const ERKError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("The folder %1 does not exist").arg(folder));
    }
    // The converter must not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

struct FailureCase
{
    const char* name;
    bool targetExists;
    int stopAfter;  // rows written before progress says stop; -1: never
};

class FailedConversionTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedConversionTest, LeavesNoNewFile)
{
    rktest::TempDir dir;
    const QString target = dir.path(QStringLiteral("new.rkdb"));
    if (GetParam().targetExists)
        rktest::writeFile(target, "old content");
    const MdbArchive archive = archiveOf(standard());
    // Progress says stop once more than stopAfter rows are done. A negative stopAfter never stops,
    // so in "target_exists" the only failure is the existing file under NewOnly.
    const auto progress = [&](qsizetype done, qsizetype) { return GetParam().stopAfter < 0 || done <= GetParam().stopAfter; };

    EXPECT_THROW(WriteMdbConversion(archive, CheckMdbArchive(archive), target, MdbTarget::NewOnly, progress),
                 ERKError);

    // After a failure the folder holds only what was there before: the old file, or nothing.
    const QStringList expected = GetParam().targetExists ? QStringList{QStringLiteral("new.rkdb")} : QStringList{};
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
    if (GetParam().targetExists) {
        EXPECT_EQ(rktest::readFile(target), QByteArray("old content"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedConversionTest,
                         testing::Values(FailureCase{"target_exists", true, -1},
                                         FailureCase{"stopped_at_first_row", false, 0},
                                         FailureCase{"stopped_among_frames", false, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MdbConversion, ReplacesAFileOnlyWhenAsked)
{
    rktest::TempDir dir;
    const QString target = dir.path(QStringLiteral("new.rkdb"));
    rktest::writeFile(target, "old content");
    const MdbArchive archive = archiveOf(standard());
    WriteMdbConversion(archive, CheckMdbArchive(archive), target, MdbTarget::Replace);
    // With Replace, the old bytes give way to the full conversion, and roll 7 is stored without
    // frames.
    EXPECT_EQ(rktest::storedNumbers(target), QStringLiteral("1:1-2 2:1 7:"));
}

TEST(MdbConversion, SuggestsTheArchivesNameBesideIt)
{
    rktest::TempDir dir;
    // A target beside the archive comes first; "/docs" is the fallback.
    EXPECT_EQ(SuggestedConversionTarget(dir.path(QStringLiteral("Rolls 2003.mdb")), QStringLiteral("/docs")),
              dir.path(QStringLiteral("Rolls 2003.rkdb")));
    const QString readOnly = dir.path(QStringLiteral("cd"));
    QDir().mkdir(readOnly);
    // The folder is made read-only for its owner, so the target cannot go beside the archive.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(readOnly).isWritable())
        GTEST_SKIP() << "the user may write any folder (root)";
    EXPECT_EQ(SuggestedConversionTarget(readOnly + QStringLiteral("/old.mdb"), QStringLiteral("/docs")),
              QStringLiteral("/docs/old.rkdb"));
}

}  // namespace
