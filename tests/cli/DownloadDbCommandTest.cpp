// download --db: the camera's data (or a saved memory image) added to a database file.

#include "CliRunner.h"

#include "DbFixture.h"
#include "SimCamera.h"
#include "TestClock.h"
#include "sim/MemoryImage.h"

#include "db/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

// Each test gets a temporary folder, a settings file with a Photographer, and a database path.
// settingsFile and database are initialized from dir, so dir must stay declared before them.
class DownloadDb : public testing::Test
{
protected:
    // Rewritten before every test; the overlong-photographer test overwrites it with its own
    // value.
    void SetUp() override { rktest::writeFile(settingsFile, "[Program]\nPhotographer=Tess Tester\n"); }

    CliRun Run(const QStringList& arguments)
    {
        // --settings goes first on every run, so each command reads the fixture's settings file.
        return RunCli(QStringList{QStringLiteral("--settings"), settingsFile} + arguments);
    }

    // Writes a memory image built from the given rolls into the folder and returns its path. The
    // build error text is dropped, so a failed build only shows up through the commands that read
    // the file.
    QString image(const char* name, const QList<TSimRoll>& rolls)
    {
        QString error;
        const QString file = dir.path(QLatin1String(name));
        rktest::writeFile(file, f100sim::buildMemoryImage(rolls, true, &error));
        return file;
    }

    rktest::TempDir dir;
    QString settingsFile = dir.path(QStringLiteral("Rollkeeper.ini"));
    QString database = dir.path(QStringLiteral("rolls.rkdb"));
};

TEST_F(DownloadDb, SavedImagesExtendTheDatabaseOrAreRefused)
{
    // The first two fields of a TSimRoll act as roll number and frame count here: first holds 36 +
    // 24 = 60 frames. later repeats roll 41, gives roll 42 six more frames and adds roll 43 with
    // 5, hence 1 roll and 11 frames added.
    const QString first = image("first.bin", {{41, 36, 100}, {42, 24, 400}});
    const QString later = image("later.bin", {{41, 36, 100}, {42, 30, 400}, {43, 5, 0}});
    // other disagrees with what the database already holds for roll 41, and is refused with a
    // different-camera message.
    const QString other = image("other.bin", {{41, 20, 100}});
    const QString junk = dir.path(QStringLiteral("junk.bin"));
    rktest::writeFile(junk, "not an image");
    const QString db = QStringLiteral("--db");
    const QString from = QStringLiteral("--from-image");
    const QString download = QStringLiteral("download");
    struct Step
    {
        QStringList arguments;
        int exitCode;
        const char* outPart;
        const char* errPart;
    };
    // The steps run in order against one database. Without --create the missing file can't be
    // opened. The next step creates and fills it, a repeat adds nothing, later adds only what is
    // new, and other and junk are turned away.
    const Step steps[] = {
        {{download, from, first, db, database}, cli::Failure, "", "Can't open"},
        {{download, from, first, db, database, QStringLiteral("--create")}, cli::Success,
         "Added 2 rolls and 60 frames", ""},
        {{download, from, first, db, database}, cli::Success,
         "There doesn't appear to be any new rolls/frames to add.", ""},
        {{download, from, later, db, database}, cli::Success, "Added 1 rolls and 11 frames", ""},
        {{download, from, other, db, database}, cli::Refused, "", "from a different camera"},
        {{download, from, junk, db, database}, cli::Failure, "", "is not a memory image"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(qPrintable(step.arguments.join(QLatin1Char(' '))));
        const CliRun run = Run(step.arguments);
        EXPECT_EQ(run.exitCode, step.exitCode) << qPrintable(run.err);
        EXPECT_TRUE(run.out.contains(QLatin1String(step.outPart))) << qPrintable(run.out);
        EXPECT_TRUE(run.err.contains(QLatin1String(step.errPart))) << qPrintable(run.err);
    }
    const CliRun frames = Run({QStringLiteral("db"), QStringLiteral("frames"), database,
                               QStringLiteral("--roll"), QStringLiteral("42")});
    // 31 newlines are the header plus roll 42's 30 frames: 24 from first and 6 from later.
    EXPECT_EQ(frames.out.count(QLatin1Char('\n')), 31);
    EXPECT_TRUE(frames.out.contains(QStringLiteral("\t\n")));  // PictureFileName empty
}

// The command-line tool reads the same records of deleted rows as the database view: a
// deleted roll or frame stays out, and what was shot after it arrives.
TEST_F(DownloadDb, DeletedRowsStayOut)
{
    const QString first = image("first.bin", {{41, 36, 100}, {42, 24, 400}});
    const QString later = image("later.bin", {{41, 36, 100}, {42, 30, 400}, {43, 5, 0}});
    // Downloads from a saved image into the shared database, with more appended after the fixed
    // arguments.
    const auto download = [&](const QString& from, const QStringList& more = {}) {
        return Run(QStringList{QStringLiteral("download"), QStringLiteral("--from-image"), from, QStringLiteral("--db"),
                               database}
                   + more);
    };
    ASSERT_EQ(download(first, {QStringLiteral("--create")}).exitCode, cli::Success);
    // Deletes roll 41 with its frames, and frame 24 of roll 42, straight through SQL; the next
    // download of the same image must not bring them back.
    rktest::runSql(database, "DELETE FROM Frames WHERE RollNumber = 41; DELETE FROM Rolls WHERE RollNumber = 41; "
                             "DELETE FROM Frames WHERE RollNumber = 42 AND FrameNumber = 24;");

    const CliRun again = download(first);
    EXPECT_EQ(again.exitCode, cli::Success) << qPrintable(again.err);
    EXPECT_TRUE(again.out.contains(QStringLiteral("There doesn't appear"))) << qPrintable(again.out);
    const CliRun more = download(later);
    EXPECT_EQ(more.exitCode, cli::Success) << qPrintable(more.err);
    EXPECT_TRUE(more.out.contains(QStringLiteral("Added 1 rolls and 11 frames"))) << qPrintable(more.out);
    // Roll 41 and frame 24 of roll 42 stay out, while frames 25 to 30 and roll 43, all from later,
    // arrive.
    EXPECT_EQ(rktest::storedNumbers(database), QStringLiteral("42:1-23,25-30 43:1-5"));
}

TEST_F(DownloadDb, FromTheCameraAndNothingWhenTheCameraFails)
{
    TestClock clock;
    F100SimOptions options;
    options.Rolls = {TSimRoll{41, 36, 100}};
    SimCamera camera(options);
    ASSERT_TRUE(camera.started()) << camera.error().toStdString();
    const QStringList command{QStringLiteral("download"), QStringLiteral("--db"), database,
                              QStringLiteral("--create")};

    // A port path that does not exist must end in CameraFailure, and --create must not leave a
    // database behind when the camera can't be reached.
    const CliRun missing = Run(QStringList{QStringLiteral("--port"), dir.path(QStringLiteral("no-such-port"))} + command);
    EXPECT_EQ(missing.exitCode, cli::CameraFailure);
    EXPECT_FALSE(QFile::exists(database));

    const CliRun added = Run(QStringList{QStringLiteral("--port"), camera.port()} + command);
    EXPECT_EQ(added.exitCode, cli::Success) << qPrintable(added.err);
    EXPECT_TRUE(added.out.contains(QStringLiteral("Added 1 rolls and 36 frames")));
    // A second download from the unchanged camera finds nothing new.
    const CliRun again = Run(QStringList{QStringLiteral("--port"), camera.port()} + command);
    EXPECT_EQ(again.exitCode, cli::Success);
    EXPECT_TRUE(again.out.contains(QStringLiteral("There doesn't appear")));
}

// A deleted roll stays out while the camera holds it. Once the camera's memory is erased
// and its roll numbers start over, a new roll under the deleted one's number arrives.
TEST_F(DownloadDb, ANewRollUnderADeletedNumberArrives)
{
    TestClock clock;
    F100SimOptions options;
    options.Rolls = {TSimRoll{40, 36, 100}, TSimRoll{41, 12, 400}};
    SimCamera camera(options);
    ASSERT_TRUE(camera.started()) << camera.error().toStdString();
    const QStringList port{QStringLiteral("--port"), camera.port()};
    const QStringList download =
        port + QStringList{QStringLiteral("download"), QStringLiteral("--db"), database};

    const CliRun first = Run(download + QStringList{QStringLiteral("--create")});
    ASSERT_EQ(first.exitCode, cli::Success) << qPrintable(first.err);
    // Roll 41 is removed while the camera still holds it, so the next download must add nothing.
    rktest::runSql(database, "DELETE FROM Frames WHERE RollNumber = 41; DELETE FROM Rolls WHERE RollNumber = 41;");
    const CliRun unchanged = Run(download);
    EXPECT_EQ(unchanged.exitCode, cli::Success) << qPrintable(unchanged.err);
    EXPECT_TRUE(unchanged.out.contains(QStringLiteral("There doesn't appear"))) << qPrintable(unchanged.out);
    EXPECT_EQ(rktest::storedNumbers(database), QStringLiteral("40:1-36"));

    // Erasing the camera's memory through the CLI is what lets roll number 41 come back as a new
    // roll.
    const CliRun erased = Run(port + QStringList{QStringLiteral("camera"), QStringLiteral("delete-data"),
                                                 QStringLiteral("--yes")});
    ASSERT_EQ(erased.exitCode, cli::Success) << qPrintable(erased.err);
    // Shot on another film: another roll, longer than the deleted one.
    QString error;
    // Loads a new image into the simulator whose roll 41 has 20 frames, more than the 12 of the
    // deleted roll.
    ASSERT_TRUE(camera.sim().setMemoryImage(f100sim::buildMemoryImage({TSimRoll{41, 20, 100}}, true, &error), &error))
        << error.toStdString();
    const CliRun added = Run(download);
    EXPECT_EQ(added.exitCode, cli::Success) << qPrintable(added.err);
    EXPECT_TRUE(added.out.contains(QStringLiteral("Added 1 rolls and 20 frames"))) << qPrintable(added.out);
    EXPECT_EQ(rktest::storedNumbers(database), QStringLiteral("40:1-36 41:1-20"));
    // Once the new roll 41 is stored, no record of the deleted roll 41 remains.
    EXPECT_EQ(rktest::deletedNumbers(database), QString());
    // A further download adds nothing, so the new roll is not added twice.
    EXPECT_TRUE(Run(download).out.contains(QStringLiteral("There doesn't appear")));
}

// Failures of the file as a whole lead with their cause, then say what was kept, then
// give the adder's own message; exit 1.
TEST_F(DownloadDb, WriteFailuresNameTheCauseAndWhatWasKept)
{
    const QString first = image("first.bin", {{41, 36, 100}, {42, 24, 400}});
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        const char* cause;
        const char* kept;
    };
    // The connection held open by the locked case. It is closed after each run, and for the other
    // case sqlite3_close(nullptr) is a harmless no-op.
    sqlite3* locker = nullptr;
    const Case cases[] = {
        {"locked", [&] {
             // A second connection switches to WAL and takes a write lock with BEGIN IMMEDIATE, so
             // the download's writes meet a locked database.
             sqlite3_open(database.toUtf8().constData(), &locker);
             ExecuteSql(locker, QStringLiteral("PRAGMA journal_mode = WAL; BEGIN IMMEDIATE"));
         },
         "The database is locked by another program", "Nothing was stored"},
        {"damaged index", [&] {
             // Finds the FrameNumber index's root page and the page size, then writes a zero byte
             // at that page's start. Pages count from 1, so page p starts at (p - 1) * size; for
             // example, page 3 of 4096-byte pages starts at offset 8192.
             const int64_t page = rktest::queryInteger(
                 database, QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'FrameNumber'"));
             const int64_t size = rktest::queryInteger(database, QStringLiteral("PRAGMA page_size"));
             QFile file(database);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek((page - 1) * size);
             file.write("\x00", 1);  // not a page type
         },
         "The database file is damaged (run `sqlite3 ", "Nothing was stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh, empty database created by the CLI.
        QFile::remove(database);
        ASSERT_EQ(Run({QStringLiteral("db"), QStringLiteral("create"), database}).exitCode, cli::Success);
        c.arrange();
        const CliRun run = Run({QStringLiteral("download"), QStringLiteral("--from-image"), first,
                                QStringLiteral("--db"), database});
        // The lock is released before the checks, so the row count below can read the database.
        sqlite3_close(locker);
        locker = nullptr;
        EXPECT_EQ(run.exitCode, cli::Failure);
        // The message is checked line by line: the cause, then what was kept, then the adder's
        // message mentioning insertion failed.
        const QStringList lines = run.err.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3) << qPrintable(run.err);
        EXPECT_TRUE(lines.at(0).startsWith(QString::fromUtf8(c.cause))) << qPrintable(run.err);
        EXPECT_EQ(lines.at(1), QString::fromUtf8(c.kept));
        EXPECT_TRUE(lines.at(2).contains(QStringLiteral("insertion failed"))) << qPrintable(run.err);
        // The rows of the group that failed were rolled back with it.
        EXPECT_EQ(rktest::queryInteger(database, QStringLiteral("SELECT count(*) FROM Rolls")), 0);
    }
}

TEST_F(DownloadDb, AnOverlongPhotographerIsTheSettingsFaultAndCreatesNothing)
{
    // 256 characters is one more than the 255 allowed, so the run must fail before it creates the
    // database.
    rktest::writeFile(settingsFile, "[Program]\nPhotographer=" + QByteArray(256, 'x') + "\n");
    const QString first = image("first.bin", {{41, 36, 100}});
    const CliRun run = Run({QStringLiteral("download"), QStringLiteral("--from-image"), first,
                            QStringLiteral("--db"), database, QStringLiteral("--create")});
    EXPECT_EQ(run.exitCode, cli::Failure);
    // The whole of stderr is compared: a single line naming the settings file with native
    // separators.
    EXPECT_EQ(run.err, QStringLiteral("The Photographer setting in %1 is longer than 255 characters\n")
                           .arg(QDir::toNativeSeparators(settingsFile)));
    EXPECT_FALSE(QFile::exists(database));
}

}  // namespace
