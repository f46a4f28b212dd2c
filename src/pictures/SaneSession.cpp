#include "pictures/SaneSession.h"

#include "pictures/SaneWorker.h"

#include <QCoreApplication>
#include <QThread>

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

SaneSession::SaneSession(QObject* parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_worker(std::make_unique<SaneWorker>())
    , m_workerContext(new QObject)
{
    qRegisterMetaType<SaneResult>();
    m_thread->setObjectName(QStringLiteral("SANE"));
    m_workerContext->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_workerContext, &QObject::deleteLater);
    m_thread->start();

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
    // SANE ends after the requests queued before, which end at once now; the thread
    // stops only then, since a stop would drop what is still queued.
    SaneWorker* worker = m_worker.get();
    QMetaObject::invokeMethod(
        m_workerContext,
        [worker] {
            worker->end();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (m_thread->wait(kEndWaitMs)) {
        delete m_thread;
        return;
    }
    // A backend stuck in a call: the thread still uses the worker, so both stay behind
    // until the process ends.
    (void)m_worker.release();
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
    // The worker hands results back through the application object, by this session's
    // guarded pointer: a session that had to leave a stuck worker behind is gone by then.
    QPointer<SaneSession> self(this);
    SaneWorker* worker = m_worker.get();
    std::shared_ptr<std::atomic_bool> cancelled = job->m_cancelled;
    QMetaObject::invokeMethod(
        m_workerContext,
        [self, id, worker, cancelled, work = std::move(work)] {
            QObject* home = QCoreApplication::instance();
            const auto progress = [self, id, home](qint64 done, qint64 total) {
                QMetaObject::invokeMethod(
                    home, [self, id, done, total] {
                        if (self)
                            self->deliverProgress(id, done, total);
                    },
                    Qt::QueuedConnection);
            };
            SaneResult result;
            if (cancelled->load())
                result.Outcome = SaneOutcome::Cancelled;
            else
                result = work(*worker, *cancelled, progress);
            QMetaObject::invokeMethod(
                home, [self, id, result] {
                    if (self)
                        self->deliver(id, result);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return job;
}

void SaneSession::deliverProgress(int id, qint64 done, qint64 total)
{
    if (SaneJob* job = m_jobs.value(id))
        Q_EMIT job->progress(done, total);
}

void SaneSession::deliver(int id, const SaneResult& result)
{
    const QPointer<SaneJob> job = m_jobs.take(id);
    if (!job)
        return;
    job->m_result = result;
    job->m_finished = true;
    Q_EMIT job->finished(result);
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
