/*
 * Prints a prepared report. ReportPrintJob::begin refuses an empty report, sets up a
 * high-resolution printer, runs the print dialog, works out the page range and the number of
 * sheets and starts a painter; printNext then draws one sheet per call, in order, and end closes
 * the document. The job owns the printer and painter, and a job destroyed while painting aborts
 * the print. PrintPreparedReport runs all three steps at once.
 */
#include "app/reports/ReportPrinting.h"

#include "app/widgets/MessageBox.h"
#include "model/OutputFile.h"
#include "reports/output/ReportRenderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

bool RunPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies
                      | QAbstractPrintDialog::PrintToFile);
    return RunDialog(dialog) == QDialog::Accepted;
}

bool IsEmptyReport(const PreparedReport& report)
{
    // A report counts as empty when no page holds an object; one with no pages is empty too.
    for (const PreparedPage& page : report.pages)
        if (!page.objects.isEmpty())
            return false;
    return true;
}

ReportPrintJob::ReportPrintJob(PreparedReport report, const QPageLayout& layout)
    : m_report(std::move(report))
    , m_layout(layout)
{
}

ReportPrintJob::~ReportPrintJob()
{
    // Only a job still painting is aborted, so the printer drops what it has; after end nothing
    // happens here.
    if (m_painter && m_painter->isActive()) {
        m_printer->abort();
        m_painter->end();
    }
}

void ReportPrintJob::setPaper(const PreparedPage& page)
{
    // Without a page setup layout each sheet takes its page's own size, portrait and without
    // margins; with one, the printer keeps it for every sheet.
    if (!m_layout.isValid())
        m_printer->setPageLayout(QPageLayout(QPageSize(page.size, QPageSize::Millimeter), QPageLayout::Portrait,
                                             QMarginsF()));
}

bool ReportPrintJob::begin(QWidget* parent)
{
    if (IsEmptyReport(m_report))
        return false;
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *m_printer;
    printer.setDocName(m_report.title);
    // Full page: drawing starts at the paper's corner, not at the printable area.
    printer.setFullPage(true);
    if (m_layout.isValid())
        printer.setPageLayout(m_layout);
    printer.setFromTo(1, int(m_report.pages.count()));
    if (!RunPrintDialog(printer, parent))
        return false;
    // "Print to file" is a file written like any other.
    if (!printer.outputFileName().isEmpty()) {
        if (const std::optional<QString> conflict = OutputFileConflict(printer.outputFileName())) {
            ShowErrorMessage(parent, *conflict);
            return false;
        }
    }

    m_first = 1;
    m_last = int(m_report.pages.count());
    // A range from the dialog is kept inside the report: 3 to 99 of a 10-page report prints 3–10,
    // and a "to" below "from" prints only the "from" page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        m_first = std::max(1, printer.fromPage());
        m_last = std::min(m_last, std::max(m_first, printer.toPage()));
    }
    // A printer that cannot make the copies itself gets each page as often as asked.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    m_sheets = copies * (m_last - m_first + 1);
    m_printed = 0;

    // The first sheet's paper is set before the painter begins, since beginning starts that sheet.
    setPaper(m_report.pages.at(m_first - 1));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&printer)) {
        ShowErrorMessage(parent, QCoreApplication::translate("TReportPreviewForm", "The printer could not be started."));
        return false;
    }
    return true;
}

bool ReportPrintJob::printNext()
{
    if (!m_painter || !m_painter->isActive() || m_printed >= m_sheets)
        return false;
    const int perCopy = m_last - m_first + 1;
    // Sheets cycle through the range, so copies come collated: with pages 3–5, the fourth sheet
    // (m_printed 3) draws page 3 again.
    const PreparedPage& page = m_report.pages.at(m_first - 1 + m_printed % perCopy);
    // The first sheet began with the painter; later sheets set their paper, then start a new page.
    if (m_printed > 0) {
        setPaper(page);
        m_printer->newPage();
    }
    QPainter& painter = *m_painter;
    painter.save();
    if (m_layout.isValid()) {
        // Paper chosen in the page setup: the page scaled to fit it.
        const QRectF paper = m_printer->pageLayout().fullRectPixels(m_printer->resolution());
        const QSizeF drawn = page.size * (m_printer->logicalDpiX() / 25.4);
        const double scale = std::min(paper.width() / drawn.width(), paper.height() / drawn.height());
        painter.scale(scale, scale);
    }
    RenderPage(painter, page);
    // save and restore keep one sheet's scale from adding to the next.
    painter.restore();
    ++m_printed;
    // True while sheets remain; the call that draws the last sheet returns false.
    return m_printed < m_sheets;
}

bool ReportPrintJob::end()
{
    // Nothing to end when begin failed or the painter is no longer active.
    if (!m_painter || !m_painter->isActive())
        return false;
    return m_painter->end();
}

bool PrintPreparedReport(QWidget* parent, const PreparedReport& report, const QPageLayout& layout)
{
    // Passing the const report to the job's by-value parameter copies it.
    ReportPrintJob job(report, layout);
    if (!job.begin(parent))
        return false;
    // Every sheet in one go, without handing the event loop a turn between sheets.
    while (job.printNext()) {
    }
    return job.end();
}
