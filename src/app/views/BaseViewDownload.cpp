// The database view's download from the camera, its add of a roll set in the background,
// and deleting a roll or a frame.

#include "app/views/BaseView.h"

#include "app/views/DownloadAnimation.h"
#include "app/ChildHost.h"
#include "app/widgets/MessageBox.h"
#include "camera/CameraTexts.h"
#include "camera/F100.h"
#include "db/DatabaseAdder.h"
#include "db/Columns.h"
#include "db/Database.h"
#include "db/DatabaseErrors.h"
#include "db/DbTexts.h"
#include "db/DownloadComparison.h"
#include "db/FrameEdits.h"
#include "model/Errors.h"
#include "model/Texts.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// A database failure as a window tells it: the failure itself, then the plain sentence
// for a failure of the file as a whole.
QString withCause(const QString& text, const QString& kind, const QString& fileName)
{
    const QString cause = DatabaseFailureCause(kind, fileName);
    return cause.isEmpty() ? text : text + QLatin1Char('\n') + cause;
}

QString databaseFailure(const ERKError& error, const QString& fileName)
{
    return WindowText(withCause(error.message(), error.kind(), fileName));
}

}  // namespace

// --- download -----------------------------------------------------------------------

void TBaseView::StartDownload()
{
    if (Adding()) {
        ShowErrorMessage(this, tr("Can't read shooting data while adding rolls to database"));
        return;
    }
    if (m_downloading || !m_opened)
        return;
    if (m_readOnly) {
        ShowErrorMessage(this, DatabaseFailureCause(QStringLiteral("EDatabaseReadOnly"), FileName));
        return;
    }
    CameraRequest request;
    try {
        // The photographer's name goes into every roll: a bad one is told before the
        // camera is asked for anything.
        request = host()->cameraRequest();
    } catch (const ERKError& error) {
        ShowErrorMessage(this, error.message());
        return;
    }
    request.operation = OpDownloadShootingData;

    m_downloading = true;
    m_canClose = false;
    Q_EMIT cameraBusyChanged(true);
    setStatusTexts(tr("Reading shooting data..."), QString());
    setStatusProgress(0, 100);
    DataPanel->hide();
    pnlDownloadAnimation->show();
    btnCancelShootingDataDownload->setFocus();
    setWindowTitle(windowTitle() + tr(" - Downloading shooting data, please wait..."));
    taDownloadAnimation->start();

    // The camera thread frees itself once its end is handled; everything the view needs
    // of it comes in its signals.
    auto* camera = new TF100(request);
    camera->FreeOnTerminate = true;
    connect(camera, &TCamera::progress, this, &TBaseView::DownloadProgress);
    connect(camera, &TCamera::finished, this, &TBaseView::DownloadDone);
    DownloadThread = camera;
    camera->start();
    if (!camera->isRunning() && !camera->isFinished()) {
        DownloadThread = nullptr;
        delete camera;
        DownloadDone(ResultUnknownError, CameraOutput());
    }
}

void TBaseView::DownloadProgress(uint8_t percent)
{
    setStatusTexts(m_statusActivity->text(), QString::number(percent) + QLatin1Char('%'));
    setStatusProgress(percent, 100);
}

void TBaseView::CancelDownload()
{
    if (DownloadThread)
        DownloadThread->Terminate();
}

void TBaseView::DownloadDone(uint8_t result, const CameraOutput& output)
{
    // The thread frees itself after this handler; nothing of it is used again.
    DownloadThread = nullptr;
    m_canClose = true;
    m_downloading = false;
    setStatusTexts(QString(), QString());
    setStatusProgress(0, -1);

    if (result != ResultOk) {
        // The fixed message names several causes at once; the line under it says which
        // one the line showed.
        QString text = CameraResultMessage(result);
        const QString seen = CameraDetailText(output.detail);
        if (!seen.isEmpty())
            text += QLatin1Char('\n') + seen;
        ShowErrorMessage(this, WindowText(text));
    } else {
        try {
            // Read by query: the tables, the lists and the detail panels stay where the
            // user left them.
            const DownloadComparison decision = DecideDownload(output.rollSet, m_database->connection());
            switch (decision.Outcome) {
            case ComparisonOutcome::NothingNew:
                ShowInformation(this, WindowText(NothingNewMessage()));
                break;
            case ComparisonOutcome::NewData:
                AddRollSet(output.rollSet, decision.FMinR, decision.FMinF);
                break;
            case ComparisonOutcome::DifferentCamera:
                ShowWarning(this, WindowText(DifferentCameraMessage()));
                break;
            }
        } catch (const ERKError& error) {
            ShowErrorMessage(this, tr("The download was not compared with the database; nothing was added.")
                                       + QStringLiteral("\r\n") + databaseFailure(error, FileName));
        }
    }
    leaveDownloadState();
}

void TBaseView::leaveDownloadState()
{
    Q_EMIT cameraBusyChanged(false);
    pnlDownloadAnimation->hide();
    updateCaption();
    taDownloadAnimation->stop();
    DataPanel->show();
}

// --- add ----------------------------------------------------------------------------

void TBaseView::AddRollSet(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF)
{
    AddRollSet(rollSet, FMinR, FMinF, AddCommit::AsItGoes);
}

void TBaseView::AddRollSet(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF, AddCommit commit)
{
    if (!m_adder->AddRollSet(rollSet, FMinR, FMinF, commit))
        return;
    m_canClose = false;
    m_addSet = rollSet;
    m_addMinR = FMinR;
    m_addMinF = FMinF;
    m_addAllOrNothing = commit == AddCommit::AllOrNothing;
    setStatusProgress(0, 0);
    Q_EMIT commandsChanged();
}

void TBaseView::connectAdder()
{
    connect(m_adder.get(), &DatabaseAdder::progress, this, &TBaseView::AddProgress);
    connect(m_adder.get(), &DatabaseAdder::rowRefused, this, &TBaseView::AddFailed);
    connect(m_adder.get(), &DatabaseAdder::message, this, &TBaseView::AdderMessage);
    connect(m_adder.get(), &DatabaseAdder::done, this, &TBaseView::AddDone);
    m_adder->setBeforeReopen([this] { return AddEnded(); });
}

void TBaseView::AdderMessage(const QString& message, const QString& kind)
{
    // Only the refusal of a second add comes without a failure behind it.
    if (kind.isEmpty())
        ShowPlainMessage(this, message);
    else
        ShowErrorMessage(this, WindowText(withCause(message, kind, FileName)));
}

void TBaseView::AddProgress(AddStage stage, int done, int total)
{
    setStatusTexts(AddStageText(stage), AddCountText(done, total));
    setStatusProgress(done, total);
}

// A refused row, or the file failing: the adder waits until the message is closed.
void TBaseView::AddFailed(const QString& message, const AddResult& soFar)
{
    ShowAbortError(this, addFailureText(message, soFar.FailureKind, m_addAllOrNothing ? nullptr : &soFar.Added));
}

QString TBaseView::addFailureText(const QString& message, const QString& kind, const AddedRows* kept) const
{
    QString text = withCause(message, kind, FileName);
    // An all-or-nothing add says in its message that nothing was stored.
    if (kept)
        text += QLatin1Char('\n') + KeptRowsText(m_addSet, m_addMinR, m_addMinF, *kept) + QLatin1Char('.');
    return WindowText(text);
}

bool TBaseView::Adding() const
{
    return m_adder->Adding();
}

bool TBaseView::AddEnded()
{
    m_canClose = true;
    m_addSet = TRKRollSet();
    setStatusTexts(QString(), QString());
    setStatusProgress(0, -1);
    // The first roll becomes current when the adder reopens the tables: an edit made
    // while the add ran is resolved as when the user moves to another roll. One the file
    // refuses and the user keeps holds the reopen back until it is settled, since
    // closing the tables would drop it.
    m_reopenPending = !settleEdits(SettleFor::ListingAddedRows);
    return !m_reopenPending;
}

void TBaseView::AddDone(const AddResult&)
{
    if (!m_reopenPending)
        UpdateFrameListView();
    Q_EMIT commandsChanged();
}

void TBaseView::reopenTables(bool keepPosition)
{
    m_adder->ReopenTables(keepPosition);
    UpdateFrameListView();
}

void TBaseView::setStatusTexts(const QString& activity, const QString& count)
{
    // Progress comes often; a panel is repainted only when its text changes.
    if (m_statusActivity->text() != activity)
        m_statusActivity->setText(activity);
    if (m_statusCount->text() != count)
        m_statusCount->setText(count);
}

void TBaseView::setStatusProgress(int done, int total)
{
    if (total < 0) {
        m_statusProgress->hide();
        m_statusProgress->reset();
        return;
    }
    if (m_statusProgress->maximum() != total)
        m_statusProgress->setRange(0, total);
    m_statusProgress->setValue(done);
    m_statusProgress->show();
}

void TBaseView::stopBackgroundWork()
{
    // Destroying a camera stops it and waits for its end; neither it nor a stopped adder
    // calls the view again.
    delete DownloadThread.data();
    m_adder->stopAndWait();
}

// --- delete -------------------------------------------------------------------------

ChildCommandState TBaseView::deleteCommandState(ChildCommand command) const
{
    const DbTable& rolls = m_database->rolls();
    const DbTable& frames = m_database->frames();
    const bool possible = !Adding() && !m_downloading && !m_readOnly && rolls.isOpen()
                          && !rolls.isEmpty()
                          && (command != ChildCommand::DeleteFrame || !frames.isEmpty());
    return possible ? ChildCommandState::Enabled : ChildCommandState::Disabled;
}

void TBaseView::DeleteRoll()
{
    DbTable& rolls = m_database->rolls();
    DbTable& frames = m_database->frames();
    if (deleteCommandState(ChildCommand::DeleteRoll) != ChildCommandState::Enabled)
        return;
    const int32_t roll = rolls.field(ColumnName(RollColumn::RollNumber)).asInteger();
    const int frameCount = frames.rowCount();
    QString question;
    if (frameCount == 0)
        question = tr("Delete roll %1?").arg(roll);
    else if (frameCount == 1)
        question = tr("Delete roll %1 and its frame?").arg(roll);
    else
        question = tr("Delete roll %1 and its %2 frames?").arg(roll).arg(frameCount);
    // The camera keeps the roll until its memory is erased; the file remembers the
    // deletion, so downloads leave the roll out (DeletedRows.h).
    question += QStringLiteral("\n\n")
                + tr("The next download from the camera will not bring it back. Frames shot on roll %1 "
                     "afterwards will still be added.")
                      .arg(roll);
    if (!AskQuestion(this, question, MessageIcon::Warning))
        return;

    try {
        QuietScope quietRolls(rolls);
        QuietScope quietFrames(frames);
        DeleteRollWithFrames(*m_database);  // the roll's own edits go with it
    } catch (const ERKError& error) {
        ShowErrorMessage(this, tr("Roll %1 was not deleted; nothing was changed.").arg(roll)
                                   + QStringLiteral("\r\n") + databaseFailure(error, FileName));
    }
    m_rollPane->setChanged(false);
    m_framePane->setChanged(false);
    RollTableAfterScroll();
    UpdateFrameListView();
    Q_EMIT commandsChanged();
}

void TBaseView::DeleteFrame()
{
    if (deleteCommandState(ChildCommand::DeleteFrame) != ChildCommandState::Enabled)
        return;
    DbTable& frames = m_database->frames();
    const int32_t frame = frames.field(ColumnName(FrameColumn::FrameNumber)).asInteger();
    const int32_t roll = m_database->rolls().field(ColumnName(RollColumn::RollNumber)).asInteger();
    const QString question = tr("Delete frame %1 of roll %2?").arg(frame).arg(roll) + QStringLiteral("\n\n")
                             + tr("The next download from the camera will not bring it back.");
    if (!AskQuestion(this, question, MessageIcon::Warning))
        return;

    try {
        QuietScope quietFrames(frames);
        DeleteCurrentFrame(*m_database);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, tr("Frame %1 of roll %2 was not deleted; nothing was changed.").arg(frame).arg(roll)
                                   + QStringLiteral("\r\n") + databaseFailure(error, FileName));
    }
    m_framePane->setChanged(false);
    UpdateFrameListView();
    Q_EMIT commandsChanged();
}
