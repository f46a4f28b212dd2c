// Building the main window: its actions, menu bar, tool bars and shortcuts, each with
// the object name automation and the tests find it by, and an accessible name equal to
// its caption.

#include "app/CommandIcons.h"
#include "app/MainFrm.h"
#include "app/stats/StatsFrm.h"
#include "app/views/BaseView.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStyle>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A caption as a screen reader says it: without its accelerator mark.
QString accessibleCaption(const QString& caption)
{
    // For example, "&File" becomes "File", and "A&&B" becomes "A&B". The first of a doubled "&" is
    // kept because another "&" follows it.
    QString text = caption;
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// One row per command item. createActions and retranslateUi both walk the table by its name
// column, so a row added here gets both an action and a caption.
struct MenuItemRow
{
    const char* name;
    const char* caption;
    const char* shortcut;  // portable text, empty for none
    int image;             // -1 for none
};

// The menu items that run a command, as the menus list them.
constexpr MenuItemRow kMenuItems[] = {
    {"mmiNew", QT_TRANSLATE_NOOP("TMainForm", "&New"), "Ctrl+N", 0},
    {"mmiOpen", QT_TRANSLATE_NOOP("TMainForm", "&Open"), "Ctrl+O", 1},
    {"mmiClose", QT_TRANSLATE_NOOP("TMainForm", "&Close"), "Ctrl+F4", 16},
    {"mmiImport", QT_TRANSLATE_NOOP("TMainForm", "&Import"), "Ctrl+I", 14},
    {"mmiExport", QT_TRANSLATE_NOOP("TMainForm", "&Export"), "Ctrl+E", 15},
    {"mmiPrintPreview", QT_TRANSLATE_NOOP("TMainForm", "Print Pre&view..."), "", 8},
    {"mmiPrint", QT_TRANSLATE_NOOP("TMainForm", "&Print..."), "Ctrl+P", 6},
    {"mmiExit", QT_TRANSLATE_NOOP("TMainForm", "E&xit"), "", -1},
    {"mmiDeleteRoll", QT_TRANSLATE_NOOP("TMainForm", "Delete roll"), "", -1},
    {"mmiDeleteFrame", QT_TRANSLATE_NOOP("TMainForm", "Delete frame"), "", -1},
    {"mmiCS", QT_TRANSLATE_NOOP("TMainForm", "&Custom settings"), "", 9},
    {"mmiDS", QT_TRANSLATE_NOOP("TMainForm", "&Shooting data settings"), "", 10},
    {"mmiSD", QT_TRANSLATE_NOOP("TMainForm", "&Download shooting data"), "", 11},
    {"mmiLoadReport", QT_TRANSLATE_NOOP("TMainForm", "Load..."), "", -1},
    {"mmiDesignReport", QT_TRANSLATE_NOOP("TMainForm", "Design..."), "", -1},
    {"mmiViewRollDetails", QT_TRANSLATE_NOOP("TMainForm", "Roll details"), "", -1},
    {"mmiViewFrameDetails", QT_TRANSLATE_NOOP("TMainForm", "Frame details"), "", -1},
    {"mmiAddImageFile", QT_TRANSLATE_NOOP("TMainForm", "From file..."), "", -1},
    {"mmiAddImageBatch", QT_TRANSLATE_NOOP("TMainForm", "Batch add..."), "", -1},
    {"mmiAddImageTWAIN", QT_TRANSLATE_NOOP("TMainForm", "Scan..."), "", -1},
    {"mmiAddImageWIA", QT_TRANSLATE_NOOP("TMainForm", "Acquire..."), "", -1},
    {"mmiStatistics", QT_TRANSLATE_NOOP("TMainForm", "Statistics..."), "", -1},
    {"mmiProgramSettings", QT_TRANSLATE_NOOP("TMainForm", "Options..."), "", 13},
    {"mmiRollkeeperHelp", QT_TRANSLATE_NOOP("TMainForm", "Rollkeeper Help"), "", 7},
    {"mmiAbout", QT_TRANSLATE_NOOP("TMainForm", "About..."), "", -1},
};

// A row whose caption is null is a separator. It gets no action, and only createToolBars adds it,
// as a separator named by the row. The hint becomes both the tool tip and the status tip, and
// enabled is the starting state.
struct ToolButtonRow
{
    const char* name;
    const char* caption;
    const char* hint;
    int image;
    bool enabled;
};

// The buttons of the Standard bar, in the order the bar shows them.
constexpr ToolButtonRow kStandardButtons[] = {
    {"tbNew", QT_TRANSLATE_NOOP("TMainForm", "New"), QT_TRANSLATE_NOOP("TMainForm", "Create new database (Ctrl+N)"), 0, true},
    {"tbOpen", QT_TRANSLATE_NOOP("TMainForm", "Open"), QT_TRANSLATE_NOOP("TMainForm", "Open existing database (Ctrl+O)"), 1, true},
    {"tbSeparator1", nullptr, nullptr, -1, true},
    {"tbCopy", QT_TRANSLATE_NOOP("TMainForm", "Copy"), QT_TRANSLATE_NOOP("TMainForm", "Copy"), 4, true},
    {"tbSeparator2", nullptr, nullptr, -1, true},
    {"tbPrint", QT_TRANSLATE_NOOP("TMainForm", "Print"), QT_TRANSLATE_NOOP("TMainForm", "Print"), 6, false},
    {"tbPrintPreview", QT_TRANSLATE_NOOP("TMainForm", "Print preview"), QT_TRANSLATE_NOOP("TMainForm", "Print preview"), 8, false},
    {"tbHelp", QT_TRANSLATE_NOOP("TMainForm", "Help"), QT_TRANSLATE_NOOP("TMainForm", "Help"), 7, true},
};

// tbSD starts disabled, matching mmiSD, which createActions disables.
constexpr ToolButtonRow kF100Buttons[] = {
    {"tbCS", QT_TRANSLATE_NOOP("TMainForm", "Custom Settings"), QT_TRANSLATE_NOOP("TMainForm", "Custom settings"), 9, true},
    {"tbDS", QT_TRANSLATE_NOOP("TMainForm", "Shooting Data Settings"), QT_TRANSLATE_NOOP("TMainForm", "Shooting data settings"), 10, true},
    {"tbSD", QT_TRANSLATE_NOOP("TMainForm", "Shooting Data Download"), QT_TRANSLATE_NOOP("TMainForm", "Download shooting data"), 11, false},
};

// Pairs a menu's object name with its caption. retranslateUi looks each name up with menu(), so
// every name must be one that createMenus creates.
struct MenuCaptionRow
{
    const char* name;
    const char* caption;
};

// The menus and submenus, by the object names createMenus gives them.
constexpr MenuCaptionRow kMenuCaptions[] = {
    {"mmiFile", QT_TRANSLATE_NOOP("TMainForm", "&File")},
    {"mmiRecent", QT_TRANSLATE_NOOP("TMainForm", "Recent files")},
    {"mmiEdit", QT_TRANSLATE_NOOP("TMainForm", "&Edit")},
    {"mmiCamera", QT_TRANSLATE_NOOP("TMainForm", "&Camera")},
    {"mmiTools", QT_TRANSLATE_NOOP("TMainForm", "&Tools")},
    {"mmiReports", QT_TRANSLATE_NOOP("TMainForm", "&Reports")},
    // The program's texts, without an accelerator mark.
    {"mmiView", QT_TRANSLATE_NOOP("TMainForm", "View")},
    {"mmiAddImage", QT_TRANSLATE_NOOP("TMainForm", "Add Image")},
    {"mmiWindow", QT_TRANSLATE_NOOP("TMainForm", "Window")},
    {"mmiHelp", QT_TRANSLATE_NOOP("TMainForm", "&Help")},
};

// The bar titles. They are also used for the pmStandard and pmF100 toggle items in the strip's
// context menu.
const char* const kStandardCaption = QT_TRANSLATE_NOOP("TMainForm", "Standard");
const char* const kF100Caption = QT_TRANSLATE_NOOP("TMainForm", "F100");

// The tool buttons are this wide, whatever the style would make them.
constexpr int kToolButtonWidth = 26;
// The strip below the menu bar keeps at least this height.
constexpr int kControlBarMinimumHeight = 30;

}  // namespace

// Registers the action in m_actions under its object name, which is how action(name) finds it
// later. The form is the action's parent.
QAction* TMainForm::addAction(const QString& objectName, const QString& caption)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(objectName);
    m_actions.insert(objectName, item);
    return item;
}

// Actions are created with empty text. retranslateUi gives them their captions, so it must run
// after this.
void TMainForm::createActions()
{
    for (const MenuItemRow& row : kMenuItems) {
        QAction* item = addAction(QLatin1String(row.name), QString());
        // An empty shortcut string means the item has no shortcut.
        if (row.shortcut[0] != '\0') {
            item->setShortcut(QKeySequence(QLatin1String(row.shortcut), QKeySequence::PortableText));
            // The shortcuts work while any of the program's windows has the focus.
            item->setShortcutContext(Qt::ApplicationShortcut);
        }
        if (row.image >= 0)
            item->setIcon(CommandIcon(row.image));
    }
    // Download starts disabled, like its tool button tbSD.
    action(QStringLiteral("mmiSD"))->setEnabled(false);
    // Help contexts of the camera windows' pages.
    action(QStringLiteral("mmiCS"))->setProperty("helpContext", 7);
    action(QStringLiteral("mmiDS"))->setProperty("helpContext", 4);
    // Both detail panes start checked.
    for (const char* name : {"mmiViewRollDetails", "mmiViewFrameDetails"}) {
        action(QLatin1String(name))->setCheckable(true);
        action(QLatin1String(name))->setChecked(true);
    }

    // A generic lambda, so one body serves both button arrays of different lengths.
    const auto addButtons = [this](const auto& rows) {
        for (const ToolButtonRow& row : rows) {
            if (row.caption == nullptr)
                continue;
            // Each tool button gets its own action, separate from the menu item of the same
            // command.
            QAction* button = addAction(QLatin1String(row.name), QString());
            button->setIcon(CommandIcon(row.image));
            button->setEnabled(row.enabled);
        }
    };
    addButtons(kStandardButtons);
    addButtons(kF100Buttons);

    // Looks the action up by name, so the buttons must be created before these connections are
    // made.
    const auto connectTo = [this](const char* name, auto handler) {
        connect(action(QLatin1String(name)), &QAction::triggered, this, handler);
    };
    // The menu item and the tool button share one handler.
    for (const char* name : {"mmiNew", "tbNew"})
        connectTo(name, [this] { NewDatabase(); });
    for (const char* name : {"mmiOpen", "tbOpen"})
        connectTo(name, [this] { OpenFile(); });
    connectTo("mmiClose", [this] { CloseChild(); });
    connectTo("mmiExit", [this] { close(); });
    connectTo("mmiImport", [this] { RunCommand(ChildCommand::Import); });
    connectTo("mmiExport", [this] { RunCommand(ChildCommand::Export); });
    connectTo("mmiDeleteRoll", [this] { RunCommand(ChildCommand::DeleteRoll); });
    connectTo("mmiDeleteFrame", [this] { RunCommand(ChildCommand::DeleteFrame); });
    connectTo("tbCopy", [this] { RunCommand(ChildCommand::Copy); });
    for (const char* name : {"mmiSD", "tbSD"})
        connectTo(name, [this] { RunCommand(ChildCommand::DownloadShootingData); });
    connectTo("mmiViewRollDetails", [this] { RunCommand(ChildCommand::ViewRollDetails); });
    connectTo("mmiViewFrameDetails", [this] { RunCommand(ChildCommand::ViewFrameDetails); });
    connectTo("mmiAddImageFile", [this] { RunCommand(ChildCommand::AddImageFile); });
    connectTo("mmiAddImageBatch", [this] { RunCommand(ChildCommand::AddImageBatch); });
    connectTo("mmiAddImageTWAIN", [this] { RunCommand(ChildCommand::AddImageTWAIN); });
    connectTo("mmiAddImageWIA", [this] { RunCommand(ChildCommand::AddImageWIA); });
    for (const char* name : {"mmiPrint", "tbPrint"})
        connectTo(name, [this] { Print(); });
    for (const char* name : {"mmiPrintPreview", "tbPrintPreview"})
        connectTo(name, [this] { PrintPreview(); });
    connectTo("mmiLoadReport", [this] { mmiLoadReportClick(); });
    connectTo("mmiDesignReport", [this] { mmiDesignReportClick(); });
    for (const char* name : {"mmiCS", "tbCS"})
        connectTo(name, [this] { ShowCameraWindow(0); });
    for (const char* name : {"mmiDS", "tbDS"})
        connectTo(name, [this] { ShowCameraWindow(1); });
    connectTo("mmiStatistics", [this] { ShowStatistics(); });
    connectTo("mmiProgramSettings", [this] { ProgramSettings(); });
    for (const char* name : {"mmiRollkeeperHelp", "tbHelp"})
        connectTo(name, [this] { RollkeeperHelpClick(); });
    connectTo("mmiAbout", [this] { About(); });
}

// Needs the menus and the pmStandard and pmF100 toggles to exist already. Those come from
// createMenus and createToolBars.
void TMainForm::retranslateUi()
{
    for (const MenuItemRow& row : kMenuItems)
        action(QLatin1String(row.name))->setText(tr(row.caption));
    const QString wia = tr("Acquire a picture from a scanner at its own settings");
    action(QStringLiteral("mmiAddImageWIA"))->setToolTip(wia);
    action(QStringLiteral("mmiAddImageWIA"))->setStatusTip(wia);

    const auto buttons = [this](QToolBar* bar, const auto& rows) {
        for (const ToolButtonRow& row : rows) {
            if (row.caption == nullptr)
                continue;
            QAction* button = action(QLatin1String(row.name));
            button->setText(tr(row.caption));
            button->setToolTip(tr(row.hint));
            button->setStatusTip(tr(row.hint));
            // A tool button widget exists only once the action sits on a bar.
            if (bar != nullptr)
                bar->widgetForAction(button)->setAccessibleName(button->text());
        }
    };
    buttons(ToolBar_Standard, kStandardButtons);
    buttons(ToolBar_F100, kF100Buttons);

    for (const MenuCaptionRow& row : kMenuCaptions) {
        QMenu* item = menu(QLatin1String(row.name));
        item->setTitle(tr(row.caption));
        // Taken from the translated title, so the accessible name drops the accelerator mark in
        // every language.
        item->setAccessibleName(accessibleCaption(item->title()));
    }

    const std::pair<QToolBar*, const char*> bars[] = {{ToolBar_Standard, kStandardCaption},
                                                      {ToolBar_F100, kF100Caption}};
    for (const auto& [bar, caption] : bars) {
        if (bar == nullptr)
            continue;
        bar->setWindowTitle(tr(caption));
        bar->setAccessibleName(bar->windowTitle());
    }
    // These toggles are created in createToolBars and found here through m_actions.
    action(QStringLiteral("pmStandard"))->setText(tr(kStandardCaption));
    action(QStringLiteral("pmF100"))->setText(tr(kF100Caption));

    // This covers every registered action, including the menu actions that addMenu registers.
    for (QAction* item : std::as_const(m_actions))
        item->setProperty("accessibleName", accessibleCaption(item->text()));
    // Translated captions change the widths of the menu items, so the width is measured again.
    fitMenuBarWidth();
}

// With no strip yet, there is nothing to size.
void TMainForm::fitMenuBarWidth()
{
    if (ControlBar == nullptr)
        return;
    // The menu bar lays its items out in one row whatever its width, and hides those
    // past its right edge; the window is as wide as the strip below it.
    int right = 0;
    // The right edge of the last visible item. For example, an item whose geometry ends at x=199
    // gives 200.
    for (QAction* item : mmMainMenu->actions())
        if (item->isVisible())
            right = std::max(right, mmMainMenu->actionGeometry(item).right() + 1);
    const QStyle* style = mmMainMenu->style();
    right += style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, mmMainMenu)
             + style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, mmMainMenu);
    // Because the window has a fixed size constraint, this minimum width also widens the whole
    // window.
    ControlBar->setMinimumWidth(right);
}

// With a bar, the menu goes on the menu bar; otherwise it is a submenu of parent. Either way, the
// menu and its menu action are registered under the same object name.
QMenu* TMainForm::addMenu(QMenuBar* bar, QMenu* parent, const QString& objectName)
{
    // The caption comes with retranslateUi.
    auto* menu = new QMenu(this);
    menu->setObjectName(objectName);
    menu->menuAction()->setObjectName(objectName);
    menu->installEventFilter(this);  // F1 on an item with a help context
    m_menus.insert(objectName, menu);
    m_actions.insert(objectName, menu->menuAction());
    if (bar != nullptr)
        bar->addMenu(menu);
    else
        parent->addMenu(menu);
    return menu;
}

// Adds actions by name, so createActions must run first.
void TMainForm::createMenus()
{
    mmMainMenu = new QMenuBar(this);
    mmMainMenu->setObjectName(QStringLiteral("mmMainMenu"));
    const auto add = [this](QMenu* menu, const char* name) { menu->addAction(action(QLatin1String(name))); };
    const auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };

    QMenu* file = addMenu(mmMainMenu, nullptr, QStringLiteral("mmiFile"));
    add(file, "mmiNew");
    add(file, "mmiOpen");
    add(file, "mmiClose");
    addMenu(nullptr, file, QStringLiteral("mmiRecent"));
    separator(file, "N1");
    add(file, "mmiImport");
    add(file, "mmiExport");
    separator(file, "N2");
    add(file, "mmiPrintPreview");
    add(file, "mmiPrint");
    separator(file, "N3");
    add(file, "mmiExit");

    // Deleting rows: offered while a database view is active.
    QMenu* edit = addMenu(mmMainMenu, nullptr, QStringLiteral("mmiEdit"));
    add(edit, "mmiDeleteRoll");
    add(edit, "mmiDeleteFrame");

    QMenu* camera = addMenu(mmMainMenu, nullptr, QStringLiteral("mmiCamera"));
    add(camera, "mmiCS");
    add(camera, "mmiDS");
    add(camera, "mmiSD");

    QMenu* tools = addMenu(mmMainMenu, nullptr, QStringLiteral("mmiTools"));
    QMenu* reports = addMenu(nullptr, tools, QStringLiteral("mmiReports"));
    reports->setIcon(CommandIcon(12));
    add(reports, "mmiLoadReport");
    add(reports, "mmiDesignReport");
    reports->addSeparator();
    QMenu* view = addMenu(nullptr, tools, QStringLiteral("mmiView"));
    add(view, "mmiViewRollDetails");
    add(view, "mmiViewFrameDetails");
    separator(tools, "N6");
    QMenu* addImage = addMenu(nullptr, tools, QStringLiteral("mmiAddImage"));
    add(addImage, "mmiAddImageFile");
    add(addImage, "mmiAddImageBatch");
    add(addImage, "mmiAddImageTWAIN");
    add(addImage, "mmiAddImageWIA");
    add(tools, "mmiStatistics");
    // Offered while a database view, or the statistics window of one, is active.
    connect(tools, &QMenu::aboutToShow, this, [this] {
        action(QStringLiteral("mmiStatistics"))
            ->setEnabled(qobject_cast<TBaseView*>(ActiveChild) != nullptr || qobject_cast<StatsFrm*>(ActiveChild) != nullptr);
    });
    separator(tools, "N7");
    add(tools, "mmiProgramSettings");

    QMenu* window = addMenu(mmMainMenu, nullptr, QStringLiteral("mmiWindow"));
    // The Window menu stays empty here. mmiWindowClick refreshes its child items each time it
    // opens.
    connect(window, &QMenu::aboutToShow, this, &TMainForm::mmiWindowClick);

    QMenu* help = addMenu(mmMainMenu, nullptr, QStringLiteral("mmiHelp"));
    add(help, "mmiRollkeeperHelp");
    separator(help, "N4");
    add(help, "mmiAbout");
}

void TMainForm::createToolBars()
{
    // Holds both tool bars side by side. Its right-click menu is pmToolBar.
    ControlBar = new QWidget(this);
    ControlBar->setObjectName(QStringLiteral("ControlBar"));
    ControlBar->setMinimumHeight(kControlBarMinimumHeight);
    // Clicks on the strip are the strip's; only the bare window area runs AltF4.
    ControlBar->setAttribute(Qt::WA_NoMousePropagation);
    auto* strip = new QHBoxLayout(ControlBar);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);

    pmToolBar = new QMenu(this);
    pmToolBar->setObjectName(QStringLiteral("pmToolBar"));

    // Builds one bar from its rows, adds it to the strip, and adds a checked toggle item for it to
    // pmToolBar.
    const auto makeBar = [&](const QString& name, const auto& rows) {
        auto* bar = new QToolBar(ControlBar);
        bar->setObjectName(name);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setContextMenuPolicy(Qt::NoContextMenu);  // the strip's menu, pmToolBar
        bar->installEventFilter(this);
        for (const ToolButtonRow& row : rows) {
            if (row.caption == nullptr) {
                bar->addSeparator()->setObjectName(QLatin1String(row.name));
                continue;
            }
            QAction* item = action(QLatin1String(row.name));
            bar->addAction(item);
            QWidget* button = bar->widgetForAction(item);
            button->setObjectName(QLatin1String(row.name));
            // A fixed width keeps every button the same size under any style.
            button->setFixedWidth(kToolButtonWidth);
            // Tool tips are sent to the button widgets, so each button needs the filter for the
            // ShowHint setting to hide them.
            button->installEventFilter(this);
        }
        strip->addWidget(bar);
        QAction* toggle = pmToolBar->addAction(QString());
        // Any bar not named ToolBar_Standard gets the pmF100 toggle.
        toggle->setObjectName(name == QLatin1String("ToolBar_Standard") ? QStringLiteral("pmStandard")
                                                                      : QStringLiteral("pmF100"));
        toggle->setCheckable(true);
        toggle->setChecked(true);
        connect(toggle, &QAction::triggered, this, [this, bar, toggle] { pmToolBarClick(bar, toggle); });
        // Registered so retranslateUi can find the toggle by name and set its caption.
        m_actions.insert(toggle->objectName(), toggle);
        return bar;
    };
    ToolBar_Standard = makeBar(QStringLiteral("ToolBar_Standard"), kStandardButtons);
    ToolBar_F100 = makeBar(QStringLiteral("ToolBar_F100"), kF100Buttons);
    // The stretch keeps both bars at the left of the strip.
    strip->addStretch(1);

    ControlBar->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup appears at the click point, turned into screen coordinates.
    connect(ControlBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmToolBar->popup(ControlBar->mapToGlobal(at)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menu bar sits above the strip in the same layout, outside its item list.
    layout->setMenuBar(mmMainMenu);
    layout->addWidget(ControlBar);
    // The window is exactly the menu bar and the tool bar strip; hiding a tool bar
    // shrinks it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TMainForm::createShortcuts()
{
    QAction* ctrlTab = addAction(QStringLiteral("CtrlTab"), QString());
    // With an application context, Ctrl+Tab cycles the children from any of the program's windows.
    ctrlTab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    ctrlTab->setShortcutContext(Qt::ApplicationShortcut);
    connect(ctrlTab, &QAction::triggered, this, [this] { CycleChild(true); });
    QAction* ctrlShiftTab = addAction(QStringLiteral("CtrlShiftTab"), QString());
    // Shift+Tab arrives as Backtab.
    ctrlShiftTab->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    ctrlShiftTab->setShortcutContext(Qt::ApplicationShortcut);
    connect(ctrlShiftTab, &QAction::triggered, this, [this] { CycleChild(false); });
    // Alt+F4 in a child window closes that child (the window manager's own key); here
    // it asks the children and ends the program.
    QAction* altF4 = addAction(QStringLiteral("AltF4"), QString());
    altF4->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // A window context, so this shortcut acts only while the main window itself is active.
    altF4->setShortcutContext(Qt::WindowShortcut);
    connect(altF4, &QAction::triggered, this, [this] { AltF4Execute(); });
    // An action's shortcut takes effect only once some widget holds the action. The form holds
    // these three.
    for (const char* name : {"CtrlTab", "CtrlShiftTab", "AltF4"})
        QWidget::addAction(action(QLatin1String(name)));
    // Actions reach their shortcuts only when a widget holds them.
    for (QAction* item : std::as_const(m_actions))
        if (!item->shortcut().isEmpty())
            QWidget::addAction(item);
}
