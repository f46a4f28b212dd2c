#pragma once

// The row a window shows while a report is prepared for it: what is under way ("Counting
// the pages: N", "Preparing page N of M" once M is known), a progress bar and Cancel. The
// preview shows it under its pages, the print run in a small window of its own.
//
// Threads: the user-interface thread only.

#include "reports/layout/ReportPreparationThread.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class ReportPreparationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ReportPreparationPanel(QWidget* parent);

    void showProgress(const ReportPreparationThread::Progress& progress);
    // The pages of a print: "Printing page N of M".
    void showPrinting(int printed, int total);

Q_SIGNALS:
    // The user pressed Cancel.
    void cancelled();

private:
    QLabel* lblPrepare = nullptr;
    QProgressBar* pbPrepare = nullptr;
    QPushButton* btnCancelPrepare = nullptr;
    qsizetype m_totalPages = -1;  // once known; stays known through the pass that prints
};
