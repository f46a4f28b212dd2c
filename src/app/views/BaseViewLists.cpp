// The database view's two halves: what only the roll half or only the frame half does
// beside what RecordPane does for both (the frame list following the roll, the frame's
// picture), resolving edits, dates set in bulk, and the roll filter.
//
// The lists are views over the tables' models, so they follow every change of the sets
// row by row by themselves; what is left is keeping the list selection, the current rows
// and the edit state in step, which the panes do.

#include "app/views/BaseView.h"
#include "app/views/FramePicturePanel.h"
#include "app/views/ListFilters.h"

#include "app/widgets/DbDateEdit.h"
#include "app/widgets/DbLineEdit.h"
#include "app/ChildHost.h"
#include "app/widgets/MessageBox.h"
#include "db/Columns.h"
#include "db/Database.h"
#include "db/FrameEdits.h"
#include "db/FramesModel.h"
#include "model/Errors.h"
#include "db/RollsModel.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QTreeView>

namespace {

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
    m_framesFilter = new FrameFilter(this);
    m_framesFilter->setObjectName(QStringLiteral("FrameFilter"));
    m_framesFilter->setSourceModel(m_framesModel);
}

void TBaseView::createPanes()
{
    m_rollPane = new RecordPane({.window = this, .listName = QStringLiteral("lvRolls"), .splitter = RollSplitter,
                                 .listSide = m_rollListPane, .list = lvRolls, .details = pnlRoll,
                                 .model = m_rollsModel, .filter = m_rollsFilter, .table = &m_database->rolls(),
                                 .source = dsRolls, .dateField = ColumnName(RollColumn::Date), .fitsOnResize = true},
                                this);
    // The frame list shows the current roll's frames: a roll is left only once the
    // frame's edit is settled too, and the frame list follows a new current roll.
    m_rollPane->hooks.settleBeforePick = [this] { return PostOrCancelFrame() && PostOrCancelRoll(); };
    m_rollPane->hooks.showCurrent = [this](bool moved) {
        if (moved && m_database->frames().isOpen()) {
            UpdateFrameListView();
            showAFrameShown();
        }
    };
    m_rollPane->hooks.editSettled = [this] { reopenWhenSettled(); };

    m_framePane = new RecordPane({.window = this, .listName = QStringLiteral("lvFrames"), .splitter = FrameSplitter,
                                  .listSide = lvFrames, .list = lvFrames, .details = pnlFrame,
                                  .model = m_framesModel, .filter = m_framesFilter, .table = &m_database->frames(), .source = dsFrames,
                                  .dateField = ColumnName(FrameColumn::Date)},
                                 this);
    m_framePane->hooks.settleBeforePick = [this] { return PostOrCancelFrame(); };
    // The frame table moves by itself when the roll does; an edit it still holds is
    // settled before the list follows.
    m_framePane->hooks.settleBeforeFollow = [this] { PostOrCancelFrame(); };
    m_framePane->hooks.showCurrent = [this](bool) { m_picturePanel->showPicture(); };
    m_framePane->hooks.beforeUpdate = [this] {
        const bool hasFrames = !m_database->frames().isEmpty();
        dbdtpFrame->setEnabled(hasFrames);
        btnSelectFile->setEnabled(hasFrames && !m_readOnly);
    };
    m_framePane->hooks.editSettled = [this] { reopenWhenSettled(); };
}

void TBaseView::FrameDataChanged(QObject* sender)
{
    m_framePane->markChanged();
    if (sender == dbePicture)
        m_picturePanel->showPicture();
}

bool TBaseView::PostOrCancelFrame(QString* failure)
{
    return m_framePane->postOrCancel(host()->settings().readConfirmFrameChange(),
                                     tr("Frame data has changed. Save?"), failure);
}

bool TBaseView::PostOrCancelRoll(QString* failure)
{
    return m_rollPane->postOrCancel(host()->settings().readConfirmRollChange(),
                                    tr("Roll data has changed. Save?"), failure);
}

void TBaseView::dbdtpRollCloseUp()
{
    datePicked(*m_rollPane, dbdtpRoll->pickedDate(), false,
               tr("Do you want to set the dates of all the frames in this roll to %1?"));
}

void TBaseView::dbdtpFrameCloseUp()
{
    datePicked(*m_framePane, dbdtpFrame->pickedDate(), true,
               tr("Do you want to set the dates of the remaining frames in this roll to %1?"));
}

void TBaseView::datePicked(RecordPane& pane, const QDate& day, bool fromCurrent, const QString& question)
{
    if (day == pane.date().date())
        return;
    if (day.isValid() && !m_database->frames().isEmpty()
        && AskQuestion(this, question.arg(QLocale().toString(day, QLocale::ShortFormat)))) {
        setFrameDates(fromCurrent, day);
    }
    pane.setDate(day.isValid() ? day.startOfDay() : QDateTime());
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
    m_rollPane->syncSelection();
}
