#include "reports/TextMeasure.h"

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

struct Lines
{
    QStringList lines;
    QList<int> paragraphEnds;
};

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
        if (!wordWrap || paragraph.isEmpty() || reportFont.metrics.horizontalAdvance(paragraph) <= lineWidth) {
            lines << paragraph;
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
            while (shown.endsWith(QLatin1Char(' ')))
                shown.chop(1);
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
QStringList BreakLines(const QString& text, const FontSpec& font, double width, bool wordWrap,
                       QList<int>* paragraphEnds)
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
    if (paragraphEnds)
        *paragraphEnds = found->paragraphEnds;
    return found->lines;
}
