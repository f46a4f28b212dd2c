#pragma once

// Lines of text shaped once and drawn as glyph runs. A long report draws the same few texts
// (lens names, modes, dates, column headers) thousands of times; shaping each of them again
// for every drawing was most of the time a PDF took. Each text, font and device resolution
// is shaped once per thread and its glyph runs are drawn wherever it stands.
//
// Glyph runs keep the text they show: the PDF maps every glyph back to its character, and
// report fonts do without ligatures (ReportFont), so a reader finds the words as typed.
//
// Call from the thread that paints (the cache is the thread's own).

#include "reports/ReportModel.h"

#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QString>

class QPaintDevice;
class QPainter;

struct ShapedText
{
    QList<QGlyphRun> runs;  // positioned from the line's top left corner
    double width = 0;       // device pixels
    double height = 0;      // ascent and descent
};

// The text as one line in the font, at the resolution of the device.
ShapedText ShapeText(const QString& text, const FontSpec& font, const QPaintDevice& device);

// Draws the text as one line in the rectangle (device pixels) with the painter's pen:
// left, centred or right as `align` says, centred from top to bottom, never wrapped or
// clipped.
void DrawTextLine(QPainter& painter, const QRectF& line, Qt::Alignment align, const QString& text,
                  const FontSpec& font);
void DrawTextLine(QPainter& painter, const QRectF& line, Qt::Alignment align, const ShapedText& shaped);
