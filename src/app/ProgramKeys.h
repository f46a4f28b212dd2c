#pragma once

// The program's keys that work in every one of its windows. The main window's command
// shortcuts (Ctrl+E and the others) reach it from every child window, even while a text
// field has the focus: a text field claims some of them for its own editing (on X11,
// Ctrl+E moves to the end of the line), and a command the menus show with its key wins
// over that. The editing keys a field needs (copy, cut, paste, select all, undo, redo)
// stay the field's. F1 opens the help page of the window in front: the help context of
// the focused widget or the nearest window above it that names one ("helpContext").
// While a modal window is open, only F1 works.
//
// Threads: the user-interface thread only.

#include <QObject>

#include <functional>

class QAction;
class QKeyEvent;
class QWidget;

class ProgramKeys : public QObject
{
    Q_OBJECT

public:
    using HelpOpener = std::function<bool(QWidget* parent, int context)>;

    // Watches every window of the application until it is destroyed. commands: the
    // widget whose application-wide actions are the program's commands. help: opens a
    // help page.
    ProgramKeys(QWidget* commands, HelpOpener help);

    // The help context F1 opens over widget: widget's own or that of the nearest widget
    // above it with one; -1 when none has one.
    static int HelpContextOf(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isProgramCommand(const QKeyEvent& key) const;

    QWidget* m_commands;
    HelpOpener m_help;
};
