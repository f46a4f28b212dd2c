/*
 * Builds the Access fixtures that the reader and converter tests use: the Rolls and Frames tables
 * with sample rows, a Frames table of 54 rows spread over several data pages, and the named set of
 * good files. It also finds where the writer put things in the written bytes (the page size and
 * each table's data pages) and zeroes a page. Tests use these to damage a file the way a bad disk
 * or a cut copy would.
 */
#include "MdbFixtures.h"

namespace mdbtest {
namespace {

// Each name becomes a Text column, in the given order.
QList<Column> textColumns(std::initializer_list<const char*> names)
{
    QList<Column> columns;
    for (const char* name : names)
        columns.append({QString::fromLatin1(name), ColumnType::Text});
    return columns;
}

}  // namespace

Table RollsTable(JetVersion version)
{
    Table rolls;
    rolls.Name = QStringLiteral("Rolls");
    rolls.Columns = {{QStringLiteral("RollNumber"), ColumnType::Long}};
    rolls.Columns += textColumns({"Photographer", "CameraType", "ISO"});
    rolls.Columns += {{QStringLiteral("Comment"), ColumnType::Memo},
                      {QStringLiteral("Date"), ColumnType::DateTime}};
    // 9 + 230 = 239 characters, too long to stay in the row on either version, so this comment
    // goes to a long-value page.
    const QString longComment = QStringLiteral("Push +1, ") + QString(230, QLatin1Char('x'));
    rolls.Rows = {
        {1, QStringLiteral("Jürgen Müller"), QStringLiteral("F100"), QStringLiteral("100"),
         QStringLiteral("Café, 2 €"), JetDate(2003, 5, 17)},
        {2, QStringLiteral("Ann"), QStringLiteral("F100"), QStringLiteral("400"),
         longComment, JetDate(1895, 3, 1)},
        {7, QString(), QVariant(), QString(), QVariant(), QVariant()},
    };
    // Only Jet 4 gets a name with characters beyond one byte, which the writer stores
    // uncompressed; Jet 3 keeps the empty text.
    if (version == JetVersion::Jet4)
        rolls.Rows[2][1] = QStringLiteral("Łukasz Wróbel");
    return rolls;
}

Table FramesTable(JetVersion)
{
    Table frames;
    frames.Name = QStringLiteral("Frames");
    frames.Columns = {{QStringLiteral("RollNumber"), ColumnType::Long},
                      {QStringLiteral("FrameNumber"), ColumnType::Long}};
    frames.Columns += textColumns({"ShutterSpeed", "Aperture", "Lens", "Focal", "MaxAperture",
                                   "ExposureMode", "MeterMode", "ExposureValueDiff", "ExposureComp",
                                   "FlashType", "FlashMode", "FlashComp"});
    frames.Columns += {{QStringLiteral("Date"), ColumnType::DateTime},
                       {QStringLiteral("Comment"), ColumnType::Memo},
                       {QStringLiteral("PictureFileName"), ColumnType::Text}};
    // Values follow the columns: roll, frame, the twelve texts, Date, Comment and PictureFileName,
    // 17 in all.
    frames.Rows = {
        {1, 1, "1/250", "f8", "AF 50/1.4D", "50mm", "f1.4", "P", "Matrix", "0.0", "0.0", "",
         "", "", JetDate(2003, 5, 17), QStringLiteral("Dom, Köln"), "C:\\Scans\\r1f1.tif"},
        {1, 2, "1/60", "f2.8", "AF 50/1.4D", "50mm", "f1.4", "A", "Center", "-0.3", "+0.7",
         "SB-28", "Rear", "-1.0", QVariant(), QString(), QVariant()},
        {2, 1, "30\"", "f16", QVariant(), QVariant(), QVariant(), "M", "Spot", QVariant(),
         QVariant(), QVariant(), QVariant(), QVariant(), JetDate(1895, 3, 1), QVariant(), QVariant()},
    };
    return frames;
}

File ManyFramesFile(JetVersion version)
{
    File file;
    file.Version = version;
    Table frames = FramesTable(version);
    // Every frame copies frame 1/2, then gets its own numbers and comment.
    const QVariantList model = frames.Rows[1];
    frames.Rows.clear();
    for (int i = 0; i < 54; ++i) {
        QVariantList row = model;
        // Rows 0–35 go to roll 1 as frames 1–36, and the rest to roll 2 as frames 1–18; e.g. i =
        // 36 gives roll 2, frame 1.
        row[0] = i < 36 ? 1 : 2;
        row[1] = i < 36 ? i + 1 : i - 35;
        // Column 15 is Comment. A long, distinct comment per row makes rows unequal and fills
        // pages sooner.
        row[15] = QStringLiteral("Frame %1: a comment long enough to fill the pages sooner").arg(i + 1);
        frames.Rows.append(row);
    }
    file.Tables = {RollsTable(version), frames};
    return file;
}

int PageSize(const QByteArray& file)
{
    // The header's version: 0 for Jet 3.
    return file.size() > 0x14 && file[0x14] == 0 ? 2048 : 4096;
}

QList<int> DataPages(const QByteArray& file, int table)
{
    const int size = PageSize(file);
    const auto read32 = [&](int at) {
        return quint32(quint8(file[at])) | quint32(quint8(file[at + 1])) << 8 | quint32(quint8(file[at + 2])) << 16
               | quint32(quint8(file[at + 3])) << 24;
    };
    QList<int> definitions;
    // Definition pages are found by their first byte from page 3 on, which skips the catalog's at
    // page 2, so index 0 is the file's first own table. The loop stops at the last whole page.
    for (int page = 3; (page + 1) * size <= file.size(); ++page) {
        if (file[page * size] == 0x02)
            definitions.append(page);
    }
    QList<int> pages;
    for (int page = 3; table < definitions.size() && (page + 1) * size <= file.size(); ++page) {
        // A data page names its table's definition page at offset 4. Long-value pages carry other
        // bytes there and so never match.
        if (file[page * size] == 0x01 && read32(page * size + 4) == quint32(definitions[table]))
            pages.append(page);
    }
    return pages;
}

// The file is taken by value and returned changed; the page must lie within it.
QByteArray WithPageZeroed(QByteArray file, int page)
{
    const int size = PageSize(file);
    file.replace(page * size, size, QByteArray(size, '\0'));
    return file;
}

QList<NamedFile> StandardFixtures()
{
    QList<NamedFile> files;
    for (JetVersion version : {JetVersion::Jet3, JetVersion::Jet4}) {
        File file;
        file.Version = version;
        file.Tables = {RollsTable(version), FramesTable(version)};
        files.append({version == JetVersion::Jet3 ? QStringLiteral("jet3") : QStringLiteral("jet4"),
                      file});
    }
    // A copy of the Jet 4 file whose texts are all written at two bytes a character.
    File uncompressed = files.last().Content;
    uncompressed.Texts = TextStorage::Uncompressed;
    files.append({QStringLiteral("jet4-uncompressed"), uncompressed});
    File empty;
    // The version is left at File's default.
    empty.Tables = {RollsTable(JetVersion::Jet4), FramesTable(JetVersion::Jet4)};
    empty.Tables[0].Rows.clear();
    empty.Tables[1].Rows.clear();
    files.append({QStringLiteral("empty"), empty});
    files.append({QStringLiteral("jet3-pages"), ManyFramesFile(JetVersion::Jet3)});
    files.append({QStringLiteral("jet4-pages"), ManyFramesFile(JetVersion::Jet4)});
    return files;
}

}  // namespace mdbtest
