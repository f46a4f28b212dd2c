/*
 * Draws a statistic's distribution onto any QPainter: a title, an optional subtitle, then either
 * vertical columns or horizontal bars, chosen by the statistic's kind, with a count scale, grid
 * lines, value names and a legend. paint() lays out the heading, finds the highest count and hands
 * the rest of the area to paintColumns or paintBars. Those place each bin, fill it through
 * paintBin and paintSwatch, and store the bin's hit rectangle in m_bins. binAt maps a point back
 * to a bin through the rectangles the last paint stored, so a paint must come before it. Bins that
 * name no value are hatched and set half a slot apart.
 */
#include "app/stats/StatsChart.h"

#include "stats/StatsTexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Luminances far apart, so that a greyscale print keeps them apart: a dark blue for the
// values (about 27 %), a light blue behind it (about 75 %), and light grey under a black
// hatch for the texts that name no value.
const QColor kInk(0, 0, 0);
// Grid lines sit behind the bars in a grey light enough not to be taken for values.
const QColor kGrid(205, 205, 205);
const QColor kValue(31, 73, 125);
const QColor kLight(178, 200, 230);
const QColor kUnknown(232, 232, 232);

// The legend carries these as plain ints beside their texts; paintLegend casts them back.
enum class Swatch { Value, Unknown, Light };

QString chartText(const char* text)
{
    return QCoreApplication::translate("StatsChart", text);
}

QString countText(qint64 count)
{
    return QLocale().toString(count);
}

// The step between the scale's marks: 1, 2 or 5 times a power of ten, so that about
// `marks` of them reach `top`.
qint64 scaleStep(qint64 top, int marks)
{
    // Worked example: top 730 with 5 marks gives raw 146 and power 100; factor 1 gives 100, which
    // is below 146, and factor 2 gives 200, which is not, so the step is 200. Raw is at least 1,
    // which keeps the logarithm at 0 or above for small tops.
    const double raw = std::max(1.0, double(top) / std::max(1, marks));
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw)
            return std::max<qint64>(1, qint64(factor * power));
    }
    // This is a last answer for when no factor in the loop reaches raw; it still never returns
    // less than 1.
    return std::max<qint64>(1, qint64(10 * power));
}

QFont titleFont(const QFont& base)
{
    // A font set in pixels reports no point size, so its pixel size is scaled instead.
    QFont font = base;
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.2);
    else
        font.setPixelSize(std::max(1, int(font.pixelSize() * 1.2)));
    return font;
}

void paintSwatch(QPainter& painter, const QRectF& rect, Swatch swatch)
{
    // A zero-count bin has a zero-length bar, so nothing is drawn for it, not even an outline.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    switch (swatch) {
    case Swatch::Value:
        painter.fillRect(rect, kValue);
        return;
    case Swatch::Light:
        painter.fillRect(rect, kLight);
        painter.setPen(QPen(kValue, 0));
        painter.drawRect(rect);
        return;
    case Swatch::Unknown: {
        painter.fillRect(rect, kUnknown);
        // The hatch is drawn, not a brush pattern: a pattern is a bitmap that shrinks to
        // nothing on a printer and is lost in an SVG.
        painter.save();
        // Each hatch line runs at 45 degrees from the bottom edge to the top edge. Starting one
        // rect height left of the rect lets the lines also cover the left corner, and the clip
        // cuts off what falls outside.
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.setPen(QPen(kInk, 0));
        constexpr qreal kHatchGap = 5.0;
        for (qreal x = rect.left() - rect.height(); x < rect.right(); x += kHatchGap)
            painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
        painter.restore();
        painter.setPen(QPen(kInk, 0));
        painter.drawRect(rect);
        return;
    }
    }
}

}  // namespace

// Returns true for vertical columns; the seven kinds listed get horizontal bars instead.
bool StatsChart::columns() const
{
    switch (m_distribution.Kind) {
    case Statistic::ExposureMode:
    case Statistic::MeterMode:
    case Statistic::FlashType:
    case Statistic::FlashMode:
    case Statistic::FramesPerLens:
    case Statistic::FocalAperturePairs:
    case Statistic::WideOpenPerLens:
        return false;
    default:
        return true;
    }
}

QList<std::pair<QString, int>> StatsChart::legend() const
{
    QList<std::pair<QString, int>> items;
    // Wide-open-per-lens always shows its two-part key. Other kinds show a legend only when some
    // frames had no value; otherwise the list is empty and paint() reserves no room for a legend.
    if (m_distribution.Kind == Statistic::WideOpenPerLens) {
        items.append({chartText("Wide open"), int(Swatch::Value)});
        items.append({RKText(rktext::StatFramesWithLens), int(Swatch::Light)});
    } else if (m_distribution.unknown() > 0) {
        items.append({StatisticUnit(m_distribution.Kind), int(Swatch::Value)});
        items.append({chartText("No value (unknown or empty)"), int(Swatch::Unknown)});
    }
    return items;
}

void StatsChart::paint(QPainter& painter, const QRectF& area) const
{
    painter.save();
    // Antialiasing is off so that thin rules and cosmetic pens land on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, Qt::white);
    const QFont font = painter.font();
    const QFontMetricsF metrics(font);
    const qreal pad = metrics.height() * 0.5;
    QRectF inner = area.adjusted(pad, pad, -pad, -pad);
    // The hit rectangles are reset to one empty rect per bin. A paint that returns early leaves
    // them that way, and binAt then finds nothing in them.
    m_bins = QList<QRectF>(m_distribution.Bins.size());

    painter.setPen(kInk);
    const QFont title = titleFont(font);
    painter.setFont(title);
    const QFontMetricsF titleMetrics(title);
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), titleMetrics.height()), Qt::AlignHCenter,
                     titleMetrics.elidedText(StatisticTitle(m_distribution.Kind), Qt::ElideRight, inner.width()));
    inner.setTop(inner.top() + titleMetrics.height());
    painter.setFont(font);
    if (!m_subtitle.isEmpty()) {
        painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), metrics.height()), Qt::AlignHCenter,
                         metrics.elidedText(m_subtitle, Qt::ElideRight, inner.width()));
        inner.setTop(inner.top() + metrics.height());
    }
    // Half a line is left between the heading and the chart.
    inner.setTop(inner.top() + pad);

    if (m_distribution.Bins.isEmpty()) {
        painter.drawText(inner, Qt::AlignCenter, chartText("Nothing to count"));
        painter.restore();
        return;
    }
    const qreal legendHeight = legend().isEmpty() ? 0 : metrics.height() * 1.6;
    // The highest count starts at 1, so axisTop is never 0 and the divisions by it below stay
    // defined. Of is included so that a wide-open full bar also fits the scale.
    qint64 top = 1;
    for (const StatsBin& bin : m_distribution.Bins)
        top = std::max({top, bin.Count, bin.Of});
    if (columns())
        paintColumns(painter, inner, top, legendHeight);
    else
        paintBars(painter, inner, top, legendHeight);
    if (legendHeight > 0)
        paintLegend(painter, QRectF(inner.left(), inner.bottom() - legendHeight, inner.width(), legendHeight));
    painter.restore();
}

void StatsChart::paintColumns(QPainter& painter, const QRectF& area, qint64 top, qreal legendHeight) const
{
    const QFontMetricsF metrics(painter.font());
    const qreal pad = metrics.height() * 0.5;
    const QList<StatsBin>& bins = m_distribution.Bins;
    const int count = int(bins.size());
    // About one scale mark per three lines of height, with at least two. The axis top is then
    // rounded up to a whole number of steps; for example, top 730 with step 200 gives 800.
    const qint64 step = scaleStep(top, std::max(2, int(area.height() / (metrics.height() * 3))));
    const qint64 axisTop = ((top + step - 1) / step) * step;
    qreal scaleWidth = 0;
    for (qint64 mark = 0; mark <= axisTop; mark += step)
        scaleWidth = std::max(scaleWidth, metrics.horizontalAdvance(countText(mark)));
    qreal labelWidth = 0;
    for (const StatsBin& bin : bins)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bin.Label));

    // The texts that name no value stand apart, half a column right of the values.
    const auto firstUnknown = std::find_if(bins.begin(), bins.end(), [](const StatsBin& bin) { return bin.Unknown; });
    // If no bin is unknown, this equals count. If the first bin is unknown, it is 0. In both cases
    // there is no gap, since there are no known bins to set the unknown ones apart from.
    const int unknownFrom = int(firstUnknown - bins.begin());
    const qreal gap = unknownFrom > 0 && unknownFrom < count ? 0.5 : 0.0;
    const qreal left = area.left() + scaleWidth + pad;
    // The gap takes half a slot of width, so count + gap slots share the width.
    const qreal slot = (area.right() - left) / (count + gap);
    // The values' names across when they fit, else upright, every n-th where the
    // columns are too narrow for each.
    const bool across = labelWidth + metrics.averageCharWidth() <= slot;
    // Upright names need as much height as the widest name, capped at 30 % of the area so that
    // they cannot crowd out the chart.
    const qreal labelHeight = across ? metrics.height() : std::min(labelWidth, area.height() * 0.3) + pad * 0.5;
    // Example: with a 14-unit line and 5-unit slots, ceil(15.4 / 5) gives 4, so every fourth
    // upright name is drawn.
    const int every = across ? 1 : std::max(1, int(std::ceil(metrics.height() * 1.1 / slot)));
    // Below the unit's caption, with room for the top mark's half line and a count above
    // the highest column.
    const qreal chartTop = area.top() + metrics.height() * 1.8;
    const QRectF chart(left, chartTop, area.right() - left,
                       area.bottom() - legendHeight - labelHeight - pad * 0.5 - chartTop);
    // If the area is too small for the chart, only the heading remains, and the bins keep their
    // empty hit rectangles.
    if (chart.height() <= 0 || slot <= 0)
        return;

    // What the counts count, above the scale.
    painter.setPen(kInk);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height()), Qt::AlignLeft,
                     StatisticUnit(m_distribution.Kind));
    for (qint64 mark = 0; mark <= axisTop; mark += step) {
        const qreal y = chart.bottom() - chart.height() * double(mark) / double(axisTop);
        painter.setPen(QPen(kGrid, 0));
        painter.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
        painter.setPen(kInk);
        painter.drawText(QRectF(area.left(), y - metrics.height() / 2, scaleWidth, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, countText(mark));
    }
    for (int i = 0; i < count; ++i) {
        // Every bin from the first unknown one onward is shifted right by the gap.
        const qreal x = chart.left() + (i + (i >= unknownFrom ? gap : 0.0)) * slot;
        // Columns fill 80 % of their slot, leaving a space between neighbours; slots under 4 units
        // are filled whole.
        const qreal width = slot >= 4 ? slot * 0.8 : slot;
        const qreal height = chart.height() * double(bins[i].Count) / double(axisTop);
        const QRectF bar(x + (slot - width) / 2, chart.bottom() - height, width, height);
        // The hit rectangle covers the whole slot, from the chart top down through the name, so
        // pointing at the name or the empty space above a short column still finds the bin.
        m_bins[i] = QRectF(x, chart.top(), slot, chart.height() + labelHeight);
        paintBin(painter, bar, bar, i);
        painter.setPen(kInk);
        const QString value = countText(bins[i].Count);
        // A count is written above its column only when it fits in the slot's width.
        if (metrics.horizontalAdvance(value) <= slot)
            painter.drawText(QRectF(x, bar.top() - metrics.height(), slot, metrics.height()), Qt::AlignCenter, value);
        if (i % every != 0)
            continue;
        if (across) {
            painter.drawText(QRectF(x, chart.bottom() + pad * 0.5, slot, metrics.height()), Qt::AlignHCenter,
                             bins[i].Label);
        } else {
            painter.save();
            // The origin is moved to just below the column's centre and turned so that text runs
            // upward. The name is drawn to the left of the new origin, right-aligned, so it ends
            // at the axis.
            painter.translate(x + slot / 2, chart.bottom() + pad * 0.5);
            painter.rotate(-90);
            const qreal room = labelHeight - pad * 0.5;
            painter.drawText(QRectF(-room, -metrics.height() / 2, room, metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, metrics.elidedText(bins[i].Label, Qt::ElideLeft, room));
            painter.restore();
        }
    }
    painter.setPen(QPen(kInk, 0));
    painter.drawLine(chart.bottomLeft(), chart.bottomRight());
    painter.drawLine(chart.bottomLeft(), chart.topLeft());
}

void StatsChart::paintBars(QPainter& painter, const QRectF& area, qint64 top, qreal legendHeight) const
{
    const QFontMetricsF metrics(painter.font());
    const qreal pad = metrics.height() * 0.5;
    const QList<StatsBin>& bins = m_distribution.Bins;
    const int count = int(bins.size());
    const bool wideOpen = m_distribution.Kind == Statistic::WideOpenPerLens;
    // Wide-open bins show "count / of"; every other kind shows just the count.
    const auto valueText = [&](const StatsBin& bin) {
        return wideOpen ? QStringLiteral("%1 / %2").arg(countText(bin.Count), countText(bin.Of)) : countText(bin.Count);
    };
    qreal labelWidth = 0;
    qreal valueWidth = 0;
    for (const StatsBin& bin : bins) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bin.Label));
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(valueText(bin)));
    }
    // Names take at most 35 % of the width, and longer names are elided below.
    labelWidth = std::min(labelWidth, area.width() * 0.35);
    const auto firstUnknown = std::find_if(bins.begin(), bins.end(), [](const StatsBin& bin) { return bin.Unknown; });
    const int unknownFrom = int(firstUnknown - bins.begin());
    const qreal gap = unknownFrom > 0 && unknownFrom < count ? 0.5 : 0.0;
    const qreal left = area.left() + labelWidth + pad;
    // The chart leaves room on its right for the value texts, above it for the unit caption, and
    // below it for the scale's numbers and the legend.
    const QRectF chart(left, area.top() + metrics.height() * 1.3, area.right() - valueWidth - pad - left,
                       area.bottom() - legendHeight - metrics.height() - pad * 0.5 - (area.top() + metrics.height() * 1.3));
    if (chart.height() <= 0 || chart.width() <= 0)
        return;
    const qreal slot = chart.height() / (count + gap);
    // Example: with a 14-unit line and 5-unit slots, ceil(14.7 / 5) gives 3, so every third name
    // is drawn.
    const int every = std::max(1, int(std::ceil(metrics.height() * 1.05 / slot)));
    // The first step, for about five marks, serves only to measure how wide the widest mark's
    // number is.
    qint64 step = scaleStep(top, 5);
    const qreal markWidth = metrics.horizontalAdvance(countText(((top + step - 1) / step) * step));
    // The step is then chosen so that each mark has about 2.5 number widths of room; a 400-unit
    // chart with 20-unit numbers gets up to 8 marks.
    step = scaleStep(top, std::max(1, int(chart.width() / (markWidth * 2.5))));
    const qint64 axisTop = ((top + step - 1) / step) * step;

    painter.setPen(kInk);
    painter.drawText(QRectF(left, area.top(), chart.width(), metrics.height()), Qt::AlignLeft,
                     StatisticUnit(m_distribution.Kind));
    for (qint64 mark = 0; mark <= axisTop; mark += step) {
        const qreal x = chart.left() + chart.width() * double(mark) / double(axisTop);
        painter.setPen(QPen(kGrid, 0));
        painter.drawLine(QPointF(x, chart.top()), QPointF(x, chart.bottom()));
        painter.setPen(kInk);
        painter.drawText(QRectF(x - markWidth, chart.bottom() + pad * 0.5, markWidth * 2, metrics.height()),
                         Qt::AlignHCenter, countText(mark));
    }
    for (int i = 0; i < count; ++i) {
        const qreal y = chart.top() + (i + (i >= unknownFrom ? gap : 0.0)) * slot;
        // A few bins make no broad slabs: a bar is at most about two lines high.
        const qreal height = slot >= 4 ? std::min(slot * 0.7, metrics.height() * 2.2) : slot;
        const qreal barTop = y + (slot - height) / 2;
        // The part bar is the count. For wide-open bins, the full bar behind it reaches Of; for
        // every other kind, the two bars are the same.
        const QRectF part(chart.left(), barTop, chart.width() * double(bins[i].Count) / double(axisTop), height);
        const QRectF full = wideOpen
                                ? QRectF(chart.left(), barTop, chart.width() * double(bins[i].Of) / double(axisTop), height)
                                : part;
        // A bar's hit rectangle spans the whole width of its row, name and value text included.
        m_bins[i] = QRectF(area.left(), y, area.width(), slot);
        paintBin(painter, full, part, i);
        painter.setPen(kInk);
        // When rows are shorter than a line, only every n-th row gets a name. Value texts are then
        // left out entirely, since they would overlap.
        if (slot < metrics.height() * 0.9 && i % every != 0)
            continue;
        painter.drawText(QRectF(area.left(), y, labelWidth, slot), Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(bins[i].Label, Qt::ElideRight, labelWidth));
        if (slot >= metrics.height() * 0.9) {
            painter.drawText(QRectF(std::max(part.right(), full.right()) + pad * 0.5, y, valueWidth + pad, slot),
                             Qt::AlignLeft | Qt::AlignVCenter, valueText(bins[i]));
        }
    }
    painter.setPen(QPen(kInk, 0));
    painter.drawLine(chart.bottomLeft(), chart.topLeft());
    painter.drawLine(chart.bottomLeft(), chart.bottomRight());
}

void StatsChart::paintBin(QPainter& painter, const QRectF& full, const QRectF& part, int bin) const
{
    const StatsBin& shown = m_distribution.Bins[bin];
    // The light full bar is painted first so that the value part covers its start.
    if (m_distribution.Kind == Statistic::WideOpenPerLens)
        paintSwatch(painter, full, Swatch::Light);
    paintSwatch(painter, part, shown.Unknown ? Swatch::Unknown : Swatch::Value);
    if (bin == m_marked) {
        // The dashed outline is at least 2 units wide and sits outside the bar by its own width,
        // so it never hides the fill.
        const qreal width = std::max<qreal>(2.0, QFontMetricsF(painter.font()).height() / 8);
        painter.setPen(QPen(kInk, width, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(full.united(part).adjusted(-width, -width, width, width));
    }
}

void StatsChart::paintLegend(QPainter& painter, const QRectF& area) const
{
    const QFontMetricsF metrics(painter.font());
    const qreal box = metrics.height() * 0.8;
    qreal width = 0;
    const auto items = legend();
    for (const auto& [text, swatch] : items)
        width += box + metrics.height() * 0.4 + metrics.horizontalAdvance(text) + metrics.height() * 1.5;
    // The items' total width centres the row. A row wider than the area starts at its left edge
    // rather than before it.
    qreal x = area.left() + std::max<qreal>(0, (area.width() - width) / 2);
    // The legend takes the bottom line of the space reserved for it.
    const qreal y = area.bottom() - metrics.height();
    for (const auto& [text, swatch] : items) {
        paintSwatch(painter, QRectF(x, y + (metrics.height() - box) / 2, box, box), Swatch(swatch));
        x += box + metrics.height() * 0.4;
        painter.setPen(kInk);
        // One unit is added to the text's rect so that rounding cannot clip the last letter.
        painter.drawText(QRectF(x, y, metrics.horizontalAdvance(text) + 1, metrics.height()), Qt::AlignLeft, text);
        x += metrics.horizontalAdvance(text) + metrics.height() * 1.5;
    }
}

// Returns the first bin whose stored rectangle holds the point, or -1 if none does.
int StatsChart::binAt(const QPointF& point) const
{
    for (qsizetype i = 0; i < m_bins.size(); ++i) {
        if (m_bins[i].contains(point))
            return int(i);
    }
    return -1;
}
