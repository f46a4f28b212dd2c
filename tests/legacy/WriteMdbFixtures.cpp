// Writes the standard test files into a folder, each FILE.mdb beside FILE.json, the rows
// it holds as every reader should show them:
// {"Table": {"columns": ["Column", ...], "rows": [[value, ...], ...]}, ...},
// dates as "YYYY-MM-DD", null as null.

#include "MdbFixtures.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace mdbtest;

// Gives each stored value the JSON that every reader must show. Null stays null, a date becomes
// its day, integers stay numbers, and every other type (text, memo or OLE) becomes its string
// form.
static QJsonValue expected(const Column& column, const QVariant& value)
{
    if (value.isNull())
        return QJsonValue::Null;
    switch (column.Type) {
    case ColumnType::DateTime:
        // The cast drops any time of day by truncating toward zero: 1.75 adds one day and gives
        // "1899-12-31".
        return QDate(1899, 12, 30).addDays(qint64(value.toDouble())).toString(Qt::ISODate);
    case ColumnType::Integer:
    case ColumnType::Long: return value.toInt();
    default: return value.toString();
    }
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_mdb_fixtures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder together with any missing parents.
    folder.mkpath(QStringLiteral("."));
    for (const NamedFile& named : StandardFixtures()) {
        QFile mdb(folder.filePath(named.Name + QStringLiteral(".mdb")));
        QFile json(folder.filePath(named.Name + QStringLiteral(".json")));
        QJsonObject tables;
        for (const Table& table : named.Content.Tables) {
            QJsonArray columns;
            for (const Column& column : table.Columns)
                columns.append(column.Name);
            QJsonArray rows;
            for (const QVariantList& values : table.Rows) {
                QJsonArray row;
                // Every row must hold at least one value per column, and any extra values are left
                // out of the JSON.
                for (int i = 0; i < table.Columns.size(); ++i)
                    row.append(expected(table.Columns[i], values[i]));
                rows.append(row);
            }
            tables.insert(table.Name, QJsonObject{{QStringLiteral("columns"), columns},
                                                  {QStringLiteral("rows"), rows}});
        }
        // The database file is written before the JSON file is opened. The first failure ends the
        // run with status 1, and files already written for earlier fixtures stay in place.
        if (!mdb.open(QIODevice::WriteOnly) || mdb.write(WriteFile(named.Content)) < 0
            || !json.open(QIODevice::WriteOnly) || json.write(QJsonDocument(tables).toJson()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(named.Name));
            return 1;
        }
    }
    return 0;
}
