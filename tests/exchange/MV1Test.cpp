/*
 * Tests ReadMV1Data on CSV text built line by line: a header naming film speed, film number and
 * camera ID, a line with those values, a line of column names, and one line per frame. read()
 * expects a roll to be appended under roll number 21. readError() expects EFileFormatError, checks
 * the set was left empty and returns the message.
 */
#include "exchange/ExchangeErrors.h"
#include "exchange/MV1.h"

#include "ExchangeTestSupport.h"
#include "RecordMatchers.h"

#include <gtest/gtest.h>

namespace {

const QString Photographer = QStringLiteral("Ansel");
const QByteArray Header = "Film speed,Film number,Camera ID";
const QByteArray Columns =
    "Frame number,Shutter speed,Aperture,Focal length,Lens maximum aperture,Metering system,"
    "Exposure mode,Exposure compensation value,EV difference in Manual,"
    "Flash exposure compensation value,Speedlight setting,Multiple exposure";

// A true return value means a roll was appended; short files return false instead.
TRKRollSet read(const QByteArray& data, int32_t rollNumber = 21)
{
    TRKRollSet set;
    EXPECT_TRUE(ReadMV1Data(rktest::sourceFile(data, QStringLiteral("/d/mv1data.csv")), set, rollNumber,
                            Photographer));
    return set;
}

// Returns an empty string when nothing is thrown, so the callers' contains checks then fail.
QString readError(const QByteArray& data)
{
    TRKRollSet set;
    try {
        ReadMV1Data(rktest::sourceFile(data, QStringLiteral("/d/mv1data.csv")), set, 1, Photographer);
    } catch (const EFileFormatError& error) {
        EXPECT_THAT(set, rktest::RollSetIs({}));
        return error.message();
    }
    return QString();
}

}  // namespace

TEST(ExchangeMV1Reader, ReadsTheRollAndEveryColumn)
{
    const TRKRollSet set = read(rktest::crlfLines(
        {Header, "100,17,___", Columns,
         "3,1/250,5.6,35mm (28-70mm),3.5-4.5,Center weighted,shutter priority,+0.7,-0.3,-1.0,TTL,2"}));
    ASSERT_EQ(set.Rolls.size(), 1);
    // Film speed 100 gives ISO 13, and camera ID ___ gives F100. The comment is the file name and
    // the date is the file's time.
    const TRKRoll roll{
        .RollNumber = 21, // the film number only proposes a number
        .ISO = 13,
        .Photographer = Photographer,
        .CameraType = QStringLiteral("F100"),
        .Comment = QStringLiteral("mv1data.csv"),
        .Date = rktest::fileTime(),
    };
    EXPECT_THAT(set.Rolls.first(), rktest::RollIs(roll));

    ASSERT_EQ(set.Frames.size(), 1);
    TRKFrame expected = rktest::sampleFrame(21, 3);
    expected.Date = rktest::fileTime();
    expected.MeterMode = 2;
    expected.ExposureMode = 3;
    expected.MultipleExposure = true;
    EXPECT_THAT(set.Frames.first(), rktest::FrameIs(expected));
}

TEST(ExchangeMV1Reader, ColumnsInAnyOrderOrMissing)
{
    // The same values in another column order, in other case.
    const TRKRollSet reordered = read(rktest::crlfLines(
        {Header, "100,17,1234",
         "MULTIPLE EXPOSURE,aperture,Frame Number,Lens maximum aperture,Exposure mode,Metering system",
         "None,5.6,3,2.8,,Spot", "NONE,5.6,4,2.8,m,matrix"}));
    // Columns are found by name in any case and order. Aperture 5.6 gives 30, and a single maximum
    // aperture 2.8 fills both ends with 18. An empty exposure mode gives 0 and m gives 4; Spot
    // gives 3 and matrix gives 1; camera ID 1234 yields F5 [1234].
    EXPECT_EQ(reordered.Rolls.first().CameraType, QStringLiteral("F5 [1234]"));
    ASSERT_EQ(reordered.Frames.size(), 2);
    const TRKFrame& frame = reordered.Frames.first();
    EXPECT_EQ(frame.FrameNumber, 3);
    EXPECT_EQ(frame.Aperture, 30);
    EXPECT_EQ(frame.MaxApertureAtMin, 18);
    EXPECT_EQ(frame.MaxApertureAtMax, 18);
    EXPECT_EQ(frame.ExposureMode, 0);
    EXPECT_EQ(frame.MeterMode, 3);
    EXPECT_FALSE(frame.MultipleExposure);
    EXPECT_EQ(frame.FlashType, 4);  // no "Speedlight setting" column: converted from ""
    EXPECT_EQ(reordered.Frames.at(1).ExposureMode, 4);
    EXPECT_EQ(reordered.Frames.at(1).MeterMode, 1);

    // Without a "Multiple exposure" column no frame is a multiple exposure.
    const TRKRollSet without = read(rktest::crlfLines({Header, "100,17,___", "Frame number", "1"}));
    EXPECT_FALSE(without.Frames.first().MultipleExposure);
}

TEST(ExchangeMV1Reader, ShortFilesAppendNothing)
{
    // Any file that stops before the column line, or whose first line is not the full header,
    // returns false and appends nothing.
    for (const QByteArray& data : {QByteArray(), rktest::crlfLines({Header}),
                                   rktest::crlfLines({Header, "100,17,___"}),
                                   rktest::crlfLines({"Film speed", "100,17,___", Columns})}) {
        TRKRollSet set;
        EXPECT_FALSE(ReadMV1Data(rktest::sourceFile(data), set, 1, Photographer));
        EXPECT_THAT(set, rktest::RollSetIs({}));
    }
    // A file with the column line and no frames is a roll without frames; blank lines at
    // its end are no frames either.
    const TRKRollSet empty = read(rktest::crlfLines({Header, "100,17,___", Columns, "", " "}));
    EXPECT_EQ(empty.Rolls.size(), 1);
    EXPECT_TRUE(empty.Frames.isEmpty());
}

TEST(ExchangeMV1Reader, RejectsFramesItCannotStoreNamingLineAndColumn)
{
    const struct
    {
        const char* name;
        QByteArray frameLines;
        const char* where;
    } cases[] = {
        {"not an integer", "1,x\r\nx,1/250\r\n", "line 5, field \"Frame number\""},
        {"blank line among frames", "1,x\r\n\r\n2,x\r\n", "line 5, field \"Frame number\""},
        {"above 255", "256,x\r\n", "line 4, field \"Frame number\""},
        {"negative", "-1,x\r\n", "line 4, field \"Frame number\""},
        {"twice", "7,x\r\n7,x\r\n", "line 5, field \"Frame number\""},
        {"missing value", "7\r\n", "line 4, field \"Shutter speed\""},
    };
    for (const auto& c : cases) {
        const QString message = readError(rktest::crlfLines({Header, "100,17,___", "Frame number,Shutter speed"})
                                           + c.frameLines);
        EXPECT_TRUE(message.contains(QStringLiteral("mv1data.csv"))) << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.where))) << c.name << ": " << message.toStdString();
    }
    // 0 and 255 are the bounds a frame number may take.
    EXPECT_EQ(read(rktest::crlfLines({Header, "100,17,___", "Frame number", "0", "255"})).Frames.size(), 2);
}
