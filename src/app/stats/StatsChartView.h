#pragma once

// The statistics window's chart on the screen: a StatsChart drawn in the widget's font,
// a bin's count as its tool tip, and a click (or Enter on the bin chosen with the arrow
// keys) on a bin asks for the rolls and frames behind it. The counts reach a screen
// reader through the table beside the chart, which follows the bin chosen here.
//
// The user-interface thread only.

#include "app/stats/StatsChart.h"

#include <QWidget>

class StatsChartView : public QWidget
{
    Q_OBJECT

public:
    explicit StatsChartView(QWidget* parent = nullptr);

    StatsChart& chart() { return m_chart; }
    const StatsChart& chart() const { return m_chart; }
    // Takes a new distribution and draws it; the chosen bin is forgotten.
    void setDistribution(const Distribution& distribution, const QString& subtitle);
    void setMarked(int bin);
    // The bin the arrow keys stand on (-1: none).
    int current() const { return m_current; }
    void setCurrent(int bin);

    // The chart drawn at `size` (logical pixels) on a white picture of `scale` times as
    // many pixels.
    QImage picture(const QSize& size, qreal scale) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void binActivated(int bin);
    void currentChanged(int bin);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    StatsChart m_chart;
    int m_current = -1;
};
