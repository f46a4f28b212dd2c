/*
 * Starts the program: sets the application's name, version, icon and desktop file name, then
 * parses the command line and either prints the parser's output or error and exits, or runs
 * Rollkeeper with the parsed options.
 */
#include "app/CommandLine.h"
#include "app/CommandIcons.h"
#include "app/Startup.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rollkeeper"));
    QApplication::setApplicationVersion(QStringLiteral(ROLLKEEPER_VERSION));
    QApplication::setWindowIcon(ProgramIcon());
    // The desktop entry's name, so a Wayland shell shows the entry's icon and name.
    QApplication::setDesktopFileName(QStringLiteral("org.rollkeeper.Rollkeeper"));

    QStringList arguments = QApplication::arguments();
    // Drops the program's own path, so the parser sees only the user's arguments.
    arguments.removeFirst();
    QString output;
    QString error;
    const std::optional<StartupOptions> options = ParseCommandLine(arguments, &output, &error);
    // No options and an error gives the message on stderr and exit status 2; no options and no
    // error prints whatever the parser put in output and exits with 0.
    if (!options) {
        if (!error.isEmpty()) {
            QTextStream(stderr) << "rollkeeper: " << error << "\n";
            return 2;
        }
        QTextStream(stdout) << output;
        return 0;
    }
    return RunRollkeeper(*options);
}
