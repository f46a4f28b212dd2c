// The database view's lists: following the tables, selection both ways, resolving edits,
// dates set in bulk, the detail toggles, the column rules and the roll filter.
//
// The lists are views over the tables' models, so they follow every change of the sets
// row by row by themselves; what is left here is keeping the list selection, the current
// rows and the edit state in step. Two guards keep the view's handlers from reacting to
// cursor moves the view makes itself: a table in quiet mode, and a table whose controls
// are disabled (the view disables them while it selects a list row itself).

#include "app/views/BaseView.h"

#include "app/widgets/DbDateEdit.h"
#include "app/widgets/DbLineEdit.h"
#include "app/ChildHost.h"
#include "app/widgets/DpiScaling.h"
#include "app/widgets/MessageBox.h"
#include "db/Columns.h"
#include "db/Database.h"
#include "db/FrameEdits.h"
#include "db/FramesModel.h"
#include "model/Errors.h"
#include "db/RollsModel.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>

namespace {

// The roll list's filter: each word typed must occur (ignoring case) in the roll number,
// the photographer, the comment, the camera type or the year of the roll's date.
class RollFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setText(const QString& text)
    {
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words == m_words)
            return;
        m_words = words;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        if (m_words.isEmpty())
            return true;
        const DbTable* rolls = static_cast<TableModel*>(sourceModel())->table();
        if (rolls == nullptr)
            return true;
        const auto text = [&](RollColumn column) {
            return rolls->value(row, ColumnPosition(column)).toString();
        };
        const QString fields[] = {text(RollColumn::RollNumber), text(RollColumn::Photographer),
                                  text(RollColumn::Comment), text(RollColumn::CameraType),
                                  text(RollColumn::Date).left(4)};
        for (const QString& word : m_words) {
            const bool found = std::any_of(std::begin(fields), std::end(fields), [&](const QString& field) {
                return field.contains(word, Qt::CaseInsensitive);
            });
            if (!found)
                return false;
        }
        return true;
    }

private:
    QStringList m_words;
};

QString failureText(const ERKError& error)
{
    return error.message();
}

}  // namespace

void TBaseView::createRollFilter()
{
    m_rollsFilter = new RollFilter(this);
    m_rollsFilter->setObjectName(QStringLiteral("RollFilter"));
    m_rollsFilter->setSourceModel(m_rollsModel);
}

void TBaseView::enterEditState(DbTable& table, DataSource& source)
{
    if (m_readOnly || !table.isOpen() || table.recNo() < 0 || table.state() != DbState::Browse)
        return;
    try {
        table.edit();
    } catch (const ERKError& error) {
        ShowErrorMessage(this, failureText(error));
        return;
    }
    source.refreshControls();
    // Loading the controls again is not an edit by the user.
    (&table == &m_database->rolls() ? RollChanged : FrameChanged) = false;
}

void TBaseView::UpdateRollListView()
{
    DbTable& rolls = m_database->rolls();
    if (!rolls.isOpen() || rolls.isQuiet() || rolls.controlsDisabled())
        return;
    // The list already holds every roll (it is a view over the table); the current roll
    // is the one to show selected.
    DbBookmark mark = rolls.bookmark();
    try {
        if (rolls.bookmarkValid(mark) && rolls.bookmark().Key != mark.Key)
            rolls.gotoBookmark(mark);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, failureText(error));
    }
    DbTable::freeBookmark(mark);
    syncRollSelection();
    enterEditState(rolls, *dsRolls);
}

void TBaseView::UpdateFrameListView()
{
    DbTable& frames = m_database->frames();
    if (!frames.isOpen() || frames.isQuiet() || frames.controlsDisabled())
        return;
    const bool hasFrames = !frames.isEmpty();
    dbdtpFrame->setEnabled(hasFrames);
    btnSelectFile->setEnabled(hasFrames && !m_readOnly);
    DbBookmark mark = frames.bookmark();
    try {
        if (frames.bookmarkValid(mark) && frames.bookmark().Key != mark.Key)
            frames.gotoBookmark(mark);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, failureText(error));
    }
    DbTable::freeBookmark(mark);
    syncFrameSelection();
    ShowPicture();
    enterEditState(frames, *dsFrames);
}

void TBaseView::syncRollSelection()
{
    const int row = m_database->rolls().isOpen() ? m_database->rolls().recNo() : -1;
    selectListRow(lvRolls, m_database->rolls(),
                  row >= 0 ? m_rollsFilter->mapFromSource(m_rollsModel->index(row, 0)) : QModelIndex());
}

void TBaseView::syncFrameSelection()
{
    const int row = m_database->frames().isOpen() ? m_database->frames().recNo() : -1;
    selectListRow(lvFrames, m_database->frames(), row >= 0 ? m_framesModel->index(row, 0) : QModelIndex());
}

void TBaseView::selectListRow(QTreeView* list, DbTable& table, const QModelIndex& target)
{
    QItemSelectionModel* selection = list->selectionModel();
    if (target == selection->currentIndex() && (!target.isValid() || selection->isRowSelected(target.row())))
        return;
    // The list's own selection event must not move the table back.
    const ControlsDisabledScope held(table);
    if (target.isValid()) {
        selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->scrollTo(target);
    } else {
        selection->clear();
    }
}

void TBaseView::lvRollsSelectItem()
{
    DbTable& rolls = m_database->rolls();
    if (!rolls.isOpen() || rolls.isQuiet() || rolls.controlsDisabled())
        return;
    if (!PostOrCancelFrame() || !PostOrCancelRoll()) {
        // The edit stays where it is, and so does the selection.
        syncRollSelection();
        return;
    }
    const QModelIndex current = lvRolls->currentIndex();
    try {
        QuietScope quiet(rolls);
        if (current.isValid())
            rolls.seek(m_rollsFilter->mapToSource(current).row());
        if (m_database->frames().isOpen())
            UpdateFrameListView();
        enterEditState(rolls, *dsRolls);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, failureText(error));
        syncRollSelection();
    }
}

void TBaseView::lvFramesSelectItem()
{
    DbTable& frames = m_database->frames();
    if (!frames.isOpen() || frames.isQuiet() || frames.controlsDisabled())
        return;
    if (!PostOrCancelFrame()) {
        syncFrameSelection();
        return;
    }
    const QModelIndex current = lvFrames->currentIndex();
    try {
        QuietScope quiet(frames);
        if (current.isValid())
            frames.seek(current.row());
        ShowPicture();
        enterEditState(frames, *dsFrames);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, failureText(error));
        syncFrameSelection();
    }
}

void TBaseView::RollTableAfterScroll()
{
    DbTable& rolls = m_database->rolls();
    RollDate = {};
    const bool guarded = rolls.isQuiet() || rolls.controlsDisabled();
    if (!guarded) {
        const QModelIndex before = lvRolls->currentIndex();
        syncRollSelection();
        if (lvRolls->currentIndex() != before && m_database->frames().isOpen())
            UpdateFrameListView();
    }
    // The date the roll had when it became current, also after a move in quiet mode:
    // a date picked later is compared with it.
    if (!rolls.isEmpty() && rolls.recNo() >= 0)
        RollDate = rolls.field(ColumnName(RollColumn::Date)).asDateTime();
    if (!guarded)
        enterEditState(rolls, *dsRolls);
    RollChanged = false;
}

void TBaseView::FrameTableAfterScroll()
{
    DbTable& frames = m_database->frames();
    FrameDate = {};
    const bool guarded = frames.isQuiet() || frames.controlsDisabled();
    if (!guarded) {
        PostOrCancelFrame();
        syncFrameSelection();
        ShowPicture();
    }
    if (!frames.isEmpty() && frames.recNo() >= 0)
        FrameDate = frames.field(ColumnName(FrameColumn::Date)).asDateTime();
    if (!guarded)
        enterEditState(frames, *dsFrames);
    FrameChanged = false;
}

void TBaseView::RollDataChanged(QObject*)
{
    // The picker holds days only, so there is no time of day to take off.
    if (m_database->rolls().state() == DbState::Edit)
        RollChanged = true;
}

void TBaseView::FrameDataChanged(QObject* sender)
{
    if (m_database->frames().state() == DbState::Edit)
        FrameChanged = true;
    if (sender == dbePicture)
        ShowPicture();
}

bool TBaseView::PostOrCancelFrame(QString* failure)
{
    return resolveEdit(m_database->frames(), *dsFrames, FrameChanged,
                       host()->settings().readConfirmFrameChange(), tr("Frame data has changed. Save?"),
                       failure);
}

bool TBaseView::PostOrCancelRoll(QString* failure)
{
    return resolveEdit(m_database->rolls(), *dsRolls, RollChanged,
                       host()->settings().readConfirmRollChange(), tr("Roll data has changed. Save?"),
                       failure);
}

bool TBaseView::resolveEdit(DbTable& table, DataSource& source, bool& changed, bool confirm,
                            const QString& question, QString* failure)
{
    if (table.state() != DbState::Edit)
        return true;
    if (!changed) {
        table.cancel();
        return true;
    }
    if (confirm && !AskQuestion(this, question, MessageIcon::Information)) {
        table.cancel();
        changed = false;
        reopenWhenSettled();
        return true;
    }
    try {
        source.updateRecord();
        table.post();
    } catch (const ERKError& error) {
        if (failure)
            *failure = failureText(error);
        else
            ShowErrorMessage(this, failureText(error));
        return false;
    }
    changed = false;
    reopenWhenSettled();
    return true;
}

void TBaseView::dbdtpRollCloseUp()
{
    const QDate day = dbdtpRoll->pickedDate();
    if (day == RollDate.date())
        return;
    if (day.isValid() && !m_database->frames().isEmpty()
        && AskQuestion(this, tr("Do you want to set the dates of all the frames in this roll to %1?")
                                 .arg(QLocale().toString(day, QLocale::ShortFormat)))) {
        setFrameDates(false, day);
    }
    RollDate = day.isValid() ? day.startOfDay() : QDateTime();
}

void TBaseView::dbdtpFrameCloseUp()
{
    const QDate day = dbdtpFrame->pickedDate();
    if (day == FrameDate.date())
        return;
    if (day.isValid() && !m_database->frames().isEmpty()
        && AskQuestion(this, tr("Do you want to set the dates of the remaining frames in this roll to %1?")
                                 .arg(QLocale().toString(day, QLocale::ShortFormat)))) {
        setFrameDates(true, day);
    }
    FrameDate = day.isValid() ? day.startOfDay() : QDateTime();
}

void TBaseView::setFrameDates(bool fromCurrent, const QDate& day)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!PostOrCancelFrame())
        return;
    DbTable& frames = m_database->frames();
    DbBookmark mark = frames.bookmark();
    const int first = fromCurrent ? std::max(frames.recNo(), 0) : 0;
    // Each frame is edited and posted on its own: one refused frame is cancelled and
    // named, the frames before it keep their new date.
    QString failure;
    {
        const ControlsDisabledScope held(frames);
        try {
            SetFrameDates(frames, first, day);
        } catch (const ERKError& error) {
            failure = failureText(error);
        }
    }
    if (!failure.isEmpty())
        ShowErrorMessage(this, failure);
    UpdateFrameListView();
    try {
        if (frames.bookmarkValid(mark))
            frames.gotoBookmark(mark);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, failureText(error));
    }
    DbTable::freeBookmark(mark);
}

int TBaseView::listWidth(QTreeView* list) const
{
    const bool rolls = list == lvRolls;
    const int pending = rolls ? m_pendingRollListWidth : m_pendingFrameListWidth;
    if (!isVisible() && pending >= 0)
        return pending;
    return (rolls ? RollSplitter : FrameSplitter)->sizes().value(0);
}

void TBaseView::setListWidth(QTreeView* list, int width)
{
    const bool rolls = list == lvRolls;
    QSplitter* splitter = rolls ? RollSplitter : FrameSplitter;
    const QList<int> sizes = splitter->sizes();
    // The list's stretch factor is 0: the width holds when the window is resized later.
    splitter->setSizes({width, std::max(sizes.value(0) + sizes.value(1) - width,
                                        detailPanelMinimumWidth(rolls))});
    if (!isVisible())
        (rolls ? m_pendingRollListWidth : m_pendingFrameListWidth) = width;
}

void TBaseView::showAllColumns(QTreeView* list, const QList<TListColumnStorage>& columns)
{
    QHeaderView* header = list->header();
    for (int section = 0; section < header->count(); ++section) {
        header->showSection(section);
        if (section < columns.size())
            header->resizeSection(section, columns.at(section).Width);
    }
}

void TBaseView::keepFirstColumn(QTreeView* list, QList<TListColumnStorage>& columns)
{
    QHeaderView* header = list->header();
    if (columns.size() > header->count())
        columns.resize(header->count());
    // Every width, the first column's too: the widths the user set while all columns
    // showed come back when they show again.
    for (int section = 0; section < columns.size(); ++section) {
        if (!header->isSectionHidden(section))
            columns[section].Width = header->sectionSize(section);
    }
    for (int section = 1; section < header->count(); ++section)
        header->hideSection(section);
}

void TBaseView::ToggleRollDetails()
{
    if (m_togglingRolls)
        return;
    m_togglingRolls = true;
    RollDetailsVisible = !RollDetailsVisible;
    if (!RollDetailsVisible) {
        if (isVisible() && !pnlRoll->isHidden())
            RollListWidth = listWidth(lvRolls);
        m_rollListPane->setMinimumWidth(DpiScaled(this, 500));
        // A control being edited writes its text to the table when it loses the focus.
        if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && pnlRoll->isAncestorOf(focused)) {
            lvRolls->setFocus();
            focused->setFocus();
        }
        pnlRoll->hide();
        showAllColumns(lvRolls, RollColumns);
        UpdateRollListView();
    } else {
        m_rollListPane->setMinimumWidth(DpiScaled(this, 48));
        keepFirstColumn(lvRolls, RollColumns);
        pnlRoll->show();
        setListWidth(lvRolls, RollListWidth);
    }
    fitCommentColumn(lvRolls);
    m_togglingRolls = false;
}

void TBaseView::ToggleFrameDetails()
{
    if (m_togglingFrames)
        return;
    m_togglingFrames = true;
    FrameDetailsVisible = !FrameDetailsVisible;
    if (!FrameDetailsVisible) {
        if (isVisible() && !pnlFrame->isHidden())
            FrameListWidth = listWidth(lvFrames);
        lvFrames->setMinimumWidth(DpiScaled(this, 500));
        if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && pnlFrame->isAncestorOf(focused)) {
            lvFrames->setFocus();
            focused->setFocus();
        }
        pnlFrame->hide();
        showAllColumns(lvFrames, FrameColumns);
        UpdateFrameListView();
    } else {
        ShowPicture();
        lvFrames->setMinimumWidth(DpiScaled(this, 48));
        keepFirstColumn(lvFrames, FrameColumns);
        pnlFrame->show();
        setListWidth(lvFrames, FrameListWidth);
    }
    fitCommentColumn(lvFrames);
    // The list gets its new width once the splitter has laid it out again.
    m_fitFramesOnResize = true;
    m_togglingFrames = false;
}

void TBaseView::fitCommentColumn(QTreeView* list)
{
    QHeaderView* header = list->header();
    const int client = list->viewport()->width();
    int visible = 0;
    int comment = -1;
    int others = 0;
    auto* model = static_cast<TableModel*>(list == lvRolls ? static_cast<QAbstractItemModel*>(m_rollsModel)
                                                           : m_framesModel);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        ++visible;
        if (model->fieldName(section) == ColumnName(RollColumn::Comment))
            comment = section;
        else
            others += header->sectionSize(section);
    }
    if (visible == 1) {
        header->resizeSection(0, client);
    } else if (comment >= 0) {
        const int minimum = std::max(model->headerData(comment, Qt::Horizontal, TableModel::MinimumWidthRole).toInt(), 50);
        header->resizeSection(comment, std::max(client - others, DpiScaled(this, minimum)));
    }
    list->horizontalScrollBar()->setValue(0);
}

void TBaseView::lvRollsResize()
{
    fitCommentColumn(lvRolls);
}

void TBaseView::lvFramesResize()
{
    // The frame list keeps its column widths when it is resized, unless it shows its
    // first column alone.
    QHeaderView* header = lvFrames->header();
    if (m_fitFramesOnResize) {
        m_fitFramesOnResize = false;
        fitCommentColumn(lvFrames);
        return;
    }
    if (header->count() - header->hiddenSectionCount() != 1)
        return;
    header->resizeSection(0, lvFrames->viewport()->width());
    lvFrames->horizontalScrollBar()->setValue(0);
}

void TBaseView::applyRollFilter(const QString& text)
{
    DbTable& rolls = m_database->rolls();
    // Rows leaving or coming back move the list's selection; none of that is the user
    // picking a roll.
    {
        const ControlsDisabledScope held(rolls);
        static_cast<RollFilter*>(m_rollsFilter)->setText(text);
    }
    // The current roll stays current while the filter hides it, and shows selected again
    // as soon as the filter lets it through.
    syncRollSelection();
}
