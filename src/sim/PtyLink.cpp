/*
 * Owns a pseudo-terminal's master and slave, a pipe used to wake waits on stop, and on Linux an
 * inotify watch on the slave path. open() creates all of them; the serving thread then waits with
 * waitForInput or waitForRoom, moves bytes through the non-blocking master, and calls
 * takePortClosed to track clients opening and closing the port. requestStop may come from another
 * thread and wakes any wait through the pipe. close() releases everything.
 */
#include "sim/PtyLink.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/inotify.h>
#endif

namespace f100sim {

namespace {

void closeFd(int* fd)
{
    // Setting -1 makes a repeated call do nothing.
    if (*fd >= 0)
        ::close(*fd);
    *fd = -1;
}

bool makeRaw(int fd)
{
    termios attributes{};
    if (tcgetattr(fd, &attributes) != 0)
        return false;
    // Raw mode: no echo, no line editing, no signal characters, 8-bit bytes.
    cfmakeraw(&attributes);
    return tcsetattr(fd, TCSANOW, &attributes) == 0;
}

bool addFlags(int fd, int statusFlags)
{
    const int flags = fcntl(fd, F_GETFL);
    // F_SETFD replaces the descriptor flags, so every descriptor passed here also becomes
    // close-on-exec.
    return flags >= 0 && fcntl(fd, F_SETFL, flags | statusFlags) == 0 && fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

PtyLink::~PtyLink()
{
    close();
}

bool PtyLink::open(QString* error)
{
    // Reopening first drops any old descriptors and resets the stop flag and the client count.
    close();
    m_stop = false;
    m_clients = 0;
    int stopPipe[2];
    if (::pipe(stopPipe) != 0) {
        *error = systemError("pipe");
        return false;
    }
    m_stopRead = stopPipe[0];
    m_stopWrite = stopPipe[1];
    // Nothing here reads the pipe, so once requestStop writes its byte, every later wait returns
    // at once until close(); the non-blocking write end keeps requestStop from ever blocking.
    addFlags(m_stopRead, O_NONBLOCK);
    addFlags(m_stopWrite, O_NONBLOCK);

    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    // Raw at once: with line editing on, the pty would swallow bytes such as 0x03,
    // 0x11 and 0x13 before anyone reads them.
    if (m_master < 0 || !makeRaw(m_master) || grantpt(m_master) != 0 || unlockpt(m_master) != 0
        || !addFlags(m_master, O_NONBLOCK)) {
        *error = systemError("Couldn't create a pseudo-terminal");
        close();
        return false;
    }
#ifdef __linux__
    char name[128];
    // ptsname_r fills a caller buffer; plain ptsname returns a static one that another thread
    // could overwrite.
    if (ptsname_r(m_master, name, sizeof name) != 0) {
        *error = systemError("ptsname");
        close();
        return false;
    }
    m_path = QString::fromLocal8Bit(name);
#else
    m_path = QString::fromLocal8Bit(ptsname(m_master));
#endif
    // Holding the slave open here keeps the master usable while no client has the port open.
    m_slave = ::open(m_path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0 || !makeRaw(m_slave)) {
        *error = systemError("Couldn't open the pseudo-terminal's slave side");
        close();
        return false;
    }
#ifdef __linux__
    // The watch is optional: without it m_notify stays -1, waits poll only two descriptors, and
    // takePortClosed never reports a close. It is added after the slave open above, so that open
    // is not counted as a client.
    m_notify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_notify >= 0 && inotify_add_watch(m_notify, m_path.toLocal8Bit().constData(), IN_OPEN | IN_CLOSE) < 0)
        closeFd(&m_notify);
#endif
    return true;
}

void PtyLink::closePty()
{
    closeFd(&m_notify);
    closeFd(&m_slave);
    closeFd(&m_master);
}

void PtyLink::close()
{
    closePty();
    closeFd(&m_stopRead);
    closeFd(&m_stopWrite);
}

void PtyLink::requestStop()
{
    // The flag is set before the byte, so waitUntilDelivered's loop sees it once woken.
    m_stop = true;
    if (m_stopWrite >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_stopWrite, &byte, 1);
    }
}

void PtyLink::waitForInput(int timeoutMs)
{
    // The poll result is ignored; callers check their own state after waking, and a client's open
    // or close also wakes the wait.
    pollfd fds[3] = {{m_stopRead, POLLIN, 0}, {m_master, POLLIN, 0}, {m_notify, POLLIN, 0}};
    ::poll(fds, m_notify >= 0 ? 3 : 2, timeoutMs);
}

void PtyLink::waitForRoom(int timeoutMs)
{
    pollfd fds[3] = {{m_stopRead, POLLIN, 0}, {m_master, POLLOUT, 0}, {m_notify, POLLIN, 0}};
    ::poll(fds, m_notify >= 0 ? 3 : 2, timeoutMs);
}

QByteArray PtyLink::readAvailable()
{
    QByteArray bytes;
    char buffer[512];
    // Reads until the non-blocking master has nothing left (EAGAIN) or fails, returning every byte
    // that was queued.
    while (m_master >= 0) {
        const ssize_t count = ::read(m_master, buffer, sizeof buffer);
        if (count <= 0)
            break;
        bytes.append(buffer, count);
    }
    return bytes;
}

qsizetype PtyLink::writeSome(const char* data, qsizetype size)
{
    if (m_master < 0)
        return 0;
    const ssize_t count = ::write(m_master, data, static_cast<size_t>(size));
    // Errors, EAGAIN included, count as 0 bytes written; the caller waits and tries again.
    return count > 0 ? count : 0;
}

void PtyLink::waitUntilDelivered(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Written bytes pass through the pty's own buffer before the client can count them.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int unread = 0;
    // FIONREAD on the slave counts the bytes the client has not yet read; the loop ends when they
    // are gone, on stop, or at the deadline.
    while (!m_stop && m_slave >= 0 && ::ioctl(m_slave, FIONREAD, &unread) == 0 && unread > 0
           && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool PtyLink::takePortClosed()
{
    bool lastClosed = false;
#ifdef __linux__
    if (m_notify < 0)
        return false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_notify, buffer, sizeof buffer);
        if (count <= 0)
            break;
        for (ssize_t offset = 0; offset < count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->mask & IN_OPEN) {
                // The first client after none flushes the slave's input, dropping reply bytes the
                // last client left unread.
                if (m_clients++ == 0)
                    tcflush(m_slave, TCIFLUSH);
            } else if (event->mask & IN_CLOSE) {
                // Guarding on m_clients > 0 ignores a close whose open was not counted; several
                // events in one call are all handled.
                if (m_clients > 0 && --m_clients == 0) {
                    tcflush(m_slave, TCIFLUSH);
                    lastClosed = true;
                }
            }
            // Each event is a fixed header followed by len bytes of name.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
#endif
    return lastClosed;
}

}  // namespace f100sim
