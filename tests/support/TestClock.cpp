/*
 * Installs itself as the camera clock for its lifetime and logs each requested pause under a
 * mutex, so the camera thread can record pauses while the test reads or clears them.
 */
#include "TestClock.h"

TestClock::TestClock()
{
    CameraClock::install(this);
}

TestClock::~TestClock()
{
    CameraClock::install(nullptr);
}

void TestClock::pause(std::chrono::milliseconds duration)
{
    std::lock_guard lock(m_lock);
    m_pauses.push_back(duration.count());
}

std::vector<long long> TestClock::pauses() const
{
    std::lock_guard lock(m_lock);
    return m_pauses;
}

void TestClock::clear()
{
    std::lock_guard lock(m_lock);
    m_pauses.clear();
}
