#include "reports/output/ReportExports.h"

#include "reports/model/JsonWriter.h"
#include "reports/layout/TextMeasure.h"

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

// Where the texts of a page start, to the hundredth of a millimetre: the key of a column.
qint64 columnKey(double x)
{
    return std::llround(x * 100);
}

QList<Piece> piecesOf(const PreparedPage& page)
{
    QList<Piece> pieces;
    for (const PreparedObject& object : page.objects) {
        if (object.kind() != ObjectKind::Text)
            continue;
        for (qsizetype i = 0; i < object.lines.size(); ++i) {
            if (object.lines[i].trimmed().isEmpty())
                continue;
            pieces.append({object.rect.top() + kTextPadding + i * object.lineHeight(), object.rect.left() + kTextPadding,
                           object.rect.width() - 2 * kTextPadding, object.align(), object.lines[i]});
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.y < b.y || (a.y == b.y && a.x < b.x);
    });
    return pieces;
}

// The pieces of a page as output lines, each from left to right.
QList<QList<Piece>> linesOf(const PreparedPage& page)
{
    const QList<Piece> pieces = piecesOf(page);
    QList<QList<Piece>> lines;
    for (qsizetype i = 0; i < pieces.size();) {
        const double y = pieces[i].y;
        QList<Piece> row;
        while (i < pieces.size() && pieces[i].y < y + kSameLine)
            row.append(pieces[i++]);
        std::stable_sort(row.begin(), row.end(), [](const Piece& a, const Piece& b) { return a.x < b.x; });
        lines.append(row);
    }
    return lines;
}

// The columns of characters of a report: every place where texts start gets the column
// its distance from the edge gives, moved right as far as the texts before it on the
// same output lines need, so that a column of the page is a column of the text all
// through the report, however long a value.
class Columns
{
public:
    explicit Columns(const PreparedReport& report)
    {
        for (const PreparedPage& page : report.pages) {
            for (const QList<Piece>& line : linesOf(page)) {
                for (const Piece& piece : line) {
                    int& slot = m_slots[{columnKey(piece.x), columnKey(piece.width)}];
                    slot = qMax(slot, static_cast<int>(piece.text.size()));
                    m_start.insert(columnKey(piece.x), 0);
                }
                // A text that ends before the next one starts keeps that one to its right.
                for (qsizetype i = 1; i < line.size(); ++i) {
                    const Piece& before = line[i - 1];
                    if (before.x + before.width > line[i].x + 1e-6 || columnKey(before.x) == columnKey(line[i].x))
                        continue;
                    const auto key = std::pair{columnKey(before.x), columnKey(line[i].x)};
                    m_after[key] = qMax(m_after.value(key), span(before));
                }
            }
        }
        for (auto column = m_start.begin(); column != m_start.end(); ++column) {
            qsizetype start = std::lround(column.key() / 100.0 / kCharacterWidth);
            for (auto after = m_after.cbegin(); after != m_after.cend(); ++after) {
                if (after.key().second == column.key())
                    start = qMax(start, m_start.value(after.key().first) + after.value() + 1);
            }
            column.value() = start;
        }
    }

    // The output line of a row of pieces.
    QString line(const QList<Piece>& pieces) const
    {
        QString line;
        for (const Piece& piece : pieces) {
            qsizetype column = m_start.value(columnKey(piece.x));
            const qsizetype spare = qMax<qsizetype>(0, span(piece) - piece.text.size());
            if (piece.align == HorizontalAlignment::Right)
                column += spare;
            else if (piece.align == HorizontalAlignment::Centre)
                column += spare / 2;
            // A text that reaches over the next one's start (a title, a wide label).
            if (!line.isEmpty())
                column = qMax(column, line.size() + 1);
            line += QString(qMax<qsizetype>(0, column - line.size()), QLatin1Char(' '));
            line += piece.text;
        }
        return line;
    }

private:
    // The characters a piece takes: its text; aligned right or centred, the width of its
    // object or of the longest text of its column, whichever is more.
    qsizetype span(const Piece& piece) const
    {
        if (piece.align != HorizontalAlignment::Right && piece.align != HorizontalAlignment::Centre)
            return piece.text.size();
        const qsizetype width = qMax(0, static_cast<int>(std::floor(piece.width / kCharacterWidth)));
        return qMax(width, static_cast<qsizetype>(m_slots.value({columnKey(piece.x), columnKey(piece.width)})));
    }

    QMap<std::pair<qint64, qint64>, int> m_slots;  // start and width: the longest text
    QMap<std::pair<qint64, qint64>, qsizetype> m_after;  // start before, start after: the span
    QMap<qint64, qsizetype> m_start;
};

}  // namespace

QByteArray ExportText(const PreparedReport& report)
{
    const Columns columns(report);
    QByteArray bytes;
    for (qsizetype p = 0; p < report.pages.size(); ++p) {
        QString out;
        if (p > 0)
            out += QLatin1Char('\f');
        double lastY = -1;
        for (const QList<Piece>& row : linesOf(report.pages[p])) {
            const double y =
                std::min_element(row.cbegin(), row.cend(), [](const Piece& a, const Piece& b) { return a.y < b.y; })->y;
            if (lastY >= 0 && y - lastY > kGap)
                out += QLatin1String("\r\n");
            out += columns.line(row) + QLatin1String("\r\n");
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
