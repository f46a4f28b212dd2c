#pragma once

// A program a test starts as a child, reads the standard output of, and may kill.
//
// On Linux it is started with posix_spawn, not QProcess: Qt 6.4 starts a child with a
// clone that shares the parent's memory until the child runs the program, and
// ThreadSanitizer's bookkeeping of a fork then runs over the starting thread's state in
// the child as well as in the parent. The tool no longer sees that thread's locks
// afterwards (every hand-over under them looks like a race), and when other threads
// run, it marks the whole process as forked and ends it at the next thread start.
// posix_spawn runs none of that bookkeeping in the child. Elsewhere it is QProcess.
//
// Owned and used by one thread. The child inherits the environment and the standard
// error; a child still running when the object goes is killed and waited for.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace rktest {

class ChildProcess
{
public:
    ChildProcess(const QString& program, const QStringList& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False when the program could not be started; nothing else does anything then.
    bool started() const;
    // What the child wrote since the last call, waiting up to `timeout` for the first
    // bytes; empty when nothing came or the child closed its output (atEnd).
    QByteArray read(std::chrono::milliseconds timeout);
    bool atEnd() const;
    // Kills the child at once: no handler, flush or clean-up of it runs.
    void kill();
    // Waits up to `timeout` for the child's end; true once it has ended.
    bool waitForFinished(std::chrono::milliseconds timeout);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace rktest
