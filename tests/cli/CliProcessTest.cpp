// rollkeeper-cli as separate programs: two of them creating one file at once, and (on
// systems with users and mounts) a place the user cannot write, and a full disk.

#include "DbFixture.h"
#include "sim/MemoryImage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

struct ProgramRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

QString cliProgram()
{
    return rktest::binaryPath(QStringLiteral("src/cli/rollkeeper-cli"));
}

QString writeImage(const rktest::TempDir& dir, const char* name, const QList<TSimRoll>& rolls)
{
    QString error;
    const QString file = dir.path(QLatin1String(name));
    rktest::writeFile(file, f100sim::buildMemoryImage(rolls, true, &error));
    return file;
}

ProgramRun finish(QProcess& process)
{
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QSet<int> storedRolls(const QString& file)
{
    QSet<int> rolls;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT RollNumber FROM Rolls", -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            rolls.insert(sqlite3_column_int(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rolls;
}

// Two downloads create the same new file at the same moment. Each either adds its rolls
// (into whichever file won) or fails with a message; a run that says it added never
// lost its rolls.
TEST(CliProcesses, TwoCreatorsOfOneFileNeverLoseASet)
{
    rktest::TempDir dir;
    const QString settings = dir.path(QStringLiteral("Rollkeeper.ini"));
    rktest::writeFile(settings, "[Program]\nPhotographer=Tess\n");
    const QString images[] = {writeImage(dir, "a.bin", {{41, 12, 100}, {42, 8, 400}}),
                              writeImage(dir, "b.bin", {{43, 10, 100}})};
    const QSet<int> sets[] = {{41, 42}, {43}};
    int bothAdded = 0;
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        const QString file = dir.path(QStringLiteral("race%1.rkdb").arg(trial));
        QProcess programs[2];
        for (int i = 0; i < 2; ++i)
            programs[i].start(cliProgram(), {QStringLiteral("--settings"), settings, QStringLiteral("download"),
                                             QStringLiteral("--from-image"), images[i], QStringLiteral("--db"), file,
                                             QStringLiteral("--create")});
        ProgramRun runs[2] = {finish(programs[0]), finish(programs[1])};
        const QSet<int> stored = storedRolls(file);
        for (int i = 0; i < 2; ++i) {
            if (runs[i].exitCode == 0)
                EXPECT_TRUE(stored.contains(sets[i])) << qPrintable(runs[i].out);
            else
                EXPECT_FALSE(runs[i].err.isEmpty());
        }
        EXPECT_TRUE(runs[0].exitCode == 0 || runs[1].exitCode == 0)
            << qPrintable(runs[0].err) << qPrintable(runs[1].err);
        bothAdded += runs[0].exitCode == 0 && runs[1].exitCode == 0;
    }
    RecordProperty("both added", bothAdded);
}

#ifdef Q_OS_UNIX

// Root may write anything whatever the permission bits say; as root the program runs
// as user nobody, so that the bits decide as they do for a photographer. That user may
// not reach the build tree (a clone under /root), so it runs a copy in a folder of the
// test's own.
ProgramRun runAsUser(const rktest::TempDir& dir, const QStringList& arguments)
{
    QProcess process;
    QString program = cliProgram();
    if (::geteuid() == 0) {
        const QString copy = dir.path(QStringLiteral("rollkeeper-cli"));
        if (!QFile::exists(copy) && !QFile::copy(program, copy))
            return {};
        ::chmod(QFile::encodeName(copy).constData(), 0755);
        program = copy;
        process.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        });
    }
    process.start(program, arguments);
    return finish(process);
}

TEST(CliProcesses, ReadingWorksWhereNothingCanBeWrittenAndWritingSaysWhy)
{
    rktest::TempDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString settings = dir.path(QStringLiteral("Rollkeeper.ini"));
    rktest::writeFile(settings, "[Program]\nPhotographer=Tess\n");
    ::chmod(QFile::encodeName(settings).constData(), 0644);
    const QString image = writeImage(dir, "a.bin", {{41, 12, 100}});
    ::chmod(QFile::encodeName(image).constData(), 0644);
    struct Case
    {
        const char* journal;
        mode_t folderMode;
        mode_t fileMode;
        const char* refusal;
    };
    const Case cases[] = {
        {"DELETE", 0555, 0666, "The folder of the database file is read-only"},
        {"WAL", 0555, 0666, "The folder of the database file is read-only"},
        {"DELETE", 0777, 0444, "The database file is read-only"},
        {"WAL", 0777, 0444, "The database file is read-only"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.journal)).arg(c.folderMode, 0, 8).arg(c.fileMode, 0, 8).toStdString());
        const QString place = dir.path(QStringLiteral("place%1").arg(index++));
        QDir().mkpath(place);
        const QString file = place + QStringLiteral("/rolls.rkdb");
        CreateDatabaseFile(kNativeDatabaseFormat, file, CreateMode::NewOnly);
        rktest::runSql(file, QStringLiteral("INSERT INTO Rolls(RollNumber) VALUES(7); INSERT INTO Frames(RollNumber, FrameNumber) "
                                            "VALUES(7, 1); PRAGMA journal_mode = %1").arg(QLatin1String(c.journal)));
        ASSERT_FALSE(QFile::exists(file + QStringLiteral("-wal")));
        ::chmod(QFile::encodeName(file).constData(), c.fileMode);
        ::chmod(QFile::encodeName(place).constData(), c.folderMode);
        const QByteArray before = rktest::readFile(file);

        const ProgramRun rolls = runAsUser(dir, {QStringLiteral("db"), QStringLiteral("rolls"), file});
        if (rolls.exitCode == 99)
            GTEST_SKIP() << "cannot run as user nobody";
        EXPECT_EQ(rolls.exitCode, 0) << qPrintable(rolls.err);
        EXPECT_TRUE(rolls.out.contains(QStringLiteral("\n7\t"))) << qPrintable(rolls.out);
        const ProgramRun frames = runAsUser(dir, {QStringLiteral("db"), QStringLiteral("frames"), file,
                                             QStringLiteral("--roll"), QStringLiteral("7")});
        EXPECT_EQ(frames.exitCode, 0) << qPrintable(frames.err);

        const ProgramRun download = runAsUser(dir, {QStringLiteral("--settings"), settings, QStringLiteral("download"),
                                               QStringLiteral("--from-image"), image, QStringLiteral("--db"), file});
        EXPECT_EQ(download.exitCode, 1);
        EXPECT_EQ(download.err, QStringLiteral("Can't open %1: %2\n").arg(file, QLatin1String(c.refusal)));
        EXPECT_EQ(rktest::readFile(file), before);
        ::chmod(QFile::encodeName(place).constData(), 0755);
    }
}

// A small file system of its own, in a mount namespace of the child's: the disk fills
// during the add. It holds a new, empty file and the log's 32 KiB shared-memory index,
// which a reader needs too, and little more.
TEST(CliProcesses, AFullDiskSaysSoAndWhatWasKept)
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        GTEST_SKIP() << "needs root and unshare for a small file system";
    rktest::TempDir dir;
    const QString settings = dir.path(QStringLiteral("Rollkeeper.ini"));
    rktest::writeFile(settings, "[Program]\nPhotographer=Tess\n");
    QList<TSimRoll> many;
    for (uint16_t roll = 1; roll <= 30; ++roll)
        many.append(TSimRoll{roll, 36, 100});
    const QString image = writeImage(dir, "many.bin", many);
    const QString small = dir.path(QStringLiteral("small"));
    QDir().mkpath(small);
    const QString file = small + QStringLiteral("/rolls.rkdb");
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=96k none \"$1\" || exit 98; cli=$2; shift 2;"
        "\"$cli\" db create \"$DB\" || exit 97;"
        "\"$cli\" \"$@\"; echo \"exit $?\" >&2; \"$cli\" db rolls \"$DB\"");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DB"), file);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                              QStringLiteral("sh"), small, cliProgram(), QStringLiteral("--settings"),
                                              settings, QStringLiteral("download"), QStringLiteral("--from-image"),
                                              image, QStringLiteral("--db"), file});
    const ProgramRun run = finish(process);
    // A chroot or a container may give no mount namespace of its own.
    if (run.exitCode == 98 || run.err.startsWith(QLatin1String("unshare: ")))
        GTEST_SKIP() << "cannot mount a small file system here: " << qPrintable(run.err);
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QStringList lines = run.err.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4) << qPrintable(run.err);
    EXPECT_EQ(lines.at(0), QStringLiteral("The disk is full"));
    EXPECT_TRUE(run.err.contains(QStringLiteral("exit 1\n")));
    // What the second line says was kept is what the file holds.
    const int storedRolls = static_cast<int>(run.out.count(QLatin1Char('\n'))) - 1;
    if (lines.at(1) == QLatin1String("Nothing was stored"))
        EXPECT_EQ(storedRolls, 0);
    else
        EXPECT_GT(storedRolls, 0) << qPrintable(lines.at(1));
}

#endif

}  // namespace
