#pragma once

#include <chrono>

namespace f100sim {

// Sleeps until an absolute deadline, so that a series of waits does not drift.
void sleepUntil(std::chrono::steady_clock::time_point deadline);

}  // namespace f100sim
