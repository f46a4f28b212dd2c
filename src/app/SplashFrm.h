#pragma once

// TSplashForm: the picture shown while the program starts, a borderless 500 x 300 window
// centred on the screen. The main window closes it 3000 ms after its first activation.

#include <QWidget>

class TSplashForm : public QWidget
{
    Q_OBJECT

public:
    TSplashForm();

    // Shows the window and paints it at once, before the event loop runs.
    void showNow();

protected:
    void paintEvent(QPaintEvent* event) override;
};
