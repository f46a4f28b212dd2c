#pragma once

// Why the settings file cannot be read or written, as the program settings window and the
// start-up show it. Translatable sources of the "Rollkeeper" context; call RKText().

#include "model/Texts.h"

namespace rktext {

// %1: the file, %2: the reason.
inline constexpr char CouldntWriteSettings[] = QT_TRANSLATE_NOOP("Rollkeeper", "Couldn't write \"%1\": %2");
inline constexpr char NoSettingsDirectory[] = QT_TRANSLATE_NOOP("Rollkeeper", "couldn't create the directory");
inline constexpr char BrokenUtf16[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "is UTF-16 text that is cut short or broken");
inline constexpr char HoldsNul[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "holds NUL characters, so it is not a text file (save it as UTF-8)");
// %1: one of the two texts above.
inline constexpr char SettingsTextProblem[] = QT_TRANSLATE_NOOP("Rollkeeper", "The settings text %1");
// %1: the file, %2: the most characters the database takes.
inline constexpr char PhotographerTooLong[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The Photographer setting in %1 is longer than %2 characters");

}  // namespace rktext
