/*
 * Filters the events of every object in the application to route two kinds of key. A shortcut
 * override is taken from the focused widget when the key belongs to an enabled, visible,
 * application-wide action of the command widget and is not a standard editing key, so that
 * action's shortcut fires instead. This stops while a modal window is open. An unmodified F1
 * outside menus opens help in the widget's window at the nearest help context found up its
 * parents.
 */
#include "app/ProgramKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

ProgramKeys::ProgramKeys(QWidget* commands, HelpOpener help)
    : QObject(commands)
    , m_commands(commands)
    , m_help(std::move(help))
{
    setObjectName(QStringLiteral("ProgramKeys"));
    // The filter is installed on the application, so it sees every object's events. It ends with
    // this object, which is a child of commands.
    qApp->installEventFilter(this);
}

int ProgramKeys::HelpContextOf(const QWidget* widget)
{
    // Child windows are owned by the main window, so every window ends at its page.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant context = widget->property("helpContext");
        if (context.isValid())
            return context.toInt();
    }
    return -1;
}

bool ProgramKeys::isProgramCommand(const QKeyEvent& key) const
{
    if (QApplication::activeModalWidget() != nullptr)
        return false;
    for (const QKeySequence::StandardKey editing : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                                    QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo}) {
        if (key.matches(editing))
            return false;
    }
    // The whole combination is one single-key sequence, so only one-key shortcuts of an action can
    // match it.
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* command : m_commands->actions()) {
        if (command->shortcutContext() == Qt::ApplicationShortcut && command->isEnabled()
            && command->isVisible() && command->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

bool ProgramKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Not claimed by the field, the key goes to the program's command.
        if (isProgramCommand(*static_cast<QKeyEvent*>(event))) {
            // Ignoring the override while returning true keeps the key from the focused widget and
            // leaves it to shortcut handling, where the action fires.
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // An open menu answers F1 for its highlighted item itself.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || qobject_cast<QMenu*>(widget) != nullptr)
            break;
        const int context = HelpContextOf(widget);
        if (context < 0)
            break;
        m_help(widget->window(), context);
        return true;
    }
    default:
        break;
    }
    return false;
}
