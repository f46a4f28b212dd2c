/*
 * Parses each command's own arguments and prints its help with the command words in place of the
 * executable's name. parseArguments adds --help and calls commandHelp both for --help, which goes
 * to out, and for a parse error, which goes to err after the error text.
 */
#include "Command.h"
#include "cli/CliTexts.h"

namespace cli {

QString Command::commandHelp(const QCommandLineParser& parser) const
{
    QString help = parser.helpText();
    const qsizetype options = help.indexOf(QLatin1String(" [options]"));
    if (help.startsWith(QLatin1String("Usage: ")) && options > 0)
        help.replace(7, options - 7, QStringLiteral("rollkeeper-cli ") + name());
    return help;
}

bool Command::parseArguments(QCommandLineParser& parser, const QStringList& arguments,
                             CliContext& context, int& exitCode) const
{
    parser.setApplicationDescription(description());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  RKText(text::ShowHelp));
    parser.addOption(help);

    // QCommandLineParser takes the program name first.
    QStringList argv{QStringLiteral("rollkeeper-cli")};
    argv += arguments;
    const bool parsed = parser.parse(argv);
    // --help is checked only after a successful parse, so a bad option is reported as an error
    // even when --help is also given.
    if (parsed && parser.isSet(help)) {
        context.out << commandHelp(parser);
        exitCode = Success;
        return false;
    }
    if (!parsed) {
        context.err << parser.errorText() << "\n\n" << commandHelp(parser);
        exitCode = UsageError;
        return false;
    }
    return true;
}

}  // namespace cli
