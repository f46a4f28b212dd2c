#include "reports/TextMeasure.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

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
    return font;
}

double LineHeight(const FontSpec& font)
{
    return toMillimetres(QFontMetricsF(ReportFont(font), referenceDevice()).lineSpacing());
}

QStringList BreakLines(const QString& text, const FontSpec& font, double width, bool wordWrap)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList paragraphs = plain.split(QLatin1Char('\n'));
    if (!wordWrap)
        return paragraphs;
    const QFont reportFont = ReportFont(font);
    const double lineWidth = qMax(1.0, toDots(width));
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, reportFont, const_cast<QPaintDevice*>(referenceDevice()));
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
    return lines;
}
