/*
 * Lays out one band for the current row, then cuts laid-out bands at a page boundary. For each
 * compiled object, LayoutBand makes a prepared object that shares a style cached on the compiled
 * object. Text is broken into lines, which are cached against the last text, and pictures are
 * loaded. A stretching band grows to its lowest object. SplitBand keeps what fits in the available
 * height and moves the rest, with text carried over in whole lines, into an instance that starts
 * at 0.
 */
#include "reports/BandLayout.h"

#include "reports/Expression.h"
#include "reports/ReportValue.h"
#include "reports/TextMeasure.h"

#include <QImageReader>
#include <QLocale>

#include <cmath>

namespace {

// A picture from a file, or embedded; a file that is missing or no picture gives an
// empty frame.
QImage loadPicture(const CompiledObject& compiled, ExpressionContext& context)
{
    const ReportObject& object = *compiled.object;
    if (!compiled.picture.isEmpty()) {
        // The file name is evaluated in the C locale and trimmed. An empty name, or a file the
        // reader cannot read, yields a null image. Auto-transform applies the file's own
        // orientation.
        const QString fileName = ToText(compiled.picture.evaluate(context), QLocale::c()).trimmed();
        if (fileName.isEmpty())
            return {};
        QImageReader reader(fileName);
        reader.setAutoTransform(true);
        return reader.read();
    }
    // Embedded bytes are used only when the object has no picture expression.
    if (!object.embeddedPicture.isEmpty())
        return QImage::fromData(object.embeddedPicture);
    return {};
}

QSharedDataPointer<PreparedStyle> styleOf(const ReportObject& object)
{
    QSharedDataPointer<PreparedStyle> style(new PreparedStyle);
    style->kind = object.kind;
    style->name = object.name;
    style->align = object.align;
    style->verticalAlign = object.verticalAlign;
    style->font = object.font;
    style->textColor = object.textColor;
    style->frame = object.frame;
    style->fill = object.fill;
    style->fit = object.fit;
    style->centre = object.centre;
    if (object.kind == ObjectKind::Text)
        style->lineHeight = LineHeight(object.font);
    return style;
}

PreparedObject layoutObject(const CompiledObject& compiled, ExpressionContext& context, bool stretchBand)
{
    const ReportObject& object = *compiled.object;
    // The style is built once per compiled object, then shared by every prepared object made from
    // it.
    if (!compiled.style)
        compiled.style = styleOf(object);
    PreparedObject prepared;
    prepared.shareStyle(compiled.style);
    prepared.rect = object.rect;
    switch (object.kind) {
    case ObjectKind::Text: {
        const QString text = compiled.text.expand(context, object.format, QLocale::system());
        // Line breaking runs again only when the expanded text differs from the cached one or no
        // lines are cached, so repeated rows with the same text reuse the cached lines.
        if (text != compiled.lastText || compiled.lastLines.isEmpty()) {
            compiled.lastLines = BreakLines(text, object.font, object.rect.width() - 2 * kTextPadding, object.wordWrap,
                                            &compiled.lastParagraphEnds);
            compiled.lastText = text;
        }
        prepared.lines = compiled.lastLines;
        prepared.setParagraphEnds(compiled.lastParagraphEnds);
        // Grows the object only when both the object and its band stretch, and never shrinks it
        // below its designed height. For example, 3 lines of height 12 need 36 plus twice the
        // padding.
        if (object.stretch && stretchBand) {
            const double needed = prepared.lines.size() * prepared.lineHeight() + 2 * kTextPadding;
            prepared.rect.setHeight(qMax(object.rect.height(), needed));
        }
        break;
    }
    case ObjectKind::Picture:
        prepared.setPicture(loadPicture(compiled, context));
        break;
    case ObjectKind::Line:
    case ObjectKind::Rectangle:
        break;
    }
    return prepared;
}

}  // namespace

BandInstance LayoutBand(const CompiledBand& band, ExpressionContext& context, bool sizeOnly)
{
    BandInstance instance;
    instance.height = band.band->height;
    // A size-only pass over a fixed band keeps its designed height with no objects, and is marked
    // incomplete.
    if (sizeOnly && !band.band->options.stretch) {
        instance.complete = false;
        return instance;
    }
    instance.objects.reserve(band.objects.size());
    for (const CompiledObject& object : band.objects) {
        // In a size-only pass, only stretching text can change the height, so every other object
        // keeps just its design rectangle.
        if (sizeOnly && !(object.object->kind == ObjectKind::Text && object.object->stretch)) {
            // Its frame is all that counts for the band's height.
            PreparedObject frame;
            frame.rect = object.object->rect;
            instance.height = qMax(instance.height, frame.rect.bottom());
            instance.objects.append(std::move(frame));
            instance.complete = false;
            continue;
        }
        PreparedObject prepared = layoutObject(object, context, band.band->options.stretch);
        if (band.band->options.stretch)
            instance.height = qMax(instance.height, prepared.rect.bottom());
        instance.objects.append(std::move(prepared));
    }
    return instance;
}

// `rest` is changed in place to become the part that moves on. `forceOne` lets a text at the very
// top of the band keep one line when none fit, so the layout still moves forward.
BandInstance SplitBand(BandInstance& rest, double available, bool forceOne)
{
    BandInstance kept;
    kept.height = available;
    QList<PreparedObject> following;
    for (PreparedObject& object : rest.objects) {
        if (object.rect.bottom() <= available + 1e-9) {
            kept.objects.append(object);
            continue;
        }
        const double lineHeight = object.lineHeight();
        // Objects below the cut, non-text objects and objects without a line height move whole.
        // One that straddles the cut moves to the top of the rest.
        if (object.rect.top() >= available || object.kind() != ObjectKind::Text || lineHeight <= 0) {
            object.rect.translate(0, -qMin(object.rect.top(), available));
            following.append(object);
            continue;
        }
        // For example, with top 10, available 50, padding 2 and line height 12, room is 38 and 3
        // lines fit.
        const double room = available - object.rect.top() - kTextPadding;
        qsizetype fit = qBound<qsizetype>(0, static_cast<qsizetype>(std::floor(room / lineHeight + 1e-9)),
                                          object.lines.size());
        if (fit == 0 && forceOne && object.rect.top() <= 1e-9)
            fit = qMin<qsizetype>(1, object.lines.size());
        PreparedObject first = object;
        first.lines = object.lines.mid(0, fit);
        QList<int> firstEnds, restEnds;
        // Paragraph ends before the cut stay with the first part. The others are shifted back by
        // the number of lines kept.
        for (const int end : object.paragraphEnds())
            (end < fit ? firstEnds : restEnds).append(end < fit ? end : end - static_cast<int>(fit));
        first.setParagraphEnds(firstEnds);
        object.setParagraphEnds(restEnds);
        first.rect.setHeight(available - object.rect.top());
        if (!first.lines.isEmpty())
            kept.objects.append(first);
        object.lines = object.lines.mid(fit);
        const double top = object.rect.top();
        // The remainder starts at 0, or lower when it began below the cut. It is at least tall
        // enough for its remaining lines plus padding.
        object.rect = QRectF(object.rect.x(), qMax(0.0, top - available), object.rect.width(),
                             qMax(0.0, object.rect.bottom() - qMax(available, top + fit * lineHeight)));
        object.rect.setHeight(qMax(object.rect.height(), object.lines.size() * lineHeight + 2 * kTextPadding));
        following.append(object);
    }
    rest.objects = following;
    rest.height = 0;
    // The height of the rest is the bottom of its lowest object.
    for (const PreparedObject& object : rest.objects)
        rest.height = qMax(rest.height, object.rect.bottom());
    return kept;
}
