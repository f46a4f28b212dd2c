/*
 * Builds the start-up picture: a frameless, always-on-top window of fixed size, centred on the
 * primary screen's available area. It paints an SVG scaled to its whole rectangle, and showNow can
 * put it on screen before the event loop runs.
 */
#include "app/SplashFrm.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>

namespace {

constexpr QSize kSplashSize(500, 300);

}  // namespace

TSplashForm::TSplashForm()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setAccessibleName(QStringLiteral("Rollkeeper"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kSplashSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), kSplashSize);
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TSplashForm::showNow()
{
    show();
    raise();
    repaint();
    // Lets the show and paint reach the screen now, while user input stays queued for the event
    // loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSplashForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn at the screen's resolution, so it is sharp at any scaling.
    QIcon(QStringLiteral(":/pictures/splash.svg")).paint(&painter, rect());
}
