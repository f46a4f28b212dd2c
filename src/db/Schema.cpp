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
//
// From version 3 a deleted frame's record also keeps the frame's fingerprint, taken from
// FrameFingerprints, where the adder of a download leaves it beside each frame it stores
// (a frame's stored texts depend on the language and may be edited; the fingerprint is
// the camera's own codes). A renumbered frame loses its fingerprint: it is no longer what
// the camera delivered under its new numbers.
constexpr int kDeletionRecordsVersion = 2;
constexpr int kFingerprintsVersion = 3;

QString quoted(QLatin1StringView name)
{
    return QuoteIdentifier(QString(name));
}

// "RollNumber" = OLD."RollNumber" AND "FrameNumber" = OLD."FrameNumber", for a row
// name such as OLD or NEW.
QString matchFrame(const QString& row)
{
    return QStringLiteral("%1 = %3.%1 AND %2 = %3.%2")
        .arg(quoted(ColumnName(FrameColumn::RollNumber)), quoted(ColumnName(FrameColumn::FrameNumber)), row);
}

QString createTableSql(const TableDef& table)
{
    QStringList lines;
    QStringList keys;
    for (const ColumnDef& column : table.Columns) {
        lines << QStringLiteral("  ") + columnSql(column);
        if (column.Kind == ColumnKind::Integer)
            keys << QuoteIdentifier(column.Name);
    }
    lines << QStringLiteral("  CONSTRAINT \"PrimaryKey\" PRIMARY KEY (%1)").arg(keys.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (\n%2\n) WITHOUT ROWID;\n")
        .arg(QuoteIdentifier(table.Name), lines.join(QStringLiteral(",\n")));
}

// The tables of the records as a file of that version holds them.
const QList<TableDef>& recordTables(int version)
{
    const ColumnDef rollNumber{ColumnName(FrameColumn::RollNumber), ColumnKind::Integer, true};
    const ColumnDef frameNumber{ColumnName(FrameColumn::FrameNumber), ColumnKind::Integer, true};
    const ColumnDef fingerprint{QString(kFingerprintColumn), ColumnKind::Text, false};
    static const QList<TableDef> numbersOnly{
        TableDef{kDeletedRollsTable, {rollNumber}},
        TableDef{kDeletedFramesTable, {rollNumber, frameNumber}},
    };
    static const QList<TableDef> withFingerprints{
        TableDef{kDeletedRollsTable, {rollNumber}},
        TableDef{kDeletedFramesTable, {rollNumber, frameNumber, fingerprint}},
        TableDef{kFrameFingerprintsTable, {rollNumber, frameNumber, fingerprint}},
    };
    return version >= kFingerprintsVersion ? withFingerprints : numbersOnly;
}

struct Trigger
{
    const char* Name;
    int SinceVersion;
};
constexpr Trigger kTriggers[] = {
    {"RollDeleted", kDeletionRecordsVersion}, {"RollAdded", kDeletionRecordsVersion},
    {"FrameDeleted", kDeletionRecordsVersion}, {"FrameAdded", kDeletionRecordsVersion},
    {"FrameRenumbered", kFingerprintsVersion},
};

QString rollTriggersSql()
{
    return QStringLiteral("CREATE TRIGGER \"RollDeleted\" AFTER DELETE ON %1 BEGIN\n"
                          "  INSERT OR IGNORE INTO %2 (%3) VALUES (OLD.%3);\nEND;\n"
                          "CREATE TRIGGER \"RollAdded\" AFTER INSERT ON %1 BEGIN\n"
                          "  DELETE FROM %2 WHERE %3 = NEW.%3;\nEND;\n")
        .arg(quoted(kRollsTable), quoted(kDeletedRollsTable), quoted(ColumnName(RollColumn::RollNumber)));
}

QString frameDeletedSql(int version)
{
    const QString roll = quoted(ColumnName(FrameColumn::RollNumber));
    const QString frame = quoted(ColumnName(FrameColumn::FrameNumber));
    QString sql = QStringLiteral("CREATE TRIGGER \"FrameDeleted\" AFTER DELETE ON %1 BEGIN\n")
                      .arg(quoted(kFramesTable));
    if (version < kFingerprintsVersion) {
        sql += QStringLiteral("  INSERT OR IGNORE INTO %1 (%2, %3) VALUES (OLD.%2, OLD.%3);\n")
                   .arg(quoted(kDeletedFramesTable), roll, frame);
    } else {
        sql += QStringLiteral("  INSERT OR REPLACE INTO %1 (%2, %3, %4) VALUES (OLD.%2, OLD.%3,\n"
                              "    (SELECT %4 FROM %5 WHERE %6));\n"
                              "  DELETE FROM %5 WHERE %6;\n")
                   .arg(quoted(kDeletedFramesTable), roll, frame, quoted(kFingerprintColumn),
                        quoted(kFrameFingerprintsTable), matchFrame(QStringLiteral("OLD")));
    }
    return sql + QStringLiteral("END;\n");
}

QString frameAddedSql()
{
    return QStringLiteral("CREATE TRIGGER \"FrameAdded\" AFTER INSERT ON %1 BEGIN\n"
                          "  DELETE FROM %2 WHERE %3;\nEND;\n")
        .arg(quoted(kFramesTable), quoted(kDeletedFramesTable), matchFrame(QStringLiteral("NEW")));
}

QString frameRenumberedSql()
{
    return QStringLiteral("CREATE TRIGGER \"FrameRenumbered\" AFTER UPDATE OF %1, %2 ON %3\n"
                          "  WHEN OLD.%1 IS NOT NEW.%1 OR OLD.%2 IS NOT NEW.%2 BEGIN\n"
                          "  DELETE FROM %4 WHERE %5;\nEND;\n")
        .arg(quoted(ColumnName(FrameColumn::RollNumber)), quoted(ColumnName(FrameColumn::FrameNumber)),
             quoted(kFramesTable), quoted(kFrameFingerprintsTable), matchFrame(QStringLiteral("OLD")));
}

// The records as a new file of that version gets them.
QString deletionRecordsSql(int version)
{
    QString sql;
    for (const TableDef& table : recordTables(version))
        sql += createTableSql(table);
    sql += rollTriggersSql() + frameDeletedSql(version) + frameAddedSql();
    if (version >= kFingerprintsVersion)
        sql += frameRenumberedSql();
    return sql;
}

QString recordsOfVersionTwo()
{
    return deletionRecordsSql(kDeletionRecordsVersion);
}

// The records of deleted frames made before this version keep no fingerprint (NULL):
// DeletedRows tells what they hide by their numbers alone.
QString fingerprintsSql()
{
    const QList<TableDef>& tables = recordTables(kFingerprintsVersion);
    const ColumnDef& fingerprint = tables.at(1).Columns.last();  // DeletedFrames' new column
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2;\n").arg(quoted(kDeletedFramesTable), columnSql(fingerprint))
           + createTableSql(tables.at(2)) + QStringLiteral("DROP TRIGGER \"FrameDeleted\";\n")
           + frameDeletedSql(kFingerprintsVersion) + frameRenumberedSql();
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
const SchemaUpgrade kUpgrades[] = {
    {kDeletionRecordsVersion - 1, &recordsOfVersionTwo, true},
    {kFingerprintsVersion - 1, &fingerprintsSql, true},
};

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
void checkTriggers(sqlite3* db, int version)
{
    SqlStatement query(db, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger' AND name = ?1"));
    for (const Trigger& trigger : kTriggers) {
        if (trigger.SinceVersion > version)
            continue;
        const QString name = QLatin1String(trigger.Name);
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
    return recordTables(kSchemaVersion);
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
    return sql + deletionRecordsSql(kSchemaVersion);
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
        for (const TableDef& table : recordTables(version))
            checkColumns(db, table);
        checkTriggers(db, version);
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
