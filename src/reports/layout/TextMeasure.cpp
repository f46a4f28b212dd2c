#include "reports/layout/TextMeasure.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kReferenceDpi = 600;

// A device of the reference resolution for the font engine to measure on.
const QPaintDevice* referenceDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMetre = qRound(kReferenceDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
}

double toMillimetres(double dots)
{
    return dots * 25.4 / kReferenceDpi;
}

double toDots(double millimetres)
{
    return millimetres * kReferenceDpi / 25.4;
}

// A report measures thousands of texts in a handful of fonts: each font and its metrics
// are made once per thread.
struct MeasuredFont
{
    QFont font;
    QFontMetricsF metrics;
};

const MeasuredFont& measured(const FontSpec& spec)
{
    thread_local std::vector<std::pair<FontSpec, std::unique_ptr<MeasuredFont>>> fonts;
    for (const auto& [known, font] : fonts) {
        if (known == spec)
            return *font;
    }
    const QFont font = ReportFont(spec);
    fonts.emplace_back(spec, std::make_unique<MeasuredFont>(MeasuredFont{font, QFontMetricsF(font, referenceDevice())}));
    return *fonts.back().second;
}

}  // namespace

QFont ReportFont(const FontSpec& spec)
{
    QFont font(spec.family);
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Metrics that scale linearly, so the reference resolution's lines hold everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // No ligatures: a PDF maps a ligature's glyph to a character of its own ("ﬁ"), so a
    // reader would not find "fill flash" as typed. Scripts that need shaping keep it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

double LineHeight(const FontSpec& font)
{
    return toMillimetres(measured(font).metrics.lineSpacing());
}

namespace {

using Lines = TextLines;

Lines layoutLines(const QString& text, const MeasuredFont& reportFont, double lineWidth, bool wordWrap)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList paragraphs = plain.split(QLatin1Char('\n'));
    Lines result;
    QStringList& lines = result.lines;
    for (const QString& paragraph : paragraphs) {
        if (!lines.isEmpty())
            result.paragraphEnds.append(static_cast<int>(lines.size() - 1));
        // Most texts fit their line whole; only the others need a layout.
        const double whole = paragraph.isEmpty() ? 0 : reportFont.metrics.horizontalAdvance(paragraph);
        if (!wordWrap || whole <= lineWidth) {
            lines << paragraph;
            result.widest = qMax(result.widest, whole);
            continue;
        }
        QTextLayout layout(paragraph, reportFont.font, const_cast<QPaintDevice*>(referenceDevice()));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            const bool atSpace = shown.endsWith(QLatin1Char(' '));
            while (shown.endsWith(QLatin1Char(' ')))
                shown.chop(1);
            if (!atSpace && line.textStart() + line.textLength() < paragraph.size())
                result.wordBreaks.append(static_cast<int>(lines.size()));
            result.widest = qMax(result.widest, reportFont.metrics.horizontalAdvance(shown));
            lines << shown;
        }
        layout.endLayout();
    }
    return result;
}

struct BrokenText
{
    const MeasuredFont* font;
    double width;
    bool wordWrap;
    QString text;

    bool operator==(const BrokenText&) const = default;
};

size_t qHash(const BrokenText& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.width, key.wordWrap, key.text);
}

// The largest number of texts remembered; past it the cache starts afresh, so an archive
// of texts that never repeat costs no more than this.
constexpr qsizetype kMaxRememberedTexts = 50000;

}  // namespace

// A report shows the same few texts (lens names, modes, dates) thousands of times in the
// same object, and shaping them was most of preparing a long report: each text, font and
// width is broken once per thread, and the objects that show it share the one list of lines.
TextLines BreakText(const QString& text, const FontSpec& font, double width, bool wordWrap)
{
    const MeasuredFont& reportFont = measured(font);
    const double lineWidth = qMax(1.0, toDots(width));
    thread_local QHash<BrokenText, Lines> broken;
    BrokenText key{&reportFont, wordWrap ? lineWidth : 0, wordWrap, text};
    auto found = broken.constFind(key);
    if (found == broken.cend()) {
        if (broken.size() >= kMaxRememberedTexts)
            broken.clear();
        found = broken.insert(std::move(key), layoutLines(text, reportFont, lineWidth, wordWrap));
    }
    return *found;
}

QStringList BreakLines(const QString& text, const FontSpec& font, double width, bool wordWrap,
                       QList<int>* paragraphEnds)
{
    TextLines broken = BreakText(text, font, width, wordWrap);
    if (paragraphEnds)
        *paragraphEnds = broken.paragraphEnds;
    return broken.lines;
}

double TextWidth(const QString& line, const FontSpec& font)
{
    return toMillimetres(measured(font).metrics.horizontalAdvance(line));
}

bool LinesFit(const TextLines& text, const FontSpec& font, double width, qsizetype maxLines)
{
    if (text.lines.size() > qMax<qsizetype>(1, maxLines))
        return false;
    const double dots = toDots(width) + 1e-6;
    // Measured when the text was broken: a column shows the same texts row after row.
    if (text.widest >= 0)
        return text.widest <= dots;
    const QFontMetricsF& metrics = measured(font).metrics;
    for (const QString& line : text.lines) {
        if (metrics.horizontalAdvance(line) > dots)
            return false;
    }
    return true;
}

namespace {

// The line with "…" at its end, as much of it kept as fits the width.
QString withEllipsis(QString line, const QFontMetricsF& metrics, double dots)
{
    const QString ellipsis(QChar(0x2026));
    while (!line.isEmpty() && metrics.horizontalAdvance(line + ellipsis) > dots) {
        line.chop(1);
        // Never leave half of a surrogate pair.
        if (!line.isEmpty() && line.back().isHighSurrogate())
            line.chop(1);
    }
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line + ellipsis;
}

}  // namespace

TextLines CutLines(const TextLines& text, const FontSpec& font, double width, qsizetype maxLines)
{
    const QFontMetricsF& metrics = measured(font).metrics;
    const double dots = toDots(width) + 1e-6;
    const qsizetype kept = qBound<qsizetype>(1, maxLines, qMax<qsizetype>(1, text.lines.size()));
    TextLines cut;
    cut.lines = text.lines.mid(0, kept);
    for (const int end : text.paragraphEnds) {
        if (end < kept - 1)
            cut.paragraphEnds.append(end);
    }
    for (const int end : text.wordBreaks) {
        if (end < kept - 1)
            cut.wordBreaks.append(end);
    }
    for (qsizetype i = 0; i < cut.lines.size(); ++i) {
        const bool last = i + 1 == cut.lines.size() && kept < text.lines.size();
        if (last || metrics.horizontalAdvance(cut.lines[i]) > dots)
            cut.lines[i] = withEllipsis(cut.lines[i], metrics, dots);
    }
    return cut;
}
