#pragma once

// The camera clock of a test: every pause of the camera protocol returns at once and is
// recorded, so a test runs operations without waiting out their pauses and checks the
// pauses the program made instead of the time that passed. Installed from construction
// to destruction; create it before the camera thread starts and keep it until it ends.
//
// The line does not wait with it: a simulator still sending when a pause ends (a reply
// stalled longer than the read time-out, bytes paced at 9600 baud) is still sending when
// the next command goes out. Tests of faults that play out over time keep the real
// clock.

#include "camera/CameraClock.h"

#include <mutex>
#include <vector>

class TestClock : public CameraClock
{
public:
    TestClock();
    ~TestClock() override;
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void pause(std::chrono::milliseconds duration) override;

    // Every pause made so far, in milliseconds, in order.
    std::vector<long long> pauses() const;
    void clear();

private:
    mutable std::mutex m_lock;
    std::vector<long long> m_pauses;
};
