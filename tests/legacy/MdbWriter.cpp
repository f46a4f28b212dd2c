// The page layout follows the published descriptions of the Jet 3 and Jet 4 formats:
// page 0 the header, page 1 the usage maps of every table, page 2 the definition of
// MSysObjects and page 3 its rows, then the long values, then each table's definition
// followed by its data pages.

#include "MdbWriter.h"

#include <QStringEncoder>

#include <cstring>
#include <stdexcept>

namespace mdbtest {
namespace {

// The layout values that differ between Jet 3 and Jet 4.
struct Format
{
    bool jet3;
    int pageSize;
    int rowCountOffset;  // of a data page
};

Format formatOf(JetVersion version)
{
    if (version == JetVersion::Jet3)
        return {true, 2048, 8};
    return {false, 4096, 12};
}

// Writes little-endian into bytes that must already exist.
void put16(QByteArray& b, int at, quint32 v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char((v >> 8) & 0xff);
}

void put32(QByteArray& b, int at, quint32 v)
{
    put16(b, at, v & 0xffff);
    put16(b, at + 2, v >> 16);
}

// Appends little-endian, growing the buffer.
void append16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
}

void append32(QByteArray& b, quint32 v)
{
    append16(b, v & 0xffff);
    append16(b, v >> 16);
}

// The RC4 stream cipher: the key schedule mixes the key into s, then each data byte is XORed in
// place with the next keystream byte, so applying it twice restores the data. The key must not be
// empty.
void rc4(const QByteArray& key, char* data, int length)
{
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xff;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        data[n] = static_cast<char>(data[n] ^ s[(s[i] + s[j]) & 0xff]);
    }
}

// Fixed columns keep their bytes in the row's fixed part even when null; every other type is
// variable.
bool isFixed(ColumnType type)
{
    return type == ColumnType::Integer || type == ColumnType::Long || type == ColumnType::DateTime;
}

int fixedSize(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer: return 2;
    case ColumnType::Long: return 4;
    case ColumnType::DateTime: return 8;
    default: return 0;
    }
}

// Holds the File by reference, so the File must outlive it. Encoding rows appends to m_longValues,
// so one Writer serves one write, which is how WriteFile uses it.
class Writer
{
public:
    explicit Writer(const File& file) : m_file(file), m_format(formatOf(file.Version)) {}

    QByteArray write();

private:
    QByteArray text(const QString& value) const;
    QByteArray fieldBytes(const Column& column, const QVariant& value);
    QByteArray row(const QList<Column>& columns, const QVariantList& values);
    QList<QByteArray> dataPages(const QList<QByteArray>& rows, quint32 tdefPage) const;
    QByteArray dataPage(const QList<QByteArray>& rows, quint32 tdefPage) const;
    QByteArray tdefPage(const Table& table, quint32 rowCount, quint32 usedMap, quint32 freeMap) const;
    QByteArray header() const;
    static QByteArray usageMap(quint32 firstPage, int pageCount);

    const File& m_file;
    Format m_format;
    // Long values go to pages of their own from page 4 on, assigned as rows are encoded.
    QList<QByteArray> m_longValues;
};

QByteArray Writer::text(const QString& value) const
{
    if (m_format.jet3) {
        // Jet 3 texts are single bytes in the file's code page; a character that the code page
        // lacks throws.
        QStringEncoder encoder(m_file.Jet3Encoding.constData());
        QByteArray bytes = encoder.encode(value);
        if (encoder.hasError())
            throw std::invalid_argument("text not representable in the Jet 3 code page");
        return bytes;
    }
    // A non-empty text whose characters are all within 1..255 is compressed when the file asks for
    // it: two marker bytes, then one byte per character. e.g. "Café" takes 6 bytes instead of 8.
    // Anything else is written as UTF-16 little-endian.
    bool oneByte = m_file.Texts == TextStorage::Compressed && !value.isEmpty();
    for (QChar c : value)
        oneByte = oneByte && c.unicode() > 0 && c.unicode() < 256;
    QByteArray bytes;
    if (oneByte) {
        bytes.append(char(0xff)).append(char(0xfe));
        for (QChar c : value)
            bytes.append(char(c.unicode()));
        return bytes;
    }
    for (QChar c : value)
        append16(bytes, c.unicode());
    return bytes;
}

QByteArray Writer::fieldBytes(const Column& column, const QVariant& value)
{
    QByteArray bytes;
    switch (column.Type) {
    case ColumnType::Integer: append16(bytes, quint32(value.toInt())); break;
    // The int's 32 bits are kept, so a negative value is written in two's complement.
    case ColumnType::Long: append32(bytes, quint32(value.toInt())); break;
    case ColumnType::DateTime: {
        // The day count is copied as the host's bytes of a double.
        const double days = value.toDouble();
        char raw[8];
        std::memcpy(raw, &days, 8);
        bytes.append(raw, 8);
        break;
    }
    case ColumnType::Text: bytes = text(value.toString()); break;
    case ColumnType::Ole: bytes = value.toByteArray(); break;
    // A memo field is a 32-bit length whose top byte is then replaced by a flag, followed by two
    // 32-bit words; inline data comes after them.
    case ColumnType::Memo: {
        const QByteArray data = text(value.toString());
        // The limits are in encoded bytes; e.g. 239 compressed characters make 241 bytes and go to
        // a page on Jet 4.
        const int inlineLimit = m_format.jet3 ? 40 : 200;
        append32(bytes, quint32(data.size()));
        if (data.size() <= inlineLimit) {
            bytes[3] = char(0x80);
            append32(bytes, 0);
            append32(bytes, 0);
            bytes.append(data);
        } else {
            // A long value takes a page of its own, so it must fit within that page with room to
            // spare.
            if (data.size() > m_format.pageSize - 64)
                throw std::invalid_argument("memo longer than one page");
            bytes[3] = char(0x40);
            // Long values get pages 4, 5, … in encoding order. The reference puts the page above
            // the low byte, which holds row 0, so page 4 is written as 0x400.
            const quint32 page = 4 + quint32(m_longValues.size());
            m_longValues.append(data);
            append32(bytes, page << 8);
            append32(bytes, 0);
        }
        break;
    }
    }
    return bytes;
}

// numcols, the fixed columns, the variable ones, their offsets from last to first (the
// first is the end of the data), their count, and the null mask (a set bit: not null).
QByteArray Writer::row(const QList<Column>& columns, const QVariantList& values)
{
    // Each column needs a value, null or not.
    if (values.size() != columns.size())
        throw std::invalid_argument("row has the wrong number of values");
    const int countSize = m_format.jet3 ? 1 : 2;
    QByteArray fixedPart;
    QByteArray variablePart;
    QList<int> variableStarts;
    // One bit per column, rounded up to whole bytes; e.g. 6 columns take 1 byte and 17 take 3.
    QByteArray nullMask((columns.size() + 7) / 8, '\0');
    for (int i = 0; i < columns.size(); ++i) {
        const bool present = !values[i].isNull();
        if (present)
            nullMask[i / 8] = char(nullMask[i / 8] | (1 << (i % 8)));
        if (isFixed(columns[i].Type)) {
            fixedPart.append(present ? fieldBytes(columns[i], values[i])
                                     : QByteArray(fixedSize(columns[i].Type), '\0'));
        } else {
            // A null variable column still records its start, so its end equals the next start and
            // its length is 0.
            variableStarts.append(int(variablePart.size()));
            if (present)
                variablePart.append(fieldBytes(columns[i], values[i]));
        }
    }
    // The offsets count from the row's start, past the fixed part.
    const int variableBase = countSize + int(fixedPart.size());
    QByteArray bytes;
    if (m_format.jet3)
        bytes.append(char(columns.size()));
    else
        append16(bytes, quint32(columns.size()));
    bytes.append(fixedPart).append(variablePart);
    QList<int> offsets;
    for (int start : variableStarts)
        offsets.append(variableBase + start);
    // The extra offset marks the end of the last variable column, so n variable columns have n + 1
    // offsets.
    offsets.append(variableBase + int(variablePart.size()));
    // With no variable column, neither the offsets nor their count is written.
    if (!variableStarts.isEmpty()) {
        for (qsizetype i = offsets.size() - 1; i >= 0; --i) {
            if (m_format.jet3)
                bytes.append(char(offsets[i]));
            else
                append16(bytes, quint32(offsets[i]));
        }
        if (m_format.jet3)
            bytes.append(char(variableStarts.size()));
        else
            append16(bytes, quint32(variableStarts.size()));
    }
    bytes.append(nullMask);
    // Jet 3 offsets are single bytes, so a longer row cannot be addressed.
    if (m_format.jet3 && bytes.size() > 256)
        throw std::invalid_argument("Jet 3 row longer than 256 bytes");
    return bytes;
}

QByteArray Writer::dataPage(const QList<QByteArray>& rows, quint32 tdefPage) const
{
    // The page type is at byte 0, the table definition page at 4, the row count at the format's
    // offset, and the offset table follows the count.
    QByteArray page(m_format.pageSize, '\0');
    page[0] = 0x01;
    page[1] = 0x01;
    put32(page, 4, tdefPage);
    put16(page, m_format.rowCountOffset, quint32(rows.size()));
    int end = m_format.pageSize;
    for (int i = 0; i < rows.size(); ++i) {
        // Rows are packed downward from the page's end in list order, and each slot holds its
        // row's start.
        const int start = end - int(rows[i].size());
        std::memcpy(page.data() + start, rows[i].constData(), size_t(rows[i].size()));
        put16(page, m_format.rowCountOffset + 2 + 2 * i, quint32(start));
        end = start;
    }
    // The free space lies between the offset table and the lowest row; e.g. one 100-byte row on
    // Jet 4 starts at 3996 and leaves 3996 − 16 = 3980.
    put16(page, 2, quint32(end - (m_format.rowCountOffset + 2 + 2 * rows.size())));
    return page;
}

QList<QByteArray> Writer::dataPages(const QList<QByteArray>& rows, quint32 tdefPage) const
{
    QList<QByteArray> pages;
    QList<QByteArray> onPage;
    // Space is counted from the end of the row count, and each row also needs its 2-byte offset
    // slot.
    int used = m_format.rowCountOffset + 2;
    for (const QByteArray& r : rows) {
        // A row that does not fit starts a new page, so rows keep their order across pages.
        if (used + r.size() + 2 > m_format.pageSize) {
            pages.append(dataPage(onPage, tdefPage));
            onPage.clear();
            used = m_format.rowCountOffset + 2;
        }
        onPage.append(r);
        used += int(r.size()) + 2;
    }
    // No rows give no data pages.
    if (!onPage.isEmpty())
        pages.append(dataPage(onPage, tdefPage));
    return pages;
}

QByteArray Writer::usageMap(quint32 firstPage, int pageCount)
{
    QByteArray map;
    // A zero type byte, then the first page that the bitmap covers, then one bit per page from
    // there on.
    map.append('\0');
    append32(map, firstPage);
    // e.g. first page 10 with 3 pages gives one byte with its low three bits set, for pages 10 to
    // 12. Zero pages still give one byte, all clear.
    QByteArray bits(qMax(1, (pageCount + 7) / 8), '\0');
    for (int i = 0; i < pageCount; ++i)
        bits[i / 8] = char(bits[i / 8] | (1 << (i % 8)));
    return map + bits;
}

QByteArray Writer::tdefPage(const Table& table, quint32 rowCount, quint32 usedMap, quint32 freeMap) const
{
    const bool jet3 = m_format.jet3;
    QByteArray page(m_format.pageSize, '\0');
    page[0] = 0x02;
    page[1] = 0x01;
    page[2] = 'V';
    page[3] = 'C';
    int variableCount = 0;
    for (const Column& c : table.Columns)
        variableCount += isFixed(c.Type) ? 0 : 1;
    const int columnCount = int(table.Columns.size());
    // The field offsets differ by version; both versions hold the row count, the column counts and
    // the two usage map references.
    put32(page, jet3 ? 12 : 16, rowCount);
    // This byte marks catalog tables apart from the user's tables.
    page[jet3 ? 20 : 40] = table.Name.startsWith(QLatin1String("MSys")) ? 0x53 : 0x4e;
    put16(page, jet3 ? 21 : 41, quint32(columnCount));
    put16(page, jet3 ? 23 : 43, quint32(variableCount));
    put16(page, jet3 ? 25 : 45, quint32(columnCount));
    put32(page, jet3 ? 35 : 55, usedMap);
    put32(page, jet3 ? 39 : 59, freeMap);
    int at = jet3 ? 43 : 63;
    int fixedOffset = 0;
    int variableIndex = 0;
    for (int i = 0; i < columnCount; ++i) {
        const Column& c = table.Columns[i];
        const bool fixed = isFixed(c.Type);
        // A text's size is its maximum in bytes: 255 one-byte characters on Jet 3, or 255 two-byte
        // ones on Jet 4. Memos have a size of 0.
        const int size = fixed ? fixedSize(c.Type) : c.Type == ColumnType::Text ? (jet3 ? 255 : 510) : 0;
        page[at] = char(c.Type);
        if (jet3) {
            // Jet 3 descriptors take 18 bytes and Jet 4 ones 25. Each holds the type, column
            // number, variable index, flags, offset in the fixed part and size.
            page[at + 1] = char(i);
            put16(page, at + 3, quint32(fixed ? 0 : variableIndex));
            put16(page, at + 5, quint32(i));
            page[at + 13] = char(fixed ? 0x03 : 0x02);
            put16(page, at + 14, quint32(fixed ? fixedOffset : 0));
            put16(page, at + 16, quint32(size));
            at += 18;
        } else {
            put16(page, at + 5, quint32(i));
            put16(page, at + 7, quint32(fixed ? 0 : variableIndex));
            put16(page, at + 9, quint32(i));
            page[at + 15] = char(fixed ? 0x03 : 0x02);
            put16(page, at + 21, quint32(fixed ? fixedOffset : 0));
            put16(page, at + 23, quint32(size));
            at += 25;
        }
        // Fixed offsets add up in column order; e.g. Rolls puts RollNumber at 0 and Date at 4.
        if (fixed)
            fixedOffset += size;
        else
            ++variableIndex;
    }
    for (const Column& c : table.Columns) {
        QByteArray name;
        if (jet3) {
            // Jet 3 names are Latin-1 with a one-byte length; Jet 4 names are UTF-16 with a
            // two-byte length.
            name = c.Name.toLatin1();
            page[at++] = char(name.size());
        } else {
            for (QChar ch : c.Name)
                append16(name, ch.unicode());
            put16(page, at, quint32(name.size()));
            at += 2;
        }
        std::memcpy(page.data() + at, name.constData(), size_t(name.size()));
        at += int(name.size());
    }
    if (at > m_format.pageSize)
        throw std::invalid_argument("table definition longer than one page");
    // Offset 8 holds the definition's length, counted from byte 8.
    put32(page, 8, quint32(at - 8));
    return page;
}

QByteArray Writer::header() const
{
    const bool jet3 = m_format.jet3;
    QByteArray page(m_format.pageSize, '\0');
    page[1] = 0x01;
    // The version at 0x14 is what PageSize reads back to choose between 2048 and 4096.
    std::memcpy(page.data() + 4, "Standard Jet DB", 15);
    put32(page, 0x14, jet3 ? 0 : 1);
    put16(page, jet3 ? 0x3a : 0x6e, 0x409);  // sort order: General
    put16(page, 0x3c, jet3 ? 1252 : 0);
    // No password: all zero (Jet 4 masks it with the creation date, left zero here).
    const QString& password = m_file.Password;
    for (int i = 0; i < password.size(); ++i) {
        if (jet3)
            page[0x42 + i] = char(password[i].toLatin1());
        else
            put16(page, 0x42 + 2 * i, password[i].unicode());
    }
    const char key[] = {char(0xc7), char(0xda), 0x39, 0x6b};
    // Masks 126 (Jet 3) or 128 (Jet 4) header bytes from 0x18 on, which leaves the version at 0x14
    // readable.
    rc4(QByteArray(key, 4), page.data() + 0x18, jet3 ? 126 : 128);
    return page;
}

QByteArray Writer::write()
{
    // Rows first: they assign the long-value pages, which come before the tables.
    QList<QList<QByteArray>> tableRows;
    for (const Table& table : m_file.Tables) {
        QList<QByteArray> rows;
        for (const QVariantList& values : table.Rows)
            rows.append(row(table.Columns, values));
        tableRows.append(rows);
    }
    // Long values take the pages from 4 on. Then each table gets its definition page, followed by
    // its data pages; e.g. one long value and two tables of one data page each give pages 5 and 6
    // to the first table and 7 and 8 to the second.
    quint32 nextPage = 4 + quint32(m_longValues.size());
    QList<quint32> tdefPages;
    QList<QList<QByteArray>> tablePages;
    for (int t = 0; t < m_file.Tables.size(); ++t) {
        const quint32 tdef = nextPage++;
        tdefPages.append(tdef);
        tablePages.append(dataPages(tableRows[t], tdef));
        nextPage += quint32(tablePages.last().size());
    }

    // The catalog has no rows of its own here; its rows are built below.
    const Table catalog{QStringLiteral("MSysObjects"),
                        {{QStringLiteral("Id"), ColumnType::Long},
                         {QStringLiteral("Name"), ColumnType::Text},
                         {QStringLiteral("Type"), ColumnType::Integer},
                         {QStringLiteral("Flags"), ColumnType::Long},
                         {QStringLiteral("LvProp"), ColumnType::Ole}},
                        {}};
    QList<QByteArray> catalogRows;
    // The catalog's first row describes the catalog itself, with page 2 as its Id. Each table's
    // row has that table's definition page as its Id.
    catalogRows.append(row(catalog.Columns, {2, catalog.Name, 1, int(0x80000002u), QVariant()}));
    for (int t = 0; t < m_file.Tables.size(); ++t)
        catalogRows.append(row(catalog.Columns, {int(tdefPages[t]), m_file.Tables[t].Name, 1, 0, QVariant()}));

    // Page 1: a used-pages map and a free-pages map for each table, the catalog first.
    QList<QByteArray> maps;
    // The catalog's rows lie on page 3 alone, and it has no free pages.
    maps.append(usageMap(3, 1));
    maps.append(usageMap(3, 0));
    for (int t = 0; t < m_file.Tables.size(); ++t) {
        // A table's used pages start right after its definition page, so the bitmap covers exactly
        // its data pages.
        maps.append(usageMap(tdefPages[t] + 1, int(tablePages[t].size())));
        maps.append(usageMap(tdefPages[t] + 1, 0));
    }
    // Refers to a row on page 1, with the page from bit 8 up; e.g. row 2, the first table's used
    // map, gives 0x102.
    auto mapRef = [](int row) { return quint32((1 << 8) | row); };

    QByteArray out = header();
    // Page 1 is an ordinary data page whose rows are the maps, in the order the tables are
    // written.
    out += dataPage(maps, 0);
    out += tdefPage(catalog, quint32(catalogRows.size()), mapRef(0), mapRef(1));
    out += dataPage(catalogRows, 2);
    for (const QByteArray& value : m_longValues) {
        // Each long value fills a page of its own. "LVAL" replaces the definition page number at
        // offset 4, so DataPages never counts these pages as a table's.
        QByteArray page = dataPage({value}, 0);
        std::memcpy(page.data() + 4, "LVAL", 4);
        out += page;
    }
    for (int t = 0; t < m_file.Tables.size(); ++t) {
        // Maps 0 and 1 belong to the catalog, so table t uses map rows 2 + 2t and 3 + 2t.
        out += tdefPage(m_file.Tables[t], quint32(tableRows[t].size()), mapRef(2 + 2 * t),
                        mapRef(3 + 2 * t));
        for (const QByteArray& page : tablePages[t])
            out += page;
    }
    return out;
}

}  // namespace

// A fresh Writer per call, so long-value pages never carry over between files.
QByteArray WriteFile(const File& file)
{
    return Writer(file).write();
}

double JetDate(int year, int month, int day)
{
    // Days from the civil calendar (proleptic Gregorian), counted from 1899-12-30.
    auto daysFromCivil = [](int y, int m, int d) {
        // Years are counted from March, which puts the leap day at a year's end; January and
        // February belong to the year before.
        y -= m <= 2;
        // Eras of 400 years repeat exactly, and the subtraction rounds negative years down.
        const int era = (y >= 0 ? y : y - 399) / 400;
        const int yoe = y - era * 400;
        // The day of the year counted from March 1; e.g. March 1 gives 0 and January 1 gives 306.
        const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    };
    // The difference of two day counts, so 1899-12-30 gives 0, 1900-01-01 gives 2, and earlier
    // dates give negative counts.
    return double(daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30));
}

}  // namespace mdbtest
