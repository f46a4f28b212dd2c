#include "app/reports/ReportPrinting.h"

#include "app/widgets/MessageBox.h"
#include "model/OutputFile.h"
#include "reports/ReportRenderer.h"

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
    return dialog.exec() == QDialog::Accepted;
}

bool IsEmptyReport(const PreparedReport& report)
{
    for (const PreparedPage& page : report.pages)
        if (!page.objects.isEmpty())
            return false;
    return true;
}

bool PrintPreparedReport(QWidget* parent, const PreparedReport& report, const PrintDialogRunner& runDialog,
                         const QPageLayout& layout)
{
    if (IsEmptyReport(report))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.title);
    printer.setFullPage(true);
    if (layout.isValid())
        printer.setPageLayout(layout);
    printer.setFromTo(1, int(report.pages.count()));
    if (!runDialog(printer, parent))
        return false;
    // "Print to file" is a file written like any other.
    if (!printer.outputFileName().isEmpty()) {
        if (const std::optional<QString> conflict = OutputFileConflict(printer.outputFileName())) {
            ShowErrorMessage(parent, *conflict);
            return false;
        }
    }

    int first = 1;
    int last = int(report.pages.count());
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(last, std::max(first, printer.toPage()));
    }
    // A printer that cannot make the copies itself gets each page as often as asked.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());

    const auto setPaper = [&](const PreparedPage& page) {
        if (!layout.isValid())
            printer.setPageLayout(QPageLayout(QPageSize(page.size, QPageSize::Millimeter), QPageLayout::Portrait,
                                              QMarginsF()));
    };
    setPaper(report.pages.at(first - 1));
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowErrorMessage(parent, QCoreApplication::translate("TReportPreviewForm", "The printer could not be started."));
        return false;
    }
    bool firstSheet = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int number = first; number <= last; ++number) {
            const PreparedPage& page = report.pages.at(number - 1);
            if (!firstSheet) {
                setPaper(page);
                printer.newPage();
            }
            firstSheet = false;
            painter.save();
            if (layout.isValid()) {
                // Paper chosen in the page setup: the page scaled to fit it.
                const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
                const QSizeF drawn = page.size * (printer.logicalDpiX() / 25.4);
                const double scale = std::min(paper.width() / drawn.width(), paper.height() / drawn.height());
                painter.scale(scale, scale);
            }
            RenderPage(painter, page);
            painter.restore();
        }
    }
    painter.end();
    return true;
}
