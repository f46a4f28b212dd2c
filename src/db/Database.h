#pragma once

// The database objects of one open database file, as a database view owns them: the
// connection DB, the roll table (sorted by RollNumber) and the frame table (sorted by
// RollNumber and FrameNumber, detail of the roll table on RollNumber). The view, the
// command-line tool and the exporter use it the same way. One thread uses it.

#include "db/Connection.h"
#include "db/Table.h"

#include <QString>

class Database
{
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Full path of the database file; set before OpenDatabase.
    QString FileName;

    // True when the file was opened and both tables are open. False when there was
    // nothing to do: the database is open already, or no file FileName exists (a caller
    // that must name a missing file checks it first); nothing changes then. Every failure
    // throws, after closing whatever had been opened: the underlying error, of its own
    // class (EDatabaseReadOnly when the file cannot be written: a view then opens it
    // ReadOnly), with the stage ("Error while opening database connection: ", "... roll
    // table: ", "... frame table: ") put before its "kind - message"; its reason() stays
    // the underlying message alone.
    bool OpenDatabase(DbAccess access = DbAccess::ReadWrite);
    // Drops pending edits, closes the frame table, the roll table, the connection.
    void CloseDatabase();
    bool isOpen() const { return m_connection.isOpen(); }

    DbConnection& connection() { return m_connection; }
    DbTable& rolls() { return m_rolls; }
    DbTable& frames() { return m_frames; }

private:
    DbConnection m_connection{QStringLiteral("DB")};
    DbTable m_rolls;
    DbTable m_frames;
};
