#pragma once

// The scan window's preview: a low-resolution picture of the whole scan area, and on it
// the part to scan, which the user drags out with the mouse. The part is kept as
// fractions of the whole area, so it means the same at any resolution; a click without
// a drag gives the whole area back.
//
// Threads: the user-interface thread only.

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

class ScanPreview : public QWidget
{
    Q_OBJECT

public:
    explicit ScanPreview(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

    // The part to scan, each side a fraction of the whole (0 to 1); null: the whole area.
    QRectF area() const { return m_area; }
    void setArea(const QRectF& area);

    // Where the picture is drawn, in the widget's coordinates.
    QRect pictureRect() const;

Q_SIGNALS:
    void areaChanged(const QRectF& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF fractionAt(const QPoint& position) const;

    QImage m_picture;
    QRectF m_area;
    QPointF m_dragStart;
    bool m_dragging = false;
};
