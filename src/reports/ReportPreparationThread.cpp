#include "reports/ReportPreparationThread.h"

#include "model/Errors.h"
#include "reports/ReportErrors.h"
#include "reports/ReportPreparer.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <mutex>

// What the thread and its owner share: the thread writes, the owner takes, both under
// the mutex. Shared by both so that a wake-up posted just before the owner went is
// harmless.
struct ReportPreparationThread::Shared
{
    std::mutex mutex;
    Progress progress;
    QList<PreparedPage> pages;  // finished, not yet taken
    PreparedReport report;
    std::atomic_bool cancelled = false;
    std::atomic_bool wakeUpPosted = false;
};

ReportPreparationThread::ReportPreparationThread(Report report, Opener opener, QObject* parent)
    : QObject(parent)
    , m_report(std::move(report))
    , m_opener(std::move(opener))
    , m_shared(std::make_shared<Shared>())
{
}

ReportPreparationThread::~ReportPreparationThread()
{
    cancel();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void ReportPreparationThread::start()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this] { run(); });
    m_thread->setObjectName(QStringLiteral("ReportPreparation"));
    m_thread->start();
}

void ReportPreparationThread::cancel()
{
    m_shared->cancelled = true;
}

ReportPreparationThread::Progress ReportPreparationThread::progress() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->progress;
}

QList<PreparedPage> ReportPreparationThread::takePages()
{
    const std::lock_guard lock(m_shared->mutex);
    return std::exchange(m_shared->pages, {});
}

PreparedReport ReportPreparationThread::takeReport()
{
    const std::lock_guard lock(m_shared->mutex);
    return std::exchange(m_shared->report, {});
}

void ReportPreparationThread::publish(const std::function<void(Shared&)>& change)
{
    {
        const std::lock_guard lock(m_shared->mutex);
        change(*m_shared);
    }
    // One wake-up at a time: a long report finishes pages faster than a window takes them.
    if (m_shared->wakeUpPosted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_shared->wakeUpPosted = false;
            Q_EMIT progressed();
        },
        Qt::QueuedConnection);
}

void ReportPreparationThread::run()
{
    QString failure;
    try {
        const std::unique_ptr<PreparationData> data = m_opener();
        // Cancel stops a query of the report that runs, not only the pages after it.
        data->data().stopWhen(m_shared->cancelled);
        ReportPreparation preparation(m_report, data->data(), m_reportFile);
        qsizetype published = 0;
        bool more = true;
        while (more && !m_shared->cancelled) {
            more = preparation.step();
            const bool counting = preparation.counting();
            const qsizetype done = preparation.pagesDone();
            const qsizetype total = preparation.totalPages();
            QList<PreparedPage> finished;
            if (!counting) {
                // Finished pages do not change: the thread's copy and the owner's share them.
                const QList<PreparedPage>& pages = preparation.report().pages;
                for (; published < done; ++published)
                    finished.append(pages.at(published));
            }
            PreparedReport prepared;
            if (!more)
                prepared = preparation.take();
            publish([&](Shared& shared) {
                shared.progress.counting = counting;
                shared.progress.pagesDone = done;
                shared.progress.totalPages = total;
                shared.pages.append(std::move(finished));
                if (!more)
                    shared.report = std::move(prepared);
            });
        }
    } catch (const EReportCancelled&) {
        // Stopped by its owner, who wants no word of it.
    } catch (const ERKError& error) {
        failure = error.describe();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    publish([&](Shared& shared) {
        shared.progress.done = true;
        shared.progress.failure = failure;
        if (!failure.isEmpty() || m_shared->cancelled)
            shared.report = {};
    });
}
