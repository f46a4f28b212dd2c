#pragma once

// The numbers behind a frame's stored texts, as picture metadata needs them: "1/125"
// is 1/125 s, "f2.8" is 2.8, "+0.3" a third of a stop. Each reading is the exact inverse
// of the conversion that stores the text (FrameTexts.h): a text it accepts is one that
// conversion makes, and any other text ("BULB", "UNKNOWN", a hand-edited "1/125s") has
// no number, so that nothing is guessed into a picture.
//
// Pure functions; any thread.

#include <QString>

#include <cstdint>
#include <optional>

// An exact value: numerator / denominator, the denominator above 0, reduced.
struct Fraction
{
    int32_t Numerator = 0;
    int32_t Denominator = 1;

    double value() const { return double(Numerator) / Denominator; }
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// Seconds: "1/125", "2\"", "1.45\"". "HI", "LO", "BULB" and "Invalid" have none.
std::optional<Fraction> ExposureTimeOfText(const QString& text);
// The f-number of "f2.8".
std::optional<Fraction> FNumberOfText(const QString& text);
// Millimetres: "50mm" (a detailed frame) or "50" (a simple one); "-" has none.
std::optional<Fraction> FocalLengthOfText(const QString& text);
// The film speed of a roll: "400".
std::optional<int> ISOOfText(const QString& text);
// Stops, from the sixths of a stop the text was made of: "+0.3" is 1/3, "-1.0" is -1.
std::optional<Fraction> ExposureBiasOfText(const QString& text);

// The Exif ExposureProgram of "Program", "Aperture priority", ... also with " + ME".
std::optional<int> ExposureProgramOfText(const QString& text);
// The Exif MeteringMode of "Matrix", "Centre", "Spot".
std::optional<int> MeteringModeOfText(const QString& text);
// The Exif Flash of a flash type ("OFF", "TTL", "Non-TTL") and the flash mode of the same
// frame ("RED-EYE..." adds red-eye reduction). A flash mode that is not one of its texts
// makes no Flash value.
std::optional<int> FlashOfTexts(const QString& flashType, const QString& flashMode);

// A lens's focal range, "24-85mm" or "50mm".
struct FocalRange
{
    Fraction Shortest, Longest;
};
std::optional<FocalRange> LensOfText(const QString& text);

// A lens's maximum aperture at both ends, "f3.5-f4.5" or "f1.4".
struct ApertureRange
{
    Fraction AtShortest, AtLongest;
};
std::optional<ApertureRange> MaxApertureOfText(const QString& text);

// The text of a number as the Exif tables print it: "2.8", "1/3", "50".
QString DecimalText(const Fraction& value);
