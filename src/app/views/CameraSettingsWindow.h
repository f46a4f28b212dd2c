#pragma once

// What the two camera settings windows (custom settings, shooting data settings) share:
// a fixed-size window centred on the screen, a close button that Escape and Enter press,
// a context menu that a right click anywhere in the window opens, F1 for the window's
// help page, and the Retry/Ignore loop around a camera operation.
//
// Camera operations run synchronously on the user-interface thread: while one runs, the
// window (and the rest of the program) takes no input, but the camera thread's calls onto
// this thread are still served.

#include "app/Template.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QComboBox;
class QMenu;
class QPushButton;

class CameraSettingsWindow : public TTemplate
{
    Q_OBJECT

public:
    CameraSettingsWindow(ChildHost* host, int helpContext);

    int helpContext() const { return m_helpContext; }

protected:
    // The button Escape and Enter press (Enter presses a focused button instead), and the
    // menu a right click opens.
    void setCloseButton(QPushButton* button) { m_closeButton = button; }
    void setContextMenu(QMenu* menu) { m_contextMenu = menu; }

    // Runs attempt until it returns 0 or the user chooses Ignore in the error box that
    // shows the message attempt set. True when an attempt succeeded.
    bool runUntilDoneOrIgnored(const std::function<uint8_t(QString& message)>& attempt);

    // Fills a pick-only list with option texts in value order, keeping the position it
    // showed (a language switch refills the lists); a new list selects nothing.
    static void fillOptions(QComboBox* list, const QStringList& options);

    // Opens the window's help page (through the main window, which tests may redirect).
    void showHelp();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const int m_helpContext;
    QPushButton* m_closeButton = nullptr;
    QMenu* m_contextMenu = nullptr;
    bool m_placed = false;
};
