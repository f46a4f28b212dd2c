/*
 * Proxy filters that sit between the database view's table models and its lists. filterAcceptsRow
 * lets every row through when the source has no table. Otherwise it drops rows whose key, from the
 * subclass's keyOf, is outside the set given to setShownKeys, then asks the subclass's passes().
 * Changing the key set or, in RollFilter, the typed words calls invalidateFilter so the list is
 * filtered again. The source model is always cast to a TableModel, so only a TableModel may be set
 * as the source.
 */
#include "app/views/ListFilters.h"

#include "db/Columns.h"
#include "db/Table.h"
#include "db/TableModel.h"

#include <algorithm>
#include <iterator>

namespace {

const DbTable* tableOf(const QAbstractItemModel* model)
{
    // A null model gives a null table, which filterAcceptsRow treats as "show every row".
    return model != nullptr ? static_cast<const TableModel*>(model)->table() : nullptr;
}

}  // namespace

void ListFilter::setShownKeys(std::optional<QSet<qint64>> keys)
{
    // An equal set, or nullopt after nullopt, returns early, so setting the same keys again does
    // not refilter the whole list.
    if (keys == m_keys)
        return;
    m_keys = std::move(keys);
    invalidateFilter();
}

bool ListFilter::shows(int sourceRow) const
{
    // The empty parent fits a flat table model, so the row is checked directly against the source.
    return filterAcceptsRow(sourceRow, {});
}

bool ListFilter::filterAcceptsRow(int row, const QModelIndex&) const
{
    // The table check comes before the keys and the words, because keyOf and passes read the table
    // without checking it.
    if (tableOf(sourceModel()) == nullptr)
        return true;
    if (m_keys && !m_keys->contains(keyOf(row)))
        return false;
    return passes(row);
}

void RollFilter::setText(const QString& text)
{
    // Splitting on single spaces and skipping empty parts makes "a  b " and "a b" the same list of
    // words, so the second does not refilter.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words == m_words)
        return;
    m_words = words;
    invalidateFilter();
}

qint64 RollFilter::keyOf(int row) const
{
    return rollKey(tableOf(sourceModel())->value(row, ColumnPosition(RollColumn::RollNumber)).toInt());
}

bool RollFilter::passes(int row) const
{
    if (m_words.isEmpty())
        return true;
    const DbTable* rolls = tableOf(sourceModel());
    const auto text = [&](RollColumn column) { return rolls->value(row, ColumnPosition(column)).toString(); };
    // Only the first four characters of the date are searched.
    const QString fields[] = {text(RollColumn::RollNumber), text(RollColumn::Photographer), text(RollColumn::Comment),
                              text(RollColumn::CameraType), text(RollColumn::Date).left(4)};
    // Every word must be found in at least one field. For "smith 1998", one field must hold
    // "smith" and one must hold "1998".
    return std::all_of(m_words.begin(), m_words.end(), [&](const QString& word) {
        return std::any_of(std::begin(fields), std::end(fields),
                           [&](const QString& field) { return field.contains(word, Qt::CaseInsensitive); });
    });
}

qint64 FrameFilter::keyOf(int row) const
{
    const DbTable* frames = tableOf(sourceModel());
    // For roll 3, frame 5 the key is (3 << 32) | 5 = 12884901893, so equal frame numbers on
    // different rolls never share a key.
    return frameKey(frames->value(row, ColumnPosition(FrameColumn::RollNumber)).toInt(),
                    frames->value(row, ColumnPosition(FrameColumn::FrameNumber)).toInt());
}
