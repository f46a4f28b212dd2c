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

    // False when already open or when no file FileName exists (nothing changes then);
    // true when the connection and both tables are open. Any failure closes everything
    // and throws an EDatabaseError of the underlying kind (EDatabaseReadOnly when the
    // file cannot be written: a view then opens it ReadOnly) whose message is the stage
    // ("Error while opening database connection: ", "... roll table: ", "... frame
    // table: ") followed by the underlying "kind - message", and whose reason() is the
    // underlying message alone.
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
