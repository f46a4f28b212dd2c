#pragma once

// The messages of the conversion of Access archives, for windows and the terminal alike.
// Translatable sources of the "Rollkeeper" context: call RKText() for the text and fill
// in its %1, %2, ... Line breaks are "\n" (windows convert with WindowText()).

#include "model/Texts.h"

namespace rktext {

// %1: the file.
inline constexpr char MdbNotAccess[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "%1 is not an Access 97, 2000 or 2002 database, or it is damaged.");
inline constexpr char MdbPassword[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "%1 is protected by a password. Remove the password in Access, then convert the copy.");
// %1: the file; %2: the table.
inline constexpr char MdbDamagedTable[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1 is damaged: its table \"%2\" cannot be read.");
inline constexpr char MdbMissingTable[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "%1 has no table \"%2\", so it is not an archive of rolls and frames.");
// %1: the file; %2: the table; %3: the column.
inline constexpr char MdbMissingColumn[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1: the table \"%2\" has no column \"%3\".");
inline constexpr char MdbWrongType[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "%1: the column \"%3\" of the table \"%2\" holds values of a type Rollkeeper cannot store there.");
// %1: the name given.
inline constexpr char MdbUnknownCodePage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Unknown code page \"%1\".");
inline constexpr char MdbStopped[] = QT_TRANSLATE_NOOP("Rollkeeper", "The conversion was stopped.");

// The rows that break the database's rules. %1: the table; %2: the row's position in it
// (from 1); %3: the roll number; %4: the frame number (frames only); %5: the column. A
// text may leave out any of them.
inline constexpr char MdbRollTooLong[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1, row %2 (roll %3): \"%5\" is longer than 255 characters");
inline constexpr char MdbFrameTooLong[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "%1, row %2 (roll %3, frame %4): \"%5\" is longer than 255 characters");
inline constexpr char MdbRollNoNumber[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1, row %2: the roll number is empty");
inline constexpr char MdbFrameNoNumber[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1, row %2: the roll or frame number is empty");
inline constexpr char MdbRollTwice[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1, row %2: roll %3 comes twice");
inline constexpr char MdbFrameTwice[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1, row %2: frame %4 of roll %3 comes twice");
inline constexpr char MdbFrameWithoutRoll[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1, row %2 (roll %3, frame %4): the file holds no roll %3");
inline constexpr char MdbFrameOfRefusedRoll[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1, row %2 (roll %3, frame %4): its roll %3 is refused");
inline constexpr char MdbFrameOfUnreadRoll[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "%1, row %2 (roll %3, frame %4): roll %3 is not among the rolls that could be read");
inline constexpr char MdbRollBadDate[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1, row %2 (roll %3): \"%5\" is not a valid date");
inline constexpr char MdbFrameBadDate[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "%1, row %2 (roll %3, frame %4): \"%5\" is not a valid date");

// A damaged file: what a table lost. %1: the table; %2: the rows, the page, or what
// libmdb said.
inline constexpr char MdbRowsUnread[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1: %2 rows could not be read");
inline constexpr char MdbPageDamaged[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1: page %2 of the file, one of its data pages, is damaged or missing");
inline constexpr char MdbTableLibrarySays[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1: libmdb reports \"%2\"");
// %1: what libmdb said of the file as a whole.
inline constexpr char MdbLibrarySays[] = QT_TRANSLATE_NOOP("Rollkeeper", "libmdb reports \"%1\"");

// %1: the folder.
inline constexpr char MdbTargetFolderMissing[] = QT_TRANSLATE_NOOP("Rollkeeper", "The folder %1 does not exist");

// The outcome. %1: rolls; %2: frames; %3: the new file.
inline constexpr char MdbConverted[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Converted %1 rolls and %2 frames into %3");
// %1: rolls; %2: frames.
inline constexpr char MdbRowsSkipped[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Left out %1 rolls and %2 frames that break the database's rules:");
inline constexpr char MdbRowsSkippedDamaged[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Left out %1 rolls and %2 frames that could not be read or break the database's rules:");
// %1: the table; %2: rows read; %3: rows stored.
inline constexpr char MdbCountMismatch[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "The new file holds %3 rows of %1 where %2 were read; nothing was converted.");

}  // namespace rktext
