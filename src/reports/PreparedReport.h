#pragma once

// A prepared report: its pages, each a list of objects placed where they are drawn, with
// every expression already replaced by its value and every text already broken into the
// lines it shows. Rendering, printing and the exports only draw or write what is here,
// so a prepared report looks the same at any resolution and can be saved and loaded
// again (as versioned JSON, pictures embedded as PNG).
//
// Plain values; lengths in millimetres from the sheet's top left corner. Loading checks
// everything like a report file (EReportFileError naming file, page, object and property).

#include "reports/ReportModel.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

struct PreparedObject
{
    ObjectKind kind = ObjectKind::Text;
    QString name;       // the report object it came from
    int band = 0;       // which printed band it belongs to, counted through the report
    QRectF rect;

    // Text: the lines as shown, each lineHeight tall from the top of the text area.
    QStringList lines;
    double lineHeight = 0;
    HorizontalAlignment align = HorizontalAlignment::Left;
    VerticalAlignment verticalAlign = VerticalAlignment::Top;
    FontSpec font;
    QColor textColor = Qt::black;

    FrameLines frame;  // a line object draws with frame.line
    QColor fill;

    // Picture: null when its file was missing or unreadable (an empty frame is drawn).
    QImage picture;
    PictureFit fit = PictureFit::Fit;
    bool centre = true;

    bool operator==(const PreparedObject& other) const;
};

struct PreparedPage
{
    QSizeF size{210, 297};
    QList<PreparedObject> objects;

    bool operator==(const PreparedPage&) const = default;
};

struct PreparedReport
{
    QString title;
    QList<PreparedPage> pages;

    bool operator==(const PreparedReport&) const = default;
};

// A picture as the PNG bytes that saved reports and exports embed.
QByteArray PngBytes(const QImage& picture);

QByteArray SerializePreparedReport(const PreparedReport& report);
PreparedReport ParsePreparedReport(const QByteArray& bytes, const QString& fileName = {});
void SavePreparedReport(const PreparedReport& report, const QString& fileName);
PreparedReport LoadPreparedReport(const QString& fileName);
