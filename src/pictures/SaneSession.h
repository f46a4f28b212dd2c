#pragma once

// SaneSession: the program's access to scanners through SANE. SANE backends are not
// thread-safe, and some crash when a scan is cancelled from another thread while a read
// waits, so every SANE call runs on one worker thread that the session owns, one request
// after another; the windows get the results through signals on their own thread.
// sane_init runs once, when the session starts, and sane_exit once, when it ends. The
// program has one session for its whole run (program()); a test makes its own.
//
// Starting a session lists the devices in the background; until that first listing ends
// the availability is unknown, and then it is kept: a window never waits for it. Later
// listings (a window asking again, after a scanner was plugged in) do not change it.
//
// Requests return a SaneJob owned by the given owner. Its finished() arrives once on the
// session's thread (the worker hands each result and the latest progress of each job
// through a HandOver, which the session takes on its own thread); deleting the job before that (its owner closing) drops the result,
// and cancels what the job does. A scan reports progress() as it reads and checks for a
// cancel between reads, where the device is stopped on the worker thread.
//
// Threads: the session and its jobs belong to the thread that made the session (the
// user-interface thread). The destructor cancels the running request and waits for the
// worker to finish it and end SANE; a backend that does not come back within a few
// seconds is left behind rather than waited for.

#include "pictures/SaneTypes.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class SaneWorker;

class SaneJob : public QObject
{
    Q_OBJECT

public:
    ~SaneJob() override;

    // Asks the worker to stop; the job still ends with finished() (outcome Cancelled,
    // unless the work had already ended).
    void cancel();
    bool isFinished() const { return m_finished; }
    // The result, once finished.
    const SaneResult& result() const { return m_result; }

Q_SIGNALS:
    // Bytes read so far and in all; total -1 while unknown (a hand scanner's length).
    void progress(qint64 done, qint64 total);
    void finished(const SaneResult& result);

private:
    friend class SaneSession;
    explicit SaneJob(QObject* owner);

    std::shared_ptr<std::atomic_bool> m_cancelled;
    SaneResult m_result;
    bool m_finished = false;
};

class SaneSession : public QObject
{
    Q_OBJECT

public:
    // Starts the worker, SANE and the first listing of devices.
    explicit SaneSession(QObject* parent = nullptr);
    ~SaneSession() override;

    enum class Availability { Unknown, NotStarted, NoDevice, Devices };
    Availability availability() const { return m_availability; }
    // SANE starts and lists at least one device (scanning in the scan window).
    bool scannerAvailable() const { return m_availability == Availability::Devices; }
    // SANE starts (acquiring a picture; without a device it ends quietly).
    bool acquisitionAvailable() const
    {
        return m_availability == Availability::NoDevice || m_availability == Availability::Devices;
    }

    SaneJob* listDevices(QObject* owner);
    SaneJob* readOptions(const QString& device, QObject* owner);
    SaneJob* scan(const ScanRequest& request, QObject* owner);

    // The program's session: null until startProgramSession(); it lives until
    // endProgramSession() (the program's end).
    static SaneSession* program();
    static void startProgramSession();
    static void endProgramSession();

Q_SIGNALS:
    // The availability became known.
    void availabilityChanged();

private:
    using Work = std::function<SaneResult(SaneWorker& worker, const std::atomic_bool& cancelled,
                                          const std::function<void(qint64, qint64)>& progress)>;
    struct Shared;
    SaneJob* post(QObject* owner, Work work);
    void takeDone();

    // Shared with the worker thread, which keeps it when it had to be left behind.
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    QHash<int, QPointer<SaneJob>> m_jobs;
    int m_nextId = 1;
    Availability m_availability = Availability::Unknown;
};
