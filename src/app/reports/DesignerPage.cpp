/*
 * Draws the report's bands stacked down one page column and turns mouse and key input into edits
 * of the document. Pixel positions are worked out from the report's millimetres, the screen's
 * logical DPI and the zoom each time they are needed, and hitTest maps a point back to a band,
 * object, resize handle or band bottom edge. A press decides what a drag will do and takes a copy
 * of the report and the selection. Each move then rebuilds the edit from that copy plus the total
 * mouse offset and submits it with a merge key, so one drag is one undo step. endMerge on press
 * and on release closes that step. Object content is drawn by the report renderer, and the grid,
 * captions, marks and selection are drawn on top.
 */
#include "app/reports/DesignerPage.h"

#include "app/reports/DesignerCommands.h"
#include "app/reports/DesignerProperties.h"
#include "reports/layout/BandLayout.h"
#include "reports/output/ReportRenderer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kMargin = 12;      // around the page, px
constexpr int kTitleHeight = 18; // a band's title strip, px
constexpr int kHandle = 6;       // the resize handle's size, px
constexpr int kEdge = 3;         // how near a band's bottom edge grabs it, px

// Steps of one drag or one kind of typing are one undoable step each.
enum MergeKey { MergeMove = 1, MergeResize, MergeBandHeight };

// The size of a new object of each kind, mm.
QSizeF newObjectSize(ObjectKind kind)
{
    // A line is 0 mm high: a horizontal line.
    switch (kind) {
    case ObjectKind::Text: return {40, 6};
    case ObjectKind::Line: return {40, 0};
    case ObjectKind::Rectangle: return {30, 15};
    case ObjectKind::Picture: return {30, 30};
    }
    // Reached only for a kind the switch does not list.
    return {20, 10};
}

}  // namespace

// A report change can alter band heights and so the page size, so it relays out. A selection
// change only repaints.
DesignerPage::DesignerPage(DesignerDocument& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("pgDesign"));
    setAccessibleName(tr("Page"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    connect(&m_document, &DesignerDocument::reportChanged, this, &DesignerPage::layoutChanged);
    connect(&m_document, &DesignerDocument::selectionChanged, this, qOverload<>(&QWidget::update));
    layoutChanged();
}

void DesignerPage::setGridStep(double step)
{
    // The 0.1 mm floor keeps the grid loops and Snap away from a zero or negative step.
    m_grid = qMax(0.1, step);
    update();
}

void DesignerPage::setZoom(double zoom)
{
    // The zoom is kept between a quarter of true size and eight times it.
    m_zoom = qBound(0.25, zoom, 8.0);
    layoutChanged();
}

void DesignerPage::setInsertKind(std::optional<ObjectKind> kind)
{
    m_insertKind = kind;
    setCursor(kind ? Qt::CrossCursor : Qt::ArrowCursor);
}

double DesignerPage::pixelsPerMillimetre() const
{
    // For example, at 96 dpi and zoom 1 this gives about 3.78 px per mm, so a 40 mm text is about
    // 151 px wide.
    return logicalDpiX() / 25.4 * m_zoom;
}

QRect DesignerPage::bandTitleRect(int band) const
{
    const double scale = pixelsPerMillimetre();
    // Every band is as wide as the page's column.
    const int width = qRound(m_document.report().page.columnWidth() * scale);
    int top = kMargin;
    // Each earlier band adds its title strip plus its rounded height. For example, at 3.78 px/mm,
    // band 0 of 20 mm takes 76 px, so band 1's title starts at 12 + 18 + 76 = 106.
    for (int i = 0; i < band; ++i)
        top += kTitleHeight + qRound(m_document.report().bands[i].height * scale);
    return QRect(kMargin, top, width, kTitleHeight);
}

QRect DesignerPage::bandRect(int band) const
{
    if (band < 0 || band >= m_document.report().bands.size())
        return {};
    const QRect title = bandTitleRect(band);
    // The body starts on the row just below its title strip.
    return QRect(title.left(), title.bottom() + 1, title.width(),
                 qRound(m_document.report().bands[band].height * pixelsPerMillimetre()));
}

QRect DesignerPage::objectRect(int band, int object) const
{
    if (band < 0 || band >= m_document.report().bands.size() || object < 0
        || object >= m_document.report().bands[band].objects.size())
        return {};
    const double scale = pixelsPerMillimetre();
    const QRectF mm = m_document.report().bands[band].objects[object].rect;
    const QPoint origin = bandRect(band).topLeft();
    // At least 1 px each way, so a line of zero height still has an area to hit and draw around.
    return QRect(origin.x() + qRound(mm.x() * scale), origin.y() + qRound(mm.y() * scale),
                 qMax(1, qRound(mm.width() * scale)), qMax(1, qRound(mm.height() * scale)));
}

QRect DesignerPage::resizeHandle(int band, int object) const
{
    const QRect rect = objectRect(band, object);
    // The handle is centred on the object's bottom-right corner.
    return QRect(rect.right() - kHandle / 2, rect.bottom() - kHandle / 2, kHandle, kHandle);
}

QPointF DesignerPage::toBand(int band, const QPoint& point) const
{
    const QPoint origin = bandRect(band).topLeft();
    // This is the inverse of objectRect: millimetres from the band's top-left, not snapped, and
    // negative left of or above the band.
    return QPointF(point - origin) / pixelsPerMillimetre();
}

QSize DesignerPage::sizeHint() const
{
    const int bands = int(m_document.report().bands.size());
    // With no bands, the page is one column wide and has room for the placeholder text painted at
    // the margin.
    const QRect last = bands == 0 ? QRect(kMargin, kMargin, bandTitleRect(0).width(), 0) : bandRect(bands - 1);
    return QSize(last.right() + kMargin, last.bottom() + kMargin + kTitleHeight);
}

void DesignerPage::layoutChanged()
{
    // The widget sizes itself to the layout, and updateGeometry tells any layout holding it that
    // its hint changed.
    resize(sizeHint());
    updateGeometry();
    update();
}

double DesignerPage::snapped(double value) const
{
    return m_snap ? designer::Snap(value, m_grid) : value;
}

DesignerPage::Hit DesignerPage::hitTest(const QPoint& point) const
{
    const Report& report = m_document.report();
    const DesignerSelection& selection = m_document.selection();
    // The handle of a lone selected object is tested first, with 1 px of slack, so it wins over
    // any object or band edge under it.
    if (selection.objects.size() == 1 && resizeHandle(selection.band, selection.objects[0]).adjusted(-1, -1, 1, 1).contains(point))
        return {selection.band, selection.objects[0], true, false};
    for (int band = 0; band < report.bands.size(); ++band) {
        const QRect body = bandRect(band);
        // A point within kEdge px of the body's bottom row, across its width, grabs the band's
        // height.
        if (qAbs(point.y() - body.bottom()) <= kEdge && point.x() >= body.left() && point.x() <= body.right()) {
            // Objects reaching the edge are still grabbed away from it.
            bool onObject = false;
            for (int object = 0; object < report.bands[band].objects.size(); ++object)
                onObject = onObject || objectRect(band, object).contains(point);
            if (!onObject)
                return {band, -1, false, true};
        }
        // A point on the title strip selects the band itself.
        if (bandTitleRect(band).contains(point))
            return {band, -1, false, false};
        if (!body.contains(point))
            continue;
        // The topmost (last drawn) object under the point.
        for (int object = int(report.bands[band].objects.size()) - 1; object >= 0; --object)
            if (objectRect(band, object).adjusted(-2, -2, 2, 2).contains(point))
                return {band, object, false, false};
        return {band, -1, false, false};
    }
    // A point in the margins, or below the last band, hits nothing.
    return {};
}

void DesignerPage::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    // Ending the merge first means nothing this press starts can merge into the previous drag or
    // typing.
    m_document.endMerge();
    const QPoint point = event->position().toPoint();
    const Hit hit = hitTest(point);
    m_drag = Drag::None;
    if (hit.band < 0)
        return;
    if (m_insertKind) {
        const QPointF at = toBand(hit.band, point);
        Report report = m_document.report();
        // The new object's top-left is the clicked point, held to the band's left and top edges
        // and snapped, and its size comes from newObjectSize. NewObject names it uniquely within
        // the report.
        ReportObject object = designer::NewObject(report, *m_insertKind, QRectF(QPointF(snapped(qMax(0.0, at.x())), snapped(qMax(0.0, at.y()))), newObjectSize(*m_insertKind)));
        report.bands[hit.band].objects << object;
        // Appended last, the new object's index is the band's last, and it becomes the selection.
        m_document.change(report, {hit.band, {int(report.bands[hit.band].objects.size()) - 1}},
                          tr("Insert %1").arg(object.name));
        setInsertKind(std::nullopt);
        Q_EMIT inserted();
        return;
    }
    DesignerSelection selection = m_document.selection();
    // Ctrl or Shift toggles the clicked object within the selected band. In another band, the
    // click replaces the selection.
    const bool adding = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (hit.object >= 0 && !hit.handle) {
        if (adding && selection.band == hit.band) {
            if (selection.objects.contains(hit.object))
                selection.objects.removeAll(hit.object);
            else
                selection.objects << hit.object;
        } else if (selection.band != hit.band || !selection.objects.contains(hit.object)) {
            selection = {hit.band, {hit.object}};
        }
        // Toggling the clicked object off leaves nothing under the mouse to drag.
        m_drag = selection.objects.contains(hit.object) ? Drag::Move : Drag::None;
    } else if (hit.handle) {
        // hitTest reports a handle only for a lone selected object, so the selection is kept as it
        // is.
        m_drag = Drag::Resize;
    } else {
        // A click on a title, an empty part of a body or a bottom edge selects the band alone.
        // Only the edge starts a drag.
        selection = {hit.band, {}};
        m_drag = hit.bandEdge ? Drag::BandHeight : Drag::None;
    }
    m_document.setSelection(selection);
    m_dragStart = point;
    m_dragStarted = false;
    // The copy is taken after setSelection, so the drag uses the validated selection.
    m_dragReport = m_document.report();
    m_dragSelection = m_document.selection();
}

void DesignerPage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // While not dragging, the cursor shows what a press here would do.
    if (m_drag == Drag::None || !(event->buttons() & Qt::LeftButton)) {
        const Hit hit = hitTest(point);
        setCursor(m_insertKind ? Qt::CrossCursor
                  : hit.handle ? Qt::SizeFDiagCursor
                  : hit.bandEdge ? Qt::SizeVerCursor
                                 : Qt::ArrowCursor);
        return;
    }
    // A click that wobbles a pixel does not move anything onto the grid.
    if (!m_dragStarted && (point - m_dragStart).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragStarted = true;
    // delta is the total offset since the press and is applied to the copy each time, so rounding
    // never piles up over many moves.
    const QPointF delta = QPointF(point - m_dragStart) / pixelsPerMillimetre();
    const int band = m_dragSelection.band;
    switch (m_drag) {
    case Drag::Move: {
        // The first selected object lands on the grid; the others keep their distance.
        const QRectF first = m_dragReport.bands[band].objects[m_dragSelection.objects.constFirst()].rect;
        // Only the first object's new position is snapped. For example, with it at x 12 mm on a 5
        // mm grid, dx is whatever puts 12 + delta.x on the grid, and every selected object moves
        // by that same dx.
        const double dx = snapped(first.x() + delta.x()) - first.x();
        const double dy = snapped(first.y() + delta.y()) - first.y();
        // Every move in this drag shares MergeMove within one generation, so the stack folds them
        // into one step.
        m_document.change(designer::MoveObjects(m_dragReport, m_dragSelection, dx, dy), m_dragSelection, tr("Move"),
                          MergeMove);
        break;
    }
    case Drag::Resize: {
        const QRectF rect = m_dragReport.bands[band].objects[m_dragSelection.objects.constFirst()].rect;
        // Resizing snaps the first object's right and bottom edges, and the others grow by the
        // same amounts.
        const double dw = snapped(rect.right() + delta.x()) - rect.right();
        const double dh = snapped(rect.bottom() + delta.y()) - rect.bottom();
        m_document.change(designer::ResizeObjects(m_dragReport, m_dragSelection, dw, dh), m_dragSelection,
                          tr("Resize"), MergeResize);
        break;
    }
    case Drag::BandHeight: {
        Report report = m_dragReport;
        // The band's new height is snapped and never negative.
        report.bands[band].height = qMax(0.0, snapped(report.bands[band].height + delta.y()));
        m_document.change(report, m_dragSelection, tr("Band height"), MergeBandHeight);
        break;
    }
    case Drag::None: break;
    }
}

void DesignerPage::mouseReleaseEvent(QMouseEvent*)
{
    m_drag = Drag::None;
    // Ending the merge here makes the next drag or key press a step of its own.
    m_document.endMerge();
}

void DesignerPage::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Hit hit = hitTest(event->position().toPoint());
    // A double click selects the object alone and asks for its editor. It is ignored while
    // inserting, and m_drag is cleared so that no drag follows it.
    if (event->button() == Qt::LeftButton && hit.object >= 0 && !m_insertKind) {
        m_drag = Drag::None;
        m_document.setSelection({hit.band, {hit.object}});
        Q_EMIT editRequested();
    }
}

void DesignerPage::keyPressEvent(QKeyEvent* event)
{
    const DesignerSelection& selection = m_document.selection();
    double dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Escape:
        if (m_insertKind) {
            // Escape cancels insertion and signals inserted, just as a completed insertion does.
            setInsertKind(std::nullopt);
            Q_EMIT inserted();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    // Arrow keys with no selected object are passed on unhandled.
    if (selection.objects.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A grid step, or a millimetre when nothing snaps.
    const double step = m_snap ? m_grid : 1.0;
    // Each key press is a separate step: no merge key is given, and the generation moves on.
    m_document.endMerge();
    // Shift with an arrow grows or shrinks the objects instead of moving them.
    if (event->modifiers() & Qt::ShiftModifier)
        m_document.change(designer::ResizeObjects(m_document.report(), selection, dx * step, dy * step), tr("Resize"));
    else
        m_document.change(designer::MoveObjects(m_document.report(), selection, dx * step, dy * step), tr("Move"));
}

void DesignerPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The Mid colour shows around and below the bands as the space off the page.
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    for (int band = 0; band < m_document.report().bands.size(); ++band)
        paintBand(painter, band);
    if (m_document.report().bands.isEmpty()) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(kMargin, kMargin, bandTitleRect(0).width(), 40), Qt::AlignCenter,
                         tr("Add a band from the Bands menu."));
    }
}

void DesignerPage::paintBand(QPainter& painter, int index)
{
    const ReportBand& band = m_document.report().bands[index];
    const DesignerSelection& selection = m_document.selection();
    // A band is highlighted only when it is selected with none of its objects.
    const bool bandSelected = selection.band == index && selection.objects.isEmpty();
    const QRect title = bandTitleRect(index);
    const QRect body = bandRect(index);

    painter.fillRect(title, bandSelected ? palette().color(QPalette::Highlight) : QColor(0xd8, 0xdc, 0xe4));
    painter.setPen(bandSelected ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
    QString caption = QStringLiteral("%1: %2").arg(band.name, BandKindCaption(band.kind));
    // A band bound to a data set names the set after its kind.
    if (!band.dataSet.isEmpty())
        caption += QStringLiteral(" (%1)").arg(band.dataSet);
    painter.drawText(title.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);

    painter.fillRect(body, Qt::white);
    // The grid, as dots where lines cross.
    const double scale = pixelsPerMillimetre();
    // Dots are drawn only when they are at least 4 px apart. For example, a 1 mm grid at 3.78
    // px/mm gets none, but at zoom 2 (7.6 px) it does.
    if (m_grid * scale >= 4) {
        painter.setPen(QColor(0xb0, 0xb0, 0xb0));
        for (double y = 0; y * scale < body.height(); y += m_grid)
            for (double x = 0; x * scale < body.width(); x += m_grid)
                painter.drawPoint(body.left() + qRound(x * scale), body.top() + qRound(y * scale));
    }
    painter.setPen(bandSelected ? QPen(palette().color(QPalette::Highlight), 2) : QPen(QColor(0x90, 0x90, 0x90)));
    painter.drawRect(body.adjusted(0, 0, -1, -1));

    // The objects as they print: laid out and drawn by the report's own renderer, at the
    // page's zoom, so that what is designed is what prints.
    PreparedPage drawn;
    // Each object is laid out as the engine lays it out in a band of this kind.
    for (const ReportObject& object : band.objects)
        drawn.objects << LayoutDesignedObject(object, band.kind);
    painter.save();
    // Clipping to the body cuts off any part of an object that reaches past its band.
    painter.setClipRect(body);
    painter.translate(body.topLeft());
    painter.scale(m_zoom, m_zoom);
    RenderPage(painter, drawn);
    painter.restore();
    painter.save();
    // The marks are drawn in widget pixels from objectRect, not through the renderer's transform,
    // which restore has already undone.
    for (int object = 0; object < band.objects.size(); ++object)
        paintMarks(painter, objectRect(index, object), band.objects[object]);
    painter.restore();

    if (selection.band == index)
        for (int object : selection.objects) {
            const QRect rect = objectRect(index, object);
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(-1, -1, 0, 0));
            // The handle is drawn only for a lone selection, the same case hitTest checks.
            if (selection.objects.size() == 1)
                painter.fillRect(resizeHandle(index, object), palette().color(QPalette::Highlight));
        }
}

void DesignerPage::paintMarks(QPainter& painter, const QRect& rect, const ReportObject& object)
{
    // A picture read when the report runs shows what it will read.
    if (object.kind == ObjectKind::Picture && object.embeddedPicture.isEmpty()) {
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap,
                         object.pictureExpression.isEmpty() ? tr("Picture") : object.pictureExpression);
    }
    // An object without lines of its own still shows where it lies.
    const bool lined = object.kind == ObjectKind::Line || object.kind == ObjectKind::Rectangle || object.frame.any();
    if (!lined) {
        painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}
