// convert OLD.mdb NEW.rkdb [--skip-bad] [--force] [--code-page NAME]: an Access archive
// of the older Windows program into a new database file. Rows the database would refuse
// are listed and nothing is converted, unless --skip-bad leaves them out. So is what a
// damaged archive lost (rows its tables count but that could not be read, and what libmdb
// reported): --skip-bad converts the rows that could be read. Exit status Refused (4)
// then, Failure (1) for a file that cannot be read or written.

#include "cli/CliTexts.h"
#include "cli/Command.h"
#include "cli/ErrorOutput.h"
#include "cli/ProgressLine.h"
#include "cli/commands/CameraSession.h"

#include "db/DatabaseErrors.h"
#include "legacy/LegacyTexts.h"
#include "legacy/MdbConversion.h"

#include <QJsonArray>

namespace cli {
namespace {

// Runs in order: parse the arguments, read the whole archive, check it, then either refuse with
// the problems listed or write the new database. Every path that ends after parsing can print the
// same JSON object, filled in as far as that path got.
class ConvertCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("convert"); }
    QString description() const override { return RKText(text::ConvertDescription); }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        parser.addPositionalArgument(QStringLiteral("archive"), RKText(text::ConvertSourceArgument));
        parser.addPositionalArgument(QStringLiteral("database"), RKText(text::ConvertTargetArgument));
        const QCommandLineOption skipBad(QStringLiteral("skip-bad"), RKText(text::ConvertSkipBadOption));
        const QCommandLineOption force(QStringLiteral("force"), RKText(text::ConvertForceOption));
        // The code page defaults to kDefaultJet3CodePage and is passed on as Latin-1 bytes.
        const QCommandLineOption codePage(QStringLiteral("code-page"), RKText(text::ConvertCodePageOption),
                                          QStringLiteral("name"), QString::fromLatin1(kDefaultJet3CodePage));
        parser.addOptions({skipBad, force, codePage});
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        // Exactly two positionals are needed; one or three give the usage text and UsageError.
        if (parser.positionalArguments().size() != 2) {
            context.err << RKText(text::ConvertUsage) << "\n\n" << commandHelp(parser);
            return UsageError;
        }
        const QString source = parser.positionalArguments()[0];
        const QString target = parser.positionalArguments()[1];
        // Built before anything runs, with "converted" false, so the refusal and error paths print
        // an object that names both files.
        QJsonObject json{{QStringLiteral("archive"), source}, {QStringLiteral("database"), target},
                         {QStringLiteral("converted"), false}};
        ProgressLine progress(context);
        try {
            MdbReadOptions options;
            options.Jet3CodePage = parser.value(codePage).toLatin1();
            if (progress.enabled())
                options.Progress = [&](const QString& table, qsizetype done, qsizetype total) {
                    progress.show(RKText(text::ReadingRows).arg(table).arg(done).arg(total));
                    return true;
                };
            const MdbArchive archive = ReadMdbArchive(source, options);
            const MdbCheck check = CheckMdbArchive(archive);
            QJsonArray problems;
            for (const MdbRowProblem& problem : check.Problems)
                problems.append(MdbRowProblemText(problem));
            json.insert(QStringLiteral("rollsRead"), archive.Rolls.size());
            json.insert(QStringLiteral("framesRead"), archive.Frames.size());
            json.insert(QStringLiteral("damaged"), check.Damaged);
            json.insert(QStringLiteral("rollsUnread"), check.UnreadRolls);
            json.insert(QStringLiteral("framesUnread"), check.UnreadFrames);
            json.insert(QStringLiteral("problems"), problems);
            // Any problem, whether a refused row or damage, stops the conversion unless --skip-bad
            // is given.
            if (!check.Problems.isEmpty() && !parser.isSet(skipBad)) {
                // The progress line is ended before anything is written to err, so the problem
                // lines do not run into it.
                progress.end();
                for (const QJsonValue& problem : problems)
                    context.err << problem.toString() << "\n";
                // Counts only the rows that were read but are bad. For example, 10 rolls with 8
                // good and 100 frames with 97 good give 5. Rows that could not be read are not in
                // this sum, which is why a damaged archive gets a message without a count.
                const qsizetype bad = archive.Rolls.size() - check.goodRolls() + archive.Frames.size()
                                      - check.goodFrames();
                if (check.Damaged)
                    context.err << RKText(text::NothingConvertedDamaged).arg(source) << "\n";
                else
                    context.err << RKText(text::NothingConverted).arg(bad).arg(source) << "\n";
                if (context.json)
                    printJson(json, context);
                return Refused;
            }
            std::function<bool(qsizetype, qsizetype)> onWrite;
            if (progress.enabled())
                onWrite = [&](qsizetype done, qsizetype total) {
                    progress.show(RKText(text::WritingRows).arg(done).arg(total));
                    return true;
                };
            const MdbWriteResult result = WriteMdbConversion(
                archive, check, target, parser.isSet(force) ? MdbTarget::Replace : MdbTarget::NewOnly, onWrite);
            progress.end();
            json.insert(QStringLiteral("converted"), true);
            json.insert(QStringLiteral("rolls"), result.Rolls);
            json.insert(QStringLiteral("frames"), result.Frames);
            if (context.json) {
                printJson(json, context);
            } else {
                context.out << RKText(rktext::MdbConverted).arg(result.Rolls).arg(result.Frames).arg(target) << "\n";
                if (!check.Problems.isEmpty()) {
                    // Skipped rows are the rows read plus the rows unread, minus the rows written.
                    // For example, 10 rolls read, 2 unread and 8 written report 4 rolls skipped.
                    context.out << RKText(check.Damaged ? rktext::MdbRowsSkippedDamaged : rktext::MdbRowsSkipped)
                                       .arg(archive.Rolls.size() + check.UnreadRolls - result.Rolls)
                                       .arg(archive.Frames.size() + check.UnreadFrames - result.Frames)
                                << "\n";
                    for (const QJsonValue& problem : problems)
                        context.out << "  " << problem.toString() << "\n";
                }
            }
            return Success;
        } catch (const ERKError& error) {
            progress.end();
            QString reason = errorText(error);
            // The --force hint is added only when the failure is an existing target database.
            if (dynamic_cast<const EDatabaseExists*>(&error))
                reason += RKText(text::ForceReplaces);
            printError(context, reason);
            // On failure the JSON keeps "converted" false and carries the same reason that went to
            // err.
            if (context.json) {
                json.insert(QStringLiteral("message"), reason);
                printJson(json, context);
            }
            return Failure;
        }
    }
};

}  // namespace

// Each call returns a new command object; the command keeps no state between runs.
std::unique_ptr<Command> makeConvertCommand()
{
    return std::make_unique<ConvertCommand>();
}

}  // namespace cli
