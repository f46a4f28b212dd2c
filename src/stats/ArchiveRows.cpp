#include "stats/ArchiveRows.h"

#include "db/DatabaseReader.h"
#include "model/DayText.h"

#include <algorithm>

int TextDictionary::add(const QString& text)
{
    const auto found = m_ids.constFind(text);
    if (found != m_ids.constEnd())
        return found.value();
    const int id = int(m_texts.size());
    m_texts.append(text);
    m_ids.insert(text, id);
    return id;
}

int TextDictionary::addUtf8(QByteArrayView utf8)
{
    if (m_lastId >= 0 && utf8 == QByteArrayView(m_lastUtf8))
        return m_lastId;
    // A key over the row's own bytes, valid for the lookup only.
    const QByteArray key = QByteArray::fromRawData(utf8.data(), utf8.size());
    auto found = m_utf8Ids.constFind(key);
    if (found == m_utf8Ids.constEnd())
        found = m_utf8Ids.insert(QByteArray(utf8.data(), utf8.size()), add(QString::fromUtf8(utf8)));
    m_lastUtf8 = found.key();
    m_lastId = found.value();
    return m_lastId;
}

namespace {

QDate dayOf(const SqlStatement& statement, int column)
{
    return statement.isNull(column) ? QDate() : DayFromText(statement.utf8(column));
}

// A null value is the empty text, as everywhere else the program reads the tables.
int textOf(const SqlStatement& statement, int column, TextDictionary& dictionary)
{
    return dictionary.addUtf8(statement.isNull(column) ? QByteArrayView() : statement.utf8(column));
}

}  // namespace

ArchiveRows ArchiveRows::read(DatabaseReader& reader)
{
    ArchiveRows rows;
    sqlite3* db = reader.connection().handle();
    QHash<int32_t, int> rollIndex;
    {
        SqlStatement rolls(db, QStringLiteral("SELECT RollNumber, Photographer, CameraType, ISO, Date FROM Rolls "
                                              "ORDER BY RollNumber"));
        while (rolls.step()) {
            ArchiveRoll roll;
            roll.Number = int32_t(rolls.integer(0));
            roll.Photographer = textOf(rolls, 1, rows.Photographers);
            roll.CameraType = textOf(rolls, 2, rows.CameraTypes);
            roll.ISO = textOf(rolls, 3, rows.ISOs);
            roll.Date = dayOf(rolls, 4);
            rollIndex.insert(roll.Number, int(rows.Rolls.size()));
            rows.Rolls.append(roll);
        }
    }
    SqlStatement frames(db, QStringLiteral("SELECT RollNumber, FrameNumber, ShutterSpeed, Aperture, Lens, Focal, "
                                           "MaxAperture, ExposureMode, MeterMode, ExposureComp, FlashType, "
                                           "FlashMode, FlashComp, Date FROM Frames"));
    while (frames.step()) {
        const auto roll = rollIndex.constFind(int32_t(frames.integer(0)));
        if (roll == rollIndex.constEnd())
            continue;  // the schema's foreign key allows none; a damaged file may still hold one
        ArchiveFrame frame;
        frame.Roll = roll.value();
        frame.Number = int32_t(frames.integer(1));
        frame.ShutterSpeed = textOf(frames, 2, rows.ShutterSpeeds);
        frame.Aperture = textOf(frames, 3, rows.Apertures);
        frame.Lens = textOf(frames, 4, rows.Lenses);
        frame.Focal = textOf(frames, 5, rows.Focals);
        frame.MaxAperture = textOf(frames, 6, rows.MaxApertures);
        frame.ExposureMode = textOf(frames, 7, rows.ExposureModes);
        frame.MeterMode = textOf(frames, 8, rows.MeterModes);
        frame.ExposureComp = textOf(frames, 9, rows.ExposureComps);
        frame.FlashType = textOf(frames, 10, rows.FlashTypes);
        frame.FlashMode = textOf(frames, 11, rows.FlashModes);
        frame.FlashComp = textOf(frames, 12, rows.FlashComps);
        frame.Date = dayOf(frames, 13);
        rows.Frames.append(frame);
    }
    // Read in the order the table keeps them, which is the order they were added in: far
    // cheaper than through the key's index, and nearly always the order wanted already.
    const auto byNumber = [](const ArchiveFrame& a, const ArchiveFrame& b) {
        return a.Roll != b.Roll ? a.Roll < b.Roll : a.Number < b.Number;
    };
    if (!std::is_sorted(rows.Frames.cbegin(), rows.Frames.cend(), byNumber))
        std::sort(rows.Frames.begin(), rows.Frames.end(), byNumber);
    for (int i = 0; i < rows.Frames.size(); ++i) {
        ArchiveRoll& owner = rows.Rolls[rows.Frames[i].Roll];
        if (owner.FrameCount++ == 0)
            owner.FirstFrame = i;
    }
    // A roll without a date of its own is dated by its first dated frame, a frame by its roll.
    for (ArchiveRoll& roll : rows.Rolls) {
        for (int i = roll.FirstFrame; !roll.Date.isValid() && i < roll.FirstFrame + roll.FrameCount; ++i)
            roll.Date = rows.Frames[i].Date;
    }
    for (ArchiveFrame& frame : rows.Frames) {
        if (!frame.Date.isValid())
            frame.Date = rows.Rolls[frame.Roll].Date;
    }
    return rows;
}
