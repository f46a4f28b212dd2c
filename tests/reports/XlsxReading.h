#pragma once

// Reading the cells of a workbook's first sheet back, for the tests of the Excel export:
// the zip container unpacked with zlib, the sheet's and the shared strings' XML read with
// QXmlStreamReader. Enough of the format for what the export writes, nothing more.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <zlib.h>

namespace rktest {

// A member of a zip file; empty when it is missing or cannot be unpacked.
inline QByteArray zipMember(const QByteArray& zip, const QString& name)
{
    auto u16 = [&](qsizetype at) { return quint32(quint8(zip[at])) | quint32(quint8(zip[at + 1])) << 8; };
    auto u32 = [&](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
    qsizetype end = zip.size() - 22;
    while (end >= 0 && u32(end) != 0x06054b50)
        --end;
    if (end < 0)
        return {};
    qsizetype entry = u32(end + 16);
    for (quint32 i = 0; i < u16(end + 10) && entry + 46 <= zip.size(); ++i) {
        const quint32 method = u16(entry + 10), packed = u32(entry + 20), size = u32(entry + 24);
        const quint32 nameLength = u16(entry + 28);
        const QString entryName = QString::fromUtf8(zip.mid(entry + 46, nameLength));
        const qsizetype local = u32(entry + 42);
        entry += 46 + nameLength + u16(entry + 30) + u16(entry + 32);
        if (entryName != name)
            continue;
        const QByteArray data = zip.mid(local + 30 + u16(local + 26) + u16(local + 28), packed);
        if (method == 0)
            return data;
        QByteArray out(qsizetype(size), Qt::Uninitialized);
        z_stream stream{};
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        stream.avail_in = uInt(data.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return {};
        const int result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        return result == Z_STREAM_END ? out : QByteArray();
    }
    return {};
}

struct XlsxCell
{
    QString type;   // "s" a shared string, empty a number
    QString value;  // the text, or the number as written
    int style = 0;
};

// The first sheet's cells, row by row (rows and columns from 0, gaps left empty).
inline QList<QList<XlsxCell>> readXlsxCells(const QByteArray& workbook)
{
    QStringList strings;
    QXmlStreamReader shared(zipMember(workbook, QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    while (!shared.atEnd()) {
        shared.readNext();
        if (shared.isStartElement() && shared.name() == QLatin1String("si"))
            current.clear();
        else if (shared.isStartElement() && shared.name() == QLatin1String("t"))
            current += shared.readElementText();
        else if (shared.isEndElement() && shared.name() == QLatin1String("si"))
            strings << current;
    }
    QList<QList<XlsxCell>> rows;
    QXmlStreamReader sheet(zipMember(workbook, QStringLiteral("xl/worksheets/sheet1.xml")));
    XlsxCell cell;
    int row = 0, column = 0;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == QLatin1String("c")) {
            const QString reference = sheet.attributes().value(QLatin1String("r")).toString();
            column = 0;
            qsizetype i = 0;
            for (; i < reference.size() && reference[i].isLetter(); ++i)
                column = column * 26 + (reference[i].unicode() - 'A' + 1);
            --column;
            row = reference.mid(i).toInt() - 1;
            cell = XlsxCell{sheet.attributes().value(QLatin1String("t")).toString(), {},
                            sheet.attributes().value(QLatin1String("s")).toInt()};
        } else if (sheet.isStartElement() && sheet.name() == QLatin1String("v")) {
            cell.value = sheet.readElementText();
            if (cell.type == QLatin1String("s"))
                cell.value = strings.value(cell.value.toInt());
            while (rows.size() <= row)
                rows.append(QList<XlsxCell>());
            while (rows[row].size() <= column)
                rows[row].append(XlsxCell());
            rows[row][column] = cell;
        }
    }
    return rows;
}

}  // namespace rktest
