#pragma once

// The filters between the database view's models and its lists. The roll list keeps the
// rolls whose texts hold every word typed into the filter line; both lists can also be
// held to a set of rows (the rolls and frames behind a bar of the statistics window)
// until that is cleared. A filter only hides rows: the table's current row stays what
// it is, and the view decides where to go when it is hidden.
//
// Owned by the view; the user-interface thread only.

#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <cstdint>
#include <optional>

class ListFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Only the rows whose key is in `keys`; nullopt: every row.
    void setShownKeys(std::optional<QSet<qint64>> keys);
    bool holdsToKeys() const { return m_keys.has_value(); }
    // True when the list shows the model's row.
    bool shows(int sourceRow) const;

    // A roll's key is its number; a frame's, its roll's number and its own.
    static qint64 rollKey(int32_t roll) { return roll; }
    static qint64 frameKey(int32_t roll, int32_t frame) { return (qint64(roll) << 32) | uint32_t(frame); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    // The key of the model's row, and whether the row passes whatever else the list
    // filters by.
    virtual qint64 keyOf(int row) const = 0;
    virtual bool passes(int) const { return true; }

private:
    std::optional<QSet<qint64>> m_keys;
};

// The roll list: each word typed must occur (ignoring case) in the roll number, the
// photographer, the comment, the camera type or the year of the roll's date.
class RollFilter : public ListFilter
{
public:
    using ListFilter::ListFilter;
    void setText(const QString& text);

protected:
    qint64 keyOf(int row) const override;
    bool passes(int row) const override;

private:
    QStringList m_words;
};

class FrameFilter : public ListFilter
{
public:
    using ListFilter::ListFilter;

protected:
    qint64 keyOf(int row) const override;
};
