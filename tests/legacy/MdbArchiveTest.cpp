/*
 * Tests the reader of old Access archives against files that the test writer builds in memory.
 * Each good fixture must come back row for row as written, whether read from disk or from bytes,
 * and the file on disk must stay unchanged. Bad files must raise an EMdbError that names the file
 * and the problem. Files with damaged Frames pages must still give the readable rows, with the bad
 * pages and the library's messages kept in FramesState. Expected rows are derived from the written
 * tables by asRead, so fixtures and expectations come from one source.
 */
#include "legacy/MdbArchive.h"

#include "MdbFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mdbtest;

namespace {

// A written value as the reader gives it back.
QVariant asRead(const Column& column, const QVariant& value)
{
    // A null written value reads back as an invalid QVariant, whatever the column type.
    if (value.isNull())
        return {};
    switch (column.Type) {
    // Both integer widths come back as qint64, so the writer's int values are widened here to
    // compare equal.
    case ColumnType::Integer:
    case ColumnType::Long: return qint64(value.toInt());
    // Dates are written as day counts from 1899-12-30 and read back as QDate; e.g. 1.0 gives
    // 1899-12-31, and a negative count gives a date before 1900. The qint64 cast drops any
    // fraction of a day.
    case ColumnType::DateTime: return QDate(1899, 12, 30).addDays(qint64(value.toDouble()));
    // Text and memo values come back as QString.
    default: return value.toString();
    }
}

// Converts a whole table value by value, pairing each value with the column at the same index.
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
    // The callback counts its calls and always returns true, so reading never stops; one call per
    // row is expected below.
    options.Progress = [&](const QString&, qsizetype, qsizetype) { return ++progressCalls > 0; };
    const MdbArchive archive = ReadMdbArchive(file, options);

    EXPECT_EQ(archive.Rolls, asRead(GetParam().Content.Tables[0]));
    EXPECT_EQ(archive.Frames, asRead(GetParam().Content.Tables[1]));
    // e.g. three rolls and three frames give six calls.
    EXPECT_EQ(progressCalls, archive.Rolls.size() + archive.Frames.size());
    // Reading must leave the archive's bytes untouched.
    EXPECT_EQ(rktest::readFile(file), before);
    // Reading from bytes, with the path used only for messages, must give the same frames as
    // reading the file.
    EXPECT_EQ(ReadMdbArchiveContent(before, file).Frames, archive.Frames);
}

// Test names may not contain '-', so "jet4-uncompressed" becomes "jet4_uncompressed".
INSTANTIATE_TEST_SUITE_P(Files, StandardFixtureTest, testing::ValuesIn(StandardFixtures()),
                         [](const auto& info) { QString name = info.param.Name; return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString(); });

TEST(MdbArchive, ReadsJet3TextsInTheCodePageGiven)
{
    File file;
    file.Version = mdbtest::JetVersion::Jet3;
    file.Jet3Encoding = "windows-1250";
    file.Tables = {RollsTable(mdbtest::JetVersion::Jet3), FramesTable(mdbtest::JetVersion::Jet3)};
    // The Polish letters exist in windows-1250, which the writer uses to encode this Photographer.
    file.Tables[0].Rows[0][1] = QStringLiteral("Łukasz Wróbel");
    const QByteArray content = WriteFile(file);

    MdbReadOptions options;
    options.Jet3CodePage = "windows-1250";
    EXPECT_EQ(ReadMdbArchiveContent(content, QStringLiteral("a.mdb"), options).Rolls[0][1].toString(),
              QStringLiteral("Łukasz Wróbel"));
    // Without the code page the same bytes decode to other text, which shows that the option is
    // applied.
    EXPECT_NE(ReadMdbArchiveContent(content, QStringLiteral("a.mdb")).Rolls[0][1].toString(),
              QStringLiteral("Łukasz Wróbel"));
    options.Jet3CodePage = "no-such-page";
    // An unknown code page name raises an error rather than being ignored.
    EXPECT_THROW(ReadMdbArchiveContent(content, QStringLiteral("a.mdb"), options), EMdbError);
}

struct BadFile
{
    const char* name;
    QByteArray content;
    const char* message;  // a part of the message
};

// Both tables with their fixture rows in Jet 4 form; each bad file below starts from this.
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
    // Column 4 of Frames is "Lens"; the matching value is removed from every row so that rows
    // still fit the columns.
    noLens.Tables[1].Columns.removeAt(4);
    for (QVariantList& row : noLens.Tables[1].Rows)
        row.removeAt(4);
    File dateAsText = standard();
    // Column 5 of Rolls is "Date"; retyped as text, it can no longer be read as a date.
    dateAsText.Tables[0].Columns[5].Type = ColumnType::Text;
    for (QVariantList& row : dateAsText.Tables[0].Rows)
        row[5] = QStringLiteral("today");
    const QByteArray good = WriteFile(standard());
    // Page 1 holds the usage maps, so with it zeroed no table's pages can be found.
    QByteArray mapsZeroed = WithPageZeroed(good, 1);
    QByteArray brokenPages = good;
    // Every page after the catalog's: the tables' definitions and rows.
    for (qsizetype i = 4 * 4096; i < brokenPages.size(); ++i)
        brokenPages[i] = char(0xa5);
    // Only a part of each message is matched, with contains. "header_only" keeps page 0 alone, and
    // "truncated" ends 100 bytes into page 3, the catalog's rows.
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
        {"usage_maps_zeroed", mapsZeroed, "is not an Access"},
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
        // Getting here means nothing was thrown, which fails the case.
        FAIL() << "read without complaint";
    } catch (const EMdbError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String(GetParam().message))) << qPrintable(error.message());
        // Every message must also name the file's path.
        EXPECT_TRUE(error.message().contains(file)) << qPrintable(error.message());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, testing::ValuesIn(badFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Damage that costs rows but leaves the rest readable: the rows that can be read come back
// with what the tables say they hold, and what libmdb said about it is caught.
struct DamagedFile
{
    const char* name;
    mdbtest::JetVersion version;
    // Damages the good file, given the data pages of Frames.
    std::function<QByteArray(const QByteArray& good, const QList<int>& framePages)> damage;
    QList<int> badPages;  // of Frames' data pages, those that can no longer be read
    bool mapLost;         // Frames' usage map names no page: no frame is read
    const char* said;     // a part of what libmdb said while reading Frames; empty: nothing
};

class DamagedFileTest : public testing::TestWithParam<DamagedFile> {};

// The rows a written data page holds: its row count.
qsizetype rowsOn(const QByteArray& file, int page)
{
    // A data page's row count is a little-endian 16-bit value at offset 8 on 2048-byte (Jet 3)
    // pages and at offset 12 otherwise, where the writer's dataPage puts it; e.g. page 6 of a Jet
    // 4 file is read at 6 * 4096 + 12.
    const qsizetype at = qsizetype(page) * PageSize(file) + (PageSize(file) == 2048 ? 8 : 12);
    return quint8(file[at]) | quint8(file[at + 1]) << 8;
}

TEST_P(DamagedFileTest, GivesTheRowsThatCanBeReadAndWhatIsMissing)
{
    const QByteArray good = WriteFile(ManyFramesFile(GetParam().version));
    const QList<int> framePages = DataPages(good, 1);
    // The damage cases index data pages 1 and 2, so at least three are needed.
    ASSERT_GE(framePages.size(), 3);
    qsizetype readable = 0;
    QList<quint32> bad;
    // Expectations come from the undamaged bytes. Bad pages are listed by page number in page
    // order, and only the rows on intact pages count as readable, none at all when the usage map
    // is lost.
    for (int i = 0; i < framePages.size(); ++i) {
        if (GetParam().badPages.contains(i))
            bad.append(quint32(framePages[i]));
        else if (!GetParam().mapLost)
            readable += rowsOn(good, framePages[i]);
    }
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("old.mdb"));
    rktest::writeFile(file, GetParam().damage(good, framePages));

    // libmdb's warnings must end up in Messages, so anything it prints to stderr is captured and
    // checked to be empty below.
    testing::internal::CaptureStderr();
    const MdbArchive archive = ReadMdbArchive(file);
    const std::string printed = testing::internal::GetCapturedStderr();

    // Only Frames is damaged, so Rolls reads whole.
    EXPECT_EQ(archive.Rolls.size(), 3);
    EXPECT_EQ(archive.RollsState.Stored, 3);
    EXPECT_TRUE(archive.RollsState.BadPages.isEmpty());
    EXPECT_EQ(archive.Frames.size(), readable);
    EXPECT_LT(readable, 54);
    // Stored follows the table definition's row count, so it stays 54 even when rows are lost.
    EXPECT_EQ(archive.FramesState.Stored, 54);
    EXPECT_EQ(archive.FramesState.BadPages, bad);
    const QString said = archive.FramesState.Messages.join(QLatin1Char('\n'));
    // An empty `said` means that no message may be recorded.
    if (*GetParam().said)
        EXPECT_TRUE(said.contains(QLatin1String(GetParam().said))) << qPrintable(said);
    else
        EXPECT_TRUE(said.isEmpty()) << qPrintable(said);
    EXPECT_EQ(printed, "") << "libmdb printed on stderr";
    // Every frame read is one of the file's, whole.
    const QList<QVariantList> all = ReadMdbArchiveContent(good, file).Frames;
    for (const QVariantList& row : archive.Frames)
        EXPECT_TRUE(all.contains(row));
}

QList<DamagedFile> damagedFiles()
{
    const auto zeroSecondPage = [](const QByteArray& good, const QList<int>& pages) {
        // pages[1] is the second data page of Frames.
        return WithPageZeroed(good, pages[1]);
    };
    // The file ends within the second page; the pages after it are gone.
    const auto cutInSecondPage = [](const QByteArray& good, const QList<int>& pages) {
        // e.g. on Jet 4, with the second data page at page N, the file keeps N * 4096 + 100 bytes.
        return good.first(qsizetype(pages[1]) * PageSize(good) + 100);
    };
    // Page 1 holds the usage maps, two a table (used, free pages), the catalog's first, so
    // Frames' used-pages map is its row 4. Its bitmap cleared, it names no page.
    const auto clearFramesMap = [](const QByteArray& good, const QList<int>&) {
        QByteArray damaged = good;
        const int size = PageSize(good);
        const auto offset = [&](int row) {
            // Each row's start is in the offset table after the row count, at rowCountOffset + 2 +
            // 2 * row. The top three bits of an entry are masked off to leave the offset.
            const int at = size + (size == 2048 ? 8 : 12) + 2 + 2 * row;
            return int(quint8(good[at]) | quint8(good[at + 1]) << 8) & 0x1fff;
        };
        // Rows are stored from the page's end down: row 4 ends where row 3 starts.
        const int bitmap = offset(4) + 5;
        // Zeroing from the bitmap to the row's end keeps the map's first page but marks no page as
        // used.
        damaged.replace(size + bitmap, offset(3) - bitmap, QByteArray(offset(3) - bitmap, '\0'));
        return damaged;
    };
    using mdbtest::JetVersion;
    // In "cut_short" the file ends inside data page 1, so that page and page 2 after it are lost.
    // In "usage_map_cleared" the pages are intact but none is listed, so no frame is read and no
    // page is named bad.
    return {
        {"zeroed_data_page_jet4", JetVersion::Jet4, zeroSecondPage, {1}, false, "doesn't match"},
        {"zeroed_data_page_jet3", JetVersion::Jet3, zeroSecondPage, {1}, false, "doesn't match"},
        {"cut_short", JetVersion::Jet4, cutInSecondPage, {1, 2}, false, "reading page"},
        {"usage_map_cleared", JetVersion::Jet4, clearFramesMap, {}, true, ""},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, testing::ValuesIn(damagedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MdbArchive, RecognisesAccessFilesByTheirFirstBytes)
{
    rktest::TempDir dir;
    rktest::writeFile(dir.path(QStringLiteral("a.mdb")), WriteFile(standard()));
    rktest::writeFile(dir.path(QStringLiteral("b.mdb")), QByteArray("SQLite format 3"));
    EXPECT_TRUE(LooksLikeMdb(dir.path(QStringLiteral("a.mdb"))));
    EXPECT_FALSE(LooksLikeMdb(dir.path(QStringLiteral("b.mdb"))));
    // A missing file counts as not an Access file rather than raising.
    EXPECT_FALSE(LooksLikeMdb(dir.path(QStringLiteral("none.mdb"))));
}

}  // namespace
