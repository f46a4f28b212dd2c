// A child's index is the one Qt's item views give the cells in their own accessibility
// events, (row + 1) * columns + column with the header as row -1, so the focus and
// selection events the view sends for any row name the right cell, and a cell's index
// stays the same as the list scrolls. Every index is answered; childCount() only bounds
// how far a client walking the children goes.

#include "app/views/ListAccessibility.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The lists are told apart by objectName alone, as it stands at the moment Qt asks for the view's
// interface.
bool isReportList(const QObject* object)
{
    return object->objectName() == QLatin1String("lvRolls") || object->objectName() == QLatin1String("lvFrames");
}

// One cell of the list, or with a row of -1 the column's header. Owned by Qt's
// accessibility cache once registered; the list deletes it from there when it drops it.
class ListCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // An invalid index makes this a header cell for `column`. For a real cell the column comes
    // from the index. The persistent index follows the row when the model inserts or removes rows
    // above it.
    ListCellAccessible(QTreeView* view, const QModelIndex& index, int column)
        : m_view(view), m_index(index), m_column(column), m_header(!index.isValid())
    {
    }

    bool isHeader() const { return m_header; }
    int column() const { return m_header ? m_column : m_index.column(); }
    // The list's cache uses this to check that a cached object still names the cell it is asked
    // for. A header matches on its column alone, a cell on its model index.
    bool matches(const QModelIndex& index, int column) const
    {
        return m_header ? !index.isValid() && m_column == column : QModelIndex(m_index) == index;
    }

    // A header stays valid while its column still exists under the view's root. A cell stays valid
    // while its persistent index still points at a row. Once this is false, every other query
    // gives an empty result.
    bool isValid() const override
    {
        if (m_view.isNull() || m_view->model() == nullptr)
            return false;
        return m_header ? m_column < m_view->model()->columnCount(m_view->rootIndex()) : m_index.isValid();
    }
    // A cell has no QObject of its own; the list reaches it through the Id it registered with Qt's
    // cache.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view.isNull() ? nullptr : m_view->window()->windowHandle(); }
    QAccessibleInterface* parent() const override
    {
        return m_view.isNull() ? nullptr : QAccessible::queryAccessibleInterface(m_view.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Only the Name text is answered: for a header, the model's horizontal header caption; for a
    // cell, its display text.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        if (isHeader())
            return m_view->model()->headerData(m_column, Qt::Horizontal).toString();
        return m_index.data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell; }

    // Returns screen coordinates. A header section is placed by its viewport position, which
    // follows horizontal scrolling. A cell uses the view's visual rect. Each is shifted by its own
    // viewport's global origin.
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        if (isHeader()) {
            QHeaderView* header = m_view->header();
            const QRect section(header->sectionViewportPosition(m_column), 0, header->sectionSize(m_column),
                                header->height());
            return section.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        return m_view->visualRect(m_index).translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        const QRect shown = m_view->viewport()->rect();
        if (isHeader()) {
            // A header reports only whether the header or its section is hidden. It is never
            // selectable or focusable.
            st.invisible = m_view->header()->isHidden() || m_view->header()->isSectionHidden(m_column);
            return st;
        }
        const QRect cell = m_view->visualRect(m_index);
        // With 25 rows showing and the list scrolled to the top, row 40's rect misses the viewport
        // and is reported offscreen.
        if (!cell.intersects(shown))
            st.offscreen = true;
        st.invisible = m_view->isColumnHidden(m_index.column());
        st.selectable = true;
        st.focusable = true;
        if (QItemSelectionModel* selection = m_view->selectionModel()) {
            st.selected = selection->isSelected(m_index);
            // The list selects whole rows: the current row is the focus, whichever cell
            // a reader is on.
            st.focused = selection->currentIndex().row() == m_index.row() &&
                         selection->currentIndex().parent() == m_index.parent();
        }
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    // The header cell is the list's child numbered column(), because header row -1 gives (-1 + 1)
    // × columns + column. A header has no header of its own.
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        QAccessibleInterface* table = parent();
        if (isHeader() || table == nullptr || table->tableInterface() == nullptr)
            return {};
        return {table->child(column())};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column(); }
    // Row -1 for the header puts the header cells at child indices 0 to columns - 1 in the list's
    // numbering.
    int rowIndex() const override { return m_header ? -1 : m_index.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // A guarded pointer, because a cell can outlive the view in Qt's cache. Every query checks it
    // first through isValid() or isNull().
    QPointer<QTreeView> m_view;
    QPersistentModelIndex m_index;
    int m_column;
    bool m_header;
};

// The table interface for one report list. Cells are made on demand by cell() and cached under
// their child index, so asking twice for the same cell returns the same object. The cache is
// cleared on structural model changes and when this interface is destroyed.
class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit ListAccessible(QTreeView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~ListAccessible() override { dropCells(); }

    QTreeView* view() const { return static_cast<QTreeView*>(object()); }
    QAbstractItemModel* model() const { return view()->model(); }

    bool isValid() const override { return QAccessibleWidget::isValid() && model() != nullptr; }

    // The header and as many rows as the list shows at once, the first ones: the
    // children keep their indices, so the walked ones cannot follow the scrolling.
    int childCount() const override
    {
        if (!isValid())
            return 0;
        // With 6 columns, a 400-pixel viewport and 20-pixel rows, pageRows() is 21 and the count
        // is (1 + 21) × 6 = 132. With only 3 rows in the model it is (1 + 3) × 6 = 24.
        return (1 + std::min(rowCount(), pageRows())) * columnCount();
    }

    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (!isValid() || index < 0 || columns == 0)
            return nullptr;
        // This inverts the numbering. With 6 columns, index 13 gives row 13 / 6 - 1 = 1 and column
        // 1. An index beyond childCount() is still answered while its row exists, so a focus event
        // for row 3000 resolves.
        const int row = index / columns - 1;
        const int column = index % columns;
        if (row >= rowCount())
            return nullptr;
        return cell(row, column);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only cells whose parent() is this interface are numbered. That holds when Qt's cached
        // interface for the view is this object.
        if (child == nullptr || !isValid() || child->parent() != this)
            return -1;
        // tableCellInterface() is not const in Qt's interface, hence the cast. A child that is not
        // a table cell gets -1.
        const QAccessibleTableCellInterface* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (cell == nullptr)
            return -1;
        // The index is computed from the cell's row and column, not looked up in the cache, so it
        // can exceed childCount().
        return (cell->rowIndex() + 1) * columnCount() + cell->columnIndex();
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!isValid())
            return nullptr;
        QHeaderView* header = view()->header();
        const QPoint inHeader = header->viewport()->mapFromGlobal(QPoint(x, y));
        // The header is tried first, in its own viewport's coordinates. A point past the last
        // section gives logicalIndexAt -1, which child() turns into nullptr. For any other section
        // the child index equals the column.
        if (header->isVisible() && header->viewport()->rect().contains(inHeader))
            return child(header->logicalIndexAt(inHeader));
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cell(index.row(), index.column()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!isValid())
            return nullptr;
        // The current index decides the focused child, not the selection. With no current index
        // there is none.
        const QModelIndex current = view()->currentIndex();
        return current.isValid() ? cell(current.row(), current.column()) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The table as a whole, every row.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Unlike child(), the row here is the model row, 0 for the first data row, and the header
        // cannot be reached.
        if (!isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return cell(row, column);
    }
    // Both counts are taken under the view's root index, the same level the cells' model indices
    // are made at.
    int columnCount() const override { return isValid() ? model()->columnCount(view()->rootIndex()) : 0; }
    int rowCount() const override { return isValid() ? model()->rowCount(view()->rootIndex()) : 0; }
    QString columnDescription(int column) const override
    {
        return isValid() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int) const override { return QString(); }

    // Counts each selected index, so one fully selected row of 6 columns counts 6.
    int selectedCellCount() const override { return int(selectedIndexes().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : selectedIndexes())
            cells.append(cell(index.row(), index.column()));
        return cells;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        // Passing rowCount() makes a column count only when every row under the root is selected
        // in it.
        if (QItemSelectionModel* selection = selectionModel())
            for (const QModelIndex& index : selection->selectedColumns(rowCount()))
                columns.append(index.column());
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        // With its default column 0, selectedRows() lists only rows whose every column is
        // selected.
        if (QItemSelectionModel* selection = selectionModel())
            for (const QModelIndex& index : selection->selectedRows())
                rows.append(index.row());
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        QItemSelectionModel* selection = selectionModel();
        return selection != nullptr && selection->isColumnSelected(column, view()->rootIndex());
    }
    bool isRowSelected(int row) const override
    {
        QItemSelectionModel* selection = selectionModel();
        return selection != nullptr && selection->isRowSelected(row, view()->rootIndex());
    }
    // Choosing a row is what a click on it does: it becomes the current one.
    bool selectRow(int row) override
    {
        QItemSelectionModel* selection = selectionModel();
        if (selection == nullptr || row < 0 || row >= rowCount())
            return false;
        // The current index is set through the view, so the view's selection mode and behaviour
        // decide what becomes selected, as with a click.
        view()->setCurrentIndex(model()->index(row, 0, view()->rootIndex()));
        return true;
    }
    // Other selection changes from a client are refused with false.
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // The cells are found again by their model index; rows moving change which cell an
    // index names, so every cell made so far goes.
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // DataChanged leaves every row where it is, so cached cells still name the right indices.
        // Every other change type drops them.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
            dropCells();
    }

private:
    // Null while the interface is invalid, so the selection queries above then report nothing
    // selected.
    QItemSelectionModel* selectionModel() const { return isValid() ? view()->selectionModel() : nullptr; }
    QModelIndexList selectedIndexes() const
    {
        QItemSelectionModel* selection = selectionModel();
        return selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
    }

    int pageRows() const
    {
        // The first row's height stands for every row. A hint below 1 is raised to 1, so the
        // division never divides by zero.
        const int rowHeight = std::max(1, view()->sizeHintForRow(0));
        // The + 1 counts a row that is only partly shown at the bottom.
        return view()->viewport()->height() / rowHeight + 1;
    }

    // A cell made once is handed out again as long as it names the same model index, so
    // a client holding it keeps a live object; a cell left behind by a change the view did
    // not report (with no client connected, views report none) is replaced.
    QAccessibleInterface* cell(int row, int column) const
    {
        // Row -1 asks for the header, which has no model index.
        const QModelIndex index = row >= 0 ? model()->index(row, column, view()->rootIndex()) : QModelIndex();
        // The same numbering as child(): row 2, column 3 of 6 columns gives key (2 + 1) × 6 + 3 =
        // 21.
        const int key = (row + 1) * columnCount() + column;
        if (const auto known = m_cells.constFind(key); known != m_cells.cend()) {
            auto* cached = static_cast<ListCellAccessible*>(QAccessible::accessibleInterface(*known));
            if (cached != nullptr && cached->isValid() && cached->matches(index, column))
                return cached;
            // The stale object is deleted from Qt's cache before a new cell takes its key, so no
            // two Ids share one key.
            QAccessible::deleteAccessibleInterface(*known);
            m_cells.erase(known);
        }
        auto* made = new ListCellAccessible(view(), index, column);
        // Registering hands ownership to Qt's cache. The Id is kept so that the check above and
        // dropCells() can reach the object again.
        m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    void dropCells()
    {
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    // Filled from const queries, hence mutable. Keys are child indices; values are Ids in Qt's
    // accessibility cache.
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface* listFactory(const QString& className, QObject* object)
{
    // Returning nullptr leaves the object to the other installed factories or to Qt's own
    // interface.
    if (className != QLatin1String("QTreeView") || !isReportList(object))
        return nullptr;
    auto* view = qobject_cast<QTreeView*>(object);
    return view != nullptr ? new ListAccessible(view) : nullptr;
}

}  // namespace

void InstallListAccessibility()
{
    // Further calls return at once, so the factory is handed to Qt only once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(listFactory);
}
