#pragma once

// The exchange layer's messages: why a file cannot be imported or an export refused.
// Unlike the stored words of ExchangeTexts.h these are read by the user only, so they are
// translated; translatable sources of the "Rollkeeper" context, call RKText().

#include "model/Texts.h"

namespace rktext {

// Where an import stopped, after the quoted file name: ", line 12", ", field "ISO"".
inline constexpr char AtLine[] = QT_TRANSLATE_NOOP("Rollkeeper", ", line %1");
inline constexpr char AtField[] = QT_TRANSLATE_NOOP("Rollkeeper", ", field \"%1\"");
// %1: the most frames a file's roll may hold.
inline constexpr char TooManyFrames[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "more than %1 frames; a roll holds at most %1");
inline constexpr char LongerThan[] = QT_TRANSLATE_NOOP("Rollkeeper", "longer than %1 characters");
inline constexpr char EndsInsideHeader[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "the file ends inside its header (byte %1)");
inline constexpr char NoValueForColumn[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "the line has no value for this column");
inline constexpr char NotAFrameNumber[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "\"%1\" is not a frame number from 0 to %2");
inline constexpr char FrameAlreadyOnLine[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "frame %1 is already on line %2");

// Exports refused before anything is written.
inline constexpr char NoRollToExport[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "No roll to export; nothing was exported");
inline constexpr char RollNotInDatabase[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Roll %1 is not in the database; nothing was exported");
inline constexpr char RollsNotInDatabase[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Rolls %1 are not in the database; nothing was exported");
inline constexpr char NamesDirectory[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "names a directory, not a file");

}  // namespace rktext
