/*
 * Draws the preview fitted into the widget and lets a left-button drag set the part to scan as
 * fractions of that fitted frame. pictureRect is the one mapping used both for painting and by
 * fractionAt, so what is drawn matches what the mouse chose. setArea normalizes the rectangle,
 * clips it to the unit square and emits areaChanged only when the area really changes.
 */
#include "app/pictures/ScanPreview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// A drag shorter than this (in pixels) is a click: it chooses the whole area again.
constexpr int kSmallestDrag = 4;

}  // namespace

ScanPreview::ScanPreview(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held.
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void ScanPreview::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void ScanPreview::setArea(const QRectF& area)
{
    // For example, QRectF(0.8, 0.6, -0.6, 0.7) normalizes to (0.2, 0.6, 0.6, 0.7) and is clipped
    // to (0.2, 0.6, 0.6, 0.4).
    const QRectF part = area.isNull() ? QRectF() : area.normalized().intersected(QRectF(0, 0, 1, 1));
    if (part == m_area)
        return;
    m_area = part;
    update();
    Q_EMIT areaChanged(m_area);
}

QRect ScanPreview::pictureRect() const
{
    // Without a preview yet the frame is a page's proportion, so the area can be chosen
    // in the same place before the first preview arrives.
    const QSize picture = m_picture.isNull() ? QSize(210, 297) : m_picture.size();
    // Two pixels are kept back for the border. For example, a 400 by 300 picture in a 200 by 300
    // widget is fitted to 198 by 148 and drawn at (1, 76).
    const QSize fitted = picture.scaled(size() - QSize(2, 2), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QPointF ScanPreview::fractionAt(const QPoint& position) const
{
    const QRect frame = pictureRect();
    // A widget too small for any frame maps every point to (0, 0).
    if (frame.isEmpty())
        return {};
    return {std::clamp((position.x() - frame.left()) / double(frame.width()), 0.0, 1.0),
            std::clamp((position.y() - frame.top()) / double(frame.height()), 0.0, 1.0)};
}

void ScanPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = pictureRect();
    painter.fillRect(frame, palette().base());
    if (!m_picture.isNull())
        painter.drawImage(frame, m_picture);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (m_area.isNull())
        return;
    const QRectF part(frame.left() + m_area.left() * frame.width(), frame.top() + m_area.top() * frame.height(),
                      m_area.width() * frame.width(), m_area.height() * frame.height());
    // What will not be scanned is dimmed; the part keeps a dashed edge that shows on any
    // picture.
    QPainterPath outside;
    outside.addRect(frame);
    outside.addRect(part);
    // The path's default odd-even fill leaves the inner rectangle as a hole, so only the
    // surroundings are dimmed.
    painter.fillPath(outside, QColor(0, 0, 0, 110));
    // A solid white line under the dashed one keeps the edge visible on both dark and light
    // pictures.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(part);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    painter.drawRect(part);
}

void ScanPreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    m_dragStart = fractionAt(event->position().toPoint());
}

void ScanPreview::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    setArea(QRectF(m_dragStart, fractionAt(event->position().toPoint())));
}

void ScanPreview::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    const QPointF end = fractionAt(event->position().toPoint());
    const QRect frame = pictureRect();
    // A move under 4 pixels on either axis counts as a click, so even a long but very thin drag
    // resets to the whole area.
    const bool click = std::abs(end.x() - m_dragStart.x()) * frame.width() < kSmallestDrag
                       || std::abs(end.y() - m_dragStart.y()) * frame.height() < kSmallestDrag;
    setArea(click ? QRectF() : QRectF(m_dragStart, end));
}
