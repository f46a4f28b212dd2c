/*
 * Writes a prepared report as PDF or PDF/A-1b through Qt's PDF writer into an in-memory buffer,
 * drawing each page with RenderPage at 600 dots per inch. Each page gets its own size, in portrait
 * with no margins, and that layout is set before the page is started. A report without pages still
 * yields one blank page the size of a default-constructed page.
 */
#include "reports/output/ReportExports.h"

#include "reports/output/ReportRenderer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Fine enough for lines of a tenth of a millimetre; texts are vectors at any resolution.
constexpr int kPdfResolution = 600;

QPageLayout layoutOf(const PreparedPage& page)
{
    return QPageLayout(QPageSize(page.size, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

QByteArray writePdf(const PreparedReport& report, QPagedPaintDevice::PdfVersion version)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(version);
        writer.setResolution(kPdfResolution);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Rollkeeper"));
        const QList<PreparedPage> pages = report.pages.isEmpty() ? QList<PreparedPage>{PreparedPage()} : report.pages;
        writer.setPageLayout(layoutOf(pages.first()));
        QPainter painter(&writer);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(layoutOf(pages[i]));
                writer.newPage();
            }
            RenderPage(painter, pages[i]);
        }
        painter.end();
    }
    return bytes;
}

}  // namespace

QByteArray ExportPdf(const PreparedReport& report)
{
    return writePdf(report, QPagedPaintDevice::PdfVersion_1_4);
}

QByteArray ExportPdfA(const PreparedReport& report)
{
    return writePdf(report, QPagedPaintDevice::PdfVersion_A1b);
}
