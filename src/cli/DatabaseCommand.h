#pragma once

// The base of the commands that work on one database file. As keepassxc-cli's database
// commands do, the base parses the arguments, opens the file and then runs the command's
// body with the open database; the body never sees a file that failed to open.
//
// The commands that only read open the file ReadOnly: it stays byte for byte as it was,
// also in a read-only folder. A file that cannot be opened is named in one line, "Can't
// open FILE: reason", and the command ends with Failure; so does a database failure that
// the body lets through.

#include "cli/Command.h"

#include "db/Connection.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class ERKError;
class Database;

namespace cli {

// Opens the file as a database view opens it. Returns an empty text when it is open,
// else the line "Can't open FILE: reason". The one opening path of the database commands.
QString openDatabaseFile(Database& database, const QString& fileName, DbAccess access);

// A failure while working on an open database file, as one line: the cause for a failure
// of the file as a whole ("The database file is damaged (run ...)"), else "FILE: reason";
// any other error in its own words (they name their file or value).
QString databaseFailureText(const ERKError& error, const QString& fileName);

// Roll numbers separated by commas ("3, 12"); nullopt when one is not a number.
std::optional<QList<int32_t>> parseRollNumbers(const QString& text);

class DatabaseCommand : public Command
{
public:
    int execute(const QStringList& arguments, CliContext& context) final;

protected:
    // Adds the command's own options and positional arguments to the parser.
    virtual void addArguments(QCommandLineParser& parser) const = 0;
    // What is missing from the parsed arguments, as a "Give ..." line; empty when they
    // are complete. The base prints it with the help and ends with UsageError.
    virtual QString usageProblem(const QCommandLineParser& parser) const = 0;
    // The database file the arguments name.
    virtual QString databaseFile(const QCommandLineParser& parser) const = 0;
    // ReadOnly unless the command changes the file.
    virtual DbAccess access(const QCommandLineParser& parser) const = 0;
    // The command itself, on the open database. The database is closed after it returns.
    virtual int executeWithDatabase(Database& database, const QCommandLineParser& parser,
                                    CliContext& context) = 0;
    // Called after a failure of the base (the file cannot be opened, or the body threw)
    // was printed to err, for a command whose --json output reports failures too.
    virtual void reportFailure(const QString& error, const QCommandLineParser& parser,
                               CliContext& context);
};

}  // namespace cli
