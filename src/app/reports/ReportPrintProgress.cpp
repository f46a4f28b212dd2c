/*
 * Prepares a report on its thread and then prints it, from a small dialog window. takeProgress
 * follows the thread's progressed signal, showing progress until the run is done, then takes the
 * prepared report, lets the thread go and hands the report to a ReportPrintJob whose begin runs
 * the print dialog. printSome prints in slices of about 50 ms, each rescheduled through a
 * zero-delay timer, and finish reports the outcome. Closing at any point drops both the thread and
 * the job, and m_finished keeps finished from being emitted twice.
 */
#include "app/reports/ReportPrintProgress.h"

#include "app/reports/ReportPreparationPanel.h"
#include "app/widgets/MessageBox.h"
#include "reports/layout/ReportPreparationThread.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTimer>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

ReportPrintProgress::ReportPrintProgress(std::unique_ptr<ReportPreparationThread> preparation, QWidget* owner)
    : QWidget(owner, Qt::Dialog)
    , m_preparation(std::move(preparation))
{
    setObjectName(QStringLiteral("ReportPrintProgress"));
    // Every way out (Cancel, Escape, finish) ends in close, which deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_preparation->report().title);
    auto* layout = new QVBoxLayout(this);
    m_panel = new ReportPreparationPanel(this);
    layout->addWidget(m_panel);
    setMinimumWidth(360);
    // Cancel stops the preparation, or the print under way.
    connect(m_panel, &ReportPreparationPanel::cancelled, this, &ReportPrintProgress::close);
    // Connected before start so that no progress signal is missed.
    connect(m_preparation.get(), &ReportPreparationThread::progressed, this, &ReportPrintProgress::takeProgress);
    m_preparation->start();
}

// A preparation under way is stopped (and its thread joined) before the window goes.
ReportPrintProgress::~ReportPrintProgress()
{
    m_preparation.reset();
    m_job.reset();
}

void ReportPrintProgress::cancelPreparation()
{
    m_preparation.reset();
    close();
}

// Closing stops the preparation, or the print under way (the printer drops it).
void ReportPrintProgress::closeEvent(QCloseEvent* event)
{
    // Dropping the job while a sheet is being painted makes its destructor abort the printer.
    m_preparation.reset();
    m_job.reset();
    // A close after finish has reported adds nothing; otherwise it counts as not printed.
    if (!m_finished) {
        m_finished = true;
        Q_EMIT finished(false);
    }
    QWidget::closeEvent(event);
}

void ReportPrintProgress::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cancelPreparation();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReportPrintProgress::takeProgress()
{
    // A progress signal can still arrive after Cancel let the thread go.
    if (!m_preparation)
        return;
    const ReportPreparationThread::Progress progress = m_preparation->progress();
    if (!progress.done) {
        m_panel->showProgress(progress);
        return;
    }
    // The owner carries the messages and the print dialog, since this window is hidden and later
    // closed.
    QWidget* owner = parentWidget();
    PreparedReport report = m_preparation->takeReport();
    m_preparation.reset();
    // The print dialog comes over the owner, this window hidden meanwhile.
    hide();
    if (!progress.failure.isEmpty()) {
        ShowErrorMessage(owner, QCoreApplication::translate("TReportPreviewForm", "Failed to prepare the report: ")
                                    + progress.failure);
        finish(false);
        return;
    }
    m_job = std::make_unique<ReportPrintJob>(std::move(report));
    // begin is false for an empty report, a dismissed dialog, a print-to-file name that conflicts
    // or a printer that would not start; each ends as not printed.
    if (!m_job->begin(owner)) {
        finish(false);
        return;
    }
    m_panel->showPrinting(0, m_job->sheetCount());
    show();
    // Printing starts from the event loop, once the window shows again.
    QTimer::singleShot(0, this, &ReportPrintProgress::printSome);
}

// A few pages at a time, so that the windows answer between them.
void ReportPrintProgress::printSome()
{
    if (!m_job)
        return;
    QElapsedTimer slice;
    slice.start();
    bool more = true;
    // At least one sheet a slice, then more until none remain or 50 ms have passed.
    while (more && slice.elapsed() < 50)
        more = m_job->printNext();
    m_panel->showPrinting(m_job->sheetsPrinted(), m_job->sheetCount());
    if (more) {
        QTimer::singleShot(0, this, &ReportPrintProgress::printSome);
        return;
    }
    finish(m_job->end());
}

void ReportPrintProgress::finish(bool printed)
{
    // The job is dropped before close, so closeEvent finds nothing to abort and finished is not
    // emitted twice.
    m_job.reset();
    if (!m_finished) {
        m_finished = true;
        Q_EMIT finished(printed);
    }
    close();
}
