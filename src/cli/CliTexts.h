/*
 * Holds every text the command-line tool prints for a user to read, as character arrays marked for
 * translation and grouped by the command that uses them. QT_TRANSLATE_NOOP leaves each array as
 * the plain source text at compile time and only marks it for extraction under the "Rollkeeper"
 * context, so translation happens when RKText looks the text up. Texts that take values name their
 * placeholders in the comment above them, and QString::arg fills %1, %2, ... in the order of its
 * calls. Texts that begin or end with punctuation or a space are pieces joined to another text.
 */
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

// Ends at the "Commands:" heading with no command listed, because printUsage writes this text and
// then one padded line per command. The option names here are the ones runCli compares literally,
// so renaming an option means changing both places, and a translation has to keep them as they are
// for the help to stay true.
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
// Has no placeholder and reads as a reason, the shape that CantOpen's %2 takes, giving for example
// "Can't open x.rkdb: The file does not exist".
inline constexpr char FileDoesNotExist[] = QT_TRANSLATE_NOOP("Rollkeeper", "The file does not exist");
// A failure while working on an open file. %1: the file; %2: why.
inline constexpr char FileFailure[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1: %2");
// %1: how many rolls; %2: how many frames; %3: the file.
inline constexpr char AddedToFile[] = QT_TRANSLATE_NOOP("Rollkeeper", "Added %1 rolls and %2 frames to %3");

// db create, db rolls, db frames
inline constexpr char DbCreateDescription[] = QT_TRANSLATE_NOOP("Rollkeeper", "Create a new, empty database file.");
// The .rkdb extension named here is only text; this file makes no check of it.
inline constexpr char DbCreateFileArgument[] = QT_TRANSLATE_NOOP("Rollkeeper", "The database file (.rkdb).");
// Says that --force replaces an existing file's content. ForceReplaces repeats that hint after a
// refusal, so the two texts describe one rule and should change together.
inline constexpr char ForceOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "Replace an existing file's whole content.");
inline constexpr char GiveOneDatabaseFile[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give one database file.");
// After the reason why a file that exists was not replaced.
inline constexpr char ForceReplaces[] = QT_TRANSLATE_NOOP("Rollkeeper", " (--force replaces its whole content)");
// %1: the file; %2: why.
inline constexpr char CouldNotCreate[] = QT_TRANSLATE_NOOP("Rollkeeper", "Couldn't create \"%1\": %2");
inline constexpr char DbRollsDescription[] = QT_TRANSLATE_NOOP("Rollkeeper", "List the rolls of a database file.");
inline constexpr char DbFramesDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "List the frames of one roll of a database file.");
// Its "--roll N" is the option that RollOption describes, and the usage texts of the pictures
// commands name that option the same way.
inline constexpr char DbFramesUsage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give one database file and --roll N.");
inline constexpr char RollOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The roll number.");
// %1: the roll number.
inline constexpr char NoSuchRoll[] = QT_TRANSLATE_NOOP("Rollkeeper", "The database holds no roll %1");

// import
inline constexpr char ImportDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Import SoftTALK, PhotoSecretary, F90 and MV-1 files into a database");
// Each file carries its own roll number, and ImportRule below sets the conditions on those
// numbers.
inline constexpr char ImportFilesArgument[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Files, each with the roll number to import it as.");
inline constexpr char ImportUsage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give --db DB and at least one file.");
inline constexpr char DatabaseOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The database file.");
inline constexpr char ImportYesOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Import; without it the rows are only shown.");
inline constexpr char ImportSkipBadOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Import the files that can be imported and skip the others.");
// Sets three conditions per file: a roll number above 0, no number shared with another file of the
// same run, and none the database already holds. For example, two files both given 12 break the
// rule.
inline constexpr char ImportRule[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Every file needs a roll number above 0 that no other file has and the database does not hold");
// %1: the bad files; %2: all files.
inline constexpr char NothingImported[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Nothing imported: %1 of %2 files cannot be imported");
// Begins with "; " so it can follow NothingImported on the same line, as in "Nothing imported: 2
// of 5 files cannot be imported; --skip-bad imports the others".
inline constexpr char SkipBadImportsTheOthers[] = QT_TRANSLATE_NOOP("Rollkeeper", "; --skip-bad imports the others");
// Skipped reports what --skip-bad left out. WouldSkip is its counterpart for a run without --yes,
// which ImportYesOption says only shows the rows. Both take two counts, filled in order by arg.
inline constexpr char Skipped[] = QT_TRANSLATE_NOOP("Rollkeeper", "Skipped %1 of %2 files");
inline constexpr char WouldSkip[] = QT_TRANSLATE_NOOP("Rollkeeper", "Would skip %1 of %2 files");
// The closing line that a run without --yes calls for, since ImportYesOption says such a run only
// shows rows.
inline constexpr char RunAgainWithYes[] = QT_TRANSLATE_NOOP("Rollkeeper", "Run again with --yes to import.");
// %1: how many rolls; %2: how many frames.
inline constexpr char Imported[] = QT_TRANSLATE_NOOP("Rollkeeper", "Imported %1 rolls and %2 frames");

// convert
inline constexpr char ConvertDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Convert an Access archive (.mdb) of the older Windows program into a new database file.");
// Tells the user the archive is only read; ConvertForceOption speaks of replacing the target file,
// never the archive.
inline constexpr char ConvertSourceArgument[] = QT_TRANSLATE_NOOP("Rollkeeper", "The Access archive (.mdb), only read.");
inline constexpr char ConvertTargetArgument[] = QT_TRANSLATE_NOOP("Rollkeeper", "The new database file (.rkdb).");
inline constexpr char ConvertUsage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give the archive and the new database file.");
// The adjacent literals join into one string at compile time, so this is a single text covering
// two cases: rows the database refuses, and rows of a damaged archive that could not be read.
inline constexpr char ConvertSkipBadOption[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Convert the rows the database accepts and leave out the ones it would refuse; of a damaged "
                  "archive, convert the rows that could be read.");
inline constexpr char ConvertForceOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "Replace an existing database file.");
// The default code page named here is only words and has to match the code page actually used when
// none is given.
inline constexpr char ConvertCodePageOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The code page of Access 97 texts (default windows-1252).");
// %1: how many rows; %2: the archive.
inline constexpr char NothingConverted[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Nothing converted: %1 rows of %2 break the database's rules; --skip-bad converts the others");
// %1: the archive.
inline constexpr char NothingConvertedDamaged[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Nothing converted: %1 is damaged; --skip-bad converts the rows that could be read and the "
                  "database accepts");
// %1: the table; %2: rows read; %3: rows to read.
inline constexpr char ReadingRows[] = QT_TRANSLATE_NOOP("Rollkeeper", "Reading %1 %2/%3");
// %1: rows written; %2: rows to write.
inline constexpr char WritingRows[] = QT_TRANSLATE_NOOP("Rollkeeper", "Writing rows %1/%2");

// export
inline constexpr char ExportDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Export rolls of a database as PhotoSecretary, SoftTALK or CSV files");
// The three format names are the values --format takes, as ExportFormatOption repeats: lower case,
// separated here by "|".
inline constexpr char ExportUsage[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Give --db, --format photosecretary|softtalk|csv, --rolls and --out.");
// %1: the list given.
inline constexpr char NotARollList[] = QT_TRANSLATE_NOOP("Rollkeeper", "Not a list of roll numbers: %1");
inline constexpr char ExportFormatOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "photosecretary, softtalk or csv.");
// "all" is the one word --rolls takes besides numbers, as in "3,7,12" or "all"; NotARollList
// reports any other value with the list given in %1.
inline constexpr char ExportRollsOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Roll numbers separated by commas, or all.");
// %n is not a QString::arg marker, since arg replaces only %1 to %99, so it reaches the user as
// written. It stands for the roll number in the --out name, so "roll-%n" names roll 12's file
// "roll-12".
inline constexpr char ExportOutOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "File name; %n stands for the roll number.");
inline constexpr char ExportedSuccessfully[] = QT_TRANSLATE_NOOP("Rollkeeper", "Data exported successfully");
// Before a warning of the core.
inline constexpr char Warning[] = QT_TRANSLATE_NOOP("Rollkeeper", "Warning: ");

// download, decode, detect
inline constexpr char DownloadDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Download the shooting data from the camera.");
// --image-out and --from-image form a pair: a download can save the raw image, and a later run can
// read that file in place of the camera. DecodeDescription and ImageArgument describe the same
// kind of file.
inline constexpr char ImageOutOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Also save the camera's raw memory image to FILE.");
inline constexpr char DownloadDatabaseOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Add the new rolls and frames to this database file.");
// --create matters only together with --db: it lets the download create the database file when it
// is missing.
inline constexpr char CreateOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Create the database file when it does not exist.");
inline constexpr char FromImageOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Read a memory image saved by --image-out instead of the camera.");
// %1: the argument.
inline constexpr char UnexpectedArgument[] = QT_TRANSLATE_NOOP("Rollkeeper", "Unexpected argument: %1");
// %1: the percentage done.
inline constexpr char Downloading[] = QT_TRANSLATE_NOOP("Rollkeeper", "Downloading %1%");
// %1: the file; %2: why.
inline constexpr char CouldNotWrite[] = QT_TRANSLATE_NOOP("Rollkeeper", "Couldn't write \"%1\": %2");
inline constexpr char DecodeDescription[] = QT_TRANSLATE_NOOP("Rollkeeper", "Decode a saved memory image of the camera.");
inline constexpr char ImageArgument[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The memory image, as saved by download --image-out.");
// The usage failure of decode, which takes exactly one image.
inline constexpr char GiveOneImage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give one memory image.");
// Describes what detect shows for each file, the exchange format and a proposed roll number, the
// roll number that import needs for every file.
inline constexpr char DetectDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Show the exchange format and proposed roll number of files");
inline constexpr char DetectFilesArgument[] = QT_TRANSLATE_NOOP("Rollkeeper", "Files to examine.");
inline constexpr char NoFileGiven[] = QT_TRANSLATE_NOOP("Rollkeeper", "No file given");

// camera custom-settings, camera presets
inline constexpr char CustomReadDescription[] = QT_TRANSLATE_NOOP("Rollkeeper", "Read the camera's custom settings.");
inline constexpr char CustomWriteDescription[] = QT_TRANSLATE_NOOP("Rollkeeper", "Write custom settings to the camera.");
// The 22 digits match the count of settings CSM01 to CSM22 that NotASetting names. NotAPresetText,
// PresetToSaveOption and SaveNeedsPreset state the same length, so a change of length touches all
// of them.
inline constexpr char PresetOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The settings as a 22-digit preset text.");
inline constexpr char FromPresetOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The settings of a saved preset.");
// "repeatable" means --set may be given more than once, each time as NAME=VALUE, for example --set
// CSM15=2 --set CSM03=1. NotASetting reports a bad name and SettingCannotBe a bad value.
inline constexpr char SetOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "Change one setting, e.g. CSM15=2 (repeatable).");
// --preset and --from-preset each give a whole set of settings, so only one of them may be given.
// CustomWriteUsage covers the case where none of the three options is given.
inline constexpr char PresetOrFromPreset[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give --preset or --from-preset, not both.");
inline constexpr char CustomWriteUsage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give --preset, --from-preset or --set.");
// %1: the preset text.
inline constexpr char PresetLine[] = QT_TRANSLATE_NOOP("Rollkeeper", "Preset: %1");
inline constexpr char CustomSettingsStored[] = QT_TRANSLATE_NOOP("Rollkeeper", "Custom settings stored in camera: %1");
// %1: the setting's two-digit number; %2: the value.
inline constexpr char SettingCannotBe[] = QT_TRANSLATE_NOOP("Rollkeeper", "CSM%1 cannot be \"%2\"");
// %1: the text given.
inline constexpr char NotAPresetText[] = QT_TRANSLATE_NOOP("Rollkeeper", "\"%1\" is not a preset text of 22 digits");
// Takes the text given in %1, as NotAPresetText does. Its range CSM01..CSM22 names the settings by
// two-digit number, the form SettingCannotBe's %1 uses.
inline constexpr char NotASetting[] = QT_TRANSLATE_NOOP("Rollkeeper", "\"%1\" is not CSM01..CSM22=VALUE");
// %1: the preset's name; %2: its faults; %3: the preset text it loads as.
inline constexpr char StoredPresetNotValid[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Warning: preset \"%1\" is not valid: %2. It loads as %3.");
// %1: the name given.
inline constexpr char NoSuchPreset[] = QT_TRANSLATE_NOOP("Rollkeeper", "No preset named \"%1\".");
// Follows StoredPresetNotValid when a saved preset fails its checks: the text tells the user
// nothing went to the camera and the preset must be saved again.
inline constexpr char NothingWrittenSavePreset[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Nothing was written; save the preset again with valid settings.");
inline constexpr char PresetsDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "List, show, save or delete custom settings presets.");
// Lists the four actions of presets. show, save and delete need a NAME, and save also needs
// --preset with 22 digits, as PresetsUsage and SaveNeedsPreset state.
inline constexpr char PresetsActionArgument[] = QT_TRANSLATE_NOOP("Rollkeeper", "list, show NAME, save NAME or delete NAME.");
inline constexpr char PresetToSaveOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The 22-digit preset text to save.");
inline constexpr char PresetsUsage[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Give list, show NAME, save NAME --preset TEXT22 or delete NAME.");
inline constexpr char SaveNeedsPreset[] = QT_TRANSLATE_NOOP("Rollkeeper", "save needs --preset with a text of 22 digits.");

// camera data-settings, data-size, delete-data
inline constexpr char DataReadDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Read the camera's shooting data settings and what it holds.");
// %1: the number of bytes.
inline constexpr char DataSize[] = QT_TRANSLATE_NOOP("Rollkeeper", "Data size: %1 bytes");
// data-settings changes the settings only while the camera holds no data; DataSizeDescription and
// DeleteDataDescription cover seeing and clearing what it holds.
inline constexpr char DataWriteDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Change the camera's shooting data settings (only while it holds no data).");
// Each of these three options takes one of two words: delete or stop, on or off, simple or
// detailed. OptionTakes reports any other value with both words filled in; its %1 is the option
// name without dashes, since the text adds "--" itself.
inline constexpr char MemoryFullOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "When the memory is full: delete or stop.");
inline constexpr char RecordOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "Record shooting data: on or off.");
// simple and detailed are the recording modes of the memory image, whose frame records are 5 or 13
// bytes long.
inline constexpr char ModeOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "Recording mode: simple or detailed.");
// %1: the option; %2, %3: the two values it takes; %4: the value given.
inline constexpr char OptionTakes[] = QT_TRANSLATE_NOOP("Rollkeeper", "--%1 takes %2 or %3, not \"%4\".");
inline constexpr char DataWriteUsage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give --memory-full, --record or --mode.");
inline constexpr char DataSettingsStored[] = QT_TRANSLATE_NOOP("Rollkeeper", "Data settings stored in camera");
inline constexpr char DataSizeDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Read how many bytes of shooting data the camera holds.");
// Deleting needs --yes. DeleteNeedsYes explains a run without it, and DeleteYesOption describes
// the flag itself.
inline constexpr char DeleteDataDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Delete the shooting data in the camera (needs --yes).");
inline constexpr char DeleteYesOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "Really delete the shooting data.");
inline constexpr char DeleteNeedsYes[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Deleting the shooting data cannot be undone; give --yes to do it.");
inline constexpr char DataDeleted[] = QT_TRANSLATE_NOOP("Rollkeeper", "Shooting data deleted");

// The camera and its memory images.
// %1: why.
inline constexpr char DemoNotStarted[] = QT_TRANSLATE_NOOP("Rollkeeper", "Couldn't start the simulated camera: %1");
// After the text of a camera that has no port.
inline constexpr char GivePort[] = QT_TRANSLATE_NOOP("Rollkeeper", ": give --port PORT, or --demo for the simulated camera");
// What a file that is too large is not.
inline constexpr char MemoryImageOfTheCamera[] = QT_TRANSLATE_NOOP("Rollkeeper", "a memory image of the camera");
// %1: the file; %2: why.
inline constexpr char NotAMemoryImage[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 is not a memory image of the camera: %2");

// A downloaded or decoded roll set. %1: a count.
inline constexpr char OneRoll[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 roll, ");
// Singular and plural are separate texts rather than one %n text. The roll texts end in ", " while
// the frame texts do not, so a roll text followed by a frame text gives "1 roll, 12 frames" or "3
// rolls, 1 frame".
inline constexpr char Rolls[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 rolls, ");
inline constexpr char OneFrame[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 frame");
inline constexpr char Frames[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 frames");
// %1: the roll number.
inline constexpr char RollHeading[] = QT_TRANSLATE_NOOP("Rollkeeper", "Roll %1");
// %1: the film speed.
inline constexpr char ISOHeading[] = QT_TRANSLATE_NOOP("Rollkeeper", "ISO %1");
inline constexpr char NoFrames[] = QT_TRANSLATE_NOOP("Rollkeeper", "(no frames)");
// Heads frames that belong to no roll, such as the frames DecodeShootingData reads before any roll
// header, which carry roll number 0.
inline constexpr char FramesOfNoRoll[] = QT_TRANSLATE_NOOP("Rollkeeper", "Frames of no roll in the data");
// Fourteen headings, each marked separately so each is translated on its own; the array holds
// pointers because it holds several texts.
inline constexpr const char* FrameTableHeadings[] = {
    QT_TRANSLATE_NOOP("Rollkeeper", "Frame"),      QT_TRANSLATE_NOOP("Rollkeeper", "Shutter"),
    QT_TRANSLATE_NOOP("Rollkeeper", "Aperture"),   QT_TRANSLATE_NOOP("Rollkeeper", "Focal"),
    QT_TRANSLATE_NOOP("Rollkeeper", "Lens"),       QT_TRANSLATE_NOOP("Rollkeeper", "Max aperture"),
    QT_TRANSLATE_NOOP("Rollkeeper", "Exposure"),   QT_TRANSLATE_NOOP("Rollkeeper", "Meter"),
    QT_TRANSLATE_NOOP("Rollkeeper", "EV diff"),    QT_TRANSLATE_NOOP("Rollkeeper", "Exp. comp"),
    QT_TRANSLATE_NOOP("Rollkeeper", "Flash"),      QT_TRANSLATE_NOOP("Rollkeeper", "Flash mode"),
    QT_TRANSLATE_NOOP("Rollkeeper", "Flash comp"), QT_TRANSLATE_NOOP("Rollkeeper", "Multiple"),
};
// A frame of a multiple exposure, in the frame table.
inline constexpr char Yes[] = QT_TRANSLATE_NOOP("Rollkeeper", "yes");

// report
inline constexpr char ReportDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Run a report on a database and save its pages to a file.");
// report runs in one of two ways: with --db, --report and --out to write pages, or with --list to
// show the reports found.
inline constexpr char ReportUsage[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Give --db DB, --report FILE.frf and --out FILE, or --list.");
inline constexpr char ReportFileOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The report file (.frf).");
inline constexpr char ReportOutOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The file to write.");
// %1: the format names.
inline constexpr char ReportFormatOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1; without it the extension of --out says.");
inline constexpr char ReportRollsOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Only these rolls, numbers separated by commas.");
inline constexpr char ReportListOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "List the reports of the program's and your report folders.");
// --pdf-a applies to PDF output only; PdfAOnlyForPdf rejects it with any other format, naming that
// format in %1.
inline constexpr char ReportPdfAOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Write the PDF in its archival form, PDF/A-1b.");
// %1: the format.
inline constexpr char PdfAOnlyForPdf[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "--pdf-a is for a PDF, not for the format %1");
// %1: the format given; %2: the format names.
inline constexpr char UnknownReportFormat[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Unknown format \"%1\" (known: %2)");
// %1: the file.
inline constexpr char NoFormatOfFile[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Give --format: the extension of %1 names no format");
inline constexpr char PreparingReport[] = QT_TRANSLATE_NOOP("Rollkeeper", "Preparing the report");
// %1: the number of pages; %2: the format.
inline constexpr char ExportingPages[] = QT_TRANSLATE_NOOP("Rollkeeper", "Writing %1 pages as %2");
// Page counts have singular texts of their own beside the plural ones, as the roll and frame
// counts do.
inline constexpr char ExportingOnePage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Writing %1 page as %2");
// %1: the number of pages; %2: the file.
inline constexpr char ReportWritten[] = QT_TRANSLATE_NOOP("Rollkeeper", "Wrote %1 pages to %2");
inline constexpr char ReportWrittenOnePage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Wrote %1 page to %2");
// Ends in a colon, so it introduces further output rather than standing as a full sentence.
inline constexpr char NoReports[] = QT_TRANSLATE_NOOP("Rollkeeper", "No reports in the report folders:");
// This is a failure of the platform rather than of the database or the options: reports need the
// graphics even when they only write pages to a file.
inline constexpr char NeedsGraphics[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Reports need the graphics of the platform, which could not be started");

// pictures link, pictures batch, pictures write-metadata
inline constexpr char PicturesLinkDescription[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Link a picture file to one frame of a roll.");
inline constexpr char PicturesLinkUsage[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Give --db DB, --roll N, --frame F and one picture file.");
// --frame picks one frame of the roll that --roll names. NoSuchFrame reports a pair the database
// lacks, for example "Roll 12 holds no frame 40".
inline constexpr char FrameOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The frame number.");
inline constexpr char PictureFileArgument[] = QT_TRANSLATE_NOOP("Rollkeeper", "The picture file.");
// %1: the file.
inline constexpr char NotAPictureFile[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1 is not a picture file of a type the program reads");
// %1: the file.
inline constexpr char PictureFileMissing[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 does not exist");
// %1: the roll number; %2: the frame number.
inline constexpr char NoSuchFrame[] = QT_TRANSLATE_NOOP("Rollkeeper", "Roll %1 holds no frame %2");
// %1: the frame number; %2: the file.
inline constexpr char FrameLinked[] = QT_TRANSLATE_NOOP("Rollkeeper", "Frame %1: %2");
// batch links pictures by the frame numbers found in their names, where link takes one file and
// one frame. FramesLinked then counts the frames linked against all frames of the roll.
inline constexpr char PicturesBatchDescription[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Link the pictures of a folder to the frames of a roll by the frame numbers in their names.");
inline constexpr char PicturesBatchUsage[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Give --db DB, --roll N and --dir D.");
inline constexpr char DirOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The folder holding the pictures.");
// %1: the folder.
inline constexpr char NoSuchFolder[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 is not a folder");
// %1: frames linked; %2: frames of the roll.
inline constexpr char FramesLinked[] = QT_TRANSLATE_NOOP("Rollkeeper", "Linked pictures to %1 of %2 frames");
inline constexpr char WriteMetadataDescription[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Write the shooting data of frames into their linked pictures (Exif and XMP).");
// --roll and --all exclude each other, and --sidecar-name counts only together with --sidecar;
// this usage text states both rules.
inline constexpr char WriteMetadataUsage[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Give --db DB and either --roll N or --all; --sidecar-name=stem|ext only with --sidecar.");
inline constexpr char AllRollsOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "Every roll of the database.");
// With --sidecar the Exif and XMP data go into NAME.xmp beside each picture, and the picture file
// itself is not changed.
inline constexpr char SidecarOption[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Write NAME.xmp beside each picture instead; the pictures are not changed.");
// Gives three naming rules: stem always gives NAME.xmp, ext always gives NAME.EXT.xmp, and without
// the option NAME.EXT.xmp is used only where two pictures of one folder share a NAME. So a.jpg and
// a.tif give a.jpg.xmp and a.tif.xmp, while b.jpg gives b.xmp. SharedNameSidecars lists those
// shared-name cases.
inline constexpr char SidecarNameOption[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "How sidecars are named: stem (NAME.xmp) or ext (NAME.EXT.xmp) for every picture. "
                  "Without it NAME.xmp, and NAME.EXT.xmp for pictures whose NAME another picture of the folder shares.");
// A dry run lists the writes and changes no file; MetadataDryRunSummary and UnchangedValue belong
// to that listing.
inline constexpr char DryRunOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Only list what would be written; no file is changed.");
// %1: the stored values, each with its column, separated by commas.
inline constexpr char LeftOutValues[] = QT_TRANSLATE_NOOP("Rollkeeper", "  left out (no number): %1");
// %1: written; %2: skipped; %3: failed.
inline constexpr char MetadataSummary[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1 written, %2 skipped, %3 failed");
// %1: written; %2: holding every value already; %3: skipped; %4: failed.
inline constexpr char MetadataSummaryUnchanged[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1 written, %2 already up to date, %3 skipped, %4 failed");
// %1: the sidecars, separated by commas.
inline constexpr char SharedNameSidecars[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Pictures that share a name with another picture of their folder got sidecars named "
                  "NAME.EXT.xmp: %1");
// %1: listed; %2: skipped; %3: failed.
inline constexpr char MetadataDryRunSummary[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1 would be written, %2 skipped, %3 failed; nothing was changed");
// After an item of a dry run that the file holds already.
inline constexpr char UnchangedValue[] = QT_TRANSLATE_NOOP("Rollkeeper", " (unchanged)");
// Covers the case where no frame of the chosen rolls has a linked picture, so write-metadata has
// nothing to write.
inline constexpr char NoLinkedPictures[] = QT_TRANSLATE_NOOP("Rollkeeper", "No frame of these rolls has a picture");

// stats
inline constexpr char StatsDescription[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Count the rolls and frames of a database: per year, focal length, aperture, lens, ...");
inline constexpr char StatsDatabaseOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "The database file.");
// %1: the names of the statistics.
inline constexpr char StatsByOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "One statistic: %1; without it, all of them.");
// --from and --to each take a day at one of three precisions: a full day, a month or a year.
// NotADay reports any other form, with the option name in %1.
inline constexpr char StatsFromOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Only frames from this day on (YYYY-MM-DD, YYYY-MM or YYYY).");
inline constexpr char StatsToOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Only frames up to this day (YYYY-MM-DD, YYYY-MM or YYYY).");
inline constexpr char StatsCameraOption[] = QT_TRANSLATE_NOOP("Rollkeeper", "Only rolls of this camera type.");
inline constexpr char StatsPhotographerOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Only rolls of this photographer.");
inline constexpr char StatsLensOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Only frames taken with this lens (28-105mm, or 28-105).");
// Takes FIRST-LAST with either end left open, for example 10-20, 10- or -20, and NotARollRange
// reports any other form. This is a range, unlike export's comma-separated --rolls list.
inline constexpr char StatsRollsOption[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Only rolls with these numbers, FIRST-LAST (either end may be left open).");
inline constexpr char StatsUsage[] = QT_TRANSLATE_NOOP("Rollkeeper", "Give --db DB.");
// %1: the name given; %2: the names known.
inline constexpr char UnknownStatistic[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Unknown statistic \"%1\" (known: %2)");
// %1: the option; %2: the value given.
inline constexpr char NotADay[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 takes a day, YYYY-MM-DD, YYYY-MM or YYYY: %2");
// %1: the value given.
inline constexpr char NotARollRange[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "--rolls takes FIRST-LAST, FIRST- or -LAST: %1");
inline constexpr char StatsTotal[] = QT_TRANSLATE_NOOP("Rollkeeper", "Total");
// After the count of a lens in "Lenses used wide open"; %1: the frames taken with it.
inline constexpr char StatsOf[] = QT_TRANSLATE_NOOP("Rollkeeper", "of %1");
inline constexpr char StatsNothing[] = QT_TRANSLATE_NOOP("Rollkeeper", "(nothing to count)");

}  // namespace cli::text
