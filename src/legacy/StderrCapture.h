#pragma once

// libmdb tells what it finds wrong in a file (a page that is not what a table's usage map
// says, a page it cannot read) only by printing to the process's standard error. While a
// StderrCapture lives, standard error goes into a temporary file instead; lines() ends the
// capture and gives what was written, so the conversion can show it with the rest of an
// archive's damage rather than leave it on a terminal nobody reads.
//
// Standard error is one per process: one capture runs at a time (a second waits for the
// first to end, so captures never nest on one thread), and whatever any thread writes to
// it meanwhile is captured too (a Qt warning of the GUI thread, a sanitizer's report), so
// the caller's own output (a progress line on the terminal) is written inside a Pause. The
// destructor always puts standard error back. When no temporary file can be made, nothing
// is captured and the library prints as it would have.

#include <QStringList>

#include <cstdio>
#include <mutex>

class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Ends the capture: the lines written, each once, in the order they first came, at
    // most kMaxLines of them (a damaged table can make the library repeat itself for
    // every page). Later calls give nothing.
    QStringList lines();

    static constexpr int kMaxLines = 20;

    // Standard error is the process's own again while a Pause lives.
    class Pause
    {
    public:
        explicit Pause(StderrCapture& capture) : m_capture(capture), m_was(capture.m_active) { m_capture.restore(); }
        ~Pause()
        {
            if (m_was)
                m_capture.redirect();
        }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        StderrCapture& m_capture;
        bool m_was;
    };

private:
    void redirect();
    void restore();

    std::unique_lock<std::mutex> m_lock;
    std::FILE* m_file = nullptr;
    int m_saved = -1;  // the process's own standard error, while captured
    bool m_active = false;
};
