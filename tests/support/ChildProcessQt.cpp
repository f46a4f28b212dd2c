/*
 * Wraps QProcess: standard error goes to the parent's, and standard output is read through
 * QProcess. started records whether the child came up within five seconds. When it did not, read
 * gives nothing, atEnd and waitForFinished report an end, and kill does nothing.
 */
#include "ChildProcess.h"

#include <QProcess>

namespace rktest {

struct ChildProcess::Private
{
    QProcess process;
    bool started = false;
};

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments)
    : d(std::make_unique<Private>())
{
    d->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    d->process.start(program, arguments);
    d->started = d->process.waitForStarted(5000);
}

ChildProcess::~ChildProcess()
{
    if (d->started && d->process.state() != QProcess::NotRunning) {
        d->process.kill();
        d->process.waitForFinished(5000);
    }
}

bool ChildProcess::started() const
{
    return d->started;
}

QByteArray ChildProcess::read(std::chrono::milliseconds timeout)
{
    if (!d->started)
        return {};
    // Waits only when nothing is buffered; it then returns all that has arrived, not a chunk of
    // fixed size.
    if (d->process.bytesAvailable() == 0)
        d->process.waitForReadyRead(static_cast<int>(timeout.count()));
    return d->process.readAllStandardOutput();
}

bool ChildProcess::atEnd() const
{
    // The end is reached only when the child has stopped and everything it wrote has been read.
    return !d->started || (d->process.state() == QProcess::NotRunning && d->process.bytesAvailable() == 0);
}

void ChildProcess::kill()
{
    if (d->started)
        d->process.kill();
}

bool ChildProcess::waitForFinished(std::chrono::milliseconds timeout)
{
    return !d->started || d->process.state() == QProcess::NotRunning
           || d->process.waitForFinished(static_cast<int>(timeout.count()));
}

}  // namespace rktest
