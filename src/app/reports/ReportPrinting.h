#pragma once

// Printing a prepared report: the print dialog (page range, copies) and the pages drawn
// by the report engine's renderer on the printer. The preview and the main window's
// Print command share it.
//
// Threads: the user-interface thread only.

#include "reports/model/PreparedReport.h"

#include <QPageLayout>

#include <memory>

class QPainter;
class QPrinter;
class QWidget;

// Runs the print dialog ("dlgPrint", a QPrintDialog: page range, copies, print to file)
// on the printer through RunDialog; false when the user cancelled. A test answers it with
// DialogAnswers, setting up the dialog's printer (a PDF file, a page range) as a user would.
bool RunPrintDialog(QPrinter& printer, QWidget* parent);

// True when no page of the report holds anything to print.
bool IsEmptyReport(const PreparedReport& report);

// A prepared report printed a page at a time, so that a window can go on answering between
// the pages: begin() runs the print dialog and starts the printer, printNext() prints the
// next sheet (false once all are printed), end() finishes the print; a job dropped before
// its end is aborted. The dialog's page range and copies, each page on paper of its own
// size unless a page layout was chosen (the page is then scaled to fit it).
class ReportPrintJob
{
public:
    explicit ReportPrintJob(PreparedReport report, const QPageLayout& layout = {});
    ~ReportPrintJob();
    ReportPrintJob(const ReportPrintJob&) = delete;
    ReportPrintJob& operator=(const ReportPrintJob&) = delete;

    // False when nothing is to be printed (cancelled, empty, or failed: told over parent).
    bool begin(QWidget* parent);
    bool printNext();
    bool end();
    int sheetsPrinted() const { return m_printed; }
    int sheetCount() const { return m_sheets; }

private:
    void setPaper(const PreparedPage& page);

    PreparedReport m_report;
    QPageLayout m_layout;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_first = 1;
    int m_last = 0;
    int m_sheets = 0;
    int m_printed = 0;
};

// Prints a prepared report after the print dialog, all at once: the dialog's page range and copies,
// each page on paper of its own size unless a page layout was chosen (the page is then
// scaled to fit it). False when nothing was printed (cancelled, empty, or failed: told).
bool PrintPreparedReport(QWidget* parent, const PreparedReport& report, const QPageLayout& layout = {});
