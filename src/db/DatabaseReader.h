#pragma once

// Reading rolls and frames while another connection may write: the exports, and the
// reports after them, read through a DatabaseReader.
//
// A reader opens a read-only connection of its own to the file and holds one read
// transaction on it from construction to destruction. In WAL mode that is one snapshot:
// every read sees the file as it was when the reader was made, however many rows an
// adder commits meanwhile, and the reader never takes the write lock, so it neither
// waits for a writer nor makes a writer wait. It reads what is committed: rows a table
// object has not yet posted, or another connection has not yet committed, are not seen.
//
// Threads: a reader belongs to the thread that made it. Errors: every failure throws an
// EDatabaseError of its kind (DbConnection::open's for a file that cannot be read).

#include "db/Columns.h"
#include "db/Connection.h"
#include "db/Sqlite.h"

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

// A row of Rolls as stored: texts as the database holds them (an empty or null value is
// the empty text), the date as a day, null when empty.
struct StoredRoll
{
    int32_t RollNumber = 0;
    QString Photographer, CameraType, ISO, Comment;
    QDate Date;
};

// A row of Frames as stored, in the same form. readRoll sets every member of a record it
// reuses: a member added here is read there too.
struct StoredFrame
{
    int32_t RollNumber = 0;
    int32_t FrameNumber = 0;
    QString ShutterSpeed, Aperture, Lens, Focal, MaxAperture, ExposureMode, MeterMode,
        ExposureValueDiff, ExposureComp, FlashType, FlashMode, FlashComp;
    QDate Date;
    QString Comment, PictureFileName;
};

// The member of a record that holds a text column; null for a number or a date.
QString StoredRoll::*StoredText(RollColumn column);
QString StoredFrame::*StoredText(FrameColumn column);

class DatabaseReader
{
public:
    // Opens fileName read-only and starts the snapshot.
    explicit DatabaseReader(const QString& fileName);
    // Ends the read transaction and closes the connection; never throws.
    ~DatabaseReader();
    DatabaseReader(const DatabaseReader&) = delete;
    DatabaseReader& operator=(const DatabaseReader&) = delete;

    bool hasRoll(int32_t rollNumber);
    // The roll with that number and its frames in frame order (frames keeps its
    // capacity, so a caller reading roll after roll allocates little); false, with
    // both untouched, when there is no such roll.
    bool readRoll(int32_t rollNumber, StoredRoll& roll, QList<StoredFrame>& frames);

    // The snapshot's connection, for queries of the caller's own (reports); it stays
    // read-only.
    DbConnection& connection() { return m_connection; }

private:
    DbConnection m_connection{QStringLiteral("Reader")};
    std::unique_ptr<SqlStatement> m_roll;
    std::unique_ptr<SqlStatement> m_frames;
};
