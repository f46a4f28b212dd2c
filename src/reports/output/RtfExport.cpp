/*
 * Writes a prepared report as RTF. Each page becomes a section of its own size with zero margins.
 * Each text or picture object becomes a frame placed in twips from the page's top left corner.
 * RtfTables hands out font and colour indexes while the body is written, so the body is built
 * first and the header, made from the finished tables, is put before it. The text passes through
 * escaped(), so the output is ASCII and can be stored as Latin-1.
 */
#include "reports/output/ReportExports.h"

#include <cmath>

namespace {

// There are 1440 twips to the inch, so 10 mm is 566.9, rounded to 567.
int twips(double millimetres)
{
    return static_cast<int>(std::lround(millimetres * 1440 / 25.4));
}

// RTF is 7-bit: the control characters escaped, everything beyond ASCII as \u with a
// "?" for readers without Unicode.
QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        // Backslash and braces are RTF syntax, so they are escaped. Other control characters, line
        // breaks included, are dropped.
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + c;
        else if (code == '\t')
            out += QLatin1String("\\tab ");
        else if (code < 0x20)
            continue;
        else if (code < 0x80)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(static_cast<short>(code));
    }
    return out;
}

class RtfTables
{
public:
    // Indexes follow first use; a family seen again gets its earlier index. The first font is
    // index 0, which \deff0 makes the default.
    int font(const QString& family)
    {
        qsizetype index = m_fonts.indexOf(family);
        if (index < 0) {
            index = m_fonts.size();
            m_fonts.append(family);
        }
        return static_cast<int>(index);
    }

    int colour(const QColor& colour)
    {
        // rgb() drops alpha, so colours that differ only in transparency share one entry.
        const QRgb rgb = colour.rgb();
        qsizetype index = m_colours.indexOf(rgb);
        if (index < 0) {
            index = m_colours.size();
            m_colours.append(rgb);
        }
        return static_cast<int>(index) + 1;  // 0 is the reader's default colour
    }

    QString header() const
    {
        QString out = QStringLiteral("{\\fonttbl");
        for (qsizetype i = 0; i < m_fonts.size(); ++i)
            out += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(escaped(m_fonts[i]));
        // The semicolon right after \colortbl is the empty entry 0, which is why colour() adds
        // one.
        out += QStringLiteral("}\r\n{\\colortbl;");
        for (const QRgb rgb : m_colours)
            out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
        return out + QStringLiteral("}\r\n");
    }

private:
    QStringList m_fonts;
    QList<QRgb> m_colours;
};

// A frame at its place on the page: a paragraph positioned against the page's edges,
// exactly as tall as the object.
QString frameOf(const PreparedObject& object, RtfTables& tables)
{
    // Positions are measured from the page edges (\pvpg, \phpg). The minus before the height makes
    // it exact rather than a minimum. Width and height are at least one twip.
    QString out = QStringLiteral("\\pard\\pvpg\\phpg\\posx%1\\posy%2\\absw%3\\absh-%4")
                      .arg(twips(object.rect.x()))
                      .arg(twips(object.rect.y()))
                      .arg(qMax(1, twips(object.rect.width())))
                      .arg(qMax(1, twips(object.rect.height())));
    // The border width is kept between 1 and 75 twips: 0.5 mm is 28 twips, and 2 mm (113) becomes
    // 75.
    const QString line = QStringLiteral("\\brdrs\\brdrw%1\\brdrcf%2")
                             .arg(qBound(1, twips(object.frame().line.width), 75))
                             .arg(tables.colour(object.frame().line.color));
    if (object.frame().top)
        out += QLatin1String("\\brdrt") + line;
    if (object.frame().left)
        out += QLatin1String("\\brdrl") + line;
    if (object.frame().bottom)
        out += QLatin1String("\\brdrb") + line;
    if (object.frame().right)
        out += QLatin1String("\\brdrr") + line;
    if (object.fill().isValid())
        out += QStringLiteral("\\cbpat%1").arg(tables.colour(object.fill()));
    return out;
}

QString textOf(const PreparedObject& object, RtfTables& tables)
{
    // The array is indexed by the alignment's numeric value, so its order must follow the enum's.
    static const char* const aligns[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    // \fs is in half points, so 10.5 pt is written as 21.
    QString out = QLatin1Char('{') + frameOf(object, tables) + QLatin1String(aligns[static_cast<int>(object.align())]) +
                  QStringLiteral("\\f%1\\fs%2\\cf%3")
                      .arg(tables.font(object.font().family))
                      .arg(qRound(object.font().size * 2))
                      .arg(tables.colour(object.textColor()));
    if (object.font().bold)
        out += QLatin1String("\\b");
    if (object.font().italic)
        out += QLatin1String("\\i");
    if (object.font().underline)
        out += QLatin1String("\\ul");
    // The space ends the last control word, so the text that follows is not read as part of it.
    out += QLatin1Char(' ');
    for (qsizetype i = 0; i < object.lines.size(); ++i) {
        // \line keeps the prepared line breaks inside one paragraph.
        if (i > 0)
            out += QLatin1String("\\line ");
        out += escaped(object.lines[i]);
    }
    return out + QLatin1String("\\par}\r\n");
}

QString pictureOf(const PreparedObject& object, RtfTables& tables)
{
    // A null picture still gives its frame, with any borders and fill.
    QString out = QLatin1Char('{') + frameOf(object, tables) + QLatin1Char(' ');
    if (!object.picture().isNull()) {
        const QByteArray png = PngBytes(object.picture());
        QSizeF shown = object.rect.size();
        if (object.fit() == PictureFit::Fit)
            shown = QSizeF(object.picture().size()).scaled(object.rect.size(), Qt::KeepAspectRatio);
        // \picw and \pich give the picture in dots, and the goal sizes give the size drawn, in
        // twips. Any fit other than Fit is given the object's size. The PNG bytes are written as
        // hex.
        out += QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\r\n%5}")
                   .arg(object.picture().width())
                   .arg(object.picture().height())
                   .arg(twips(shown.width()))
                   .arg(twips(shown.height()))
                   .arg(QString::fromLatin1(png.toHex()));
    }
    return out + QLatin1String("\\par}\r\n");
}

}  // namespace

// Lines and rectangles have no place in RTF's text frames; they are left out, as the
// text and CSV exports leave them out.
QByteArray ExportRtf(const PreparedReport& report)
{
    RtfTables tables;
    QString body;
    for (qsizetype p = 0; p < report.pages.size(); ++p) {
        const PreparedPage& page = report.pages[p];
        // Every page after the first starts with \sect, and \sectd resets the section before its
        // own page size is given.
        body += QStringLiteral("%1\\sectd\\pgwsxn%2\\pghsxn%3\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\r\n")
                    .arg(p > 0 ? QStringLiteral("\\sect") : QString())
                    .arg(twips(page.size.width()))
                    .arg(twips(page.size.height()));
        for (const PreparedObject& object : page.objects) {
            if (object.kind() == ObjectKind::Text)
                body += textOf(object, tables);
            else if (object.kind() == ObjectKind::Picture)
                body += pictureOf(object, tables);
        }
    }
    // The document's paper size is the first page's, or 210 × 297 mm when there are no pages.
    const QSizeF first = report.pages.isEmpty() ? QSizeF(210, 297) : report.pages.first().size;
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n") + tables.header() +
                  QStringLiteral("{\\info{\\title %1}}\r\n\\paperw%2\\paperh%3\\margl0\\margr0\\margt0\\margb0\r\n")
                      .arg(escaped(report.title))
                      .arg(twips(first.width()))
                      .arg(twips(first.height())) +
                  body + QStringLiteral("}\r\n");
    return out.toLatin1();
}
