/*
 * Builds the located format errors that the readers throw, and small text helpers they share.
 * FileFormatError puts the quoted file name first, then a line phrase and a field phrase when they
 * are given, then the problem. TooManyFramesError is that error with no field.
 * SplitQuotedCommaLine walks a line once, field by field, and reports whether every field was
 * fully quoted.
 */
#include "exchange/ImportSupport.h"

#include "exchange/ExchangeMessages.h"
#include "exchange/FileFilters.h"

#include <QDir>
#include <QFileInfo>

EFileFormatError FileFormatError(const QString& fileName, int line, const QString& field,
                                 const QString& problem)
{
    // Native separators make a path such as C:/a/b.txt read as C:\a\b.txt on Windows.
    QString where = QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(fileName));
    if (line > 0)
        where += RKText(rktext::AtLine).arg(line);
    if (!field.isEmpty())
        where += RKText(rktext::AtField).arg(field);
    return EFileFormatError(where + QStringLiteral(": ") + problem);
}

EFileFormatError TooManyFramesError(const QString& fileName, int line)
{
    return FileFormatError(fileName, line, QString(),
                           RKText(rktext::TooManyFrames).arg(MaxFramesPerFile));
}

QString FileNameOnly(const QString& fileName)
{
    return QFileInfo(fileName).fileName();
}

bool StartsWithKey(const QString& line, QLatin1String key)
{
    return line.startsWith(key, Qt::CaseInsensitive);
}

QuotedFields SplitQuotedCommaLine(const QString& line)
{
    QuotedFields result;
    // Each pass of the loop reads one field and the comma after it. An empty line gives one empty
    // field, and so does a comma at the end of the line; both clear AllQuoted.
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (true) {
        QString field;
        if (i < size && line.at(i) == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < size) {
                if (line.at(i) == QLatin1Char('"')) {
                    // A doubled quote inside quotes is one literal quote: "a""b" gives a"b.
                    if (i + 1 < size && line.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                field += line.at(i++);
            }
            // A quote that is never closed takes the rest of the line into the field.
            if (!closed)
                result.AllQuoted = false;
            // Anything between the closing quote and the next comma is kept as well.
            while (i < size && line.at(i) != QLatin1Char(',')) {
                // For example, "a"x,b gives the field ax and clears AllQuoted.
                result.AllQuoted = false;
                field += line.at(i++);
            }
        } else {
            result.AllQuoted = false;
            while (i < size && line.at(i) != QLatin1Char(','))
                field += line.at(i++);
        }
        result.Fields << field;
        if (i >= size)
            break;
        ++i;  // the comma
    }
    return result;
}
