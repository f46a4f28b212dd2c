#include "db/FrameEdits.h"

#include "db/Columns.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/Table.h"

#include <QDate>

namespace {

// Runs the deletes as one transaction. When one is refused, everything is rolled back
// and the table (with its details) reads again what the file holds, since the sets lost
// their rows as each delete went.
void deleteInOneTransaction(DbConnection& connection, DbTable& resync, const std::function<void()>& deletes)
{
    connection.beginTransaction();
    try {
        deletes();
        connection.commit();
    } catch (...) {
        connection.rollback();
        resync.refresh();
        throw;
    }
}

// Edits the current frame, lets `change` write its fields and posts it; a refused edit
// is cancelled before its failure passes on.
void editAndPost(DbTable& frames, const std::function<void()>& change)
{
    try {
        frames.edit();
        change();
        frames.post();
    } catch (...) {
        frames.cancel();
        throw;
    }
}

}  // namespace

void DeleteRollWithFrames(Database& database)
{
    DbTable& rolls = database.rolls();
    DbTable& frames = database.frames();
    frames.cancel();
    rolls.cancel();
    deleteInOneTransaction(database.connection(), rolls, [&] {
        for (int row = frames.rowCount() - 1; row >= 0; --row)
            frames.removeRow(row);
        rolls.remove();
    });
}

void DeleteCurrentFrame(Database& database)
{
    DbTable& frames = database.frames();
    frames.cancel();
    deleteInOneTransaction(database.connection(), frames, [&] { frames.remove(); });
}

void SetFrameDates(DbTable& frames, int first, const QDate& day)
{
    const QString date = ColumnName(FrameColumn::Date);
    for (int row = first; row < frames.rowCount(); ++row) {
        frames.seek(row);
        editAndPost(frames, [&] { frames.field(date).setDateTime(day.startOfDay()); });
    }
}

void LinkFramePictures(DbTable& frames, const std::function<QString(int32_t frameNumber)>& pictureOf,
                       int& linked)
{
    const QString frameNumber = ColumnName(FrameColumn::FrameNumber);
    const QString picture = ColumnName(FrameColumn::PictureFileName);
    for (int row = 0; row < frames.rowCount(); ++row) {
        frames.seek(row);
        const QString found = pictureOf(frames.field(frameNumber).asInteger());
        if (found.isEmpty())
            continue;
        editAndPost(frames, [&] { frames.field(picture).setString(found); });
        ++linked;
    }
}
