#pragma once

// The messages of the database layer that a user sees: the outcomes of a download
// comparison, the adder's failures, the causes of a database file failing as a whole and
// the engine check at start-up. Like the model's texts they are translatable sources of
// the "Rollkeeper" context; call RKText() for the text and fill in its %1, %2, ...
//
// Line breaks are "\n". The program's windows, whose message texts break lines with
// CR LF, convert with WindowText(); a terminal prints them as they are.

#include "model/Texts.h"

namespace rktext {

inline constexpr char NothingNew[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "There doesn't appear to be any new rolls/frames to add.");
inline constexpr char DifferentCamera[] = QT_TRANSLATE_NOOP(
    "Rollkeeper",
    "This appears to be shooting data from a different camera.\nPlease create a new "
    "database to store this shooting data in.");

// The adder. A failure is one of the first three texts (the two insertion texts
// followed by their numbers), a line break, the error's kind, " - " and its message.
inline constexpr char AddingFailed[] = QT_TRANSLATE_NOOP("Rollkeeper", "Adding failed: ");
inline constexpr char RollInsertionFailed[] = QT_TRANSLATE_NOOP("Rollkeeper", "Roll insertion failed: ");
inline constexpr char FrameInsertionFailed[] = QT_TRANSLATE_NOOP("Rollkeeper", "Frame insertion failed: ");
inline constexpr char AddingStopped[] = QT_TRANSLATE_NOOP("Rollkeeper", "Adding stopped.");
// Ends the failure of an all-or-nothing add, on a line of its own.
inline constexpr char NothingStored[] = QT_TRANSLATE_NOOP("Rollkeeper", "None of the rolls and frames were stored.");
// On a line of its own after a refused row's failure, followed by the error's kind and message.
inline constexpr char RowsBeforeNotStored[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The rows added just before were not stored: ");
inline constexpr char TwoAddsAtOnce[] = QT_TRANSLATE_NOOP("Rollkeeper", "Can't add two rollsets at once");
inline constexpr char AdderNotCreated[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Failed to create thread for adding rollset: ");

// The stages of opening a database file. Each is followed by the failure's kind, " - "
// and its message.
inline constexpr char OpeningConnectionFailed[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Error while opening database connection: ");
inline constexpr char OpeningRollTableFailed[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Error while opening roll table: ");
inline constexpr char OpeningFrameTableFailed[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Error while opening frame table: ");

// A database file failing as a whole.
inline constexpr char DatabaseReadOnly[] = QT_TRANSLATE_NOOP("Rollkeeper", "The database file is read-only");
inline constexpr char DiskFull[] = QT_TRANSLATE_NOOP("Rollkeeper", "The disk is full");
inline constexpr char DatabaseLocked[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The database is locked by another program");
// %1: the file, quoted for a shell when it needs it.
inline constexpr char DatabaseDamaged[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The database file is damaged (run `sqlite3 %1 'pragma integrity_check'`)");

// The engine check; %1 is the SQLite version the program needs, and the engine's
// download address follows each text.
inline constexpr char EngineNothingWorks[] = QT_TRANSLATE_NOOP(
    "Rollkeeper",
    "SQLite %1 or later and a working SQLite engine are not available.\nPlease download and install them from\n");
inline constexpr char EngineTooOld[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "SQLite %1 or later not available, please download and\ninstall it from ");
inline constexpr char EngineSchemaFails[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "The SQLite engine can't create a database, please download and\ninstall SQLite from ");

// Why a file cannot be opened or made as a database; a connection's failure carries one
// of these as its message.
inline constexpr char IsDirectory[] = QT_TRANSLATE_NOOP("Rollkeeper", "It is a directory");
inline constexpr char FileDoesNotExist[] = QT_TRANSLATE_NOOP("Rollkeeper", "The file does not exist");
inline constexpr char NotRegularFile[] = QT_TRANSLATE_NOOP("Rollkeeper", "It is not a regular file");
inline constexpr char FolderReadOnly[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The folder of the database file is read-only");
// %1: the folder.
inline constexpr char FolderMissing[] = QT_TRANSLATE_NOOP("Rollkeeper", "The folder %1 does not exist");
inline constexpr char FileExists[] = QT_TRANSLATE_NOOP("Rollkeeper", "The file exists");
inline constexpr char UnknownDatabaseType[] = QT_TRANSLATE_NOOP("Rollkeeper", "Unknown database type");
inline constexpr char NoTemporaryName[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "No free name for a temporary file");
// %1: the file.
inline constexpr char NamedFileDoesNotExist[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The file %1 does not exist");
inline constexpr char LogNotFoldedIn[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The write-ahead log of %1 could not be folded in");
inline constexpr char NotRollkeeperDatabase[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "It is not a Rollkeeper database");
// %1: a table.
inline constexpr char TableMissing[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "It is not a Rollkeeper database: table %1 is missing");
// %1: a trigger.
inline constexpr char TriggerMissing[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "It is not a Rollkeeper database: trigger %1 is missing");
inline constexpr char ColumnsDiffer[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "It is not a Rollkeeper database: the columns of table %1 differ");
// %1: the file's schema version.
inline constexpr char MadeByNewerVersion[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "It was made by a newer version of Rollkeeper (schema version %1)");
inline constexpr char MadeByOlderVersion[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "It was made by an older version of Rollkeeper and must be opened for writing once to be upgraded");

// A row the database refuses. %1 is the table, %2 its column or the row's key ("RollNumber
// 3"), %3 the value given or the engine's own message.
inline constexpr char NotWholeNumber[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1.%2: \"%3\" is not a 32-bit whole number");
inline constexpr char NotADay[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1.%2: \"%3\" is not a day YYYY-MM-DD");
inline constexpr char RowChangedElsewhere[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "The row of %1 was changed or removed by another program; refresh the table and edit it again");
inline constexpr char RowStillReferred[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Rows of another table still refer to the row of %1 with %2 (%3)");
inline constexpr char KeyTaken[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 already holds a row with %2");
inline constexpr char RowRefersToNothing[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The row of %1 with %2 refers to a row that does not exist (%3)");
// A key column without a value, in a row's key ("RollNumber (empty)").
inline constexpr char EmptyKey[] = QT_TRANSLATE_NOOP("Rollkeeper", "(empty)");
// What an add kept of a roll set, when it kept nothing.
inline constexpr char NothingWasStored[] = QT_TRANSLATE_NOOP("Rollkeeper", "Nothing was stored");
// What an add kept of each roll, sentences joined by "; ". %1: a roll number, or numbers
// and ranges of them ("41–43, 45"); %2 and %3: the frames kept and expected.
inline constexpr char RollAdded[] = QT_TRANSLATE_NOOP("Rollkeeper", "roll %1 was added");
inline constexpr char RollsAdded[] = QT_TRANSLATE_NOOP("Rollkeeper", "rolls %1 were added");
inline constexpr char RollAddedWithoutFrames[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "roll %1 was added without its frames");
inline constexpr char RollsAddedWithoutFrames[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "rolls %1 were added without their frames");
inline constexpr char RollAddedPartly[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "roll %1 was added with %2 of its %3 frames");
inline constexpr char NothingOfRoll[] = QT_TRANSLATE_NOOP("Rollkeeper", "nothing of roll %1 was stored");
inline constexpr char NothingOfRolls[] = QT_TRANSLATE_NOOP("Rollkeeper", "nothing of rolls %1 was stored");

}  // namespace rktext
