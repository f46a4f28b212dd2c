/*
 * Holds a fixed table of export formats, each pairing a name and a file extension with its export
 * function. FindReportExportFormat matches on the name and ReportExportFormatOfFile on a file's
 * suffix, both ignoring case. Both return a pointer into the static table, which lives as long as
 * the program, or null when nothing matches.
 */
#include "reports/ReportFormats.h"

#include "reports/ReportExports.h"

#include <QFileInfo>

const QList<ReportExportFormat>& ReportExportFormats()
{
    // Built once on the first call; C++ initializes a local static only once, even when the first
    // calls run at the same time.
    static const QList<ReportExportFormat> formats{
        {QStringLiteral("pdf"), QStringLiteral("pdf"), &ExportPdf},
        // After plain PDF, which a name ending in ".pdf" picks.
        {QStringLiteral("pdfa"), QStringLiteral("pdf"), &ExportPdfA},
        {QStringLiteral("txt"), QStringLiteral("txt"), &ExportText},
        {QStringLiteral("csv"), QStringLiteral("csv"), &ExportCsv},
        {QStringLiteral("xlsx"), QStringLiteral("xlsx"), &ExportXlsx},
        {QStringLiteral("html"), QStringLiteral("html"), &ExportHtml},
        {QStringLiteral("rtf"), QStringLiteral("rtf"), &ExportRtf},
        {QStringLiteral("odt"), QStringLiteral("odt"), &ExportOdt},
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
    const QString suffix = QFileInfo(fileName).suffix();
    // The first match wins, so "out.PDF" picks "pdf", never "pdfa". A name without a suffix has an
    // empty one and gives null.
    for (const ReportExportFormat& format : ReportExportFormats()) {
        if (format.extension.compare(suffix, Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}
