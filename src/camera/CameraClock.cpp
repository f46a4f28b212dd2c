#include "camera/CameraClock.h"

#include <QThread>

#include <atomic>

namespace {

class RealClock : public CameraClock
{
public:
    void pause(std::chrono::milliseconds duration) override
    {
        QThread::msleep(static_cast<unsigned long>(duration.count()));
    }
};

RealClock g_realClock;
// Installed on a test's thread before it starts a camera thread, read on that thread.
std::atomic<CameraClock*> g_installed{nullptr};

}  // namespace

CameraClock& CameraClock::current()
{
    CameraClock* clock = g_installed.load(std::memory_order_acquire);
    return clock ? *clock : g_realClock;
}

void CameraClock::install(CameraClock* clock)
{
    g_installed.store(clock, std::memory_order_release);
}
