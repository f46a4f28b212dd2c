/*
 * Checks that KeyOfText orders each column's camera texts by what they stand for rather than as
 * strings. It also checks that texts it does not recognise come back unknown, labelled with their
 * exact text. A third test checks that MaxApertureCodeAt places a zoom's widest opening between
 * its rated ends. The helper ordered sorts by each text's key Order alone, so the tests depend
 * only on that field and on Known and Label.
 */
#include "stats/ValueKeys.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The texts of a column in the order the keys give; the unknown ones dropped.
QStringList ordered(ValueColumn column, QStringList texts)
{
    // A stable sort keeps texts whose keys share an Order in the order they came in, so a given
    // input always gives the same result.
    std::stable_sort(texts.begin(), texts.end(), [column](const QString& a, const QString& b) {
        return KeyOfText(column, a).Order < KeyOfText(column, b).Order;
    });
    return texts;
}

}  // namespace

TEST(ValueKeys, ValuesSortAsWhatTheyStandForNeverAsText)
{
    // Each case holds one column's texts already in the order they stand for; that list is both
    // the expected result and the source of the input.
    const struct
    {
        ValueColumn column;
        QStringList sorted;
    } cases[] = {
        {ValueColumn::ShutterSpeed, {"BULB", "LO", "30\"", "2\"", "1.45\"", "1\"", "1/2", "1/60", "1/125", "1/1000", "1/8000", "HI"}},
        {ValueColumn::Aperture, {"f1.4", "f2", "f2.8", "f5.6", "f11", "f22"}},
        {ValueColumn::Focal, {"5", "24mm", "50", "105mm", "300mm"}},
        {ValueColumn::ISO, {"25", "100", "400", "1600", "6400"}},
        {ValueColumn::ExposureComp, {"-3.0", "-1.0", "-0.3", "0.0", "+0.3", "+1.0", "+2.0"}},
        {ValueColumn::ExposureMode, {"Program", "Program + ME", "Aperture priority", "Shutter priority", "Manual", "ME"}},
        {ValueColumn::MeterMode, {"Matrix", "Centre", "Spot"}},
        {ValueColumn::FlashType, {"OFF", "Non-TTL", "TTL"}},
        {ValueColumn::FlashMode, {"NORMAL", "SLOW", "REAR", "RED-EYE", "RED-EYE+SLOW"}},
        {ValueColumn::Lens, {"20mm", "24-85mm", "28-105mm", "50mm", "80-200mm"}},
    };
    for (const auto& each : cases) {
        QStringList shuffled = each.sorted;
        // Reversing and then sorting as text puts the list in plain string order. For Aperture
        // that is "f1.4", "f11", "f2", "f2.8", "f22", "f5.6", since '.' sorts before the digits.
        // Only an order by key can turn it back into the expected one.
        std::reverse(shuffled.begin(), shuffled.end());
        std::sort(shuffled.begin(), shuffled.end());  // as text: what must not win
        // The message joins the expected texts, so a failure shows which column's order broke.
        EXPECT_EQ(ordered(each.column, shuffled), each.sorted) << qPrintable(each.sorted.join(u' '));
        // Every listed text must also be recognised, so a passing order cannot come from unknown
        // keys that happen to land in the right place.
        for (const QString& text : each.sorted)
            EXPECT_TRUE(KeyOfText(each.column, text).Known) << qPrintable(text);
    }
}

// Near misses such as a different case ("F5.6"), an added unit or space ("1/125s", "50 mm") or a
// prefix ("ISO 400") are not matched loosely. Each of them, and the empty text, must come back
// unknown.
TEST(ValueKeys, TextsTheCameraNeverWroteAreUnknownUnderTheirOwnText)
{
    const std::pair<ValueColumn, const char*> cases[] = {
        {ValueColumn::ShutterSpeed, "Invalid"}, {ValueColumn::ShutterSpeed, "1/125s"},
        {ValueColumn::ShutterSpeed, ""},        {ValueColumn::Aperture, "UNKNOWN"},
        {ValueColumn::Aperture, "F5.6"},        {ValueColumn::Focal, "-"},
        {ValueColumn::Focal, "50 mm"},          {ValueColumn::ISO, "UNKNOWN"},
        {ValueColumn::ISO, "ISO 400"},          {ValueColumn::ExposureComp, ""},
        {ValueColumn::ExposureMode, ""},        {ValueColumn::FlashType, "UNKNOWN"},
        {ValueColumn::FlashMode, ""},           {ValueColumn::Lens, "-"},
        {ValueColumn::Lens, "Nikkor 50"},
    };
    for (const auto& [column, text] : cases) {
        const ValueKey key = KeyOfText(column, QString::fromUtf8(text));
        EXPECT_FALSE(key.Known) << text;
        // An unknown text keeps its input unchanged as its label, so it still shows as the camera
        // wrote it.
        EXPECT_EQ(key.Label, QString::fromUtf8(text));
    }
    // One focal length, whether a simple frame wrote it bare or a detailed one with its unit.
    EXPECT_EQ(KeyOfText(ValueColumn::Focal, QStringLiteral("50")).Label, QStringLiteral("50mm"));
    EXPECT_EQ(KeyOfText(ValueColumn::Focal, QStringLiteral("50mm")).Label, QStringLiteral("50mm"));
}

// The lens is a 28-105mm zoom rated f3.5-f4.5. At 28mm the result must equal the code of f3.5, and
// at 105mm the code of f4.5. A prime rated at one aperture gives that aperture's code at its own
// focal length.
TEST(ValueKeys, AZoomsWidestOpeningNarrowsOverItsRange)
{
    const int f35 = ApertureCode(QStringLiteral("f3.5"));
    const int f45 = ApertureCode(QStringLiteral("f4.5"));
    const QString lens = QStringLiteral("28-105mm");
    const QString range = QStringLiteral("f3.5-f4.5");
    EXPECT_EQ(MaxApertureCodeAt(QStringLiteral("28mm"), lens, range), f35);
    EXPECT_EQ(MaxApertureCodeAt(QStringLiteral("105mm"), lens, range), f45);
    // The 50mm value is only bounded, above f3.5's code and at most f4.5's, so the test holds for
    // any curve between the two ends. The bound also implies that narrower openings have higher
    // codes.
    const int middle = MaxApertureCodeAt(QStringLiteral("50mm"), lens, range);
    EXPECT_GT(middle, f35);
    EXPECT_LE(middle, f45);
    EXPECT_EQ(MaxApertureCodeAt(QStringLiteral("50mm"), QStringLiteral("50mm"), QStringLiteral("f1.4")),
              ApertureCode(QStringLiteral("f1.4")));
    // An unreadable aperture range gives -1, and so does an unreadable focal length on the next
    // line.
    EXPECT_EQ(MaxApertureCodeAt(QStringLiteral("50mm"), lens, QStringLiteral("UNKNOWN")), -1);
    EXPECT_EQ(MaxApertureCodeAt(QStringLiteral("-"), lens, range), -1);
}
