/*
 * Shows a prepared report page by page, either one already built or one that a
 * ReportPreparationThread is still building. In the second case takePages appends each batch of
 * pages as it comes, updates the preparation panel, and on completion takes the whole report, or
 * shows the failure and closes. build creates two toolbars, the thumbnail list and the scrolled
 * page view, and wires every action by object name through action(). reportChanged resets find
 * state, page range and thumbnails for a new report. setCurrentPage keeps the spin box, the
 * thumbnails and the view in step, and updateStates enables the commands from the page and from
 * whether preparation is running.
 */
#include "app/reports/ReportPreviewFrm.h"

#include "app/reports/ReportPreparationPanel.h"
#include "app/reports/ReportPrinting.h"
#include "app/Help.h"
#include "app/widgets/MessageBox.h"
#include "model/Errors.h"
#include "reports/output/ReportExports.h"
#include "reports/output/ReportFormats.h"
#include "reports/layout/ReportPreparationThread.h"
#include "reports/output/ReportRenderer.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QApplication>
#include <QTimer>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Each zoom step multiplies or divides by this: two steps in from 1.0 give 1.5625.
constexpr double kZoomStep = 1.25;

QString preparedFilter()
{
    return TReportPreviewForm::tr("Rollkeeper prepared report (*.frp)");
}

// The text an object shows, its lines joined, for finding.
QString objectText(const PreparedObject& object)
{
    // Joining with a space lets a search match words that span two lines of one object.
    return object.lines.join(QLatin1Char(' '));
}

}  // namespace

TReportPreviewForm::TReportPreviewForm(PreparedReport report, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_report(std::move(report))
{
    build();
    reportChanged();
}

TReportPreviewForm::TReportPreviewForm(std::unique_ptr<ReportPreparationThread> preparation, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_preparation(std::move(preparation))
{
    // The title is copied now so the window title is right before any page is ready; takePages
    // puts it back if the finished report has none.
    m_report.title = m_preparation->report().title;
    build();
    // Added after build, so the panel sits below the page area in the vertical layout.
    pnlPrepare = new ReportPreparationPanel(this);
    layout()->addWidget(pnlPrepare);
    connect(pnlPrepare, &ReportPreparationPanel::cancelled, this, &TReportPreviewForm::cancelPreparation);
    // Connected before start, so no progress signal can be emitted before a slot is listening.
    connect(m_preparation.get(), &ReportPreparationThread::progressed, this, &TReportPreviewForm::takePages);
    reportChanged();
    m_preparation->start();
}

// A preparation under way is stopped before the window's widgets go.
TReportPreviewForm::~TReportPreviewForm()
{
    m_preparation.reset();
}

void TReportPreviewForm::cancelPreparation()
{
    // Dropping the thread comes before close; event() resets it again on Close, which on an empty
    // pointer does nothing.
    m_preparation.reset();
    close();
}

void TReportPreviewForm::takePages()
{
    // After a cancel or a finish the pointer is empty, and any later call does nothing.
    if (!m_preparation)
        return;
    const ReportPreparationThread::Progress progress = m_preparation->progress();
    const int before = pageCount();
    if (progress.done) {
        if (!progress.failure.isEmpty()) {
            // The owner is read before cancelPreparation closes this window, which has
            // WA_DeleteOnClose, so the message box has a parent that outlives it.
            QWidget* owner = parentWidget();
            cancelPreparation();
            ShowErrorMessage(owner, tr("Failed to prepare the report: ") + progress.failure);
            return;
        }
        // The window is now the preview it would have been had it waited.
        const QString title = m_report.title;
        // The finished report replaces everything appended so far.
        m_report = m_preparation->takeReport();
        if (m_report.title.isEmpty())
            m_report.title = title;
        m_preparation.reset();
        pnlPrepare->hide();
        showWarnings();
    } else {
        // Only the pages finished since the last call are appended, so the user can browse
        // m_report while it grows.
        m_report.pages.append(m_preparation->takePages());
        pnlPrepare->showProgress(progress);
    }
    // before was taken ahead of both branches, so the list and range update whether pages came as
    // a batch or as the whole report.
    pagesAdded(before);
}

// The page list, the page number and the commands follow the pages there are now; the
// page shown stays.
void TReportPreviewForm::pagesAdded(int before)
{
    // When no page was added, only the enabled commands are refreshed.
    if (pageCount() != before) {
        // Read before setPage(-1) clears the view, so the same page is shown again; a negative
        // value becomes the first page.
        const int current = currentPage();
        m_thumbnails->reset();
        {
            // Blocked so that changing the range does not emit valueChanged and move to another
            // page.
            const QSignalBlocker blocker(edtPage);
            edtPage->setRange(pageCount() > 0 ? 1 : 0, std::max(1, pageCount()));
            edtPage->setSuffix(tr(" of %1").arg(pageCount()));
        }
        m_view->setPage(-1);
        setCurrentPage(std::max(0, current));
        // The first pages are the first chance to pick an opening zoom; later batches leave the
        // zoom as it is.
        if (before == 0)
            zoomToOpen();
    }
    updateStates();
}

void TReportPreviewForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window may be shown before or after the first pages arrive; whichever happens second
    // picks the zoom.
    zoomToOpen();
}

void TReportPreviewForm::zoomToOpen()
{
    // Runs once: a zoom already chosen, by the user or here, is kept, and a hidden window or an
    // empty report gives nothing to fit.
    if (m_zoomChosen || !isVisible() || pageCount() == 0)
        return;
    // The layout gives the page its room first.
    if (QLayout* own = layout())
        own->activate();
    // Uses the larger of the page-width and whole-page zooms, so a portrait page in a wide window
    // fills the width and scrolls vertically.
    zoomFitWidth();
    const double width = zoom();
    zoomFitPage();
    setZoom(std::max(width, zoom()));
    m_zoomChosen = true;
}

void TReportPreviewForm::build()
{
    setObjectName(QStringLiteral("ReportPreviewForm"));
    // Deleted when closed, so an owner must not keep the pointer after the window closes.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 700);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setAccessibleName(tr("Preview"));
    // Icons where the theme has them (the caption is the tooltip), the caption where not,
    // so that every command fits the window's width.
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout->addWidget(bar);

    addTool(bar, QStringLiteral("tbFitPage"), tr("Whole page"), QStringLiteral("zoom-fit-best"));
    addTool(bar, QStringLiteral("tbFitWidth"), tr("Page width"), QStringLiteral("zoom-fit-width"));
    addTool(bar, QStringLiteral("tbZoom100"), tr("100 %"), QStringLiteral("zoom-original"));
    addTool(bar, QStringLiteral("tbZoomIn"), tr("Zoom in"), QStringLiteral("zoom-in"));
    addTool(bar, QStringLiteral("tbZoomOut"), tr("Zoom out"), QStringLiteral("zoom-out"));
    bar->addSeparator();
    addTool(bar, QStringLiteral("tbFirstPage"), tr("First page"), QStringLiteral("go-first"));
    addTool(bar, QStringLiteral("tbPriorPage"), tr("Previous page"), QStringLiteral("go-previous"));
    edtPage = new QSpinBox(bar);
    edtPage->setObjectName(QStringLiteral("edtPage"));
    edtPage->setAccessibleName(tr("Page"));
    edtPage->setToolTip(tr("Page"));
    bar->addWidget(edtPage);
    addTool(bar, QStringLiteral("tbNextPage"), tr("Next page"), QStringLiteral("go-next"));
    addTool(bar, QStringLiteral("tbLastPage"), tr("Last page"), QStringLiteral("go-last"));
    // Finding, the files, printing and closing in a second row: with captions in place
    // of missing icons one row would cut them off.
    bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBarFile"));
    bar->setAccessibleName(tr("Preview"));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout->addWidget(bar);
    edtFind = new QLineEdit(bar);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    edtFind->setAccessibleName(tr("Find"));
    edtFind->setPlaceholderText(tr("Find"));
    edtFind->setClearButtonEnabled(true);
    edtFind->setMaximumWidth(180);
    bar->addWidget(edtFind);
    addTool(bar, QStringLiteral("tbFindNext"), tr("Find next"), QStringLiteral("go-down"));
    addTool(bar, QStringLiteral("tbFindPrevious"), tr("Find previous"), QStringLiteral("go-up"));
    bar->addSeparator();
    addTool(bar, QStringLiteral("tbLoad"), tr("Open..."), QStringLiteral("document-open"));
    addTool(bar, QStringLiteral("tbSave"), tr("Save..."), QStringLiteral("document-save-as"));
    addTool(bar, QStringLiteral("tbPageSetup"), tr("Page setup..."), QStringLiteral("document-page-setup"));
    addTool(bar, QStringLiteral("tbPrint"), tr("Print..."), QStringLiteral("document-print"));
    // Hidden until setDesignRunner gives it something to run.
    addTool(bar, QStringLiteral("tbDesign"), tr("Design..."), QStringLiteral("document-edit"))->setVisible(false);
    addTool(bar, QStringLiteral("tbHelp"), tr("Help"), QStringLiteral("help-contents"));
    addTool(bar, QStringLiteral("tbClose"), tr("Close"), QStringLiteral("window-close"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splThumbnails"));
    layout->addWidget(splitter, 1);
    lstThumbnails = new QListView(splitter);
    lstThumbnails->setObjectName(QStringLiteral("lstThumbnails"));
    lstThumbnails->setAccessibleName(tr("Pages"));
    lstThumbnails->setViewMode(QListView::IconMode);
    lstThumbnails->setFlow(QListView::TopToBottom);
    lstThumbnails->setWrapping(false);
    lstThumbnails->setMovement(QListView::Static);
    lstThumbnails->setUniformItemSizes(true);
    // Thumbnail boxes are 2:3 portrait: a width of 100 would give a height of 150.
    lstThumbnails->setIconSize(QSize(ReportThumbnailModel::kThumbnailWidth, ReportThumbnailModel::kThumbnailWidth * 3 / 2));
    lstThumbnails->setSpacing(6);
    m_thumbnails = new ReportThumbnailModel(m_report, this);
    lstThumbnails->setModel(m_thumbnails);
    m_scroll = new QScrollArea(splitter);
    m_scroll->setObjectName(QStringLiteral("sbPages"));
    m_scroll->setAccessibleName(tr("Page"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new ReportPageView(m_report, m_scroll);
    m_scroll->setWidget(m_view);
    splitter->setStretchFactor(1, 1);
    // The page pane takes any extra width through its stretch factor; 760 is only its starting
    // share.
    splitter->setSizes({ReportThumbnailModel::kThumbnailWidth + 40, 760});

    // Connects by object name, so every name here must match one given to addTool; action()
    // returns null for a name it does not know.
    const auto on = [this](const char* name, auto handler) {
        connect(action(QLatin1String(name)), &QAction::triggered, this, handler);
    };
    on("tbFitPage", [this] { zoomFitPage(); });
    on("tbFitWidth", [this] { zoomFitWidth(); });
    on("tbZoom100", [this] { setZoom(1.0); });
    on("tbZoomIn", [this] { zoomBy(1); });
    on("tbZoomOut", [this] { zoomBy(-1); });
    on("tbFirstPage", [this] { setCurrentPage(0); });
    on("tbPriorPage", [this] { setCurrentPage(currentPage() - 1); });
    on("tbNextPage", [this] { setCurrentPage(currentPage() + 1); });
    on("tbLastPage", [this] { setCurrentPage(pageCount() - 1); });
    // A changed search text starts a new search from the first hit; the same text moves on to the
    // next hit.
    on("tbFindNext", [this] {
        if (edtFind->text() != m_findText)
            findText(edtFind->text());
        else
            findNext();
    });
    on("tbFindPrevious", [this] { findPrevious(); });
    on("tbLoad", [this] { LoadClick(); });
    on("tbSave", [this] { SaveClick(); });
    on("tbPageSetup", [this] { PageSetupClick(); });
    on("tbPrint", [this] { PrintClick(); });
    on("tbHelp", [this] {
        if (helpOpener)
            helpOpener(this, helpcontext::Contents);
    });
    on("tbClose", [this] { close(); });
    on("tbDesign", [this] {
        if (!m_designRunner)
            return;
        // The designer runs once this window has gone: what it shows is no longer the report.
        QTimer::singleShot(0, parentWidget() ? static_cast<QObject*>(parentWidget()) : qApp, m_designRunner);
        close();
    });
    connect(edtFind, &QLineEdit::returnPressed, action(QStringLiteral("tbFindNext")), &QAction::trigger);
    // The spin box counts from 1, pages from 0.
    connect(edtPage, &QSpinBox::valueChanged, this, [this](int value) { setCurrentPage(value - 1); });
    connect(lstThumbnails->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid())
                    setCurrentPage(index.row());
            });
    connect(m_view, &ReportPageView::zoomStep, this, &TReportPreviewForm::zoomBy);
    connect(m_view, &ReportPageView::drawn, this, &TReportPreviewForm::pageDrawn);
    // Help goes through this member so it can be replaced; a null opener makes Help do nothing.
    helpOpener = ShowHelp;
    // The page keys turn pages wherever the focus is but in the two edits.
    for (QWidget* widget : {static_cast<QWidget*>(m_view), static_cast<QWidget*>(m_scroll),
                            static_cast<QWidget*>(lstThumbnails)})
        widget->installEventFilter(this);
}

QAction* TReportPreviewForm::addTool(QToolBar* bar, const QString& name, const QString& caption,
                                     const QString& icon)
{
    QAction* item = bar->addAction(QIcon::fromTheme(icon), caption);
    item->setObjectName(name);
    item->setToolTip(caption);
    // The button gets the action's name and accessible name, so it can be found and read as a
    // widget too.
    bar->widgetForAction(item)->setObjectName(name);
    bar->widgetForAction(item)->setAccessibleName(caption);
    m_actions << item;
    return item;
}

QAction* TReportPreviewForm::action(const QString& objectName) const
{
    for (QAction* item : m_actions)
        if (item->objectName() == objectName)
            return item;
    return nullptr;
}

void TReportPreviewForm::showWarnings()
{
    // A few lines at most; all of them in the tool tip.
    constexpr int kShownWarnings = 3;
    // Created on first use, after whatever the layout already holds, so it lands below the
    // preparation panel when there is one.
    if (!lblWarnings) {
        lblWarnings = new QLabel(this);
        lblWarnings->setObjectName(QStringLiteral("lblWarnings"));
        lblWarnings->setTextFormat(Qt::PlainText);
        lblWarnings->setWordWrap(true);
        layout()->addWidget(lblWarnings);
    }
    const QStringList& warnings = m_report.warnings;
    QStringList shown = warnings.mid(0, kShownWarnings);
    // With 5 warnings, 3 are shown and a fourth line reads "… and 2 more"; the tool tip then lists
    // all 5.
    if (warnings.size() > kShownWarnings)
        shown << tr("… and %1 more").arg(warnings.size() - kShownWarnings);
    lblWarnings->setText(shown.join(QLatin1Char('\n')));
    lblWarnings->setToolTip(warnings.size() > kShownWarnings ? warnings.join(QLatin1Char('\n')) : QString());
    lblWarnings->setAccessibleName(lblWarnings->text());
    // Hidden when there are none, so an empty label takes no room.
    lblWarnings->setVisible(!warnings.isEmpty());
}

void TReportPreviewForm::reportChanged()
{
    setWindowTitle(m_report.title.isEmpty() ? tr("Preview") : tr("Preview - %1").arg(m_report.title));
    setAccessibleName(windowTitle());
    showWarnings();
    // Hits hold page and object indices, which mean nothing in a new report.
    m_hits.clear();
    m_currentHit = -1;
    m_findText.clear();
    m_view->setHits({}, -1);
    m_thumbnails->reset();
    {
        const QSignalBlocker blocker(edtPage);
        edtPage->setRange(pageCount() > 0 ? 1 : 0, std::max(1, pageCount()));
        edtPage->setSuffix(tr(" of %1").arg(pageCount()));
    }
    m_view->setPage(-1);
    // Always back to the first page, unlike pagesAdded, which keeps the page being shown.
    setCurrentPage(0);
}

void TReportPreviewForm::updateStates()
{
    const int page = currentPage();
    action(QStringLiteral("tbFirstPage"))->setEnabled(page > 0);
    action(QStringLiteral("tbPriorPage"))->setEnabled(page > 0);
    action(QStringLiteral("tbNextPage"))->setEnabled(page + 1 < pageCount());
    action(QStringLiteral("tbLastPage"))->setEnabled(page + 1 < pageCount());
    // An empty report is not printed.
    action(QStringLiteral("tbPrint"))->setEnabled(!m_preparation && !IsEmptyReport(m_report));
    // Save, Open and Page setup stay disabled while a preparation is under way.
    action(QStringLiteral("tbSave"))->setEnabled(!m_preparation && pageCount() > 0);
    action(QStringLiteral("tbLoad"))->setEnabled(!m_preparation);
    action(QStringLiteral("tbPageSetup"))->setEnabled(!m_preparation);
    const bool found = !m_hits.isEmpty();
    action(QStringLiteral("tbFindPrevious"))->setEnabled(found);
}

void TReportPreviewForm::setCurrentPage(int page)
{
    if (pageCount() == 0) {
        updateStates();
        return;
    }
    // Out-of-range requests from the keys and buttons land on the nearest page: -1 becomes 0, and
    // pageCount() becomes the last page.
    page = std::clamp(page, 0, pageCount() - 1);
    m_view->setPage(page);
    {
        // Blocked so that valueChanged does not call back into setCurrentPage.
        const QSignalBlocker blocker(edtPage);
        edtPage->setValue(page + 1);
    }
    // The list hears of the change, so that the thumbnail left is drawn unselected again
    // (its handler finds the page already current).
    const QModelIndex index = m_thumbnails->index(page);
    if (lstThumbnails->currentIndex() != index)
        lstThumbnails->setCurrentIndex(index);
    lstThumbnails->scrollTo(index);
    // Each page opens scrolled to its top.
    m_scroll->verticalScrollBar()->setValue(0);
    updateStates();
}

void TReportPreviewForm::setZoom(double zoom)
{
    // Any zoom, by the user or by a fit, counts as chosen, so zoomToOpen leaves it alone.
    m_zoomChosen = true;
    m_view->setZoom(zoom);
}

void TReportPreviewForm::zoomBy(int steps)
{
    // steps may be negative: one step out divides by 1.25, so 1.0 becomes 0.8.
    setZoom(zoom() * std::pow(kZoomStep, steps));
}

// Both fit the room the page has without scroll bars, so that a fit does not depend on
// the bars the zoom before it needed.
void TReportPreviewForm::zoomFitPage()
{
    setZoom(m_view->zoomToFit(m_scroll->maximumViewportSize(), true));
}

void TReportPreviewForm::zoomFitWidth()
{
    // Room for the vertical scroll bar the wider page will need, with the style's gap
    // before it and a pixel either way for rounding, so that no horizontal bar appears.
    QSize viewport = m_scroll->maximumViewportSize();
    // With a 900-pixel viewport, a 15-pixel scroll bar hint and no spacing, the page is fitted to
    // 883 pixels.
    viewport.rwidth() -= m_scroll->verticalScrollBar()->sizeHint().width() +
                         qMax(0, m_scroll->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, m_scroll)) + 2;
    setZoom(m_view->zoomToFit(viewport, false));
}

int TReportPreviewForm::findText(const QString& text)
{
    m_findText = text;
    m_hits.clear();
    m_currentHit = -1;
    // An empty text clears the hits instead of matching everything.
    if (!text.isEmpty()) {
        for (int page = 0; page < pageCount(); ++page) {
            const QList<PreparedObject>& objects = m_report.pages.at(page).objects;
            // Each matching object counts once, in page then object order, however often the text
            // appears in it.
            for (int object = 0; object < objects.count(); ++object)
                if (objectText(objects.at(object)).contains(text, Qt::CaseInsensitive))
                    m_hits.append({page, object});
        }
    }
    // A new search starts at the first hit, on the earliest page.
    if (!m_hits.isEmpty())
        m_currentHit = 0;
    showHit();
    return int(m_hits.count());
}

void TReportPreviewForm::findNext()
{
    if (m_hits.isEmpty())
        return;
    // Wraps around: after the last of 4 hits, (3 + 1) % 4 returns to hit 0.
    m_currentHit = (m_currentHit + 1) % int(m_hits.count());
    showHit();
}

void TReportPreviewForm::findPrevious()
{
    if (m_hits.isEmpty())
        return;
    // Adding the count before subtracting keeps the result from going negative: from hit 0 of 4,
    // (0 + 4 - 1) % 4 gives 3.
    m_currentHit = (m_currentHit + int(m_hits.count()) - 1) % int(m_hits.count());
    showHit();
}

void TReportPreviewForm::showHit()
{
    m_view->setHits(m_hits, m_currentHit);
    // Moving to the hit's page also refreshes the commands; with no hit only the commands are
    // refreshed.
    if (m_currentHit >= 0)
        setCurrentPage(m_hits.at(m_currentHit).page);
    else
        updateStates();
    // The tool tip reads "Not found" only after a non-empty search that found nothing.
    edtFind->setToolTip(m_findText.isEmpty() || !m_hits.isEmpty() ? QString() : tr("Not found"));
}

QStringList TReportPreviewForm::saveFilters()
{
    // The prepared format comes first; SaveClick offers it by default, and saveTo falls back to it
    // when no export matches the filter.
    QStringList filters{preparedFilter()};
    for (const ReportExportFormat& format : ReportExportFormats())
        filters << format.nameFilter();
    return filters;
}

bool TReportPreviewForm::saveTo(const QString& fileName, const QString& nameFilter, bool filterChosen)
{
    // The file type chosen: an export filter, or (any other) the prepared report.
    const ReportExportFormat* chosen = ReportExportFormatOfNameFilter(nameFilter);
    // When no export format matches the filter, the prepared report's .frp extension and filter
    // are used.
    const QString chosenExtension = chosen != nullptr ? chosen->extension : QStringLiteral("frp");
    const QString chosenName = chosen != nullptr ? chosen->nameFilter() : preparedFilter();

    QString path = fileName;
    const QString suffix = QFileInfo(path).suffix();
    // A name without an extension gets the chosen type's: "sales" with the prepared type becomes
    // "sales.frp".
    if (suffix.isEmpty())
        path += QLatin1Char('.') + chosenExtension;
    // Never over an input, whatever the type.
    QList<InputFile> inputs = m_inputs;
    // The file this window shows counts as an input too, so a save cannot write over the report
    // that was opened from it.
    if (!m_shownFile.isEmpty())
        inputs.append({m_shownFile, InputKind::File});
    // Checked against the final path, extension included, before any question is asked.
    if (const std::optional<QString> conflict = OutputFileConflict(path, inputs)) {
        ShowErrorMessage(this, *conflict);
        return false;
    }
    // The type the typed name asks for: the chosen one, that of a known extension, or a
    // question when they differ.
    const ReportExportFormat* format = chosen;
    const ReportExportFormat* typed = ReportExportFormatOfFile(path);
    const bool typedPrepared = suffix.compare(QLatin1String("frp"), Qt::CaseInsensitive) == 0;
    // Three cases: the name agrees with the type (or had no extension and was given one), the name
    // ends in another known type, or it ends in something unknown.
    if (suffix.isEmpty() || suffix.compare(chosenExtension, Qt::CaseInsensitive) == 0) {
        // The name and the type agree.
    } else if (typed != nullptr || typedPrepared) {
        const QString typedName = typed != nullptr ? typed->nameFilter() : preparedFilter();
        // A type left as it was offered gives way to the name; one the user chose is asked about.
        if (filterChosen &&
            !AskQuestion(this, tr("\"%1\" ends in .%2, but the chosen type is %3.\nSave it as %4?")
                                   .arg(QFileInfo(path).fileName(), suffix, chosenName, typedName)))
            return false;
        // format is null when the typed extension is .frp, which writes a prepared report below.
        format = typed;
    } else if (!AskQuestion(this, tr("\"%1\" does not end in .%2.\nSave it as %3 under this name?")
                                      .arg(QFileInfo(path).fileName(), chosenExtension, chosenName))) {
        // Declining writes nothing; accepting keeps the chosen type, so "sales.txt" under the
        // prepared type is written as a prepared report.
        return false;
    }
    try {
        // A null format means the prepared report format.
        if (format != nullptr)
            SaveExport(format->write(m_report), path);
        else
            SavePreparedReport(m_report, path);
        return true;
    } catch (const ERKError& error) {
        ShowErrorMessage(this, tr("Couldn't create \"%1\": ").arg(path) + error.describe());
        return false;
    }
}

bool TReportPreviewForm::loadFrom(const QString& fileName)
{
    try {
        // m_report and m_shownFile change only when loading succeeds; on failure the report
        // already shown stays.
        m_report = LoadPreparedReport(fileName);
        m_shownFile = fileName;
    } catch (const ERKError& error) {
        ShowErrorMessage(this, tr("Failed to open file %1: ").arg(fileName) + QStringLiteral("\r\n") + error.describe());
        return false;
    }
    // Clears find hits, refreshes warnings, page range and thumbnails, and returns to the first
    // page for the loaded report.
    reportChanged();
    return true;
}

void TReportPreviewForm::SaveClick()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgSaveReport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = saveFilters();
    dialog.setNameFilters(filters);
    // The prepared format is offered first, and the report title, when there is one, is the
    // proposed file name.
    dialog.selectNameFilter(filters.constFirst());
    if (!m_report.title.isEmpty())
        dialog.selectFile(m_report.title);
    const FileDialogChoice choice = RunFileDialog(dialog);
    // An answer without a type keeps the one offered.
    const QString filter = choice.NameFilter.isEmpty() ? filters.constFirst() : choice.NameFilter;
    if (!choice.Files.isEmpty())
        saveTo(choice.Files.constFirst(), filter, filter != filters.constFirst());
}

void TReportPreviewForm::LoadClick()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgOpenPrepared"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(preparedFilter());
    const FileDialogChoice choice = RunFileDialog(dialog);
    if (!choice.Files.isEmpty())
        loadFrom(choice.Files.constFirst());
}

void TReportPreviewForm::PrintClick()
{
    // m_pageLayout stays invalid until Page setup is accepted; PrintPreparedReport receives it
    // either way.
    PrintPreparedReport(this, m_report, m_pageLayout);
}

void TReportPreviewForm::PageSetupClick()
{
    QPageLayout layout = m_pageLayout;
    // With no layout chosen yet, the dialog starts from the first page's size in millimetres,
    // portrait, with no margins; with no pages the layout stays invalid.
    if (!layout.isValid() && pageCount() > 0)
        layout = QPageLayout(QPageSize(m_report.pages.constFirst().size, QPageSize::Millimeter),
                             QPageLayout::Portrait, QMarginsF());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPageSetup"));
    // Only an accepted dialog changes the layout that printing uses.
    if (RunDialog(dialog) == QDialog::Accepted)
        m_pageLayout = printer.pageLayout();
}

bool TReportPreviewForm::event(QEvent* event)
{
    // Closed while it prepares: cancelled, and what it reads let go at once.
    if (event->type() == QEvent::Close)
        m_preparation.reset();
    // Ctrl+P prints the preview, not the active database view through the main window's
    // menu, which holds the same key for the whole program.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override sends the key to keyPressEvent here instead of firing a shortcut
        // elsewhere; Ctrl+F is kept for the find field the same way.
        if (key->matches(QKeySequence::Print) || key->matches(QKeySequence::Find)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool TReportPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
        case Qt::Key_Home:
        case Qt::Key_End:
            // The key is handled as if it were pressed on the window and is then consumed, so the
            // list or scroll area does not act on it too.
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TReportPreviewForm::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Print)) {
        PrintClick();
    } else if (event->matches(QKeySequence::Find)) {
        edtFind->setFocus(Qt::ShortcutFocusReason);
        edtFind->selectAll();
    } else if (event->key() == Qt::Key_Escape) {
        // Escape closes the window, which with WA_DeleteOnClose also deletes it and, through
        // event(), cancels any preparation.
        close();
    } else if (event->key() == Qt::Key_PageDown) {
        setCurrentPage(currentPage() + 1);
    } else if (event->key() == Qt::Key_PageUp) {
        setCurrentPage(currentPage() - 1);
    } else if (event->key() == Qt::Key_Home) {
        setCurrentPage(0);
    } else if (event->key() == Qt::Key_End) {
        setCurrentPage(pageCount() - 1);
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    // Only the keys handled above are accepted; the others have already gone to the base class.
    event->accept();
}

void TReportPreviewForm::setDesignRunner(std::function<void()> runner)
{
    m_designRunner = std::move(runner);
    // An empty runner hides Design again.
    action(QStringLiteral("tbDesign"))->setVisible(bool(m_designRunner));
}
