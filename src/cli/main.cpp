#include "Command.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <string_view>

#ifdef Q_OS_WIN
#include <io.h>
#define RK_ISATTY _isatty
#define RK_FILENO _fileno
#else
#include <unistd.h>
#define RK_ISATTY isatty
#define RK_FILENO fileno
#endif

namespace {

// The command's first word: the first argument that is neither a global option nor the
// value of one, as the command line is read later. "report" as a file name or a value
// (export --out report) is no report command.
std::string_view commandWord(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--settings" || argument == "--port")
            ++i;
        else if (!argument.starts_with("-"))
            return argument;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    // Reports measure and draw their texts with the platform's fonts, which need a GUI
    // application; the offscreen platform gives them without a display. The other
    // commands keep to QtCore: a platform plugin says things on stderr that scripts read.
    const bool runsReport = commandWord(argc, argv) == std::string_view("report");
    std::unique_ptr<QCoreApplication> app;
    if (runsReport) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Rollkeeper"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ROLLKEEPER_VERSION));

    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::CliContext context{.out = out, .err = err};
    context.errIsTerminal = RK_ISATTY(RK_FILENO(stderr)) != 0;

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const int status = cli::runCli(arguments, context);
    out.flush();
    err.flush();
    return status;
}
