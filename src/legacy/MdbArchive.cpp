// The file library finds the tables, walks their data pages and splits each row into its
// fields; the values themselves (numbers, dates, texts, memos) are decoded here from the
// field's stored bytes.

#include "legacy/MdbArchive.h"

#include "db/Columns.h"
#include "legacy/LegacyTexts.h"
#include "legacy/StderrCapture.h"

#include <QFile>
#include <QStringDecoder>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

extern "C" {
#include <mdbtools.h>
}

namespace {

enum class Want { Number, Text, Date };

struct Handle
{
    MdbHandle* mdb = nullptr;
    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

struct TableDef
{
    MdbTableDef* table = nullptr;
    ~TableDef()
    {
        if (table)
            mdb_free_tabledef(table);
    }
};

[[noreturn]] void fail(const char* text, const QString& file, const QString& a = {},
                       const QString& b = {})
{
    QString message = RKText(text).arg(file);
    if (!a.isNull())
        message = message.arg(a);
    if (!b.isNull())
        message = message.arg(b);
    throw EMdbError(message);
}

Want wanted(const QString& table, int column)
{
    if (table == kRollsTable) {
        const auto c = RollColumn(column);
        return c == RollColumn::RollNumber ? Want::Number : c == RollColumn::Date ? Want::Date : Want::Text;
    }
    const auto c = FrameColumn(column);
    if (c == FrameColumn::RollNumber || c == FrameColumn::FrameNumber)
        return Want::Number;
    return c == FrameColumn::Date ? Want::Date : Want::Text;
}

bool typeFits(Want want, int type)
{
    switch (want) {
    case Want::Number: return type == MDB_BYTE || type == MDB_INT || type == MDB_LONGINT;
    case Want::Text: return type == MDB_TEXT || type == MDB_MEMO;
    case Want::Date: return type == MDB_DATETIME;
    }
    return false;
}

qint64 readLittle(QByteArrayView bytes)
{
    quint64 value = 0;
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[i]);
    // Sign-extend from the field's width.
    const int bits = int(bytes.size()) * 8;
    if (bits < 64 && bits > 8 && (value >> (bits - 1)) & 1)
        value |= ~quint64(0) << bits;
    return qint64(value);
}

// The library trusts the pointers a file holds: a table definition's usage maps, the
// pages they list. A damaged file can make it read through a null pointer or end the
// process, so what it would follow is checked here first, on the pages as it reads them.

// Page n as the library reads it (decoded), or empty when the file has no such page.
QByteArray Page(MdbHandle* mdb, quint32 n)
{
    if (n == 0 || mdb_read_alt_pg(mdb, n) != mdb->fmt->pg_size)
        return {};
    return QByteArray(reinterpret_cast<const char*>(mdb->alt_pg_buf), qsizetype(mdb->fmt->pg_size));
}

quint32 Read32(const QByteArray& bytes, int at)
{
    return quint32(readLittle(QByteArrayView(bytes).sliced(at, 4)));
}

// A row of a data page named by its page row (page << 8 | row), if the page and the row
// are sound.
std::optional<QByteArray> PageRowBytes(MdbHandle* mdb, quint32 ref)
{
    const QByteArray page = Page(mdb, ref >> 8);
    const int size = int(mdb->fmt->pg_size);
    if (page.isEmpty() || page[0] != 0x01)
        return std::nullopt;
    const int countAt = mdb->fmt->row_count_offset;
    const int rows = int(readLittle(QByteArrayView(page).sliced(countAt, 2)));
    const int row = int(ref & 0xff);
    if (row >= rows || countAt + 2 + 2 * rows > size)
        return std::nullopt;
    const int start = int(readLittle(QByteArrayView(page).sliced(countAt + 2 + 2 * row, 2))) & 0x1fff;
    const int end = row == 0 ? size : int(readLittle(QByteArrayView(page).sliced(countAt + 2 * row, 2))) & 0x1fff;
    if (start < countAt + 2 + 2 * rows || start > end || end > size)
        return std::nullopt;
    return page.mid(start, end - start);
}

// The definition page of a table and the usage maps it points to.
bool TableSound(MdbHandle* mdb, quint32 definitionPage)
{
    const QByteArray page = Page(mdb, definitionPage);
    if (page.isEmpty() || page[0] != 0x02)
        return false;
    const int mapsAt = mdb->fmt->tab_usage_map_offset;
    for (const int at : {mapsAt, int(mdb->fmt->tab_free_map_offset)}) {
        const std::optional<QByteArray> map = PageRowBytes(mdb, Read32(page, at));
        if (!map || map->isEmpty())
            return false;
        if (map->at(0) == 0)
            continue;
        if (map->at(0) != 1)
            return false;
        // A map of map pages: each one named must be a page-usage bitmap.
        for (int i = 1; i + 4 <= map->size(); i += 4) {
            const quint32 mapPage = Read32(*map, i);
            if (mapPage == 0)
                continue;
            const QByteArray bitmap = Page(mdb, mapPage);
            if (bitmap.isEmpty() || bitmap[0] != 0x05)
                return false;
        }
    }
    return true;
}

// Whether page n lies whole within a file of size bytes. libmdb reads the page a file
// ends in as if the rest of it were zeros, which makes rows of nothing.
bool WholePage(MdbHandle* mdb, quint32 n, qint64 size)
{
    return (qint64(n) + 1) * qint64(mdb->fmt->pg_size) <= size;
}

// The pages a table's usage map names that are not data pages of that table: libmdb
// skips them with a warning (or stops at one it cannot read), and their rows are lost.
QList<quint32> BadDataPages(MdbHandle* mdb, MdbTableDef* table, qint64 size)
{
    QList<quint32> bad;
    if (!table->usage_map || table->map_sz < 1)
        return bad;
    const quint32 owner = quint32(table->entry->table_pg);
    gint32 previous = 0;
    for (;;) {
        const gint32 next = mdb_map_find_next(mdb, table->usage_map, guint(table->map_sz), guint32(previous));
        // The search only moves forward; anything else is a map it cannot walk.
        if (next <= previous)
            break;
        const QByteArray page = Page(mdb, quint32(next));
        if (!WholePage(mdb, quint32(next), size) || page.isEmpty() || page[0] != 0x01 || Read32(page, 4) != owner)
            bad.append(quint32(next));
        previous = next;
    }
    return bad;
}

// Appends what libmdb said to a failure's message, so that it is read where the failure is.
[[noreturn]] void failSaying(const EMdbError& error, const QStringList& said)
{
    if (said.isEmpty())
        throw error;
    QString message = error.message();
    for (const QString& line : said)
        message += QLatin1Char('\n') + RKText(rktext::MdbLibrarySays).arg(line);
    throw EMdbError(message);
}

class TableReader
{
public:
    TableReader(MdbHandle* mdb, const QString& file, qint64 size, JetVersion version, QStringDecoder& codePage)
        : m_mdb(mdb), m_file(file), m_size(size), m_version(version), m_codePage(codePage)
    {
    }

    // The rows of one table, our columns (names) in our order, and what the table says it
    // holds.
    QList<QVariantList> read(const QString& name, int columnCount, const QLatin1StringView* names,
                             const MdbReadOptions& options, MdbTableState& state);

private:
    QList<QVariantList> readRows(const QString& name, int columnCount, const QLatin1StringView* names,
                                 const MdbReadOptions& options, MdbTableState& state,
                                 StderrCapture& capture);
    QString text(QByteArrayView bytes) const
    {
        return m_version == JetVersion::Jet3 ? DecodeJet3Text(bytes, m_codePage) : DecodeJet4Text(bytes);
    }
    QByteArray memo(QByteArrayView field, const QString& table) const;
    QByteArray pageRow(quint32 pageRow, const QString& table) const;

    MdbHandle* m_mdb;
    QString m_file;
    qint64 m_size;
    JetVersion m_version;
    QStringDecoder& m_codePage;
};

// A row of another page (a long value): its bytes, copied before the next page read.
QByteArray TableReader::pageRow(quint32 pageRowRef, const QString& table) const
{
    const std::optional<QByteArray> row = PageRowBytes(m_mdb, pageRowRef);
    if (!row)
        fail(rktext::MdbDamagedTable, m_file, table);
    return *row;
}

// A memo field: a 12-byte head (its length, where it lies, a page row) and the text in
// the row itself, in one row of another page, or in a chain of such rows each starting
// with the page row of the next.
QByteArray TableReader::memo(QByteArrayView field, const QString& table) const
{
    if (field.size() < 12)
        fail(rktext::MdbDamagedTable, m_file, table);
    const quint32 head = quint32(readLittle(field.first(4)));
    const qsizetype length = head & 0x3fffffff;
    const quint32 ref = quint32(readLittle(field.sliced(4, 4)));
    if (head & 0x80000000u) {
        if (length > field.size() - 12)
            fail(rktext::MdbDamagedTable, m_file, table);
        return field.sliced(12, length).toByteArray();
    }
    if (head & 0x40000000u) {
        const QByteArray row = pageRow(ref, table);
        if (row.size() < length)
            fail(rktext::MdbDamagedTable, m_file, table);
        return row.first(length);
    }
    QByteArray data;
    quint32 next = ref;
    // A chain never has more links than pages the memo could fill; a loop would.
    for (int links = 0; next != 0 && data.size() < length; ++links) {
        if (links > 1 + length / 64)
            fail(rktext::MdbDamagedTable, m_file, table);
        const QByteArray row = pageRow(next, table);
        if (row.size() < 4)
            fail(rktext::MdbDamagedTable, m_file, table);
        next = quint32(readLittle(QByteArrayView(row).first(4)));
        data.append(row.constData() + 4, row.size() - 4);
    }
    if (data.size() < length)
        fail(rktext::MdbDamagedTable, m_file, table);
    return data.first(length);
}

QList<QVariantList> TableReader::read(const QString& name, int columnCount,
                                      const QLatin1StringView* names, const MdbReadOptions& options,
                                      MdbTableState& state)
{
    StderrCapture capture;
    QList<QVariantList> rows;
    try {
        rows = readRows(name, columnCount, names, options, state, capture);
    } catch (const EMdbError& error) {
        failSaying(error, capture.lines());
    }
    state.Messages = capture.lines();
    return rows;
}

QList<QVariantList> TableReader::readRows(const QString& name, int columnCount,
                                          const QLatin1StringView* names, const MdbReadOptions& options,
                                          MdbTableState& state, StderrCapture& capture)
{
    MdbCatalogEntry* entry = nullptr;
    for (guint i = 0; m_mdb->catalog && i < m_mdb->catalog->len; ++i) {
        auto* candidate = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_mdb->catalog, i));
        if (candidate->object_type == MDB_TABLE
            && QString::fromLatin1(candidate->object_name).compare(name, Qt::CaseInsensitive) == 0)
            entry = candidate;
    }
    if (!entry)
        fail(rktext::MdbMissingTable, m_file, name);
    if (!TableSound(m_mdb, quint32(entry->table_pg)))
        fail(rktext::MdbDamagedTable, m_file, name);
    TableDef def;
    def.table = mdb_read_table(entry);
    if (!def.table || !mdb_read_columns(def.table))
        fail(rktext::MdbDamagedTable, m_file, name);
    MdbTableDef* table = def.table;

    // Our column i is the file's column at[i] (the file may order them otherwise, or
    // hold more).
    std::vector<int> at(size_t(columnCount), -1);
    for (int i = 0; i < columnCount; ++i) {
        for (guint c = 0; c < table->columns->len; ++c) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            if (QString::fromLatin1(column->name).compare(names[i], Qt::CaseInsensitive) == 0)
                at[size_t(i)] = int(c);
        }
        if (at[size_t(i)] < 0)
            fail(rktext::MdbMissingColumn, m_file, name, names[i]);
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, guint(at[size_t(i)])));
        if (!typeFits(wanted(name, i), column->col_type))
            fail(rktext::MdbWrongType, m_file, name, names[i]);
    }

    QList<QVariantList> rows;
    std::vector<MdbField> fields(table->num_cols + 1);
    mdb_rewind_table(table);
    while (mdb_fetch_row(table)) {
        // The rows of the page a file cut short ends in are counted missing, not made up.
        // (cur_phys_pg is the page read while libmdb follows the usage map, which
        // TableSound made sure it can.)
        if (!WholePage(m_mdb, table->cur_phys_pg, m_size))
            continue;
        int start = 0;
        size_t length = 0;
        if (table->cur_row == 0 || mdb_find_row(m_mdb, int(table->cur_row - 1), &start, &length) != 0)
            fail(rktext::MdbDamagedTable, m_file, name);
        start &= 0x1fff;
        const int pageSize = m_mdb->fmt->pg_size;
        if (start >= pageSize || length > size_t(pageSize - start))
            fail(rktext::MdbDamagedTable, m_file, name);
        const int count = mdb_crack_row(table, start, length, fields.data());
        if (count < 0 || count > int(table->num_cols))
            fail(rktext::MdbDamagedTable, m_file, name);
        // The fields point into the page, which a memo's page read replaces: copy first.
        std::vector<QByteArray> raw(static_cast<size_t>(columnCount));
        std::vector<bool> isNull(static_cast<size_t>(columnCount), true);
        for (int i = 0; i < columnCount; ++i) {
            const MdbField& field = fields[size_t(at[size_t(i)])];
            if (at[size_t(i)] >= count || field.is_null)
                continue;
            const auto* page = reinterpret_cast<const char*>(m_mdb->pg_buf);
            const auto* value = static_cast<const char*>(field.value);
            if (field.siz < 0 || !value || value < page || value + field.siz > page + pageSize)
                fail(rktext::MdbDamagedTable, m_file, name);
            raw[size_t(i)] = QByteArray(value, field.siz);
            isNull[size_t(i)] = false;
        }
        QVariantList values;
        values.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i) {
            if (isNull[size_t(i)]) {
                values.append(QVariant());
                continue;
            }
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, guint(at[size_t(i)])));
            const QByteArray& bytes = raw[size_t(i)];
            switch (wanted(name, i)) {
            case Want::Number: {
                const qsizetype width = column->col_type == MDB_BYTE ? 1 : column->col_type == MDB_INT ? 2 : 4;
                if (bytes.size() < width)
                    fail(rktext::MdbDamagedTable, m_file, name);
                const qint64 number = readLittle(QByteArrayView(bytes).first(width));
                values.append(column->col_type == MDB_BYTE ? number & 0xff : number);
                break;
            }
            case Want::Date: {
                if (bytes.size() < 8)
                    fail(rktext::MdbDamagedTable, m_file, name);
                double stored;
                std::memcpy(&stored, bytes.constData(), 8);
                values.append(JetDateToDay(stored));
                break;
            }
            case Want::Text:
                values.append(text(column->col_type == MDB_MEMO ? memo(bytes, name) : bytes));
                break;
            }
        }
        rows.append(values);
        if (options.Progress) {
            // The caller's progress may go to the terminal.
            const StderrCapture::Pause pause(capture);
            if (!options.Progress(name, rows.size(), qsizetype(table->num_rows)))
                throw EMdbError(RKText(rktext::MdbStopped));
        }
    }
    state.Stored = qsizetype(table->num_rows);
    state.BadPages = BadDataPages(m_mdb, table, m_size);
    return rows;
}

MdbArchive readOpen(const std::function<MdbHandle*()>& open, JetVersion version, qint64 size,
                    const QString& fileName, const MdbReadOptions& options)
{
    QStringDecoder codePage(options.Jet3CodePage.constData());
    if (!codePage.isValid())
        throw EMdbError(RKText(rktext::MdbUnknownCodePage).arg(QString::fromLatin1(options.Jet3CodePage)));
    Handle handle;
    QStringList said;
    {
        StderrCapture capture;
        try {
            handle.mdb = open();
            if (!handle.mdb)
                fail(rktext::MdbNotAccess, fileName);
            // A file of at least its first pages with a catalog that lists at least itself.
            // A file cut short within a later page is read: what it lost is counted missing.
            const auto pageSize = qint64(handle.mdb->fmt->pg_size);
            if (size < 4 * pageSize || !TableSound(handle.mdb, 2))
                fail(rktext::MdbNotAccess, fileName);
            if (!mdb_read_catalog(handle.mdb, MDB_ANY) || handle.mdb->num_catalog == 0)
                fail(rktext::MdbNotAccess, fileName);
        } catch (const EMdbError& error) {
            failSaying(error, capture.lines());
        }
        said = capture.lines();
    }
    MdbHandle* mdb = handle.mdb;
    MdbArchive archive;
    archive.Version = version;
    archive.FileName = fileName;
    archive.Messages = said;
    TableReader reader(mdb, fileName, size, version, codePage);
    archive.Rolls = reader.read(kRollsTable, kRollColumnCount, kRollColumnNames.data(), options, archive.RollsState);
    archive.Frames = reader.read(kFramesTable, kFrameColumnCount, kFrameColumnNames.data(), options,
                                 archive.FramesState);
    return archive;
}

JetVersion checkHeader(QByteArrayView head, const QString& fileName)
{
    const auto header = ReadJetHeader(head);
    if (!header)
        fail(rktext::MdbNotAccess, fileName);
    if (header->HasPassword)
        fail(rktext::MdbPassword, fileName);
    return header->Version;
}

}  // namespace

MdbArchive ReadMdbArchive(const QString& fileName, const MdbReadOptions& options)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EMdbError(RKText(rktext::MdbNotAccess).arg(fileName) + QLatin1Char(' ') + file.errorString());
    const JetVersion version = checkHeader(file.read(kJetHeaderSize), fileName);
    const qint64 size = file.size();
    file.close();
    const QByteArray path = QFile::encodeName(fileName);
    return readOpen([&] { return mdb_open(path.constData(), MDB_NOFLAGS); }, version, size, fileName, options);
}

MdbArchive ReadMdbArchiveContent(const QByteArray& content, const QString& fileName,
                                 const MdbReadOptions& options)
{
    const JetVersion version = checkHeader(content, fileName);
    // The library reads the buffer in place and never writes it; it wants it non-const.
    QByteArray copy = content;
    return readOpen([&] { return mdb_open_buffer(copy.data(), size_t(copy.size()), MDB_NOFLAGS); }, version,
                    content.size(), fileName, options);
}

bool LooksLikeMdb(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(20);
    // Later versions (ACE) too: the conversion then names the versions it reads.
    return head.size() == 20 && head[0] == 0
           && (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB");
}
