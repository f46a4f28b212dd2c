/*
 * Builds a parser with help, version, --settings FILE, --demo and one optional file argument, then
 * turns the parse into StartupOptions or into text for the caller to print. The checks run in a
 * fixed order. A parse error wins over --help, and --help wins over --version. Both win over a
 * surplus file argument, so "--help a.rkdb b.rkdb" prints help.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

std::optional<StartupOptions> ParseCommandLine(const QStringList& arguments, QString* output,
                                               QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Rollkeeper, the companion of the Nikon F100."));
    const QCommandLineOption settings(
        QStringLiteral("settings"),
        QCoreApplication::translate("CommandLine", "Settings file to use instead of Rollkeeper.ini."),
        QStringLiteral("FILE"));
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        QCoreApplication::translate("CommandLine",
                                    "Use the simulated camera and open the demo database."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(settings);
    parser.addOption(demo);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("CommandLine", "A database file (.rkdb) to open."),
        QStringLiteral("[FILE.rkdb]"));

    QStringList withProgram = arguments;
    // The parser takes the first entry as the program name and skips it, so one is put in front:
    // {"--demo", "a.rkdb"} becomes {"rollkeeper", "--demo", "a.rkdb"}.
    withProgram.prepend(QStringLiteral("rollkeeper"));
    if (!parser.parse(withProgram)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(help)) {
        *output = parser.helpText();
        return std::nullopt;
    }
    if (parser.isSet(version)) {
        *output = QStringLiteral("rollkeeper %1\n").arg(QCoreApplication::applicationVersion());
        return std::nullopt;
    }
    const QStringList files = parser.positionalArguments();
    // Two or more files are refused rather than opening the first; "a.rkdb b.rkdb" gives an error.
    if (files.size() > 1) {
        *error = QCoreApplication::translate("CommandLine", "Give at most one database file.");
        return std::nullopt;
    }
    StartupOptions options;
    options.settingsFile = parser.value(settings);
    options.demo = parser.isSet(demo);
    if (!files.isEmpty())
        options.file = files.constFirst();
    return options;
}
