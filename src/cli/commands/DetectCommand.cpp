// rollkeeper-cli detect FILE...: the exchange format of each file, recognised from its
// content, and the roll number the file proposes for itself (-1: none). A file that
// cannot be read is named on stderr (with --json it also gets a row with its error), and
// the others are still examined.

#include "cli/Command.h"
#include "cli/CliTexts.h"
#include "cli/ErrorOutput.h"
#include "exchange/FileFilters.h"
#include "model/Errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {
namespace {

class DetectCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("detect"); }
    QString description() const override
    {
        return RKText(text::DetectDescription);
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        parser.addPositionalArgument(QStringLiteral("FILE"), RKText(text::DetectFilesArgument),
                                     QStringLiteral("FILE..."));
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        const QStringList files = parser.positionalArguments();
        if (files.isEmpty()) {
            context.err << RKText(text::NoFileGiven) << "\n\n" << commandHelp(parser);
            return UsageError;
        }

        QJsonArray rows;
        for (const QString& file : files) {
            try {
                const SourceFile source = LoadSourceFile(file);
                const TExchangeFormat format = DetectFormat(source.Data);
                const int32_t rollNumber = ProposedRollNumber(source, format);
                if (context.json) {
                    rows.append(QJsonObject{{QStringLiteral("file"), file},
                                            {QStringLiteral("format"), ExchangeFormatName(format)},
                                            {QStringLiteral("rollNumber"), rollNumber}});
                } else {
                    context.out << file << "\t" << ExchangeFormatName(format) << "\t" << rollNumber << "\n";
                }
            } catch (const ERKError& error) {
                printError(context, errorText(error));
                if (context.json)
                    rows.append(QJsonObject{{QStringLiteral("file"), file}, {QStringLiteral("error"), errorText(error)}});
                exitCode = Failure;
            }
        }
        if (context.json)
            context.out << QJsonDocument(rows).toJson(QJsonDocument::Compact) << "\n";
        return exitCode;
    }
};

}  // namespace

std::unique_ptr<Command> makeDetectCommand()
{
    return std::make_unique<DetectCommand>();
}

}  // namespace cli
