/*
 * Derives page geometry in millimetres from a PageSetup, starting from the sheet, then turning it
 * for landscape, then removing the margins, then splitting into columns. It also finds a report's
 * band by name.
 */
#include "reports/ReportModel.h"

namespace {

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
    // Reached for Custom and for any value the switch does not list; the custom size is used as
    // given.
    return page.customSize;
}

}  // namespace

QSizeF PageSetup::sheetSize() const
{
    const QSizeF size = portraitSize(*this);
    // For example, landscape A4 becomes 297 × 210.
    return orientation == PageOrientation::Landscape ? size.transposed() : size;
}

QRectF PageSetup::printableRect() const
{
    return QRectF(QPointF(0, 0), sheetSize()).marginsRemoved(margins);
}

double PageSetup::columnWidth() const
{
    const int count = qMax(1, columns);
    // A count below 1 is taken as 1. For example, with a printable width of 190, 3 columns and a
    // gap of 5, each column is (190 − 10) / 3 = 60.
    return (printableRect().width() - columnGap * (count - 1)) / count;
}

// Returns the first band whose name matches, ignoring case, or null when there is none.
const ReportBand* Report::band(const QString& name) const
{
    for (const ReportBand& candidate : bands) {
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}
