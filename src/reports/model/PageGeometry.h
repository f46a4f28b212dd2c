#pragma once

// A check of a prepared report's pages for what a reader would see as a fault of the
// layout: two texts printed over each other, a text that leaves its object (more lines
// than the object is tall, a line wider than it) or the printable area of the page, and a
// data row whose objects stand on two pages although the row would fit on one.
//
// What a text covers is measured as the engine measures its lines, so the check sees the
// ink, not the rectangles: a text that ends before its neighbour's rectangle starts is
// fine. Needs fonts (a QGuiApplication); any thread that may measure texts.

#include "reports/model/PreparedReport.h"

#include <QList>
#include <QString>

struct GeometryFault
{
    int page = 0;  // counted from 1
    QString message;  // says what is wrong, naming the objects
};

// At most `limit` faults, in page order; a fault that repeats (the same objects, the same
// kind) only where it is first seen. Only the first `pages` pages are looked at (-1: all).
QList<GeometryFault> CheckPageGeometry(const PreparedReport& report, const PageSetup& page, qsizetype limit = 100,
                                       qsizetype pages = -1);

// The faults of the first pages of a report as warnings to show with it ("page 2: the
// texts of ... print over each other"): a layout's faults show on its first pages, and a
// long report is not measured twice.
QStringList LayoutWarnings(const PreparedReport& report, const PageSetup& page);
