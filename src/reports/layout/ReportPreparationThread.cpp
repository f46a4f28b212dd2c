/*
 * Runs a ReportPreparation on a std::thread and hands its progress to the owning thread. The
 * worker publishes each step's counters and newly finished pages into m_done, whose notifier
 * signal is re-emitted as progressed. The owner drains these with progress(), takePages() and
 * takeReport(). Cancelling sets an atomic flag that both the step loop and the data's queries
 * watch.
 */
#include "reports/layout/ReportPreparationThread.h"

#include "model/Errors.h"
#include "reports/model/PageGeometry.h"
#include "reports/ReportErrors.h"
#include "reports/layout/ReportPreparer.h"

ReportPreparationThread::ReportPreparationThread(Report report, Opener opener, QObject* parent)
    : QObject(parent)
    , m_report(std::move(report))
    , m_opener(std::move(opener))
{
    connect(&m_done.notifier(), &HandOverNotifier::arrived, this, &ReportPreparationThread::progressed);
}

ReportPreparationThread::~ReportPreparationThread()
{
    // Cancelling before the join makes the destructor wait only for the step under way, not the
    // rest of the report.
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void ReportPreparationThread::start()
{
    // A second start() while the thread exists starts nothing.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

void ReportPreparationThread::cancel()
{
    m_cancelled = true;
}

ReportPreparationThread::Progress ReportPreparationThread::progress() const
{
    return m_done.read([](const Done& done) { return done.progress; });
}

QList<PreparedPage> ReportPreparationThread::takePages()
{
    return m_done.take([](Done& done) { return std::exchange(done.pages, {}); });
}

PreparedReport ReportPreparationThread::takeReport()
{
    return m_done.take([](Done& done) { return std::exchange(done.report, {}); });
}

void ReportPreparationThread::run()
{
    QString failure;
    try {
        // The data is opened on the worker and inside the try, so a failure to open ends the run
        // with its message.
        const std::unique_ptr<PreparationData> data = m_opener();
        // Cancel stops a query of the report that runs, not only the pages after it.
        data->data().stopWhen(m_cancelled);
        ReportPreparation preparation(m_report, data->data(), m_reportFile);
        qsizetype published = 0;
        bool more = true;
        while (more && !m_cancelled) {
            more = preparation.step();
            const bool counting = preparation.counting();
            const qsizetype done = preparation.pagesDone();
            const qsizetype total = preparation.totalPages();
            QList<PreparedPage> finished;
            // Pages go out only in the final pass; the counting pass shows only in the counters.
            // published counts this pass's pages already handed over, so each page goes out once.
            if (!counting) {
                // Finished pages do not change: the thread's copy and the owner's share them.
                const QList<PreparedPage>& pages = preparation.report().pages;
                for (; published < done; ++published)
                    finished.append(pages.at(published));
            }
            PreparedReport prepared;
            // The whole report is taken on the last step, and layout warnings are added here, off
            // the owner's thread.
            if (!more) {
                prepared = preparation.take();
                if (m_layoutWarnings)
                    prepared.warnings += LayoutWarnings(prepared, m_report.page);
            }
            m_done.publish([&](Done& shared) {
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
    // Always the last publish, after success, failure or cancel. A failure or a cancel drops the
    // report, so takeReport() then gives an empty one.
    m_done.publish([&](Done& shared) {
        shared.progress.done = true;
        shared.progress.failure = failure;
        if (!failure.isEmpty() || m_cancelled)
            shared.report = {};
    });
}
