#include "DbFixture.h"
#include "RollSets.h"

#include "db/Sqlite.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

using rktest::DbFixture;
using rktest::runSql;

QString pragma(DbConnection& connection, const char* name)
{
    SqlStatement statement(connection.handle(), QStringLiteral("PRAGMA ") + QLatin1String(name));
    return statement.step() ? statement.text(0) : QString();
}

// A fresh fixture file has no rows and carries the current schema version in user_version.
TEST(Schema, NewFileIsEmptyVersionedAndRunsTheConnectionSettings)
{
    DbFixture db;
    EXPECT_TRUE(db.rolls.isEmpty());
    EXPECT_TRUE(db.frames.isEmpty());
    EXPECT_EQ(pragma(db.connection, "user_version"), QString::number(kSchemaVersion));
    // journal_mode WAL is stored in the file, while foreign_keys and synchronous (1 is NORMAL in
    // SQLite) belong to the connection, so these two prove the settings run on each open.
    EXPECT_EQ(pragma(db.connection, "journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(pragma(db.connection, "foreign_keys"), QStringLiteral("1"));
    EXPECT_EQ(pragma(db.connection, "synchronous"), QStringLiteral("1"));
    // The whole list is joined and compared, so adding, renaming or reordering any column fails
    // this check.
    EXPECT_EQ(db.frames.fieldNames().join(QLatin1Char(',')),
              QStringLiteral("RollNumber,FrameNumber,ShutterSpeed,Aperture,Lens,Focal,"
                             "MaxAperture,ExposureMode,MeterMode,ExposureValueDiff,ExposureComp,"
                             "FlashType,FlashMode,FlashComp,Date,Comment,PictureFileName"));
    EXPECT_EQ(db.rolls.fieldNames().join(QLatin1Char(',')),
              QStringLiteral("RollNumber,Photographer,CameraType,ISO,Comment,Date"));
}

// Format code 1 must throw with this exact message and leave no file behind.
TEST(Schema, UnknownFormatCodeIsRefused)
{
    rktest::TempDir dir;
    try {
        CreateDatabaseFile(1, dir.path(QStringLiteral("x.rkdb")));
        // FAIL() returns from the test, so the existence check below runs only when creation threw
        // as expected.
        FAIL() << "format 1 accepted";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Unknown database type"));
    }
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("x.rkdb"))));
}

TEST(Schema, CreatingReplacesTheWholeOldContentAndItsLog)
{
    DbFixture db;
    db.addRoll(1);
    db.addFrames(1, 3);
    // Tables and connection are closed, frames first, before the file is created again over them.
    db.frames.close();
    db.rolls.close();
    db.connection.close();
    CreateDatabaseFile(kNativeDatabaseFormat, db.file());
    db.connection.open(db.file());
    db.rolls.open();
    EXPECT_TRUE(db.rolls.isEmpty());
    // Frames is counted by SQL because only the rolls table is reopened; zero shows the old rows
    // did not survive re-creation.
    EXPECT_EQ(QueryInteger(db.connection.handle(), QStringLiteral("SELECT count(*) FROM Frames")), 0);
}

TEST(Schema, PathWithSpacesOpens)
{
    rktest::TempDir dir;
    // Spaces inside the name and one just before the extension.
    const QString file = dir.path(QStringLiteral("my rolls 2004 .rkdb"));
    CreateDatabaseFile(kNativeDatabaseFormat, file);
    DbConnection connection;
    connection.open(file);
    EXPECT_TRUE(connection.isOpen());
}

// Each case makes a file that must fail to open with a message containing its part, leave the
// bytes unchanged and create no WAL companion.
TEST(Schema, FilesThatAreNotOursFailToOpenAndStayUntouched)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString&)> make;
        const char* messagePart;
    };
    const Case cases[] = {
        {"text file", [](const QString& f) { rktest::writeFile(f, "Roll 1, frame 1\n"); },
         "not a database"},
        {"empty file", [](const QString& f) { rktest::writeFile(f, {}); }, "not a Rollkeeper database"},
        {"other SQLite file",
         [](const QString& f) { runSql(f, "CREATE TABLE Rolls(x); CREATE TABLE Frames(y);"); },
         "not a Rollkeeper database"},
        {"our version, other columns",
         [](const QString& f) { runSql(f, "CREATE TABLE Rolls(RollNumber); PRAGMA user_version=1;"); },
         "columns of table Rolls differ"},
        {"our version without a trigger",
         [](const QString& f) {
             // Starting from a proper file means only the dropped trigger, or in the next case the
             // dropped table, is wrong.
             CreateDatabaseFile(kNativeDatabaseFormat, f);
             runSql(f, "DROP TRIGGER FrameDeleted;");
         },
         "trigger FrameDeleted is missing"},
        {"our version without the records of deleted frames",
         [](const QString& f) {
             CreateDatabaseFile(kNativeDatabaseFormat, f);
             runSql(f, "DROP TABLE DeletedFrames;");
         },
         "table DeletedFrames is missing"},
        {"newer version",
         [](const QString& f) { runSql(f, "CREATE TABLE t(x); PRAGMA user_version=99;"); },
         "newer version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rktest::TempDir dir;
        const QString file = dir.path(QStringLiteral("f.rkdb"));
        c.make(file);
        // Captured before the open, so any write by a failed open shows in the comparison below.
        const QByteArray before = rktest::readFile(file);
        DbConnection connection;
        try {
            connection.open(file);
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.messagePart))) << qPrintable(error.message());
        }
        // A failed open must leave the connection closed, not half open.
        EXPECT_FALSE(connection.isOpen());
        EXPECT_EQ(rktest::readFile(file), before);
        // Opening in WAL mode would create this companion file, so its absence shows the file was
        // never opened for writing.
        EXPECT_FALSE(QFile::exists(file + QStringLiteral("-wal")));
    }
}

// Roll 40 with three frames in a file of an older version, made by `make` from a closed
// file of ours and opened for reading; returns the file's bytes before it was opened.
QByteArray openOlderFile(DbFixture& db, const std::function<void(const QString&)>& make, DbConnection& reading)
{
    // The database is closed after the rows are written so that make can rewrite the file; the
    // reading connection is left open for the caller.
    db.addRoll(40);
    db.addFrames(40, 3);
    db.database.CloseDatabase();
    make(db.file());
    const QByteArray before = rktest::readFile(db.file());
    reading.open(db.file(), DbAccess::ReadOnly);
    return before;
}

// A file from before deleted rows were recorded opens for reading as it is, and is
// upgraded, rows kept, the first time it is opened for writing.
TEST(Schema, FirstVersionIsReadAsItIsAndUpgradedWhenWritten)
{
    DbFixture db;
    DbConnection reading;
    // A read-only open keeps version 1 as it is and still sees all three frames.
    const QByteArray before = openOlderFile(db, &rktest::makeVersionOne, reading);
    EXPECT_EQ(pragma(reading, "user_version"), QStringLiteral("1"));
    EXPECT_EQ(QueryInteger(reading.handle(), QStringLiteral("SELECT count(*) FROM Frames")), 3);
    reading.close();
    // Identical bytes after closing show that reading did not upgrade the file.
    EXPECT_EQ(rktest::readFile(db.file()), before);

    // Opening for writing upgrades to kSchemaVersion, and the three stored frames stay.
    db.database.OpenDatabase();
    EXPECT_EQ(pragma(db.connection, "user_version"), QString::number(kSchemaVersion));
    EXPECT_EQ(rktest::storedNumbers(db.file()), QStringLiteral("40:1-3"));
    // Deleting after the upgrade leaves a record, so the upgrade installed the recording.
    ExecuteSql(db.connection.handle(), QStringLiteral("DELETE FROM Frames WHERE FrameNumber = 2"));
    EXPECT_EQ(rktest::deletedNumbers(db.file()), QStringLiteral("40:2"));
}

// Deleting leaves the numbers behind, in the deleting transaction; inserting them again
// takes them back.
TEST(Schema, DeletedRowsAreRecordedUntilInsertedAgain)
{
    DbFixture db;
    db.addRoll(40);
    db.addFrames(40, 3);
    sqlite3* handle = db.connection.handle();
    // Deletes that are rolled back leave no record, since the records are written in the deleting
    // transaction.
    ExecuteSql(handle, QStringLiteral("BEGIN; DELETE FROM Frames; DELETE FROM Rolls; ROLLBACK;"));
    EXPECT_EQ(rktest::deletedNumbers(db.file()), QString());
    // Frames go before Rolls because the file refuses to take away a roll that still has frames;
    // "40:*,1-3" is the roll itself plus its three frames.
    ExecuteSql(handle, QStringLiteral("DELETE FROM Frames; DELETE FROM Rolls;"));
    EXPECT_EQ(rktest::deletedNumbers(db.file()), QStringLiteral("40:*,1-3"));
    // Inserting roll 40 and its frame 3 again removes the roll mark and frame 3 from the records,
    // leaving "40:1-2".
    ExecuteSql(handle, QStringLiteral("INSERT INTO Rolls (RollNumber) VALUES (40); "
                                      "INSERT INTO Frames (RollNumber, FrameNumber) VALUES (40, 3);"));
    EXPECT_EQ(rktest::deletedNumbers(db.file()), QStringLiteral("40:1-2"));
    // A renumbered frame is still held by the camera: nothing is recorded.
    ExecuteSql(handle, QStringLiteral("UPDATE Frames SET FrameNumber = 7 WHERE FrameNumber = 3"));
    EXPECT_EQ(rktest::deletedNumbers(db.file()), QStringLiteral("40:1-2"));
}

// A file whose records hold numbers only opens for reading as it is, and keeps them
// when it is upgraded. Frames added by a download from then on leave their fingerprint
// in the record of their deletion; a renumbered frame no longer has one.
TEST(Schema, SecondVersionKeepsItsRecordsWhenUpgraded)
{
    DbFixture db;
    DbConnection reading;
    const QByteArray before = openOlderFile(db, [](const QString& file) {
        rktest::makeVersionTwo(file);
        // Frame 2 is deleted under version two, so its record holds a number only.
        runSql(file, "DELETE FROM Frames WHERE FrameNumber = 2");
    }, reading);
    EXPECT_EQ(pragma(reading, "user_version"), QStringLiteral("2"));
    reading.close();
    EXPECT_EQ(rktest::readFile(db.file()), before);

    db.database.OpenDatabase();
    EXPECT_EQ(pragma(db.connection, "user_version"), QString::number(kSchemaVersion));
    EXPECT_EQ(rktest::deletedNumbers(db.file()), QStringLiteral("40:2"));
    // count(Fingerprint) skips NULLs, so it counts only records that carry a fingerprint.
    const auto fingerprints = [&] {
        return rktest::queryInteger(db.file(), QStringLiteral("SELECT count(Fingerprint) FROM DeletedFrames"));
    };
    // The record kept through the upgrade still has no fingerprint.
    EXPECT_EQ(fingerprints(), 0);

    // Frames 4 to 6 of roll 40 with no roll record, so the adder adds frames to the roll already
    // stored.
    TRKRollSet shot = rktest::makeRollSet({{40, 6}});
    shot.Rolls.clear();
    shot.Frames = shot.Frames.mid(3);
    ASSERT_TRUE(rktest::runAdder(db.database, shot, 40, 4).result.complete());
    // Of the two deleted frames only 4 came from the download, so only its record gets a
    // fingerprint.
    ExecuteSql(db.connection.handle(), QStringLiteral("DELETE FROM Frames WHERE FrameNumber IN (3, 4)"));
    EXPECT_EQ(rktest::deletedNumbers(db.file()), QStringLiteral("40:2-4"));
    EXPECT_EQ(fingerprints(), 1);  // frame 4's; frame 3 was stored before
    // Frame 5 is renumbered to 9 and then deleted, and its deletion adds no fingerprint.
    ExecuteSql(db.connection.handle(), QStringLiteral("UPDATE Frames SET FrameNumber = 9 WHERE FrameNumber = 5; "
                                                      "DELETE FROM Frames WHERE FrameNumber = 9"));
    EXPECT_EQ(fingerprints(), 1);
    // The one fingerprint left belongs to frame 6, the only downloaded frame still stored.
    EXPECT_EQ(rktest::queryInteger(db.file(), QStringLiteral("SELECT count(*) FROM FrameFingerprints")), 1);  // 6
}

TEST(Schema, MissingFileIsNotCreated)
{
    rktest::TempDir dir;
    DbConnection connection;
    // Unlike Database::OpenDatabase below, a connection throws for a missing file, and it must not
    // create one.
    EXPECT_THROW(connection.open(dir.path(QStringLiteral("none.rkdb"))), EDatabaseError);
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("none.rkdb"))));
}

TEST(Schema, RowsTheDatabaseRefuses)
{
    struct Case
    {
        const char* name;
        std::function<void(DbFixture&)> act;  // ends with the refused post
        QString kind;
        bool onRolls;
    };
    // One character over the 255 that the test after this one shows is accepted.
    const QString longText(256, QLatin1Char('x'));
    const Case cases[] = {
        {"second roll with the same number", [](DbFixture& db) { db.addRoll(1); },
         QStringLiteral("EKeyViolation"), true},
        {"second frame with the same pair", [](DbFixture& db) { db.addFrames(1, 1); },
         QStringLiteral("EKeyViolation"), false},
        {"frame of a roll that does not exist",
         [](DbFixture& db) {
             db.frames.insert();
             db.frames.field(QStringLiteral("RollNumber")).setInteger(7);
             db.frames.field(QStringLiteral("FrameNumber")).setInteger(1);
             db.frames.post();
         },
         QStringLiteral("ERelationshipViolation"), false},
        {"roll without a number",
         [](DbFixture& db) {
             db.rolls.insert();
             db.rolls.field(QStringLiteral("Comment")).setString(QStringLiteral("c"));
             db.rolls.post();
         },
         QStringLiteral("ERequiredValueMissing"), true},
        {"frame without a number",
         [](DbFixture& db) {
             db.frames.insert();
             db.frames.post();
         },
         QStringLiteral("ERequiredValueMissing"), false},
        {"comment of 256 characters",
         [&](DbFixture& db) {
             db.rolls.insert();
             db.rolls.field(QStringLiteral("RollNumber")).setInteger(2);
             db.rolls.field(QStringLiteral("Comment")).setString(longText);
             db.rolls.post();
         },
         QStringLiteral("EValueRejected"), true},
        {"renumbering a roll that has frames",
         [](DbFixture& db) {
             db.rolls.edit();
             db.rolls.field(QStringLiteral("RollNumber")).setInteger(5);
             db.rolls.post();
         },
         QStringLiteral("ERelationshipViolation"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DbFixture db;
        // Every case starts from roll 1 with frame 1, so the duplicate and renumbering cases
        // collide with these rows.
        db.addRoll(1);
        db.addFrames(1, 1);
        DbTable& table = c.onRolls ? db.rolls : db.frames;
        // Taken before the refused post, so the count afterwards shows that cancelling left no row
        // behind.
        const int rows = table.rowCount();
        try {
            c.act(db);
            ADD_FAILURE() << "accepted";
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.kind(), c.kind) << qPrintable(error.describe());
        }
        // A refused post keeps the table in its insert or edit state; cancel returns it to Browse.
        EXPECT_NE(table.state(), DbState::Browse);  // left for the caller to cancel
        table.cancel();
        EXPECT_EQ(table.state(), DbState::Browse);
        EXPECT_EQ(table.rowCount(), rows);
        // The file still holds exactly the one frame, whatever the case tried.
        EXPECT_EQ(QueryInteger(db.connection.handle(), QStringLiteral("SELECT count(*) FROM Frames")), 1);
    }
}

TEST(Schema, EmptyDatesAndTextsAndLongestTextsAreAccepted)
{
    DbFixture db;
    db.rolls.insert();
    db.rolls.field(QStringLiteral("RollNumber")).setInteger(1);
    for (const char* column : {"Photographer", "CameraType", "ISO", "Comment"})
        db.rolls.field(QLatin1String(column)).setString(QString());
    // 255 copies of a non-ASCII character, 510 bytes in UTF-8, are accepted, so the limit holds at
    // 255 characters here even at two bytes each.
    db.rolls.field(QStringLiteral("Comment")).setString(QString(255, QChar(0xe9)));
    db.rolls.field(QStringLiteral("Date")).setString(QString());
    db.rolls.post();
    db.rolls.refresh();
    // An empty date is read back as NULL, while an empty text column stays an empty string.
    EXPECT_TRUE(db.rolls.field(QStringLiteral("Date")).isNull());
    EXPECT_FALSE(db.rolls.field(QStringLiteral("ISO")).isNull());  // an empty text, not NULL
    EXPECT_EQ(db.rolls.field(QStringLiteral("Comment")).asString().size(), 255);
}

TEST(Schema, EngineTestPassesHereAndEveryFailureHasAMessage)
{
    // Each failure result must come with a message that points to the SQLite web site; Ok has
    // none.
    EXPECT_EQ(EngineTest(), EngineTestResult::Ok);
    EXPECT_TRUE(EngineTestMessage(EngineTestResult::Ok).isEmpty());
    for (auto result : {EngineTestResult::NothingWorks, EngineTestResult::LibraryTooOld,
                        EngineTestResult::SchemaFails})
        EXPECT_TRUE(EngineTestMessage(result).contains(QLatin1String("https://www.sqlite.org/")));
}

}  // namespace

namespace {

TEST(OpenDatabase, ReturnsFalseWhenThereIsNothingToDoAndNamesTheFailingStage)
{
    rktest::TempDir dir;
    Database database;
    database.FileName = dir.path(QStringLiteral("none.rkdb"));
    // A missing file makes OpenDatabase return false without throwing, and nothing opens.
    EXPECT_FALSE(database.OpenDatabase());
    EXPECT_FALSE(database.isOpen());

    database.FileName = dir.path(QStringLiteral("notes.rkdb"));
    rktest::writeFile(database.FileName, "Roll 1\n");
    try {
        // A file that is not a database throws, and the message starts by naming the stage that
        // failed.
        database.OpenDatabase();
        FAIL() << "opened";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("Error while opening database connection: EDatabaseError - ")))
            << qPrintable(error.message());
    }
    EXPECT_FALSE(database.isOpen());
    // After the failure neither the database nor its tables are left open.
    EXPECT_FALSE(database.rolls().isOpen());

    database.FileName = dir.path(QStringLiteral("good.rkdb"));
    CreateDatabaseFile(kNativeDatabaseFormat, database.FileName);
    EXPECT_TRUE(database.OpenDatabase());
    EXPECT_TRUE(database.frames().isOpen());
    // The connection a successful open makes is named "DB".
    EXPECT_EQ(database.connection().name(), QStringLiteral("DB"));
    // A second call returns false and leaves the open tables as they were.
    EXPECT_FALSE(database.OpenDatabase());  // already open: nothing changes
    EXPECT_TRUE(database.frames().isOpen());
}

// readValue gives what value() gives, row after row into the same value: a text of the
// bytes read before, or texts that differ anyhow (in length, past ASCII, only in case, an
// empty one), a number or NULL between them.
TEST(SqlStatement, ReadValueGivesWhatValueGivesOnEveryRow)
{
    DbFixture db;
    // Seventeen rows mixing repeated and changed texts, case and non-ASCII variants, empty texts,
    // integers, a real, a blob and NULL, each compared with the row before it.
    SqlStatement statement(db.connection.handle(),
                           QStringLiteral("SELECT column1 FROM (VALUES ('Ann'), ('Ann'), ('Anna'), ('ann'), (''), (''),"
                                          " (7), ('7'), ('7'), (NULL), ('\u00c4nn'), ('\u00c4nn'), ('\u00c5nn'),"
                                          " (2.5), ('2.5'), (X'416E6E'), ('Ann'))"));
    QVariant kept;
    QByteArray bytes;
    int rows = 0;
    while (statement.step()) {
        SCOPED_TRACE(rows++);
        // kept and bytes are reused across rows, so each row tests readValue starting from what
        // the previous row left in them.
        statement.readValue(0, kept, bytes);
        const QVariant expected = statement.value(0);
        EXPECT_EQ(kept.typeId(), expected.typeId());
        EXPECT_EQ(kept, expected);
        // Compared apart from equality, since two QVariants can compare equal while only one of
        // them is null.
        EXPECT_EQ(kept.isNull(), expected.isNull());
    }
    EXPECT_EQ(rows, 17);
}

}  // namespace
