#include "legacy/MdbArchive.h"

#include "MdbFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace mdbtest;

namespace {

// A written value as the reader gives it back.
QVariant asRead(const Column& column, const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (column.Type) {
    case ColumnType::Integer:
    case ColumnType::Long: return qint64(value.toInt());
    case ColumnType::DateTime: return QDate(1899, 12, 30).addDays(qint64(value.toDouble()));
    default: return value.toString();
    }
}

QList<QVariantList> asRead(const Table& table)
{
    QList<QVariantList> rows;
    for (const QVariantList& written : table.Rows) {
        QVariantList row;
        for (qsizetype i = 0; i < written.size(); ++i)
            row.append(asRead(table.Columns[i], written[i]));
        rows.append(row);
    }
    return rows;
}

class StandardFixtureTest : public testing::TestWithParam<NamedFile> {};

TEST_P(StandardFixtureTest, ReadsEveryRowAndColumnAsWritten)
{
    rktest::TempDir dir;
    const QString file = dir.path(GetParam().Name + QStringLiteral(".mdb"));
    rktest::writeFile(file, WriteFile(GetParam().Content));
    const QByteArray before = rktest::readFile(file);

    qsizetype progressCalls = 0;
    MdbReadOptions options;
    options.Progress = [&](const QString&, qsizetype, qsizetype) { return ++progressCalls > 0; };
    const MdbArchive archive = ReadMdbArchive(file, options);

    EXPECT_EQ(archive.Rolls, asRead(GetParam().Content.Tables[0]));
    EXPECT_EQ(archive.Frames, asRead(GetParam().Content.Tables[1]));
    EXPECT_EQ(progressCalls, archive.Rolls.size() + archive.Frames.size());
    EXPECT_EQ(rktest::readFile(file), before);
    EXPECT_EQ(ReadMdbArchiveContent(before, file).Frames, archive.Frames);
}

INSTANTIATE_TEST_SUITE_P(Files, StandardFixtureTest, testing::ValuesIn(StandardFixtures()),
                         [](const auto& info) { QString name = info.param.Name; return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString(); });

TEST(MdbArchive, ReadsJet3TextsInTheCodePageGiven)
{
    File file;
    file.Version = mdbtest::JetVersion::Jet3;
    file.Jet3Encoding = "windows-1250";
    file.Tables = {RollsTable(mdbtest::JetVersion::Jet3), FramesTable(mdbtest::JetVersion::Jet3)};
    file.Tables[0].Rows[0][1] = QStringLiteral("Łukasz Wróbel");
    const QByteArray content = WriteFile(file);

    MdbReadOptions options;
    options.Jet3CodePage = "windows-1250";
    EXPECT_EQ(ReadMdbArchiveContent(content, QStringLiteral("a.mdb"), options).Rolls[0][1].toString(),
              QStringLiteral("Łukasz Wróbel"));
    EXPECT_NE(ReadMdbArchiveContent(content, QStringLiteral("a.mdb")).Rolls[0][1].toString(),
              QStringLiteral("Łukasz Wróbel"));
    options.Jet3CodePage = "no-such-page";
    EXPECT_THROW(ReadMdbArchiveContent(content, QStringLiteral("a.mdb"), options), EMdbError);
}

struct BadFile
{
    const char* name;
    QByteArray content;
    const char* message;  // a part of the message
};

File standard()
{
    File file;
    file.Tables = {RollsTable(mdbtest::JetVersion::Jet4), FramesTable(mdbtest::JetVersion::Jet4)};
    return file;
}

QList<BadFile> badFiles()
{
    File password = standard();
    password.Password = QStringLiteral("secret");
    File noFrames = standard();
    noFrames.Tables.removeLast();
    File noLens = standard();
    noLens.Tables[1].Columns.removeAt(4);
    for (QVariantList& row : noLens.Tables[1].Rows)
        row.removeAt(4);
    File dateAsText = standard();
    dateAsText.Tables[0].Columns[5].Type = ColumnType::Text;
    for (QVariantList& row : dateAsText.Tables[0].Rows)
        row[5] = QStringLiteral("today");
    const QByteArray good = WriteFile(standard());
    QByteArray brokenPages = good;
    // Every page after the catalog's: the tables' definitions and rows.
    for (qsizetype i = 4 * 4096; i < brokenPages.size(); ++i)
        brokenPages[i] = char(0xa5);
    return {
        {"empty", QByteArray(), "is not an Access 97, 2000 or 2002 database"},
        {"text", QByteArray("RollNumber;Photographer\n1;Ann\n"), "is not an Access"},
        {"header_only", good.first(4096), "is not an Access"},
        {"truncated", good.first(3 * 4096 + 100), "is not an Access"},
        {"password", WriteFile(password), "is protected by a password"},
        {"no_frames", WriteFile(noFrames), "has no table \"Frames\""},
        {"no_lens", WriteFile(noLens), "the table \"Frames\" has no column \"Lens\""},
        {"date_as_text", WriteFile(dateAsText), "the column \"Date\" of the table \"Rolls\""},
        {"broken_pages", brokenPages, "\"Rolls\""},
    };
}

class BadFileTest : public testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, NamesWhatIsWrong)
{
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("old.mdb"));
    rktest::writeFile(file, GetParam().content);
    try {
        ReadMdbArchive(file);
        FAIL() << "read without complaint";
    } catch (const EMdbError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String(GetParam().message))) << qPrintable(error.message());
        EXPECT_TRUE(error.message().contains(file)) << qPrintable(error.message());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, testing::ValuesIn(badFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MdbArchive, RecognisesAccessFilesByTheirFirstBytes)
{
    rktest::TempDir dir;
    rktest::writeFile(dir.path(QStringLiteral("a.mdb")), WriteFile(standard()));
    rktest::writeFile(dir.path(QStringLiteral("b.mdb")), QByteArray("SQLite format 3"));
    EXPECT_TRUE(LooksLikeMdb(dir.path(QStringLiteral("a.mdb"))));
    EXPECT_FALSE(LooksLikeMdb(dir.path(QStringLiteral("b.mdb"))));
    EXPECT_FALSE(LooksLikeMdb(dir.path(QStringLiteral("none.mdb"))));
}

}  // namespace
