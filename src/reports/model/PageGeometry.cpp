/*
 * Looks for layout faults on a prepared report's pages by working out where each text's lines are
 * actually drawn (its ink) rather than using object rectangles. CheckPageGeometry feeds pages to a
 * Checker in order. For each page, the Checker gathers the ink of every text object that has a
 * non-blank line and tests it against its padded object and the printable area. It then finds
 * overlaps between texts and compares the page with the one before to catch a data row split
 * across the break. Every fault passes through add, which keeps only the first of each distinct
 * message and stops at the limit; LayoutWarnings prefixes the first faults with their page.
 */
#include "reports/model/PageGeometry.h"

#include "reports/ReportTexts.h"
#include "reports/layout/TextMeasure.h"

#include <QSet>

#include <algorithm>

namespace {

// Closer than this is touching, not overlapping or leaving (mm): the rounding of lengths
// in a saved report and of the measures of a font.
constexpr double kTolerance = 0.05;

// The ink of one text object: box is where its lines land on the page, and widest is compared with
// the object's inner width.
struct Ink
{
    const PreparedObject* object;
    QRectF box;    // where its lines are drawn
    double widest;  // its widest line
};

bool hasText(const PreparedObject& object)
{
    // A text object whose lines are all blank draws no ink and is left out of every check.
    return object.kind() == ObjectKind::Text &&
           std::any_of(object.lines.cbegin(), object.lines.cend(), [](const QString& line) { return !line.trimmed().isEmpty(); });
}

// Where the renderer puts the lines of a text.
Ink inkOf(const PreparedObject& object)
{
    // The area inside the padding on all four sides, where the renderer lays out the lines.
    const QRectF inner = object.rect.adjusted(kTextPadding, kTextPadding, -kTextPadding, -kTextPadding);
    double widest = 0;
    for (const QString& line : object.lines)
        widest = qMax(widest, TextWidth(line, object.font()));
    // Three lines of 5 mm give a 15 mm box; centred in a 20 mm inner height, its top moves down by
    // 2.5 mm.
    const double height = object.lines.size() * object.lineHeight();
    double top = inner.top();
    if (object.verticalAlign() == VerticalAlignment::Centre)
        top += (inner.height() - height) / 2;
    else if (object.verticalAlign() == VerticalAlignment::Bottom)
        top += inner.height() - height;
    double width = widest;
    double left = inner.left();
    switch (object.align()) {
    case HorizontalAlignment::Left: break;
    case HorizontalAlignment::Right: left = inner.right() - widest; break;
    case HorizontalAlignment::Centre: left = inner.center().x() - widest / 2; break;
    // Justified text with more than one line is stretched to at least the inner width and stays at
    // the left edge; a single line keeps its own width.
    case HorizontalAlignment::Justify: width = object.lines.size() > 1 ? qMax(widest, inner.width()) : widest; break;
    }
    return {&object, QRectF(left, top, width, height), widest};
}

bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    // Both sides of the common area must exceed the tolerance, so boxes that only touch, or
    // overlap by 0.05 mm or less, count as apart.
    return common.width() > kTolerance && common.height() > kTolerance;
}

bool isDataRow(const PreparedObject& object)
{
    return object.style().bandKind == BandKind::MasterData || object.style().bandKind == BandKind::DetailData;
}

bool isPageFrame(const PreparedObject& object)
{
    return object.repeated || object.style().bandKind == BandKind::PageHeader ||
           object.style().bandKind == BandKind::PageFooter;
}

QString nameOf(const PreparedObject& object)
{
    // Unnamed objects are named by their first line, or by an empty string when they have no
    // lines.
    return object.name().isEmpty() ? object.lines.value(0) : object.name();
}

class Checker
{
public:
    Checker(const PageSetup& page, qsizetype limit) : m_printable(page.printableRect()), m_limit(limit) {}

    void checkPage(const PreparedReport& report, qsizetype index)
    {
        const PreparedPage& page = report.pages[index];
        // Faults are reported with pages counted from 1.
        m_page = static_cast<int>(index + 1);
        QList<Ink> inks;
        for (const PreparedObject& object : page.objects) {
            if (hasText(object))
                inks.append(inkOf(object));
        }
        for (const Ink& ink : std::as_const(inks)) {
            const PreparedObject& object = *ink.object;
            const QRectF inner = object.rect.adjusted(kTextPadding, kTextPadding, -kTextPadding, -kTextPadding);
            // Three lines of 5 mm in an object with 14 mm of inner height give 15 > 14.05, so the
            // text is reported as too tall.
            if (ink.box.height() > inner.height() + kTolerance)
                add(RKText(rktext::TextTallerThanObject).arg(nameOf(object)));
            if (ink.widest > inner.width() + kTolerance)
                add(RKText(rktext::TextWiderThanObject).arg(nameOf(object)));
            // The printable area is widened by the tolerance on every side before the containment
            // test.
            if (!m_printable.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(ink.box))
                add(RKText(rktext::TextOffPrintableArea).arg(nameOf(object)));
        }
        // Sorting by top edge lets the inner loop stop at the first text that starts at or below
        // the current one's bottom, since every later text starts lower still.
        std::sort(inks.begin(), inks.end(), [](const Ink& a, const Ink& b) { return a.box.top() < b.box.top(); });
        for (qsizetype i = 0; i < inks.size(); ++i) {
            for (qsizetype j = i + 1; j < inks.size() && inks[j].box.top() < inks[i].box.bottom(); ++j) {
                if (overlap(inks[i].box, inks[j].box))
                    add(RKText(rktext::TextsOverlap).arg(nameOf(*inks[i].object), nameOf(*inks[j].object)));
            }
        }
        // The first page has no page before it, so it cannot continue a row.
        if (index > 0)
            checkRowFrom(report.pages[index - 1], page);
    }

    bool full() const { return m_faults.size() >= m_limit; }
    // Moves the faults out, leaving the checker's list empty.
    QList<GeometryFault> take() { return std::move(m_faults); }

private:
    // A data row on two pages is right only when it is taller than a page: it starts the
    // page before, below nothing but the page's header and the headers that repeat.
    void checkRowFrom(const PreparedPage& before, const PreparedPage& page)
    {
        // Skips the page's header, footer and repeated headers; if the first object after them is
        // not part of a data row, the page does not continue a row.
        const auto first = std::find_if(page.objects.cbegin(), page.objects.cend(),
                                         [](const PreparedObject& object) { return !isPageFrame(object); });
        if (first == page.objects.cend() || !isDataRow(*first))
            return;
        const int band = first->band;
        // Widens the row's horizontal extent to cover its objects on the previous page, for the
        // column test below.
        double left = first->rect.left(), right = first->rect.right();
        bool continued = false;
        for (const PreparedObject& object : before.objects) {
            if (object.band == band) {
                continued = true;
                left = qMin(left, object.rect.left());
                right = qMax(right, object.rect.right());
            }
        }
        if (!continued)
            return;
        for (const PreparedObject& object : before.objects) {
            // An object from an earlier band standing in the same columns on the previous page
            // means the row did not start at the top of that page. Starting it on a new page would
            // have kept it whole, so it is reported as torn.
            if (object.band < band && !isPageFrame(object) && object.rect.left() < right - kTolerance &&
                object.rect.right() > left + kTolerance) {
                // The fault belongs to the page where the row starts, one before the current page.
                add(RKText(rktext::RowTorn).arg(nameOf(*first)), m_page - 1);
                return;
            }
        }
    }

    // A fault of the layout shows on every row: it is named once, on its first page.
    void add(const QString& message, int page = 0)
    {
        // Messages are deduplicated by their text, so the same fault on every record or page is
        // reported once, wherever it is first met.
        if (!full() && !m_named.contains(message)) {
            m_named.insert(message);
            // A page of 0 means the current page.
            m_faults.append({page > 0 ? page : m_page, message});
        }
    }

    QRectF m_printable;
    qsizetype m_limit;
    int m_page = 0;
    QList<GeometryFault> m_faults;
    QSet<QString> m_named;
};

}  // namespace

QList<GeometryFault> CheckPageGeometry(const PreparedReport& report, const PageSetup& page, qsizetype limit,
                                       qsizetype pages)
{
    Checker checker(page, limit);
    // A negative count checks every page; a larger count is cut to the number of pages.
    const qsizetype checked = pages < 0 ? report.pages.size() : qMin(pages, report.pages.size());
    for (qsizetype index = 0; index < checked && !checker.full(); ++index)
        checker.checkPage(report, index);
    return checker.take();
}

QStringList LayoutWarnings(const PreparedReport& report, const PageSetup& page)
{
    // At most 20 warnings, taken from the first 50 pages.
    constexpr qsizetype kWarnings = 20;
    constexpr qsizetype kPages = 50;
    QStringList warnings;
    for (const GeometryFault& fault : CheckPageGeometry(report, page, kWarnings, kPages))
        warnings << RKText(rktext::PlacePage).arg(fault.page) + QStringLiteral(": ") + fault.message;
    return warnings;
}
