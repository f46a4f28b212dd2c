#include "sim/SleepUntil.h"

#include <thread>

#if defined(__linux__)
#include <cerrno>
#include <ctime>
#endif

namespace f100sim {

void sleepUntil(std::chrono::steady_clock::time_point deadline)
{
#if defined(__linux__)
    // steady_clock is CLOCK_MONOTONIC here; an absolute deadline keeps paced bytes
    // from drifting the way a chain of relative sleeps does.
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch());
    timespec when{};
    when.tv_sec = static_cast<time_t>(sinceEpoch.count() / 1000000000);
    when.tv_nsec = static_cast<long>(sinceEpoch.count() % 1000000000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
    }
#else
    std::this_thread::sleep_until(deadline);
#endif
}

}  // namespace f100sim
