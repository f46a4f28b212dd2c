/*
 * Builds the main window, keeps its list of child windows, and keeps the menus and tool bars in
 * step with the active child. The constructor creates the actions, menus and tool bars, applies
 * the stored language and recent files, builds the Reports menu, refreshes the commands and places
 * the window last. Children join and leave through AddChild and RemoveChild, which also maintain
 * the Window menu and pick the next active child. UpdateCommands asks the active child for each
 * command's state and maps it onto menu items and tool buttons. Closing asks every child first,
 * then closes them last first.
 */
#include "app/MainFrm.h"

#include "app/CommandIcons.h"
#include "app/DatabaseFiles.h"
#include "app/views/DatabaseWindow.h"
#include "app/Help.h"
#include "app/ProgramKeys.h"
#include "app/RecentMenuItem.h"
#include "app/SplashFrm.h"
#include "app/WindowFrame.h"
#include "reports/model/ReportFolders.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

namespace {

// The splash window's lifetime; the single-shot timer built in the constructor calls closeSplash
// when it runs out.
constexpr int kSplashMilliseconds = 3000;

// Milliseconds since the first reading, on the monotonic clock, cut to 32 bits.
quint32 monotonicTickCount()
{
    // Started at the first call, so readings count from then; the 32-bit cut wraps after about
    // 49.7 days (2^32 ms), which the unsigned differences described in the header absorb.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return quint32(clock.elapsed());
}

}  // namespace

// The flags give a title bar with system menu, minimize and close buttons, but no maximize button.
TMainForm::TMainForm(Settings& settings, TSplashForm* splash)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
    , m_settings(settings)
    , m_helpOpener(ShowHelp)
    , m_tickCount(monotonicTickCount)
    , SplashForm(splash)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Rollkeeper"));
    setAccessibleName(QStringLiteral("Rollkeeper"));
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);

    tmCloseSplashForm = new QTimer(this);
    tmCloseSplashForm->setObjectName(QStringLiteral("tmCloseSplashForm"));
    tmCloseSplashForm->setSingleShot(true);
    tmCloseSplashForm->setInterval(kSplashMilliseconds);
    connect(tmCloseSplashForm, &QTimer::timeout, this, &TMainForm::closeSplash);

    createActions();
    createMenus();
    createToolBars();
    createShortcuts();
    retranslateUi();
    // F1 over the main window itself opens the contents page.
    setProperty("helpContext", helpcontext::Contents);
    // The help opener is looked up at each F1: tests replace it after construction.
    new ProgramKeys(this, [this](QWidget* parent, int context) { return m_helpOpener(parent, context); });

    SwitchLanguage(m_settings.readLanguage());
    applyShowHint();
    // Stored entries are made canonical before the Recent menu is built from them.
    RecentFiles = CanonicalRecentFiles(m_settings.readRecentFiles());
    m_reportFolders = ReportFolders();
    BuildReportMenu();
    UpdateCommands();
    // Placed last, at the size the menus and tool bars now give it: a window whose size
    // changes between its placement and its first showing is put by its inner area, and
    // lands with its title bar above the screen until its frame is known.
    placeWindow();
}

TMainForm::~TMainForm()
{
    // RemoveChild checks this flag and skips UpdateCommands while the window is being torn down.
    m_destroying = true;
    tmCloseSplashForm->stop();
    // The QPointer is null once closeSplash has run or the splash window is gone; deleting null
    // does nothing.
    delete SplashForm.data();
    // Children go before the window whose lists they would update: those still listed,
    // last first, then any closed one still waiting for its deletion.
    while (!ChildWindows.isEmpty())
        delete ChildWindows.takeLast();
    qDeleteAll(findChildren<TTemplate*>(QString(), Qt::FindDirectChildrenOnly));
    // The recent files are stored here, however the window ends.
    m_settings.writeRecentFiles(RecentFiles);
}

QAction* TMainForm::action(const QString& objectName) const
{
    return m_actions.value(objectName);
}

QMenu* TMainForm::menu(const QString& objectName) const
{
    return m_menus.value(objectName);
}

CameraRequest TMainForm::cameraRequest() const
{
    CameraRequest request(m_settings);
    // Only a --demo run replaces the port; the settings keep their stored one.
    if (!m_demoPort.isEmpty())
        request.port = m_demoPort;
    return request;
}

// --- placement ----------------------------------------------------------------------

QRect TMainForm::boundsRect() const
{
    return WindowFrame::OuterRect(this);
}

void TMainForm::placeWindow()
{
    // The size is the menu bar and the tool bars; only the place is taken.
    const std::optional<WindowRect> stored = m_settings.readMainRect();
    const QList<QRect> workAreas = WindowFrame::WorkAreas();
    QPoint topLeft;
    // With no stored place and no work area known, the window goes to (0, 0).
    if (stored)
        topLeft = QPoint(stored->left, stored->top);
    else if (!workAreas.isEmpty())
        topLeft = workAreas.constFirst().topLeft();
    WindowFrame::Place(this, QRect(topLeft, size()));
}

// --- the child list -----------------------------------------------------------------

void TMainForm::adoptChild(TTemplate* window)
{
    connect(window, &TTemplate::commandsChanged, this, &TMainForm::UpdateCommands, Qt::UniqueConnection);
    connect(window, &TTemplate::cameraBusyChanged, this, &TMainForm::SetCameraBusy, Qt::UniqueConnection);
}

void TMainForm::AddChild(TTemplate* window)
{
    // Connected before the duplicate check; UniqueConnection keeps a second adoption from doubling
    // the connections.
    adoptChild(window);
    // A child already listed keeps its position and its single Window menu entry.
    if (ChildWindows.contains(window))
        return;
    ChildWindows.append(window);
    menu(QStringLiteral("mmiWindow"))->addAction(window->WindowMenuItem());
    UpdateCommands();
}

void TMainForm::RemoveChild(TTemplate* window)
{
    const qsizetype index = ChildWindows.indexOf(window);
    // An unlisted window is ignored.
    if (index < 0)
        return;
    ChildWindows.takeAt(index);
    menu(QStringLiteral("mmiWindow"))->removeAction(window->WindowMenuItem());
    // The child now at the removed index becomes active, or the new last one. Example: A, B, C
    // with B removed gives C; with C removed, min(2, 1) = 1 gives B. This happens whether or not
    // the removed child was the active one.
    if (ChildWindows.isEmpty())
        ActiveChild = nullptr;
    else
        ActiveChild = ChildWindows.at(std::min(index, ChildWindows.count() - 1));
    if (!m_destroying)
        UpdateCommands();
}

void TMainForm::SetActiveChild(TTemplate* window)
{
    ActiveChild = window;
    UpdateCommands();
    // Enabled after every activation, even when UpdateCommands has just hidden the item.
    action(QStringLiteral("mmiClose"))->setEnabled(true);
}

void TMainForm::CycleChild(bool forward)
{
    const qsizetype count = ChildWindows.count();
    const qsizetype index = ChildWindows.indexOf(ActiveChild);
    if (count < 2 || index < 0)
        return;
    // Adding count - 1 steps back without a negative remainder: with three children, backward from
    // index 0 gives (0 + 2) % 3 = 2, the last.
    const qsizetype next = (index + (forward ? 1 : count - 1)) % count;
    ChildWindows.at(next)->ShowSelf();
    // The window system tells of the activation later, and may not at all while no
    // window has the focus; the menus follow the step at once.
    SetActiveChild(ChildWindows.at(next));
}

void TMainForm::SetCameraBusy(bool busy)
{
    CameraBusy = busy;
    UpdateCommands();
}

// --- command states -----------------------------------------------------------------

void TMainForm::applyCommandState(QAction* item, ChildCommandState state, bool alwaysVisible)
{
    // A menu item becomes checkable once it is Checked and stays checkable; it is visible unless
    // NotOffered, or always when alwaysVisible.
    const bool checked = state == ChildCommandState::Checked;
    if (checked)
        item->setCheckable(true);
    item->setChecked(checked);
    item->setEnabled(checked || state == ChildCommandState::Enabled);
    item->setVisible(alwaysVisible || state != ChildCommandState::NotOffered);
}

void TMainForm::applyToolState(QAction* button, ChildCommandState state)
{
    const bool pressed = state == ChildCommandState::Checked;
    // Tool buttons never hide; they are checkable only while Checked, so every other state shows
    // them as plain buttons.
    button->setCheckable(pressed);
    button->setChecked(pressed);
    button->setEnabled(pressed || state == ChildCommandState::Enabled);
}

void TMainForm::UpdateCommands()
{
    const auto stateOf = [this](ChildCommand command) {
        // With no active child, every child command counts as NotOffered, which hides the items
        // that are not always visible.
        return ActiveChild != nullptr ? ActiveChild->CommandState(command)
                                      : ChildCommandState::NotOffered;
    };
    const auto item = [this](const char* name) { return action(QLatin1String(name)); };
    const bool databaseActive = qobject_cast<DatabaseWindow*>(ActiveChild) != nullptr;

    item("mmiWindow")->setVisible(!ChildWindows.isEmpty());
    item("mmiClose")->setVisible(databaseActive);

    const ChildCommandState print = stateOf(ChildCommand::Print);
    applyToolState(item("tbPrint"), print);
    applyCommandState(item("mmiPrint"), print);
    const ChildCommandState preview = stateOf(ChildCommand::PrintPreview);
    applyToolState(item("tbPrintPreview"), preview);
    applyCommandState(item("mmiPrintPreview"), preview);
    applyToolState(item("tbCopy"), stateOf(ChildCommand::Copy));
    const ChildCommandState download = stateOf(ChildCommand::DownloadShootingData);
    applyToolState(item("tbSD"), download);
    applyCommandState(item("mmiSD"), download, true);
    applyCommandState(item("mmiImport"), stateOf(ChildCommand::Import));
    applyCommandState(item("mmiExport"), stateOf(ChildCommand::Export));
    applyCommandState(item("mmiViewRollDetails"), stateOf(ChildCommand::ViewRollDetails));
    applyCommandState(item("mmiViewFrameDetails"), stateOf(ChildCommand::ViewFrameDetails));

    QAction* view = item("mmiView");
    // The View submenu shows only when both detail items show, and is enabled only when both are.
    view->setVisible(item("mmiViewRollDetails")->isVisible() && item("mmiViewFrameDetails")->isVisible());
    view->setEnabled(item("mmiViewRollDetails")->isEnabled() && item("mmiViewFrameDetails")->isEnabled());

    // The Add Image submenu shows and is enabled when any one of its four items is.
    bool anyVisible = false;
    bool anyEnabled = false;
    const std::pair<const char*, ChildCommand> addImage[] = {
        {"mmiAddImageFile", ChildCommand::AddImageFile},
        {"mmiAddImageBatch", ChildCommand::AddImageBatch},
        {"mmiAddImageTWAIN", ChildCommand::AddImageTWAIN},
        {"mmiAddImageWIA", ChildCommand::AddImageWIA},
    };
    for (const auto& [name, command] : addImage) {
        applyCommandState(item(name), stateOf(command));
        anyVisible = anyVisible || item(name)->isVisible();
        anyEnabled = anyEnabled || item(name)->isEnabled();
    }
    item("mmiAddImage")->setVisible(anyVisible);
    item("mmiAddImage")->setEnabled(anyEnabled);

    item("mmiReports")->setVisible(databaseActive);

    applyCommandState(item("mmiDeleteRoll"), stateOf(ChildCommand::DeleteRoll));
    applyCommandState(item("mmiDeleteFrame"), stateOf(ChildCommand::DeleteFrame));
    item("mmiEdit")->setVisible(item("mmiDeleteRoll")->isVisible() || item("mmiDeleteFrame")->isVisible());

    // Applied after the child's download state, so a running download disables the download
    // command whatever the child reports.
    if (CameraBusy) {
        item("tbSD")->setEnabled(false);
        item("mmiSD")->setEnabled(false);
    }
    item("mmiProgramSettings")->setEnabled(!CameraBusy);

    item("mmiRecent")->setVisible(!RecentFiles.isEmpty());
    rebuildRecentMenu();
    // Last, because the visibility changes above alter the menu bar's width.
    fitMenuBarWidth();
}

void TMainForm::rebuildRecentMenu()
{
    QMenu* recent = menu(QStringLiteral("mmiRecent"));
    const QList<QAction*> old = recent->actions();
    for (QAction* entry : old) {
        recent->removeAction(entry);
        // deleteLater keeps an entry alive until control returns to the event loop, so a rebuild
        // reached from that entry's own triggered handler does not delete its sender under it.
        entry->deleteLater();
    }
    int number = 0;
    for (const QString& path : std::as_const(RecentFiles)) {
        // A relative entry of an earlier version names no file for certain.
        if (QDir::isRelativePath(path) || !QFileInfo::exists(path))
            continue;
        // Skipped files take no number, so the shown entries are numbered 1, 2, 3 without gaps.
        auto* entry = new TRecentMenuItem(path, QStringLiteral("%1 - %2").arg(++number).arg(MenuCaptionText(path)),
                                          recent);
        // The path is captured by value, so the entry opens the same file even after RecentFiles
        // changes.
        connect(entry, &QAction::triggered, this, [this, path] { OpenDatabaseFile(path); });
        recent->addAction(entry);
    }
}

// --- activation and closing ---------------------------------------------------------

void TMainForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Runs at every activation, not only the first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    else if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TMainForm::closeSplash()
{
    // Safe to call again: the timer stops and the pointer is already null.
    tmCloseSplashForm->stop();
    if (SplashForm) {
        SplashForm->close();
        SplashForm->deleteLater();
        SplashForm = nullptr;
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // One refusing child cancels the whole close, and no child is closed.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    // A window closed before its first activation runs no start-up action afterwards.
    FirstActivation = false;
    event->accept();
}

bool TMainForm::FormCloseQuery()
{
    // Stops at the first refusal; later children are not asked.
    for (TTemplate* child : ChildWindows.windows())
        if (!child->FormCloseQuery())
            return false;
    return true;
}

void TMainForm::FormClose()
{
    // Last first; each child's own close handling stores its window settings.
    while (!ChildWindows.isEmpty()) {
        TTemplate* child = ChildWindows.at(ChildWindows.count() - 1);
        // Removing the child before its close handling shrinks the list each pass, which is what
        // ends the loop.
        RemoveChild(child);
        child->CloseQueried();
    }
}
