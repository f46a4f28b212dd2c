/*
 * Tests that a frame record becomes one text per table column. The detailed frame below is the
 * base for every test: each test changes a few codes and checks which columns change, including
 * the cases where the flash is off, the lens is unknown or the frame is a simple one. The last
 * test checks that FrameTextCache gives exactly the texts FrameColumnTexts gives, on a first pass
 * and on a second pass over the same frames.
 */
#include "model/ColumnTexts.h"

#include <gtest/gtest.h>

namespace {

// A detailed frame (recording mode 1) with a code in every field. The test below expects, for
// example, shutter code 42 to read as "1/125", exposure difference 250 as "-1.0" and flash
// compensation 255 as "-0.2".
TRKFrame DetailedFrame()
{
    TRKFrame frame;
    frame.RecordingMode = 1;
    frame.ShutterSpeed = 42;
    frame.Aperture = 30;
    frame.Focal = 80;
    frame.FlashType = 3;
    frame.LensMinFocal = 54;
    frame.LensMaxFocal = 98;
    frame.MaxApertureAtMin = 22;
    frame.MaxApertureAtMax = 26;
    frame.ExposureValueDiff = 250;
    frame.ExposureComp = 2;
    frame.FlashComp = 255;
    frame.ExposureMode = 4;
    frame.MeterMode = 1;
    frame.FlashMode = 3;
    frame.MultipleExposure = true;
    return frame;
}

}  // namespace

TEST(ColumnTexts, DetailedFrameFillsEveryColumn)
{
    // The texts are listed in FrameRowTexts' field order, so this line also fixes the order of the
    // columns.
    const FrameRowTexts expected{"1/125", "f5.6", "50mm", "TTL", "24-85mm", "f3.5-f4.5",
                                     "Manual + ME", "Matrix", "-1.0", "+0.3", "REAR", "-0.2"};
    EXPECT_EQ(FrameColumnTexts(DetailedFrame()), expected);
}

TEST(ColumnTexts, FlashOffLeavesFlashModeAndCompensationEmpty)
{
    // Flash types 1 and 129 both read as "OFF"; with the flash off, the flash mode and
    // compensation are left blank while the exposure compensation is still shown.
    for (const uint8_t flashType : {uint8_t(1), uint8_t(129)}) {
        TRKFrame frame = DetailedFrame();
        frame.FlashType = flashType;
        const FrameRowTexts texts = FrameColumnTexts(frame);
        EXPECT_EQ(texts.FlashType, "OFF");
        EXPECT_EQ(texts.FlashMode, "");
        EXPECT_EQ(texts.FlashComp, "");
        EXPECT_EQ(texts.ExposureComp, "+0.3");
    }
    // With a non-TTL flash, the flash compensation is shown even at zero ("0.0"), but flash mode 0
    // still gives an empty text.
    TRKFrame nonTTL = DetailedFrame();
    nonTTL.FlashType = 2;
    nonTTL.FlashMode = 0;
    nonTTL.FlashComp = 0;
    EXPECT_EQ(FrameColumnTexts(nonTTL).FlashMode, "");
    EXPECT_EQ(FrameColumnTexts(nonTTL).FlashComp, "0.0");
}

TEST(ColumnTexts, DetailedFrameWithoutLensInformation)
{
    TRKFrame frame = DetailedFrame();
    // A zero focal length gives "-" and not "0mm"; a lens with zero bounds gives "-" as well.
    frame.Focal = 0;
    frame.LensMinFocal = 0;
    frame.LensMaxFocal = 0;
    const FrameRowTexts texts = FrameColumnTexts(frame);
    EXPECT_EQ(texts.Focal, "-");
    EXPECT_EQ(texts.Lens, "-");
}

TEST(ColumnTexts, SimpleFrameKeepsOnlyItsOwnValues)
{
    // Values a simple record does not carry are ignored even when set; any recording
    // mode other than 1 counts as simple.
    for (const uint8_t mode : {uint8_t(0), uint8_t(2)}) {
        // Flash type 1 is set here so that "OFF" is the expected flash text in both modes.
        TRKFrame frame = DetailedFrame();
        frame.RecordingMode = mode;
        frame.FlashType = 1;
        FrameRowTexts expected;
        expected.ShutterSpeed = "1/125";
        expected.Aperture = "f5.6";
        // A simple frame shows its focal length without the "mm" that a detailed frame adds.
        expected.Focal = "50";
        expected.FlashType = "OFF";
        expected.ExposureMode = "ME";
        EXPECT_EQ(FrameColumnTexts(frame), expected) << int(mode);

        frame.MultipleExposure = false;
        expected.ExposureMode = "";
        EXPECT_EQ(FrameColumnTexts(frame), expected) << int(mode);
    }
}

TEST(ColumnTexts, RollISO)
{
    const std::pair<int, const char*> cases[] = {{19, "400"}, {0, "UNKNOWN"}, {40, "??"}};
    for (const auto& [iso, text] : cases) {
        TRKRoll roll;
        roll.ISO = static_cast<uint8_t>(iso);
        EXPECT_EQ(RollISOText(roll), QString::fromLatin1(text)) << iso;
    }
}

// The adder takes its texts from a cache that makes each text once: every frame must get
// exactly FrameColumnTexts' texts, also when its codes were met before in other columns
// or other frames.
TEST(ColumnTexts, TheCacheGivesFrameColumnTextsForEveryFrame)
{
    // The loops make 3 modes × 2 × 4 flash types × 2 variants = 48 frames.
    QList<TRKFrame> frames;
    for (const uint8_t mode : {uint8_t(0), uint8_t(1), uint8_t(2)}) {
        for (const bool multiple : {false, true}) {
            for (const uint8_t flashType : {uint8_t(0), uint8_t(1), uint8_t(3), uint8_t(129)}) {
                TRKFrame frame = DetailedFrame();
                frame.RecordingMode = mode;
                frame.MultipleExposure = multiple;
                frame.FlashType = flashType;
                frames << frame;
                // The second variant makes several columns hold the same code (focal and lens
                // bounds 80, and three EV fields that are equal), so any cache keyed on the code
                // alone, without the column, would give a wrong text.
                frame.Focal = 0;
                frame.LensMinFocal = frame.LensMaxFocal = 80;
                frame.MaxApertureAtMin = frame.MaxApertureAtMax;
                frame.ExposureComp = frame.FlashComp = frame.ExposureValueDiff;
                frames << frame;
            }
        }
    }
    FrameTextCache cache;
    // The second pass reads texts that are already cached; the first pass fills the cache.
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < frames.size(); ++i)
            EXPECT_EQ(cache.texts(frames[i]), FrameColumnTexts(frames[i])) << "frame " << i << ", pass " << pass;
    }
}
