// CreateDatabaseFile: making a new database file without ever replacing one that
// another program made meanwhile, and replacing one's content without pulling its
// write-ahead log from under the connections that use it.

#include "db/DbTexts.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "model/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

struct SqliteCloser
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using TSqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

// As long as a connection waits for another (DbConnection::kBusyTimeoutMs).
constexpr int kCreateBusyTimeoutMs = 5000;

std::filesystem::path nativePath(const QString& fileName)
{
    return std::filesystem::path(fileName.toStdU16String());
}

TSqliteHandle openExisting(const QString& fileName)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(fileName.toUtf8().constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                                   nullptr);
    TSqliteHandle db(raw);
    if (rc != SQLITE_OK)
        ThrowSqliteError(db.get(), rc);
    sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

[[noreturn]] void throwFileError(const QString& reason)
{
    throw EDatabaseError(reason);
}

void checkFolderWritable(const QFileInfo& target)
{
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        throw EDatabaseError(RKText(rktext::FolderMissing).arg(QDir::toNativeSeparators(folder.absoluteFilePath())));
    if (!folder.isWritable())
        throw EDatabaseReadOnly(RKText(rktext::FolderReadOnly));
}

void moveFile(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    if (error)
        throwFileError(QString::fromLocal8Bit(error.message()));
}

// An empty database beside the target, removed again unless it was published. QFile
// makes it, so it gets the permissions of any new file of the user.
class NewDatabase
{
public:
    explicit NewDatabase(const QFileInfo& target)
    {
        for (int attempt = 0; attempt < 100 && m_file.fileName().isEmpty(); ++attempt) {
            QFile file(target.absoluteFilePath()
                       + QStringLiteral(".new-%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                         QLatin1Char('0')));
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                m_file.setFileName(file.fileName());
            } else if (!file.exists()) {
                checkFolderWritable(target);
                throwFileError(file.errorString());
            }
        }
        if (m_file.fileName().isEmpty())
            throwFileError(RKText(rktext::NoTemporaryName));
        TSqliteHandle db = openExisting(m_file.fileName());
        CreateSchema(db.get());
    }
    // A hard link leaves the first name to remove; a move leaves none.
    ~NewDatabase() { m_file.remove(); }
    NewDatabase(const NewDatabase&) = delete;
    NewDatabase& operator=(const NewDatabase&) = delete;

    QString fileName() const { return m_file.fileName(); }

    bool linkAsNew(const QFileInfo& target)
    {
        return LinkDatabaseFile(fileName(), target.absoluteFilePath());
    }

    void moveOnto(const QFileInfo& target) { moveFile(fileName(), target.absoluteFilePath()); }

private:
    QFile m_file;
};

// Replaces the content of an SQLite file through SQLite: the backup writes every page
// in one transaction under the file's own locks, so a reader sees the old content or the
// new, and the file keeps its journal mode and its permissions. False when the file is
// not an SQLite database (or too damaged to read), which is then replaced whole.
bool replaceThroughSqlite(const QFileInfo& target)
{
    TSqliteHandle destination = openExisting(target.absoluteFilePath());
    if (sqlite3_db_readonly(destination.get(), "main") == 1)
        throw EDatabaseReadOnly(RKText(rktext::DatabaseReadOnly));
    sqlite3_busy_timeout(destination.get(), kCreateBusyTimeoutMs);
    // Reading the schema reads the header: what is not a database (or too damaged) shows.
    const int rc = sqlite3_exec(destination.get(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
        return false;
    if (rc != SQLITE_OK)
        ThrowSqliteError(destination.get(), sqlite3_extended_errcode(destination.get()));
    const int64_t pageSize = QueryInteger(destination.get(), QStringLiteral("PRAGMA page_size"));

    TSqliteHandle source = openExisting(QStringLiteral(":memory:"));
    // A file in WAL mode takes only pages of its own size.
    ExecuteSql(source.get(), QStringLiteral("PRAGMA page_size = %1").arg(pageSize));
    CreateSchema(source.get());
    sqlite3_backup* backup = sqlite3_backup_init(destination.get(), "main", source.get(), "main");
    if (!backup)
        ThrowSqliteError(destination.get(), sqlite3_extended_errcode(destination.get()));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        ThrowSqliteError(destination.get(), finished != SQLITE_OK ? finished : stepped);
    return true;
}

}  // namespace

bool LinkDatabaseFile(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::create_hard_link(nativePath(from), nativePath(to), error);
    if (!error)
        return true;
    if (error == std::errc::file_exists || QFileInfo::exists(to))
        return false;
    // No hard links on this file system: the name is claimed exclusively and the file
    // moved onto it (the claim is an empty file for that moment).
    QFile claim(to);
    if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (claim.exists())
            return false;
        throwFileError(claim.errorString());
    }
    claim.close();
    moveFile(from, to);
    return true;
}

void CreateDatabaseFile(int formatCode, const QString& fileName, CreateMode mode)
{
    if (formatCode != kNativeDatabaseFormat)
        throw EDatabaseError(RKText(rktext::UnknownDatabaseType));
    const QFileInfo target(fileName);
    if (target.isDir())
        throw EDatabaseError(RKText(rktext::IsDirectory));
    // A database this program has open (in a view, or as a command's input) is never
    // emptied under it, whatever the user confirmed.
    if (const std::optional<QString> conflict = OutputFileConflict(fileName))
        throw EDatabaseError(*conflict);
    if (target.exists()) {
        if (mode == CreateMode::NewOnly)
            throw EDatabaseExists(RKText(rktext::FileExists));
        if (!target.isFile())
            throw EDatabaseError(RKText(rktext::NotRegularFile));
        if (!target.isWritable())
            throw EDatabaseReadOnly(RKText(rktext::DatabaseReadOnly));
        if (replaceThroughSqlite(target))
            return;
    }

    checkFolderWritable(target);
    NewDatabase created(target);
    if (!QFileInfo::exists(fileName)) {
        if (created.linkAsNew(target))
            return;
        if (mode == CreateMode::NewOnly)
            throw EDatabaseExists(RKText(rktext::FileExists));
        // Made by someone else meanwhile; replaced as asked.
        if (replaceThroughSqlite(QFileInfo(fileName)))
            return;
    }
    // Not a database: no connection can own a log beside it, and a stale one would be
    // replayed onto the new file.
    QFile::setPermissions(created.fileName(), QFile::permissions(fileName));
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(target.absoluteFilePath() + QLatin1String(suffix));
    created.moveOnto(target);
}
