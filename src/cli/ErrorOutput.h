#pragma once

// How rollkeeper-cli prints a failure: one line on stderr in the failure's own words,
// "Can't open FILE: reason" for a file. The program's windows show a failure as a fixed
// text, the error's kind and its message, over several lines; a terminal gets neither
// the kind, nor the stage texts that callers put before a database failure, nor the line
// breaks.

#include "cli/Command.h"

#include <QString>

class ERKError;

namespace cli {

// The failure in one line: its message without its kind; for a database failure the
// reason alone, without the stages ("Error while opening roll table: ...").
QString errorText(const ERKError& error);

// A text of several lines as one line: a line after one that ends a sentence (or a
// colon) follows it after a space, any other after "; ".
QString oneLine(const QString& text);

// Prints the text to err as one line.
void printError(CliContext& context, const QString& text);

// "Can't open FILE: reason".
QString openFailureText(const QString& fileName, const QString& reason);
// Prints "Can't open FILE: reason" to err.
void printOpenFailure(const QString& fileName, const ERKError& error, CliContext& context);

}  // namespace cli
