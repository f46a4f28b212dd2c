// db create FILE [--force]: a new, empty database file.

#include "cli/Command.h"
#include "cli/CliTexts.h"
#include "cli/ErrorOutput.h"
#include "cli/commands/CameraSession.h"

#include "db/DatabaseErrors.h"
#include "db/Schema.h"

namespace cli {
namespace {

// Asks CreateDatabaseFile for a new file in the native format and maps the outcome to an exit
// code: UsageError unless exactly one file is given, Failure for any EDatabaseError, Success
// otherwise.
class DbCreateCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("db create"); }
    QString description() const override { return RKText(text::DbCreateDescription); }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        parser.addPositionalArgument(QStringLiteral("file"), RKText(text::DbCreateFileArgument));
        const QCommandLineOption force(QStringLiteral("force"),
                                       RKText(text::ForceOption));
        parser.addOption(force);
        int exitCode = Success;
        // When parseArguments returns false it has already set exitCode, so that value is returned
        // as it stands.
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        // No file and two or more files both fail here, with the message printed ahead of the
        // command's help.
        if (parser.positionalArguments().size() != 1) {
            context.err << RKText(text::GiveOneDatabaseFile) << "\n\n" << commandHelp(parser);
            return UsageError;
        }
        const QString file = parser.positionalArguments().first();
        try {
            // Without --force the mode is CreateMode::NewOnly; --force picks CreateMode::Replace.
            CreateDatabaseFile(kNativeDatabaseFormat, file,
                               parser.isSet(force) ? CreateMode::Replace : CreateMode::NewOnly);
        } catch (const EDatabaseError& error) {
            QString reason = errorText(error);
            // The dynamic_cast on the caught reference picks out EDatabaseExists only, so just
            // that case has the --force hint appended to its reason.
            if (dynamic_cast<const EDatabaseExists*>(&error))
                reason += RKText(text::ForceReplaces);
            context.err << RKText(text::CouldNotCreate).arg(file, reason) << "\n";
            // With --json the error is still written to stderr as text, and stdout also gets an
            // object with created false and the same reason.
            if (context.json)
                printJson({{QStringLiteral("file"), file}, {QStringLiteral("created"), false},
                           {QStringLiteral("message"), reason}},
                          context);
            return Failure;
        }
        if (context.json)
            printJson({{QStringLiteral("file"), file}, {QStringLiteral("created"), true}}, context);
        return Success;
    }
};

}  // namespace

std::unique_ptr<Command> makeDbCreateCommand()
{
    return std::make_unique<DbCreateCommand>();
}

}  // namespace cli
