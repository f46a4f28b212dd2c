#include "reports/output/ShapedText.h"

#include "reports/layout/TextMeasure.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

struct ShapedKey
{
    FontSpec font;
    int dotsPerInch = 0;
    QString text;

    bool operator==(const ShapedKey&) const = default;
};

size_t qHash(const ShapedKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font.family, key.font.size, key.font.bold, key.font.italic, key.font.underline,
                      key.dotsPerInch, key.text);
}

// The largest number of texts remembered; past it the cache starts afresh, so a report of
// texts that never repeat costs no more than this.
constexpr qsizetype kMaxShapedTexts = 20000;

// At the resolution of print and PDF, half a dot is too small to see (0.04 mm at 600 dpi);
// glyphs placed on whole dots make a PDF a third smaller and quicker to write, as it
// writes each glyph's place as a number. A screen keeps the finer positions.
constexpr int kPixelGridDpi = 300;

bool onPixelGrid(const QPaintDevice& device)
{
    return device.logicalDpiY() >= kPixelGridDpi;
}

// Wide enough for any line, yet well inside what the text engine's fixed point holds.
constexpr double kUnbounded = 1e6;

ShapedText shape(const QString& text, const FontSpec& font, const QPaintDevice& device)
{
    QTextLayout layout(text, ReportFont(font), const_cast<QPaintDevice*>(&device));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    ShapedText shaped;
    if (line.isValid()) {
        line.setLineWidth(kUnbounded);
        line.setPosition(QPointF(0, 0));
        shaped.width = line.naturalTextWidth();
        shaped.height = line.ascent() + line.descent();
    }
    layout.endLayout();
    shaped.runs = layout.glyphRuns();
    if (onPixelGrid(device)) {
        for (QGlyphRun& run : shaped.runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions)
                position = QPointF(std::round(position.x()), std::round(position.y()));
            run.setPositions(positions);
        }
    }
    return shaped;
}

}  // namespace

ShapedText ShapeText(const QString& text, const FontSpec& font, const QPaintDevice& device)
{
    thread_local QHash<ShapedKey, ShapedText> shapedTexts;
    ShapedKey key{font, device.logicalDpiY(), text};
    auto found = shapedTexts.constFind(key);
    if (found == shapedTexts.cend()) {
        if (shapedTexts.size() >= kMaxShapedTexts)
            shapedTexts.clear();
        found = shapedTexts.insert(std::move(key), shape(text, font, device));
    }
    return *found;
}

void TextBatch::add(QPainter& painter, const QRectF& line, Qt::Alignment align, const ShapedText& shaped,
                    const QColor& color, const QRectF& clip)
{
    if (shaped.runs.isEmpty())
        return;
    double x = line.left();
    if (align & Qt::AlignRight)
        x = line.right() - shaped.width;
    else if (align & Qt::AlignHCenter)
        x = line.left() + (line.width() - shaped.width) / 2;
    QPointF origin(x, line.top() + (line.height() - shaped.height) / 2);
    if (onPixelGrid(*painter.device()))
        origin = QPointF(std::round(origin.x()), std::round(origin.y()));
    const QRectF box(origin, QSizeF(shaped.width, shaped.height));
    if (!clip.contains(box)) {
        painter.save();
        painter.setClipRect(clip, Qt::IntersectClip);
        painter.setPen(color);
        for (const QGlyphRun& run : shaped.runs)
            painter.drawGlyphRun(origin, run);
        painter.restore();
        return;
    }
    m_area = m_area.united(box);
    for (const QGlyphRun& run : shaped.runs) {
        // An underline is drawn under a run from its first glyph to its last: such a run
        // stays on its own.
        const bool joins = run.flags() == QGlyphRun::GlyphRunFlags();
        auto same = std::find_if(m_runs.begin(), m_runs.end(), [&](const Run& known) {
            return joins && known.joins && known.color == color && known.font == run.rawFont();
        });
        if (same == m_runs.end()) {
            m_runs.append(Run{run.rawFont(), color, joins, {}, {}, run.flags()});
            same = m_runs.end() - 1;
        }
        same->glyphs.append(run.glyphIndexes());
        for (const QPointF& position : run.positions())
            same->positions.append(origin + position);
    }
}

bool TextBatch::covers(const QRectF& area) const
{
    return !m_runs.isEmpty() && m_area.intersects(area);
}

void TextBatch::draw(QPainter& painter)
{
    for (const Run& gathered : std::as_const(m_runs)) {
        QGlyphRun run;
        run.setRawFont(gathered.font);
        run.setGlyphIndexes(gathered.glyphs);
        run.setPositions(gathered.positions);
        run.setFlags(gathered.flags);
        painter.setPen(gathered.color);
        painter.drawGlyphRun(QPointF(), run);
    }
    m_runs.clear();
    m_area = QRectF();
}
