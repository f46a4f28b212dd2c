/*
 * Holds what both camera settings windows share: a loop that repeats a camera operation for as
 * long as the user picks Retry, a list refill that keeps the list's position, centring on the
 * screen the first time the window is shown, and Escape and Enter routed to a button. A subclass
 * passes in its close button and context menu through the header's setters. Until it does, Escape,
 * Enter with no focused button, and right clicks all go to the base window.
 */
#include "app/views/CameraSettingsWindow.h"

#include "app/ChildHost.h"
#include "app/widgets/MessageBox.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

CameraSettingsWindow::CameraSettingsWindow(ChildHost* host, int helpContext)
    : TTemplate(host)
    , m_helpContext(helpContext)
{
    // A single border with the system menu and a minimise button: no maximising, and
    // the layouts fix the size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

bool CameraSettingsWindow::runUntilDoneOrIgnored(
    const std::function<uint8_t(QString& message)>& attempt)
{
    // The loop has no bound: only a zero result, or the user declining in AskRetry, ends it.
    for (;;) {
        // Each pass starts with an empty message, so text from a failed attempt never carries into
        // the next error box.
        QString message;
        if (attempt(message) == 0)
            return true;
        if (!AskRetry(this, message))
            return false;
    }
}

void CameraSettingsWindow::fillOptions(QComboBox* list, const QStringList& options)
{
    // The index is read before clear() resets it. Adding items to an empty pick-only list selects
    // the first one, so setting the saved index back undoes that: a list that showed -1 selects
    // nothing again.
    const int selected = list->currentIndex();
    list->clear();
    list->addItems(options);
    list->setCurrentIndex(selected);
}

void CameraSettingsWindow::showHelp()
{
    host()->helpOpener()(this, m_helpContext);
}

void CameraSettingsWindow::showEvent(QShowEvent* event)
{
    TTemplate::showEvent(event);
    // Centring happens only on the first show, so a window the user has moved stays where it is
    // when shown again.
    if (m_placed)
        return;
    m_placed = true;
    // With no screen known for the window, the primary screen is used; with neither, the position
    // is left as it is.
    const QScreen* screen = this->screen() != nullptr ? this->screen()
                                                      : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        // frameGeometry includes the title bar and border, so the whole window is centred; move()
        // takes the frame's top-left.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void CameraSettingsWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Only a bare Escape presses the close button; with any modifier it goes to the base
        // handler.
        if (m_closeButton != nullptr && event->modifiers() == Qt::NoModifier) {
            m_closeButton->click();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused push button takes Enter itself, so Enter on Read or Apply runs that button
        // instead of closing.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused != nullptr) {
            focused->click();
            return;
        }
        if (m_closeButton != nullptr) {
            m_closeButton->click();
            return;
        }
        break;
    default:
        break;
    }
    // Other keys, and Escape or Enter when no close button is set, reach the base window.
    TTemplate::keyPressEvent(event);
}

void CameraSettingsWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Without a menu set, the right click is left to the base window.
    if (m_contextMenu == nullptr) {
        TTemplate::contextMenuEvent(event);
        return;
    }
    m_contextMenu->popup(event->globalPos());
    event->accept();
}
