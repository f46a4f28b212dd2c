/*
 * Runs the commands that work on one database file. execute parses the arguments, checks
 * usageProblem, opens the file through openDatabaseFile and only then calls executeWithDatabase.
 * Every ERKError the body throws is turned by databaseFailureText into one line, printed to err
 * and passed to reportFailure, and the command ends with Failure. parseRollNumbers is a shared
 * helper for the commands' arguments.
 */
#include "cli/DatabaseCommand.h"
#include "cli/CliTexts.h"

#include "cli/ErrorOutput.h"

#include "db/Database.h"
#include "db/DatabaseErrors.h"

#include <QDir>

namespace cli {

QString openDatabaseFile(Database& database, const QString& fileName, DbAccess access)
{
    database.FileName = fileName;
    // A database that is not open yet has nothing to do only when there is no such file.
    QString reason = RKText(text::FileDoesNotExist);
    // When OpenDatabase returns false the FileDoesNotExist reason stays; when it throws, the
    // error's own one-line text replaces it.
    try {
        if (database.OpenDatabase(access))
            return {};
    } catch (const ERKError& error) {
        reason = errorText(error);
    }
    return openFailureText(fileName, reason);
}

// "3, 12" gives [3, 12]; "3,,12" and an empty text give nullopt, because an empty part fails
// toInt. Duplicates and their order are kept.
std::optional<QList<int32_t>> parseRollNumbers(const QString& text)
{
    QList<int32_t> numbers;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        numbers << number;
    }
    return numbers;
}

QString databaseFailureText(const ERKError& error, const QString& fileName)
{
    // Only an EDatabaseError gets a file-level cause. If DatabaseFailureCause has none, the result
    // is "FILE: reason" with native separators.
    if (!dynamic_cast<const EDatabaseError*>(&error))
        return errorText(error);
    const QString cause = DatabaseFailureCause(error.kind(), fileName);
    return cause.isEmpty() ? RKText(text::FileFailure).arg(QDir::toNativeSeparators(fileName), errorText(error))
                           : cause;
}

int DatabaseCommand::execute(const QStringList& arguments, CliContext& context)
{
    QCommandLineParser parser;
    addArguments(parser);
    int exitCode = Success;
    // False covers both --help (exitCode Success) and a usage error (UsageError); exitCode tells
    // them apart.
    if (!parseArguments(parser, arguments, context, exitCode))
        return exitCode;
    const QString problem = usageProblem(parser);
    if (!problem.isEmpty()) {
        context.err << problem << "\n\n" << commandHelp(parser);
        return UsageError;
    }

    const QString fileName = databaseFile(parser);
    Database database;
    const QString openFailure = openDatabaseFile(database, fileName, access(parser));
    if (!openFailure.isEmpty()) {
        printError(context, openFailure);
        reportFailure(openFailure, parser, context);
        return Failure;
    }
    try {
        return executeWithDatabase(database, parser, context);
    } catch (const ERKError& error) {
        const QString line = databaseFailureText(error, fileName);
        printError(context, line);
        reportFailure(line, parser, context);
        return Failure;
    }
}

// By default nothing is reported beyond the err line.
void DatabaseCommand::reportFailure(const QString&, const QCommandLineParser&, CliContext&)
{
}

}  // namespace cli
