/*
 * Writes every row of a DbTable to the command's output by moving the table's cursor from first()
 * until eof(). With --json all rows are collected into one array and printed indented once the
 * loop ends. Otherwise a tab-joined header of the field names comes first, then one line per row,
 * with escapedCell keeping each value on its line and in its column.
 */
#include "cli/commands/DbOutput.h"

#include "db/Table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

namespace {

// Keeps a value on its line and in its column of the tab-separated table. Backslashes
// stay as they are (picture paths); --json gives every value exactly.
QString escapedCell(QString text)
{
    // "\r\n" is replaced before the lone '\n' and '\r', so a CRLF break becomes a single "\n"
    // rather than "\r" and "\n" escaped separately.
    return text.replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1String("\r\n"), QLatin1String("\\n"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

}  // namespace

void printRows(DbTable& table, CliContext& context)
{
    const QStringList names = table.fieldNames();
    if (context.json) {
        QJsonArray rows;
        // The loop moves the table's own cursor, so the table is left at eof once printing ends.
        for (table.first(); !table.eof(); table.next()) {
            QJsonObject row;
            for (const QString& name : names) {
                const QVariant value = table.field(name).value();
                // Only LongLong values become JSON numbers; a null becomes JSON null, and every
                // other type is written as its string form.
                row.insert(name, value.isNull() ? QJsonValue()
                                 : value.typeId() == QMetaType::LongLong
                                     ? QJsonValue(value.toLongLong())
                                     : QJsonValue(value.toString()));
            }
            rows.append(row);
        }
        context.out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
        return;
    }
    context.out << names.join(QLatin1Char('\t')) << "\n";
    for (table.first(); !table.eof(); table.next()) {
        QStringList values;
        for (const QString& name : names)
            values << escapedCell(table.field(name).asString());
        context.out << values.join(QLatin1Char('\t')) << "\n";
    }
}

}  // namespace cli
