/*
 * Tests the conversions between frame codes and their texts in both directions. Text-to-code cases
 * go through ExpectCodes, which prints the failing text. Code-to-text cases are gathered into
 * tables first and then compared. The cases fix which spellings the readers take, such as unit
 * suffixes, prefixes, decimal commas and case, and which spellings fall back to 0 or another
 * default code.
 */
#include "model/FrameTexts.h"

#include <gtest/gtest.h>

namespace {

// One expected code for one input text.
struct ReverseCase
{
    const char* text;
    int code;
};

// Each text is converted from UTF-8 to a QString before it is passed in, so the converters are
// tested on QString input.
template <typename Convert>
void ExpectCodes(Convert convert, std::initializer_list<ReverseCase> cases)
{
    for (const ReverseCase& c : cases)
        EXPECT_EQ(convert(QString::fromUtf8(c.text)), c.code) << '"' << c.text << '"';
}

}  // namespace

TEST(FrameTexts, TextToShutterSpeed)
{
    // "1/125" and "125" both give 42, and "1/2" and "2" both give 6, so a bare number is read as a
    // fraction of a second. An s, S or " suffix marks whole seconds. A bare "1.1" gives 1 but
    // "1.1s" gives 255. Unreadable text, a space before the unit and "1/125s" all give 0.
    ExpectCodes(TextToShutterSpeed, {
        {"1/125", 42}, {"125", 42},     {"2s", 250},     {"2S", 250},    {"2\"", 250},
        {"1/2", 6},    {"2", 6},        {"1/3", 9},      {"HI", 79},     {"BULB", 225},
        {"LO", 224},   {"20s", 229},    {"1.45s", 112},  {"Invalid", 113}, {"8000", 78},
        {"1.1", 1},    {"1.1s", 255},   {"1\"", 0},      {"fast", 0},    {"", 0},
        {"30 s", 0},   {"1/125s", 0},
    });
}

TEST(FrameTexts, TextToAperture)
{
    // The reader takes an f, F/ or "f " prefix and a decimal comma: "5,6" gives 30, the same code
    // as "F/5.6". Only the exact text "UNKNOWN" gives 100; the lowercase form gives 0.
    ExpectCodes(TextToAperture, {
        {"f2.8", 18},  {"F/5.6", 30},  {"5,6", 30},     {"f/2,8", 18},  {"f 1.4", 6},
        {"11", 41},    {"f1.1", 1},    {"1", 0},        {"UNKNOWN", 100}, {"unknown", 0},
        {"f/95", 0},   {"", 0},        {"f", 0},
    });
}

TEST(FrameTexts, TextToFocalIsoAndEV)
{
    // Only a lowercase "mm" is accepted, after or before the number ("mm50" gives 80); "50 mm" and
    // "50MM" give 0. A "-" gives 0, the code shown as "-".
    ExpectCodes(TextToFocal, {
        {"50mm", 80}, {"50", 80}, {"24mm", 54}, {"85mm", 98}, {"-", 0}, {"5.5", 2},
        {"135mm", 114}, {"7600", 254}, {"mm50", 80}, {"50 mm", 0}, {"50MM", 0}, {"", 0},
    });
    ExpectCodes(TextToISO, {
        {"400", 19}, {"6", 1}, {"6400", 31}, {"UNKNOWN", 0}, {"ISO 400", 0}, {"", 0},
    });
    // A positive value may omit its sign. Negative values wrap below 256: -0.2 gives 255, -1.0
    // gives 250 and -20.0 gives 128. A decimal comma is not accepted here, unlike in apertures.
    ExpectCodes(TextToEV, {
        {"0.3", 2},     {"+0.3", 2},    {"+20.0", 120}, {"20.0", 120}, {"-20.0", 128},
        {"0.0", 0},     {"-1.0", 250},  {"1.0", 6},     {"-0.2", 255}, {"abc", 0},
        {"", 0},        {"+0.0", 0},    {"0,3", 0},
    });
}

TEST(FrameTexts, EnumeratedValues)
{
    struct Case { QString text; QString expected; };
    // Flash type 128 and 129 read as 0 and 1, and flash mode 133 reads as 5, but meter mode 129
    // does not read as 1. A multiple exposure adds " + ME" even to an unknown mode.
    const Case cases[] = {
        {FlashTypeToText(0), ""},          {FlashTypeToText(1), "OFF"},
        {FlashTypeToText(2), "Non-TTL"},   {FlashTypeToText(3), "TTL"},
        {FlashTypeToText(4), "UNKNOWN"},   {FlashTypeToText(5), "??"},
        {FlashTypeToText(128), ""},        {FlashTypeToText(129), "OFF"},
        {FlashModeToText(0), ""},          {FlashModeToText(1), "NORMAL"},
        {FlashModeToText(2), "SLOW"},      {FlashModeToText(3), "REAR"},
        {FlashModeToText(4), "RED-EYE"},   {FlashModeToText(5), "RED-EYE+SLOW"},
        {FlashModeToText(6), "??"},        {FlashModeToText(133), "RED-EYE+SLOW"},
        {MeterModeToText(0), "??"},        {MeterModeToText(1), "Matrix"},
        {MeterModeToText(2), "Centre"},    {MeterModeToText(3), "Spot"},
        {MeterModeToText(4), "??"},        {MeterModeToText(129), "??"},
        {ExposureModeToText(1, false), "Program"},
        {ExposureModeToText(2, false), "Aperture priority"},
        {ExposureModeToText(3, false), "Shutter priority"},
        {ExposureModeToText(4, true), "Manual + ME"},
        {ExposureModeToText(0, true), "?? + ME"},
        {ExposureModeToText(5, false), "??"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);

    // "None" in any case gives 0. Every other unrecognised text, including a lowercase "ttl" or
    // "off" and the empty text, gives 4, which FlashTypeToText shows as "UNKNOWN".
    ExpectCodes(TextToFlashType, {
        {"TTL", 3}, {"Non-TTL", 2}, {"OFF", 1}, {"None", 0}, {"none", 0}, {"NONE", 0},
        {"ttl", 4}, {"off", 4}, {"", 4}, {"UNKNOWN", 4},
    });
}

TEST(FrameTexts, LensAndMaxAperture)
{
    struct Case { QString text; QString expected; };
    // A lens with a bound of 0 or 255 reads as "-". Equal bounds give one focal length. Codes 51
    // and 52 still give a range even though both read as 22mm.
    const Case cases[] = {
        {LensToText(54, 98), "24-85mm"},    {LensToText(80, 80), "50mm"},
        {LensToText(0, 98), "-"},           {LensToText(98, 255), "-"},
        {LensToText(51, 52), "22-22mm"},    // two codes of one text are still a range
        {MaxApertureToText(22, 26), "f3.5-f4.5"}, {MaxApertureToText(30, 30), "f5.6"},
        {MaxApertureToText(100, 26), "UNKNOWN"},  {MaxApertureToText(22, 100), "f3.5"},
        {MaxApertureToText(79, 26), "?\?-f4.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(FrameTexts, TextToFocalAndLens)
{
    struct Case { const char* text; FocalAndLens expected; };
    // The focal length comes before the lens range, with or without "mm" and with or without a
    // space before the parenthesis. A lone focal length is used for both lens bounds. A range cut
    // short repeats its first bound, and unreadable parts give 0.
    const Case cases[] = {
        {"50mm (24-85mm)", {80, 54, 98}},
        {"35mm (28mm-70mm)", {68, 60, 92}},  // as the PhotoSecretary exporter writes it
        {"35 (28-70)", {68, 60, 92}},        // as the SoftTALK exporter writes it
        {"50mm(24-85mm)", {80, 54, 98}},
        {"50mm", {80, 80, 80}},              // a prime lens
        {"50mm (50mm)", {80, 80, 80}},
        {"50 (24", {80, 54, 54}},
        {"50mm (", {80, 0, 0}},
        {"(", {0, 0, 0}},
        {"(-)", {0, 0, 0}},
        {")(-", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"zoom (wide-tele)", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const FocalAndLens result = TextToFocalAndLens(QString::fromUtf8(c.text));
        EXPECT_EQ(result, c.expected) << c.text << " gave " << int(result.Focal) << ", "
                                      << int(result.LensMinFocal) << ", "
                                      << int(result.LensMaxFocal);
    }
}
