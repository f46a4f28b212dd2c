#pragma once

// The worker side of SaneSession: the only code that calls SANE. Each method runs on the
// session's worker thread and returns when its work is done; nothing here is shared with
// another thread but the cancel flag it is handed. SANE is started by the first request
// (sane_init) and ended by end() (sane_exit); an open device is kept open between
// requests for it, since opening a USB scanner can take seconds, and closed when
// another is asked for, when it fails, and at the end.
//
// SaneWorker.cpp speaks to libsane; SaneWorkerNone.cpp stands in where the program is
// built without it, and reports that SANE does not start.

#include "pictures/SaneTypes.h"

#include <atomic>
#include <functional>
#include <memory>

class SaneWorker
{
public:
    SaneWorker();
    ~SaneWorker();
    SaneWorker(const SaneWorker&) = delete;
    SaneWorker& operator=(const SaneWorker&) = delete;

    using Progress = std::function<void(qint64 done, qint64 total)>;

    SaneResult listDevices();
    SaneResult readOptions(const QString& device);
    SaneResult scan(const ScanRequest& request, const std::atomic_bool& cancelled, const Progress& progress);
    void end();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
