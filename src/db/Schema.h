#pragma once

// The schema of a Rollkeeper database (.rkdb, an SQLite file), held in the program:
// tables Rolls and Frames with their columns in order, keys, indexes and the
// relationship Rollsframes, and the records of deleted rows (DeletedRolls, DeletedFrames,
// FrameFingerprints, kept by triggers; see DeletedRows.h), versioned with PRAGMA user_version. Creating a file, checking
// that a file is ours (and upgrading an older schema), and the start-up engine test.
//
// All functions may be called from any thread with their own sqlite3 handle.

#include "db/Columns.h"

#include <QList>
#include <QString>

struct sqlite3;

// 1: Rolls and Frames. 2: the records of deleted rows. 3: the fingerprints of frames from
// the camera, kept with the records of deleted frames.
inline constexpr int kSchemaVersion = 3;

// The native file format; any other format code is refused.
inline constexpr int kNativeDatabaseFormat = 0;

enum class ColumnKind { Integer, Text, Date };

struct ColumnDef
{
    QString Name;
    ColumnKind Kind;
    bool Required;
};

struct TableDef
{
    QString Name;
    QList<ColumnDef> Columns;  // in the documented order
};

// Rolls, then Frames.
const QList<TableDef>& DatabaseTables();
const TableDef* FindTableDef(const QString& tableName);
// DeletedRolls, DeletedFrames, then FrameFingerprints: the program's own bookkeeping,
// never exported.
const QList<TableDef>& DeletionTables();

// The whole schema as SQL, as "sqlite3 FILE .schema" shows it.
QString SchemaSql();

// Creates the tables, indexes and schema version in an empty database, in one transaction.
void CreateSchema(sqlite3* db);

// NewOnly never touches a file that exists, even one that appears while the new one is
// being made: it fails with EDatabaseExists then. Replace gives an existing file the
// whole content of a new one.
enum class CreateMode { NewOnly, Replace };

// Writes a new, empty database of the given format to the file. The file appears whole
// or not at all, with the permissions a new file of the user gets (0666 less the umask).
// Replace writes an existing SQLite file's new content through SQLite, as one
// transaction that other connections see like any other (its write-ahead log stays
// theirs), and keeps its permissions; any other file is replaced whole, permissions
// kept. Throws EDatabaseError: "Unknown database type" for a format code other than
// kNativeDatabaseFormat, EDatabaseExists, EDatabaseReadOnly for a folder or file that
// cannot be written, EDiskFull, and other file system failures with their reason. A
// failure leaves any old file as it was and no new file behind.
void CreateDatabaseFile(int formatCode, const QString& fileName,
                        CreateMode mode = CreateMode::Replace);

// Gives a finished database file (closed, with no log beside it) a second name, unless
// a file of that name exists: false then, and nothing changed. The caller removes the
// first name afterwards. Throws EDatabaseError when the file system refuses.
bool LinkDatabaseFile(const QString& from, const QString& to);

// Checks that an open connection holds our schema, upgrading a known older version in
// one transaction when mayUpgrade is set. Without it, a version whose later additions
// readers can do without (version 1 lacks only the records of deleted rows, version 2
// only the fingerprints) is read as it is, and any other older version is refused: it must be opened for writing once.
// Throws EDatabaseError when it is not ours; the file is then untouched.
void CheckSchema(sqlite3* db, bool mayUpgrade = true);

// The start-up test of the database engine: the SQLite library is recent enough, and
// it can create the schema (in memory).
enum class EngineTestResult { Ok, NothingWorks, LibraryTooOld, SchemaFails };
EngineTestResult EngineTest();
QString EngineTestMessage(EngineTestResult result);  // empty for Ok

// The oldest SQLite library the schema and the engine layer work with.
inline constexpr int kMinimumSqliteVersion = 3035000;
