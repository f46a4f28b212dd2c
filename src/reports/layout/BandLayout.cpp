#include "reports/layout/BandLayout.h"

#include "reports/expressions/Expression.h"
#include "reports/output/ReportPictures.h"
#include "reports/expressions/ReportValue.h"
#include "reports/layout/TextMeasure.h"

#include <QLocale>

#include <cmath>
#include <utility>

namespace {

// A picture from a file, read at the size it is drawn, or embedded; a file that cannot be
// read gives an empty frame and a warning.
QImage loadPicture(const CompiledObject& compiled, ExpressionContext& context)
{
    const ReportObject& object = *compiled.object;
    if (!compiled.picture.isEmpty()) {
        const QString fileName = ToText(compiled.picture.evaluate(context), QLocale::c()).trimmed();
        if (fileName.isEmpty())
            return {};
        ReportPicture picture = ReadReportPicture(fileName, object.rect.size(), object.fit);
        if (!picture.warning.isEmpty())
            context.warn(picture.warning);
        return picture.picture;
    }
    if (!object.embeddedPicture.isEmpty())
        return QImage::fromData(object.embeddedPicture);
    return {};
}

QSharedDataPointer<PreparedStyle> styleOf(const ReportObject& object, BandKind bandKind)
{
    QSharedDataPointer<PreparedStyle> style(new PreparedStyle);
    style->kind = object.kind;
    style->name = object.name;
    style->bandKind = bandKind;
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

// The most texts an object remembers with their lines.
constexpr qsizetype kFittedTextsPerObject = 256;

// The smallest a text that shrinks to fit may become, as a part of its own size.
constexpr double kSmallestShrink = 0.5;
constexpr double kShrinkStep = 0.5;  // points

qsizetype linesThatFit(double height, double lineHeight)
{
    return lineHeight > 0 ? static_cast<qsizetype>(std::floor((height - 2 * kTextPadding) / lineHeight + 1e-6)) : 0;
}

// A text object's lines as it shows them: a text that grows with its band keeps all its
// lines; one that cannot grow keeps what fits its rectangle, in a smaller font when it
// may shrink, cut at a whole line with "…" when even that is too much. A line wider than
// the object (no word wrap) is cut with "…" in every case, so no text runs over its
// neighbours.
void fitText(const CompiledObject& compiled, const QString& text, bool grows)
{
    const ReportObject& object = *compiled.object;
    const double width = object.rect.width() - 2 * kTextPadding;
    TextLines lines = BreakText(text, object.font, width, object.wordWrap);
    compiled.lastStyle = compiled.style;
    if (grows) {
        if (!LinesFit(lines, object.font, width, lines.lines.size()))
            lines = CutLines(lines, object.font, width, lines.lines.size());
        compiled.lastLines = lines;
        return;
    }
    const double height = object.rect.height();
    // Read through a const style: the shared one must not part from its printings.
    const double lineHeight = std::as_const(compiled.style)->lineHeight;
    if (LinesFit(lines, object.font, width, linesThatFit(height, lineHeight))) {
        compiled.lastLines = lines;
        return;
    }
    if (object.shrink) {
        FontSpec font = object.font;
        const double smallest = qMax(1.0, object.font.size * kSmallestShrink);
        for (font.size -= kShrinkStep; font.size >= smallest - 1e-9; font.size -= kShrinkStep) {
            const TextLines smaller = BreakText(text, font, width, object.wordWrap);
            const double smallerHeight = LineHeight(font);
            if (LinesFit(smaller, font, width, linesThatFit(height, smallerHeight))) {
                QSharedDataPointer<PreparedStyle> style = compiled.style;
                style->font = font;
                style->lineHeight = smallerHeight;
                compiled.lastStyle = style;
                compiled.lastLines = smaller;
                return;
            }
        }
    }
    compiled.lastLines = CutLines(lines, object.font, width, linesThatFit(height, lineHeight));
}

PreparedObject layoutObject(const CompiledObject& compiled, const ReportBand& band, ExpressionContext& context,
                            const QLocale& locale)
{
    const ReportObject& object = *compiled.object;
    const bool stretchBand = band.options.stretch;
    if (!compiled.style)
        compiled.style = styleOf(object, band.kind);
    if (object.kind != ObjectKind::Text) {
        PreparedObject prepared(compiled.style);
        prepared.rect = object.rect;
        if (object.kind == ObjectKind::Picture)
            prepared.setPicture(loadPicture(compiled, context));
        return prepared;
    }
    const QString text = compiled.text.expand(context, object.format, locale);
    const bool grows = object.stretch && stretchBand;
    if (text != compiled.lastText || !compiled.laidOut) {
        if (const auto known = compiled.fitted.constFind(text); known != compiled.fitted.cend()) {
            compiled.lastLines = known->lines;
            compiled.lastStyle = known->style;
        } else {
            fitText(compiled, text, grows);
            // An object whose texts hardly repeat (a comment on every frame) starts
            // afresh now and then rather than holding all of them.
            if (compiled.fitted.size() >= kFittedTextsPerObject)
                compiled.fitted.clear();
            compiled.fitted.insert(text, {compiled.lastLines, compiled.lastStyle});
        }
        compiled.lastText = text;
        compiled.laidOut = true;
    }
    // Made in the style it shows, which a long report's printings of it take in turn.
    PreparedObject prepared(compiled.lastStyle);
    prepared.rect = object.rect;
    prepared.lines = compiled.lastLines.lines;
    prepared.setParagraphEnds(compiled.lastLines.paragraphEnds);
    prepared.setWordBreaks(compiled.lastLines.wordBreaks);
    if (grows) {
        const double needed = prepared.lines.size() * prepared.lineHeight() + 2 * kTextPadding;
        prepared.rect.setHeight(qMax(object.rect.height(), needed));
    }
    return prepared;
}

}  // namespace

namespace {

double roomBelow(const ReportObject& object, const ReportBand& band)
{
    return qMax(0.0, band.height - object.rect.bottom());
}

}  // namespace

BandInstance LayoutBand(const CompiledBand& band, ExpressionContext& context, bool sizeOnly)
{
    BandInstance instance;
    instance.height = band.band->height;
    if (sizeOnly && !band.band->options.stretch) {
        instance.complete = false;
        return instance;
    }
    if (sizeOnly)
        instance.complete = false;  // its height is all that is kept
    else
        instance.objects.reserve(band.objects.size());
    // Asked once a band: every object of it shows its values in the same regional settings.
    const QLocale locale = QLocale::system();
    for (const CompiledObject& object : band.objects) {
        if (sizeOnly && !(object.object->kind == ObjectKind::Text && object.object->stretch)) {
            // Its frame is all that counts for the band's height.
            instance.height = qMax(instance.height, object.object->rect.bottom());
            continue;
        }
        PreparedObject prepared = layoutObject(object, *band.band, context, locale);
        // A grown object keeps the room the design leaves below it: the band grows with it.
        if (band.band->options.stretch)
            instance.height = qMax(instance.height, prepared.rect.bottom() + roomBelow(*object.object, *band.band));
        if (!sizeOnly)
            instance.objects.append(std::move(prepared));
    }
    return instance;
}

namespace {

// Where a band taller than the room left is cut: at `available`, or higher where a text's
// line would be cut through, so that every text breaks between two of its lines at the
// same height and a row reads across on both sides of the cut. 0 when nothing stays.
double cutHeight(const BandInstance& band, double available)
{
    double cut = available;
    // Raising the cut for one text may cut through a line of another: again until none.
    for (qsizetype round = 0; round <= band.objects.size(); ++round) {
        double raised = cut;
        for (const PreparedObject& object : band.objects) {
            const double lineHeight = object.lineHeight();
            const double first = object.rect.top() + kTextPadding;
            if (object.kind() != ObjectKind::Text || lineHeight <= 0 || cut <= first || object.rect.bottom() <= cut)
                continue;
            const double line = std::floor((cut - first) / lineHeight + 1e-9);
            if (line < object.lines.size())
                raised = qMin(raised, line == 0 ? object.rect.top() : first + line * lineHeight);
        }
        if (raised >= cut - 1e-9)
            break;
        cut = raised;
    }
    return qMax(0.0, cut);
}

}  // namespace

BandInstance SplitBand(BandInstance& rest, double room, bool forceOne)
{
    double available = cutHeight(rest, room);
    if (available <= 1e-9 && forceOne)
        available = room;  // not one whole line fits anywhere: at least the first lines go
    BandInstance kept;
    kept.height = available;
    QList<PreparedObject> following;
    for (PreparedObject& object : rest.objects) {
        if (object.rect.bottom() <= available + 1e-9) {
            kept.objects.append(object);
            continue;
        }
        const double lineHeight = object.lineHeight();
        if (object.rect.top() >= available || object.kind() != ObjectKind::Text || lineHeight <= 0) {
            object.rect.translate(0, -qMin(object.rect.top(), available));
            following.append(object);
            continue;
        }
        const double room = available - object.rect.top() - kTextPadding;
        qsizetype fit = qBound<qsizetype>(0, static_cast<qsizetype>(std::floor(room / lineHeight + 1e-9)),
                                          object.lines.size());
        if (fit == 0 && forceOne && object.rect.top() <= 1e-9)
            fit = qMin<qsizetype>(1, object.lines.size());
        PreparedObject first = object;
        first.lines = object.lines.mid(0, fit);
        QList<int> firstEnds, restEnds;
        for (const int end : object.paragraphEnds())
            (end < fit ? firstEnds : restEnds).append(end < fit ? end : end - static_cast<int>(fit));
        first.setParagraphEnds(firstEnds);
        object.setParagraphEnds(restEnds);
        first.rect.setHeight(available - object.rect.top());
        if (!first.lines.isEmpty())
            kept.objects.append(first);
        object.lines = object.lines.mid(fit);
        const double top = object.rect.top();
        object.rect = QRectF(object.rect.x(), qMax(0.0, top - available), object.rect.width(),
                             qMax(0.0, object.rect.bottom() - qMax(available, top + fit * lineHeight)));
        object.rect.setHeight(qMax(object.rect.height(), object.lines.size() * lineHeight + 2 * kTextPadding));
        following.append(object);
    }
    rest.objects = following;
    rest.height = 0;
    for (const PreparedObject& object : rest.objects)
        rest.height = qMax(rest.height, object.rect.bottom());
    return kept;
}

PreparedObject LayoutDesignedObject(const ReportObject& object, BandKind bandKind)
{
    CompiledObject compiled;
    compiled.object = &object;
    compiled.style = styleOf(object, bandKind);
    PreparedObject prepared;
    prepared.shareStyle(compiled.style);
    prepared.rect = object.rect;
    if (object.kind == ObjectKind::Text) {
        fitText(compiled, object.text, false);
        prepared.shareStyle(compiled.lastStyle);
        prepared.lines = compiled.lastLines.lines;
        prepared.setParagraphEnds(compiled.lastLines.paragraphEnds);
        prepared.setWordBreaks(compiled.lastLines.wordBreaks);
    } else if (object.kind == ObjectKind::Picture && !object.embeddedPicture.isEmpty()) {
        prepared.setPicture(QImage::fromData(object.embeddedPicture));
    }
    return prepared;
}
