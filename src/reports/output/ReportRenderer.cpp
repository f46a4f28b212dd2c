/*
 * Draws a prepared page through a QPainter. RenderPage hands each object, in page order, to a
 * PageDrawing. PageDrawing turns millimetres into device pixels with one scale taken from the
 * device's vertical logical DPI. Fills, frames, lines and pictures are painted at once. Text lines
 * are gathered in a TextBatch, which is drawn only when a fill or picture would cover it, and once
 * more by finish() after the last object. RenderPageImage makes a white image of the page at a
 * given resolution and renders into it.
 */
#include "reports/output/ReportRenderer.h"

#include "reports/output/ShapedText.h"
#include "reports/layout/TextMeasure.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

class PageDrawing
{
public:
    // The drawing keeps a reference to the painter, so the painter must outlive it. The scale is
    // dots per inch over 25.4 mm, so at 300 dpi one millimetre is about 11.81 pixels.
    PageDrawing(QPainter& painter)
        : m_painter(painter)
        , m_scale(painter.device()->logicalDpiY() / 25.4)
    {
    }

    // The fill goes first so it lies under the object's own content. Frame lines do not flush the
    // text batch, so batched text is painted later, over them.
    void draw(const PreparedObject& object)
    {
        const QRectF area = rect(object.rect);
        switch (object.kind()) {
        case ObjectKind::Text:
            fill(object, area);
            text(object);
            frameLines(object, area);
            break;
        case ObjectKind::Rectangle: {
            fill(object, area);
            // The rectangle's inside was already filled by fill(), so only its outline is drawn
            // here.
            m_painter.setPen(pen(object.frame().line));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawRect(area);
            break;
        }
        case ObjectKind::Line:
            m_painter.setPen(pen(object.frame().line));
            // A line runs from its rect's top left corner to its bottom right; a rect of zero
            // height gives a horizontal line.
            m_painter.drawLine(area.topLeft(), area.bottomRight());
            break;
        case ObjectKind::Picture:
            fill(object, area);
            picture(object, area);
            frameLines(object, area);
            break;
        }
    }

    // Draws the page's texts gathered so far.
    void finish() { m_texts.draw(m_painter); }

private:
    QRectF rect(const QRectF& millimetres) const
    {
        return QRectF(millimetres.x() * m_scale, millimetres.y() * m_scale, millimetres.width() * m_scale,
                      millimetres.height() * m_scale);
    }

    QPen pen(const LineStyle& line) const
    {
        // The width is never below one device pixel, so a hairline still shows: 0.05 mm at 96 dpi
        // is 0.19 px and is drawn as 1. Flat caps end each line exactly at its end points.
        QPen pen(line.color, qMax(1.0, line.width * m_scale));
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    }

    void fill(const PreparedObject& object, const QRectF& area)
    {
        // An invalid colour means the object has no fill.
        if (!object.fill().isValid())
            return;
        uncover(area);
        m_painter.fillRect(area, object.fill());
    }

    // Texts gathered before an object that would cover them are drawn first, so the later
    // object stays on top as the report orders them.
    void uncover(const QRectF& area)
    {
        if (m_texts.covers(area))
            m_texts.draw(m_painter);
    }

    void frameLines(const PreparedObject& object, const QRectF& area)
    {
        if (!object.frame().any())
            return;
        m_painter.setPen(pen(object.frame().line));
        if (object.frame().left)
            m_painter.drawLine(area.topLeft(), area.bottomLeft());
        if (object.frame().top)
            m_painter.drawLine(area.topLeft(), area.topRight());
        if (object.frame().right)
            m_painter.drawLine(area.topRight(), area.bottomRight());
        if (object.frame().bottom)
            m_painter.drawLine(area.bottomLeft(), area.bottomRight());
    }

    void text(const PreparedObject& object)
    {
        if (object.lines.isEmpty())
            return;
        // Layout stays in millimetres, and each line is converted with rect() only when it is
        // placed.
        const QRectF inner = object.rect.adjusted(kTextPadding, kTextPadding, -kTextPadding, -kTextPadding);
        const double textHeight = object.lines.size() * object.lineHeight();
        double top = inner.top();
        // Suppose the inner box is 20 mm tall and holds 3 lines of 5 mm. The text is then 15 mm
        // tall, so centring adds 2.5 mm and bottom alignment adds 5 mm. Text taller than the box
        // gives a negative offset and starts above it.
        if (object.verticalAlign() == VerticalAlignment::Centre)
            top += (inner.height() - textHeight) / 2;
        else if (object.verticalAlign() == VerticalAlignment::Bottom)
            top += inner.height() - textHeight;
        Qt::Alignment align = Qt::AlignLeft;
        if (object.align() == HorizontalAlignment::Centre)
            align = Qt::AlignHCenter;
        else if (object.align() == HorizontalAlignment::Right)
            align = Qt::AlignRight;
        for (qsizetype i = 0; i < object.lines.size(); ++i) {
            const QRectF line = rect(QRectF(inner.left(), top + i * object.lineHeight(), inner.width(), object.lineHeight()));
            // Justify leaves `align` at left. So the last line of a paragraph, and any line
            // justified() refuses, is drawn left-aligned.
            if (object.align() == HorizontalAlignment::Justify && !object.endsParagraph(i) &&
                justified(object, line, object.lines[i]))
                continue;
            // The clip is the whole object in device pixels, not the padded box.
            m_texts.add(m_painter, line, align, ShapeText(object.lines[i], object.font(), *m_painter.device()),
                        object.textColor(), rect(object.rect));
        }
    }

    // A line that fills the width: its words at its ends and the space left shared out
    // between them. False (nothing drawn) for a line of one word, or one wider than the
    // width on this device.
    bool justified(const PreparedObject& object, const QRectF& line, const QString& text)
    {
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2)
            return false;
        QList<ShapedText> shaped;
        double used = 0;
        for (const QString& word : words) {
            shaped << ShapeText(word, object.font(), *m_painter.device());
            used += shaped.last().width;
        }
        // For a line of 100 px with words of 20, 30 and 20 px, `used` is 70 and each of the two
        // gaps is 15.
        const double gap = (line.width() - used) / static_cast<double>(words.size() - 1);
        // A negative gap means the words alone are wider than the line.
        if (gap < 0)
            return false;
        double x = line.left();
        for (const ShapedText& word : shaped) {
            m_texts.add(m_painter, QRectF(x, line.top(), word.width, line.height()), Qt::AlignLeft, word,
                        object.textColor(), rect(object.rect));
            x += word.width + gap;
        }
        return true;
    }

    void picture(const PreparedObject& object, const QRectF& area)
    {
        if (object.picture().isNull())
            return;
        const QSizeF source = object.picture().size();
        QSizeF shown = area.size();
        // Fit keeps the aspect ratio, and any other fit stretches to the area. Original converts
        // dots to device pixels through the picture's resolution. For example, 600 dots at 300 dpi
        // (11811 dots per metre) on a 96 dpi device: 3.78 × 1000 / 11811 ≈ 0.32, giving 192 px,
        // which is two inches.
        if (object.fit() == PictureFit::Fit)
            shown = source.scaled(area.size(), Qt::KeepAspectRatio);
        else if (object.fit() == PictureFit::Original)
            shown = source * (m_scale * 1000 / pictureDotsPerMetre(object.picture()));
        // Without centring, the picture sits at the area's top left corner.
        QRectF target(area.topLeft(), shown);
        if (object.centre())
            target.moveCenter(area.center());
        // Only the visible part of the picture flushes texts it would cover.
        uncover(target.intersected(area));
        m_painter.save();
        // The clip cuts a picture larger than its area; save and restore keep the clip from
        // reaching later objects.
        m_painter.setClipRect(area);
        m_painter.drawImage(target, object.picture());
        m_painter.restore();
    }

    // A picture that does not say its resolution is taken as a screen's 96 dpi.
    static double pictureDotsPerMetre(const QImage& picture)
    {
        return picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : 96 / 0.0254;
    }

    QPainter& m_painter;
    double m_scale;  // device pixels per millimetre
    TextBatch m_texts;
};

}  // namespace

void RenderPage(QPainter& painter, const PreparedPage& page)
{
    painter.save();
    // Antialiasing is off for the whole page; the painter's earlier state comes back with
    // restore().
    painter.setRenderHint(QPainter::Antialiasing, false);
    PageDrawing drawing(painter);
    for (const PreparedObject& object : page.objects)
        drawing.draw(object);
    // This must follow every object, so that texts still gathered are drawn last.
    drawing.finish();
    painter.restore();
}

QImage RenderPageImage(const PreparedPage& page, double dotsPerInch)
{
    const double scale = dotsPerInch / 25.4;
    // A page 210 mm wide at 150 dpi is qRound(210 × 5.906) = 1240 px. The size is at least 1 × 1,
    // so a page of zero size still gives a usable image.
    QImage image(qMax(1, qRound(page.size.width() * scale)), qMax(1, qRound(page.size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // The image carries its resolution, so a painter on it reads the same logical DPI back for its
    // scale: 150 dpi gives 5906 dots per metre.
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // The image's pixels start undefined until filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderPage(painter, page);
    return image;
}
