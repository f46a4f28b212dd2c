// f100sim: a simulated Nikon F100 on a pseudo-terminal, for demos, tests and trying
// the program without a camera. See --help.

#include "sim/F100Simulator.h"
#include "sim/MemoryImage.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Self-pipe: the signal handler writes a byte to index 1, and waitForEnd polls index 0. Both ends
// stay -1 until main creates the pipe.
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // write is async-signal-safe; the write end is non-blocking, so with the pipe full the byte is
    // dropped rather than stalling the handler.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

// Standard input counts as the controlling end only when it is a pipe or a terminal;
// started with </dev/null, the simulator runs until it gets a signal.
bool watchStandardInput()
{
    // Sockets count as pipes here as well.
    struct stat status{};
    return ::fstat(STDIN_FILENO, &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)
                                                   || ::isatty(STDIN_FILENO));
}

void waitForEnd()
{
    const bool watchInput = watchStandardInput();
    for (;;) {
        pollfd fds[2] = {{g_signalPipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        // An EINTR from a signal loops back, and the signal's byte is then seen on the next poll;
        // any other poll error ends the wait.
        if (::poll(fds, watchInput ? 2 : 1, -1) < 0 && errno != EINTR)
            return;
        if (fds[0].revents & POLLIN)
            return;
        // Input data is read and discarded; only end of file or an error ends the run, e.g. when
        // the parent closes its end.
        if (watchInput && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[256];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                return;
        }
    }
}

int writeImage(const F100SimOptions& options, const QString& path)
{
    QString error;
    QByteArray image = options.Image;
    // An image given in the options wins over one built from the rolls.
    if (image.isEmpty())
        image = f100sim::buildMemoryImage(options.Rolls, options.Detailed, &error);
    if (image.isEmpty()) {
        std::fprintf(stderr, "f100sim: %s\n", qPrintable(error));
        return 1;
    }
    // QSaveFile writes to a temporary file and renames it only on commit, so a failed write leaves
    // nothing at path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit()) {
        std::fprintf(stderr, "f100sim: Couldn't create \"%s\": %s\n", qPrintable(path), qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    F100SimOptions options;
    QString writeImagePath;
    bool help = false;
    QString error;
    // Argument errors exit with 2, failures at run time with 1.
    if (!parseSimArguments(arguments, &options, &writeImagePath, &help, &error)) {
        std::fprintf(stderr, "f100sim: %s\nTry f100sim --help.\n", qPrintable(error));
        return 2;
    }
    if (help) {
        std::fputs(qPrintable(simHelpText()), stdout);
        return 0;
    }
    // Writing an image ends the program without starting the simulator.
    if (!writeImagePath.isEmpty())
        return writeImage(options, writeImagePath);

    if (::pipe(g_signalPipe) != 0) {
        std::perror("f100sim: pipe");
        return 1;
    }
    ::fcntl(g_signalPipe[1], F_SETFL, O_NONBLOCK);
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    // With SIGPIPE ignored, a write to a closed peer returns an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    F100Simulator simulator(options);
    if (!simulator.start(&error)) {
        std::fprintf(stderr, "f100sim: %s\n", qPrintable(error));
        return 1;
    }
    // The pty path is printed and flushed before the process blocks, so a parent reading stdout
    // learns where to connect.
    std::printf("%s\n", qPrintable(simulator.ptyPath()));
    std::fflush(stdout);
    waitForEnd();
    // The simulator is stopped only after a signal or the end of standard input.
    simulator.stop();
    return 0;
}
