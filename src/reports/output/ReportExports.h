#pragma once

// Export filters of prepared reports. Each writes what the pages show, page by page:
//
//   text  the texts laid out on a grid of characters, one output line for each height at
//         which a text line stands, an empty line for a larger gap, pages parted by a form
//         feed; the texts that start at one place on the page start in one column of
//         characters all through the report, wide enough for the longest text before
//         the next; UTF-8, CR LF.
//   CSV   one record for each printed band that holds text (ExportRecords): its texts
//         from left to right, each the value it showed, wrapped lines joined again; no
//         page header or footer; fields quoted where needed (RFC 4180); UTF-8, CR LF.
//   HTML  every page a sheet of its size, each object placed where it is drawn (texts as
//         text, lines and rectangles as SVG, pictures embedded as PNG); UTF-8.
//   RTF   every page a section of its size, each text and picture in a frame at its place
//         (lines and rectangles left out), fonts, colours, bold and italic kept.
//   Excel the CSV records as the rows of a workbook (.xlsx), a text that is a number as a
//         number cell and a day ("2024-05-17") as a date cell, everything else as text.
//   ODT   an OpenDocument text: every page starting a new one, each printed band a
//         paragraph of its texts (fonts and colours kept, parted by tabs) and pictures.
//   PDF   every page at its size, texts as text (selectable, searchable) in their fonts,
//         which are embedded, bold and italic kept; lines, frames, fills and pictures.
//
// The text, CSV, HTML and RTF bytes depend on the prepared report alone, so the same report over
// the same data exports the same bytes. Writing replaces a file atomically; a failure
// leaves the old file and throws EReportFileError. Run on the thread that prepared.

#include "reports/model/PreparedReport.h"

#include <QByteArray>
#include <QString>

QByteArray ExportText(const PreparedReport& report);
QByteArray ExportCsv(const PreparedReport& report);
QByteArray ExportHtml(const PreparedReport& report);
QByteArray ExportRtf(const PreparedReport& report);
QByteArray ExportPdf(const PreparedReport& report);
QByteArray ExportXlsx(const PreparedReport& report);
QByteArray ExportOdt(const PreparedReport& report);
// The PDF in its archival form, PDF/A-1b: every font embedded, the colours in sRGB, the
// document's description as XMP metadata saying the part and level it conforms to.
QByteArray ExportPdfA(const PreparedReport& report);

// Writes an export's bytes to a file.
void SaveExport(const QByteArray& bytes, const QString& fileName);
