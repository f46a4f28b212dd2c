#include "db/DatabaseReader.h"

#include "db/Columns.h"
#include "db/DatabaseErrors.h"
#include "model/DayText.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

// Where the text columns go in the records.
const std::pair<RollColumn, QString StoredRoll::*> kRollTexts[] = {
    {RollColumn::Photographer, &StoredRoll::Photographer},
    {RollColumn::CameraType, &StoredRoll::CameraType},
    {RollColumn::ISO, &StoredRoll::ISO},
    {RollColumn::Comment, &StoredRoll::Comment}};

const std::pair<FrameColumn, QString StoredFrame::*> kFrameTexts[] = {
    {FrameColumn::ShutterSpeed, &StoredFrame::ShutterSpeed},
    {FrameColumn::Aperture, &StoredFrame::Aperture},
    {FrameColumn::Lens, &StoredFrame::Lens},
    {FrameColumn::Focal, &StoredFrame::Focal},
    {FrameColumn::MaxAperture, &StoredFrame::MaxAperture},
    {FrameColumn::ExposureMode, &StoredFrame::ExposureMode},
    {FrameColumn::MeterMode, &StoredFrame::MeterMode},
    {FrameColumn::ExposureValueDiff, &StoredFrame::ExposureValueDiff},
    {FrameColumn::ExposureComp, &StoredFrame::ExposureComp},
    {FrameColumn::FlashType, &StoredFrame::FlashType},
    {FrameColumn::FlashMode, &StoredFrame::FlashMode},
    {FrameColumn::FlashComp, &StoredFrame::FlashComp},
    {FrameColumn::Comment, &StoredFrame::Comment},
    {FrameColumn::PictureFileName, &StoredFrame::PictureFileName}};

// Every column of a table in stored order, so that a result column's index is the
// column's position, for the rows of one roll.
template <std::size_t N>
QString selectOfRoll(QLatin1StringView table, const std::array<QLatin1StringView, N>& columns,
                     QLatin1StringView rollNumber)
{
    QStringList names;
    for (const QLatin1StringView column : columns)
        names << QuoteIdentifier(column);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1")
        .arg(names.join(QStringLiteral(", ")), QuoteIdentifier(table), QuoteIdentifier(rollNumber));
}

} // namespace

QString StoredRoll::*StoredText(RollColumn column)
{
    for (const auto& [textColumn, member] : kRollTexts) {
        if (textColumn == column)
            return member;
    }
    return nullptr;
}

QString StoredFrame::*StoredText(FrameColumn column)
{
    for (const auto& [textColumn, member] : kFrameTexts) {
        if (textColumn == column)
            return member;
    }
    return nullptr;
}

DatabaseReader::DatabaseReader(const QString& fileName)
{
    m_connection.open(fileName, DbAccess::ReadOnly);
    sqlite3* db = m_connection.handle();
    m_roll = std::make_unique<SqlStatement>(
        db, selectOfRoll(kRollsTable, kRollColumnNames, ColumnName(RollColumn::RollNumber)));
    m_frames = std::make_unique<SqlStatement>(
        db, selectOfRoll(kFramesTable, kFrameColumnNames, ColumnName(FrameColumn::RollNumber)) +
                QStringLiteral(" ORDER BY ") +
                QuoteIdentifier(ColumnName(FrameColumn::FrameNumber)));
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
    SqlStatement& query = *m_roll;
    query.reset();
    query.bindInteger(1, rollNumber);
    const bool found = query.step();
    query.reset();
    return found;
}

bool DatabaseReader::readRoll(int32_t rollNumber, StoredRoll& roll, QList<StoredFrame>& frames)
{
    SqlStatement& rolls = *m_roll;
    rolls.reset();
    rolls.bindInteger(1, rollNumber);
    if (!rolls.step())
        return false;
    roll.RollNumber = static_cast<int32_t>(rolls.integer(ColumnPosition(RollColumn::RollNumber)));
    for (const auto& [column, member] : kRollTexts)
        rolls.readText(ColumnPosition(column), roll.*member);
    roll.Date = DayFromText(rolls.utf8(ColumnPosition(RollColumn::Date)));
    rolls.reset();

    // The frames of the previous roll are overwritten in place, every member of them,
    // so that their strings' memory serves again: an export of thousands of rolls then
    // allocates for the largest roll only, not for every value it reads.
    SqlStatement& query = *m_frames;
    query.reset();
    query.bindInteger(1, rollNumber);
    qsizetype count = 0;
    while (query.step()) {
        if (count == frames.size())
            frames.emplace_back();
        StoredFrame& frame = frames[count++];
        frame.RollNumber =
            static_cast<int32_t>(query.integer(ColumnPosition(FrameColumn::RollNumber)));
        frame.FrameNumber =
            static_cast<int32_t>(query.integer(ColumnPosition(FrameColumn::FrameNumber)));
        for (const auto& [column, member] : kFrameTexts)
            query.readText(ColumnPosition(column), frame.*member);
        frame.Date = DayFromText(query.utf8(ColumnPosition(FrameColumn::Date)));
    }
    query.reset();
    frames.resize(count);
    return true;
}
