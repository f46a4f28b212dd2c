#include "Command.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

#ifdef Q_OS_WIN
#include <io.h>
#define RK_ISATTY _isatty
#define RK_FILENO _fileno
#else
#include <unistd.h>
#define RK_ISATTY isatty
#define RK_FILENO fileno
#endif

int main(int argc, char** argv)
{
    // Reports measure and draw their texts with the platform's fonts, which need a GUI
    // application; the offscreen platform gives them without a display. The other
    // commands keep to QtCore: a platform plugin says things on stderr that scripts read.
    bool runsReport = false;
    for (int i = 1; i < argc; ++i)
        runsReport = runsReport || std::strcmp(argv[i], "report") == 0;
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
