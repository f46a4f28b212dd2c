#include "Schema.h"

#include "db/DbTexts.h"
#include "db/Sqlite.h"


#include <sqlite3.h>

#include <memory>

namespace {

const QString kDownloadAddress = QStringLiteral("https://www.sqlite.org/download.html");

// The CHECK constraints carry readable names: SQLite puts the name into its message,
// so a refused value explains itself here and in any other SQLite tool.
QString columnSql(const ColumnDef& column)
{
    const QString name = QuoteIdentifier(column.Name);
    switch (column.Kind) {
    case ColumnKind::Integer:
        return QStringLiteral("%1 INTEGER NOT NULL CONSTRAINT %2 CHECK(typeof(%1) = 'integer' "
                              "AND %1 BETWEEN -2147483648 AND 2147483647)")
            .arg(name, QuoteIdentifier(column.Name + QStringLiteral(" must be a 32-bit whole number")));
    case ColumnKind::Text:
        return QStringLiteral("%1 TEXT CONSTRAINT %2 CHECK(length(%1) <= %3)")
            .arg(name,
                 QuoteIdentifier(column.Name
                                 + QStringLiteral(" is longer than %1 characters").arg(kTextColumnLength)),
                 QString::number(kTextColumnLength));
    case ColumnKind::Date:
        return QStringLiteral("%1 TEXT CONSTRAINT %2 CHECK(%1 IS NULL OR (typeof(%1) = 'text' "
                              "AND %1 GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' "
                              "AND date(%1) = %1))")
            .arg(name, QuoteIdentifier(column.Name + QStringLiteral(" must be a day YYYY-MM-DD")));
    }
    return {};
}

// Steps from an older schema version to the next one, applied in order inside one
// transaction when such a file is opened. Version 1 is the first; none exist yet.
struct SchemaUpgrade
{
    int FromVersion;
    const char* Sql;
};
constexpr SchemaUpgrade kUpgrades[] = {{0, nullptr}};

struct SqliteCloser
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using TSqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

TSqliteHandle openNew(const QString& fileName)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(fileName.toUtf8().constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    TSqliteHandle db(raw);
    if (rc != SQLITE_OK)
        ThrowSqliteError(db.get(), rc);
    return db;
}

void checkColumns(sqlite3* db, const TableDef& table)
{
    SqlStatement info(db, QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(table.Name)));
    qsizetype index = 0;
    while (info.step()) {
        if (index < table.Columns.size() && info.text(1) != table.Columns.at(index).Name)
            break;
        ++index;
    }
    if (index == 0)
        throw EDatabaseError(RKText(rktext::TableMissing).arg(table.Name));
    if (index != table.Columns.size())
        throw EDatabaseError(RKText(rktext::ColumnsDiffer).arg(table.Name));
}

}  // namespace

const QList<TableDef>& DatabaseTables()
{
    // The kinds by name: the key numbers are whole numbers, Date is a day, all else text.
    const auto tableDef = [](QLatin1StringView table, const auto& columns) {
        TableDef def{table, {}};
        for (QLatin1StringView name : columns) {
            if (name == ColumnName(FrameColumn::RollNumber) || name == ColumnName(FrameColumn::FrameNumber))
                def.Columns << ColumnDef{name, ColumnKind::Integer, true};
            else if (name == ColumnName(FrameColumn::Date))
                def.Columns << ColumnDef{name, ColumnKind::Date, false};
            else
                def.Columns << ColumnDef{name, ColumnKind::Text, false};
        }
        return def;
    };
    static const QList<TableDef> tables{
        tableDef(kRollsTable, kRollColumnNames),
        tableDef(kFramesTable, kFrameColumnNames),
    };
    return tables;
}

const TableDef* FindTableDef(const QString& tableName)
{
    for (const TableDef& table : DatabaseTables()) {
        if (table.Name == tableName)
            return &table;
    }
    return nullptr;
}

void CreateSchema(sqlite3* db)
{
    ExecuteSql(db, QStringLiteral("BEGIN;") + SchemaSql()
                       + QStringLiteral("PRAGMA user_version = %1;COMMIT;").arg(kSchemaVersion));
}

QString SchemaSql()
{
    QString sql;
    for (const TableDef& table : DatabaseTables()) {
        QStringList lines;
        for (const ColumnDef& column : table.Columns)
            lines << QStringLiteral("  ") + columnSql(column);
        const QString rollNumber = QuoteIdentifier(ColumnName(RollColumn::RollNumber));
        if (table.Name == kRollsTable) {
            lines << QStringLiteral("  CONSTRAINT \"PrimaryKey\" PRIMARY KEY (%1)").arg(rollNumber);
        } else {
            lines << QStringLiteral("  CONSTRAINT \"PrimaryKey\" PRIMARY KEY (%1, %2)")
                         .arg(QuoteIdentifier(ColumnName(FrameColumn::RollNumber)),
                              QuoteIdentifier(ColumnName(FrameColumn::FrameNumber)));
            // No cascades: a roll with frames can neither be renumbered nor removed.
            lines << QStringLiteral("  CONSTRAINT \"Rollsframes\" FOREIGN KEY (%1) REFERENCES %2 (%3)")
                         .arg(QuoteIdentifier(ColumnName(FrameColumn::RollNumber)),
                              QuoteIdentifier(kRollsTable), rollNumber);
        }
        // Without a rowid the primary key is the table itself, and NOT NULL holds for it
        // (an INTEGER PRIMARY KEY with a rowid would turn a missing number into a new one).
        sql += QStringLiteral("CREATE TABLE %1 (\n%2\n) WITHOUT ROWID;\n")
                   .arg(QuoteIdentifier(table.Name), lines.join(QStringLiteral(",\n")));
    }
    // The indexes are named after their columns.
    for (const FrameColumn column : {FrameColumn::FrameNumber, FrameColumn::RollNumber}) {
        const QString name = QuoteIdentifier(ColumnName(column));
        sql += QStringLiteral("CREATE INDEX %1 ON %2 (%1);\n").arg(name, QuoteIdentifier(kFramesTable));
    }
    return sql;
}

void CheckSchema(sqlite3* db, bool mayUpgrade)
{
    // Reading is all that happens until the file is known to be ours.
    const int version = static_cast<int>(QueryInteger(db, QStringLiteral("PRAGMA user_version")));
    if (version > kSchemaVersion)
        throw EDatabaseError(RKText(rktext::MadeByNewerVersion).arg(version));
    if (version < kSchemaVersion) {
        bool known = false;
        for (const SchemaUpgrade& upgrade : kUpgrades)
            known = known || (upgrade.Sql && upgrade.FromVersion == version);
        if (!known)
            throw EDatabaseError(RKText(rktext::NotRollkeeperDatabase));
    }
    for (const TableDef& table : DatabaseTables())
        checkColumns(db, table);

    if (version < kSchemaVersion && !mayUpgrade)
        throw EDatabaseReadOnly(RKText(rktext::MadeByOlderVersion));
    if (version < kSchemaVersion) {
        ExecuteSql(db, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            for (const SchemaUpgrade& upgrade : kUpgrades) {
                if (upgrade.Sql && upgrade.FromVersion >= version)
                    ExecuteSql(db, QString::fromUtf8(upgrade.Sql));
            }
            ExecuteSql(db, QStringLiteral("PRAGMA user_version = %1; COMMIT").arg(kSchemaVersion));
        } catch (...) {
            ExecuteSql(db, QStringLiteral("ROLLBACK"));
            throw;
        }
    }
}

EngineTestResult EngineTest()
{
    const bool recent = sqlite3_libversion_number() >= kMinimumSqliteVersion;
    bool schemaWorks = true;
    try {
        TSqliteHandle db = openNew(QStringLiteral(":memory:"));
        CreateSchema(db.get());
        CheckSchema(db.get());
    } catch (const EDatabaseError&) {
        schemaWorks = false;
    }
    if (recent && schemaWorks)
        return EngineTestResult::Ok;
    if (!recent && !schemaWorks)
        return EngineTestResult::NothingWorks;
    return recent ? EngineTestResult::SchemaFails : EngineTestResult::LibraryTooOld;
}

QString EngineTestMessage(EngineTestResult result)
{
    const QString version = QString::fromLatin1("%1.%2")
                                .arg(kMinimumSqliteVersion / 1000000)
                                .arg(kMinimumSqliteVersion / 1000 % 1000);
    switch (result) {
    case EngineTestResult::Ok:
        return {};
    case EngineTestResult::NothingWorks:
        return RKText(rktext::EngineNothingWorks).arg(version) + kDownloadAddress;
    case EngineTestResult::LibraryTooOld:
        return RKText(rktext::EngineTooOld).arg(version) + kDownloadAddress;
    case EngineTestResult::SchemaFails:
        return RKText(rktext::EngineSchemaFails) + kDownloadAddress;
    }
    return {};
}
