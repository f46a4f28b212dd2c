// An import cut short anywhere (killed, the disk full, a row refused, a roll number
// taken by another program meanwhile) leaves the database exactly as it was, and the
// same import run again stores all of it.

#include "exchange/ExchangeErrors.h"
#include "exchange/ImportFiles.h"

#include "DbFixture.h"

#include "db/Sqlite.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <mutex>

namespace {

// A disk that fills up: while it lives, the connections opened meanwhile may write a
// given number of times to their write-ahead logs, and every later write fails with
// SQLITE_FULL. The real file sits at the same address and keeps its methods but xWrite.
struct TFullDisk
{
    explicit TFullDisk(int writes)
    {
        s_writesLeft = writes;
        s_full = true;
        s_real = sqlite3_vfs_find(nullptr);
        s_vfs = *s_real;
        s_vfs.zName = "rktest-full-disk";
        s_vfs.xOpen = &open;
        sqlite3_vfs_register(&s_vfs, 1);
    }
    ~TFullDisk()
    {
        s_full = false;
        sqlite3_vfs_unregister(&s_vfs);
        sqlite3_vfs_register(s_real, 1);
    }

private:
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        const int rc = s_real->xOpen(s_real, name, file, flags, outFlags);
        if (rc == SQLITE_OK && (flags & SQLITE_OPEN_WAL) && file->pMethods) {
            // Once, whichever thread opens a log first: the test's or the adder's.
            static std::once_flag patched;
            std::call_once(patched, [file] {
                s_realMethods = file->pMethods;
                s_methods = *file->pMethods;
                s_methods.xWrite = &write;
            });
            file->pMethods = &s_methods;
        }
        return rc;
    }
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
    {
        if (s_full && s_writesLeft.fetch_sub(1) <= 0)
            return SQLITE_FULL;
        return s_realMethods->xWrite(file, data, amount, offset);
    }

    static inline std::atomic<bool> s_full{false};
    static inline std::atomic<int> s_writesLeft{0};
    static inline sqlite3_vfs* s_real = nullptr;
    static inline sqlite3_vfs s_vfs{};
    static inline const sqlite3_io_methods* s_realMethods = nullptr;
    static inline sqlite3_io_methods s_methods{};
};

enum class TFault { Killed, DiskFull, RowRefused, RollTaken };
enum class TWhen { FirstFile, LaterFile };

// Three PhotoSecretary files of 120 frames each, imported as rolls 21 to 23 into a
// database that already holds roll 5 with 2 frames.
constexpr int kFiles = 3;
constexpr int kFramesPerFile = 120;

struct TImportArchive
{
    TImportArchive()
    {
        CreateDatabaseFile(kNativeDatabaseFormat, database);
        const QString first = dir.path(QStringLiteral("5.txt"));
        rktest::writeFile(first, "100\t\tearlier\r\n\r\n\r\n");
        rows << ImportRow{first, 5};
        EXPECT_TRUE(ImportNow().Added);
        rows.clear();
        for (int file = 0; file < kFiles; ++file) {
            const QString name = dir.path(QStringLiteral("roll%1.txt").arg(file));
            QByteArray text = "400\t\tfile " + QByteArray::number(file) + "\r\n";
            for (int frame = 1; frame <= kFramesPerFile; ++frame)
                text += QByteArray::number(frame) + "\t1/250\t8" + QByteArray(14, '\t') + "\r\n";
            rktest::writeFile(name, text);
            rows << ImportRow{name, 21 + file};
        }
    }

    // As a new run of the program would: its own view of the file.
    ImportResult ImportNow(const TImportProgress& progress = {})
    {
        Database view;
        view.FileName = database;
        EXPECT_TRUE(view.OpenDatabase());
        return ImportFiles(view, rows, QStringLiteral("Me"), progress);
    }

    rktest::TempDir dir;
    QString database = dir.path(QStringLiteral("archive.rkdb"));
    QList<ImportRow> rows;
};

// Runs the import in a child process that stops while writing the given row, and kills
// it there (SIGKILL: nothing of the child runs after it).
void killImportAt(const TImportArchive& archive, int row)
{
    QStringList arguments{archive.database, QString::number(row)};
    for (const ImportRow& row : archive.rows)
        arguments << row.FileName + QLatin1Char('=') + QString::number(*row.RollNumber);
    QProcess child;
    child.start(rktest::binaryPath(QStringLiteral("tests/exchange/exchange_import_child")), arguments);
    ASSERT_TRUE(child.waitForStarted(5000));
    QByteArray output;
    while (!output.contains('\n') && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    ASSERT_EQ(output, QByteArray("stopped\n"));
    child.kill();
    ASSERT_TRUE(child.waitForFinished(5000));
}

}  // namespace

TEST(ImportAllOrNothing, AnImportCutShortStoresNothingAndARerunStoresItAll)
{
    const auto name = [](TFault fault) {
        switch (fault) {
        case TFault::Killed: return "killed";
        case TFault::DiskFull: return "disk full";
        case TFault::RowRefused: return "row refused";
        case TFault::RollTaken: return "roll taken by another program";
        }
        return "";
    };
    for (const TFault fault : {TFault::Killed, TFault::DiskFull, TFault::RowRefused, TFault::RollTaken}) {
        for (const TWhen when : {TWhen::FirstFile, TWhen::LaterFile}) {
            const bool first = when == TWhen::FirstFile;
            SCOPED_TRACE(std::string(name(fault)) + (first ? ", first file" : ", a later file"));
            TImportArchive archive;
            const rktest::StoredCounts before = rktest::inspectDatabase(archive.database);
            const int32_t roll = first ? 21 : 21 + kFiles - 1;

            switch (fault) {
            case TFault::Killed:
                // The child stops at a row it writes: rolls first, then frames; the roll
                // of the first file, or a frame of the last one.
                killImportAt(archive, first ? 1 : kFiles + (kFiles - 1) * kFramesPerFile + 10);
                break;
            case TFault::DiskFull: {
                // The rows reach the file when the import commits: the disk is full at
                // its first page, or after some of them were written.
                const TFullDisk disk(first ? 0 : 6);
                try {
                    archive.ImportNow();
                    ADD_FAILURE() << "imported on a full disk";
                } catch (const EImportFailed& error) {
                    EXPECT_TRUE(error.message().contains(QLatin1String("full"))) << qPrintable(error.message());
                }
                break;
            }
            case TFault::RowRefused:
            case TFault::RollTaken: {
                Database view;
                view.FileName = archive.database;
                ASSERT_TRUE(view.OpenDatabase());
                TRKRollSet set;
                const ImportResult checked = CheckImportFiles(view, archive.rows, QStringLiteral("Me"), &set);
                ASSERT_TRUE(ImportAllowed(checked.Problems));
                if (fault == TFault::RowRefused) {
                    // Nothing the readers make is refused; the database is still the judge.
                    const QString tooLong(256, QLatin1Char('x'));
                    if (first)
                        set.Rolls.first().Comment = tooLong;
                    else
                        set.Frames[set.Frames.size() - 5].Comment = tooLong;
                } else {
                    // After the check, before the add: the race that the check cannot see.
                    DbConnection other;
                    other.open(archive.database);
                    ExecuteSql(other.handle(), QStringLiteral("INSERT INTO Rolls (RollNumber) VALUES (%1)").arg(roll));
                }
                ImportResult result;
                QString failure;
                try {
                    AddImportedRollSet(view, set, result);
                } catch (const EImportFailed& error) {
                    failure = error.message();
                }
                EXPECT_FALSE(result.Added);
                EXPECT_EQ(result.RollsAdded, 0);
                EXPECT_EQ(result.FramesAdded, 0);
                EXPECT_TRUE(failure.endsWith(QLatin1String("None of the rolls and frames were stored.")))
                    << qPrintable(failure);
                if (fault == TFault::RollTaken) {
                    EXPECT_TRUE(failure.contains(QStringLiteral("CrashR: %1").arg(roll)));
                    // The user settles the clash; the import itself left nothing to undo.
                    DbConnection other;
                    other.open(archive.database);
                    ExecuteSql(other.handle(), QStringLiteral("DELETE FROM Rolls WHERE RollNumber = %1").arg(roll));
                }
                break;
            }
            }

            const rktest::StoredCounts after = rktest::inspectDatabase(archive.database);
            EXPECT_EQ(after.integrity, QStringLiteral("ok"));
            EXPECT_EQ(after.rolls, before.rolls);
            EXPECT_EQ(after.frames, before.frames);

            const ImportResult rerun = archive.ImportNow();
            EXPECT_TRUE(rerun.Added);
            EXPECT_EQ(rerun.RollsAdded, kFiles);
            EXPECT_EQ(rerun.FramesAdded, kFiles * kFramesPerFile);
            const rktest::StoredCounts whole = rktest::inspectDatabase(archive.database);
            EXPECT_EQ(whole.integrity, QStringLiteral("ok"));
            EXPECT_EQ(whole.rolls, before.rolls + kFiles);
            EXPECT_EQ(whole.frames, before.frames + kFiles * kFramesPerFile);
        }
    }
}
