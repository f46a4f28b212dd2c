#include "stats/ArchiveRows.h"

#include "db/DatabaseReader.h"
#include "model/DayText.h"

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

namespace {

QDate dayOf(const SqlStatement& statement, int column)
{
    return statement.isNull(column) ? QDate() : DayFromText(statement.utf8(column));
}

// One dictionary lookup per value: the texts are read into one reused string, and only a
// text not met before is copied into the dictionary.
int textOf(const SqlStatement& statement, int column, TextDictionary& dictionary, QString& scratch)
{
    if (statement.isNull(column))
        scratch.clear();
    else
        statement.readText(column, scratch);
    return dictionary.add(scratch);
}

}  // namespace

ArchiveRows ArchiveRows::read(DatabaseReader& reader)
{
    ArchiveRows rows;
    sqlite3* db = reader.connection().handle();
    QString scratch;
    QHash<int32_t, int> rollIndex;
    {
        SqlStatement rolls(db, QStringLiteral("SELECT RollNumber, Photographer, CameraType, ISO, Date FROM Rolls "
                                              "ORDER BY RollNumber"));
        while (rolls.step()) {
            ArchiveRoll roll;
            roll.Number = int32_t(rolls.integer(0));
            roll.Photographer = textOf(rolls, 1, rows.Photographers, scratch);
            roll.CameraType = textOf(rolls, 2, rows.CameraTypes, scratch);
            roll.ISO = textOf(rolls, 3, rows.ISOs, scratch);
            roll.Date = dayOf(rolls, 4);
            rollIndex.insert(roll.Number, int(rows.Rolls.size()));
            rows.Rolls.append(roll);
        }
    }
    SqlStatement frames(db, QStringLiteral("SELECT RollNumber, FrameNumber, ShutterSpeed, Aperture, Lens, Focal, "
                                           "MaxAperture, ExposureMode, MeterMode, ExposureComp, FlashType, "
                                           "FlashMode, FlashComp, Date FROM Frames ORDER BY RollNumber, FrameNumber"));
    while (frames.step()) {
        const auto roll = rollIndex.constFind(int32_t(frames.integer(0)));
        if (roll == rollIndex.constEnd())
            continue;  // the schema's foreign key allows none; a damaged file may still hold one
        ArchiveFrame frame;
        frame.Roll = roll.value();
        frame.Number = int32_t(frames.integer(1));
        frame.ShutterSpeed = textOf(frames, 2, rows.ShutterSpeeds, scratch);
        frame.Aperture = textOf(frames, 3, rows.Apertures, scratch);
        frame.Lens = textOf(frames, 4, rows.Lenses, scratch);
        frame.Focal = textOf(frames, 5, rows.Focals, scratch);
        frame.MaxAperture = textOf(frames, 6, rows.MaxApertures, scratch);
        frame.ExposureMode = textOf(frames, 7, rows.ExposureModes, scratch);
        frame.MeterMode = textOf(frames, 8, rows.MeterModes, scratch);
        frame.ExposureComp = textOf(frames, 9, rows.ExposureComps, scratch);
        frame.FlashType = textOf(frames, 10, rows.FlashTypes, scratch);
        frame.FlashMode = textOf(frames, 11, rows.FlashModes, scratch);
        frame.FlashComp = textOf(frames, 12, rows.FlashComps, scratch);
        frame.Date = dayOf(frames, 13);
        ArchiveRoll& owner = rows.Rolls[frame.Roll];
        if (owner.FrameCount++ == 0)
            owner.FirstFrame = int(rows.Frames.size());
        rows.Frames.append(frame);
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
