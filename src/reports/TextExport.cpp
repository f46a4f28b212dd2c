/*
 * Turns a prepared report into plain text laid out on a character grid, one page after another,
 * with a form feed before each page after the first. piecesOf cuts each page's text objects into
 * one piece per non-blank line and orders the pieces by top, then left. ExportText groups pieces
 * with nearby tops into one output line and adds an empty line for a wide gap. lineOf places each
 * group's pieces at their columns. Lines end in CRLF and each page is appended as UTF-8.
 */
#include "reports/ReportExports.h"

#include "reports/JsonWriter.h"
#include "reports/TextMeasure.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

// The grid: a character is this wide; lines closer than half a typical line stand on one
// output line, and a gap of more than two lines leaves an empty one.
constexpr double kCharacterWidth = 2.0;
constexpr double kSameLine = 2.0;
constexpr double kGap = 9.0;

struct Piece
{
    double y;
    double x;
    double width;
    HorizontalAlignment align;
    QString text;
};

QList<Piece> piecesOf(const PreparedPage& page)
{
    QList<Piece> pieces;
    for (const PreparedObject& object : page.objects) {
        if (object.kind() != ObjectKind::Text)
            continue;
        for (qsizetype i = 0; i < object.lines.size(); ++i) {
            if (object.lines[i].trimmed().isEmpty())
                continue;
            // A piece's top is the object's top plus padding plus its line index times the line
            // height; its width is the frame's width minus padding on both sides.
            pieces.append({object.rect.top() + kTextPadding + i * object.lineHeight(), object.rect.left() + kTextPadding,
                           object.rect.width() - 2 * kTextPadding, object.align(), object.lines[i]});
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.y < b.y || (a.y == b.y && a.x < b.x);
    });
    return pieces;
}

// One output line: each piece at its column, moved right where it would cover the one
// before it.
QString lineOf(QList<Piece> pieces)
{
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.x < b.x; });
    QString line;
    for (const Piece& piece : pieces) {
        // Example: width 20 mm gives 10 columns; "abc" at x 11 mm starts at column lround(5.5) =
        // 6; right-aligned it moves by the 7 spare columns to 13, centred by 3 to 9.
        const int width = qMax(0, static_cast<int>(std::floor(piece.width / kCharacterWidth)));
        qsizetype column = static_cast<qsizetype>(std::lround(piece.x / kCharacterWidth));
        const qsizetype spare = qMax<qsizetype>(0, width - piece.text.size());
        if (piece.align == HorizontalAlignment::Right)
            column += spare;
        else if (piece.align == HorizontalAlignment::Centre)
            column += spare / 2;
        // A piece that would start at or before the end of the previous one is put one space after
        // it, so texts never overlap.
        if (!line.isEmpty())
            column = qMax(column, line.size() + 1);
        line += QString(qMax<qsizetype>(0, column - line.size()), QLatin1Char(' '));
        line += piece.text;
    }
    return line;
}

}  // namespace

QByteArray ExportText(const PreparedReport& report)
{
    QByteArray bytes;
    for (qsizetype p = 0; p < report.pages.size(); ++p) {
        QString out;
        if (p > 0)
            out += QLatin1Char('\f');
        const QList<Piece> pieces = piecesOf(report.pages[p]);
        double lastY = -1;
        for (qsizetype i = 0; i < pieces.size();) {
            const double y = pieces[i].y;
            QList<Piece> row;
            // A row is measured from its first piece's top: a piece 1.5 mm below it joins the row,
            // and one 2.5 mm below starts the next.
            while (i < pieces.size() && pieces[i].y < y + kSameLine)
                row.append(pieces[i++]);
            if (lastY >= 0 && y - lastY > kGap)
                out += QLatin1String("\r\n");
            out += lineOf(row) + QLatin1String("\r\n");
            lastY = y;
        }
        bytes += out.toUtf8();
    }
    return bytes;
}

void SaveExport(const QByteArray& bytes, const QString& fileName)
{
    WriteFileAtomically(fileName, bytes);
}
