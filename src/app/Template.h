#pragma once

// TTemplate: the base of every child window (database views, the camera settings
// windows). A child is a top-level window of its own, owned by its host (ChildHost; the
// main window in the program): it joins the host's child list the first time it is
// shown, tells the host when it becomes the active window, and leaves the list when it
// is destroyed. The main window asks the active child which commands it offers
// (CommandState) and runs them on it (ExecuteCommand); the child tells it of changes
// through its signals.
//
// Threads: the user-interface thread only. A closed child is deleted once the events
// already queued for it are handled.

#include <QWidget>

#include <cstdint>

class ChildHost;
class QAction;

// The commands the main window's menus and tool buttons run on the active child.
enum class ChildCommand : uint8_t {
    Copy = 0,
    Print = 1,
    PrintPreview = 2,
    Import = 3,
    Export = 4,
    DownloadShootingData = 5,
    ViewRollDetails = 6,
    ViewFrameDetails = 7,
    AddImageFile = 8,
    AddImageBatch = 9,
    AddImageTWAIN = 10,
    AddImageWIA = 11,
    // Deleting the current roll with its frames, and the current frame.
    DeleteRoll = 12,
    DeleteFrame = 13,
};

// What a child answers for a command.
enum class ChildCommandState : uint8_t {
    NotOffered = 0,  // menu item hidden
    Disabled = 1,    // shown, disabled
    Checked = 2,     // enabled and checked (a tool button shows pressed)
    Enabled = 3,
};

class TTemplate : public QWidget
{
    Q_OBJECT

public:
    // The host's window owns this one (and must outlive it, which Qt's ownership ensures).
    explicit TTemplate(ChildHost* host);
    ~TTemplate() override;

    // The base window offers nothing and does nothing; codes above 13 get these answers
    // in every window.
    virtual ChildCommandState CommandState(ChildCommand command) const;
    virtual void ExecuteCommand(ChildCommand command);

    // Asked before the window closes, and by the main window before the program ends;
    // false keeps the window open. The base window always agrees.
    virtual bool FormCloseQuery();

    // The window's entry in the main window's Window menu; owned by this window.
    QAction* WindowMenuItem() const { return m_windowMenuItem; }
    bool InWindowList() const { return m_inWindowList; }

    // Shows the window and brings it to the front (the Window menu entry's click).
    void ShowSelf();

    // Closes the window without asking FormCloseQuery again: the main window asked every
    // child before the program ends, and a question must not come twice.
    void CloseQueried();

Q_SIGNALS:
    // The states of this window's commands changed without a command run on it (an add
    // began or ended, a row went): the host refreshes its menus and tool buttons.
    void commandsChanged();
    // A camera operation of this window began (true) or ended (false); the host offers
    // no other camera operation and no program settings meanwhile.
    void cameraBusyChanged(bool busy);

protected:
    // The window's own close handling (a database view stores its layout here). Runs
    // once the close is allowed, before the window goes.
    virtual void FormClose() {}

    ChildHost* host() const { return m_host; }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ChildHost* m_host;
    QAction* m_windowMenuItem;
    bool m_inWindowList = false;
    bool m_closeQueried = false;
};
