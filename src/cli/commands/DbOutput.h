#pragma once

// What the database commands share: opening a database file as a view opens it, and
// printing the rows of a table object, every column as stored.

#include "cli/Command.h"

#include "db/Connection.h"

#include <QString>

class ERKError;
class TDatabase;
class TDBTable;

namespace cli {

// Opens the file, ReadOnly for the commands that only read; on failure prints
// "Can't open FILE: reason" to err and returns false.
bool openDatabaseFile(TDatabase& database, const QString& fileName, CliContext& context,
                      TDBAccess access = TDBAccess::ReadWrite);

// One line "Can't open FILE: reason": the failure itself, without the stages and
// error kinds the program's windows show.
void printOpenFailure(const QString& fileName, const ERKError& error, CliContext& context);

// Prints every row of the table from its first: with --json an array of objects (null
// for an empty number or date, numbers as numbers); otherwise a header line and one
// tab-separated line per row, a line break or tab inside a value shown as "\n", "\t",
// so that a row stays one line.
void printRows(TDBTable& table, CliContext& context);

}  // namespace cli
