/*
 * Feeds in-memory PhotoSecretary text through ReadPhotoSecretaryData and checks the rolls and
 * frames it appends to a TRKRollSet. The local read helper wraps the bytes as a source file under
 * a default name. It passes a roll number of -1 unless one is given. A given number is used as is,
 * while -1 lets the reader take the number from the file name when the name holds one. The first
 * line of a file is the roll, every later line is a frame, and the tests show that the roll line's
 * separator decides how frame lines are split.
 */
#include "exchange/ExchangeErrors.h"
#include "exchange/FileFilters.h"

#include "ExchangeTestSupport.h"
#include "RecordMatchers.h"

#include <gtest/gtest.h>

namespace {

// Passed as the photographer to every read, and expected back unchanged on the roll in the first
// test.
const QString Photographer = QStringLiteral("Ansel");

// A roll number of -1 leaves the number to the reader, and the default name is what yields 122003
// in the first test.
TRKRollSet read(const QByteArray& data, int32_t rollNumber = -1,
                const QString& name = QStringLiteral("/d/Roll 0012 (2003).txt"))
{
    TRKRollSet set;
    ReadPhotoSecretaryData(rktest::sourceFile(data, name), set, rollNumber, Photographer);
    return set;
}

// A frame line as our writer writes it, with date, time, third field and comment.
QByteArray frameLine(const QByteArray& multiple, const QByteArray& date, const QByteArray& time,
                     const QByteArray& comment = "")
{
    // Every field before the multiple-exposure flag is fixed, so each test varies only that flag,
    // the date, the time and the comment. The empty field between time and comment is the third
    // field the comment above names.
    return "1\t250\tF5.6\t35 (28-70)\tF3.5 - F4.5\tCenter weighted\tAperture priority auto\tRear\t"
           "+0.7\t-0.3\t-1.0\tTTL\t" + multiple + "\t" + date + "\t" + time + "\t\t" + comment;
}

}  // namespace

TEST(ExchangePhotoSecretaryReader, ReadsARollAndItsFrames)
{
    // The roll comment keeps its surrounding spaces, while the frame comment " Nice light " is
    // expected trimmed to "Nice light" below.
    const TRKRollSet set = read(
        "100\tunused\t My roll \r\n" + frameLine("On", "12/31/2003", "14:05:00", " Nice light ") + "\r\n");
    ASSERT_EQ(set.Rolls.size(), 1);
    // ISO "100" is expected as 13 and CameraType as F100. The roll line carries no date, so the
    // roll takes the file's time.
    const TRKRoll roll{
        .RollNumber = 122003, // from the file name
        .ISO = 13,
        .Photographer = Photographer,
        .CameraType = QStringLiteral("F100"),
        .Comment = QStringLiteral(" My roll "),
        .Date = rktest::fileTime(),
    };
    EXPECT_THAT(set.Rolls.first(), rktest::RollIs(roll));

    ASSERT_EQ(set.Frames.size(), 1);
    TRKFrame expected = rktest::sampleFrame(122003, 1);
    // Center weighted, Aperture priority auto and Rear are expected as meter mode 2, exposure mode
    // 2 and flash mode 3, and "On" sets MultipleExposure.
    expected.MeterMode = 2;
    expected.ExposureMode = 2;
    expected.FlashMode = 3;
    expected.MultipleExposure = true;
    expected.Comment = QStringLiteral("Nice light");
    expected.Date = QDateTime(QDate(2003, 12, 31), QTime(14, 5));
    EXPECT_THAT(set.Frames.first(), rktest::FrameIs(expected));
}

TEST(ExchangePhotoSecretaryReader, FrameDateComesFromItsFieldsOrTheFile)
{
    const struct
    {
        const char* multiple;
        const char* date;
        const char* time;
        QDateTime expected;
    } cases[] = {
        {"On", "12/31/2003", "14:05:00", QDateTime(QDate(2003, 12, 31), QTime(14, 5))},
        {"Off", "12/31/2003", "14:05:00", QDateTime(QDate(2003, 12, 31), QTime(14, 5))},
        {"Off", "12/31/2003", "", QDateTime(QDate(2003, 12, 31), QTime(0, 0))},
        {"Off", "", "14:05:00", rktest::fileTime()},  // a time without a day is no date
        {"Off", "", "", rktest::fileTime()},
    };
    // Each case reads its own file. The On and Off rows show the flag does not change the date,
    // which needs a day: a date alone gives midnight, while a time alone or nothing gives
    // rktest::fileTime().
    for (const auto& c : cases) {
        const TRKRollSet set = read("100\t\t\r\n" + frameLine(c.multiple, c.date, c.time) + "\r\n");
        ASSERT_EQ(set.Frames.size(), 1);
        EXPECT_EQ(set.Frames.first().Date, c.expected) << c.multiple << c.date << c.time;
    }
}

TEST(ExchangePhotoSecretaryReader, RollLineAndSeparators)
{
    const struct
    {
        const char* name;
        QByteArray data;
        int32_t rollNumber;
        uint8_t iso;
        const char* comment;
        qsizetype frames;
        const char* cameraType;
    } cases[] = {
        {"blank comment gives the file name", "400\t\t  \r\n", 7, 19, "Roll 0012 (2003).txt", 0, ""},
        {"empty file", "", 7, 0, "Roll 0012 (2003).txt", 0, ""},
        {"semicolons", "400;x;Semi\r\n1;250;;;;;;;;;;;;;;;\r\n", 7, 19, "Semi", 1, "F100"},
        {"quoted commas", "\"400\",\"\",\"Quoted, with comma\"\r\n\"1\",\"250\"\r\n", 7, 19,
         "Quoted, with comma", 1, "F100"},
        // Blank lines are frames too, as many as there are lines after the first.
        {"blank lines", "100\t\tc\r\n\r\n\r\n\r\n", 7, 13, "c", 3, "F100"},
        // Files edited by hand today are often UTF-8; the format's own is Windows-1252.
        {"UTF-8", "400\t\tJ\xC3\xBCrgen\r\n", 7, 19, "J\u00fcrgen", 0, ""},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF" "400\t\tc\r\n", 7, 19, "c", 0, ""},
        {"Windows-1252", "400\t\tJ\xFCrgen\r\n", 7, 19, "J\u00fcrgen", 0, ""},
    };
    // Roll number 7 is passed in every case, so the file name never sets it here. A blank or
    // missing comment falls back to the file name without its directory, and CameraType is F100
    // only when the file has frames.
    for (const auto& c : cases) {
        const TRKRollSet set = read(c.data, c.rollNumber);
        ASSERT_EQ(set.Rolls.size(), 1) << c.name;
        EXPECT_EQ(set.Rolls.first().RollNumber, c.rollNumber) << c.name;
        EXPECT_EQ(set.Rolls.first().ISO, c.iso) << c.name;
        EXPECT_EQ(set.Rolls.first().Comment, QString::fromUtf8(c.comment)) << c.name;
        EXPECT_EQ(set.Frames.size(), c.frames) << c.name;
        EXPECT_EQ(set.Rolls.first().CameraType, QString::fromLatin1(c.cameraType)) << c.name;
    }
    // The roll line here is split at TABs, so this semicolon frame line stays one field and its
    // shutter speed is 0. The same frame line under a semicolon or quoted-comma roll line gives
    // 48.
    EXPECT_EQ(read("100\t\t\r\n1;250;;;;;;;;;;;;;;;\r\n").Frames.first().ShutterSpeed, 0);
    EXPECT_EQ(read("400;x;Semi\r\n1;250;;;;;;;;;;;;;;;\r\n").Frames.first().ShutterSpeed, 48);
    EXPECT_EQ(read("\"400\",\"\",\"c\"\r\n\"1\",\"250\",\"\"\r\n").Frames.first().ShutterSpeed, 48);
    // A name without a roll number leaves -1 as the roll number.
    EXPECT_EQ(read("100\t\tc\r\n", -1, QStringLiteral("/d/film.txt")).Rolls.first().RollNumber, -1);
}

TEST(ExchangePhotoSecretaryReader, UnknownExposureModeAndSimpleFrames)
{
    const TRKRollSet set = read(rktest::crlfLines(
        {"100\t\tc", "1\t250\tF2.8\t50\tF1.4\tMulti\tShutter priority\tNormal\t\t\t\tOff\tOff\t\t\t\t",
         "2\t250\tF2.8\t50\tF1.4\tSpot\twhatever\tNormal\t0.0\t\t\tOff\tOff\t\t\t\t"}));
    ASSERT_EQ(set.Frames.size(), 2);
    // Shutter priority and the unknown word "whatever" are both expected as exposure mode 3.
    // RecordingMode is 0 when all three compensation fields are empty and 1 once one holds 0.0.
    // Multi and Spot give meter modes 1 and 3, and the flash field Off gives FlashType 1.
    EXPECT_EQ(set.Frames.at(0).ExposureMode, 3);
    EXPECT_EQ(set.Frames.at(0).RecordingMode, 0);  // two empty compensation fields
    EXPECT_EQ(set.Frames.at(0).MeterMode, 1);
    EXPECT_EQ(set.Frames.at(1).ExposureMode, 3);
    EXPECT_EQ(set.Frames.at(1).RecordingMode, 1);
    EXPECT_EQ(set.Frames.at(1).MeterMode, 3);
    EXPECT_EQ(set.Frames.at(1).FlashType, 1);
}

TEST(ExchangePhotoSecretaryReader, RejectsMoreThan255Frames)
{
    QByteArray file = "100\t\tc\r\n";
    // 256 empty lines after the roll line make 256 frames, since a trailing CRLF ends the last
    // line without adding one.
    for (int i = 1; i <= 256; ++i)
        file += "\r\n";
    TRKRollSet set;
    EXPECT_THROW(ReadPhotoSecretaryData(rktest::sourceFile(file), set, 1, Photographer), EFileFormatError);
    // The throw leaves the set as it was, with no roll or frame appended.
    EXPECT_THAT(set, rktest::RollSetIs({}));
    // Dropping one CRLF leaves 255 frames, the largest count accepted.
    file.chop(2);
    EXPECT_EQ(read(file).Frames.size(), 255);
}
