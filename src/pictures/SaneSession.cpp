#include "pictures/SaneSession.h"

#include "model/HandOver.h"
#include "pictures/SaneWorker.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// How long the end of a session waits for a backend to come back from its last call.
constexpr unsigned long kEndWaitMs = 5000;

SaneSession* g_program = nullptr;

}  // namespace

QString ScanDevice::label() const
{
    const QString product = QStringList{Vendor, Model}.join(QLatin1Char(' ')).trimmed();
    return product.isEmpty() ? Name : product + QStringLiteral(" (") + Name + QLatin1Char(')');
}

SaneJob::SaneJob(QObject* owner)
    : QObject(owner)
    , m_cancelled(std::make_shared<std::atomic_bool>(false))
{
}

SaneJob::~SaneJob()
{
    // A job dropped unfinished has nobody left to want its result.
    m_cancelled->store(true);
}

void SaneJob::cancel()
{
    m_cancelled->store(true);
}

// What the session and its worker thread share. The requests go to the worker under
// requestLock; what the worker did comes back through done, which the session takes.
struct SaneSession::Shared
{
    struct Request
    {
        int id = 0;
        Work work;
        std::shared_ptr<std::atomic_bool> cancelled;
    };
    // What the worker did that the session has not yet taken.
    struct Done
    {
        // Each job's progress: the latest of each total in turn, so that a total becoming
        // known (a hand scanner's, at its end) is never merged into the unknown one.
        QHash<int, QList<std::pair<qint64, qint64>>> progress;
        QList<std::pair<int, SaneResult>> results;       // in the order they ended
    };

    void run();

    SaneWorker worker;  // used only on the worker thread
    std::mutex requestLock;
    std::condition_variable requested;    // a request, or the end, is waiting
    std::condition_variable workerEnded;  // ended was set
    std::deque<Request> requests;         // guarded by requestLock
    bool ending = false;                  // guarded by requestLock
    bool ended = false;                   // guarded by requestLock; SANE has ended
    HandOver<Done> done;
};

// The worker thread: each request in turn, then, once the session ends, SANE's end after
// the requests queued before (which end at once then, being cancelled).
void SaneSession::Shared::run()
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(requestLock);
            requested.wait(lock, [this] { return ending || !requests.empty(); });
            if (requests.empty())
                break;
            request = std::move(requests.front());
            requests.pop_front();
        }
        const int id = request.id;
        const auto progress = [this, id](qint64 bytes, qint64 total) {
            done.publish([&](Done& shared) {
                QList<std::pair<qint64, qint64>>& steps = shared.progress[id];
                if (!steps.isEmpty() && steps.constLast().second == total)
                    steps.last().first = bytes;
                else
                    steps.append({bytes, total});
            });
        };
        SaneResult result;
        if (request.cancelled->load())
            result.Outcome = SaneOutcome::Cancelled;
        else
            result = request.work(worker, *request.cancelled, progress);
        done.publish([&](Done& shared) { shared.results.append({id, std::move(result)}); });
    }
    worker.end();
    {
        const std::lock_guard lock(requestLock);
        ended = true;
    }
    workerEnded.notify_all();
}

SaneSession::SaneSession(QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    qRegisterMetaType<SaneResult>();
    connect(&m_shared->done.notifier(), &HandOverNotifier::arrived, this, &SaneSession::takeDone);
    m_thread = std::thread([shared = m_shared] { shared->run(); });

    SaneJob* first = listDevices(this);
    connect(first, &SaneJob::finished, this, [this, first](const SaneResult& result) {
        m_availability = !result.Started            ? Availability::NotStarted
                         : result.Devices.isEmpty() ? Availability::NoDevice
                                                    : Availability::Devices;
        first->deleteLater();
        Q_EMIT availabilityChanged();
    });
}

SaneSession::~SaneSession()
{
    for (const QPointer<SaneJob>& job : std::as_const(m_jobs)) {
        if (job)
            job->cancel();
    }
    // Nothing more is taken: results still to come have nobody left to want them.
    disconnect(&m_shared->done.notifier(), nullptr, this, nullptr);
    bool ended = false;
    {
        std::unique_lock lock(m_shared->requestLock);
        m_shared->ending = true;
        m_shared->requested.notify_all();
        ended = m_shared->workerEnded.wait_for(lock, std::chrono::milliseconds(kEndWaitMs),
                                               [this] { return m_shared->ended; });
    }
    if (ended) {
        m_thread.join();
        return;
    }
    // A backend stuck in a call keeps the worker thread, and what it shares, until the
    // process ends.
    m_thread.detach();
}

SaneJob* SaneSession::listDevices(QObject* owner)
{
    return post(owner, [](SaneWorker& worker, const std::atomic_bool&, const SaneWorker::Progress&) {
        return worker.listDevices();
    });
}

SaneJob* SaneSession::readOptions(const QString& device, QObject* owner)
{
    return post(owner, [device](SaneWorker& worker, const std::atomic_bool&, const SaneWorker::Progress&) {
        return worker.readOptions(device);
    });
}

SaneJob* SaneSession::scan(const ScanRequest& request, QObject* owner)
{
    return post(owner, [request](SaneWorker& worker, const std::atomic_bool& cancelled,
                                 const SaneWorker::Progress& progress) {
        return worker.scan(request, cancelled, progress);
    });
}

SaneJob* SaneSession::post(QObject* owner, Work work)
{
    auto* job = new SaneJob(owner);
    const int id = m_nextId++;
    m_jobs.insert(id, job);
    {
        const std::lock_guard lock(m_shared->requestLock);
        m_shared->requests.push_back({id, std::move(work), job->m_cancelled});
    }
    m_shared->requested.notify_all();
    return job;
}

// The jobs' latest progress, then the results in the order they ended. A receiver may
// end the session (its owner closing): nothing of it is touched after that.
void SaneSession::takeDone()
{
    const Shared::Done now = m_shared->done.take([](Shared::Done& shared) { return std::exchange(shared, {}); });
    const QPointer<SaneSession> self(this);
    for (auto it = now.progress.cbegin(); it != now.progress.cend(); ++it) {
        for (const auto& [bytes, total] : *it) {
            SaneJob* job = self ? m_jobs.value(it.key()) : nullptr;
            if (job == nullptr)
                break;
            Q_EMIT job->progress(bytes, total);
        }
    }
    for (const auto& [id, result] : now.results) {
        if (!self)
            return;
        const QPointer<SaneJob> job = m_jobs.take(id);
        if (!job)
            continue;
        job->m_result = result;
        job->m_finished = true;
        Q_EMIT job->finished(result);
    }
}

SaneSession* SaneSession::program()
{
    return g_program;
}

void SaneSession::startProgramSession()
{
    if (g_program == nullptr)
        g_program = new SaneSession;
}

void SaneSession::endProgramSession()
{
    delete g_program;
    g_program = nullptr;
}
