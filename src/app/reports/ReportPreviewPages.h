#pragma once

// The parts of the report preview that draw pages: the page shown at a zoom, with the
// found texts marked, and the thumbnails of every page. Both draw through the report
// engine's renderer at the screen's resolution and keep what they drew, so scrolling and
// repainting do not render again.
//
// Threads: the user-interface thread only. Both keep a reference to the prepared report,
// which their owner (the preview window) holds for their lifetime.

#include "reports/model/PreparedReport.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

// A found text: the page and the object on it that shows it.
struct PreviewHit
{
    int page = 0;
    int object = 0;
};

class ReportPageView : public QWidget
{
    Q_OBJECT

public:
    ReportPageView(const PreparedReport& report, QWidget* parent);

    void setPage(int page);
    int page() const { return m_page; }
    // 1.0 is the page at its real size on this screen.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // The found texts of every page; the current one is marked apart.
    void setHits(const QList<PreviewHit>& hits, int current);

    // The zoom at which a page of the report fits a viewport's width, or the whole page.
    double zoomToFit(const QSize& viewport, bool wholePage) const;
    // Device pixels per millimetre at zoom 1.
    double pixelsPerMillimetre() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // Ctrl+wheel: steps up (positive) or down.
    void zoomStep(int steps);
    // The page was drawn on the screen.
    void drawn(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSizeF pageSizeMm() const;

    const PreparedReport& m_report;
    int m_page = 0;
    double m_zoom = 1.0;
    QList<PreviewHit> m_hits;
    int m_currentHit = -1;
    QImage m_image;  // the page drawn at the zoom; null when it must be drawn again
};

// The pages as small pictures with their numbers, drawn when the list first shows them.
class ReportThumbnailModel : public QAbstractListModel
{
    Q_OBJECT

public:
    ReportThumbnailModel(const PreparedReport& report, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void reset();

    static constexpr int kThumbnailWidth = 110;

private:
    const PreparedReport& m_report;
    mutable QHash<int, QImage> m_drawn;
};
