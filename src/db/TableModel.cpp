/*
 * Implements the list model by mapping each list column to the table's column index and forwarding
 * the table's change signals to the matching begin/end calls of QAbstractTableModel, so views see
 * rows change one at a time. data() looks up the table column through that map and formats the
 * value as text. headerData() answers from the list column's own design. The map is rebuilt on
 * each reset of the table's set.
 */
#include "TableModel.h"

#include "model/Texts.h"

#include <QDate>
#include <QLocale>

TableModel::TableModel(DbTable& table, QList<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_table(&table), m_columns(std::move(columns))
{
    // The map must exist before any view can call data(), so it is built before the signals are
    // connected.
    mapColumns();
    connect(&table, &DbTable::rowsAboutToReset, this, [this] { beginResetModel(); });
    connect(&table, &DbTable::rowsReset, this, [this] {
        // The columns of the set may differ after a reset, so the map is rebuilt before
        // endResetModel() lets views read again.
        mapColumns();
        endResetModel();
    });
    connect(&table, &DbTable::rowAboutToBeInserted, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(&table, &DbTable::rowInserted, this, [this] { endInsertRows(); });
    // The table counts the destination after the move; Qt counts it before, as the row
    // in front of which the moved row lands.
    connect(&table, &DbTable::rowAboutToBeMoved, this, [this](int from, int to) {
        // For example, moving row 2 to 5 gives Qt destination 6, the row it lands in front of,
        // while moving row 5 to 2 gives 2 to both.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    });
    connect(&table, &DbTable::rowMoved, this, [this] { endMoveRows(); });
    connect(&table, &DbTable::rowAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(&table, &DbTable::rowRemoved, this, [this] { endRemoveRows(); });
    connect(&table, &DbTable::rowChanged, this, [this](int row) {
        // A changed row refreshes every section of that row at once.
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(&table, &DbTable::currentRowChanged, this, &TableModel::currentRowChanged);
    connect(&table, &QObject::destroyed, this, [this] {
        beginResetModel();
        // Each section is marked as having no table column, inside a reset, so views drop their
        // rows together with the map.
        m_tableColumns.fill(-1);
        endResetModel();
    });
}

void TableModel::mapColumns()
{
    m_tableColumns.clear();
    for (const ListColumn& column : std::as_const(m_columns))
        m_tableColumns << (m_table ? m_table->columnIndex(column.field) : -1);
}

QString TableModel::fieldName(int section) const
{
    return section >= 0 && section < m_columns.size() ? QString(m_columns.at(section).field)
                                                      : QString();
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_table ? 0 : m_table->rowCount();
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || !m_table)
        return {};
    // Translates the section into the table's own column index.
    const int column = m_tableColumns.at(index.column());
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant value = m_table->value(index.row(), column);
        if (value.isNull())
            return QString();
        if (m_table->columnKind(column) == ColumnKind::Date) {
            // Only a day stored as ISO text is reformatted; text that does not parse as ISO shows
            // unchanged.
            const QDate day = QDate::fromString(value.toString(), Qt::ISODate);
            return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : value.toString();
        }
        return value.toString();
    }
    case Qt::TextAlignmentRole:
        return static_cast<int>(m_columns.at(index.column()).alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the list fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ListColumn& column = m_columns.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return RKText(column.caption);
    case Qt::TextAlignmentRole:
        return static_cast<int>(column.alignment | Qt::AlignVCenter);
    case DesignWidthRole:
        return column.width;
    case MinimumWidthRole:
        return column.minimumWidth;
    case TypicalTextsRole: {
        QStringList texts;
        for (const char* text : column.typical)
            texts << RKText(text);
        if (column.days) {
            // The widest day of a year depends on the locale: month names, two digits.
            for (int month = 1; month <= 12; ++month)
                texts << QLocale().toString(QDate(2026, month, 28), QLocale::ShortFormat);
        }
        return texts;
    }
    default:
        return {};
    }
}
