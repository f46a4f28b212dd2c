#include "db/DatabaseReader.h"

#include "db/DatabaseErrors.h"

namespace {

// A day stored as "YYYY-MM-DD"; null when empty.
QDate storedDate(const QString& text)
{
    return text.isEmpty() ? QDate() : QDate::fromString(text, Qt::ISODate);
}

}  // namespace

DatabaseReader::DatabaseReader(const QString& fileName)
{
    m_connection.open(fileName, TDBAccess::ReadOnly);
    sqlite3* db = m_connection.handle();
    m_roll = std::make_unique<TSqlStatement>(
        db, QStringLiteral("SELECT RollNumber, Photographer, CameraType, ISO, Comment, Date "
                           "FROM Rolls WHERE RollNumber = ?1"));
    m_frames = std::make_unique<TSqlStatement>(
        db, QStringLiteral("SELECT RollNumber, FrameNumber, ShutterSpeed, Aperture, Lens, Focal, "
                           "MaxAperture, ExposureMode, MeterMode, ExposureValueDiff, ExposureComp, "
                           "FlashType, FlashMode, FlashComp, Date, Comment, PictureFileName "
                           "FROM Frames WHERE RollNumber = ?1 ORDER BY FrameNumber"));
    // A read-only connection's transaction is deferred: it takes no lock until its first
    // read, and that read fixes the snapshot. Read now, so the snapshot is the file as
    // it is when the reader is made, not when the caller first asks.
    m_connection.beginTransaction();
    QueryInteger(db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

// The statements are finalised before the connection closes, which ends the read.
DatabaseReader::~DatabaseReader() = default;

bool DatabaseReader::hasRoll(int32_t rollNumber)
{
    TSqlStatement& query = *m_roll;
    query.reset();
    query.bindInteger(1, rollNumber);
    const bool found = query.step();
    query.reset();
    return found;
}

bool DatabaseReader::readRoll(int32_t rollNumber, StoredRoll& roll, QList<StoredFrame>& frames)
{
    TSqlStatement& rolls = *m_roll;
    rolls.reset();
    rolls.bindInteger(1, rollNumber);
    if (!rolls.step())
        return false;
    roll.RollNumber = static_cast<int32_t>(rolls.integer(0));
    roll.Photographer = rolls.text(1);
    roll.CameraType = rolls.text(2);
    roll.ISO = rolls.text(3);
    roll.Comment = rolls.text(4);
    roll.Date = storedDate(rolls.text(5));
    rolls.reset();

    TSqlStatement& query = *m_frames;
    query.reset();
    query.bindInteger(1, rollNumber);
    frames.clear();
    while (query.step()) {
        StoredFrame& frame = frames.emplace_back();
        frame.RollNumber = static_cast<int32_t>(query.integer(0));
        frame.FrameNumber = static_cast<int32_t>(query.integer(1));
        QString* const texts[] = {&frame.ShutterSpeed, &frame.Aperture, &frame.Lens,
                                  &frame.Focal, &frame.MaxAperture, &frame.ExposureMode,
                                  &frame.MeterMode, &frame.ExposureValueDiff,
                                  &frame.ExposureComp, &frame.FlashType, &frame.FlashMode,
                                  &frame.FlashComp};
        for (int i = 0; i < 12; ++i)
            *texts[i] = query.text(2 + i);
        frame.Date = storedDate(query.text(14));
        frame.Comment = query.text(15);
        frame.PictureFileName = query.text(16);
    }
    query.reset();
    return true;
}
