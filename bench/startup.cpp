// Start-up time of the program: from starting its process to the main window shown and
// the event loop idle, on the offscreen platform, without the splash window. The
// benchmark starts itself as that process again and again (so loading the program and
// its libraries counts) and prints the median as startup_ms=, with the fastest and the
// slowest run.
//
// Each run is `rollkeeper --demo` as ./run starts it: the simulated camera in-process and
// the demo database opened (made on the first run, in a temporary data directory).

#include "app/MainFrm.h"
#include "app/Startup.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;

int child(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rollkeeper"));
    StartupOptions options;
    options.settingsFile = QString::fromLocal8Bit(argv[2]);
    options.demo = true;
    Startup startup(options);
    if (!startup.start(false))
        return startup.exitCode();
    // Shown and idle: the first activation has opened the demo database, and a zero
    // timer queued after that runs once everything before it is handled.
    QTimer opened;
    QObject::connect(&opened, &QTimer::timeout, [&] {
        if (startup.mainForm()->childWindows().isEmpty())
            return;
        opened.stop();
        QTimer::singleShot(0, [&startup] {
            std::fputs("idle\n", stdout);
            std::fflush(stdout);
            startup.mainForm()->close();
        });
    });
    opened.start(1);
    QApplication::exec();
    return startup.finish();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArrayView(argv[1]) == "--child")
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Rollkeeper.ini"));
    {
        Settings store(settings, IniFile());
        store.writeShowSplashScreen(false);
        store.writeToDisk();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));

    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), settings});
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        const QByteArray line = process.readLine().trimmed();
        process.waitForFinished(10000);
        if (line != "idle" || process.exitCode() != 0) {
            QTextStream(stderr) << "run " << run << " failed: exit " << process.exitCode() << "\n";
            return 1;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("startup_ms=%.1f\nstartup_min_ms=%.1f\nstartup_max_ms=%.1f\n", times[times.size() / 2],
                times.front(), times.back());
    return 0;
}
