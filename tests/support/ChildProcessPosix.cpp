/*
 * Starts the child with posix_spawn and keeps its pid and the read end of its standard output pipe
 * in Private. read polls that pipe and takes a single read of at most 4096 bytes, marking the end
 * when the read gives nothing. waitForFinished polls waitpid without blocking until the child is
 * reaped or the time runs out. The ended flag stops kill, the destructor and later waits from
 * touching a pid that has already been reaped.
 */
#include "ChildProcess.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The child gets this process's environment through posix_spawn's last argument.
extern char** environ;

namespace rktest {

struct ChildProcess::Private
{
    // Stays -1 unless posix_spawn succeeded, so started() and every other method can test pid > 0.
    pid_t pid = -1;
    int output = -1;  // the read end of the child's standard output
    bool atEnd = false;
    // Set once waitpid has reaped the child, or has failed with anything but EINTR.
    bool ended = false;
};

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments)
    : d(std::make_unique<Private>())
{
    int pipe[2];
    // Both ends are close-on-exec, so neither leaks into this child or into any other program
    // started meanwhile; only the dup2 copy on standard output survives the exec.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return;
    // argv points into these QByteArrays, so texts must stay unchanged and alive until posix_spawn
    // has returned.
    std::vector<QByteArray> texts{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy only.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    // posix_spawn does no PATH search, so program must be a path. It returns an error number
    // instead of setting errno.
    const int failed = posix_spawn(&d->pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed != 0) {
        // Reset because pid's contents are not specified after a failed spawn, and started() must
        // then report false.
        d->pid = -1;
        ::close(pipe[0]);
        return;
    }
    d->output = pipe[0];
}

ChildProcess::~ChildProcess()
{
    if (d->pid > 0 && !d->ended) {
        kill();
        // Waits up to five seconds so the child is reaped; if it has not ended by then it is left
        // unreaped.
        waitForFinished(std::chrono::seconds(5));
    }
    if (d->output >= 0)
        ::close(d->output);
}

bool ChildProcess::started() const
{
    return d->pid > 0;
}

QByteArray ChildProcess::read(std::chrono::milliseconds timeout)
{
    QByteArray bytes;
    if (d->output < 0 || d->atEnd)
        return bytes;
    pollfd ready{d->output, POLLIN, 0};
    int polled;
    do {
        // A poll interrupted by a signal is retried with the full timeout again, so the total wait
        // can exceed it.
        polled = ::poll(&ready, 1, static_cast<int>(timeout.count()));
    } while (polled < 0 && errno == EINTR);
    // A timeout (zero) and a poll error (negative) both return empty without marking the end, so
    // atEnd stays false for them.
    if (polled <= 0)
        return bytes;
    char buffer[4096];
    // One read per call, so a burst larger than the buffer arrives over several calls.
    const ssize_t count = ::read(d->output, buffer, sizeof buffer);
    // Zero means every writer has closed the pipe; a failed read is taken as the end too.
    if (count <= 0)
        d->atEnd = true;
    else
        bytes.append(buffer, count);
    return bytes;
}

bool ChildProcess::atEnd() const
{
    return d->output < 0 || d->atEnd;
}

void ChildProcess::kill()
{
    if (d->pid > 0 && !d->ended)
        ::kill(d->pid, SIGKILL);
}

bool ChildProcess::waitForFinished(std::chrono::milliseconds timeout)
{
    // A child never started reports false here, and one already reaped reports true.
    if (d->pid <= 0 || d->ended)
        return d->ended;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t waited = ::waitpid(d->pid, &status, WNOHANG);
        // An error such as ECHILD also counts as ended, so the loop does not spin until the
        // deadline on a pid it cannot wait for.
        if (waited == d->pid || (waited < 0 && errno != EINTR)) {
            d->ended = true;
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // Checks every millisecond; a zero timeout still checks once before giving up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace rktest
