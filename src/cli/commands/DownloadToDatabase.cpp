/*
 * Adds a downloaded TRKRollSet to a database file and reports what happened. With create the work
 * goes through DownloadIntoDatabase; otherwise the file is opened read-write and AddDownload is
 * called. The DownloadIntoDatabaseResult then drives everything after that: the exit code, the
 * JSON object and the text lines. These depend on whether the outcome is NothingNew,
 * DifferentCamera or NewData, and on whether a row was refused or the add failed.
 */
#include "cli/commands/DownloadToDatabase.h"
#include "cli/CliTexts.h"

#include "cli/commands/CameraSession.h"
#include "cli/DatabaseCommand.h"
#include "cli/ErrorOutput.h"
#include "cli/ProgressLine.h"

#include "db/DatabaseAdder.h"
#include "db/DatabaseErrors.h"

#include <QJsonObject>

namespace cli {
namespace {

// Gives the JSON "outcome" values; a failed add overrides them with "failed" where the object is
// built.
QString outcomeName(ComparisonOutcome outcome)
{
    switch (outcome) {
    case ComparisonOutcome::NothingNew: return QStringLiteral("nothing-new");
    case ComparisonOutcome::DifferentCamera: return QStringLiteral("different-camera");
    case ComparisonOutcome::NewData: return QStringLiteral("added");
    }
    // Reached only for a value outside the three enumerators, and yields an empty name.
    return {};
}

}  // namespace

int addDownloadToDatabase(const TRKRollSet& rollSet, const QString& fileName, bool create,
                          CliContext& context)
{
    // Without a terminal to show it on, progress is not even connected.
    ProgressLine progressLine(context);
    // The printer is bound to progressLine, so add progress is drawn on that one line.
    const TAddProgress progress = addProgressPrinter(progressLine);
    DownloadIntoDatabaseResult result;
    if (create) {
        // A new file has a path of its own: it is filled under a name of its own first.
        try {
            result = DownloadIntoDatabase(rollSet, fileName, create, progress);
        } catch (const ERKError& error) {
            // The progress line is ended before the error is printed, so the message starts on a
            // fresh line.
            progressLine.end();
            printOpenFailure(fileName, error, context);
            return Failure;
        }
    } else {
        Database database;
        // An empty string means the file opened; otherwise it holds the message to print.
        const QString openFailure = openDatabaseFile(database, fileName, DbAccess::ReadWrite);
        if (!openFailure.isEmpty()) {
            // No progressLine.end() is needed here, because progress is only reported from
            // AddDownload below.
            printError(context, openFailure);
            return Failure;
        }
        try {
            result = AddDownload(database, rollSet, progress);
        } catch (const ERKError& error) {
            progressLine.end();
            printError(context, databaseFailureText(error, fileName));
            return Failure;
        }
    }
    progressLine.end();

    const bool failed = result.RowRefused || result.AddFailed;
    // A failure of the file as a whole (read-only, full, locked, damaged) is the
    // program's environment, not the data: exit 1. A row the database refuses is the
    // data's: exit 4.
    const QString cause = DatabaseFailureCause(result.FailureKind, fileName);
    // Kept rows are described only when new data was being added and something failed; the text is
    // built from FMinR, FMinF and the Added list.
    const QString kept = result.Outcome == ComparisonOutcome::NewData && failed
                             ? KeptRowsText(rollSet, result.FMinR, result.FMinF, result.Added)
                             : QString();
    int exitCode = Success;
    // Worked cases: DifferentCamera is always Refused. RowRefused alone with an empty cause is
    // Refused. AddFailed, or any failure with a non-empty cause, is Failure. A NothingNew result
    // with no failure stays Success.
    if (result.Outcome == ComparisonOutcome::DifferentCamera)
        exitCode = Refused;
    else if (failed)
        exitCode = result.AddFailed || !cause.isEmpty() ? Failure : Refused;

    if (context.json) {
        // When the add failed, "failed" replaces the outcome name, while the roll and frame counts
        // still show what was added.
        QJsonObject object{{QStringLiteral("file"), fileName},
                           {QStringLiteral("outcome"), failed ? QStringLiteral("failed") : outcomeName(result.Outcome)},
                           {QStringLiteral("rollsAdded"), result.RollsAdded},
                           {QStringLiteral("framesAdded"), result.FramesAdded}};
        if (!cause.isEmpty())
            object.insert(QStringLiteral("cause"), cause);
        if (!kept.isEmpty())
            object.insert(QStringLiteral("kept"), kept);
        if (!result.PlainMessage.isEmpty())
            object.insert(QStringLiteral("message"), oneLine(result.PlainMessage));
        printJson(object, context);
    }

    // With --json, NothingNew writes nothing more, but the DifferentCamera message still goes to
    // stderr as text.
    switch (result.Outcome) {
    case ComparisonOutcome::NothingNew:
        if (!context.json)
            context.out << result.Message << "\n";
        return exitCode;
    case ComparisonOutcome::DifferentCamera:
        context.err << result.PlainMessage << "\n";
        return exitCode;
    case ComparisonOutcome::NewData:
        break;
    }
    // The added-counts line appears after a clean add, and also after a refusal that still added
    // rows, so a partial result is reported.
    if (!context.json && (!failed || (exitCode == Refused && !result.Added.isEmpty())))
        context.out << RKText(text::AddedToFile)
                           .arg(QString::number(result.RollsAdded), QString::number(result.FramesAdded), fileName)
                    << "\n";
    if (failed) {
        if (!cause.isEmpty())
            context.err << cause << "\n";
        if (!kept.isEmpty())
            context.err << kept << "\n";
        // The database's own message comes last, after the cause and the kept-rows text.
        printError(context, result.PlainMessage);
    }
    return exitCode;
}

}  // namespace cli
