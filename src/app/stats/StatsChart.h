#pragma once

// StatsChart: a distribution drawn as a chart, by the same code on the screen, into a
// PNG or SVG file and on paper. Ordered values (years, months, focal lengths, apertures,
// shutter speeds, film speeds, compensations, frames per roll) stand as columns in their
// order; named things (modes, flash, lenses, focal length and aperture pairs) as bars
// across, their names beside them. Axes carry their scale, each bar its count where
// there is room for it; the table beside the chart carries every count.
//
// Printed in greyscale the chart still reads: values are a dark fill, texts that name no
// value a light fill under a hatch, and for the lenses used wide open the frames taken
// with the lens a light bar behind the dark one of those taken wide open. Ink is black on
// white whatever the screen's colours, since the chart is also printed and saved.
//
// A value; paint() keeps where it drew each bar for binAt(). The user-interface thread,
// or any thread for a painter on an image.

#include "stats/ArchiveStats.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

class StatsChart
{
public:
    void setDistribution(const Distribution& distribution) { m_distribution = distribution; }
    const Distribution& distribution() const { return m_distribution; }
    // The line under the title: what the counts were filtered by (empty: no line).
    void setSubtitle(const QString& subtitle) { m_subtitle = subtitle; }
    // The bin drawn marked (the one the lists are held to); -1 for none.
    void setMarked(int bin) { m_marked = bin; }
    int marked() const { return m_marked; }

    // True when the bins stand as columns, false for bars across.
    bool columns() const;

    // Draws the chart into `area` in the painter's font; the painter's state is restored.
    void paint(QPainter& painter, const QRectF& area) const;
    // The bin drawn at `point` by the last paint(), or -1.
    int binAt(const QPointF& point) const;
    // Where the last paint() drew a bin, with the room around it a click takes.
    QRectF binRect(int bin) const { return m_bins.value(bin); }

private:
    void paintColumns(QPainter& painter, const QRectF& plot, qint64 top, qreal legendHeight) const;
    void paintBars(QPainter& painter, const QRectF& plot, qint64 top, qreal legendHeight) const;
    void paintBin(QPainter& painter, const QRectF& full, const QRectF& part, int bin) const;
    void paintLegend(QPainter& painter, const QRectF& area) const;
    QList<std::pair<QString, int>> legend() const;

    Distribution m_distribution;
    QString m_subtitle;
    int m_marked = -1;
    mutable QList<QRectF> m_bins;
};
