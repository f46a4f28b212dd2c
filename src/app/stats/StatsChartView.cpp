/*
 * Puts a StatsChart on the screen and turns mouse, keyboard and tool-tip events into a chosen bin
 * and activations. The chart's paint() records where each bin was drawn, and binAt() and binRect()
 * read those rectangles back, so hits, tool tips and the focus outline refer to the last
 * paintEvent. m_current, the bin the arrow keys stand on, changes through setCurrent(), which
 * clamps it and emits currentChanged, except for the silent reset in setDistribution(); a click or
 * Enter on a bin emits binActivated.
 */
#include "app/stats/StatsChartView.h"

#include "app/widgets/DpiScaling.h"

#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

StatsChartView::StatsChartView(QWidget* parent)
    : QWidget(parent)
{
    // StrongFocus lets both Tab and a click give the widget focus, so the arrow keys reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // Without mouse tracking, mouseMoveEvent arrives only while a button is held, and the cursor
    // would not change on hover.
    setMouseTracking(true);
    // Qt does not erase the background before paintEvent, so what shows is only what the chart's
    // paint() draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatsChartView::setDistribution(const Distribution& distribution, const QString& subtitle)
{
    m_chart.setDistribution(distribution);
    m_chart.setSubtitle(subtitle);
    m_chart.setMarked(-1);
    // Reset without currentChanged; recount() chooses the same bin again by its label when it is
    // still counted.
    m_current = -1;
    update();
}

void StatsChartView::setMarked(int bin)
{
    m_chart.setMarked(bin);
    update();
}

void StatsChartView::setCurrent(int bin)
{
    const int count = int(m_chart.distribution().Bins.size());
    // Examples: with 5 bins, 7 becomes 4 and -1 becomes 0, so -1 clears the choice only when there
    // are no bins.
    bin = count == 0 ? -1 : std::clamp(bin, 0, count - 1);
    // Returning early sends no signal, which ends the echo between the chart and the table.
    if (bin == m_current)
        return;
    m_current = bin;
    update();
    Q_EMIT currentChanged(bin);
}

QImage StatsChartView::picture(const QSize& size, qreal scale) const
{
    // Example: size 560x380 at scale 2 gives 1120x760 pixels; the device pixel ratio lets the
    // painter keep working in logical units.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font());
    // A copy, so that paint() records bin rectangles for the picture's size and leaves the
    // on-screen rectangles used by binAt() untouched.
    StatsChart drawn = m_chart;
    drawn.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QSize StatsChartView::minimumSizeHint() const
{
    return {DpiScaled(this, 280), DpiScaled(this, 200)};
}

QSize StatsChartView::sizeHint() const
{
    return {DpiScaled(this, 560), DpiScaled(this, 380)};
}

void StatsChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    m_chart.paint(painter, rect());
    if (hasFocus()) {
        // Where the arrow keys stand: the chosen bin, or the whole chart.
        const QRectF focus = m_current >= 0 ? m_chart.binRect(m_current) : QRectF(rect().adjusted(1, 1, -2, -2));
        QPen pen(palette().color(QPalette::Highlight), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(focus);
    }
}

void StatsChartView::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(m_chart.binAt(event->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void StatsChartView::mouseReleaseEvent(QMouseEvent* event)
{
    const int bin = m_chart.binAt(event->position());
    // Only a left release over a bin activates it; anything else goes to the base class.
    if (event->button() == Qt::LeftButton && bin >= 0) {
        setCurrent(bin);
        Q_EMIT binActivated(bin);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void StatsChartView::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_chart.distribution().Bins.size());
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // With no bin chosen, the first arrow key goes to bin 0; at bin 0, Left asks for -1, which
        // is clamped back to 0 with no signal.
        setCurrent(m_current < 0 ? 0 : m_current - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setCurrent(m_current < 0 ? 0 : m_current + 1);
        return;
    case Qt::Key_Home:
        setCurrent(0);
        return;
    case Qt::Key_End:
        // With no bins, this asks for -1, and setCurrent keeps it at -1.
        setCurrent(count - 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_current >= 0) {
            Q_EMIT binActivated(m_current);
            return;
        }
        // Enter or Space with no bin chosen falls through to the base class.
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

bool StatsChartView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int bin = m_chart.binAt(help->pos());
        if (bin < 0) {
            QToolTip::hideText();
            event->ignore();
            // Returning true after ignore() marks the tool-tip event as handled, so the base class
            // shows no tool tip of its own.
            return true;
        }
        const StatsBin& shown = m_chart.distribution().Bins[bin];
        QString text = QStringLiteral("%1: %2").arg(shown.Label, QLocale().toString(shown.Count));
        // For this statistic, each bin also carries Of, shown after its count as "Count / Of".
        if (m_chart.distribution().Kind == Statistic::WideOpenPerLens)
            text += QStringLiteral(" / %1").arg(QLocale().toString(shown.Of));
        QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}
