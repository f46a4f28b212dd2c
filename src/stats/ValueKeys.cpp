#include "stats/ValueKeys.h"

#include "model/CodeTables.h"
#include "model/FrameTexts.h"
#include "model/Texts.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <span>

namespace {

const QLatin1StringView Millimetres(rktext::Millimetres);

ValueKey unknown(const QString& text)
{
    return {false, 0, text};
}

// Seconds of a shutter speed text as the camera's table writes it: "1/250", "2\"",
// "1.45\"". BULB is held open as long as the photographer likes, so it goes before the
// longest timed exposure; LO (below the range) after it, HI (above) after the fastest.
ValueKey shutterSpeed(const QString& text)
{
    if (ShutterSpeedToText(TextToShutterSpeed(text)) != text)
        return unknown(text);
    double seconds = 0;
    if (text == QLatin1StringView("BULB"))
        seconds = 1e7;
    else if (text == QLatin1StringView("LO"))
        seconds = 1e6;
    else if (text == QLatin1StringView("HI"))
        seconds = 0;
    else if (text.startsWith(QLatin1StringView("1/")))
        seconds = 1.0 / text.mid(2).toDouble();
    else if (text.endsWith(QLatin1Char(rktext::SecondsMark)))
        seconds = text.chopped(1).toDouble();
    else
        return unknown(text);  // "Invalid": the camera could not tell
    return {true, -seconds, text};
}

ValueKey aperture(const QString& text)
{
    const uint8_t code = TextToAperture(text);
    if (code == ApertureUnknownCode || ApertureToText(code) != text)
        return unknown(text);
    return {true, double(code), text};
}

// A detailed frame stores "50mm", a simple one "50": the same focal length.
ValueKey focal(const QString& text)
{
    const QString bare = text.endsWith(Millimetres) ? text.chopped(2) : text;
    const uint8_t code = TextToFocal(bare);
    if (code == 0 || FocalToText(code) != bare)
        return unknown(text);
    return {true, double(code), bare + Millimetres};
}

ValueKey iso(const QString& text)
{
    const uint8_t code = TextToISO(text);
    if (code == 0 || ISOToText(code) != text)
        return unknown(text);
    return {true, double(code), text};
}

ValueKey ev(const QString& text)
{
    const uint8_t code = TextToEV(text);
    if (text.isEmpty() || EVToText(code) != text)
        return unknown(text);
    return {true, double(int8_t(code)), text};
}

// An enumerated value in the order of its codes; a frame of a multiple exposure follows
// its mode, and a simple frame's bare "ME" comes last.
ValueKey enumerated(std::span<const char* const> texts, const QString& text, bool multipleExposure)
{
    const QString suffix = QLatin1StringView(" + ") + RKText(rktext::MultipleExposure);
    for (size_t value = 0; value < texts.size(); ++value) {
        if (texts[value] == nullptr || *texts[value] == '\0' || texts[value] == rktext::Unknown)
            continue;
        const QString name = RKText(texts[value]);
        if (text == name)
            return {true, double(value), text};
        if (multipleExposure && text == name + suffix)
            return {true, value + 0.5, text};
    }
    if (multipleExposure && text == RKText(rktext::MultipleExposure))
        return {true, double(texts.size()), text};
    return unknown(text);
}

// "24-85mm" or "50mm", by its shortest and then its longest focal length.
ValueKey lens(const QString& text)
{
    if (!text.endsWith(Millimetres))
        return unknown(text);
    const QStringList ends = text.chopped(2).split(QLatin1Char('-'));
    if (ends.size() > 2)
        return unknown(text);
    const uint8_t shortest = TextToFocal(ends.first());
    const uint8_t longest = TextToFocal(ends.last());
    if (shortest == 0 || longest == 0 || LensToText(shortest, longest) != text)
        return unknown(text);
    return {true, shortest * 256.0 + longest, text};
}

}  // namespace

ValueKey KeyOfText(ValueColumn column, const QString& text)
{
    switch (column) {
    case ValueColumn::ShutterSpeed: return shutterSpeed(text);
    case ValueColumn::Aperture: return aperture(text);
    case ValueColumn::Focal: return focal(text);
    case ValueColumn::ISO: return iso(text);
    case ValueColumn::ExposureComp:
    case ValueColumn::FlashComp: return ev(text);
    case ValueColumn::ExposureMode: return enumerated(rktext::ExposureModes, text, true);
    case ValueColumn::MeterMode: return enumerated(rktext::MeterModes, text, false);
    case ValueColumn::FlashType: return enumerated(rktext::FlashTypes, text, false);
    case ValueColumn::FlashMode: return enumerated(rktext::FlashModes, text, false);
    case ValueColumn::Lens: return lens(text);
    }
    return unknown(text);
}

int ApertureCode(const QString& text)
{
    const uint8_t code = TextToAperture(text);
    return code == ApertureUnknownCode || ApertureToText(code) != text ? -1 : code;
}

int MaxApertureCodeAt(const QString& focalText, const QString& lensText, const QString& maxAperture)
{
    const QStringList ends = maxAperture.split(QLatin1Char('-'));
    if (ends.size() > 2)
        return -1;
    const int atShortest = ApertureCode(ends.first());
    const int atLongest = ApertureCode(ends.last());
    if (atShortest < 0 || atLongest < 0)
        return -1;
    if (atShortest == atLongest)
        return atShortest;
    const ValueKey range = lens(lensText);
    const ValueKey at = focal(focalText);
    if (!range.Known || !at.Known)
        return -1;
    // The codes run in even steps of focal length and aperture alike, so a zoom's opening
    // narrows between its ends about as its codes do.
    const QStringList lensEnds = lensText.chopped(2).split(QLatin1Char('-'));
    const int shortest = TextToFocal(lensEnds.first());
    const int longest = TextToFocal(lensEnds.last());
    const int code = int(at.Order);
    if (longest <= shortest || code <= shortest)
        return atShortest;
    if (code >= longest)
        return atLongest;
    const double share = double(code - shortest) / (longest - shortest);
    return int(std::ceil(atShortest + share * (atLongest - atShortest)));
}
