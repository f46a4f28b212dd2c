#pragma once

// TTemplate: the base of every child window (database views, the camera settings
// windows). A child is a top-level window of its own, owned by the main window: it joins
// the main window's child list the first time it is shown, tells the main window when it
// becomes the active window, and leaves the list when it is destroyed. The main window
// asks the active child which commands it offers (CommandState) and runs them on it
// (ExecuteCommand).
//
// Threads: the user-interface thread only. A closed child is deleted once the events
// already queued for it are handled.

#include <QWidget>

#include <cstdint>

class QAction;
class TMainForm;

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
    // mainForm owns the window (and must outlive it, which Qt's ownership ensures).
    explicit TTemplate(TMainForm* mainForm);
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

protected:
    // The window's own close handling (a database view stores its layout here). Runs
    // once the close is allowed, before the window goes.
    virtual void FormClose() {}

    TMainForm* mainForm() const { return m_mainForm; }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TMainForm* m_mainForm;
    QAction* m_windowMenuItem;
    bool m_inWindowList = false;
    bool m_closeQueried = false;
};
