// The database view's download from the camera, its add of a roll set in the background,
// and deleting a roll or a frame.

#include "app/views/BaseView.h"

#include "app/views/Download.h"
#include "app/views/DownloadAnimation.h"
#include "app/ChildHost.h"
#include "app/widgets/MessageBox.h"
#include "db/Columns.h"
#include "db/Database.h"
#include "db/DatabaseErrors.h"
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

void TBaseView::connectDownload()
{
    connect(m_download.get(), &Download::downloadStarted, this, &TBaseView::enterDownloadState);
    connect(m_download.get(), &Download::readProgress, this, &TBaseView::DownloadProgress);
    connect(m_download.get(), &Download::readEnded, this, &TBaseView::DownloadDone);
    connect(m_download.get(), &Download::downloadEnded, this, &TBaseView::leaveDownloadState);
    connect(m_download.get(), &Download::addStarted, this, &TBaseView::AddStarted);
    connect(m_download.get(), &Download::addProgress, this, &TBaseView::AddProgress);
    connect(m_download.get(), &Download::addFailed, this, &TBaseView::AddFailed);
    connect(m_download.get(), &Download::message, this, &TBaseView::AdderMessage);
    connect(m_download.get(), &Download::addDone, this, &TBaseView::AddDone);
    m_download->setBeforeReopen([this] { return AddEnded(); });
}

void TBaseView::StartDownload()
{
    if (Adding()) {
        ShowErrorMessage(this, tr("Can't read shooting data while adding rolls to database"));
        return;
    }
    if (Downloading() || !m_opened)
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
    m_download->start(request);
}

void TBaseView::enterDownloadState()
{
    Q_EMIT cameraBusyChanged(true);
    setStatusTexts(tr("Reading shooting data..."), QString());
    setStatusProgress(0, 100);
    DataPanel->hide();
    pnlDownloadAnimation->show();
    btnCancelShootingDataDownload->setFocus();
    setWindowTitle(windowTitle() + tr(" - Downloading shooting data, please wait..."));
    taDownloadAnimation->start();
}

void TBaseView::DownloadProgress(uint8_t percent)
{
    setStatusTexts(m_statusActivity->text(), QString::number(percent) + QLatin1Char('%'));
    setStatusProgress(percent, 100);
}

void TBaseView::CancelDownload()
{
    m_download->cancel();
}

void TBaseView::DownloadDone(const DownloadRead& read)
{
    setStatusTexts(QString(), QString());
    setStatusProgress(0, -1);
    if (read.Result != ResultOk) {
        ShowErrorMessage(this, WindowText(read.CameraFailure));
    } else if (!read.decided()) {
        ShowErrorMessage(this, tr("The download was not compared with the database; nothing was added.")
                                   + QStringLiteral("\r\n")
                                   + WindowText(withCause(read.CompareFailure, read.CompareFailureKind, FileName)));
    } else if (read.Decision.Outcome == ComparisonOutcome::NothingNew) {
        ShowInformation(this, WindowText(read.Decision.Message));
    } else if (read.Decision.Outcome == ComparisonOutcome::DifferentCamera) {
        ShowWarning(this, WindowText(read.Decision.Message));
    }
    // New data: the download goes on with the add.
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
    m_download->add(rollSet, FMinR, FMinF, commit);
}

void TBaseView::AddStarted()
{
    setStatusProgress(0, 0);
    Q_EMIT commandsChanged();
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
    QString text = withCause(message, soFar.FailureKind, FileName);
    // An all-or-nothing add says in its message that nothing was stored.
    const QString kept = m_download->keptRowsText(soFar.Added);
    if (!kept.isEmpty())
        text += QLatin1Char('\n') + kept + QLatin1Char('.');
    ShowAbortError(this, WindowText(text));
}

bool TBaseView::Adding() const
{
    return m_download->adding();
}

bool TBaseView::Downloading() const
{
    return m_download->downloading();
}

bool TBaseView::CanClose() const
{
    return !m_download->busy();
}

bool TBaseView::AddEnded()
{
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
    m_download->reopenTables(keepPosition);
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
    m_download->stop();
}

// --- delete -------------------------------------------------------------------------

ChildCommandState TBaseView::deleteCommandState(ChildCommand command) const
{
    const DbTable& rolls = m_database->rolls();
    const DbTable& frames = m_database->frames();
    const bool possible = !Adding() && !Downloading() && !m_readOnly && rolls.isOpen()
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
