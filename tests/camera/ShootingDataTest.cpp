/*
 * Checks how a downloaded shooting-data image becomes rolls and frames. An image opens with an
 * acknowledgement byte and a recording-mode byte (00 simple, 01 detailed), followed by roll
 * headers of F3 plus a two-byte roll number, frame records, and trailers of a film-speed byte and
 * FD. The tests cover one full decode, the format's ambiguous byte runs, refused images that leave
 * the set empty, the fields of one frame record, and estimating counts from a memory size.
 */
#include "camera/ShootingData.h"

#include "RecordMatchers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A fixed day; each decoded roll and frame is dated at its midnight, so the expectations can
// compare dates exactly.
const QDate Today(2026, 5, 4);
const QString Name = QStringLiteral("Ansel");

// Spaces in the literals are harmless, because QByteArray::fromHex skips characters that are not
// hex digits.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// These hold only the fields the walk test compares, so each case fits on a few lines.
struct RollSummary
{
    int32_t number;
    uint8_t iso;
};

struct FrameSummary
{
    int32_t roll;
    uint8_t number;
    uint8_t shutter;
};

struct WalkCase
{
    const char* what;
    const char* image;
    std::vector<RollSummary> rolls;
    std::vector<FrameSummary> frames;
};

}  // namespace

TEST(ShootingData, DecodesTheSmallestImage)
{
    TRKRollSet set;
    // The image splits as 61 00, then header F3 00 07 for roll 7, one five-byte frame 01 2A 12 50
    // 00, and trailer 0D FD. Hence roll 7 with ISO 13, and frame 1 with shutter 0x2A = 42,
    // aperture 0x12 = 18 and focal 0x50 = 80.
    ASSERT_TRUE(DecodeShootingData(Hex("61 00 F3 00 07 01 2A 12 50 00 0D FD"), set, Name,
                                   nullptr, Today));
    ASSERT_EQ(set.Rolls.size(), 1);
    // CameraType comes from the decoder rather than the image, and the comment stays empty.
    const TRKRoll roll{
        .RollNumber = 7,
        .ISO = 13,
        .Photographer = Name,
        .CameraType = QStringLiteral("F100"),
        .Comment = QString(),
        .Date = QDateTime(Today, QTime(0, 0)),
    };
    EXPECT_THAT(set.Rolls[0], rktest::RollIs(roll));

    ASSERT_EQ(set.Frames.size(), 1);
    TRKFrame expected;
    expected.RecordingMode = 0;
    expected.RollNumber = 7;
    expected.FrameNumber = 1;
    expected.ShutterSpeed = 42;
    expected.Aperture = 18;
    expected.Focal = 80;
    expected.FlashType = 1;
    expected.Date = QDateTime(Today, QTime(0, 0));
    EXPECT_THAT(set.Frames[0], rktest::FrameIs(expected));
}

TEST(ShootingData, WalksRollsAndTheFormatsAmbiguities)
{
    // Roll numbers are big-endian: F3 01 02 gives 0x0102 = 258. A roll gets a film speed only when
    // a trailer closes it, so in the second and fifth cases roll 1 keeps ISO 0. In the last case
    // F3 follows a frame ending in 00 rather than FD, so F3 00 02 0D FD reads as a frame numbered
    // 0xF3, and no roll is made.
    const std::vector<WalkCase> cases = {
        {"two rolls: the trailer's code goes to the first, frames after the header to the "
         "second",
         "61 00 F3 00 0A 01 20 12 50 00 02 21 12 50 00 0D FD F3 01 02 01 30 12 50 00 11 FD",
         {{10, 0x0D}, {258, 0x11}},
         {{10, 1, 0x20}, {10, 2, 0x21}, {258, 1, 0x30}}},
        {"a record starting with F3 right after a record ending with FD is a roll header",
         "61 00 F3 00 01 01 20 12 50 FD F3 00 05 02 21 12 50 00 0D FD",
         {{1, 0}, {5, 0x0D}},
         {{1, 1, 0x20}, {5, 2, 0x21}}},
        {"frame bytes FD F3 in the middle of a roll read as a trailer and a header",
         "61 00 F3 00 01 01 20 12 50 00 02 FD F3 50 00 03 22 12 50 00 0D FD",
         {{1, 0x02}, {0x5000, 0x0D}},
         {{1, 1, 0x20}, {0x5000, 3, 0x22}}},
        {"a header without frames and trailer", "61 01 F3 00 09 64 FD", {{9, 0x64}}, {}},
        {"two bytes at the end without a trailer are passed over",
         "61 00 F3 00 01 01 20 12 50 00 0D 0E",
         {{1, 0}},
         {{1, 1, 0x20}}},
        {"a frame before any roll header carries roll 0",
         "61 00 01 20 12 50 00 F3 00 02 0D FD",
         {},
         {{0, 1, 0x20}, {0, 0xF3, 0x00}}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        TRKRollSet set;
        QString problem;
        // The problem text is printed only if a valid image is refused.
        ASSERT_TRUE(DecodeShootingData(Hex(c.image), set, Name, &problem, Today))
            << problem.toStdString();
        ASSERT_EQ(set.Rolls.size(), qsizetype(c.rolls.size()));
        for (size_t i = 0; i < c.rolls.size(); ++i) {
            EXPECT_EQ(set.Rolls[i].RollNumber, c.rolls[i].number);
            EXPECT_EQ(set.Rolls[i].ISO, c.rolls[i].iso);
        }
        ASSERT_EQ(set.Frames.size(), qsizetype(c.frames.size()));
        for (size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_EQ(set.Frames[i].RollNumber, c.frames[i].roll);
            EXPECT_EQ(set.Frames[i].FrameNumber, c.frames[i].number);
            EXPECT_EQ(set.Frames[i].ShutterSpeed, c.frames[i].shutter);
        }
    }
}

TEST(ShootingData, RefusesImagesItCannotWalkAndHandsOnNothing)
{
    // Each image breaks the layout once: a wrong first or mode byte, a single leftover byte (two
    // are passed over, as the walk test shows), a record cut short, or a film speed or trailer
    // with no roll to close.
    const struct
    {
        const char* what;
        const char* image;
    } cases[] = {
        {"empty", ""},
        {"five bytes", "61 00 F3 00 07"},
        {"no acknowledgement", "79 00 F3 00 07 01 2A 12 50 00 0D FD"},
        {"unknown recording mode", "61 4C F3 00 07 01 2A 12 50 00 0D FD"},
        {"a single byte left at the end", "61 00 F3 00 07 01 2A 12 50 00 0D FD 33"},
        {"a roll header cut short", "61 00 F3 00 07 01 2A 12 50 00 0D FD F3 00"},
        {"a simple record cut short", "61 00 F3 00 07 01 2A 12 50"},
        {"a detailed record cut short", "61 01 F3 00 07 01 2A 12 50 00 18 60 18 30 00 0D FD"},
        {"a film speed before any roll", "61 00 0D FD F3 00 07"},
        {"a trailer at the end before any roll", "61 00 01 2A 12 50 00 0D FD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRKRollSet set;
        // A stale roll goes in first, to prove that a refusal empties the set rather than leaving
        // earlier contents.
        TRKRoll stale;
        stale.RollNumber = 99;
        set.Rolls.append(stale);
        QString problem;
        EXPECT_FALSE(DecodeShootingData(Hex(c.image), set, Name, &problem, Today));
        EXPECT_TRUE(set.Rolls.isEmpty());
        EXPECT_TRUE(set.Frames.isEmpty());
        EXPECT_FALSE(problem.isEmpty());
    }
}

// Only the flags and modes bytes vary between cases. Flash type and multiple exposure come out the
// same from the simple decode, which reads the first five bytes, while meter, exposure and flash
// modes appear only in the detailed decode.
TEST(ShootingData, DecodesFrameRecordBits)
{
    const struct
    {
        uint8_t flags, modes;
        uint8_t flashType;
        bool multiple;
        uint8_t meter, exposure, flashMode;
    } cases[] = {
        {0x00, 0x00, 1, false, 1, 1, 1},
        {0x01, 0x01, 2, false, 3, 1, 1},
        {0x03, 0x02, 3, false, 2, 1, 1},
        {0x02, 0x03, 1, false, 2, 1, 1},  // TTL bit without flash; centre-weighted over spot
        {0x10, 0x04, 1, true, 1, 3, 1},
        {0xEC, 0x08, 1, false, 1, 2, 1},  // unused bits ignored
        {0x00, 0x0C, 1, false, 1, 4, 1},
        {0x00, 0x10, 1, false, 1, 1, 2},
        {0x00, 0x20, 1, false, 1, 1, 3},
        {0x00, 0x30, 1, false, 1, 1, 4},
        {0x00, 0x4C, 1, false, 1, 4, 5},
        {0x00, 0xF0, 1, false, 1, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << int(c.flags) << " modes " << int(c.modes));
        // From the expectations below, the record holds in order: frame number, shutter, aperture,
        // focal, flags, lens minimum and maximum focal, maximum aperture at each, exposure value
        // difference, exposure compensation, flash compensation, and modes.
        const uint8_t record[13] = {4, 40, 20, 60, c.flags, 30, 70, 11, 19, 0xFA, 0x06, 0x03,
                                    c.modes};
        // The arguments are recording mode, record, roll number and day; mode 1 decodes all 13
        // bytes.
        const TRKFrame frame = DecodeFrameRecord(1, record, 12, Today);
        EXPECT_EQ(frame.RecordingMode, 1);
        EXPECT_EQ(frame.RollNumber, 12);
        EXPECT_EQ(frame.FrameNumber, 4);
        EXPECT_EQ(frame.ShutterSpeed, 40);
        EXPECT_EQ(frame.Aperture, 20);
        EXPECT_EQ(frame.Focal, 60);
        EXPECT_EQ(frame.FlashType, c.flashType);
        EXPECT_EQ(frame.MultipleExposure, c.multiple);
        EXPECT_EQ(frame.MeterMode, c.meter);
        EXPECT_EQ(frame.ExposureMode, c.exposure);
        EXPECT_EQ(frame.FlashMode, c.flashMode);
        EXPECT_EQ(frame.LensMinFocal, 30);
        EXPECT_EQ(frame.LensMaxFocal, 70);
        EXPECT_EQ(frame.MaxApertureAtMin, 11);
        EXPECT_EQ(frame.MaxApertureAtMax, 19);
        EXPECT_EQ(frame.ExposureValueDiff, 0xFA);
        EXPECT_EQ(frame.ExposureComp, 0x06);
        EXPECT_EQ(frame.FlashComp, 0x03);

        // A simple record has only the first five bytes; the rest stays 0.
        const TRKFrame simple = DecodeFrameRecord(0, record, 12, Today);
        EXPECT_EQ(simple.RecordingMode, 0);
        EXPECT_EQ(simple.FlashType, c.flashType);
        EXPECT_EQ(simple.MultipleExposure, c.multiple);
        EXPECT_EQ(simple.LensMinFocal, 0);
        EXPECT_EQ(simple.FlashComp, 0);
        EXPECT_EQ(simple.MeterMode, 0);
        EXPECT_EQ(simple.ExposureMode, 0);
        EXPECT_EQ(simple.FlashMode, 0);
    }
}

TEST(ShootingData, EstimatesRollsAndFrames)
{
    // Most rows fit five bytes per roll plus five per frame, or 13 per frame when detailed: 185 =
    // 5 + 36 × 5, 473 = 5 + 36 × 13, and 65535 = 133 × 5 + 4990 × 13. Sizes 8 and 9 give nullopt,
    // yet 4 gives zero counts.
    const struct
    {
        uint16_t size;
        bool detailed;
        std::optional<RollFrameCount> expected;
    } cases[] = {
        {0, false, RollFrameCount{0, 0}},
        {4, true, RollFrameCount{0, 0}},
        {5, false, RollFrameCount{1, 0}},
        {10, false, RollFrameCount{1, 1}},
        {10, true, RollFrameCount{2, 0}},
        {185, false, RollFrameCount{1, 36}},
        {370, false, RollFrameCount{2, 72}},
        {473, true, RollFrameCount{1, 36}},
        {210, false, RollFrameCount{2, 40}},  // 41 frames would be too many for one roll
        {8, false, std::nullopt},
        {9, true, std::nullopt},
        {65535, false, RollFrameCount{320, 12787}},
        {65535, true, RollFrameCount{133, 4990}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << (c.detailed ? " detailed" : " simple"));
        EXPECT_EQ(EstimateRollsAndFrames(c.size, c.detailed), c.expected);
    }
}
