#pragma once

// The pauses the camera protocol makes: the quiet line after the wake byte, the wait
// before a reply is read, the pause between the steps of an operation and the second
// before a retry. They go through this clock so that a test can run the protocol without
// waiting them out, and check which pauses were made. Reads, with the serial line's
// one-second time-out, wait on the line itself and never go through it.
//
// Threads: pause() runs on the camera thread. install() is for tests; call it while no
// camera thread runs. Each pause uses the clock current at that moment.

#include <chrono>

class CameraClock
{
public:
    virtual ~CameraClock() = default;

    // Blocks the calling thread for the duration (a test's clock may only record it).
    virtual void pause(std::chrono::milliseconds duration) = 0;

    // The clock pauses go through: the real one unless a test installed another.
    static CameraClock& current();
    // Makes clock the current one; nullptr brings back the real clock. The clock must
    // outlive every camera thread that may still pause with it.
    static void install(CameraClock* clock);
};
