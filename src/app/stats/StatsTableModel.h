#pragma once

// The table beside the chart: one row per bin, with its count and its share of all
// counted, and for the lenses used wide open the frames taken with the lens and the share
// of them taken wide open. It carries every value the chart shows, so a screen reader
// reads the chart here. Rows for texts that name no value say so in their tool tip and
// accessible description.
//
// The user-interface thread only.

#include "stats/ArchiveStats.h"

#include <QAbstractTableModel>

class StatsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setDistribution(const Distribution& distribution);
    const Distribution& distribution() const { return m_distribution; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool wideOpen() const { return m_distribution.Kind == Statistic::WideOpenPerLens; }

    Distribution m_distribution;
    qint64 m_total = 0;
};
