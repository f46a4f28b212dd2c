// The database view's edits settled before it closes or lists the rows an add stored:
// an edit the file refuses is never dropped without the user saying so.

#include "app/views/BaseView.h"

#include "app/widgets/DbLineEdit.h"
#include "app/widgets/DbPlainTextEdit.h"
#include "app/widgets/MessageBox.h"
#include "db/Database.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

bool TBaseView::settleEdits(SettleFor purpose)
{
    // An add ends while the user may be typing: the focus stays where it is then.
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (purpose == SettleFor::Closing)
        leaveEditingControls();

    const QString discard =
        purpose == SettleFor::Closing
            ? tr("Discard the changes and close the window?\n"
                 "No keeps the window open with the changes, so that you can correct them.")
            : tr("The added rolls and frames are stored; they are listed once the changes are saved.\n"
                 "Discard the changes and list them now?\n"
                 "No keeps the changes, so that you can correct them.");
    bool kept = false;
    for (const bool frame : {true, false}) {
        QString failure;
        if (frame ? PostOrCancelFrame(&failure) : PostOrCancelRoll(&failure))
            continue;
        const QString refused = frame ? tr("The changes to the frame could not be saved:")
                                      : tr("The changes to the roll could not be saved:");
        if (!AskQuestionDefaultNo(this, refused + QLatin1Char('\n') + failure + QStringLiteral("\n\n") + discard)) {
            kept = true;
            break;
        }
        RecordPane& pane = frame ? *m_framePane : *m_rollPane;
        pane.table().cancel();
        pane.setChanged(false);
    }
    // A settled table takes edits again: the window may stay open after all (another
    // window refuses the program's end, or an edit here was kept).
    m_rollPane->enterEditState();
    m_framePane->enterEditState();
    if (kept && focused)
        focused->setFocus();
    return !kept;
}

void TBaseView::leaveEditingControls()
{
    if (!pnlRoll->isHidden())
        (dbmRollComment->hasFocus() ? static_cast<QWidget*>(dbePhotographer) : dbmRollComment)->setFocus();
    if (!pnlFrame->isHidden())
        (dbmFrameComment->hasFocus() ? static_cast<QWidget*>(dbePicture) : dbmFrameComment)->setFocus();
}

void TBaseView::reopenWhenSettled()
{
    if (!m_reopenPending)
        return;
    // After the move or the command that settled the edit, not from under it.
    QTimer::singleShot(0, this, [this] {
        const DbTable& rolls = m_database->rolls();
        const DbTable& frames = m_database->frames();
        if (!m_reopenPending || Adding() || Downloading() || RollChanged() || FrameChanged()
            || rolls.isQuiet() || rolls.controlsDisabled() || frames.isQuiet() || frames.controlsDisabled())
            return;
        m_reopenPending = false;
        reopenTables(true);
        Q_EMIT commandsChanged();
    });
}
