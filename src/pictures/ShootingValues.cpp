/*
 * Turns the texts stored for a frame back into the numbers they were made from. CodeOf searches a
 * code table for the code whose forward conversion prints the given text, and that code's own
 * table entry is then read as an exact fraction by DecimalOf and normalised by Reduced. The lens
 * and maximum-aperture readers also convert their codes back and compare the result with the
 * input. DecimalText prints the fractions in the form Exif tables use.
 */
#include "pictures/ShootingValues.h"

#include "model/CodeTables.h"
#include "model/FrameTexts.h"
#include "model/Texts.h"

#include <cmath>
#include <numeric>

namespace {

// Divides both parts by their gcd, then moves any sign onto the numerator so the denominator stays
// positive. For example, 28/10 becomes 14/5, and 3/-6 becomes 1/-2 and then -1/2. A zero numerator
// over 10 becomes 0/1, because gcd(0, 10) is 10.
Fraction Reduced(int32_t numerator, int32_t denominator)
{
    const int32_t divisor = std::gcd(numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return {numerator, denominator};
}

// "2.8" as 28/10, "125" as 125/1. The code tables hold only such texts.
std::optional<Fraction> DecimalOf(const QString& text)
{
    // A text without a dot is read as a whole number. Otherwise the dot is removed and the scale
    // gains one factor of 10 for each digit after it. For example, "2.8" becomes 28/10 and then
    // 14/5, and "1.45" becomes 145/100 and then 29/20.
    const qsizetype dot = text.indexOf(u'.');
    bool ok = false;
    if (dot < 0) {
        const int whole = text.toInt(&ok);
        return ok ? std::optional(Fraction{whole, 1}) : std::nullopt;
    }
    const QString digits = text.first(dot) + text.sliced(dot + 1);
    int32_t scale = 1;
    for (qsizetype i = dot + 1; i < text.size(); ++i)
        scale *= 10;
    const int value = digits.toInt(&ok);
    return ok ? std::optional(Reduced(value, scale)) : std::nullopt;
}

// The first code whose forward text is `text`, searching the codes in order and
// passing over `other`.
template <typename ToText>
std::optional<int> CodeOf(const QString& text, int first, int last, ToText toText, int other = -1)
{
    // This is a linear search over first..last inclusive, and the codes are cast to uint8_t, so
    // the bounds must stay within 0..255. `other` lets the search for a range's second end skip
    // the code the first end took, so a text such as "24-24mm", whose two ends are two codes
    // printing the same text, finds both.
    for (int code = first; code <= last; ++code) {
        if (code != other && toText(uint8_t(code)) == text)
            return code;
    }
    return std::nullopt;
}

std::optional<int> FocalCodeOf(const QString& text, int other = -1)
{
    // The no-focal text stands for no length, so it is refused before any table code that might
    // print it can be matched.
    if (text == QLatin1StringView(NoFocal))
        return std::nullopt;
    return CodeOf(text, 0, 255, [](uint8_t code) { return FocalToText(code); }, other);
}

std::optional<int> ApertureCodeOf(const QString& text, int other = -1)
{
    return CodeOf(
        text, 0, int(ApertureTable().size()) - 1, [](uint8_t code) { return ApertureToText(code); }, other);
}

Fraction FocalOfCode(int code)
{
    // Dereferences without a check. The code must come from a CodeOf search over this same table,
    // whose entries are decimal texts.
    return *DecimalOf(QString::fromLatin1(FocalTable()[code]));
}

Fraction ApertureOfCode(int code)
{
    return *DecimalOf(QString::fromLatin1(ApertureTable()[code]));
}

}  // namespace

std::optional<Fraction> ExposureTimeOfText(const QString& text)
{
    for (const CodeText& entry : ShutterSpeedTable()) {
        const QLatin1StringView entryText(entry.Text);
        if (entryText != text)
            continue;
        // Table texts with the seconds mark are read directly. For example, "2\"" gives 2/1 and
        // "1.45\"" gives 29/20.
        if (entryText.endsWith(QLatin1Char(rktext::SecondsMark)))
            return DecimalOf(entryText.chopped(1).toString());
        // Reciprocal texts invert their denominator. For example, "1/125" reads 125/1, and
        // Reduced(1, 125) gives 1/125.
        if (entryText.startsWith(QLatin1StringView("1/"))) {
            const std::optional<Fraction> denominator = DecimalOf(entryText.sliced(2).toString());
            if (!denominator)
                return std::nullopt;
            return Reduced(denominator->Denominator, denominator->Numerator);
        }
        return std::nullopt;  // HI, LO, BULB, Invalid: no length of time
    }
    return std::nullopt;
}

std::optional<Fraction> FNumberOfText(const QString& text)
{
    const std::optional<int> code = ApertureCodeOf(text);
    return code ? std::optional(ApertureOfCode(*code)) : std::nullopt;
}

std::optional<Fraction> FocalLengthOfText(const QString& text)
{
    // Removing the unit lets both a detailed "50mm" and a simple "50" match the same focal code.
    const QLatin1StringView unit(rktext::Millimetres);
    const QString bare = text.endsWith(unit) ? text.chopped(unit.size()) : text;
    const std::optional<int> code = FocalCodeOf(bare);
    return code ? std::optional(FocalOfCode(*code)) : std::nullopt;
}

std::optional<int> ISOOfText(const QString& text)
{
    // Code 0 is not searched. The result is read from the table entry of the matched code, not
    // from the input text.
    const std::optional<int> code =
        CodeOf(text, 1, int(ISOTable().size()) - 1, [](uint8_t code) { return ISOToText(code); });
    return code ? std::optional(QLatin1StringView(ISOTable()[*code]).toInt()) : std::nullopt;
}

std::optional<Fraction> ExposureBiasOfText(const QString& text)
{
    // Texts are limited to +-20 stops, so several codes share "+20.0" and "-20.0": the
    // code nearest the text's own number stands for it.
    std::optional<int> nearest;
    // Codes 0..127 are positive sixths and codes 128..255 wrap to negative ones. For example, code
    // 250 gives -6, and Reduced(-6, 6) is -1. For "+20.0", the code whose sixths are closest to
    // 120 wins. Because the comparison is strict, the first code found wins a tie.
    const double stops = text.toDouble();
    for (int code = 0; code < 256; ++code) {
        if (EVToText(uint8_t(code)) != text)
            continue;
        const int sixths = code < 128 ? code : code - 256;
        if (!nearest || std::abs(sixths / 6.0 - stops) < std::abs(*nearest / 6.0 - stops))
            nearest = sixths;
    }
    return nearest ? std::optional(Reduced(*nearest, 6)) : std::nullopt;
}

std::optional<int> ExposureProgramOfText(const QString& text)
{
    // The frame's modes 1 to 4 (program, aperture priority, shutter priority, manual) as
    // Exif counts them.
    static constexpr int kExifProgram[] = {0, 2, 3, 4, 1};
    // Tries the plain mode texts first, then the " + ME" forms. Frame modes 1..4 map to Exif
    // values 2, 3, 4 and 1, and index 0 is never used because the search starts at 1.
    for (const bool multiple : {false, true}) {
        const std::optional<int> mode =
            CodeOf(text, 1, 4, [multiple](uint8_t mode) { return ExposureModeToText(mode, multiple); });
        if (mode)
            return kExifProgram[*mode];
    }
    return std::nullopt;
}

std::optional<int> MeteringModeOfText(const QString& text)
{
    // Matrix is Exif's "pattern", centre-weighted its "center weighted average".
    static constexpr int kExifMetering[] = {0, 5, 2, 3};
    // Frame meter modes 1, 2 and 3 become Exif values 5, 2 and 3.
    const std::optional<int> mode = CodeOf(text, 1, 3, [](uint8_t mode) { return MeterModeToText(mode); });
    return mode ? std::optional(kExifMetering[*mode]) : std::nullopt;
}

std::optional<int> FlashOfTexts(const QString& flashType, const QString& flashMode)
{
    const std::optional<int> type = CodeOf(flashType, 1, 3, [](uint8_t type) { return FlashTypeToText(type); });
    const std::optional<int> mode = CodeOf(flashMode, 0, 5, [](uint8_t mode) { return FlashModeToText(mode); });
    // Both texts must match, even when the flash type is off.
    if (!type || !mode)
        return std::nullopt;
    constexpr int kFired = 0x01;
    constexpr int kRedEye = 0x40;
    if (*type == 1)
        return 0;  // the flash was off: Exif's "no flash"
    // Bit 0x01 means the flash fired, and mode 4 or 5 adds red-eye bit 0x40. For example, TTL with
    // mode 4 gives 0x41 (65).
    return kFired | (*mode == 4 || *mode == 5 ? kRedEye : 0);
}

std::optional<FocalRange> LensOfText(const QString& text)
{
    const QLatin1StringView unit(rktext::Millimetres);
    if (!text.endsWith(unit))
        return std::nullopt;
    const QString range = text.chopped(unit.size());
    // Only the first dash splits the range, so "24-85mm" gives "24" and "85". A text without a
    // dash uses one code for both ends.
    const qsizetype dash = range.indexOf(u'-');
    const std::optional<int> shortest = FocalCodeOf(dash < 0 ? range : range.first(dash));
    // Two ends of one text ("24-24mm") are two codes that share it.
    const std::optional<int> longest =
        dash < 0 || !shortest ? shortest : FocalCodeOf(range.sliced(dash + 1), *shortest);
    // Read back through the forward conversion, so that only its own texts pass.
    if (!shortest || !longest || LensToText(uint8_t(*shortest), uint8_t(*longest)) != text)
        return std::nullopt;
    return FocalRange{FocalOfCode(*shortest), FocalOfCode(*longest)};
}

std::optional<ApertureRange> MaxApertureOfText(const QString& text)
{
    // Same split as for lenses: "f3.5-f4.5" gives "f3.5" and "f4.5". The unknown-aperture code is
    // refused even when its text matches, so it never becomes a number.
    const qsizetype dash = text.indexOf(u'-');
    const std::optional<int> atShortest = ApertureCodeOf(dash < 0 ? text : text.first(dash));
    const std::optional<int> atLongest =
        dash < 0 || !atShortest ? atShortest : ApertureCodeOf(text.sliced(dash + 1), *atShortest);
    if (!atShortest || !atLongest || *atShortest == ApertureUnknownCode || *atLongest == ApertureUnknownCode
        || MaxApertureToText(uint8_t(*atShortest), uint8_t(*atLongest)) != text)
        return std::nullopt;
    return ApertureRange{ApertureOfCode(*atShortest), ApertureOfCode(*atLongest)};
}

QString DecimalText(const Fraction& value)
{
    // Whole numbers print plainly. A numerator of ±1, or a denominator that does not divide 10000,
    // prints as a fraction, so 1/125 gives "1/125" and 2/3 gives "2/3". Anything else prints as a
    // decimal of up to 6 significant digits, so 14/5 gives "2.8" and 29/20 gives "1.45".
    if (value.Denominator == 1)
        return QString::number(value.Numerator);
    if (value.Numerator == 1 || value.Numerator == -1 || (10000 % value.Denominator != 0))
        return QStringLiteral("%1/%2").arg(value.Numerator).arg(value.Denominator);
    return QString::number(value.value(), 'g', 6);
}
