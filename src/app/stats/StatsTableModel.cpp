/*
 * Turns one Distribution into table cells: setDistribution swaps it in under a model reset and
 * caches its total, then data and headerData read each bin by column. With the wide-open-per-lens
 * statistic there are four columns (count, frames with the lens, share of them); otherwise three
 * (count, share of the total).
 */
#include "app/stats/StatsTableModel.h"

#include "stats/StatsTexts.h"

#include <QFont>
#include <QLocale>

namespace {

// Empty when whole is zero or less, so no division by zero; e.g. part 3 of whole 8 gives "37.5 %"
// in the user's locale.
QString percent(qint64 part, qint64 whole)
{
    return whole > 0 ? QLocale().toString(100.0 * double(part) / double(whole), 'f', 1) + QLatin1String(" %")
                     : QString();
}

}  // namespace

void StatsTableModel::setDistribution(const Distribution& distribution)
{
    // The reset makes views ask again for the column count, which switches between 3 and 4 with
    // the Kind.
    beginResetModel();
    m_distribution = distribution;
    // Cached so that each share cell does not add up all bins again.
    m_total = distribution.total();
    endResetModel();
}

int StatsTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_distribution.Bins.size());
}

int StatsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : wideOpen() ? 4 : 3;
}

QVariant StatsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_distribution.Bins.size())
        return {};
    const StatsBin& bin = m_distribution.Bins[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0: return bin.Label;
        case 1: return QLocale().toString(bin.Count);
        // Wide open: the frames taken with the lens; else the share of all counted.
        case 2: return wideOpen() ? QLocale().toString(bin.Of) : percent(bin.Count, m_total);
        // Share of the lens's frames, e.g. Count 2 of Of 5 gives "40.0 %".
        case 3: return percent(bin.Count, bin.Of);
        default: return {};
        }
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (bin.Unknown) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return bin.Unknown ? tr("No value: the text stored instead of one") : QVariant();
    default:
        return {};
    }
}

QVariant StatsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0: return tr("Value");
    case 1: return wideOpen() ? tr("Wide open") : StatisticUnit(m_distribution.Kind);
    case 2: return wideOpen() ? RKText(rktext::StatFramesWithLens) : tr("Share");
    case 3: return tr("Share wide open");
    default: return {};
    }
}
