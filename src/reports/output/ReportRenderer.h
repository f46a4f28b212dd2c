#pragma once

// Drawing a prepared page through QPainter, at the resolution of the painter's device
// (its logical DPI): a screen, a printer, a picture, a PDF. The page's top left corner is
// drawn at the painter's origin; millimetres become device pixels, fonts keep their point
// sizes, and each text shows the lines it was prepared with.
//
// The thread that owns the painter's device (the GUI thread for a screen).

#include "reports/model/PreparedReport.h"

class QPainter;

void RenderPage(QPainter& painter, const PreparedPage& page);

// A page as a picture of the given resolution, white where nothing is drawn.
QImage RenderPageImage(const PreparedPage& page, double dotsPerInch);
