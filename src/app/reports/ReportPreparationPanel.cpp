/*
 * Builds the row shown while a report is prepared or printed: a label, a progress bar and a Cancel
 * button. The constructor lays out the three widgets, forwards Cancel's click as cancelled(), and
 * shows an empty Progress so the row starts with text in it. showProgress keeps the total once a
 * snapshot has given one and picks one of three displays. showPrinting uses the same label and bar
 * for the pages of a print.
 */
#include "app/reports/ReportPreparationPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

// The preview's texts, where the row was first shown.
QString text(const char* source)
{
    return QCoreApplication::translate("TReportPreviewForm", source);
}

}  // namespace

ReportPreparationPanel::ReportPreparationPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlPrepare"));
    setAccessibleName(text("Preparing"));
    auto* row = new QHBoxLayout(this);
    lblPrepare = new QLabel(this);
    lblPrepare->setObjectName(QStringLiteral("lblPrepare"));
    pbPrepare = new QProgressBar(this);
    pbPrepare->setObjectName(QStringLiteral("pbPrepare"));
    pbPrepare->setAccessibleName(text("Preparing"));
    btnCancelPrepare = new QPushButton(text("Cancel"), this);
    btnCancelPrepare->setObjectName(QStringLiteral("btnCancelPrepare"));
    btnCancelPrepare->setAccessibleName(text("Cancel"));
    row->addWidget(lblPrepare, 1);
    row->addWidget(pbPrepare, 1);
    row->addWidget(btnCancelPrepare);
    connect(btnCancelPrepare, &QPushButton::clicked, this, &ReportPreparationPanel::cancelled);
    showProgress({});
}

void ReportPreparationPanel::showProgress(const ReportPreparationThread::Progress& progress)
{
    // A negative total means this snapshot does not know it, so the last known total is kept
    // rather than lost.
    if (progress.totalPages >= 0)
        m_totalPages = progress.totalPages;
    const int done = int(progress.pagesDone);
    if (progress.counting) {
        lblPrepare->setText(text("Counting the pages: %1").arg(done));
        // A range of 0 to 0 turns the bar into a busy indicator, since nothing gives a total while
        // the pages are counted.
        pbPrepare->setRange(0, 0);
    } else if (m_totalPages > 0) {
        // done counts finished pages, so the page under way is done + 1, capped at the total: with
        // 10 pages and 10 done it reads "page 10 of 10", not 11.
        lblPrepare->setText(text("Preparing page %1 of %2").arg(std::min(done + 1, int(m_totalPages))).arg(m_totalPages));
        pbPrepare->setRange(0, int(m_totalPages));
        pbPrepare->setValue(done);
    } else {
        lblPrepare->setText(text("Preparing page %1").arg(done + 1));
        pbPrepare->setRange(0, 0);
    }
    // The accessible name follows the text, so a screen reader hears the current state.
    lblPrepare->setAccessibleName(lblPrepare->text());
}

void ReportPreparationPanel::showPrinting(int printed, int total)
{
    lblPrepare->setText(text("Printing page %1 of %2").arg(std::min(printed + 1, total)).arg(total));
    lblPrepare->setAccessibleName(lblPrepare->text());
    pbPrepare->setRange(0, total);
    pbPrepare->setValue(printed);
}
