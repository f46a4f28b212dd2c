#pragma once

// TMainForm: the program's main window, a small tool window that holds only the menu
// bar and the two tool bars. Every other window is a child window (TTemplate), a
// top-level window of its own that this window owns. The main window keeps the list of
// children in the order they were first shown and the child activated last, builds the
// Window menu from them, cycles through them with Ctrl+Tab, and runs the menu and tool
// bar commands on the active child after asking it whether the command is offered. It
// keeps the recently opened database files and runs the start-up action at its first
// activation.
//
// It is its children's host (ChildHost): they reach it only through that interface,
// and tell it of changes with their signals, which it connects when it adopts a child.
//
// Threads: the user-interface thread only. Background work (camera operations, adding
// roll sets) reaches this window only through the signals of the child that runs it,
// emitted on the user-interface thread.

#include "app/ChildHost.h"
#include "app/ChildWindowList.h"
#include "app/Template.h"
#include "app/reports/ReportPreviewFrm.h"
#include "app/widgets/FileDialogRunner.h"
#include "camera/CameraRequest.h"
#include "reports/model/ReportModel.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class DatabaseWindow;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class Settings;
class TRecentMenuItem;
class ReportSession;
class TSplashForm;

class TMainForm : public QWidget, public ChildHost
{
    Q_OBJECT

public:
    // settings: the program's settings store, which must outlive this window. splash:
    // the splash window shown at start-up (this window takes it over), or null.
    explicit TMainForm(Settings& settings, TSplashForm* splash = nullptr);
    // Closes nothing (the close event does that) but frees the children still listed
    // and stores the recent files.
    ~TMainForm() override;

    // Opens a database file in a database view, or brings forward the view that has it
    // open. A relative name is taken from the current folder; the view and the recent
    // files get the file's canonical full path. Shows why when it cannot; false then.
    bool OpenDatabaseFile(const QString& name) override;

    // Called by TTemplate only.
    void AddChild(TTemplate* window) override;
    void RemoveChild(TTemplate* window) override;
    void SetActiveChild(TTemplate* window) override;

    // Refreshes every menu item and tool button from the active child; also when a child
    // tells that its command states changed (TTemplate::commandsChanged).
    void UpdateCommands();

    // Set while a database view's download runs (TTemplate::cameraBusyChanged).
    void SetCameraBusy(bool busy);

    // Loads the translations of a language (a Windows locale id) and shows the texts in it.
    void SwitchLanguage(int localeId);

    // Steps the focus to the next (forward) or previous child window.
    void CycleChild(bool forward);

    // Shows the custom settings (kind 0) or the data settings window (kind 1), creating
    // it when none of that kind exists.
    void ShowCameraWindow(int kind);
    // The statistics window of the active database view (or the active statistics
    // window's view); nothing when neither is active.
    void ShowStatistics();

    // Creates a new database file and opens it, after asking before an existing file is
    // replaced. A file that a view has open is not replaced: the user is told to close
    // that window first. The New command's step after its save dialog.
    bool CreateDatabase(const QString& name);

    // Converts an Access archive of the older Windows program into a new database file
    // and opens that (the user chooses where it goes). OpenDatabaseFile's way for a .mdb.
    bool ConvertOldDatabase(const QString& path);

    // A database file to open after the start-up action (the command line's file, or the
    // demo database).
    void setCommandLineFile(const QString& path) { m_commandLineFile = path; }

    // The simulated camera's port of this run (--demo), used by this run's camera
    // requests only, never written to the settings. Empty without --demo.
    void setDemoPort(const QString& port) { m_demoPort = port; }
    QString demoPort() const { return m_demoPort; }
    // What a camera operation of this run starts from: the settings' port and
    // photographer, with the demo port in place of the stored port.
    CameraRequest cameraRequest() const override;

    QWidget* ownerWindow() override { return this; }
    Settings& settings() const override { return m_settings; }
    const TChildWindowList& childWindows() const { return ChildWindows; }
    TTemplate* activeChild() const { return ActiveChild; }
    bool cameraBusy() const { return CameraBusy; }
    const QStringList& recentFiles() const { return RecentFiles; }
    bool showsHints() const { return m_showHints; }

    // The menu items, tool buttons' actions and submenus by their object names
    // ("mmiSD", "tbSD", "mmiWindow"); null for an unknown name.
    QAction* action(const QString& objectName) const;
    QMenu* menu(const QString& objectName) const;

    // Opens the help page of a context (ShowHelp unless replaced); the menus' F1 and
    // the Help command go through it.
    void setHelpOpener(HelpOpener opener) { m_helpOpener = std::move(opener); }
    const HelpOpener& helpOpener() const override { return m_helpOpener; }

    // The millisecond tick counter that times the opening of the start-up file, whose
    // time counts against the splash window's. Differences are taken unsigned, so a
    // counter that wraps around between two readings still gives the right time.
    using TickCounter = std::function<quint32()>;
    void setTickCounter(TickCounter counter) { m_tickCount = std::move(counter); }

    // The bounds rectangle stored as the main window position, and the one read back.
    QRect boundsRect() const;

    // Reports (MainFrmReports.cpp). A run on the active database view: preview, print, or
    // design (the designer, modal, on the report in memory).
    enum class ReportRun { Preview = 0, Print = 1, Design = 2 };
    void RunReport(ReportRun kind);
    // The current report file, or empty.
    QString reportFileName() const { return ReportFileName; }
    // The folders whose *.frf files the Reports menu lists (the program's report folder
    // and the user's, by default); setting them builds the menu again.
    void setReportFolders(const QStringList& folders);
    // The report entries of the Reports menu, in their order.
    QList<TRecentMenuItem*> reportEntries() const;
    // The preview windows open now.
    QList<TReportPreviewForm*> reportPreviews() const;
    // The report in memory: its file ("Untitled" for one never saved) and whether it
    // holds changes its file does not.
    QString reportInMemoryFileName() const;
    bool reportInMemoryModified() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A database file or Access archive dropped on the window opens as from File > Open.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Building the window (MainFrmMenus.cpp).
    void createActions();
    void createMenus();
    void createToolBars();
    void createShortcuts();
    QAction* addAction(const QString& objectName, const QString& caption);
    QMenu* addMenu(QMenuBar* bar, QMenu* parent, const QString& objectName);
    // Sets every caption, hint and accessible name in the language shown; again after
    // each language switch.
    void retranslateUi();
    // Widens the window to the menu bar's full width, so no menu hides behind an
    // overflow button; again whenever a menu shows or hides or the language changes.
    void fitMenuBarWidth();
    void placeWindow();

    // Commands (MainFrmCommands.cpp).
    void NewDatabase();
    void OpenFile();
    void CloseChild();
    void AltF4Execute();
    void RunCommand(ChildCommand command);
    void Print();
    void PrintPreview();
    void About();
    void mmiWindowClick();
    void pmToolBarClick(QToolBar* toolBar, QAction* item);

    // Reports (MainFrmReports.cpp).
    void BuildReportMenu();
    void ReportClick(TRecentMenuItem* entry);
    void mmiLoadReportClick();
    void mmiDesignReportClick();
    TRecentMenuItem* addReportEntry(const QString& path);
    void uncheckReportEntries();
    // Loads a report file as the report in memory; an existing file that cannot be read
    // is shown.
    void loadReport(const QString& path);
    // The report runs and the report in memory, made at first use.
    ReportSession& reportSession();

    // Settings, language and help (MainFrmSettings.cpp).
    void ProgramSettings();
    void RollkeeperHelpClick();
    void applyShowHint();
    bool menuHelpKey(QMenu* menu);

    // Connects the child's signals to this window, once however often it is adopted: when
    // this window creates it and when it joins the child list.
    void adoptChild(TTemplate* window);

    // Files (MainFrmFiles.cpp). The view that has a file open, by its canonical path.
    DatabaseWindow* viewOfFile(const QString& canonicalPath) const;

    // Start-up (MainFrm.cpp).
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();
    void closeSplash();
    void rebuildRecentMenu();
    void applyCommandState(QAction* item, ChildCommandState state, bool alwaysVisible = false);
    void applyToolState(QAction* button, ChildCommandState state);

    Settings& m_settings;
    QString m_demoPort;
    QString m_commandLineFile;
    bool m_showHints = true;
    bool m_destroying = false;
    bool m_bareAreaPressed = false;
    HelpOpener m_helpOpener;
    TickCounter m_tickCount;

    TChildWindowList ChildWindows;
    TTemplate* ActiveChild = nullptr;
    bool CameraBusy = false;
    QStringList RecentFiles;
    QString ReportFileName;
    // The report in memory and its runs; a child of this window.
    ReportSession* m_reports = nullptr;
    QStringList m_reportFolders;
    QPointer<TSplashForm> SplashForm;
    bool FirstActivation = true;
    bool FocusFirstChild = false;

    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QMenuBar* mmMainMenu = nullptr;
    QWidget* ControlBar = nullptr;
    QToolBar* ToolBar_Standard = nullptr;
    QToolBar* ToolBar_F100 = nullptr;
    QMenu* pmToolBar = nullptr;
    QTimer* tmCloseSplashForm = nullptr;
};
