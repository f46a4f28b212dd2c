#pragma once

// The titles and words of the statistics, translatable sources of the "Rollkeeper"
// context like the program's other messages: call RKText() for the text.

#include "model/Texts.h"

namespace rktext {

inline constexpr char StatRollsPerYear[] = QT_TRANSLATE_NOOP("Rollkeeper", "Rolls per year");
inline constexpr char StatFramesPerYear[] = QT_TRANSLATE_NOOP("Rollkeeper", "Frames per year");
inline constexpr char StatRollsPerMonth[] = QT_TRANSLATE_NOOP("Rollkeeper", "Rolls per month");
inline constexpr char StatFramesPerMonth[] = QT_TRANSLATE_NOOP("Rollkeeper", "Frames per month");
inline constexpr char StatFocalLength[] = QT_TRANSLATE_NOOP("Rollkeeper", "Focal lengths");
inline constexpr char StatAperture[] = QT_TRANSLATE_NOOP("Rollkeeper", "Apertures");
inline constexpr char StatShutterSpeed[] = QT_TRANSLATE_NOOP("Rollkeeper", "Shutter speeds");
inline constexpr char StatISO[] = QT_TRANSLATE_NOOP("Rollkeeper", "Film speeds");
inline constexpr char StatExposureMode[] = QT_TRANSLATE_NOOP("Rollkeeper", "Exposure modes");
inline constexpr char StatMeterMode[] = QT_TRANSLATE_NOOP("Rollkeeper", "Metering modes");
inline constexpr char StatFlashType[] = QT_TRANSLATE_NOOP("Rollkeeper", "Flash types");
inline constexpr char StatFlashMode[] = QT_TRANSLATE_NOOP("Rollkeeper", "Flash modes");
inline constexpr char StatExposureComp[] = QT_TRANSLATE_NOOP("Rollkeeper", "Exposure compensation");
inline constexpr char StatFlashComp[] = QT_TRANSLATE_NOOP("Rollkeeper", "Flash compensation");
inline constexpr char StatFramesPerLens[] = QT_TRANSLATE_NOOP("Rollkeeper", "Frames per lens");
inline constexpr char StatFocalAperturePairs[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Most used focal length and aperture");
inline constexpr char StatWideOpenPerLens[] = QT_TRANSLATE_NOOP("Rollkeeper", "Lenses used wide open");
inline constexpr char StatFramesPerRoll[] = QT_TRANSLATE_NOOP("Rollkeeper", "Frames per roll");

// What a statistic counts.
inline constexpr char StatUnitRolls[] = QT_TRANSLATE_NOOP("Rollkeeper", "Rolls");
inline constexpr char StatUnitFrames[] = QT_TRANSLATE_NOOP("Rollkeeper", "Frames");
// Of the lenses used wide open: how many frames were taken with each lens.
inline constexpr char StatFramesWithLens[] = QT_TRANSLATE_NOOP("Rollkeeper", "Frames with the lens");
// The bin of a value left empty ("" in the database).
inline constexpr char StatNoValue[] = QT_TRANSLATE_NOOP("Rollkeeper", "(none)");
// The bin of rolls and frames without a date.
inline constexpr char StatNoDate[] = QT_TRANSLATE_NOOP("Rollkeeper", "(no date)");
// %1: focal length, %2: aperture.
inline constexpr char StatPair[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 at %2");

}  // namespace rktext
