#pragma once

// TReportPreviewForm: the preview of a prepared report, a window of its own. The page
// shown at a zoom (fit page, fit width, 100 %, in and out, Ctrl+wheel), a panel of page
// thumbnails, going to a page, finding a text with every hit marked, saving the prepared
// report or exporting it through any of the engine's export filters (the save dialog's
// file types), loading a saved one, printing through the print dialog (page range,
// copies) after an optional page setup, help and closing. An empty report (no page holds
// anything) is never printed.
//
// Keys: PgUp, PgDn, Home, End turn the pages; Ctrl+F finds; Ctrl+P prints; Escape closes.
//
// A report is prepared on a thread of its own over a snapshot of its data: the window
// opens at once, shows each page as soon as it is finished (after the counting pass of a
// two-pass report), with progress ("Preparing page N of M" once M is known) and Cancel
// (which closes the window); the other windows stay usable meanwhile.
//
// The window owns its prepared report; it is deleted when it closes. Threads: the
// user-interface thread only. Failures of saving, loading and printing are shown to the
// user and leave the preview as it was.

#include "app/ChildHost.h"
#include "app/widgets/FileDialogRunner.h"
#include "model/OutputFile.h"
#include "reports/model/PreparedReport.h"
#include "app/reports/ReportPreviewPages.h"

#include <QPageLayout>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class ReportPreparationPanel;
class ReportPreparationThread;
class QLineEdit;
class QListView;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolBar;

class TReportPreviewForm : public QWidget
{
    Q_OBJECT

public:
    // owner: the window the preview belongs to (it goes with it).
    TReportPreviewForm(PreparedReport report, QWidget* owner);
    // Starts the preparation and shows its pages as they come. A failure closes the
    // window and is shown over its owner.
    TReportPreviewForm(std::unique_ptr<ReportPreparationThread> preparation, QWidget* owner);
    ~TReportPreviewForm() override;

    bool isPreparing() const { return m_preparation != nullptr; }
    // Stops preparing and closes the window.
    void cancelPreparation();

    const PreparedReport& report() const { return m_report; }
    int pageCount() const { return int(m_report.pages.count()); }
    int currentPage() const { return m_view->page(); }
    void setCurrentPage(int page);
    double zoom() const { return m_view->zoom(); }
    void setZoom(double zoom);
    void zoomFitPage();
    void zoomFitWidth();

    // Finds a text (ignoring case) in every page; the first hit becomes current and its
    // page is shown. Returns the number of hits.
    int findText(const QString& text);
    void findNext();
    void findPrevious();
    const QList<PreviewHit>& hits() const { return m_hits; }
    int currentHit() const { return m_currentHit; }

    // The save dialog's file types: a prepared report first, then every export filter.
    static QStringList saveFilters();
    // Saves to a file of the type the filter and the name say together: the filter's
    // extension is added to a name without one; a name ending in another known type's
    // extension is saved as that type when the filter is the one offered (filterChosen
    // false), and after asking when the user chose the filter; a name ending in an unknown
    // extension is saved as the filter says after asking. False after telling why, or
    // when the user says no.
    bool saveTo(const QString& fileName, const QString& nameFilter, bool filterChosen = true);
    // Shows a saved prepared report instead of this one.
    bool loadFrom(const QString& fileName);
    // The files the report was made from (its .frf): Save never writes over one of them,
    // nor over the prepared report shown or a database the program has open.
    void setInputFiles(const QList<InputFile>& inputs) { m_inputs = inputs; }

    QAction* action(const QString& objectName) const;

    // The print and page setup dialogs run through RunDialog and the file dialogs through
    // RunFileDialog, which tests answer with DialogAnswers.
    ChildHost::HelpOpener helpOpener;
    // Offers the designer of the report shown: the window closes, then the runner runs.
    // None by default.
    void setDesignRunner(std::function<void()> runner);

    void SaveClick();
    void LoadClick();
    void PrintClick();
    void PageSetupClick();

Q_SIGNALS:
    // A page was drawn on the screen (the first of them is what a user waits for).
    void pageDrawn(int page);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    // Takes the pages the preparation has finished; the prepared report once it is done.
    void takePages();
    void pagesAdded(int before);
    // The zoom a page opens at: its width, or the whole page when that is larger.
    void zoomToOpen();

    QAction* addTool(QToolBar* bar, const QString& name, const QString& caption, const QString& icon);
    void reportChanged();
    // Under the pages, what the run that prepared them warns of (pictures left empty).
    void showWarnings();
    void updateStates();
    void showHit();
    void zoomBy(int steps);

    QList<InputFile> m_inputs;
    QString m_shownFile;  // the saved prepared report shown, once one is loaded
    PreparedReport m_report;
    ReportPageView* m_view = nullptr;
    QScrollArea* m_scroll = nullptr;
    QListView* lstThumbnails = nullptr;
    ReportThumbnailModel* m_thumbnails = nullptr;
    QSpinBox* edtPage = nullptr;
    QLineEdit* edtFind = nullptr;
    QList<QAction*> m_actions;
    QList<PreviewHit> m_hits;
    int m_currentHit = -1;
    QString m_findText;
    QPageLayout m_pageLayout;
    std::function<void()> m_designRunner;
    std::unique_ptr<ReportPreparationThread> m_preparation;
    ReportPreparationPanel* pnlPrepare = nullptr;
    QLabel* lblWarnings = nullptr;
    bool m_zoomChosen = false;  // the opening zoom is set, or the user chose one
};
