// The numbers behind the stored frame texts: each reading inverts the conversion that
// stores the text, over every code, and refuses every other text.

#include "pictures/ShootingValues.h"

#include "model/CodeTables.h"
#include "model/FrameTexts.h"

#include <gtest/gtest.h>

namespace {

// Rebuilds a shutter text from seconds. Under a second it is "1/" and the reciprocal, e.g. {10,11}
// gives "1/1.1". Otherwise it is the decimal with a double quote, e.g. {29,20} gives "1.45\"".
// Both numbers are taken to be positive.
QString ShutterTextOf(const Fraction& seconds)
{
    if (seconds.Numerator < seconds.Denominator)
        return QStringLiteral("1/") + DecimalText(Fraction{seconds.Denominator, seconds.Numerator});
    return DecimalText(seconds) + u'"';
}

// Turns texts into std::string, so gtest prints both sides readably when they differ.
std::string Text(const QString& text)
{
    return text.toStdString();
}

}  // namespace

TEST(ShootingValues, EveryStoredTextReadsBackToItself)
{
    // Every byte code is tried for each field, so each stored text must read back to the number it
    // came from.
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const QString shutter = ShutterSpeedToText(uint8_t(code));
        const std::optional<Fraction> seconds = ExposureTimeOfText(shutter);
        // A shutter text has a time only in its "1/…" or seconds-with-quote form. Any other code's
        // text must give none.
        const bool timed = shutter.startsWith(QLatin1String("1/")) || shutter.endsWith(u'"');
        ASSERT_EQ(seconds.has_value(), timed) << Text(shutter);
        if (seconds) {
            EXPECT_EQ(Text(ShutterTextOf(*seconds)), Text(shutter));
        }

        const QString aperture = ApertureToText(uint8_t(code));
        const std::optional<Fraction> fNumber = FNumberOfText(aperture);
        // Only codes inside the aperture table have an f-number; every other code's text must be
        // refused.
        ASSERT_EQ(fNumber.has_value(), code < int(ApertureTable().size()));
        if (fNumber) {
            EXPECT_EQ(Text(QLatin1Char('f') + DecimalText(*fNumber)), Text(aperture));
        }

        const QString focal = FocalToText(uint8_t(code));
        const std::optional<Fraction> millimetres = FocalLengthOfText(focal);
        // Codes 0 and 255 give focal texts with no length. Any other code also reads with an "mm"
        // suffix and as a prime lens whose two ends are that length.
        ASSERT_EQ(millimetres.has_value(), code != 0 && code != 255);
        if (millimetres) {
            EXPECT_EQ(Text(DecimalText(*millimetres)), Text(focal));
            EXPECT_EQ(FocalLengthOfText(focal + QStringLiteral("mm")), millimetres);
            const std::optional<FocalRange> prime = LensOfText(LensToText(uint8_t(code), uint8_t(code)));
            ASSERT_TRUE(prime.has_value());
            EXPECT_EQ(prime->Shortest, *millimetres);
            EXPECT_EQ(prime->Longest, *millimetres);
        }

        const QString iso = ISOToText(uint8_t(code));
        const std::optional<int> speed = ISOOfText(iso);
        // Only ISO codes 1 to 31 give a speed.
        ASSERT_EQ(speed.has_value(), code >= 1 && code <= 31) << Text(iso);
        if (speed) {
            EXPECT_EQ(Text(QString::number(*speed)), Text(iso));
        }

        // Sixths of a stop: the text of the code the number stands for is the same text.
        const QString ev = EVToText(uint8_t(code));
        // Every EV code has a bias whose denominator divides 6. So the numerator times
        // 6/denominator counts sixths of a stop: 1/3 gives 1×2 = 2. The uint8_t cast turns a
        // negative count such as -2 into 254.
        const std::optional<Fraction> stops = ExposureBiasOfText(ev);
        ASSERT_TRUE(stops.has_value());
        ASSERT_EQ(6 % stops->Denominator, 0);
        const int sixths = stops->Numerator * (6 / stops->Denominator);
        EXPECT_EQ(Text(EVToText(uint8_t(sixths))), Text(ev));
    }
}

TEST(ShootingValues, ExactNumbers)
{
    EXPECT_EQ(ExposureTimeOfText(QStringLiteral("1/125")), (Fraction{1, 125}));
    // Decimals become exact reduced fractions: 1/1.1 is 10/11, 1.45 is 29/20, and "+0.3" is read
    // as a third, not 3/10.
    EXPECT_EQ(ExposureTimeOfText(QStringLiteral("1/1.1")), (Fraction{10, 11}));
    EXPECT_EQ(ExposureTimeOfText(QStringLiteral("2\"")), (Fraction{2, 1}));
    EXPECT_EQ(ExposureTimeOfText(QStringLiteral("1.45\"")), (Fraction{29, 20}));
    EXPECT_EQ(FNumberOfText(QStringLiteral("f2.8")), (Fraction{14, 5}));
    EXPECT_EQ(FocalLengthOfText(QStringLiteral("5.5mm")), (Fraction{11, 2}));
    EXPECT_EQ(ExposureBiasOfText(QStringLiteral("+0.3")), (Fraction{1, 3}));
    EXPECT_EQ(ExposureBiasOfText(QStringLiteral("-20.0")), (Fraction{-20, 1}));
    EXPECT_EQ(ExposureBiasOfText(QStringLiteral("+20.0")), (Fraction{20, 1}));
    EXPECT_EQ(ExposureBiasOfText(QStringLiteral("0.0")), (Fraction{0, 1}));
    EXPECT_EQ(ISOOfText(QStringLiteral("400")), 400);
}

TEST(ShootingValues, ModesAndFlash)
{
    const struct
    {
        int mode;
        int exif;
    } programs[] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    for (const auto& c : programs) {
        EXPECT_EQ(ExposureProgramOfText(ExposureModeToText(uint8_t(c.mode), false)), c.exif);
        EXPECT_EQ(ExposureProgramOfText(ExposureModeToText(uint8_t(c.mode), true)), c.exif);
    }
    EXPECT_EQ(MeteringModeOfText(MeterModeToText(1)), 5);
    EXPECT_EQ(MeteringModeOfText(MeterModeToText(2)), 2);
    EXPECT_EQ(MeteringModeOfText(MeterModeToText(3)), 3);

    const struct
    {
        int type;
        int mode;
        std::optional<int> flash;
    } flashes[] = {{1, 0, 0}, {3, 1, 0x01}, {2, 2, 0x01}, {3, 4, 0x41}, {3, 5, 0x41}, {4, 1, std::nullopt}};
    for (const auto& c : flashes)
        EXPECT_EQ(FlashOfTexts(FlashTypeToText(uint8_t(c.type)), FlashModeToText(uint8_t(c.mode))), c.flash)
            << c.type << " " << c.mode;
}

TEST(ShootingValues, LensesAndTheirApertures)
{
    // Steps of 5 and 11 sample the pairs rather than try all of them. Each lens text must read
    // back as its two focal lengths.
    for (int shortest = 1; shortest < 255; shortest += 5) {
        for (int longest = shortest; longest < 255; longest += 11) {
            const QString text = LensToText(uint8_t(shortest), uint8_t(longest));
            const std::optional<FocalRange> lens = LensOfText(text);
            ASSERT_TRUE(lens.has_value()) << Text(text);
            EXPECT_EQ(lens->Shortest, FocalLengthOfText(FocalToText(uint8_t(shortest))));
            EXPECT_EQ(lens->Longest, FocalLengthOfText(FocalToText(uint8_t(longest))));
        }
    }
    const int apertures = int(ApertureTable().size());
    // Every pair of table codes, equal ones included, must read back as the two f-numbers.
    for (int first = 0; first < apertures; ++first) {
        for (int second = 0; second < apertures; ++second) {
            const QString text = MaxApertureToText(uint8_t(first), uint8_t(second));
            const std::optional<ApertureRange> range = MaxApertureOfText(text);
            ASSERT_TRUE(range.has_value()) << Text(text);
            EXPECT_EQ(range->AtShortest, FNumberOfText(ApertureToText(uint8_t(first))));
            EXPECT_EQ(range->AtLongest, FNumberOfText(ApertureToText(uint8_t(second))));
        }
    }
}

TEST(ShootingValues, TextsNoConversionMadeHaveNoNumber)
{
    // Texts that come close to a stored form must all be refused: a missing "f", a comma for the
    // point, a unit suffix, a leading space, an unsigned or over-long bias, a bias past 20.
    for (const char* text : {"", "BULB", "HI", "LO", "Invalid", "??", "125", "1/125s", "2s", " 1/125"})
        EXPECT_FALSE(ExposureTimeOfText(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "UNKNOWN", "??", "2.8", "f/2.8", "F2.8", "f2,8", "f3.5-f4.5"})
        EXPECT_FALSE(FNumberOfText(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "-", "-mm", "50 mm", "51", "50mm (24-85mm)"})
        EXPECT_FALSE(FocalLengthOfText(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "UNKNOWN", "??", "401", "ISO 400"})
        EXPECT_FALSE(ISOOfText(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "0.3", "+0.30", "0", "-0.0", "+21.0", "abc"})
        EXPECT_FALSE(ExposureBiasOfText(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "ME", "Manual+ME", "manual", "??"})
        EXPECT_FALSE(ExposureProgramOfText(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "-", "24-85", "24mm-85mm", "24-85-105mm", "50-50mm", "51mm"})
        EXPECT_FALSE(LensOfText(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "UNKNOWN", "f3.5-UNKNOWN", "f3.5-f3.5", "f3.5-4.5", "3.5", "f2.8-f2.8"})
        EXPECT_FALSE(MaxApertureOfText(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(FlashOfTexts(QStringLiteral("TTL"), QStringLiteral("slow")));
    EXPECT_FALSE(FlashOfTexts(QStringLiteral("None"), QString()));
}
