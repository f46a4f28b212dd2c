/*
 * Writes a prepared report as one HTML page in which each report page is a sheet of its own size
 * in millimetres and each object is placed absolutely at its rectangle by the helper for its kind.
 * Texts become a div holding one fixed-height paragraph per laid-out line, pictures an embedded
 * PNG image, and lines and rectangles an inline SVG. The stylesheet in the head sets the placement
 * rules that the inline styles of the objects rely on, and it adds page breaks for printing. The
 * whole string is returned as UTF-8.
 */
#include "reports/output/ReportExports.h"

#include "reports/layout/TextMeasure.h"

namespace {

QString mm(double length)
{
    QString text = QString::number(length, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text + QLatin1String("mm");
}

// An opaque colour is written as #rrggbb; any other alpha is written as rgba with the alpha as a
// fraction to three decimals, so an alpha of 128 gives 0.502.
QString colour(const QColor& colour)
{
    if (colour.alpha() == 255)
        return colour.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(QString::number(colour.alphaF(), 'f', 3));
}

// Gives the object's rectangle as CSS placement; position:absolute itself comes from the .o class
// in the head.
QString box(const QRectF& rect)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4")
        .arg(mm(rect.x()), mm(rect.y()), mm(rect.width()), mm(rect.height()));
}

// Each framed side gets its own declaration with the same width and colour, and a frame with no
// sides gives an empty string; the border-box sizing of .o keeps these borders inside the
// rectangle.
QString border(const PreparedObject& object)
{
    const QString line = QStringLiteral(":%1 solid %2").arg(mm(object.frame().line.width), colour(object.frame().line.color));
    QString style;
    if (object.frame().left)
        style += QLatin1String(";border-left") + line;
    if (object.frame().top)
        style += QLatin1String(";border-top") + line;
    if (object.frame().right)
        style += QLatin1String(";border-right") + line;
    if (object.frame().bottom)
        style += QLatin1String(";border-bottom") + line;
    return style;
}

// The family is HTML-escaped and quoted, with sans-serif as the fallback; the size is written in
// points as stored.
QString font(const FontSpec& font)
{
    QString style = QStringLiteral(";font-family:'%1',sans-serif;font-size:%2pt").arg(font.family.toHtmlEscaped(),
                                                                           QString::number(font.size));
    if (font.bold)
        style += QLatin1String(";font-weight:bold");
    if (font.italic)
        style += QLatin1String(";font-style:italic");
    if (font.underline)
        style += QLatin1String(";text-decoration:underline");
    return style;
}

QString text(const PreparedObject& object)
{
    // Holds the CSS value for each alignment, picked by the enum's integer value, so this order
    // has to match the order of the enum.
    static const char* const aligns[] = {"left", "center", "right", "justify"};
    QString style = box(object.rect) + font(object.font()) + QLatin1String(";color:") + colour(object.textColor()) +
                    QLatin1String(";text-align:") + QLatin1String(aligns[static_cast<int>(object.align())]) +
                    QLatin1String(";padding:") + mm(kTextPadding) + border(object);
    if (object.fill().isValid())
        style += QLatin1String(";background:") + colour(object.fill());
    // Vertical alignment is done with extra top padding from the free room, which is the height
    // less both paddings less the lines' total height, never below zero. With a 20 mm box, padding
    // 1 and two lines of 5 mm, the room is 8, so centred text gets 5mm and bottom-aligned text
    // gets 9mm.
    const double textHeight = object.lines.size() * object.lineHeight();
    const double room = object.rect.height() - 2 * kTextPadding;
    if (object.verticalAlign() == VerticalAlignment::Centre)
        style += QLatin1String(";padding-top:") + mm(kTextPadding + qMax(0.0, room - textHeight) / 2);
    else if (object.verticalAlign() == VerticalAlignment::Bottom)
        style += QLatin1String(";padding-top:") + mm(kTextPadding + qMax(0.0, room - textHeight));
    // Each line is a paragraph of fixed height, and white-space:pre from the head keeps the page's
    // own wrap and spaces, so the browser neither rewraps nor collapses them.
    QString html = QStringLiteral("<div class=\"o\" style=\"%1\">").arg(style);
    const QString line = QStringLiteral("<p style=\"height:%1;line-height:%1\">").arg(mm(object.lineHeight()));
    for (const QString& shown : object.lines)
        html += line + shown.toHtmlEscaped() + QLatin1String("</p>");
    return html + QLatin1String("</div>\n");
}

// A loaded picture is embedded as base64 PNG filling the box; its fit becomes object-fit by the
// enum's integer value, and centring becomes object-position. Without a picture only the framed,
// filled box is written.
QString picture(const PreparedObject& object)
{
    QString style = box(object.rect) + border(object);
    if (object.fill().isValid())
        style += QLatin1String(";background:") + colour(object.fill());
    QString html = QStringLiteral("<div class=\"o\" style=\"%1\">").arg(style);
    if (!object.picture().isNull()) {
        const QByteArray png = PngBytes(object.picture());
        static const char* const fits[] = {"fill", "contain", "none"};
        html += QStringLiteral("<img style=\"width:100%;height:100%;object-fit:%1;object-position:%2\" "
                               "src=\"data:image/png;base64,%3\" alt=\"\">")
                    .arg(QLatin1String(fits[static_cast<int>(object.fit())]),
                         object.centre() ? QStringLiteral("center") : QStringLiteral("left top"),
                         QString::fromLatin1(png.toBase64()));
    }
    return html + QLatin1String("</div>\n");
}

// Draws lines and rectangles in an SVG whose viewBox is the rectangle's size, at least 0.01 on
// each side, because a viewBox with a zero side disables rendering. A line runs from the top-left
// corner to the bottom-right one.
QString shape(const PreparedObject& object)
{
    const QString stroke = QStringLiteral("stroke=\"%1\" stroke-width=\"%2\"")
                               .arg(colour(object.frame().line.color), QString::number(object.frame().line.width));
    const QString size = QStringLiteral("viewBox=\"0 0 %1 %2\"")
                             .arg(QString::number(qMax(object.rect.width(), 0.01)),
                                  QString::number(qMax(object.rect.height(), 0.01)));
    QString inner;
    if (object.kind() == ObjectKind::Line) {
        inner = QStringLiteral("<line x1=\"0\" y1=\"0\" x2=\"%1\" y2=\"%2\" %3/>")
                    .arg(QString::number(object.rect.width()), QString::number(object.rect.height()), stroke);
    } else {
        inner = QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"%3\" %4/>")
                    .arg(QString::number(object.rect.width()), QString::number(object.rect.height()),
                         object.fill().isValid() ? colour(object.fill()) : QStringLiteral("none"), stroke);
    }
    return QStringLiteral("<svg class=\"o\" style=\"%1\" %2>%3</svg>\n").arg(box(object.rect), size, inner);
}

}  // namespace

QByteArray ExportHtml(const PreparedReport& report)
{
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n<style>\n"
                       "body{background:#888;margin:0;padding:8mm 0}\n"
                       ".page{position:relative;margin:0 auto 8mm;background:#fff;overflow:hidden}\n"
                       ".o{position:absolute;box-sizing:border-box;overflow:visible;margin:0}\n"
                       ".o p{margin:0;white-space:pre}\n"
                       "@media print{body{background:none;padding:0}.page{margin:0;break-after:page}}\n"
                       "</style>\n</head>\n<body>\n")
                       .arg(report.title.toHtmlEscaped());
    // Each sheet is positioned relative, so the absolute positions of its objects are measured
    // from the sheet's top-left corner, and overflow:hidden clips whatever lies outside it.
    for (const PreparedPage& page : report.pages) {
        html += QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n")
                    .arg(mm(page.size.width()), mm(page.size.height()));
        for (const PreparedObject& object : page.objects) {
            switch (object.kind()) {
            case ObjectKind::Text: html += text(object); break;
            case ObjectKind::Picture: html += picture(object); break;
            case ObjectKind::Line:
            case ObjectKind::Rectangle: html += shape(object); break;
            }
        }
        html += QLatin1String("</div>\n");
    }
    html += QLatin1String("</body>\n</html>\n");
    return html.toUtf8();
}
