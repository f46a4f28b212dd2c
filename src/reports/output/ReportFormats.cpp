/*
 * Holds the table of export formats and three lookups into it: by script name, by file suffix and
 * by the translated name filter that a file dialog returns. Each lookup scans the table in order
 * and returns the first match, so where two entries share an extension, as PDF and PDF/A do, a
 * suffix picks the earlier entry. The pointers they return refer into a function-local static list
 * that lives for the rest of the program.
 */
#include "reports/output/ReportFormats.h"

#include "reports/output/ReportExports.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ReportExportFormat::nameFilter() const
{
    // The description is translated in the ReportFormats context at call time, so the pdf entry
    // gives "PDF document (*.pdf)".
    return QStringLiteral("%1 (*.%2)").arg(QCoreApplication::translate("ReportFormats", description), extension);
}

const QList<ReportExportFormat>& ReportExportFormats()
{
    static const QList<ReportExportFormat> formats{
        {QStringLiteral("pdf"), QStringLiteral("pdf"), &ExportPdf, QT_TRANSLATE_NOOP("ReportFormats", "PDF document")},
        // After plain PDF, which a name ending in ".pdf" picks.
        {QStringLiteral("pdfa"), QStringLiteral("pdf"), &ExportPdfA,
         QT_TRANSLATE_NOOP("ReportFormats", "PDF/A document for archiving")},
        {QStringLiteral("txt"), QStringLiteral("txt"), &ExportText, QT_TRANSLATE_NOOP("ReportFormats", "Text file")},
        {QStringLiteral("csv"), QStringLiteral("csv"), &ExportCsv, QT_TRANSLATE_NOOP("ReportFormats", "CSV file")},
        {QStringLiteral("xlsx"), QStringLiteral("xlsx"), &ExportXlsx, QT_TRANSLATE_NOOP("ReportFormats", "Excel workbook")},
        {QStringLiteral("html"), QStringLiteral("html"), &ExportHtml, QT_TRANSLATE_NOOP("ReportFormats", "HTML page")},
        {QStringLiteral("rtf"), QStringLiteral("rtf"), &ExportRtf, QT_TRANSLATE_NOOP("ReportFormats", "Rich text document")},
        {QStringLiteral("odt"), QStringLiteral("odt"), &ExportOdt,
         QT_TRANSLATE_NOOP("ReportFormats", "OpenDocument text")},
    };
    return formats;
}

const ReportExportFormat* FindReportExportFormat(const QString& name)
{
    for (const ReportExportFormat& format : ReportExportFormats()) {
        if (format.name.compare(name, Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}

const ReportExportFormat* ReportExportFormatOfFile(const QString& fileName)
{
    // The suffix is what follows the last dot, so report.v2.pdf gives pdf; a name with no dot
    // gives an empty suffix, which no entry matches.
    const QString suffix = QFileInfo(fileName).suffix();
    for (const ReportExportFormat& format : ReportExportFormats()) {
        if (format.extension.compare(suffix, Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}

const ReportExportFormat* ReportExportFormatOfNameFilter(const QString& nameFilter)
{
    for (const ReportExportFormat& format : ReportExportFormats()) {
        if (format.nameFilter() == nameFilter)
            return &format;
    }
    return nullptr;
}
