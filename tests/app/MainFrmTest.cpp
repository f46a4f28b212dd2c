// The main window's command states, child list and files, driven by fake child windows.

#include "AppTestSupport.h"

#include "app/views/CustomSettingsFrm.h"
#include "app/views/DataSettingsFrm.h"
#include "app/DatabaseFiles.h"
#include "app/views/DatabaseWindow.h"
#include "app/exchange/ExportFrm.h"
#include "app/Help.h"
#include "app/exchange/ImportFrm.h"
#include "app/Languages.h"
#include "app/MainFrm.h"
#include "app/ProgramSettingsFrm.h"
#include "app/RecentMenuItem.h"
#include "app/SplashFrm.h"
#include "app/WindowFrame.h"
#include "db/Table.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Claims every key for the widget it watches, before any shortcut sees it.
class KeyClaim : public QObject
{
public:
    using QObject::QObject;

protected:
    // Accepting ShortcutOverride tells Qt the focused widget takes the key, which keeps shortcuts
    // from firing; returning false still lets the event reach the widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        return false;
    }
};

}  // namespace

class MainFrmTest : public QObject
{
    Q_OBJECT

private:
    // A new temporary settings store for each test; cleanup drops the form before the store, so
    // the form can write its settings while it is destroyed.
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TMainForm> m_form;

    TMainForm& form() { return *m_form; }
    // Looks up the form's action by its object name.
    QAction* item(const char* name) { return m_form->action(QLatin1String(name)); }
    // A new main window on the store; a port for this run keeps its first activation
    // from asking for one.
    void newForm()
    {
        // Built on the store's settings, so settings written before this call are read by the new
        // form.
        m_form = std::make_unique<TMainForm>(m_store->settings());
        m_form->setDemoPort(QStringLiteral("/dev/null"));
    }
    FakeChild* showChild(const QString& caption)
    {
        // Parented to the form and shown, so it joins the form's child windows and is deleted with
        // the form.
        auto* child = new FakeChild(m_form.get(), caption);
        child->show();
        return child;
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each test function and each data row, so every case starts with fresh
        // settings and a fresh form.
        m_store = std::make_unique<TempSettings>();
        newForm();
    }
    void cleanup()
    {
        // Clears any frame margins source a test set, so the next test measures real frames.
        WindowFrame::SetMarginsSource({});
        m_form.reset();
        m_store.reset();
        // A test that switched language leaves the singleton in that language; switching back
        // keeps the next test's texts in English.
        if (Languages::instance().currentLocaleId() != kBuiltInLocaleId)
            Languages::instance().switchLanguage(kBuiltInLocaleId);
    }

    void noChild_data();
    void noChild();
    void everyItemHasItsNameAndCaption();
    void childWithoutCommandsShowsOnlyTheWindowMenu();
    void commandStatesReachItemsAndButtons_data();
    void commandStatesReachItemsAndButtons();
    void submenusFollowTheirItems_data();
    void submenusFollowTheirItems();
    void cameraBusyDisablesDownloadAndOptions();
    void commandsRunOnlyWhenOffered();
    void databaseViewOffersCloseAndReports();
    void openingAnOpenFileBringsItsViewForward();
    void missingAndBrokenFilesAreReported();
    void newDatabaseAsksBeforeReplacing();
    void newAndOpenAskForTheFile_data();
    void newAndOpenAskForTheFile();
    void oneFileOneView_data();
    void oneFileOneView();
    void relativeNamesOfEarlierVersionsAreNotGuessed();
    void newDatabaseOverAnOpenFileIsRefused_data();
    void newDatabaseOverAnOpenFileIsRefused();
    void ampersandsShowInMenuCaptions();
    void firstActivationAsksForAPortOnlyWhenNoneIsUsable_data();
    void firstActivationAsksForAPortOnlyWhenNoneIsUsable();
    void cycling_data();
    void cycling();
    void ctrlTabWorksFromAChildWindow();
    void closingTheLastShownChildActivatesThePreviousOne();
    void windowMenuNumbersAndChecksChildren();
    void recentFilesListOnlyExistingFiles();
    void missingStartupFileIsReportedAtFirstActivation();
    void startupFileAndCommandLineFileOpen();
    void languageSwitchRetranslatesTheWindow();
    void f1OnACameraMenuItemOpensItsHelpPage_data();
    void f1OnACameraMenuItemOpensItsHelpPage();
    void clickOnTheBareWindowAreaClosesTheWindow();
    void startupFileTimeCountsAgainstTheSplash_data();
    void startupFileTimeCountsAgainstTheSplash();
    void placement_data();
    void placement();
    void outerRectangleStaysAcrossRestarts_data();
    void outerRectangleStaysAcrossRestarts();
    void rectangleBroughtOnScreen_data();
    void rectangleBroughtOnScreen();
    void placedRightOnceTheFrameIsKnown_data();
    void placedRightOnceTheFrameIsKnown();
    void splashGivesWayToTheProgramSettings_data();
    void splashGivesWayToTheProgramSettings();
    void everyMenuShowsInTheMenuBar_data();
    void everyMenuShowsInTheMenuBar();
    void commandShortcutsWorkOverEveryField_data();
    void commandShortcutsWorkOverEveryField();
    void editingKeysStayWithTheField();
    void f1OpensThePageOfTheWindowInFront_data();
    void f1OpensThePageOfTheWindowInFront();
    void closingAsksChildrenAndClosesThemLastFirst();
    void aRefusingChildKeepsTheProgramOpen();
    void oneCameraWindowOfEachKind();
    void toolBarMenuTogglesToolBars();
    void tooltipsFollowShowHint_data();
    void tooltipsFollowShowHint();
};

void MainFrmTest::noChild_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    // Menu items: hidden when the child does not offer them (a hidden action reports
    // itself disabled); mmiSD stays visible.
    QTest::newRow("Window menu") << "mmiWindow" << false << false;
    // Without a child, items that depend on a child's commands are hidden and disabled.
    QTest::newRow("File Close") << "mmiClose" << false << false;
    QTest::newRow("Reports") << "mmiReports" << false << false;
    QTest::newRow("Import") << "mmiImport" << false << false;
    QTest::newRow("Export") << "mmiExport" << false << false;
    QTest::newRow("View") << "mmiView" << false << false;
    QTest::newRow("View roll details") << "mmiViewRollDetails" << false << false;
    QTest::newRow("Add Image") << "mmiAddImage" << false << false;
    QTest::newRow("Add image file") << "mmiAddImageFile" << false << false;
    QTest::newRow("Print") << "mmiPrint" << false << false;
    QTest::newRow("Print preview") << "mmiPrintPreview" << false << false;
    // Download stays visible, but disabled, with no child to offer it.
    QTest::newRow("Download") << "mmiSD" << true << false;
    // Program settings and New need no child and stay enabled.
    QTest::newRow("Options") << "mmiProgramSettings" << true << true;
    QTest::newRow("New") << "mmiNew" << true << true;
    // Tool buttons stay visible and follow the enabled state.
    QTest::newRow("tbCopy") << "tbCopy" << true << false;
    QTest::newRow("tbPrint") << "tbPrint" << true << false;
    QTest::newRow("tbPrintPreview") << "tbPrintPreview" << true << false;
    QTest::newRow("tbSD") << "tbSD" << true << false;
    QTest::newRow("tbCS") << "tbCS" << true << true;
}

void MainFrmTest::noChild()
{
    QFETCH(QString, name);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QAction* found = form().action(name);
    QVERIFY2(found != nullptr, qPrintable(name));
    // Row names say which check failed.
    QCOMPARE(found->isVisible(), visible);
    QCOMPARE(found->isEnabled(), enabled);
}

void MainFrmTest::everyItemHasItsNameAndCaption()
{
    // Finds the tool button widget by object name among the form's children.
    const auto button = [this](const char* name) {
        return form().findChild<QToolButton*>(QLatin1String(name));
    };
    QVERIFY(button("tbSD") != nullptr);
    QCOMPARE(button("tbSD")->accessibleName(), QStringLiteral("Shooting Data Download"));
    QCOMPARE(button("tbSD")->toolTip(), QStringLiteral("Download shooting data"));
    QCOMPARE(item("mmiNew")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(item("mmiClose")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F4")));
    QCOMPARE(item("mmiView")->text(), QStringLiteral("View"));
    // New and Download carry icons.
    QVERIFY(!item("mmiNew")->icon().isNull());
    QVERIFY(!item("mmiSD")->icon().isNull());
}


void MainFrmTest::childWithoutCommandsShowsOnlyTheWindowMenu()
{
    // A camera settings window answers every command with "not offered".
    FakeChild* child = showChild(QStringLiteral("Custom settings"));
    // Making the child active reads its command states into the menus and buttons.
    form().SetActiveChild(child);
    QVERIFY(item("mmiWindow")->isVisible());
    QVERIFY(!item("mmiClose")->isVisible());
    QVERIFY(!item("mmiReports")->isVisible());
    // Each listed item must be hidden; a failure names the item.
    for (const char* name : {"mmiImport", "mmiExport", "mmiView", "mmiAddImage", "mmiPrint", "mmiPrintPreview", "mmiEdit"})
        QVERIFY2(!item(name)->isVisible(), name);
    QVERIFY(item("mmiSD")->isVisible());
    // Download stays visible but is disabled when the child does not offer it.
    QVERIFY(!item("mmiSD")->isEnabled());
    QVERIFY(!item("tbCopy")->isEnabled());
}

void MainFrmTest::commandStatesReachItemsAndButtons_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("toolButton");
    // The number is the ChildCommand value; an empty name means the command has no menu item or no
    // tool button, e.g. copy has only a button.
    QTest::newRow("copy") << 0 << QString() << "tbCopy";
    QTest::newRow("print") << 1 << "mmiPrint" << "tbPrint";
    QTest::newRow("preview") << 2 << "mmiPrintPreview" << "tbPrintPreview";
    QTest::newRow("import") << 3 << "mmiImport" << QString();
    QTest::newRow("export") << 4 << "mmiExport" << QString();
    QTest::newRow("download") << 5 << "mmiSD" << "tbSD";
    QTest::newRow("roll details") << 6 << "mmiViewRollDetails" << QString();
    QTest::newRow("frame details") << 7 << "mmiViewFrameDetails" << QString();
    QTest::newRow("image file") << 8 << "mmiAddImageFile" << QString();
    QTest::newRow("image batch") << 9 << "mmiAddImageBatch" << QString();
    QTest::newRow("TWAIN") << 10 << "mmiAddImageTWAIN" << QString();
    QTest::newRow("WIA") << 11 << "mmiAddImageWIA" << QString();
    QTest::newRow("delete roll") << 12 << "mmiDeleteRoll" << QString();
    QTest::newRow("delete frame") << 13 << "mmiDeleteFrame" << QString();
}

void MainFrmTest::commandStatesReachItemsAndButtons()
{
    QFETCH(int, command);
    QFETCH(QString, menuItem);
    QFETCH(QString, toolButton);
    FakeChild* child = showChild(QStringLiteral("A"));
    form().SetActiveChild(child);
    // Depends on ChildCommand's order, as the row numbers 0 to 13 give it.
    const auto code = static_cast<ChildCommand>(command);
    struct Expected { ChildCommandState state; bool visible, enabled, checked; };
    // Each state with what it means: NotOffered hides a menu item, Disabled shows it greyed,
    // Checked shows it enabled and checked, Enabled shows it enabled and unchecked.
    const Expected cases[] = {
        {ChildCommandState::NotOffered, false, false, false},
        {ChildCommandState::Disabled, true, false, false},
        {ChildCommandState::Checked, true, true, true},
        {ChildCommandState::Enabled, true, true, false},
    };
    for (const Expected& expected : cases) {
        child->states[code] = expected.state;
        // Changing the child's states does not refresh the actions by itself; UpdateCommands reads
        // them again.
        form().UpdateCommands();
        // The state's number, used as the failure message.
        const QByteArray where = QByteArray::number(int(expected.state));
        if (!menuItem.isEmpty()) {
            QAction* menu = form().action(menuItem);
            // The download item stays visible in every state.
            QCOMPARE(menu->isVisible(), expected.visible || menuItem == QLatin1String("mmiSD"));
            QVERIFY2(menu->isEnabled() == expected.enabled, where);
            QVERIFY2(menu->isChecked() == expected.checked, where);
        }
        if (!toolButton.isEmpty()) {
            QAction* button = form().action(toolButton);
            // A tool button stays visible in every state, NotOffered included.
            QVERIFY2(button->isVisible(), where);
            QVERIFY2(button->isEnabled() == expected.enabled, where);
            QVERIFY2(button->isChecked() == expected.checked, where);
        }
    }
}

void MainFrmTest::submenusFollowTheirItems_data()
{
    QTest::addColumn<int>("rollDetails");
    QTest::addColumn<int>("frameDetails");
    QTest::addColumn<int>("imageFile");
    QTest::addColumn<int>("imageWIA");
    QTest::addColumn<bool>("viewVisible");
    QTest::addColumn<bool>("viewEnabled");
    QTest::addColumn<bool>("addImageVisible");
    // The numbers are ChildCommandState values; by the row names 0 is not offered, 1 disabled and
    // 3 enabled. The states of the other two image items are left at the child's default.
    QTest::addColumn<bool>("addImageEnabled");
    // View needs both items; Add Image any of its four.
    QTest::newRow("all offered") << 3 << 2 << 3 << 3 << true << true << true << true;
    // View lacks its frame item and is hidden; Add Image has WIA disabled and so is visible but
    // disabled.
    QTest::newRow("one view item missing") << 3 << 0 << 0 << 1 << false << false << true << false;
    // Both view items are offered, one disabled: View is visible but disabled.
    QTest::newRow("one view item disabled") << 3 << 1 << 1 << 0 << true << false << true << false;
    // One enabled image item alone makes Add Image visible and enabled.
    QTest::newRow("one image item enabled") << 0 << 0 << 0 << 3 << false << false << true << true;
    QTest::newRow("nothing") << 0 << 0 << 0 << 0 << false << false << false << false;
}

void MainFrmTest::submenusFollowTheirItems()
{
    QFETCH(int, rollDetails);
    QFETCH(int, frameDetails);
    QFETCH(int, imageFile);
    QFETCH(int, imageWIA);
    FakeChild* child = showChild(QStringLiteral("A"));
    child->states[ChildCommand::ViewRollDetails] = ChildCommandState(rollDetails);
    child->states[ChildCommand::ViewFrameDetails] = ChildCommandState(frameDetails);
    child->states[ChildCommand::AddImageFile] = ChildCommandState(imageFile);
    child->states[ChildCommand::AddImageWIA] = ChildCommandState(imageWIA);
    // The states are set before the child becomes active, and activation reads them, so no
    // UpdateCommands call is needed.
    form().SetActiveChild(child);
    QTEST(item("mmiView")->isVisible(), "viewVisible");
    QTEST(item("mmiView")->isEnabled(), "viewEnabled");
    QTEST(item("mmiAddImage")->isVisible(), "addImageVisible");
    QTEST(item("mmiAddImage")->isEnabled(), "addImageEnabled");
}

void MainFrmTest::cameraBusyDisablesDownloadAndOptions()
{
    FakeChild* child = showChild(QStringLiteral("A"));
    child->states[ChildCommand::DownloadShootingData] = ChildCommandState::Enabled;
    form().SetActiveChild(child);
    QVERIFY(item("mmiSD")->isEnabled());
    // A busy camera disables download and program settings whatever the child offers.
    form().SetCameraBusy(true);
    QVERIFY(form().cameraBusy());
    QVERIFY(!item("mmiSD")->isEnabled());
    QVERIFY(!item("tbSD")->isEnabled());
    QVERIFY(!item("mmiProgramSettings")->isEnabled());
    form().SetCameraBusy(false);
    // Once the camera is free, the download button is enabled again because the child still offers
    // it.
    QVERIFY(item("tbSD")->isEnabled());
    QVERIFY(item("mmiProgramSettings")->isEnabled());
}

void MainFrmTest::commandsRunOnlyWhenOffered()
{
    FakeChild* child = showChild(QStringLiteral("A"));
    child->states[ChildCommand::Import] = ChildCommandState::Enabled;
    child->states[ChildCommand::Copy] = ChildCommandState::Checked;
    form().SetActiveChild(child);
    item("mmiImport")->trigger();
    item("tbCopy")->trigger();
    // Export is not offered, so triggering it runs nothing in the child.
    item("mmiExport")->trigger();  // not offered
    // Checked counts as offered, so Copy runs like an enabled command.
    QCOMPARE(child->executed, (QList<ChildCommand>{ChildCommand::Import, ChildCommand::Copy}));
    // A child that withdraws a command after the menus were refreshed is not run.
    child->states[ChildCommand::Import] = ChildCommandState::Disabled;
    // No UpdateCommands call follows the change, so the item is as it was last refreshed; the
    // child's current state decides.
    item("mmiImport")->trigger();
    QCOMPARE(child->executed.size(), 2);
}

void MainFrmTest::databaseViewOffersCloseAndReports()
{
    // Creates a database file in the store's folder and gives back its path.
    const QString file = m_store->newDatabase(QStringLiteral("a.rkdb"));
    QVERIFY(form().OpenDatabaseFile(file));
    QCOMPARE(form().childWindows().count(), 1);
    auto* view = qobject_cast<DatabaseWindow*>(form().childWindows().at(0));
    QVERIFY(view != nullptr);
    form().SetActiveChild(view);
    QVERIFY(item("mmiClose")->isVisible());
    QVERIFY(item("mmiClose")->isEnabled());
    QVERIFY(item("mmiReports")->isVisible());
    // Opening the file puts it in the recent files list.
    QCOMPARE(form().recentFiles(), QStringList{file});
    // File Close closes it; the view goes once its events are handled.
    QPointer<DatabaseWindow> gone(view);
    item("mmiClose")->trigger();
    // The view is deleted later, so QTRY lets the event loop run until it is gone.
    QTRY_VERIFY(gone.isNull());
    QCOMPARE(form().childWindows().count(), 0);
    QVERIFY(!item("mmiClose")->isVisible());
}

void MainFrmTest::openingAnOpenFileBringsItsViewForward()
{
    const QString first = m_store->newDatabase(QStringLiteral("first.rkdb"));
    const QString second = m_store->newDatabase(QStringLiteral("second.rkdb"));
    QVERIFY(form().OpenDatabaseFile(first));
    QVERIFY(form().OpenDatabaseFile(second));
    // The recent list holds the most recently opened file first.
    QCOMPARE(form().recentFiles(), (QStringList{second, first}));
    // Opening a file that is open already adds no view and leaves the recent list's order
    // unchanged.
    QVERIFY(form().OpenDatabaseFile(first));
    QCOMPARE(form().childWindows().count(), 2);
    QCOMPARE(form().recentFiles(), (QStringList{second, first}));
}

void MainFrmTest::missingAndBrokenFilesAreReported()
{
    CaughtMessages messages;
    // An empty name fails without a message.
    QVERIFY(!form().OpenDatabaseFile(QString()));
    QVERIFY(messages.texts.isEmpty());
    const QString missing = m_store->path(QStringLiteral("missing.rkdb"));
    QVERIFY(!form().OpenDatabaseFile(missing));
    QCOMPARE(messages.texts, QStringList{QStringLiteral("File \"%1\" does not exist").arg(missing)});
    const QString broken = m_store->path(QStringLiteral("broken.rkdb"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Text instead of a database, long enough to be read as one; opening it must fail as a
        // database error.
        file.write("this is not a database, only text that says so, long enough to be read");
    }
    QVERIFY(!form().OpenDatabaseFile(broken));
    QCOMPARE(messages.texts.size(), 2);
    // The message starts with the path, a CR LF, and the error's class name.
    QVERIFY2(messages.texts.at(1).startsWith(QStringLiteral("Failed to open file %1: \r\nEDatabase").arg(broken)),
             qPrintable(messages.texts.at(1)));
    // A failed open leaves no view and no recent entry.
    QCOMPARE(form().childWindows().count(), 0);
    QVERIFY(form().recentFiles().isEmpty());
}

void MainFrmTest::newDatabaseAsksBeforeReplacing()
{
    const QString file = m_store->path(QStringLiteral("new.rkdb"));
    {
        CaughtMessages messages;
        // A new file name creates the database without a question.
        QVERIFY(form().CreateDatabase(file));
        QVERIFY(messages.texts.isEmpty());
    }
    QCOMPARE(form().childWindows().count(), 1);
    // The view is closed first, because creating over an open file is refused outright, as
    // newDatabaseOverAnOpenFileIsRefused checks.
    form().childWindows().at(0)->close();
    QTRY_COMPARE(form().childWindows().count(), 0);
    {
        CaughtMessages messages(false);
        // The file exists now, so the overwrite question is asked; answering No leaves it and
        // opens nothing.
        QVERIFY(!form().CreateDatabase(file));
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Do you want to overwrite \"%1\"?").arg(file)});
        QCOMPARE(form().childWindows().count(), 0);
    }
    {
        CaughtMessages messages(true);
        // Answering Yes replaces the file and opens a view on it, after the single question.
        QVERIFY(form().CreateDatabase(file));
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(form().childWindows().count(), 1);
    }
    CaughtMessages messages;
    // A missing folder can't hold the file, so one message starting "Couldn't create" is shown.
    QVERIFY(!form().CreateDatabase(m_store->path(QStringLiteral("no/such/folder/x.rkdb"))));
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.at(0).startsWith(QStringLiteral("Couldn't create \"")), qPrintable(messages.texts.at(0)));
}

// New and Open ask for the file in their own dialogs; the file chosen is created or
// opened in a view, and a cancelled dialog does nothing.
void MainFrmTest::newAndOpenAskForTheFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("acceptMode");
    QTest::addColumn<QString>("file");  // in the test's folder; empty: cancelled
    QTest::newRow("new") << "mmiNew" << "SaveDialog" << int(QFileDialog::AcceptSave) << "new.rkdb";
    QTest::newRow("new, cancelled") << "mmiNew" << "SaveDialog" << int(QFileDialog::AcceptSave) << "";
    QTest::newRow("open") << "mmiOpen" << "OpenDialog" << int(QFileDialog::AcceptOpen) << "old.rkdb";
    QTest::newRow("open, cancelled") << "mmiOpen" << "OpenDialog" << int(QFileDialog::AcceptOpen) << "";
}

void MainFrmTest::newAndOpenAskForTheFile()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(int, acceptMode);
    QFETCH(QString, file);
    // An existing database, so Open has a file to choose.
    m_store->newDatabase(QStringLiteral("old.rkdb"));
    const QString chosen = file.isEmpty() ? QString() : m_store->path(file);
    TestDialogAnswers answers;
    QString asked;
    int mode = -1;
    QString filter;
    // Answers the next file dialog: it records the dialog's object name, accept mode and first
    // filter, then picks the chosen file with that filter, or gives an empty choice as a cancel.
    answers.setNextFileAnswer([&](QFileDialog& shown) {
        asked = shown.objectName();
        mode = shown.acceptMode();
        filter = shown.nameFilters().value(0);
        return chosen.isEmpty() ? FileDialogChoice{} : FileDialogChoice{{chosen}, filter};
    });
    CaughtMessages messages;
    form().action(command)->trigger();
    // The one queued answer was used, so exactly one file dialog was shown.
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(asked, dialog);
    QCOMPARE(mode, acceptMode);
    QVERIFY2(filter.contains(QLatin1String("(*.rkdb)")), qPrintable(filter));
    // Neither path shows a message; "new.rkdb" does not exist, so no overwrite question comes.
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(form().childWindows().count(), chosen.isEmpty() ? 0 : 1);
    if (!chosen.isEmpty())
        QCOMPARE(form().recentFiles().value(0), chosen);
}

namespace {

// Runs in a folder for the life of the object, then goes back.
class CurrentFolder
{
public:
    // Remembers the current folder and enters the given one; the destructor goes back, so relative
    // names resolve in the folder only inside the object's scope.
    explicit CurrentFolder(const QString& folder)
        : m_before(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(m_before); }

private:
    QString m_before;
};

// Answers every modal window that opens while it lives by rejecting it, and notes its
// name: a window the test did not expect fails the test instead of waiting for a user.
class ModalWatcher
{
public:
    ModalWatcher()
    {
        // Every 20 ms, looks at the active modal widget; only a QDialog is rejected and its object
        // name recorded.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown.append(dialog->objectName());
                dialog->reject();
            }
        });
        // The timer fires only while an event loop runs, such as a dialog's exec or a QTRY wait.
        m_timer.start(20);
    }
    QStringList shown;

private:
    QTimer m_timer;
};

QString folderOf(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

}  // namespace

void MainFrmTest::oneFileOneView_data()
{
    // Each relative name is resolved against the store's folder, which the test makes current.
    QTest::addColumn<QString>("otherName");  // a name for "rolls.rkdb" in the store's folder
    QTest::newRow("relative, as on the command line") << "rolls.rkdb";
    QTest::newRow("through the current folder") << "./rolls.rkdb";
    QTest::newRow("with ..") << "sub/../rolls.rkdb";
    QTest::newRow("through a link to the file") << "link.rkdb";
    QTest::newRow("through a linked folder") << "linked/rolls.rkdb";
}

// However a file is named, it is one file: one view, one recent entry, and a stored name
// that means it from any folder the program starts in.
void MainFrmTest::oneFileOneView()
{
    QFETCH(QString, otherName);
    const QString file = m_store->newDatabase(QStringLiteral("rolls.rkdb"));
    const QString folder = folderOf(file);
    QVERIFY(QDir(folder).mkdir(QStringLiteral("sub")));
    // Makes a link to the file and a link to its folder; if either can't be made, the test is
    // skipped.
    if (!QFile::link(file, m_store->path(QStringLiteral("link.rkdb")))
        || !QFile::link(folder, m_store->path(QStringLiteral("linked"))))
        QSKIP("no symbolic links here");
    // The canonical path resolves links and "..", so it is the one name every spelling in the rows
    // leads to.
    const QString canonical = QFileInfo(file).canonicalFilePath();
    {
        CurrentFolder inStore(folder);
        // Opened under the row's name while the store's folder is current; the folder changes back
        // at the end of the scope.
        QVERIFY(form().OpenDatabaseFile(otherName));
    }
    auto* view = qobject_cast<DatabaseWindow*>(form().childWindows().at(0));
    // The view keeps the canonical path, not the name it was opened by.
    QCOMPARE(view->FileName, canonical);
    QCOMPARE(form().recentFiles(), QStringList{canonical});
    // Opening by the plain path finds the view already open.
    QVERIFY(form().OpenDatabaseFile(file));
    QCOMPARE(form().childWindows().count(), 1);
    QCOMPARE(form().recentFiles(), QStringList{canonical});

    // The view, closing as the last active file, leaves the full path for the next start.
    m_store->settings().writeStartupAction(1);
    view->close();
    QTRY_COMPARE(form().childWindows().count(), 0);
    QCOMPARE(m_store->settings().readStartupFilename(), canonical);
    // Destroying the form writes the recent files to the settings.
    m_form.reset();
    QCOMPARE(m_store->settings().readRecentFiles(), QStringList{canonical});
}

// Earlier versions stored a command line's file as typed. Which folder that was is
// lost; a file of that name in the folder the program now runs in is another database.
void MainFrmTest::relativeNamesOfEarlierVersionsAreNotGuessed()
{
    const QString here = m_store->newDatabase(QStringLiteral("rolls.rkdb"));
    const QString absolute = m_store->newDatabase(QStringLiteral("kept.rkdb"));
    CurrentFolder inStore(folderOf(here));
    // The relative entry names a file that does exist in the current folder, and it must still not
    // be taken for the stored one.
    m_store->settings().writeRecentFiles({QStringLiteral("rolls.rkdb"), absolute});
    m_store->settings().writeStartupAction(1);
    m_store->settings().writeStartupFilename(QStringLiteral("rolls.rkdb"));
    newForm();
    QMenu* recent = form().menu(QStringLiteral("mmiRecent"));
    // The recent menu lists only the absolute entry.
    QCOMPARE(recent->actions().size(), 1);
    QCOMPARE(qobject_cast<TRecentMenuItem*>(recent->actions().at(0))->FileName, absolute);

    CaughtMessages messages;
    form().show();
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    // At first activation the start-up action meets the relative start-up name and reports it, and
    // opens nothing.
    QTRY_COMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.at(0).contains(QLatin1String("without its folder")), qPrintable(messages.texts.at(0)));
    QCOMPARE(form().childWindows().count(), 0);
    // Kept as stored: nothing the user had is thrown away.
    m_form.reset();
    // Both entries are kept in their stored order, the relative one included.
    QCOMPARE(m_store->settings().readRecentFiles(), (QStringList{QStringLiteral("rolls.rkdb"), absolute}));
}

void MainFrmTest::newDatabaseOverAnOpenFileIsRefused_data()
{
    QTest::addColumn<QString>("newName");
    QTest::newRow("the same name") << "open.rkdb";
    QTest::newRow("through a link") << "link.rkdb";
}

// Replacing the file under its view would leave the view showing rolls that are gone,
// and its next write would fail as if another program had changed the file.
void MainFrmTest::newDatabaseOverAnOpenFileIsRefused()
{
    QFETCH(QString, newName);
    const QString file = m_store->newDatabase(QStringLiteral("open.rkdb"));
    // A link to the open file; if links can't be made, the test is skipped.
    if (!QFile::link(file, m_store->path(QStringLiteral("link.rkdb"))))
        QSKIP("no symbolic links here");
    QVERIFY(form().OpenDatabaseFile(file));
    auto* view = qobject_cast<DatabaseWindow*>(form().childWindows().at(0));
    // The file's bytes before the attempt, to prove the attempt writes nothing.
    const QByteArray before = [&] {
        QFile bytes(file);
        return bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : QByteArray();
    }();

    CaughtMessages messages(true);  // a Yes to any overwrite question
    // Refused whether named directly or through the link, with one error that quotes the open
    // view's title.
    QVERIFY(!form().CreateDatabase(m_store->path(newName)));
    QCOMPARE(messages.texts.size(), 1);
    QCOMPARE(messages.icons.at(0), MessageIcon::Error);
    QVERIFY2(messages.texts.at(0).contains(QStringLiteral("\"%1\"").arg(view->windowTitle())),
             qPrintable(messages.texts.at(0)));
    QCOMPARE(form().childWindows().count(), 1);
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // The file's bytes are unchanged.
    QCOMPARE(after.readAll(), before);
}

// "&" in a file or window name is shown, not taken as the accelerator mark.
void MainFrmTest::ampersandsShowInMenuCaptions()
{
    // path("x") gives a name in the store's folder, and folderOf gives that folder, which gets a
    // subfolder "R&D".
    QVERIFY(QDir(folderOf(m_store->path(QStringLiteral("x")))).mkdir(QStringLiteral("R&D")));
    const QString file = m_store->newDatabase(QStringLiteral("R&D/Rolls & Frames.rkdb"));
    QVERIFY(form().OpenDatabaseFile(file));
    QMenu* recent = form().menu(QStringLiteral("mmiRecent"));
    QCOMPARE(recent->actions().size(), 1);
    QString escaped = file;
    escaped.replace(QLatin1String("&"), QLatin1String("&&"));
    // The recent item is "1 - " and the path with each '&' doubled, so the menu shows the '&' and
    // takes no accelerator from it.
    QCOMPARE(recent->actions().at(0)->text(), QStringLiteral("1 - ") + escaped);

    TTemplate* view = form().childWindows().at(0);
    QCOMPARE(view->windowTitle(), QStringLiteral("Rolls & Frames"));
    // The window title keeps a single '&', while its Window menu item doubles it.
    QCOMPARE(view->WindowMenuItem()->text(), QStringLiteral("Rolls && Frames"));
    // The numbers are added when the Window menu is about to show.
    Q_EMIT form().menu(QStringLiteral("mmiWindow"))->aboutToShow();
    QCOMPARE(view->WindowMenuItem()->text(), QStringLiteral("1 - Rolls && Frames"));
}

void MainFrmTest::firstActivationAsksForAPortOnlyWhenNoneIsUsable_data()
{
    QTest::addColumn<QString>("port");  // "link" and "dead link": made in the store's folder
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("asks");
    // No port stored: the settings window opens.
    QTest::newRow("no port") << "" << false << true;
    QTest::newRow("device path") << "/dev/null" << false << false;
    QTest::newRow("by-id link to a present device") << "link" << false << false;
    // The link exists but points at a missing path, so the target is what is checked, and the
    // window opens.
    QTest::newRow("link whose adapter is unplugged") << "dead link" << false << true;
    QTest::newRow("missing device path") << "/dev/ttyUSB-no-such-adapter" << false << true;
    // A demo port present for the run counts as usable, even with none stored.
    QTest::newRow("no port, demo run") << "" << true << false;
}

void MainFrmTest::firstActivationAsksForAPortOnlyWhenNoneIsUsable()
{
    QFETCH(QString, port);
    QFETCH(bool, demo);
    QFETCH(bool, asks);
    // Skipped where /dev/null does not exist.
    if (!QFileInfo::exists(QStringLiteral("/dev/null")))
        QSKIP("no devices here");
    // The link's name has the form of a serial adapter's by-id name.
    const QString link = m_store->path(QStringLiteral("usb-FTDI_FT232R-if00-port0"));
    if (port == QLatin1String("link")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
        port = link;
    } else if (port == QLatin1String("dead link")) {
        QVERIFY(QFile::link(m_store->path(QStringLiteral("unplugged")), link));
        port = link;
    }
    m_store->settings().writePort(port);
    // Built directly instead of through newForm, so there is no demo port unless the row asks for
    // one.
    m_form = std::make_unique<TMainForm>(m_store->settings());
    if (demo) {
        // The simulated camera's pty, present for this run only.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), m_store->path(QStringLiteral("pts"))));
        m_form->setDemoPort(m_store->path(QStringLiteral("pts")));
    }
    // Rejects every modal window while it lives, so a settings window can't block the test.
    ModalWatcher watcher;
    form().show();
    form().activateWindow();
    // Where the system lists no serial ports, the settings window says so first.
    const QString settingsWindow = QStringLiteral("TProgramSettingsForm");
    if (asks) {
        QTRY_VERIFY2(watcher.shown.contains(settingsWindow), qPrintable(watcher.shown.join(u',')));
    } else {
        // The start-up action runs within the activation; a window it opened is seen by now.
        const bool activated = QTest::qWaitForWindowActive(&form());
        QVERIFY2(!watcher.shown.contains(settingsWindow), qPrintable(watcher.shown.join(u',')));
        QVERIFY(activated);
    }
}

void MainFrmTest::cycling_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected");  // index of the window active afterwards
    QTest::newRow("one window") << 1 << true << 0;
    // Forward from the last of three wraps round to the first.
    QTest::newRow("Ctrl+Tab from the last") << 3 << true << 0;
    // Backward from the last, index 2, goes to index 1.
    QTest::newRow("Ctrl+Shift+Tab from the last") << 3 << false << 1;
}

void MainFrmTest::cycling()
{
    QFETCH(int, windows);
    QFETCH(bool, forward);
    QList<FakeChild*> children;
    for (int i = 0; i < windows; ++i)
        children.append(showChild(QString(QChar(u'A' + i))));
    form().SetActiveChild(children.last());
    form().CycleChild(forward);
    QFETCH(int, expected);
    QCOMPARE(form().activeChild(), children.at(expected));
}

void MainFrmTest::ctrlTabWorksFromAChildWindow()
{
    form().show();
    FakeChild* a = showChild(QStringLiteral("A"));
    FakeChild* b = showChild(QStringLiteral("B"));
    // Activating the child window makes it the form's active child, as the next check shows.
    b->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b));
    QCOMPARE(form().activeChild(), b);
    // Ctrl+Tab is sent to the child window itself; with two children, forward from B wraps to A.
    QTest::keyClick(b, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(form().activeChild(), a);
    // Waits until A is the active window, so the next key goes to it.
    QTRY_VERIFY(a->isActiveWindow());
    QTest::keyClick(a, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form().activeChild(), b);
}

void MainFrmTest::closingTheLastShownChildActivatesThePreviousOne()
{
    FakeChild* a = showChild(QStringLiteral("A"));
    FakeChild* b = showChild(QStringLiteral("B"));
    FakeChild* c = showChild(QStringLiteral("C"));
    form().SetActiveChild(c);
    // Deleting the last shown child while it is active makes the one shown before it active.
    delete c;
    QCOMPARE(form().activeChild(), b);
    // Closing one in the middle makes the one now at its place active.
    form().SetActiveChild(a);
    // A, at the first place, is deleted while active; B moves to that place and becomes active.
    delete a;
    QCOMPARE(form().activeChild(), b);
    delete b;
    QCOMPARE(form().activeChild(), nullptr);
    // With no children left, the Window menu is hidden.
    QVERIFY(!item("mmiWindow")->isVisible());
}

void MainFrmTest::windowMenuNumbersAndChecksChildren()
{
    FakeChild* a = showChild(QStringLiteral("Alpha"));
    FakeChild* b = showChild(QStringLiteral("Beta"));
    form().SetActiveChild(b);
    QMenu* window = form().menu(QStringLiteral("mmiWindow"));
    // The Window menu holds each child's item in showing order.
    QCOMPARE(window->actions(), (QList<QAction*>{a->WindowMenuItem(), b->WindowMenuItem()}));
    Q_EMIT window->aboutToShow();
    // Numbers are added on aboutToShow, and only the active child's item is checked.
    QCOMPARE(a->WindowMenuItem()->text(), QStringLiteral("1 - Alpha"));
    QCOMPARE(b->WindowMenuItem()->text(), QStringLiteral("2 - Beta"));
    QVERIFY(!a->WindowMenuItem()->isChecked());
    QVERIFY(b->WindowMenuItem()->isChecked());
}

void MainFrmTest::recentFilesListOnlyExistingFiles()
{
    const QString kept = m_store->newDatabase(QStringLiteral("kept.rkdb"));
    const QString deleted = m_store->path(QStringLiteral("deleted.rkdb"));
    // The missing file is listed first and the existing one second.
    m_store->settings().writeRecentFiles({deleted, kept});
    newForm();
    QMenu* recent = form().menu(QStringLiteral("mmiRecent"));
    QVERIFY(item("mmiRecent")->isVisible());
    // Only the existing file shows, numbered 1.
    QCOMPARE(recent->actions().size(), 1);
    QCOMPARE(recent->actions().at(0)->text(), QStringLiteral("1 - %1").arg(kept));
    // Triggering the item opens the file in a view.
    recent->actions().at(0)->trigger();
    QCOMPARE(form().childWindows().count(), 1);
    // The missing file keeps its place in what is stored.
    m_form.reset();
    // The opened file moves to the front, and the missing one stays stored behind it.
    QCOMPARE(m_store->settings().readRecentFiles(), (QStringList{kept, deleted}));

    // Visible and empty when no listed file exists.
    m_store->settings().writeRecentFiles({deleted});
    newForm();
    QVERIFY(item("mmiRecent")->isVisible());
    // The menu stays visible even when it lists nothing.
    QVERIFY(form().menu(QStringLiteral("mmiRecent"))->actions().isEmpty());
}

void MainFrmTest::missingStartupFileIsReportedAtFirstActivation()
{
    const QString missing = m_store->path(QStringLiteral("gone.rkdb"));
    // A start-up action with a stored file name whose file does not exist.
    m_store->settings().writeStartupAction(2);
    m_store->settings().writeStartupFilename(missing);
    newForm();
    CaughtMessages messages;
    form().show();
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    // Reported at the first activation, not when the form is built.
    QTRY_COMPARE(messages.texts, QStringList{QStringLiteral("File \"%1\" does not exist").arg(missing)});
    QCOMPARE(form().childWindows().count(), 0);
}

void MainFrmTest::startupFileAndCommandLineFileOpen()
{
    const QString last = m_store->newDatabase(QStringLiteral("last.rkdb"));
    const QString given = m_store->newDatabase(QStringLiteral("given.rkdb"));
    m_store->settings().writeStartupAction(1);
    m_store->settings().writeStartupFilename(last);
    newForm();
    // A command line file is opened in addition to the start-up file.
    m_form->setCommandLineFile(given);
    form().show();
    form().activateWindow();
    // The start-up file opens first, then the command line file, so the recent list has the
    // command line file in front.
    QTRY_COMPARE(form().childWindows().count(), 2);
    QCOMPARE(qobject_cast<DatabaseWindow*>(form().childWindows().at(0))->FileName, last);
    QCOMPARE(qobject_cast<DatabaseWindow*>(form().childWindows().at(1))->FileName, given);
    QCOMPARE(form().recentFiles(), (QStringList{given, last}));
}

void MainFrmTest::languageSwitchRetranslatesTheWindow()
{
    Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
    {
        // ShowCameraWindow(0) opens the custom settings window.
        CaughtMessages noCamera(false);  // its read fails: Ignore
        form().ShowCameraWindow(0);
    }
    QCOMPARE(form().childWindows().count(), 1);
    TTemplate* window = form().childWindows().at(0);
    // Reads again on each call: the Camera menu's title, the custom settings item's text,
    // accessible name and tool tip, the button's and tool bar's accessible names, the F100
    // toggle's text, and the child's title and Window menu item.
    const auto texts = [this, window] {
        auto* button = form().findChild<QToolButton*>(QStringLiteral("tbCS"));
        return QStringList{form().menu(QStringLiteral("mmiCamera"))->title(),
                           item("mmiCS")->text(),
                           item("mmiCS")->property("accessibleName").toString(),
                           item("tbCS")->toolTip(),
                           button->accessibleName(),
                           form().findChild<QToolBar*>(QStringLiteral("ToolBar_Standard"))->accessibleName(),
                           item("pmF100")->text(),
                           window->windowTitle(),
                           window->WindowMenuItem()->text()};
    };
    const QStringList english = texts();
    QCOMPARE(english.mid(0, 3), (QStringList{"&Camera", "&Custom settings", "Custom settings"}));
    // The object names before the switch; the switch must translate the widgets in place, not
    // rebuild them with other names.
    QStringList names;
    for (const QObject* object : form().findChildren<QObject*>())
        names.append(object->objectName());

    form().SwitchLanguage(1031);
    // The language change events are posted, and delivering them now retranslates without running
    // the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList german = texts();
    QCOMPARE(german.mid(0, 3), (QStringList{"&Kamera", "&Individualfunktionen", "Individualfunktionen"}));
    // The tool tip changes with the language.
    QVERIFY(german.at(3) != english.at(3));
    // In German the button's accessible name is the action's text.
    QCOMPARE(german.at(4), item("tbCS")->text());
    QVERIFY(german.at(4) != english.at(4));
    // The custom settings window's title and its Window menu item are translated too.
    QCOMPARE(german.mid(7), (QStringList{"Individualfunktionen", "Individualfunktionen"}));

    // Switching to 2057 brings back every English text.
    form().SwitchLanguage(2057);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(texts(), english);
    QStringList namesAfter;
    for (const QObject* object : form().findChildren<QObject*>())
        namesAfter.append(object->objectName());
    // The same objects, with the same names, in the same order.
    QCOMPARE(namesAfter, names);
}

void MainFrmTest::f1OnACameraMenuItemOpensItsHelpPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("opened");
    // The contexts the help opener should receive for F1 on each item; the download item has none.
    QTest::newRow("custom settings") << "mmiCS" << QList<int>{7};
    QTest::newRow("data settings") << "mmiDS" << QList<int>{4};
    QTest::newRow("download: no page of its own") << "mmiSD" << QList<int>{};
}

void MainFrmTest::f1OnACameraMenuItemOpensItsHelpPage()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, opened);
    QList<int> contexts;
    // Replaces the help viewer with a stub that records each context and reports the page as
    // opened.
    form().setHelpOpener([&contexts](QWidget*, int context) {
        contexts.append(context);
        return true;
    });
    item("mmiSD")->setEnabled(true);  // a disabled item is not highlighted
    QMenu* camera = form().menu(QStringLiteral("mmiCamera"));
    camera->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(camera));
    // Highlights the item, so F1 asks for that item's page.
    camera->setActiveAction(form().action(name));
    QTest::keyClick(camera, Qt::Key_F1);
    QCOMPARE(contexts, opened);
    // The menu closes once a page opens, and stays open when the item has none.
    QCOMPARE(camera->isVisible(), opened.isEmpty());
    camera->close();

    // The Help command goes the same way, to the contents.
    contexts.clear();
    item("mmiRollkeeperHelp")->trigger();
    // The Help item goes through the same opener, with the contents' context.
    QCOMPARE(contexts, QList<int>{1});
}

void MainFrmTest::clickOnTheBareWindowAreaClosesTheWindow()
{
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    // A click on the tool bar strip (beside the tool bars) or the menu bar is theirs.
    auto* strip = form().findChild<QWidget*>(QStringLiteral("ControlBar"));
    // A click near the right end of the tool bar strip, beside the tool bars, must not close the
    // window.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() - 2, strip->height() / 2));
    // The same for a click at the menu bar's right end.
    QTest::mouseClick(form().findChild<QMenuBar*>(), Qt::LeftButton, {},
                      QPoint(form().width() - 2, 2));
    QVERIFY(form().isVisible());

    // A child that refuses to close keeps the window open, as Alt+F4 does.
    FakeChild* child = showChild(QStringLiteral("Refuses"));
    child->refuseClose = true;
    // A click at (1, 1) on the form itself is the bare area; the refusing child keeps the window
    // open.
    QTest::mouseClick(&form(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(form().isVisible());
    child->refuseClose = false;
    // Pressed elsewhere and released here is no click.
    QTest::mouseRelease(&form(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(form().isVisible());
    // Now the click closes the form, and its child with it.
    QTest::mouseClick(&form(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!form().isVisible());
    QCOMPARE(form().childWindows().count(), 0);
}

void MainFrmTest::startupFileTimeCountsAgainstTheSplash_data()
{
    // started and opened are tick counts when the splash was shown and when the start-up file was
    // open; remaining is the splash timer's interval in ms. The rows imply 3000 ms in all: quick
    // takes 1000 and leaves 2000.
    QTest::addColumn<quint32>("started");
    QTest::addColumn<quint32>("opened");
    QTest::addColumn<int>("remaining");  // 0: the splash closed at once
    QTest::newRow("quick") << 100u << 1100u << 2000;
    // Across the wrap, 0xFFFFFF00 to 0x100 is 0x200 = 512 ms, leaving 3000 - 512 = 2488: the
    // difference is taken modulo 2^32.
    QTest::newRow("across the wrap") << 0xFFFFFF00u << 0x100u << 2488;
    // 3004 - 5 = 2999 ms leaves 1 ms, and one ms more leaves none.
    QTest::newRow("just under") << 5u << 3004u << 1;
    QTest::newRow("the whole time") << 5u << 3005u << 0;
    QTest::newRow("longer") << 0u << 60000u << 0;
}

void MainFrmTest::startupFileTimeCountsAgainstTheSplash()
{
    QFETCH(quint32, started);
    QFETCH(quint32, opened);
    QFETCH(int, remaining);
    m_store->settings().writeStartupAction(1);
    m_store->settings().writeStartupFilename(m_store->newDatabase(QStringLiteral("last.rkdb")));
    QPointer<TSplashForm> splash = new TSplashForm;
    m_form = std::make_unique<TMainForm>(m_store->settings(), splash);
    m_form->setDemoPort(QStringLiteral("/dev/null"));
    QList<quint32> ticks{started, opened};
    // The counter gives the first value, then the second for that and every later call.
    m_form->setTickCounter([&ticks] { return ticks.size() > 1 ? ticks.takeFirst() : ticks.first(); });
    form().show();
    form().activateWindow();
    QTRY_COMPARE(form().childWindows().count(), 1);
    // The splash's close timer is found by object name: active with the remaining time as
    // interval, or stopped with the splash gone.
    auto* timer = form().findChild<QTimer*>(QStringLiteral("tmCloseSplashForm"));
    if (remaining > 0) {
        QVERIFY(!splash.isNull());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), remaining);
    } else {
        QVERIFY(!timer->isActive());
        QTRY_VERIFY(splash.isNull());
    }
}

void MainFrmTest::placement_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored") << 120 << 200 << 140 << 600 << true;
    // A stored rectangle with bottom and right 0 counts as none stored, so the window goes to the
    // primary screen's work area corner.
    QTest::newRow("bottom and right 0") << 120 << 0 << 140 << 0 << false;
}

void MainFrmTest::placement()
{
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(bool, stored);
    m_store->settings().writeMainRect(WindowRect{.top = top, .bottom = bottom, .left = left, .right = right});
    newForm();
    const QPoint expected = stored ? QPoint(left, top) : QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    QCOMPARE(form().boundsRect().topLeft(), expected);
}

// The outer rectangle (frame and title bar included) is what is placed and stored; the
// inner area sits inside the frame. Each start places the window where the last one left
// it, to the pixel, whatever the frame.
void MainFrmTest::outerRectangleStaysAcrossRestarts_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::newRow("no frame") << QMargins();
    QTest::newRow("frame at 100 %") << QMargins(1, 20, 1, 1);
    QTest::newRow("frame at 200 %") << QMargins(2, 40, 2, 2);
}

void MainFrmTest::outerRectangleStaysAcrossRestarts()
{
    QFETCH(QMargins, frame);
    // Simulates a frame of the row's size around the window; cleanup clears the source.
    WindowFrame::SetMarginsSource([frame](const QWidget*) { return frame; });
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // The first start: the outer rectangle at the work area's corner.
    newForm();
    QCOMPARE(form().boundsRect().topLeft(), work.topLeft());
    // The inner area sits inside the frame, offset by the frame's left and top.
    QCOMPARE(form().geometry().topLeft(), work.topLeft() + QPoint(frame.left(), frame.top()));
    for (int start = 0; start < 3; ++start) {
        const QRect bounds = form().boundsRect();
        // right() and bottom() of a QRect are the last pixel, so one is added to store the edge
        // past it; a rectangle at x 0 that is 300 wide stores right 300. Three restarts would show
        // any drift.
        m_store->settings().writeMainRect(WindowRect{.top = bounds.top(), .bottom = bounds.bottom() + 1,
                                                     .left = bounds.left(), .right = bounds.right() + 1});
        newForm();
        QCOMPARE(form().boundsRect(), bounds);
    }
}

void MainFrmTest::rectangleBroughtOnScreen_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("expected");
    // Two work areas side by side: 1000 by 800, then 800 by 600 starting at x 1000.
    const QRect left(0, 0, 1000, 800);
    const QRect right(1000, 0, 800, 600);
    QTest::newRow("on the screen") << QRect(100, 50, 300, 80) << QRect(100, 50, 300, 80);
    // A window partly past the right edge but with its title bar in reach stays where it is.
    QTest::newRow("partly past the right edge") << QRect(900, 50, 300, 80) << QRect(900, 50, 300, 80);
    QTest::newRow("on the second screen") << QRect(1200, 300, 300, 80) << QRect(1200, 300, 300, 80);
    // The title bar must be on a screen, so the top moves from -20 to 0.
    QTest::newRow("title bar above the screen") << QRect(100, -20, 300, 80) << QRect(100, 0, 300, 80);
    // Below the second area, the bottom is pulled to its edge: 600 - 80 = 520.
    QTest::newRow("below every screen") << QRect(1100, 700, 300, 80) << QRect(1100, 520, 300, 80);
    // Off every screen, it goes to the second area's bottom right: 1800 - 300 = 1500 and 600 - 80
    // = 520.
    QTest::newRow("off every screen") << QRect(5000, 3000, 300, 80) << QRect(1500, 520, 300, 80);
    // Larger than the area it overlaps, it is cut to that area.
    QTest::newRow("larger than the screen") << QRect(-50, -50, 1200, 900) << QRect(0, 0, 1000, 800);
    // With only 10 pixels on the screen, the left edge moves to 0.
    QTest::newRow("title bar beyond reach") << QRect(-290, 100, 300, 80) << QRect(0, 100, 300, 80);
}

void MainFrmTest::rectangleBroughtOnScreen()
{
    QFETCH(QRect, outer);
    const QList<QRect> workAreas{QRect(0, 0, 1000, 800), QRect(1000, 0, 800, 600)};
    QTEST(WindowFrame::BroughtOnScreen(outer, workAreas), "expected");
}

// Under a window manager the frame is known only some time after the window is shown,
// with no event when the window stays where it is, and asked too early X reports the
// frame half built (edges of -270 pixels). Once the frame is known the outer rectangle is where it was asked
// for; a rectangle stored off the screen (another monitor unplugged) lies wholly on it.
void MainFrmTest::placedRightOnceTheFrameIsKnown_data()
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins unknown;
    // The half-built frame X reports too early, as the comment above describes.
    const QMargins halfBuilt(0, 0, -270, -57);
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QPoint>("storedTopLeft");
    QTest::addColumn<QMargins>("firstReport");
    QTest::addColumn<QPoint>("expectedTopLeft");
    // Expected places past the right or bottom edge are counted back from that edge.
    QTest::newRow("fresh settings") << false << QPoint() << unknown << work.topLeft();
    QTest::newRow("stored on the screen") << true << work.topLeft() + QPoint(120, 90) << unknown
                                          << work.topLeft() + QPoint(120, 90);
    QTest::newRow("half-built frame first") << true << work.topLeft() + QPoint(120, 90) << halfBuilt
                                            << work.topLeft() + QPoint(120, 90);
    QTest::newRow("stored below the screen") << true << QPoint(work.left() + 100, work.bottom() + 500) << unknown
                                             << QPoint(work.left() + 100, -1);
    QTest::newRow("stored right of the screen") << true << QPoint(work.right() + 800, work.top() + 100) << halfBuilt
                                                << QPoint(-1, work.top() + 100);
}

void MainFrmTest::placedRightOnceTheFrameIsKnown()
{
    QFETCH(bool, stored);
    QFETCH(QPoint, storedTopLeft);
    QFETCH(QMargins, firstReport);
    QFETCH(QPoint, expectedTopLeft);
    // Shared with the margins source, so the frame reported can change after the window is shown:
    // first the row's early report, then the real frame.
    auto reported = std::make_shared<QMargins>(firstReport);
    WindowFrame::SetMarginsSource([reported](const QWidget*) { return *reported; });
    if (stored)
        m_store->settings().writeMainRect(WindowRect{.top = storedTopLeft.y(), .bottom = storedTopLeft.y() + 60,
                                                     .left = storedTopLeft.x(), .right = storedTopLeft.x() + 300});
    newForm();
    // Placed at the size it is shown with: a window resized between its placement and
    // its showing is put by its inner area, before anything knows its frame.
    const QSize placedSize = form().size();
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    // Showing the window does not change its size.
    QCOMPARE(form().size(), placedSize);
    // The window manager has framed it; the frame is the one the platform put it in, or
    // one of a usual title bar when the platform draws none.
    const QMargins platformFrame = form().windowHandle()->frameMargins();
    // A usual title bar's margins stand in when the platform reports no frame.
    const QMargins frame = platformFrame.isNull() ? QMargins(1, 20, 1, 1) : platformFrame;
    *reported = frame;

    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outerSize = form().size().grownBy(frame);
    QPoint topLeft = expectedTopLeft;
    // Counted back from the right edge: with the work area's right at 1919 and an outer width of
    // 302, x = 1920 - 302 = 1618.
    if (topLeft.x() < 0)
        topLeft.setX(work.right() + 1 - outerSize.width());
    if (topLeft.y() < 0)
        topLeft.setY(work.bottom() + 1 - outerSize.height());
    // QTRY, since the window is placed again only once the frame is known.
    QTRY_COMPARE(form().boundsRect(), QRect(topLeft, outerSize));
    // The whole outer rectangle lies in the work area.
    QVERIFY(work.contains(form().boundsRect()));
}

// The splash window stays on top of every window; while the program settings window is
// open at the first start it is out of the way, and comes back only while still wanted.
void MainFrmTest::splashGivesWayToTheProgramSettings_data()
{
    QTest::addColumn<bool>("keepSplash");
    QTest::newRow("splash kept") << true;
    QTest::newRow("splash switched off") << false;
}

void MainFrmTest::splashGivesWayToTheProgramSettings()
{
    QFETCH(bool, keepSplash);
    QPointer<TSplashForm> splash = new TSplashForm;
    // The splash is shown before the form is built, as at a real start.
    splash->show();
    m_store->settings().writePort(QString());  // no port: the settings open
    m_form = std::make_unique<TMainForm>(m_store->settings(), splash);
    bool splashShownMeanwhile = true;
    {
        TestDialogAnswers answers;
        // While the settings window is open, the answer records whether the splash is visible,
        // stores the row's splash setting, and rejects the window.
        answers.setNextAnswerTo<TProgramSettingsForm>([&](TProgramSettingsForm&) {
            splashShownMeanwhile = splash && splash->isVisible();
            m_store->settings().writeShowSplashScreen(keepSplash);
            return int(QDialog::Rejected);
        });
        form().show();
        form().activateWindow();
        QTRY_COMPARE(answers.pending(), 0);
    }
    // The splash was out of the way while the settings window was open.
    QVERIFY(!splashShownMeanwhile);
    // It comes back only when the setting still wants it.
    if (keepSplash)
        QVERIFY(splash && splash->isVisible());
    else
        QTRY_VERIFY(splash.isNull() || !splash->isVisible());
}

// With every menu shown, in each language, the window is as wide as its menu bar: no
// menu hides behind the overflow button.
void MainFrmTest::everyMenuShowsInTheMenuBar_data()
{
    QTest::addColumn<int>("localeId");
    QTest::addColumn<bool>("child");
    QTest::newRow("English, no window") << 2057 << false;
    QTest::newRow("English, every menu") << 2057 << true;
    QTest::newRow("German, every menu") << 1031 << true;
}

void MainFrmTest::everyMenuShowsInTheMenuBar()
{
    QFETCH(int, localeId);
    QFETCH(bool, child);
    Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
    form().SwitchLanguage(localeId);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    if (child) {
        FakeChild* window = showChild(QStringLiteral("A"));
        // Every command from 0 to DeleteFrame is offered, so every menu shows.
        for (int code = 0; code <= int(ChildCommand::DeleteFrame); ++code)
            window->states[ChildCommand(code)] = ChildCommandState::Enabled;
        form().SetActiveChild(window);
        QVERIFY(item("mmiEdit")->isVisible());
        QVERIFY(item("mmiWindow")->isVisible());
    }
    // Activates the layout now, so the menu bar's geometry reflects the menus that are visible.
    form().layout()->activate();
    auto* bar = form().findChild<QMenuBar*>(QStringLiteral("mmMainMenu"));
    const QFontMetrics metrics(bar->font());
    int titles = 0;
    for (QAction* menuItem : bar->actions()) {
        if (!menuItem->isVisible())
            continue;
        QString title = menuItem->text();
        title.remove(QLatin1Char('&'));
        // The titles' total width, without '&', is a lower bound for the bar's width, and each
        // visible title must lie inside the bar.
        titles += metrics.horizontalAdvance(title);
        QVERIFY2(bar->rect().contains(bar->actionGeometry(menuItem)), qPrintable(title));
    }
    QVERIFY(bar->width() >= titles);
    // Qt's menu bar overflow button must be absent or hidden.
    auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow == nullptr || !overflow->isVisible());
}

// The main window's command keys work in every child window, also over a text field;
// the field's own editing keys stay the field's.
void MainFrmTest::commandShortcutsWorkOverEveryField_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    // Three windows by three fields make nine rows.
    for (const char* window : {"child", "custom settings", "data settings"}) {
        for (const char* field : {"line", "memo", "list"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(window), QLatin1String(field))))
                << window << field;
    }
}

void MainFrmTest::commandShortcutsWorkOverEveryField()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    form().show();
    TTemplate* host = nullptr;
    if (window == QLatin1String("child")) {
        host = showChild(QStringLiteral("A"));
    } else {
        CaughtMessages noCamera(false);  // its read fails: Ignore
        // 0 opens custom settings, 1 data settings.
        form().ShowCameraWindow(window == QLatin1String("custom settings") ? 0 : 1);
        host = form().childWindows().at(0);
    }
    // Every command offered, so every key is live.
    auto* fake = qobject_cast<FakeChild*>(host);
    if (fake != nullptr) {
        for (int code = 0; code <= int(ChildCommand::DeleteFrame); ++code)
            fake->states[ChildCommand(code)] = ChildCommandState::Enabled;
    }
    QWidget* focus = nullptr;
    if (field == QLatin1String("line"))
        focus = new QLineEdit(QStringLiteral("text"), host);
    else if (field == QLatin1String("memo"))
        focus = new QPlainTextEdit(QStringLiteral("text"), host);
    else
        focus = new QListWidget(host);
    focus->setGeometry(0, 0, 100, 30);
    focus->show();
    // As a field does under X11's key scheme (a line edit takes Ctrl+E as the end of its
    // line): it claims every key before any shortcut.
    auto* claimsEveryKey = new KeyClaim(focus);
    focus->installEventFilter(claimsEveryKey);
    host->ShowSelf();
    QVERIFY(QTest::qWaitForWindowActive(host));
    form().SetActiveChild(host);
    int tried = 0;
    for (QAction* command : form().actions()) {
        // Only application-wide shortcuts of visible, enabled actions are tried.
        if (command->shortcutContext() != Qt::ApplicationShortcut || !command->isVisible() || !command->isEnabled())
            continue;
        // The handlers open windows; only the trigger counts here.
        QObject::disconnect(command, &QAction::triggered, nullptr, nullptr);
        QSignalSpy triggered(command, &QAction::triggered);
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        // The first key combination of the shortcut is the one pressed.
        const QKeyCombination key = command->shortcut()[0];
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        QVERIFY2(triggered.count() == 1, qPrintable(command->objectName()));
        ++tried;
    }
    // At least seven commands with the fake child, which offers everything, and four with a camera
    // window.
    QVERIFY(tried >= (fake != nullptr ? 7 : 4));
    // Export is offered only by the fake child.
    QVERIFY(item("mmiExport")->isVisible() == (fake != nullptr));
}

void MainFrmTest::editingKeysStayWithTheField()
{
    form().show();
    FakeChild* child = showChild(QStringLiteral("A"));
    auto* line = new QLineEdit(QStringLiteral("text"), child);
    line->show();
    child->ShowSelf();
    QVERIFY(QTest::qWaitForWindowActive(child));
    line->setFocus();
    QTRY_VERIFY(line->hasFocus());
    // Even a command on an editing key leaves the key to the field.
    auto* selectAll = new QAction(&form());
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setShortcutContext(Qt::ApplicationShortcut);
    static_cast<QWidget&>(form()).addAction(selectAll);
    QSignalSpy triggered(selectAll, &QAction::triggered);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(line->selectedText(), QStringLiteral("text"));
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("text"));
    QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(line->text(), QString());
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    // Two pastes give "texttext", and one undo takes back one paste.
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(line->text(), QStringLiteral("texttext"));
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(line->text(), QStringLiteral("text"));
    // The command on Ctrl+A never fired.
    QCOMPARE(triggered.count(), 0);
    // A command not offered leaves its key to the field too: Export without a view.
    QVERIFY(!item("mmiExport")->isVisible());
    QSignalSpy exported(item("mmiExport"), &QAction::triggered);
    // Export is hidden, so Ctrl+E stays with the field and nothing is exported.
    QTest::keyClick(line, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(exported.count(), 0);
}

// F1 opens the page of the window that has the focus, in every window of the program.
void MainFrmTest::f1OpensThePageOfTheWindowInFront_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("context");
    QTest::newRow("main window") << "main" << int(helpcontext::Contents);
    QTest::newRow("child without a page") << "child" << int(helpcontext::Contents);
    QTest::newRow("program settings") << "settings" << int(helpcontext::Contents);
    QTest::newRow("import") << "import" << int(helpcontext::ImportExport);
    QTest::newRow("export") << "export" << int(helpcontext::ImportExport);
    QTest::newRow("custom settings") << "custom" << int(helpcontext::CustomSettings);
    QTest::newRow("data settings") << "data" << int(helpcontext::DataSettings);
}

void MainFrmTest::f1OpensThePageOfTheWindowInFront()
{
    QFETCH(QString, window);
    QList<int> contexts;
    QList<QWidget*> parents;
    // The stub records each context and the parent window the help was asked for.
    form().setHelpOpener([&](QWidget* parent, int context) {
        parents.append(parent);
        contexts.append(context);
        return true;
    });
    form().show();
    std::unique_ptr<QWidget> owned;
    QWidget* front = &form();
    if (window == QLatin1String("child")) {
        front = showChild(QStringLiteral("A"));
    } else if (window == QLatin1String("settings")) {
        // Windows owned by the test are parented to the form and deleted when the test ends.
        owned = std::make_unique<TProgramSettingsForm>(m_store->settings(), TProgramSettingsForm::Environment(), &form());
    } else if (window == QLatin1String("import")) {
        owned = std::make_unique<TImportForm>(&form());
    } else if (window == QLatin1String("export")) {
        owned = std::make_unique<TExportForm>(&form());
    } else if (window == QLatin1String("custom") || window == QLatin1String("data")) {
        CaughtMessages noCamera(false);  // its read fails: Ignore
        form().ShowCameraWindow(window == QLatin1String("custom") ? 0 : 1);
        front = form().childWindows().at(0);
    }
    if (owned) {
        front = owned.get();
        front->show();
    }
    front->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(front));
    // The key goes to the focused widget when there is one, otherwise to the window.
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : front;
    QTest::keyClick(focus, Qt::Key_F1);
    QFETCH(int, context);
    QCOMPARE(contexts, QList<int>{context});
    // The help is opened over the window in front.
    QCOMPARE(parents, QList<QWidget*>{front});
}

void MainFrmTest::closingAsksChildrenAndClosesThemLastFirst()
{
    FakeChild* a = showChild(QStringLiteral("A"));
    FakeChild* b = showChild(QStringLiteral("B"));
    QList<QString> closed;
    for (FakeChild* child : {a, b})
        connect(child, &QObject::destroyed, this, [&closed, title = child->windowTitle()] { closed.append(title); });
    form().show();
    QVERIFY(form().close());
    // Each child is asked once whether it may close.
    QCOMPARE(a->closeQueries, 1);
    QCOMPARE(b->closeQueries, 1);
    QCOMPARE(form().childWindows().count(), 0);
    QTRY_COMPARE(closed.size(), 2);
    // B, shown last, is destroyed first.
    QCOMPARE(closed, (QList<QString>{QStringLiteral("B"), QStringLiteral("A")}));
}

void MainFrmTest::aRefusingChildKeepsTheProgramOpen()
{
    FakeChild* a = showChild(QStringLiteral("A"));
    FakeChild* b = showChild(QStringLiteral("B"));
    FakeChild* c = showChild(QStringLiteral("C"));
    b->refuseClose = true;
    form().show();
    // close fails because B refuses.
    QVERIFY(!form().close());
    QVERIFY(form().isVisible());
    QCOMPARE(form().childWindows().count(), 3);
    // The questions go in showing order: A is asked, B refuses, and C is never asked.
    QCOMPARE(a->closeQueries, 1);
    QCOMPARE(c->closeQueries, 0);  // the questions stop at the first refusal
}

void MainFrmTest::oneCameraWindowOfEachKind()
{
    CaughtMessages noCamera(false);  // each window's first read fails: Ignore
    // The button and the item open the same custom settings window, so the second trigger adds
    // none.
    item("tbCS")->trigger();
    item("mmiCS")->trigger();
    item("mmiDS")->trigger();
    // One custom settings window and one data settings window.
    QCOMPARE(form().childWindows().count(), 2);
    QVERIFY(qobject_cast<TCustomSettings*>(form().childWindows().at(0)) != nullptr);
    QVERIFY(qobject_cast<TDataSettings*>(form().childWindows().at(1)) != nullptr);
    // Each window's failed first read shows its message once.
    QCOMPARE(noCamera.texts, (QStringList{"Could not open port", "Could not open port"}));
    // A camera window's Window menu item carries an icon.
    QVERIFY(!form().childWindows().at(0)->WindowMenuItem()->icon().isNull());
}

void MainFrmTest::toolBarMenuTogglesToolBars()
{
    form().show();
    auto* bar = form().findChild<QWidget*>(QStringLiteral("ToolBar_F100"));
    // pmF100 toggles the tool bar named ToolBar_F100.
    QAction* toggle = item("pmF100");
    QVERIFY(toggle->isChecked());
    const int width = form().width();
    toggle->trigger();
    QVERIFY(!bar->isVisible());
    QVERIFY(!toggle->isChecked());
    // The window is the menu bar and the tool bars, no more.
    QTRY_VERIFY(form().width() < width || form().width() == form().minimumSizeHint().width());
    toggle->trigger();
    QVERIFY(bar->isVisible());
    QVERIFY(toggle->isChecked());
}

void MainFrmTest::tooltipsFollowShowHint_data()
{
    QTest::addColumn<bool>("showHint");
    QTest::newRow("hints on") << true;
    QTest::newRow("hints off") << false;
}

void MainFrmTest::tooltipsFollowShowHint()
{
    QFETCH(bool, showHint);
    m_store->settings().writeShowHint(showHint);
    newForm();
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    auto* button = form().findChild<QToolButton*>(QStringLiteral("tbNew"));
    // A tool tip event at (2, 2) inside the New button, with its global position.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    // Any tool tip left from before is hidden first.
    QToolTip::hideText();
    QApplication::sendEvent(button, &help);
    QCOMPARE(QToolTip::isVisible(), showHint);
    if (showHint)
        QCOMPARE(QToolTip::text(), QStringLiteral("Create new database (Ctrl+N)"));
    // The Add Image menu's tool tips follow the same setting.
    QCOMPARE(form().menu(QStringLiteral("mmiAddImage"))->toolTipsVisible(), showHint);
    QToolTip::hideText();
}

QTEST_MAIN(MainFrmTest)
#include "MainFrmTest.moc"
