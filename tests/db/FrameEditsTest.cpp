// Edits of many rows at once: a roll deleted with its frames, one frame deleted, the
// dates of a run of frames, pictures linked to frames; what each keeps when a row is
// refused, and what the file remembers of the deleted rows.

#include "db/FrameEdits.h"
#include "db/Sqlite.h"

#include "DbFixture.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using rktest::DbFixture;

const QString kRoll = QStringLiteral("RollNumber");
const QString kDate = QStringLiteral("Date");
const QString kPicture = QStringLiteral("PictureFileName");

// Rolls 40 (3 frames), 41 (0) and 42 (2), the tables standing on roll `current`.
void fillRolls(DbFixture& db, int current)
{
    db.addRoll(40);
    db.addRoll(41);
    db.addRoll(42);
    db.addFrames(40, 3);
    db.addFrames(42, 2);
    ASSERT_TRUE(db.rolls.locate(kRoll, {current}));
}

// Roll 40 with frames 1..count, and one field of frame `frame` holding a value.
void fillRoll(DbFixture& db, int count, int frame, const QString& field, const QVariant& value)
{
    db.addRoll(40);
    db.addFrames(40, count);
    ASSERT_TRUE(db.frames.seek(frame - 1));
    db.frames.edit();
    db.frames.field(field).setValue(value);
    db.frames.post();
}

// Makes the file refuse any change of frame `frame` of any roll, as a row another
// program holds would be.
void refuseFrame(DbFixture& db, int frame)
{
    ExecuteSql(db.connection.handle(),
               QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON Frames WHEN OLD.FrameNumber = %1 "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                   .arg(frame));
}

// The column of the current roll's frames, in frame order, "-" for an empty one.
QStringList columnOf(DbTable& frames, const QString& name)
{
    QStringList values;
    const int column = frames.columnIndex(name);
    for (int row = 0; row < frames.rowCount(); ++row) {
        const QString value = frames.value(row, column).toString();
        values << (value.isEmpty() ? QStringLiteral("-") : value);
    }
    return values;
}

}  // namespace

TEST(FrameEdits, DeletingARollTakesItsFramesAndIsRemembered)
{
    const struct
    {
        const char* what;
        int roll;
        bool pendingEdit;          // the roll and a frame edited, not posted
        bool frameAddedMeanwhile;  // by another program: the delete is refused
        const char* stored;
        const char* deleted;
    } cases[] = {
        {"roll with frames", 40, false, false, "41: 42:1-2", "40:*,1-3"},
        {"roll without frames", 41, false, false, "40:1-3 42:1-2", "41:*"},
        {"pending edits go with it", 42, true, false, "40:1-3 41:", "42:*,1-2"},
        {"refused: nothing changes", 40, false, true, "40:1-3,9 41: 42:1-2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DbFixture db;
        fillRolls(db, c.roll);
        if (c.pendingEdit) {
            db.rolls.edit();
            db.rolls.field(QStringLiteral("Comment")).setString(QStringLiteral("typed"));
            db.frames.edit();
            db.frames.field(QStringLiteral("Comment")).setString(QStringLiteral("typed"));
        }
        if (c.frameAddedMeanwhile) {
            rktest::runSql(db.file(),
                           QStringLiteral("INSERT INTO Frames (RollNumber, FrameNumber) VALUES (%1, 9)").arg(c.roll));
            EXPECT_THROW(DeleteRollWithFrames(db.database), EDatabaseError);
            // Read again: the roll stays current, with every frame the file holds.
            EXPECT_EQ(db.rolls.field(kRoll).asInteger(), c.roll);
            EXPECT_EQ(db.frames.rowCount(), 4);
        } else {
            DeleteRollWithFrames(db.database);
        }
        EXPECT_FALSE(db.database.connection().inTransaction());
        EXPECT_EQ(db.rolls.state(), DbState::Browse);
        EXPECT_EQ(db.frames.state(), DbState::Browse);
        EXPECT_EQ(rktest::storedNumbers(db.file()), QString::fromLatin1(c.stored));
        EXPECT_EQ(rktest::deletedNumbers(db.file()), QString::fromLatin1(c.deleted));
        db.expectTablesMatchTheFile();
    }
}

TEST(FrameEdits, DeletingAFrameIsRemembered)
{
    DbFixture db;
    fillRolls(db, 40);
    ASSERT_TRUE(db.frames.seek(1));
    db.frames.edit();
    db.frames.field(QStringLiteral("Comment")).setString(QStringLiteral("typed"));
    DeleteCurrentFrame(db.database);
    EXPECT_EQ(db.frames.state(), DbState::Browse);
    EXPECT_EQ(rktest::storedNumbers(db.file()), QStringLiteral("40:1,3 41: 42:1-2"));
    EXPECT_EQ(rktest::deletedNumbers(db.file()), QStringLiteral("40:2"));
    db.expectTablesMatchTheFile();
}

TEST(FrameEdits, DatesAreSetFromAFrameToTheLastEachOnItsOwn)
{
    const QDate day(2003, 7, 14);
    const struct
    {
        const char* what;
        int first;
        int refused;  // frame number the file refuses; 0: none
        QStringList dates;
    } cases[] = {
        {"every frame", 0, 0, {"2003-07-14", "2003-07-14", "2003-07-14", "2003-07-14"}},
        {"from the third", 2, 0, {"2001-01-01", "-", "2003-07-14", "2003-07-14"}},
        {"after the last: none", 4, 0, {"2001-01-01", "-", "-", "-"}},
        {"refused third keeps the ones before", 0, 3, {"2003-07-14", "2003-07-14", "-", "-"}},
        {"refused first changes nothing", 0, 1, {"2001-01-01", "-", "-", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DbFixture db;
        fillRoll(db, 4, 1, kDate, QDate(2001, 1, 1));
        if (c.refused > 0) {
            refuseFrame(db, c.refused);
            EXPECT_THROW(SetFrameDates(db.frames, c.first, day), EDatabaseError);
        } else {
            SetFrameDates(db.frames, c.first, day);
        }
        EXPECT_EQ(db.frames.state(), DbState::Browse);  // a refused edit is cancelled
        EXPECT_EQ(columnOf(db.frames, kDate), c.dates);
        db.expectTablesMatchTheFile();
    }
}

TEST(FrameEdits, PicturesAreLinkedByFrameNumberEachOnItsOwn)
{
    const QString tooLong = QString(300, QLatin1Char('x'));
    const struct
    {
        const char* what;
        QStringList found;  // by frame number from 1; "" for none
        bool refused;
        int linked;
        QStringList links;
    } cases[] = {
        {"found ones replace, others keep theirs", {"/s/1.jpg", "", "/s/3.jpg"}, false, 2,
         {"/s/1.jpg", "/old/2.jpg", "/s/3.jpg"}},
        {"none found", {"", "", ""}, false, 0, {"-", "/old/2.jpg", "-"}},
        {"refused link ends the walk", {"/s/1.jpg", tooLong, "/s/3.jpg"}, true, 1,
         {"/s/1.jpg", "/old/2.jpg", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DbFixture db;
        fillRoll(db, 3, 2, kPicture, QStringLiteral("/old/2.jpg"));
        QList<int32_t> asked;
        const auto pictureOf = [&](int32_t frame) {
            asked << frame;
            return c.found.value(frame - 1);
        };
        int linked = 0;
        if (c.refused) {
            EXPECT_THROW(LinkFramePictures(db.frames, pictureOf, linked), EDatabaseError);
            EXPECT_EQ(asked, (QList<int32_t>{1, 2}));
        } else {
            LinkFramePictures(db.frames, pictureOf, linked);
            EXPECT_EQ(asked, (QList<int32_t>{1, 2, 3}));
        }
        EXPECT_EQ(linked, c.linked);
        EXPECT_EQ(db.frames.state(), DbState::Browse);
        EXPECT_EQ(columnOf(db.frames, kPicture), c.links);
        db.expectTablesMatchTheFile();
    }
}
