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

#include "reports/model/ReportModel.h"

#include <QColor>
#include <QGlyphRun>
#include <QRawFont>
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

// The lines of a page's texts gathered and drawn together: one glyph run for each font and
// colour, which a PDF writes with its font and colour once rather than once a line.
// Whatever is drawn between add() and draw() lies under the texts; what would cover one
// of them (a fill, a picture) asks covers() and draws the texts first.
class TextBatch
{
public:
    // The text as one line in the rectangle (device pixels of the painter's device): left,
    // centred or right as `align` says, centred from top to bottom, never wrapped. A line
    // that would leave `clip` is drawn at once, cut at its edges.
    void add(QPainter& painter, const QRectF& line, Qt::Alignment align, const ShapedText& shaped,
             const QColor& color, const QRectF& clip);
    bool covers(const QRectF& area) const;
    // Draws the texts added and empties the batch; leaves the painter's pen changed.
    void draw(QPainter& painter);

private:
    struct Run
    {
        QRawFont font;
        QColor color;
        bool joins = true;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        QGlyphRun::GlyphRunFlags flags;
    };
    QList<Run> m_runs;
    QRectF m_area;  // where the texts added so far stand
};
