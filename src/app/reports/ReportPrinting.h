#pragma once

// Printing a prepared report: the print dialog (page range, copies) and the pages drawn
// by the report engine's renderer on the printer. The preview and the main window's
// Print command share it.
//
// Threads: the user-interface thread only.

#include "reports/PreparedReport.h"

#include <QPageLayout>

#include <functional>

class QPrinter;
class QWidget;

// Runs a print dialog on the printer; false when the user cancelled. Tests put in one
// that sets the printer up (a PDF file, a page range, copies) and answers at once.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
bool RunPrintDialog(QPrinter& printer, QWidget* parent);

// True when no page of the report holds anything to print.
bool IsEmptyReport(const PreparedReport& report);

// Prints a prepared report after the print dialog: the dialog's page range and copies,
// each page on paper of its own size unless a page layout was chosen (the page is then
// scaled to fit it). False when nothing was printed (cancelled, empty, or failed: told).
bool PrintPreparedReport(QWidget* parent, const PreparedReport& report, const PrintDialogRunner& runDialog,
                         const QPageLayout& layout = {});
