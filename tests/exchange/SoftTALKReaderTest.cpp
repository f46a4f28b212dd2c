/*
 * Feeds in-memory SoftTALK text through ReadSoftTALKData and checks the rolls and frames it
 * appends to a TRKRollSet. A file mixes key=value lines, such as filmno=, camera= and iso=, with
 * tab-separated frame lines that follow a "data=" line. Each "filmno=" line starts a roll, and the
 * camera code picks the camera type and how frame lines are read. The read helper passes -1 so the
 * file's own roll numbers are used, while a given number takes over every roll. Frame numbers are
 * counted through the whole file, and too many frames throw EFileFormatError without changing the
 * set.
 */
#include "exchange/ExchangeErrors.h"
#include "exchange/FileFilters.h"

#include "ExchangeTestSupport.h"
#include "RecordMatchers.h"

#include <gtest/gtest.h>

namespace {

// Passed as the photographer to every read, and expected back on the roll in the first test.
const QString Photographer = QStringLiteral("Ansel");

TRKRollSet read(const QByteArray& data, int32_t rollNumber = -1)
{
    TRKRollSet set;
    ReadSoftTALKData(rktest::sourceFile(data, QStringLiteral("/d/roll.sdf")), set, rollNumber,
                     Photographer);
    return set;
}

// An F100 frame line as our writer writes it: twelve fields, each followed by a TAB, and
// seven more TABs.
const QByteArray F100Line =
    "1\t  1/250\t  f/5.6\t  A Mode\t  Spot\t-0,3\t+0,7\t  35mm (28mm-70mm)\t  f/3.5 - f/4.5\t"
    "  TTL   Rear\t-1,0\tMy comment\t\t\t\t\t\t\t\t";

}  // namespace

TEST(ExchangeSoftTALKReader, ReadsAnF100Roll)
{
    // The two comment lines are joined with CRLF. The second line's trailing CR, which crlfLines
    // turns into a CR CR LF ending, is dropped. "ISO=  100" with leading spaces is expected as 13,
    // and camera 4 as F100.
    const TRKRollSet set = read(rktest::crlfLines(
        {"comment=First", "comment=Second\r", "separator=\t", "filmno=12", "frames=1", "camera=4",
         "ISO=  100", "data=", F100Line}));
    ASSERT_EQ(set.Rolls.size(), 1);
    const TRKRoll roll{
        .RollNumber = 12,
        .ISO = 13,
        .Photographer = Photographer,
        .CameraType = QStringLiteral("F100"),
        .Comment = QStringLiteral("First\r\nSecond"),
        .Date = rktest::fileTime(),
    };
    EXPECT_THAT(set.Rolls.first(), rktest::RollIs(roll));

    ASSERT_EQ(set.Frames.size(), 1);
    TRKFrame expected = rktest::sampleFrame(12, 1);
    expected.ExposureMode = 2;
    expected.MeterMode = 3;
    expected.FlashMode = 3;
    expected.Comment = QStringLiteral("My comment");
    // The F100 line has no date field, so the frame takes the file's time.
    expected.Date = rktest::fileTime();
    EXPECT_THAT(set.Frames.first(), rktest::FrameIs(expected));
}

TEST(ExchangeSoftTALKReader, FrameLinesFollowTheCameraCode)
{
    const struct
    {
        const char* camera;
        const char* cameraType;
        uint8_t recordingMode, shutter;
    } cases[] = {
        {"1", "F90/N90", 0, 0},
        {"2", "F90X/N90s", 0, 0},
        {"8", "F5", 1, 48},  // the F5 field order; detailed when a flash mode is read
        {"3", "Unknown", 0, 0},
    };
    for (const auto& c : cases) {
        // The same two frame lines are read under each camera code. Only the F5 code expects
        // shutter 48 and RecordingMode 1 from the first line, and code 3 is expected to give
        // "Unknown".
        const TRKRollSet set = read(rktest::crlfLines(
            {"filmno=3", QByteArray("camera=") + c.camera, "data=",
             "1\t1/250\tf/2.8\tTTL   Normal\tSpot\t", "2\t1/250\t"}));
        ASSERT_EQ(set.Frames.size(), 2) << c.camera;
        EXPECT_EQ(set.Rolls.first().CameraType, QString::fromLatin1(c.cameraType));
        EXPECT_EQ(set.Frames.at(0).RecordingMode, c.recordingMode) << c.camera;
        EXPECT_EQ(set.Frames.at(0).ShutterSpeed, c.shutter) << c.camera;
        EXPECT_EQ(set.Frames.at(1).FrameNumber, 2) << c.camera;
        EXPECT_EQ(set.Frames.at(1).Date, rktest::fileTime());
    }
}

TEST(ExchangeSoftTALKReader, GivenRollNumberWinsAndSeveralRollsShareIt)
{
    const QByteArray file = rktest::crlfLines(
        {"filmno=5", "camera=4", "data=", F100Line, "filmno=6", "iso=400", F100Line});
    const TRKRollSet own = read(file);
    ASSERT_EQ(own.Rolls.size(), 2);
    // The second filmno line starts a second roll, and the iso=400 line after it gives that roll
    // ISO 19.
    EXPECT_EQ(own.Rolls.at(1).RollNumber, 6);
    EXPECT_EQ(own.Rolls.at(1).ISO, 19);
    EXPECT_EQ(own.Frames.at(1).RollNumber, 6);
    EXPECT_EQ(own.Frames.at(1).FrameNumber, 2);  // counted through the file

    // Under one given number both "FILMNO=" lines make one roll, so the adder is not
    // handed the same roll twice.
    const TRKRollSet given = read(file, 40);
    ASSERT_EQ(given.Rolls.size(), 1);
    EXPECT_EQ(given.Rolls.first().RollNumber, 40);
    // ISO 19 comes from the iso=400 line after the second filmno line, which now applies to the
    // single roll 40.
    EXPECT_EQ(given.Rolls.first().ISO, 19);
    ASSERT_EQ(given.Frames.size(), 2);
    EXPECT_EQ(given.Frames.at(0).RollNumber, 40);
    EXPECT_EQ(given.Frames.at(1).FrameNumber, 2);
}

TEST(ExchangeSoftTALKReader, LinesBeforeTheFirstRollTouchNoRoll)
{
    TRKRollSet set;
    TRKRoll earlier;
    earlier.RollNumber = 1;
    earlier.ISO = 13;
    set.Rolls << earlier;
    // The reader appends to a set that already holds roll 1.
    ReadSoftTALKData(rktest::sourceFile(rktest::crlfLines(
                         {"camera=8", "iso=400", "data=", "1\t1/250\t", "filmno=2", "frames=1"})),
                     set, -1, Photographer);
    ASSERT_EQ(set.Rolls.size(), 2);
    EXPECT_THAT(set.Rolls.first(), rktest::RollIs(earlier));
    // camera=8 and iso=400 came before any filmno line, so the new roll has no camera type and ISO
    // 0. The frame line before it is dropped as well.
    EXPECT_EQ(set.Rolls.at(1).CameraType, QString());
    EXPECT_EQ(set.Rolls.at(1).ISO, 0);
    EXPECT_TRUE(set.Frames.isEmpty());
}

TEST(ExchangeSoftTALKReader, CommentsAndMultipleExposures)
{
    const TRKRollSet set = read(rktest::crlfLines(
        {"filmno=1", "camera=4", "data=",
         "1\t  1/250\t  f/5.6\t  P Mode\t  Matrix\t0,0\t0,0\t  50mm\t  f/1.4\t  Off\t0,0\t"
         "Double(Multiexposure)\t\t\t\t\t\t\t\t",
         "2\t\t\t\t\t\t\t\t\t\t\t\t\t", "", "3\t"}));
    ASSERT_EQ(set.Frames.size(), 3);  // the empty line is no frame
    // The text in front of "(Multiexposure)" is kept as the comment, and the marker sets
    // MultipleExposure. The flash field Off gives FlashType 1.
    EXPECT_EQ(set.Frames.at(0).Comment, QStringLiteral("Double"));
    EXPECT_TRUE(set.Frames.at(0).MultipleExposure);
    EXPECT_EQ(set.Frames.at(0).FlashType, 1);
    EXPECT_EQ(set.Frames.at(1).Comment, QString());
    EXPECT_FALSE(set.Frames.at(1).MultipleExposure);
    EXPECT_EQ(set.Frames.at(2).Comment, QString());  // shorter than the eight separators
}

TEST(ExchangeSoftTALKReader, RejectsMoreThan255FramesAndAppendsNothing)
{
    QByteArray file = rktest::crlfLines({"filmno=1", "camera=1", "data="});
    // Each frame line holds only its number, and the 256th one passes the limit.
    for (int i = 1; i <= 256; ++i)
        file += QByteArray::number(i) + "\r\n";
    TRKRollSet set;
    try {
        ReadSoftTALKData(rktest::sourceFile(file, QStringLiteral("/d/long.sdf")), set, 3, Photographer);
        FAIL() << "256 frames were read";
    } catch (const EFileFormatError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("long.sdf")));
        EXPECT_TRUE(error.message().contains(QStringLiteral("line 259")));
    }
    // Nothing is appended when the read throws.
    EXPECT_THAT(set, rktest::RollSetIs({}));

    file.chop(5);  // 255 frames fit
    // The set still holds nothing after the failed read, so all 255 frames counted here come from
    // this read.
    ReadSoftTALKData(rktest::sourceFile(file), set, 3, Photographer);
    EXPECT_EQ(set.Frames.size(), 255);
    EXPECT_EQ(set.Frames.last().FrameNumber, 255);
}
