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

// The records of deleted rows: a table per kind of row holding its key columns, filled
// and emptied by triggers, so that every writer of the file (the view, the adder, an
// import, another SQLite tool) keeps them alike, in the transaction of the rows
// themselves. A deleted row leaves its numbers behind; a row inserted again takes them
// back, so a number is never both stored and recorded. A renumbered row records nothing:
// the camera counts it all the same.
struct RecordedRows
{
    QLatin1StringView Table;
    QLatin1StringView RecordTable;
    QLatin1StringView Prefix;  // of the triggers' names
};
constexpr RecordedRows kRecordedRows[] = {
    {kRollsTable, kDeletedRollsTable, QLatin1StringView("Roll")},
    {kFramesTable, kDeletedFramesTable, QLatin1StringView("Frame")},
};

QStringList triggerNames()
{
    QStringList names;
    for (const RecordedRows& rows : kRecordedRows)
        names << QString(rows.Prefix) + QStringLiteral("Deleted") << QString(rows.Prefix) + QStringLiteral("Added");
    return names;
}

QString deletionRecordsSql()
{
    QString sql;
    for (const RecordedRows& rows : kRecordedRows) {
        const TableDef* record = nullptr;
        for (const TableDef& table : DeletionTables())
            record = table.Name == rows.RecordTable ? &table : record;
        QStringList lines;
        QStringList keys;
        QStringList oldKeys;
        QStringList matchNew;
        for (const ColumnDef& column : record->Columns) {
            const QString name = QuoteIdentifier(column.Name);
            lines << QStringLiteral("  ") + columnSql(column);
            keys << name;
            oldKeys << QStringLiteral("OLD.") + name;
            matchNew << QStringLiteral("%1 = NEW.%1").arg(name);
        }
        lines << QStringLiteral("  CONSTRAINT \"PrimaryKey\" PRIMARY KEY (%1)").arg(keys.join(QStringLiteral(", ")));
        const QString table = QuoteIdentifier(rows.Table);
        const QString recordTable = QuoteIdentifier(rows.RecordTable);
        sql += QStringLiteral("CREATE TABLE %1 (\n%2\n) WITHOUT ROWID;\n")
                   .arg(recordTable, lines.join(QStringLiteral(",\n")));
        sql += QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN\n"
                              "  INSERT OR IGNORE INTO %3 (%4) VALUES (%5);\nEND;\n")
                   .arg(QuoteIdentifier(QString(rows.Prefix) + QStringLiteral("Deleted")), table, recordTable,
                        keys.join(QStringLiteral(", ")), oldKeys.join(QStringLiteral(", ")));
        sql += QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN\n"
                              "  DELETE FROM %3 WHERE %4;\nEND;\n")
                   .arg(QuoteIdentifier(QString(rows.Prefix) + QStringLiteral("Added")), table, recordTable,
                        matchNew.join(QStringLiteral(" AND ")));
    }
    return sql;
}

// Steps from an older schema version to the next one, applied in order inside one
// transaction when such a file is opened for writing. An addition that readers can do
// without lets a file that cannot be written be read at its older version.
struct SchemaUpgrade
{
    int FromVersion;
    QString (*Sql)();
    bool ReadableWithout;
};
constexpr int kDeletionRecordsVersion = 2;
const SchemaUpgrade kUpgrades[] = {{kDeletionRecordsVersion - 1, &deletionRecordsSql, true}};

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

// Without its triggers a file would forget what was deleted from it.
void checkTriggers(sqlite3* db)
{
    SqlStatement query(db, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger' AND name = ?1"));
    for (const QString& name : triggerNames()) {
        query.bindText(1, name);
        const bool present = query.step() && query.integer(0) == 1;
        query.reset();
        if (!present)
            throw EDatabaseError(RKText(rktext::TriggerMissing).arg(name));
    }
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

const QList<TableDef>& DeletionTables()
{
    const ColumnDef rollNumber{ColumnName(FrameColumn::RollNumber), ColumnKind::Integer, true};
    const ColumnDef frameNumber{ColumnName(FrameColumn::FrameNumber), ColumnKind::Integer, true};
    static const QList<TableDef> tables{
        TableDef{kDeletedRollsTable, {rollNumber}},
        TableDef{kDeletedFramesTable, {rollNumber, frameNumber}},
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
    return sql + deletionRecordsSql();
}

void CheckSchema(sqlite3* db, bool mayUpgrade)
{
    // Reading is all that happens until the file is known to be ours.
    const int version = static_cast<int>(QueryInteger(db, QStringLiteral("PRAGMA user_version")));
    if (version > kSchemaVersion)
        throw EDatabaseError(RKText(rktext::MadeByNewerVersion).arg(version));
    bool readableAsItIs = true;
    if (version < kSchemaVersion) {
        bool known = false;
        for (const SchemaUpgrade& upgrade : kUpgrades) {
            known = known || upgrade.FromVersion == version;
            if (upgrade.FromVersion >= version)
                readableAsItIs = readableAsItIs && upgrade.ReadableWithout;
        }
        if (!known)
            throw EDatabaseError(RKText(rktext::NotRollkeeperDatabase));
    }
    for (const TableDef& table : DatabaseTables())
        checkColumns(db, table);
    if (version >= kDeletionRecordsVersion) {
        for (const TableDef& table : DeletionTables())
            checkColumns(db, table);
        checkTriggers(db);
    }

    if (version < kSchemaVersion && !mayUpgrade) {
        if (readableAsItIs)
            return;
        throw EDatabaseReadOnly(RKText(rktext::MadeByOlderVersion));
    }
    if (version < kSchemaVersion) {
        ExecuteSql(db, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            for (const SchemaUpgrade& upgrade : kUpgrades) {
                if (upgrade.FromVersion >= version)
                    ExecuteSql(db, upgrade.Sql());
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
