/*
 * Runs and reports the writing of shooting data into pictures. The constructor builds the progress
 * widgets and the hidden summary and results, then defers start to the event loop. start runs the
 * writer on a thread with its own copies; after each picture it publishes done and total into
 * m_done and goes on while m_cancelled is false, then publishes the outcomes with ended set.
 * takeDone shows each arrival on the GUI thread and, once the worker has ended, joins it and lets
 * showSummary fill the results. m_finished, set in showSummary, makes later arrivals do nothing
 * and lets the window close.
 */
#include "app/pictures/MetadataWriteFrm.h"

#include "app/pictures/WriteShootingDataDlg.h"
#include "app/widgets/MessageBox.h"

#include "db/DatabaseReader.h"
#include "model/Errors.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column indexes in the order of the header labels set in the constructor.
enum ResultsColumn { RollNumberColumn, FrameNumberColumn, PictureColumn, ResultColumn, ReasonColumn };

QString resultText(MetadataStatus status)
{
    switch (status) {
    case MetadataStatus::Written: return TMetadataWriteForm::tr("Written");
    case MetadataStatus::Listed: return TMetadataWriteForm::tr("Would be written");
    case MetadataStatus::Skipped: return TMetadataWriteForm::tr("Skipped");
    case MetadataStatus::Failed: return TMetadataWriteForm::tr("Failed");
    case MetadataStatus::Unchanged: return TMetadataWriteForm::tr("Already up to date");
    }
    // Reached only for a status not listed above, which shows an empty result.
    return {};
}

// Why, and what had no number: "Picture does not exist", "Left out: Aperture "UNKNOWN"".
QString reasonText(const MetadataOutcome& outcome)
{
    QStringList parts;
    if (!outcome.Reason.isEmpty())
        parts << outcome.Reason;
    if (!outcome.LeftOut.isEmpty())
        parts << TMetadataWriteForm::tr("Left out: %1").arg(outcome.LeftOut.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

// A push button whose accessible name is its caption.
QPushButton* button(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1StringView(objectName));
    result->setAccessibleName(caption);
    return result;
}

}  // namespace

TMetadataWriteForm::TMetadataWriteForm(QWidget* parent, QList<ShootingDataFrame> frames, MetadataWriteOptions options)
    : QDialog(parent)
    , m_frames(std::move(frames))
    , m_writer(options)
{
    setObjectName(QStringLiteral("MetadataWriteForm"));
    setWindowTitle(tr("Write shooting data to pictures"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    lblProgress = new QLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    layout->addWidget(lblProgress);
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setAccessibleName(tr("Progress"));
    pbProgress->setRange(0, int(m_frames.size()));
    layout->addWidget(pbProgress);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    // The summary and the results stay hidden until showSummary swaps them for the progress
    // widgets.
    lblSummary->hide();
    layout->addWidget(lblSummary);
    lvResults = new QTreeWidget(this);
    lvResults->setObjectName(QStringLiteral("lvResults"));
    lvResults->setAccessibleName(tr("Pictures"));
    lvResults->setRootIsDecorated(false);
    lvResults->setUniformRowHeights(true);
    lvResults->setAllColumnsShowFocus(true);
    lvResults->header()->setStretchLastSection(false);
    lvResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lvResults->setHeaderLabels({tr("Roll"), tr("Frame"), tr("Picture"), tr("Result"), tr("Reason")});
    lvResults->hide();
    layout->addWidget(lvResults, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnCancel = button(this, "btnCancel", tr("Cancel"));
    btnClose = button(this, "btnClose", tr("Close"));
    btnClose->hide();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnCancel, &QPushButton::clicked, this, &TMetadataWriteForm::cancel);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    // Sets the label at once; with no frames done < total fails and it says Done.
    showProgress(0, int(m_frames.size()));
    // About 60 average characters wide while the progress is shown; showSummary widens the window
    // later.
    resize(fontMetrics().averageCharWidth() * 60, sizeHint().height());
    // start waits for the event loop, after the constructor has returned and the caller has shown
    // the window.
    QTimer::singleShot(0, this, &TMetadataWriteForm::start);
}

TMetadataWriteForm::~TMetadataWriteForm()
{
    // The worker is told to stop after its current picture and is then joined: it uses m_done and
    // m_cancelled through this, and destroying a joinable std::thread calls std::terminate.
    m_cancelled = true;
    if (m_thread.joinable())
        m_thread.join();
}

void TMetadataWriteForm::cancel()
{
    m_cancelled = true;
    // Pressed once only; showProgress leaves the stopping text in place while cancelled.
    btnCancel->setEnabled(false);
    lblProgress->setText(tr("Stopping after the picture being written..."));
}

void TMetadataWriteForm::closeEvent(QCloseEvent* event)
{
    // Closing while pictures are written cancels; the window goes once they stopped.
    if (!m_finished) {
        cancel();
        // The close is ignored for now and retried by writeFinished, which is queued so it runs
        // after showSummary has returned with m_finished set; UniqueConnection keeps repeated
        // attempts to one retry.
        event->ignore();
        connect(this, &TMetadataWriteForm::writeFinished, this, &QDialog::close,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    QDialog::closeEvent(event);
}

void TMetadataWriteForm::start()
{
    // Arrivals are handled by takeDone on the window's thread.
    connect(&m_done.notifier(), &HandOverNotifier::arrived, this, &TMetadataWriteForm::takeDone);
    // Everything the worker needs is its own copy: it reads nothing of the window.
    m_thread = std::thread([this, frames = m_frames, writer = m_writer] {
        // The callback publishes the latest done and total and returns false once Cancel or the
        // destructor has set m_cancelled.
        QList<MetadataOutcome> outcomes = WriteShootingData(writer, frames, [this](int done, int total) {
            m_done.publish([&](Done& shared) {
                shared.done = done;
                shared.total = total;
            });
            return !m_cancelled.load();
        });
        // Published once, after WriteShootingData has returned; the outcomes are moved into the
        // shared value.
        m_done.publish([&](Done& shared) {
            shared.ended = true;
            shared.outcomes = std::move(outcomes);
        });
    });
}

void TMetadataWriteForm::takeDone()
{
    // After the summary, later arrivals change nothing.
    if (m_finished)
        return;
    const Done now = m_done.take([](Done& shared) {
        // The outcomes are exchanged out, leaving the shared list empty; done and total hold only
        // the latest values published.
        Done taken{shared.done, shared.total, shared.ended, std::exchange(shared.outcomes, {})};
        return taken;
    });
    showProgress(now.done, now.total);
    if (!now.ended)
        return;
    // The worker has nothing left to do but to return.
    m_thread.join();
    showSummary(now.outcomes);
}

void TMetadataWriteForm::showProgress(int done, int total)
{
    // Once the summary is shown, progress is ignored.
    if (m_finished)
        return;
    // A total of 0 shows 0 of 1; for example done 2 of total 5 reads picture 3 of 5.
    pbProgress->setMaximum(std::max(total, 1));
    pbProgress->setValue(done);
    // While cancelled, the label keeps the stopping text set by cancel.
    if (!m_cancelled)
        lblProgress->setText(done < total ? tr("Writing the shooting data of picture %1 of %2").arg(done + 1).arg(total)
                                          : tr("Done"));
}

void TMetadataWriteForm::showSummary(const QList<MetadataOutcome>& outcomes)
{
    // Set first, so progress arriving from here on is ignored and closeEvent lets the window go.
    m_finished = true;
    int written = 0, skipped = 0, failed = 0, unchanged = 0, sharedNames = 0;
    for (const MetadataOutcome& outcome : outcomes) {
        written += outcome.Status == MetadataStatus::Written ? 1 : 0;
        skipped += outcome.Status == MetadataStatus::Skipped ? 1 : 0;
        failed += outcome.Status == MetadataStatus::Failed ? 1 : 0;
        unchanged += outcome.Status == MetadataStatus::Unchanged ? 1 : 0;
        sharedNames += outcome.SharedName ? 1 : 0;
        auto* row = new QTreeWidgetItem(lvResults);
        row->setText(RollNumberColumn, QString::number(outcome.RollNumber));
        row->setText(FrameNumberColumn, QString::number(outcome.FrameNumber));
        row->setText(PictureColumn, QDir::toNativeSeparators(outcome.Target));
        row->setToolTip(PictureColumn, QDir::toNativeSeparators(outcome.Target));
        row->setText(ResultColumn, resultText(outcome.Status));
        row->setText(ReasonColumn, reasonText(outcome));
        row->setToolTip(ReasonColumn, reasonText(outcome));
    }
    // No frames at all takes the first text; the up-to-date count is named only when it is above
    // 0.
    QString summary =
        m_frames.isEmpty() ? tr("No frame of these rolls has a picture linked.")
        : unchanged > 0
            ? tr("%1 written, %2 already up to date, %3 skipped, %4 failed.").arg(written).arg(unchanged).arg(skipped).arg(failed)
            : tr("%1 written, %2 skipped, %3 failed.").arg(written).arg(skipped).arg(failed);
    // Said once for all: a user looking for NAME.xmp finds the other form.
    if (sharedNames == 1)
        summary += u' ' + tr("1 sidecar is named NAME.EXT.xmp, since another picture of its folder shares its NAME.");
    else if (sharedNames > 1)
        summary += u' '
                   + tr("%1 sidecars are named NAME.EXT.xmp, since other pictures of their folders share their NAMEs.")
                         .arg(sharedNames);
    // Fewer outcomes than frames means the write was cancelled, for example 10 frames and 7
    // outcomes say 3 pictures were not written.
    const qsizetype notReached = m_frames.size() - outcomes.size();
    if (notReached == 1)
        summary += u' ' + tr("Cancelled: 1 picture was not written.");
    else if (notReached > 1)
        summary += u' ' + tr("Cancelled: %1 pictures were not written.").arg(notReached);
    lblSummary->setText(summary);

    lblProgress->hide();
    pbProgress->hide();
    btnCancel->hide();
    lblSummary->show();
    lvResults->show();
    btnClose->show();
    btnClose->setDefault(true);
    btnClose->setFocus();
    // Every column as wide as its longest text, the reasons too: a reason cut to "Picture
    // does ..." tells nothing. The list scrolls sideways where the window is narrower.
    for (int column = RollNumberColumn; column <= ReasonColumn; ++column)
        lvResults->resizeColumnToContents(column);
    // The list's own width: both frame edges, a vertical scroll bar and every column at its fitted
    // width.
    int wanted = lvResults->frameWidth() * 2 + lvResults->verticalScrollBar()->sizeHint().width();
    for (int column = RollNumberColumn; column <= ReasonColumn; ++column)
        wanted += lvResults->header()->sectionSize(column);
    // 1280 by 800 is used when the window has no screen.
    const QRect screen = this->screen() != nullptr ? this->screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    // What the window takes beside the list, added back to the wanted width.
    const int margins = width() - lvResults->width();
    const int least = std::max(width(), fontMetrics().averageCharWidth() * 110);
    const int most = std::max(least, screen.width() * 9 / 10);
    // The width is clamped between least (the current width or 110 characters, whichever is more)
    // and most (nine tenths of the screen, never below least); for example wanted 1500, least 880
    // and a 1920 screen give 1500, and the height is at least 360.
    resize(std::min(std::max(wanted + margins, least), most), std::max(height(), 360));
    // Emitted last, so a close retried by this signal finds the summary done.
    Q_EMIT writeFinished();
}

void WriteShootingDataToPictures(QWidget* parent, const QString& databaseFile, std::optional<int32_t> currentRoll)
{
    // The roll dialog deletes itself on close; open returns at once.
    auto* dialog = new TWriteShootingDataDialog(parent, currentRoll);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Runs in parent's context when the dialog is accepted, reading the database on the GUI
    // thread; without every roll, only the current roll is taken, or roll 0 when there is none.
    QObject::connect(dialog, &QDialog::accepted, parent, [=] {
        QList<ShootingDataFrame> frames;
        try {
            DatabaseReader reader(databaseFile);
            const QList<int32_t> rolls =
                dialog->everyRoll() ? StoredRollNumbers(reader) : QList<int32_t>{currentRoll.value_or(0)};
            frames = FramesWithPictures(reader, rolls);
        } catch (const ERKError& error) {
            // A database that cannot be read shows its error and opens no form.
            ShowErrorMessage(parent, error.message());
            return;
        }
        // The form deletes itself on close and is shown without blocking the caller.
        auto* form = new TMetadataWriteForm(parent, frames, dialog->options());
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    });
    dialog->open();
}
