#pragma once

// Printing the rows of a table object, every column as stored.

#include "cli/Command.h"

class DbTable;

namespace cli {

// Prints every row of the table from its first: with --json an array of objects (null
// for an empty number or date, numbers as numbers); otherwise a header line and one
// tab-separated line per row, a line break or tab inside a value shown as "\n", "\t",
// so that a row stays one line.
void printRows(DbTable& table, CliContext& context);

}  // namespace cli
