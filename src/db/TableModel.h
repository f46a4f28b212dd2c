#pragma once

// A read-only list model over a table object: one model row per row of the table's set,
// in the set's order, and one model column per list column (a table column shown as
// text). The model follows the table's change signals one for one: a reset of the set
// resets the model, an inserted, moved, removed or changed row becomes the matching
// beginInsertRows/endInsertRows, beginMoveRows/endMoveRows, beginRemoveRows/endRemoveRows
// or dataChanged, so a view keeps its selection and scroll position across edits.
//
// Display: the stored value as text (a null value as an empty text), a day in the
// locale's short date form. The header gives each list column's caption (translated),
// alignment, designed width and minimum width (pixels at 96 dots per inch; see the
// roles below) and the typical values it shows, from which a view builds its column
// layout.
//
// Threads and ownership: the model lives on the table's thread, and the table should
// outlive it; a table destroyed first leaves an empty model.

#include "db/Table.h"

#include <QAbstractTableModel>
#include <QLatin1StringView>
#include <QList>
#include <QPointer>

class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Header data roles of a horizontal section, beside Qt's DisplayRole (the caption)
    // and TextAlignmentRole.
    enum HeaderRole {
        DesignWidthRole = Qt::UserRole + 1,  // int
        MinimumWidthRole,                    // int; 0 when the column has none
        // QStringList: values the column typically shows, the widest ones it must show
        // whole (a day in the locale's short date form for a date column).
        TypicalTextsRole,
    };

    DbTable* table() const { return m_table; }
    // The name of the table column shown in a section; empty outside the list.
    QString fieldName(int section) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // One column of a list: the table column it shows and its design.
    struct ListColumn
    {
        QLatin1StringView field;
        const char* caption;  // a source text of the "Rollkeeper" context
        int width;
        Qt::Alignment alignment = Qt::AlignLeft;
        int minimumWidth = 0;
        // Source texts of the "Rollkeeper" context (numbers and notation stay as they are).
        QList<const char*> typical = {};
        // A day: its typical values are days in the locale's short date form.
        bool days = false;
    };

Q_SIGNALS:
    // The table's currentRowChanged: another row became current (-1 for none).
    void currentRowChanged(int row);

protected:
    TableModel(DbTable& table, QList<ListColumn> columns, QObject* parent);

private:
    void mapColumns();

    QPointer<DbTable> m_table;
    QList<ListColumn> m_columns;
    QList<int> m_tableColumns;  // per section the table's column; -1 when it has none
};
