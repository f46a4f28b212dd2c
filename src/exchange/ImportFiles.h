#pragma once

// Importing a list of files into a database, as the import window and the command-line
// tool do it: every row of the list names a file and the roll number it is to be
// imported as. The rule below must hold for every row, and every file must be read and
// converted; each row that fails is named, and the import stops before anything is
// written (or, when asked, leaves those rows out). The files are read, in list order,
// into one roll set, and that set is added with everything new (-1/-1) as one
// transaction: all of it is stored or none of it, whatever stops the add (a refused row,
// a full disk, another program that took a roll number meanwhile, a crash). A rerun of
// the same list therefore finds the database as it was and imports everything.
//
// Runs on the user-interface thread (the thread that owns the database's tables).

#include "db/DatabaseAdder.h"
#include "model/DataStructures.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class Database;

struct ImportRow
{
    QString FileName;
    std::optional<int32_t> RollNumber;  // empty: the row has no roll number
};

// Why a row cannot be imported: its file, or the import rule. A row may have several
// problems; the first in this order is given.
enum class ImportRowProblem {
    None,
    NotRecognised,         // the file is not one of the importable formats
    Unreadable,            // the file cannot be read or converted (see ReadErrors)
    NoValidRollNumber,     // none, or not above 0
    DuplicateRollNumber,   // another row has the same number
    RollNumberInDatabase,  // the database holds a roll of that number
};

// "not a recognised exchange file", "cannot be read", "no valid roll number",
// "duplicate roll number", "roll number already in the database"; empty for None.
QString ImportRowProblemText(ImportRowProblem problem);

// The rule's problem of every row, in row order (the files are not looked at). Roll
// numbers are compared as numbers, so "012" and "12" are the same roll.
QList<ImportRowProblem> CheckImportRule(const QList<ImportRow>& rows,
                                         const std::function<bool(int32_t)>& rollInDatabase);

// The same against an open database (its roll table).
QList<ImportRowProblem> CheckImportRule(const QList<ImportRow>& rows, Database& database);

// True when the list has at least one row and no row has a problem.
bool ImportAllowed(const QList<ImportRowProblem>& problems);

// Reads every file of the list, in order, into one roll set. Throws what the readers
// throw (EFileError, EFileFormatError), and EFileFormatError for a text the database
// could not hold (longer than 255 characters); a file that is not recognised adds nothing.
TRKRollSet ReadImportFiles(const QList<ImportRow>& rows, const QString& photographer);

// What became of a list of files: how each row was judged, and what was added. A failure
// of the add is not part of it: it throws EImportFailed.
struct ImportResult
{
    QList<ImportRowProblem> Problems;  // of every row
    QStringList ReadErrors;  // of every row: the reader's error message (it names the file) or empty
    QList<qsizetype> Skipped;  // the rows left out under BadRows::Skip
    bool Added = false;  // every row not skipped is stored
    int RollsAdded = 0;
    int FramesAdded = 0;
};

// Checks the rule against the open database and reads every file, each on its own, so
// that every bad row is named at once. Writes nothing. The roll set of the rows without
// a problem, in list order, goes to goodRows when given. A database error passes through.
ImportResult CheckImportFiles(Database& database, const QList<ImportRow>& rows,
                               const QString& photographer, TRKRollSet* goodRows = nullptr);

// What ImportFiles does with rows that have a problem.
enum class BadRows {
    StopImport,  // nothing is imported
    Skip,        // the other rows are imported; Skipped lists the bad ones
};

// The adder's counts (AddStageText and AddCountText give the texts).
using TImportProgress = TAddProgress;

// CheckImportFiles, then AddCheckedImport of the good rows' roll set.
ImportResult ImportFiles(Database& database, const QList<ImportRow>& rows,
                          const QString& photographer, const TImportProgress& onProgress = {},
                          BadRows badRows = BadRows::StopImport);

// The add of the rows that CheckImportFiles judged (result) and read (goodRows), waiting
// for the adder (the caller's thread runs an event loop meanwhile). Under StopImport
// nothing is added when a row has a problem; under Skip the bad rows go to Skipped.
// Nothing is added when no row is left. Throws EImportFailed when the add does not
// complete; nothing of it is stored then.
void AddCheckedImport(Database& database, const TRKRollSet& goodRows, ImportResult& result,
                      BadRows badRows = BadRows::StopImport, const TImportProgress& onProgress = {});

// The add alone: the roll set as one transaction, stored whole or not at all. Sets
// Added, RollsAdded and FramesAdded of result, or throws EImportFailed.
void AddImportedRollSet(Database& database, const TRKRollSet& rollSet, ImportResult& result,
                        const TImportProgress& onProgress = {});
