#pragma once

// The texts rollkeeper-cli prints in its own words: usage, outcomes and failures of its
// commands. Like the core's texts they are translatable sources of the "Rollkeeper"
// context; call RKText() for the text and fill in its %1, %2, ... Line breaks are "\n",
// which a terminal prints as they are.
//
// Not here: what scripts read (the --json keys and the status words of its rows, the
// option names), the core's own texts (database, exchange and camera messages), and the
// values a command shows as the camera or the database holds them.

#include "model/Texts.h"

namespace cli::text {

inline constexpr char Usage[] = QT_TRANSLATE_NOOP(
    "Rollkeeper",
    "Usage: rollkeeper-cli [global options] COMMAND [options]\n\n"
    "Global options:\n"
    "  --settings FILE  settings file to use instead of Rollkeeper.ini\n"
    "  --port PORT      serial port of the camera (overrides the Port setting)\n"
    "  --demo           use a simulated camera instead of a serial port\n"
    "  --json           machine-readable output\n"
    "  -h, --help       show this help, or a command's help after it\n"
    "  --version        show the version\n\n"
    "Commands:\n");
// %1: the option.
inline constexpr char MissingValue[] = QT_TRANSLATE_NOOP("Rollkeeper", "Missing value after %1");
// %1: the words given.
inline constexpr char UnknownCommand[] = QT_TRANSLATE_NOOP("Rollkeeper", "Unknown command: %1");
inline constexpr char ShowHelp[] = QT_TRANSLATE_NOOP("Rollkeeper", "Show this help.");

// Database files. %1: the file; %2: why.
inline constexpr char CantOpen[] = QT_TRANSLATE_NOOP("Rollkeeper", "Can't open %1: %2");
inline constexpr char FileDoesNotExist[] = QT_TRANSLATE_NOOP("Rollkeeper", "The file does not exist");
// A failure while working on an open file. %1: the file; %2: why.
inline constexpr char FileFailure[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1: %2");
// %1: how many rolls; %2: how many frames; %3: the file.
inline constexpr char AddedToFile[] = QT_TRANSLATE_NOOP("Rollkeeper", "Added %1 rolls and %2 frames to %3");

// db create, db rolls, db frames
inline constexpr char DbCreateDescription[] = QT_TRANSLATE_NOOP("Rollkeeper", "Create a new, empty database file.");
inline constexpr char DbCreateFileArgument[] = QT_TRANSLATE_NOOP("Rollkeeper", "The database file (.rkdb).");
inline constexpr char ForceOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "Replace an existing file's whole content.");
inline constexpr char GiveOneDatabaseFile[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give one database file.");
// After the reason why a file that exists was not replaced.
inline constexpr char ForceReplaces[] = QT_TRANSLATE_NOOP("Rollkeeper", " (--force replaces its whole content)");
// %1: the file; %2: why.
inline constexpr char CouldNotCreate[] = QT_TRANSLATE_NOOP("Rollkeeper", "Couldn't create \"%1\": %2");
inline constexpr char DbRollsDescription[] = QT_TRANSLATE_NOOP("Rollkeeper", "List the rolls of a database file.");
inline constexpr char DbFramesDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "List the frames of one roll of a database file.");
inline constexpr char DbFramesUsage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give one database file and --roll N.");
inline constexpr char RollOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The roll number.");
// %1: the roll number.
inline constexpr char NoSuchRoll[] = QT_TRANSLATE_NOOP("Rollkeeper", "The database holds no roll %1");

// import
inline constexpr char ImportDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Import SoftTALK, PhotoSecretary, F90 and MV-1 files into a database");
inline constexpr char ImportFilesArgument[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Files, each with the roll number to import it as.");
inline constexpr char ImportUsage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give --db DB and at least one file.");
inline constexpr char DatabaseOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The database file.");
inline constexpr char ImportYesOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Import; without it the rows are only shown.");
inline constexpr char ImportSkipBadOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Import the files that can be imported and skip the others.");
inline constexpr char ImportRule[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Every file needs a roll number above 0 that no other file has and the database does not hold");
// %1: the bad files; %2: all files.
inline constexpr char NothingImported[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Nothing imported: %1 of %2 files cannot be imported");
inline constexpr char SkipBadImportsTheOthers[] = QT_TRANSLATE_NOOP("Rollkeeper", "; --skip-bad imports the others");
inline constexpr char Skipped[] = QT_TRANSLATE_NOOP("Rollkeeper", "Skipped %1 of %2 files");
inline constexpr char WouldSkip[] = QT_TRANSLATE_NOOP("Rollkeeper", "Would skip %1 of %2 files");
inline constexpr char RunAgainWithYes[] = QT_TRANSLATE_NOOP("Rollkeeper", "Run again with --yes to import.");
// %1: how many rolls; %2: how many frames.
inline constexpr char Imported[] = QT_TRANSLATE_NOOP("Rollkeeper", "Imported %1 rolls and %2 frames");

// export
inline constexpr char ExportDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Export rolls of a database as PhotoSecretary, SoftTALK or CSV files");
inline constexpr char ExportUsage[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Give --db, --format photosecretary|softtalk|csv, --rolls and --out.");
// %1: the list given.
inline constexpr char NotARollList[] = QT_TRANSLATE_NOOP("Rollkeeper", "Not a list of roll numbers: %1");
inline constexpr char ExportFormatOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "photosecretary, softtalk or csv.");
inline constexpr char ExportRollsOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Roll numbers separated by commas, or all.");
inline constexpr char ExportOutOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "File name; %n stands for the roll number.");
inline constexpr char ExportedSuccessfully[] = QT_TRANSLATE_NOOP("Rollkeeper", "Data exported successfully");
// Before a warning of the core.
inline constexpr char Warning[] = QT_TRANSLATE_NOOP("Rollkeeper", "Warning: ");

}  // namespace cli::text
