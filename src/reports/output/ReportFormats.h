#pragma once

// The export filters a prepared report can be saved with, by name: what the command line
// offers after --format and what a window offers when a previewed report is saved. A new
// filter is one more entry in ReportExportFormats(), beside the function that writes it.
// Each carries its own name filter for file dialogs, so a window asks the format which
// type was chosen instead of matching the dialog's texts itself.
//
// Pure functions; any thread (the filters themselves run on the thread that prepared).

#include "reports/model/PreparedReport.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct ReportExportFormat
{
    QString name;       // "pdf": never translated, scripts pass it
    QString extension;  // without the dot; a file name ending in it picks this format
    QByteArray (*write)(const PreparedReport&) = nullptr;
    const char* description = nullptr;  // what a file dialog calls it; translatable ("ReportFormats")

    // The file type as a file dialog lists it, translated: "PDF document (*.pdf)".
    QString nameFilter() const;
};

// Every filter, in the order they are offered.
const QList<ReportExportFormat>& ReportExportFormats();
// The filter of that name (ignoring case); null when there is none.
const ReportExportFormat* FindReportExportFormat(const QString& name);
// The filter whose extension a file name ends in (ignoring case); null when none does.
const ReportExportFormat* ReportExportFormatOfFile(const QString& fileName);
// The filter whose nameFilter() a file dialog gave back; null when none has it.
const ReportExportFormat* ReportExportFormatOfNameFilter(const QString& nameFilter);
