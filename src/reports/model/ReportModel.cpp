/*
 * Works out a page's geometry from its PageSetup: the sheet with its orientation applied, the
 * printable rectangle inside the margins, and the width of one column. It then checks that
 * geometry and turns any problem into a message, and it finds a report's band by name.
 */
#include "reports/model/ReportModel.h"

#include "reports/ReportTexts.h"

namespace {

// Paper sizes are portrait millimetres; Custom drops out of the switch to the stored customSize.
QSizeF portraitSize(const PageSetup& page)
{
    switch (page.paper) {
    case PaperSize::A4: return {210, 297};
    case PaperSize::A5: return {148, 210};
    case PaperSize::A3: return {297, 420};
    case PaperSize::Letter: return {215.9, 279.4};
    case PaperSize::Legal: return {215.9, 355.6};
    case PaperSize::Custom: break;
    }
    return page.customSize;
}

}  // namespace

QSizeF PageSetup::sheetSize() const
{
    const QSizeF size = portraitSize(*this);
    // Landscape swaps the sides, so A4 becomes 297 x 210.
    return orientation == PageOrientation::Landscape ? size.transposed() : size;
}

QRectF PageSetup::printableRect() const
{
    return QRectF(QPointF(0, 0), sheetSize()).marginsRemoved(margins);
}

double PageSetup::columnWidth() const
{
    // A column count below 1 counts as 1, so the division never has a zero divisor.
    const int count = qMax(1, columns);
    // A4 portrait with 10 mm margins is 190 mm wide; two columns with a 10 mm gap give (190 - 10)
    // / 2 = 90.
    return (printableRect().width() - columnGap * (count - 1)) / count;
}

QString PageSetup::fault() const
{
    const QSizeF sheet = sheetSize();
    for (const double side : {sheet.width(), sheet.height()}) {
        // The 1e-9 tolerance lets a side of exactly 5080 mm pass despite rounding in 200 * 25.4.
        if (side > kLargestPageSide + 1e-9)
            return RKText(rktext::PageTooLarge).arg(side).arg(kLargestPageSide);
    }
    const QRectF printable = printableRect();
    if (printable.width() <= 0 || printable.height() <= 0 || columnWidth() <= 0) {
        const QString given = QStringLiteral("%1, %2, %3, %4")
                                  .arg(margins.left())
                                  .arg(margins.top())
                                  .arg(margins.right())
                                  .arg(margins.bottom());
        return RKText(rktext::PageWithoutRoom).arg(sheet.width()).arg(sheet.height()).arg(given);
    }
    return {};
}

const ReportBand* Report::band(const QString& name) const
{
    for (const ReportBand& candidate : bands) {
        // The first band whose name matches, with case ignored, wins. The pointer points into
        // bands and stays valid only while that list is unchanged.
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}
