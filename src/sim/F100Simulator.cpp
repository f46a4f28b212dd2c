/*
 * Forwards every public call to a private Impl that holds the pty link, the device state, the logs
 * and the serving thread. Methods used from other threads take Impl's mutex and hand back copies,
 * so callers never hold references into state the serving thread changes. start() first writes the
 * state file, then opens the pty and the optional byte log, and only then launches serve() on a
 * new thread. stop() undoes this in reverse: it wakes and joins the thread before it closes the
 * link and writes the state file.
 */
#include "sim/F100Simulator.h"

#include "sim/MemoryImage.h"
#include "sim/SimStateFile.h"
#include "sim/SimulatorImpl.h"

#include <QFile>

using namespace f100sim;

F100Simulator::F100Simulator(const F100SimOptions& options) : d(std::make_unique<Impl>(options)) {}

F100Simulator::~F100Simulator()
{
    // Destroying a still-joinable std::thread calls std::terminate, so the thread must be joined
    // here before Impl goes away.
    stop();
}

bool F100Simulator::start(QString* error)
{
    // A non-empty initError makes every start() fail with that message, before any file or pty is
    // touched.
    if (!d->initError.isEmpty()) {
        *error = d->initError;
        return false;
    }
    // A thread that was started and not yet joined by stop() blocks a second start; stop() joins
    // it and so allows a restart.
    if (d->thread.joinable()) {
        *error = QStringLiteral("The simulator is already running");
        return false;
    }
    // The state file is written at once, so that a bad path fails here, not later.
    if (!d->options.StatePath.isEmpty() && !saveState(d->options.StatePath, error))
        return false;
    if (!d->link.open(error))
        return false;
    if (!d->options.LogPath.isEmpty()) {
        // Mode "w" truncates, so each start begins a fresh byte log.
        d->logFile = std::fopen(QFile::encodeName(d->options.LogPath).constData(), "w");
        if (!d->logFile) {
            *error = QStringLiteral("Couldn't create \"%1\"").arg(d->options.LogPath);
            // The pty opened just above is released, so a failed start leaves no descriptors
            // behind.
            d->link.close();
            return false;
        }
    }
    {
        // ptyPath() reads path from other threads, hence the lock.
        std::lock_guard lock(d->mutex);
        d->path = d->link.slavePath();
    }
    // Reader and pending bytes from an earlier run are cleared before the thread exists, so
    // serve() starts on clean input.
    d->reader.reset();
    d->pending.clear();
    d->started = std::chrono::steady_clock::now();
    d->running = true;
    // The lambda captures this and reaches Impl through d; that stays valid because stop() and the
    // destructor join first.
    d->thread = std::thread([this] { d->serve(); });
    return true;
}

void F100Simulator::stop()
{
    if (!d->thread.joinable())
        return;
    // The stop request wakes serve() out of its waits; without it join() could block for a whole
    // timeout or a long reply.
    d->link.requestStop();
    d->thread.join();
    // Closed only after join(), so the serving thread never touches a closed descriptor.
    d->link.close();
    d->running = false;
    if (d->logFile) {
        std::fclose(d->logFile);
        d->logFile = nullptr;
    }
    // stop() returns nothing and also runs from the destructor, so a failed save can only be
    // printed.
    if (!d->options.StatePath.isEmpty()) {
        QString error;
        if (!saveState(d->options.StatePath, &error))
            std::fprintf(stderr, "f100sim: %s\n", qPrintable(error));
    }
}

bool F100Simulator::isRunning() const
{
    return d->running;
}

QString F100Simulator::ptyPath() const
{
    std::lock_guard lock(d->mutex);
    return d->path;
}

// The copies are deep: a shallow QList copy would share its array with the serving
// thread, whose next append then decides by the shared count whether to grow the array in
// place, a count that the caller's copy drops without the simulator's lock.
QList<TSimLogEntry> F100Simulator::log() const
{
    std::lock_guard lock(d->mutex);
    return QList<TSimLogEntry>(d->log.cbegin(), d->log.cend());
}

QList<TSimCommandEntry> F100Simulator::commands() const
{
    std::lock_guard lock(d->mutex);
    return QList<TSimCommandEntry>(d->commands.cbegin(), d->commands.cend());
}

void F100Simulator::clearLog()
{
    std::lock_guard lock(d->mutex);
    d->log.clear();
    d->commands.clear();
}

std::array<uint8_t, 4> F100Simulator::customSettings() const
{
    std::lock_guard lock(d->mutex);
    return d->device.state().CustomSettings;
}

uint8_t F100Simulator::dataSettings() const
{
    std::lock_guard lock(d->mutex);
    return d->device.state().DataSettings;
}

QByteArray F100Simulator::memoryImage() const
{
    std::lock_guard lock(d->mutex);
    return d->device.state().Image;
}

bool F100Simulator::filmLoaded() const
{
    std::lock_guard lock(d->mutex);
    return d->device.filmLoaded();
}

void F100Simulator::setCustomSettings(const std::array<uint8_t, 4>& bytes)
{
    std::lock_guard lock(d->mutex);
    // The read, change and write happen under one lock, so two setters cannot interleave and lose
    // each other's change.
    TSimState state = d->device.state();
    state.CustomSettings = bytes;
    d->device.setState(state);
}

void F100Simulator::setDataSettings(uint8_t byte)
{
    std::lock_guard lock(d->mutex);
    TSimState state = d->device.state();
    state.DataSettings = byte;
    d->device.setState(state);
}

bool F100Simulator::setMemoryImage(const QByteArray& image, QString* error)
{
    // The image is checked before locking; a rejected image leaves the state untouched.
    if (!checkMemoryImage(image, error))
        return false;
    std::lock_guard lock(d->mutex);
    TSimState state = d->device.state();
    state.Image = image;
    d->device.setState(state);
    return true;
}

void F100Simulator::setFilmLoaded(bool loaded)
{
    std::lock_guard lock(d->mutex);
    d->device.setFilmLoaded(loaded);
}

void F100Simulator::setFault(const TSimFault& fault)
{
    std::lock_guard lock(d->mutex);
    d->fault = fault;
    // Resetting the match count makes OnlyNth count again from the new fault.
    d->faultMatches = 0;
}

bool F100Simulator::saveState(const QString& path, QString* error) const
{
    TSimState state;
    {
        std::lock_guard lock(d->mutex);
        // Only the copy is taken under the lock; the file is written without holding the mutex.
        state = d->device.state();
    }
    return saveStateFile(path, state, error);
}

bool F100Simulator::loadState(const QString& path, QString* error)
{
    TSimState state;
    // A file that fails to load leaves the current state unchanged.
    if (!loadStateFile(path, &state, error))
        return false;
    std::lock_guard lock(d->mutex);
    d->device.setState(state);
    return true;
}
