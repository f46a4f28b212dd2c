#pragma once

// A named connection to one database file. A connection belongs to one thread at a time:
// it may be opened on one thread and then handed to another that uses it alone (as the
// adder does), never used by two at once. Two connections to the same file coexist: the
// file runs in WAL mode, readers never wait for the writer, and a writer waits up to
// the busy time-out for another.

#include "model/OutputFile.h"

#include <QString>
#include <QtGlobal>

#include <memory>

struct sqlite3;

// ReadOnly opens a file without any write to it, its folder or its header: for commands
// that only read, and for a view of a file that cannot be written.
enum class DbAccess { ReadWrite, ReadOnly };

class DbConnection
{
public:
    explicit DbConnection(QString name = QStringLiteral("DB"));
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    const QString& name() const { return m_name; }

    // Opens an existing file and checks that it holds our schema (an older known schema
    // is upgraded when writing). Throws EDatabaseError and stays closed on failure; a file
    // that is not ours is never modified. Opening an open connection closes it first.
    //
    // ReadWrite fails with EDatabaseReadOnly when the file or its folder cannot be
    // written, before anything is changed. ReadOnly leaves the file byte for byte as it
    // was (a rollback-journal file stays one) and works in a read-only folder.
    void open(const QString& fileName, DbAccess access = DbAccess::ReadWrite);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QString& fileName() const { return m_fileName; }
    DbAccess access() const { return m_access; }

    // Transactions group posts for speed; outside one every post commits on its own. On
    // a ReadOnly connection a transaction is a read snapshot.
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // For the engine layer and for code that runs its own queries (reports, CLI).
    sqlite3* handle() const { return m_db; }
    // Changes with every open and close, so tables know when their statements are stale.
    quint64 generation() const { return m_generation; }

    static constexpr int kBusyTimeoutMs = 5000;

private:
    QString m_name;
    QString m_fileName;
    DbAccess m_access = DbAccess::ReadWrite;
    sqlite3* m_db = nullptr;
    quint64 m_generation = 0;
    // While open, no file the program writes may replace this one or its journal.
    std::unique_ptr<OpenInput> m_openInput;
};
