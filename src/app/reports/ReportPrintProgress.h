#pragma once

// ReportPrintProgress: a report prepared for printing on a thread of its own, in a small
// window that shows how far it is ("Preparing page N of M") with Cancel; the window the
// print was asked from goes on answering meanwhile. Once prepared, the print dialog runs
// (an empty report is not printed) and the pages print a few at a time, the window showing
// "Printing page N of M", so that the windows answer between them. Cancel, Escape and
// closing the window stop the preparation and print nothing, or stop the print under way
// (the printer drops it); a failure is shown over the owner, as "Failed to prepare the
// report: " and why.
//
// The window deletes itself when it is done. Threads: the user-interface thread only.

#include "app/reports/ReportPrinting.h"

#include <QWidget>

#include <memory>

class ReportPreparationPanel;
class ReportPreparationThread;

class ReportPrintProgress : public QWidget
{
    Q_OBJECT

public:
    // Starts the preparation; owner: the window the print belongs to (it goes with it).
    ReportPrintProgress(std::unique_ptr<ReportPreparationThread> preparation, QWidget* owner);
    ~ReportPrintProgress() override;

    bool isPreparing() const { return m_preparation != nullptr; }
    // Stops preparing and closes the window; nothing is printed.
    void cancelPreparation();

Q_SIGNALS:
    // The run is over: printed, cancelled or failed (printed tells which).
    void finished(bool printed);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeProgress();
    void printSome();
    void finish(bool printed);

    std::unique_ptr<ReportPreparationThread> m_preparation;
    std::unique_ptr<ReportPrintJob> m_job;  // once the dialog is answered, until the print ends
    ReportPreparationPanel* m_panel = nullptr;
    bool m_finished = false;
};
