#pragma once

// The designer's page: the report's bands as strips down the page's printable width,
// each under a title strip with its name and kind, and the objects on them.
//
// Mouse: a click selects an object (Ctrl or Shift adds it to the selection or takes it
// out) or, on a title strip or an empty place, a band; a drag moves the selected objects,
// the handle at an object's bottom right corner resizes it, a band's bottom edge sets its
// height. With a kind chosen from the palette, a click on a band inserts an object there.
// A double click on an object opens the editor of its text.
// Keys: the arrows move the selected objects by a grid step (Shift: resize them), Delete
// removes them. Positions snap to the grid when snapping is on.
//
// Every change goes to the document as one undoable step (a whole drag is one step).
// User-interface thread only.

#include "app/reports/DesignerDocument.h"

#include <QWidget>

#include <optional>

class DesignerPage : public QWidget
{
    Q_OBJECT

public:
    explicit DesignerPage(DesignerDocument& document, QWidget* parent = nullptr);

    // The grid (mm) and whether positions snap to it.
    double gridStep() const { return m_grid; }
    void setGridStep(double step);
    bool snapToGrid() const { return m_snap; }
    void setSnapToGrid(bool snap) { m_snap = snap; }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

    // The kind the next click inserts; none: clicks select.
    std::optional<ObjectKind> insertKind() const { return m_insertKind; }
    void setInsertKind(std::optional<ObjectKind> kind);

    // Where things are drawn, in the widget's pixels.
    double pixelsPerMillimetre() const;
    QRect bandTitleRect(int band) const;
    QRect bandRect(int band) const;
    QRect objectRect(int band, int object) const;
    QRect resizeHandle(int band, int object) const;
    // A point of the widget in mm from a band's top left corner.
    QPointF toBand(int band, const QPoint& point) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // An object was inserted; the palette goes back to selecting.
    void inserted();
    // An object was double-clicked: its text (or picture) wants its editor.
    void editRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Drag { None, Move, Resize, BandHeight };
    struct Hit
    {
        int band = -1;
        int object = -1;
        bool handle = false;
        bool bandEdge = false;
    };
    Hit hitTest(const QPoint& point) const;
    double snapped(double value) const;
    void paintBand(QPainter& painter, int band);
    void paintMarks(QPainter& painter, const QRect& rect, const ReportObject& object);
    void layoutChanged();

    DesignerDocument& m_document;
    double m_grid = 2;
    bool m_snap = true;
    double m_zoom = 1;
    std::optional<ObjectKind> m_insertKind;

    Drag m_drag = Drag::None;
    QPoint m_dragStart;
    bool m_dragStarted = false;
    Report m_dragReport;
    DesignerSelection m_dragSelection;
};
