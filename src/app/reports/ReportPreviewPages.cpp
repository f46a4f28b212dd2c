/*
 * Draws prepared report pages for the preview. ReportPageView renders the current page once per
 * page and zoom into a kept image, centres it below a margin and paints boxes over the found
 * texts. ReportThumbnailModel renders each page's small picture the first time a view asks for it
 * and keeps it by row. Both turn millimetres into pixels through the screen's logical DPI.
 * Changing the page or zoom drops the kept image and asks for a new size, so the next paint
 * renders again; Ctrl+wheel only becomes zoom steps for the owner to act on.
 */
#include "app/reports/ReportPreviewPages.h"

#include "reports/output/ReportRenderer.h"

#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace {

constexpr double kMillimetresPerInch = 25.4;
// The room around the page, in pixels.
constexpr int kPageMargin = 12;

}  // namespace

ReportPageView::ReportPageView(const PreparedReport& report, QWidget* parent)
    : QWidget(parent)
    , m_report(report)
{
    setObjectName(QStringLiteral("pnlPage"));
    setAccessibleName(tr("Page"));
    setFocusPolicy(Qt::StrongFocus);
}

QSizeF ReportPageView::pageSizeMm() const
{
    // An index with no page, such as before any page is prepared, is measured as a 210 × 297 mm
    // page so the view still has a size.
    if (m_page < 0 || m_page >= m_report.pages.count())
        return {210, 297};
    return m_report.pages.at(m_page).size;
}

double ReportPageView::pixelsPerMillimetre() const
{
    return logicalDpiX() / kMillimetresPerInch;
}

void ReportPageView::setPage(int page)
{
    // Setting the page already shown keeps its drawn image; any other page drops it so paintEvent
    // renders anew.
    if (page == m_page && !m_image.isNull())
        return;
    m_page = page;
    m_image = QImage();
    // updateGeometry and adjustSize resize the widget to the new sizeHint, so the scroll area
    // follows the page.
    updateGeometry();
    adjustSize();
    update();
}

void ReportPageView::setZoom(double zoom)
{
    // The zoom is held to 0.1–8.0, so 12.0 becomes 8.0; the image drawn at the old zoom is
    // dropped.
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    m_image = QImage();
    updateGeometry();
    adjustSize();
    update();
}

void ReportPageView::setHits(const QList<PreviewHit>& hits, int current)
{
    m_hits = hits;
    m_currentHit = current;
    update();
}

double ReportPageView::zoomToFit(const QSize& viewport, bool wholePage) const
{
    // Divides the room inside the margins by the page at zoom 1: a 210 mm page at 96 DPI is about
    // 794 pixels wide, so an 818-pixel viewport gives (818 − 24) / 794 = 1.0. Fitting the whole
    // page takes the smaller of the two ratios, and anything under 0.1 is raised to 0.1.
    const QSizeF page = pageSizeMm() * pixelsPerMillimetre();
    const double width = (viewport.width() - 2 * kPageMargin) / page.width();
    const double height = (viewport.height() - 2 * kPageMargin) / page.height();
    return std::max(0.1, wholePage ? std::min(width, height) : width);
}

QSize ReportPageView::sizeHint() const
{
    const QSizeF page = pageSizeMm() * pixelsPerMillimetre() * m_zoom;
    // The zoomed page is rounded up, then the margin added on both sides.
    return QSize(qCeil(page.width()) + 2 * kPageMargin, qCeil(page.height()) + 2 * kPageMargin);
}

void ReportPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    // The background is filled first, so an index with no page shows only it.
    if (m_page < 0 || m_page >= m_report.pages.count())
        return;
    const PreparedPage& page = m_report.pages.at(m_page);
    const double ratio = devicePixelRatioF();
    if (m_image.isNull()) {
        // Rendered at the zoomed DPI times the device pixel ratio, then tagged with that ratio, so
        // on a 2× screen it paints at its logical size with twice the pixels.
        m_image = RenderPageImage(page, logicalDpiX() * m_zoom * ratio);
        m_image.setDevicePixelRatio(ratio);
    }
    const QSizeF pageSize = pageSizeMm() * pixelsPerMillimetre() * m_zoom;
    const QPointF origin((width() - pageSize.width()) / 2.0, kPageMargin);
    painter.drawImage(origin, m_image);

    // Found texts: every hit on this page lightly, the current one strongly.
    const double scale = pixelsPerMillimetre() * m_zoom;
    for (int i = 0; i < m_hits.count(); ++i) {
        const PreviewHit& hit = m_hits.at(i);
        // Hits on other pages, or naming an object this page does not have, are not drawn.
        if (hit.page != m_page || hit.object < 0 || hit.object >= page.objects.count())
            continue;
        const QRectF mm = page.objects.at(hit.object).rect;
        const QRectF box(origin + mm.topLeft() * scale, mm.size() * scale);
        const QColor colour = i == m_currentHit ? QColor(255, 140, 0, 110) : QColor(255, 230, 0, 90);
        painter.fillRect(box, colour);
        if (i == m_currentHit)
            painter.setPen(QPen(QColor(230, 100, 0), 2));
        else
            painter.setPen(Qt::NoPen);
        painter.drawRect(box);
    }
    Q_EMIT drawn(m_page);
}

void ReportPageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // angleDelta counts eighths of a degree, 120 to a usual notch, so one notch is one step
        // and smaller deltas give none; the event is accepted either way so the scroll area does
        // not scroll.
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0)
            Q_EMIT zoomStep(steps);
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

ReportThumbnailModel::ReportThumbnailModel(const PreparedReport& report, QObject* parent)
    : QAbstractListModel(parent)
    , m_report(report)
{
}

int ReportThumbnailModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_report.pages.count());
}

QVariant ReportThumbnailModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_report.pages.count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString::number(index.row() + 1);
    case Qt::DecorationRole: {
        // Renders at the DPI that makes the page kThumbnailWidth pixels wide: a 210 mm page gives
        // 110 / (210 / 25.4), about 13.3 DPI. The picture is kept in m_drawn, mutable because data
        // is const.
        auto it = m_drawn.find(index.row());
        if (it == m_drawn.end()) {
            const PreparedPage& page = m_report.pages.at(index.row());
            const double dpi = kThumbnailWidth / (page.size.width() / kMillimetresPerInch);
            it = m_drawn.insert(index.row(), RenderPageImage(page, dpi));
        }
        return QPixmap::fromImage(*it);
    }
    default:
        return {};
    }
}

void ReportThumbnailModel::reset()
{
    // Dropping every kept picture inside the reset makes the views ask for each row and its
    // picture again.
    beginResetModel();
    m_drawn.clear();
    endResetModel();
}
