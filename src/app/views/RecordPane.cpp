#include "app/views/RecordPane.h"

#include "app/widgets/DataSource.h"
#include "app/widgets/DpiScaling.h"
#include "app/widgets/MessageBox.h"
#include "app/widgets/TextFit.h"
#include "db/Columns.h"
#include "db/Table.h"
#include "db/TableModel.h"
#include "model/Errors.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace {

// The columns of a list as the model designs them, for the stored layouts.
QList<ListColumnLayout> designedColumns(const QAbstractItemModel& model)
{
    QList<ListColumnLayout> columns;
    for (int section = 0; section < model.columnCount(); ++section) {
        ListColumnLayout column;
        column.caption = model.headerData(section, Qt::Horizontal).toString();
        column.alignment = Qt::Alignment(
            model.headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        column.width = model.headerData(section, Qt::Horizontal, TableModel::DesignWidthRole).toInt();
        columns << column;
    }
    return columns;
}

}  // namespace

RecordPane::RecordPane(const Parts& parts, QObject* parent)
    : QObject(parent)
    , m_window(parts.window)
    , m_listName(parts.listName)
    , m_splitter(parts.splitter)
    , m_listSide(parts.listSide)
    , m_list(parts.list)
    , m_details(parts.details)
    , m_model(parts.model)
    , m_filter(parts.filter)
    , m_table(parts.table)
    , m_source(parts.source)
    , m_dateField(parts.dateField)
    , m_fitsOnResize(parts.fitsOnResize)
{
}

int RecordPane::scaled(int designPixels) const
{
    return DpiScaled(m_window, designPixels);
}

int RecordPane::sourceRow(const QModelIndex& index) const
{
    return m_filter ? m_filter->mapToSource(index).row() : index.row();
}

// --- creation and the stored layout ---------------------------------------------------

void RecordPane::loadColumnLayout(const Settings& settings)
{
    const QList<ListColumnLayout> designed = designedColumns(*m_list->model());
    QList<ListColumnLayout> columns = designed;
    settings.readColumnLayout(m_listName, columns);
    m_ruleWidths.clear();
    for (int section = 0; section < columns.size(); ++section) {
        m_ruleWidths << columnRuleWidth(section);
        // A stored designed width is the one the program wrote for a column the user
        // left alone: the rule decides it, in today's font and language.
        const int width = columns.at(section).width;
        if (width == designed.at(section).width)
            m_list->header()->resizeSection(section, m_ruleWidths.at(section));
        else
            m_list->header()->resizeSection(section, width >= 0 ? scaled(width)
                                                                : m_list->header()->sectionSizeHint(section));
    }
}

void RecordPane::writeColumnLayout(Settings& settings) const
{
    QList<ListColumnLayout> columns = designedColumns(*m_list->model());
    for (int section = 0; section < columns.size(); ++section) {
        // A column at its rule width is stored as designed, so the rule sizes it again
        // next time, for the font and language of then.
        const int width = m_list->header()->sectionSize(section);
        if (width != m_ruleWidths.value(section, -1))
            columns[section].width = DpiUnscaled(m_window, width);
    }
    settings.writeColumnLayout(m_listName, columns);
}

void RecordPane::keepDesignedLayout(int listWidth)
{
    m_listWidth = listWidth;
    setListWidth(listWidth);
    const QAbstractItemModel* model = m_list->model();
    for (int section = 0; section < model->columnCount(); ++section) {
        m_columns.append({Qt::Alignment(model->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt()),
                          model->headerData(section, Qt::Horizontal).toString(),
                          m_list->header()->sectionSize(section)});
    }
}

void RecordPane::initDetails(bool shown)
{
    m_detailsVisible = !shown;
    toggleDetails();
}

void RecordPane::placeList(int storedWidth)
{
    if (!m_detailsVisible)
        return;
    int width = storedWidth > 0 ? scaled(storedWidth) : m_listWidth;
    const int panel = m_details->minimumWidth();
    const int splitterWidth = m_splitter->handleWidth();
    if (m_window->width() < width + panel + splitterWidth)
        width = std::max(m_window->width() - panel - splitterWidth, 0);
    m_listWidth = width;
    setListWidth(width);
}

void RecordPane::watchListResizes()
{
    // The viewport: the list's own resize comes before its viewport has the new width.
    m_viewport = m_list->viewport();
    m_viewport->installEventFilter(this);
}

int RecordPane::listWidth() const
{
    if (!m_window->isVisible() && m_pendingListWidth >= 0)
        return m_pendingListWidth;
    return m_splitter->sizes().value(0);
}

void RecordPane::setListWidth(int width)
{
    const QList<int> sizes = m_splitter->sizes();
    // The list's stretch factor is 0: the width holds when the window is resized later.
    m_splitter->setSizes({width, std::max(sizes.value(0) + sizes.value(1) - width, m_details->minimumWidth())});
    if (!m_window->isVisible())
        m_pendingListWidth = width;
}

// --- the list and the table in step ---------------------------------------------------

void RecordPane::updateList()
{
    DbTable& table = *m_table;
    if (!table.isOpen() || table.isQuiet() || table.controlsDisabled())
        return;
    if (hooks.beforeUpdate)
        hooks.beforeUpdate();
    // The list already holds every row (it is a view over the table); the current row is
    // the one to show selected.
    DbBookmark mark = table.bookmark();
    try {
        if (table.bookmarkValid(mark) && table.bookmark().Key != mark.Key)
            table.gotoBookmark(mark);
    } catch (const ERKError& error) {
        ShowErrorMessage(m_window, error.message());
    }
    DbTable::freeBookmark(mark);
    syncSelection();
    if (hooks.showCurrent)
        hooks.showCurrent(false);
    enterEditState();
}

void RecordPane::syncSelection()
{
    const int row = m_table->isOpen() ? m_table->recNo() : -1;
    QModelIndex target;
    if (row >= 0) {
        target = m_model->index(row, 0);
        if (m_filter)
            target = m_filter->mapFromSource(target);
    }
    QItemSelectionModel* selection = m_list->selectionModel();
    if (target == selection->currentIndex() && (!target.isValid() || selection->isRowSelected(target.row())))
        return;
    // The list's own selection event must not move the table back.
    const ControlsDisabledScope held(*m_table);
    if (target.isValid()) {
        selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_list->scrollTo(target);
    } else {
        selection->clear();
    }
}

void RecordPane::listPicked()
{
    DbTable& table = *m_table;
    if (!table.isOpen() || table.isQuiet() || table.controlsDisabled())
        return;
    if (hooks.settleBeforePick && !hooks.settleBeforePick()) {
        // The edit stays where it is, and so does the selection.
        syncSelection();
        return;
    }
    const QModelIndex current = m_list->currentIndex();
    try {
        QuietScope quiet(table);
        if (current.isValid())
            table.seek(sourceRow(current));
        if (hooks.showCurrent)
            hooks.showCurrent(true);
        enterEditState();
    } catch (const ERKError& error) {
        ShowErrorMessage(m_window, error.message());
        syncSelection();
    }
}

void RecordPane::tableScrolled()
{
    DbTable& table = *m_table;
    m_date = {};
    const bool guarded = table.isQuiet() || table.controlsDisabled();
    if (!guarded) {
        if (hooks.settleBeforeFollow)
            hooks.settleBeforeFollow();
        const QModelIndex before = m_list->currentIndex();
        syncSelection();
        if (hooks.showCurrent)
            hooks.showCurrent(m_list->currentIndex() != before);
    }
    // The date the row had when it became current, also after a move in quiet mode: a
    // date picked later is compared with it.
    if (!table.isEmpty() && table.recNo() >= 0)
        m_date = table.field(m_dateField).asDateTime();
    if (!guarded)
        enterEditState();
    m_changed = false;
}

void RecordPane::markChanged()
{
    if (m_table->state() == DbState::Edit)
        m_changed = true;
}

void RecordPane::enterEditState()
{
    DbTable& table = *m_table;
    if (m_readOnly || !table.isOpen() || table.recNo() < 0 || table.state() != DbState::Browse)
        return;
    try {
        table.edit();
    } catch (const ERKError& error) {
        ShowErrorMessage(m_window, error.message());
        return;
    }
    m_source->refreshControls();
    // Loading the controls again is not an edit by the user.
    m_changed = false;
}

bool RecordPane::postOrCancel(bool confirm, const QString& question, QString* failure)
{
    DbTable& table = *m_table;
    if (table.state() != DbState::Edit)
        return true;
    if (!m_changed) {
        table.cancel();
        return true;
    }
    if (confirm && !AskQuestion(m_window, question, MessageIcon::Information)) {
        table.cancel();
        m_changed = false;
        if (hooks.editSettled)
            hooks.editSettled();
        return true;
    }
    try {
        m_source->updateRecord();
        table.post();
    } catch (const ERKError& error) {
        if (failure)
            *failure = error.message();
        else
            ShowErrorMessage(m_window, error.message());
        return false;
    }
    m_changed = false;
    if (hooks.editSettled)
        hooks.editSettled();
    return true;
}

// --- details and columns --------------------------------------------------------------

void RecordPane::toggleDetails()
{
    if (m_toggling)
        return;
    m_toggling = true;
    m_detailsVisible = !m_detailsVisible;
    if (!m_detailsVisible) {
        if (m_window->isVisible() && !m_details->isHidden())
            m_listWidth = listWidth();
        m_listSide->setMinimumWidth(scaled(500));
        // A control being edited writes its text to the table when it loses the focus.
        if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && m_details->isAncestorOf(focused)) {
            m_list->setFocus();
            focused->setFocus();
        }
        m_details->hide();
        showAllColumns();
        updateList();
    } else {
        if (hooks.showCurrent)
            hooks.showCurrent(false);
        m_listSide->setMinimumWidth(scaled(48));
        keepFirstColumn();
        m_details->show();
        setListWidth(m_listWidth);
    }
    fitCommentColumn();
    // The list gets its new width once the splitter has laid it out again.
    m_fitOnNextResize = true;
    m_toggling = false;
}

void RecordPane::showAllColumns()
{
    QHeaderView* header = m_list->header();
    for (int section = 0; section < header->count(); ++section) {
        header->showSection(section);
        if (section < m_columns.size())
            header->resizeSection(section, m_columns.at(section).Width);
    }
}

void RecordPane::keepFirstColumn()
{
    QHeaderView* header = m_list->header();
    if (m_columns.size() > header->count())
        m_columns.resize(header->count());
    // Every width, the first column's too: the widths the user set while all columns
    // showed come back when they show again.
    for (int section = 0; section < m_columns.size(); ++section) {
        if (!header->isSectionHidden(section))
            m_columns[section].Width = header->sectionSize(section);
    }
    for (int section = 1; section < header->count(); ++section)
        header->hideSection(section);
}

void RecordPane::fitCommentColumn()
{
    QHeaderView* header = m_list->header();
    const int client = m_list->viewport()->width();
    int visible = 0;
    int comment = -1;
    int others = 0;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        ++visible;
        if (m_model->fieldName(section) == ColumnName(RollColumn::Comment))
            comment = section;
        else
            others += header->sectionSize(section);
    }
    if (visible == 1) {
        header->resizeSection(0, client);
    } else if (comment >= 0) {
        const int minimum = std::max(m_model->headerData(comment, Qt::Horizontal, TableModel::MinimumWidthRole).toInt(), 50);
        header->resizeSection(comment, std::max(client - others, scaled(minimum)));
    }
    m_list->horizontalScrollBar()->setValue(0);
}

void RecordPane::listResized()
{
    if (m_fitsOnResize || m_fitOnNextResize) {
        m_fitOnNextResize = false;
        fitCommentColumn();
        return;
    }
    QHeaderView* header = m_list->header();
    if (header->count() - header->hiddenSectionCount() != 1)
        return;
    header->resizeSection(0, m_list->viewport()->width());
    m_list->horizontalScrollBar()->setValue(0);
}

int RecordPane::columnRuleWidth(int section) const
{
    const QAbstractItemModel* model = m_list->model();
    return FittedSectionWidth(m_list->header(), section,
                              scaled(model->headerData(section, Qt::Horizontal, TableModel::DesignWidthRole).toInt()),
                              model->headerData(section, Qt::Horizontal, TableModel::TypicalTextsRole).toStringList());
}

void RecordPane::followColumnRule()
{
    QHeaderView* header = m_list->header();
    for (int section = 0; section < header->count() && section < m_ruleWidths.size(); ++section) {
        const int fresh = columnRuleWidth(section);
        // While the details show, the list shows its first column alone and the widths
        // of all columns wait in the column store.
        if (m_detailsVisible && section < m_columns.size()) {
            if (m_columns.at(section).Width == m_ruleWidths.at(section))
                m_columns[section].Width = fresh;
        } else if (header->sectionSize(section) == m_ruleWidths.at(section)) {
            header->resizeSection(section, fresh);
        }
        m_ruleWidths[section] = fresh;
    }
    fitCommentColumn();
    header->viewport()->update();
}

bool RecordPane::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_viewport)
        listResized();
    return QObject::eventFilter(watched, event);
}
