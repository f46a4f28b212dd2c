#pragma once

// RecordPane: one half of the database view. A list over one table's model, the detail
// panel beside it whose data-aware controls edit the table's current row through its data
// source, the splitter between the two, and what the view keeps of the list while the
// panel shows: the full column set and the list's width. The view holds two, the roll
// half and the frame half; what only one of them does (the frame list following the
// roll, the frame's picture) the view adds through the hooks.
//
// Editing. The table's current row is kept in the edit state, so the controls can be
// typed into at once; changed() says whether the user edited it since it became current,
// and postOrCancel() resolves the edit.
//
// Two guards keep the pane from reacting to cursor moves the view makes itself: a table
// in quiet mode, and a table whose controls are disabled (as they are while the pane
// selects a list row itself).
//
// Owned by the view, whose widgets it works on; the user-interface thread only. Failures
// of the table are shown in a message box over the view.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class DataSource;
class DbTable;
class QModelIndex;
class QSortFilterProxyModel;
class QSplitter;
class QTreeView;
class QWidget;
class Settings;
class TableModel;

// One column of a list as kept while the list shows only its first column.
struct TListColumnStorage
{
    Qt::Alignment Alignment = Qt::AlignLeft;
    QString Caption;
    int Width = 0;
};

class RecordPane : public QObject
{
public:
    struct Parts
    {
        QWidget* window = nullptr;    // the view: messages, its visibility and its resolution
        QString listName;             // the list's object name, the key of its stored columns
        QSplitter* splitter = nullptr;
        QWidget* listSide = nullptr;  // left of the splitter: the list, or a pane that holds it
        QTreeView* list = nullptr;
        QWidget* details = nullptr;
        TableModel* model = nullptr;
        QSortFilterProxyModel* filter = nullptr;  // between the model and the list, if any
        DbTable* table = nullptr;
        DataSource* source = nullptr;
        QString dateField;
        // The list fits its comment column to every new width; otherwise it keeps its
        // column widths, unless it shows its first column alone or a toggle just ran.
        bool fitsOnResize = false;
    };

    // What the view adds at the pane's moments; each may be left empty.
    struct Hooks
    {
        // Before the table moves to the row the user picked: the edits to settle first.
        // False leaves the table where it is, and the list's selection with it.
        std::function<bool()> settleBeforePick;
        // Before the list follows a move the table made by itself.
        std::function<void()> settleBeforeFollow;
        // The view's own part of showing the current row, once the list shows it; moved:
        // the list's current row is another than before.
        std::function<void(bool moved)> showCurrent;
        // Before the list is brought in step with a table opened or refreshed.
        std::function<void()> beforeUpdate;
        // An edit was posted, or cancelled after the question.
        std::function<void()> editSettled;
    };

    RecordPane(const Parts& parts, QObject* parent);

    Hooks hooks;

    DbTable& table() const { return *m_table; }
    DataSource& source() const { return *m_source; }
    QTreeView* list() const { return m_list; }
    QWidget* details() const { return m_details; }
    bool detailsVisible() const { return m_detailsVisible; }
    bool changed() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }
    // The date of the current row when it became current (invalid when there was none).
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date) { m_date = date; }
    // A file that cannot be written never enters the edit state.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // Creation, in this order: the stored column widths; the designed list width and the
    // full column set; the details shown or not (by toggling from the opposite); the list
    // width stored in the settings (0: none), fitted into the window; then, once the
    // table is joined, the list's resizes.
    void loadColumnLayout(const Settings& settings);
    void keepDesignedLayout(int listWidth);
    void initDetails(bool shown);
    void placeList(int storedWidth);
    void watchListResizes();
    // The column widths for the settings, and the list's width while the details show.
    void writeColumnLayout(Settings& settings) const;
    int listWidth() const;
    void setListWidth(int width);

    // The list follows the table: selects its current row, after it was opened or
    // refreshed (updateList) or moved by itself (tableScrolled).
    void updateList();
    void syncSelection();
    void tableScrolled();
    // The user picked a row in the list: the table moves to it.
    void listPicked();
    void markChanged();
    void enterEditState();
    // False when posting failed (already shown, or handed back in `failure`); the table
    // then keeps the edit.
    bool postOrCancel(bool confirm, const QString& question, QString* failure = nullptr);

    // Hides the details (the list shows all its columns) or shows them (the list its
    // first column alone, the others kept for the next hiding).
    void toggleDetails();
    // After a language switch: the columns at their rule width take the new rule's width.
    void followColumnRule();
    void fitCommentColumn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int scaled(int designPixels) const;
    int sourceRow(const QModelIndex& index) const;
    // The width a column gets unless the user set one: its designed width, or what its
    // caption and typical values need in today's fonts when that is more.
    int columnRuleWidth(int section) const;
    void showAllColumns();
    void keepFirstColumn();
    void listResized();

    QWidget* m_window;
    QString m_listName;
    QSplitter* m_splitter;
    QWidget* m_listSide;
    QTreeView* m_list;
    QWidget* m_details;
    TableModel* m_model;
    QSortFilterProxyModel* m_filter;
    DbTable* m_table;
    DataSource* m_source;
    QString m_dateField;
    bool m_fitsOnResize;
    QObject* m_viewport = nullptr;  // the list's, once watched; only compared

    bool m_readOnly = false;
    bool m_detailsVisible = false;
    bool m_changed = false;
    QDateTime m_date;
    QList<TListColumnStorage> m_columns;
    int m_listWidth = 0;
    // A size given while the window was not shown: a hidden splitter reports no
    // meaningful sizes of its own (-1: none).
    int m_pendingListWidth = -1;
    // Per column, the rule width it was last given (columnRuleWidth).
    QList<int> m_ruleWidths;
    bool m_toggling = false;
    bool m_fitOnNextResize = false;  // a toggle's column rule, once the list has its width
};
