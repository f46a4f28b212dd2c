// The pty link where the system has no pseudo-terminals (Windows): it never opens, so
// the simulator never starts, and says why. Everything else is harmless without a pty.

#include "sim/PtyLink.h"

namespace f100sim {

PtyLink::~PtyLink() = default;

bool PtyLink::open(QString* error)
{
    // Worded as the POSIX link words its own failure to create one.
    *error = QStringLiteral("Couldn't create a pseudo-terminal: this system has none");
    return false;
}

void PtyLink::closePty() {}

void PtyLink::close() {}

void PtyLink::requestStop()
{
    m_stop = true;
}

void PtyLink::waitForInput(int) {}

void PtyLink::waitForRoom(int) {}

QByteArray PtyLink::readAvailable()
{
    return {};
}

qsizetype PtyLink::writeSome(const char*, qsizetype)
{
    return 0;
}

void PtyLink::waitUntilDelivered(int) {}

bool PtyLink::takePortClosed()
{
    return false;
}

}  // namespace f100sim
