#include "app/widgets/DpiScaling.h"

#include <QWidget>

double DpiScale(const QWidget* widget)
{
    return widget->logicalDpiX() / 96.0;
}

int DpiScaled(const QWidget* widget, int designPixels)
{
    return qRound(designPixels * widget->logicalDpiX() / 96.0);
}

int DpiUnscaled(const QWidget* widget, int pixels)
{
    return qRound(pixels * 96.0 / widget->logicalDpiX());
}
