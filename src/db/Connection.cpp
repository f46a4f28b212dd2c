#include "Connection.h"

#include "db/DbTexts.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

DbConnection::DbConnection(QString name) : m_name(std::move(name)) {}

DbConnection::~DbConnection()
{
    close();
}

namespace {

// SQLite would create a missing file, and would open a read-only file for writing
// without a word, failing only at the first row; a connection says so first.
void checkFile(const QFileInfo& info, DbAccess access)
{
    if (info.isDir())
        throw EDatabaseError(RKText(rktext::IsDirectory));
    if (!info.exists())
        throw EDatabaseError(RKText(rktext::FileDoesNotExist));
    if (!info.isFile())
        throw EDatabaseError(RKText(rktext::NotRegularFile));
    if (access == DbAccess::ReadOnly)
        return;
    if (!info.isWritable())
        throw EDatabaseReadOnly(RKText(rktext::DatabaseReadOnly));
    // The journal and the write-ahead log are made beside the file.
    if (!QFileInfo(info.absolutePath()).isWritable())
        throw EDatabaseReadOnly(RKText(rktext::FolderReadOnly));
}

sqlite3* openHandle(const QByteArray& name, int flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                                   nullptr);
    if (rc != SQLITE_OK) {
        // Closed after the error has read the handle's message.
        struct Closer
        {
            sqlite3* db;
            ~Closer() { sqlite3_close_v2(db); }
        } closer{db};
        ThrowSqliteError(db, rc);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, DbConnection::kBusyTimeoutMs);
    return db;
}

// A reader of a WAL file needs the shared-memory file beside it, which it cannot make
// in a read-only folder. With no log in that folder nobody can be writing the file
// (a writer would need to create the log there), so it may be read as unchanging.
bool readableAsImmutable(const QFileInfo& info)
{
    if (QFileInfo(info.absolutePath()).isWritable())
        return false;
    const QFileInfo log(info.absoluteFilePath() + QStringLiteral("-wal"));
    return !log.exists() || log.size() == 0;
}

}  // namespace

void DbConnection::open(const QString& fileName, DbAccess access)
{
    close();
    const QFileInfo info(fileName);
    checkFile(info, access);

    const bool reading = access == DbAccess::ReadOnly;
    sqlite3* db = openHandle(fileName.toUtf8(), reading ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    try {
        try {
            if (!reading && sqlite3_db_readonly(db, "main") == 1)
                throw EDatabaseReadOnly(RKText(rktext::DatabaseReadOnly));
            ExecuteSql(db, QStringLiteral("PRAGMA foreign_keys = ON"));
            CheckSchema(db, !reading);
        } catch (const EDatabaseError&) {
            if (!reading || !readableAsImmutable(info))
                throw;
            sqlite3_close_v2(db);
            db = nullptr;
            const QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded()
                                   + QByteArrayLiteral("?immutable=1");
            db = openHandle(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            ExecuteSql(db, QStringLiteral("PRAGMA foreign_keys = ON"));
            CheckSchema(db, false);
        }
        if (reading) {
            ExecuteSql(db, QStringLiteral("PRAGMA query_only = ON"));
        } else {
            // Only now that the file is known to be ours may its header change.
            ExecuteSql(db, QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"));
        }
    } catch (const EDatabaseError&) {
        sqlite3_close_v2(db);
        throw;
    }
    m_db = db;
    m_fileName = fileName;
    m_access = access;
    m_openInput = std::make_unique<OpenInput>(info.absoluteFilePath(), InputKind::Database);
    ++m_generation;
}

void DbConnection::close()
{
    if (!m_db)
        return;
    // close_v2 defers the close until statements still held by tables are finalised.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_openInput.reset();
    ++m_generation;
}

void DbConnection::beginTransaction()
{
    // IMMEDIATE takes the write lock now, so a busy database fails here (after the
    // time-out) and not halfway through the rows. A reader's transaction is one snapshot
    // and takes no lock it could not have.
    ExecuteSql(m_db, m_access == DbAccess::ReadOnly ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
}

void DbConnection::commit()
{
    ExecuteSql(m_db, QStringLiteral("COMMIT"));
}

void DbConnection::rollback()
{
    ExecuteSql(m_db, QStringLiteral("ROLLBACK"));
}

bool DbConnection::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}
