#pragma once

// Where a stored frame text stands among the values of its column: "1/250" after "1/125"
// as a shutter speed, "f5.6" after "f4" as an aperture, "50mm" and a simple frame's "50"
// as the same focal length. Each text is read through the frame value conversions and
// counts as a value only when the conversion makes exactly that text again, so a text the
// camera never wrote ("UNKNOWN", "-", a hand-edited "1/125s") is never guessed into a
// value: it is unknown, and counted apart under its own text.
//
// Pure functions; any thread once the program's translators are installed (the
// conversions compare translated texts).

#include <QString>

enum class ValueColumn {
    ShutterSpeed, Aperture, Focal, ISO, ExposureComp, FlashComp, ExposureMode, MeterMode,
    FlashType, FlashMode, Lens,
};

struct ValueKey
{
    bool Known = false;
    double Order = 0;  // ascending is the axis's order: long to short exposures, wide to narrow apertures
    QString Label;     // the value as shown: one label for every text of the same value
};

ValueKey KeyOfText(ValueColumn column, const QString& text);

// A lens's maximum aperture where it is used, from its stored texts: the aperture code
// at the frame's focal length, interpolated over the lens's range in thirds of a stop and
// rounded toward the smaller opening; -1 when a text names no value.
int MaxApertureCodeAt(const QString& focal, const QString& lens, const QString& maxAperture);
// The camera's aperture code of an aperture text; -1 when it names none.
int ApertureCode(const QString& aperture);
