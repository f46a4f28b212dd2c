// Creating, replacing and opening database files: what may and may not happen to a file
// that someone else has, and reading without writing.

#include "DbFixture.h"

#include "RollSets.h"

#include "db/AddedRows.h"
#include "db/Sqlite.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

#include <sqlite3.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

using rktest::DbFixture;

// The table name is appended to the SQL unquoted, so only the fixed table names used in these
// tests belong here.
int64_t countRows(DbConnection& connection, const char* table)
{
    return QueryInteger(connection.handle(), QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table));
}

// NewOnly refuses both an existing regular file and a directory, each with its own error kind and
// message.
TEST(DatabaseFile, NewOnlyNeverTouchesAnExistingFile)
{
    rktest::TempDir dir;
    const QString text = dir.path(QStringLiteral("notes.txt"));
    rktest::writeFile(text, "mine");
    struct Case
    {
        QString file;
        const char* kind;
        const char* message;
    };
    // dir.path() with no argument is the temporary directory itself.
    const Case cases[] = {
        {text, "EDatabaseExists", "The file exists"},
        {dir.path(), "EDatabaseError", "It is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            CreateDatabaseFile(kNativeDatabaseFormat, c.file, CreateMode::NewOnly);
            ADD_FAILURE() << "created";
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.kind(), QLatin1String(c.kind));
            EXPECT_EQ(error.message(), QLatin1String(c.message));
        }
    }
    // After both refusals the text still reads "mine", and no other file appeared in the folder.
    EXPECT_EQ(rktest::readFile(text), QByteArray("mine"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
}

// Replacing a file that another connection has open must not pull the file or its log
// from under it: what that connection writes afterwards goes into the new content.
// Another program (here a bare SQLite connection) may hold the file open while it is
// replaced; its connection goes on with the new, empty file.
TEST(DatabaseFile, ReplacingKeepsTheFileOfConnectionsThatHaveItOpen)
{
    // The fixture's own connection is closed first, since a file this program has open is refused
    // for replacing (see the next-but-one test).
    DbFixture db;
    db.addRoll(1);
    db.connection.close();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.file().toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Ties sqlite3_close_v2 to the end of the scope, so the raw handle is closed even when a later
    // assertion ends the test early.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(raw, sqlite3_close_v2);
    // WAL mode gives the raw connection a log file beside the database, which the replace must
    // also leave in place.
    ExecuteSql(raw, QStringLiteral("PRAGMA journal_mode = WAL"));
    CreateDatabaseFile(kNativeDatabaseFormat, db.file(), CreateMode::Replace);
    // The raw connection now reads the new, empty Rolls table instead of roll 1.
    EXPECT_EQ(QueryInteger(raw, QStringLiteral("SELECT count(*) FROM Rolls")), 0);
    ExecuteSql(raw, QStringLiteral("INSERT INTO Rolls(RollNumber) VALUES(2)"));

    // A fresh read-only connection finds roll 2. This shows the raw connection's insert went into
    // the replaced file and not into a detached copy.
    DbConnection other;
    other.open(db.file(), DbAccess::ReadOnly);
    EXPECT_EQ(QueryInteger(other.handle(), QStringLiteral("SELECT RollNumber FROM Rolls")), 2);
}

TEST(DatabaseFile, AMissingFolderIsNamedAsMissing)
{
    rktest::TempDir dir;
    const QString folder = dir.path(QStringLiteral("gone"));
    // Both modes name the missing folder, in native separators, rather than the file.
    for (const CreateMode mode : {CreateMode::NewOnly, CreateMode::Replace}) {
        try {
            CreateDatabaseFile(kNativeDatabaseFormat, folder + QStringLiteral("/new.rkdb"), mode);
            ADD_FAILURE() << "created in a missing folder";
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("The folder %1 does not exist").arg(QDir::toNativeSeparators(folder)));
        }
    }
}

// A database this program has open is never emptied under it.
TEST(DatabaseFile, ADatabaseThisProgramHasOpenIsNotReplaced)
{
    // The fixture's connection stays open, so Replace throws and roll 1 is still counted.
    DbFixture db;
    db.addRoll(1);
    EXPECT_THROW(CreateDatabaseFile(kNativeDatabaseFormat, db.file(), CreateMode::Replace), EDatabaseError);
    EXPECT_EQ(countRows(db.connection, "Rolls"), 1);
}

#ifndef Q_OS_WIN
TEST(DatabaseFile, NewFilesTakeTheUmaskAndReplacedFilesKeepTheirMode)
{
    rktest::TempDir dir;
    // The umask can only be read by setting it, so the second call puts it straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const auto mode = [](const QString& file) {
        struct stat info {};
        ::stat(QFile::encodeName(file).constData(), &info);
        // Masks with 0777 to keep only the permission bits and drop the file-type bits.
        return info.st_mode & 0777;
    };
    const QString created = dir.path(QStringLiteral("new.rkdb"));
    CreateDatabaseFile(kNativeDatabaseFormat, created, CreateMode::NewOnly);
    // A new file gets 0666 less the umask; with a umask of 022, for example, that is 0644.
    EXPECT_EQ(mode(created), 0666 & ~mask);

    const QString database = dir.path(QStringLiteral("old.rkdb"));
    const QString text = dir.path(QStringLiteral("old.txt"));
    CreateDatabaseFile(kNativeDatabaseFormat, database, CreateMode::NewOnly);
    rktest::writeFile(text, "not a database");
    // Both an existing database and a plain text file set to 0640 keep that mode through the
    // replace, and each then opens as a database with an empty Rolls table.
    for (const QString& file : {database, text}) {
        ::chmod(QFile::encodeName(file).constData(), 0640);
        CreateDatabaseFile(kNativeDatabaseFormat, file, CreateMode::Replace);
        EXPECT_EQ(mode(file), 0640u) << file.toStdString();
        DbConnection connection;
        connection.open(file);
        EXPECT_EQ(countRows(connection, "Rolls"), 0);
    }
}
#endif

// A command that only reads leaves a file exactly as it was, in either journal mode;
// opening it for writing turns a rollback-journal file into a WAL file.
TEST(DatabaseFile, ReadOnlyOpenLeavesTheFileAsItWas)
{
    // The writer closes at the end of its block, before the bytes are read, so "before" holds the
    // settled file in either journal mode.
    for (const char* mode : {"DELETE", "WAL"}) {
        SCOPED_TRACE(mode);
        rktest::TempDir dir;
        const QString file = dir.path(QStringLiteral("a.rkdb"));
        CreateDatabaseFile(kNativeDatabaseFormat, file, CreateMode::NewOnly);
        {
            DbConnection writer;
            writer.open(file);
            ExecuteSql(writer.handle(), QStringLiteral("INSERT INTO Rolls(RollNumber) VALUES(5);"
                                                       "PRAGMA journal_mode = %1").arg(QLatin1String(mode)));
        }
        const QByteArray before = rktest::readFile(file);

        Database database;
        database.FileName = file;
        ASSERT_TRUE(database.OpenDatabase(DbAccess::ReadOnly));
        // Editing and setting a field are allowed; the refusal comes only at post, as
        // EDatabaseReadOnly.
        EXPECT_EQ(database.rolls().field(QStringLiteral("RollNumber")).asInteger(), 5);
        database.rolls().edit();
        database.rolls().field(QStringLiteral("Comment")).setString(QStringLiteral("x"));
        EXPECT_THROW(database.rolls().post(), EDatabaseReadOnly);
        database.CloseDatabase();
        // The file's bytes are identical after opening, reading, the refused post and closing.
        EXPECT_EQ(rktest::readFile(file), before);
    }
}

// Extended codes such as SQLITE_READONLY_DBMOVED and SQLITE_CORRUPT_INDEX map to the kind of their
// base code. A check constraint and a write I/O error have no plain cause, so they give an empty
// text. The cause for a damaged file quotes the path inside a ready-to-run integrity check.
TEST(DatabaseFile, FailuresOfTheWholeFileHaveKindsAndPlainCauses)
{
    struct Case
    {
        int code;
        const char* kind;
        const char* cause;
    };
    const Case cases[] = {
        {SQLITE_READONLY, "EDatabaseReadOnly", "The database file is read-only"},
        {SQLITE_READONLY_DBMOVED, "EDatabaseReadOnly", "The database file is read-only"},
        {SQLITE_FULL, "EDiskFull", "The disk is full"},
        {SQLITE_BUSY, "EDatabaseBusy", "The database is locked by another program"},
        {SQLITE_CORRUPT_INDEX, "EDatabaseCorrupt",
         "The database file is damaged (run `sqlite3 \"/a b/x.rkdb\" 'pragma integrity_check'`)"},
        {SQLITE_CONSTRAINT_CHECK, "EValueRejected", ""},
        {SQLITE_IOERR_WRITE, "EDatabaseError", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        try {
            ThrowSqliteError(nullptr, c.code);
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.kind(), QLatin1String(c.kind));
            EXPECT_EQ(DatabaseFailureCause(error.kind(), QStringLiteral("/a b/x.rkdb")), QLatin1String(c.cause));
            // The stages put before it keep the class, the kind and the reason.
            try {
                // Prefixing a stage rethrows the same class and kind. reason() keeps the bare
                // message, and message() becomes the stage plus describe().
                error.rethrowWithStage(QStringLiteral("Error while opening roll table: "));
            } catch (const EDatabaseError& staged) {
                EXPECT_EQ(typeid(staged), typeid(error));
                EXPECT_EQ(staged.kind(), error.kind());
                EXPECT_EQ(staged.reason(), error.message());
                EXPECT_EQ(staged.message(), QStringLiteral("Error while opening roll table: ") + error.describe());
            }
        }
    }
}

TEST(AddedRows, KeptRowsTextSaysWhatEachRollKept)
{
    const TRKRollSet set = rktest::makeRollSet({{40, 2}, {41, 3}, {42, 2}, {43, 4}, {44, 1}});
    struct Case
    {
        int32_t minR, minF;
        AddedRows added;
        const char* text;
    };
    // The rolls are 40–44 with 2, 3, 2, 4 and 1 frames, and each frames entry is a roll with a
    // count. From roll 40 frame 2, one frame completes roll 40, while 2 of 3 frames leave roll 41
    // partial. From roll 43 frame 3, two frames complete roll 43, so "Rolls 43–44 were added". The
    // texts use en dashes, hence fromUtf8.
    const Case cases[] = {
        {-1, -1, {}, "Nothing was stored"},
        {41, 1, {{41, 42}, {{41, 3}, {42, 2}}}, "Rolls 41–42 were added; nothing of rolls 43–44 was stored"},
        {40, 2, {{41, 42}, {}}, "Rolls 41–42 were added without their frames; nothing of rolls 40, 43–44 was stored"},
        {40, 2, {{41}, {{40, 1}, {41, 2}}}, "Roll 40 was added; roll 41 was added with 2 of its 3 frames; "
                                            "nothing of rolls 42–44 was stored"},
        {43, 3, {{44}, {{43, 2}, {44, 1}}}, "Rolls 43–44 were added"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KeptRowsText(set, c.minR, c.minF, c.added), QString::fromUtf8(c.text));
    }
}

}  // namespace
