#include "app/reports/ReportPrintProgress.h"

#include "app/reports/ReportPreparationPanel.h"
#include "app/widgets/MessageBox.h"
#include "reports/ReportPreparationThread.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

ReportPrintProgress::ReportPrintProgress(std::unique_ptr<ReportPreparationThread> preparation,
                                         PrintDialogRunner runDialog, QWidget* owner)
    : QWidget(owner, Qt::Dialog)
    , m_preparation(std::move(preparation))
    , m_runDialog(std::move(runDialog))
{
    setObjectName(QStringLiteral("ReportPrintProgress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_preparation->report().title);
    auto* layout = new QVBoxLayout(this);
    m_panel = new ReportPreparationPanel(this);
    layout->addWidget(m_panel);
    setMinimumWidth(360);
    connect(m_panel, &ReportPreparationPanel::cancelled, this, &ReportPrintProgress::cancelPreparation);
    connect(m_preparation.get(), &ReportPreparationThread::progressed, this, &ReportPrintProgress::takeProgress);
    m_preparation->start();
}

// A preparation under way is stopped (and its thread joined) before the window goes.
ReportPrintProgress::~ReportPrintProgress()
{
    m_preparation.reset();
}

void ReportPrintProgress::cancelPreparation()
{
    m_preparation.reset();
    close();
}

void ReportPrintProgress::closeEvent(QCloseEvent* event)
{
    m_preparation.reset();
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
    if (!m_preparation)
        return;
    const ReportPreparationThread::Progress progress = m_preparation->progress();
    if (!progress.done) {
        m_panel->showProgress(progress);
        return;
    }
    QWidget* owner = parentWidget();
    const PreparedReport report = m_preparation->takeReport();
    m_preparation.reset();
    m_finished = true;
    // The print dialog comes over the owner, this window gone.
    hide();
    bool printed = false;
    if (!progress.failure.isEmpty()) {
        ShowErrorMessage(owner, QCoreApplication::translate("TReportPreviewForm", "Failed to prepare the report: ")
                                    + progress.failure);
    } else if (!IsEmptyReport(report)) {
        printed = PrintPreparedReport(owner, report, m_runDialog);
    }
    Q_EMIT finished(printed);
    close();
}
