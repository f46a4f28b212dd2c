#include "DbFixture.h"

#include "db/DatabaseReader.h"
#include "db/Sqlite.h"

#include <gtest/gtest.h>

namespace {

using rktest::DbFixture;

// What a reader shows of one roll: its comment and frame numbers; "none" when it has no
// such roll.
QString shown(DatabaseReader& reader, int32_t rollNumber)
{
    StoredRoll roll;
    QList<StoredFrame> frames;
    if (!reader.readRoll(rollNumber, roll, frames))
        return QStringLiteral("none");
    QStringList numbers;
    for (const StoredFrame& frame : frames)
        numbers << QString::number(frame.FrameNumber);
    return roll.Comment + QLatin1Char(':') + numbers.join(QLatin1Char(','));
}

}  // namespace

// An adder writes on a connection of its own, holding the write lock for a group of
// rows at a time. A reader must neither wait for it nor make it wait, and must show the
// file as it was when the reader was made.
TEST(DatabaseReader, ReadsOneSnapshotWhileAnotherConnectionWrites)
{
    DbFixture db;
    db.addRoll(1, QStringLiteral("before"));
    db.addFrames(1, 3);

    DbConnection adder(QStringLiteral("AddData"));
    adder.open(db.file());
    adder.beginTransaction();
    ExecuteSql(adder.handle(), QStringLiteral("INSERT INTO Frames (RollNumber, FrameNumber) VALUES (1, 4)"));

    // Made while the write lock is held, without waiting for it. The writer commits
    // while the reader holds its snapshot, and goes on writing; the reader shows none of
    // it, even though it reads only now.
    DatabaseReader reader(db.file());
    adder.commit();
    ExecuteSql(adder.handle(), QStringLiteral("UPDATE Rolls SET Comment = 'after' WHERE RollNumber = 1;"
                                              "INSERT INTO Rolls (RollNumber) VALUES (2)"));
    EXPECT_EQ(shown(reader, 1), QStringLiteral("before:1,2,3"));
    EXPECT_FALSE(reader.hasRoll(2));
    EXPECT_EQ(shown(reader, 2), QStringLiteral("none"));

    DatabaseReader later(db.file());
    EXPECT_EQ(shown(later, 1), QStringLiteral("after:1,2,3,4"));
    EXPECT_TRUE(later.hasRoll(2));
}

TEST(DatabaseReader, ReadsTheStoredTextsAndNeverWrites)
{
    DbFixture db;
    ExecuteSql(db.connection.handle(),
               QStringLiteral("INSERT INTO Rolls VALUES (7, 'Ansel', 'F100', NULL, 'two\r\nlines', '2003-12-31');"
                              "INSERT INTO Frames (RollNumber, FrameNumber, Aperture, Lens, Date, PictureFileName) "
                              "VALUES (7, 2, 'f5.6', '28-70mm', NULL, '/p/2.jpg'), (7, 1, NULL, '', '2004-01-01', NULL)"));
    DatabaseReader reader(db.file());
    StoredRoll roll;
    QList<StoredFrame> frames;
    ASSERT_TRUE(reader.readRoll(7, roll, frames));
    EXPECT_EQ(roll.RollNumber, 7);
    EXPECT_EQ(roll.Photographer, QStringLiteral("Ansel"));
    EXPECT_EQ(roll.CameraType, QStringLiteral("F100"));
    EXPECT_TRUE(roll.ISO.isEmpty());
    EXPECT_EQ(roll.Comment, QStringLiteral("two\r\nlines"));
    EXPECT_EQ(roll.Date, QDate(2003, 12, 31));
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0].FrameNumber, 1);
    EXPECT_EQ(frames[0].Date, QDate(2004, 1, 1));
    EXPECT_TRUE(frames[0].Aperture.isEmpty());
    EXPECT_TRUE(frames[0].PictureFileName.isEmpty());
    EXPECT_EQ(frames[1].RollNumber, 7);
    EXPECT_EQ(frames[1].Aperture, QStringLiteral("f5.6"));
    EXPECT_EQ(frames[1].Lens, QStringLiteral("28-70mm"));
    EXPECT_FALSE(frames[1].Date.isValid());
    EXPECT_EQ(frames[1].PictureFileName, QStringLiteral("/p/2.jpg"));

    // A report's own query runs on the reader's connection, which refuses to write.
    EXPECT_THROW(ExecuteSql(reader.connection().handle(), QStringLiteral("DELETE FROM Frames")), EDatabaseError);
    EXPECT_TRUE(reader.hasRoll(7));
    EXPECT_EQ(QueryInteger(db.connection.handle(), QStringLiteral("SELECT count(*) FROM Frames")), 2);
}

// An export reads roll after roll into the same records, whose strings are written over
// in place: each read must give exactly what a fresh read gives, and a copy the caller
// kept of an earlier roll must stay as it was.
TEST(DatabaseReader, ReadsRollAfterRollIntoTheSameRecordsAsIntoNewOnes)
{
    DbFixture db;
    ExecuteSql(db.connection.handle(),
               QStringLiteral("INSERT INTO Rolls VALUES (1, 'Ansel Adams', 'F100', '100', 'a long comment', '2003-12-31'),"
                              "  (2, 'Caf\u00e9', NULL, '', NULL, NULL), (3, 'x', 'F5', '400', 'c', '2004-02-29');"
                              "INSERT INTO Frames (RollNumber, FrameNumber, ShutterSpeed, Lens, Date, Comment) VALUES"
                              "  (1, 1, '1/250', '28-70mm', '2004-01-01', 'a long frame comment'),"
                              "  (1, 2, '1/60', '50mm', '2004-01-02', 'second'), (1, 3, '2\"', '', NULL, 'third'),"
                              "  (2, 1, NULL, 'f\u00fcr', NULL, ''),"
                              "  (3, 1, '1/8000', 'ab', '2004-03-01', 'x'), (3, 2, '1/2', NULL, '2004-03-02', NULL),"
                              "  (3, 3, '1', 'c', NULL, 'y'), (3, 4, '2', 'd', '2004-03-04', 'z')"));
    // Every member, with whether a text is null, as a fresh read of the roll gives it.
    const auto described = [](const StoredRoll& roll, const QList<StoredFrame>& frames) {
        QStringList parts{QString::number(roll.RollNumber), roll.Date.toString(Qt::ISODate)};
        for (const QString* text : {&roll.Photographer, &roll.CameraType, &roll.ISO, &roll.Comment})
            parts << (text->isNull() ? QStringLiteral("<null>") : *text);
        for (const StoredFrame& frame : frames) {
            parts << QString::number(frame.RollNumber) << QString::number(frame.FrameNumber)
                  << frame.Date.toString(Qt::ISODate);
            for (const QString* text : {&frame.ShutterSpeed, &frame.Aperture, &frame.Lens, &frame.Focal,
                                        &frame.MaxAperture, &frame.ExposureMode, &frame.MeterMode,
                                        &frame.ExposureValueDiff, &frame.ExposureComp, &frame.FlashType,
                                        &frame.FlashMode, &frame.FlashComp, &frame.Comment, &frame.PictureFileName})
                parts << (text->isNull() ? QStringLiteral("<null>") : *text);
        }
        return parts.join(QLatin1Char('|'));
    };
    DatabaseReader reader(db.file());
    const auto fresh = [&](int32_t rollNumber) {
        StoredRoll roll;
        QList<StoredFrame> frames;
        EXPECT_TRUE(reader.readRoll(rollNumber, roll, frames));
        return described(roll, frames);
    };

    StoredRoll roll;
    QList<StoredFrame> frames;
    QString kept;
    QList<StoredFrame> keptFrames;
    for (const int32_t rollNumber : {1, 2, 3, 1}) {
        ASSERT_TRUE(reader.readRoll(rollNumber, roll, frames));
        EXPECT_EQ(described(roll, frames), fresh(rollNumber)) << rollNumber;
        if (rollNumber == 1 && keptFrames.isEmpty()) {
            kept = described(roll, frames);
            keptFrames = frames;
        }
    }
    EXPECT_EQ(described(StoredRoll{1, QStringLiteral("Ansel Adams"), QStringLiteral("F100"), QStringLiteral("100"),
                                   QStringLiteral("a long comment"), QDate(2003, 12, 31)},
                        keptFrames),
              kept);
}
