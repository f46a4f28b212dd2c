#pragma once

// Writing the shooting data of a view's frames into their pictures: the window that
// follows the write (progress, Cancel) and then shows its summary, one row per frame
// (written, already up to date, skipped or failed, each with why in full, and the values
// that had no number).
//
// The pictures are written on a worker thread of the window's own; the window hands it
// the frames before it starts, and the worker hands its progress and, at its end, the
// outcomes back through a HandOver, which the window takes on its own thread. Cancel stops it before the next picture (the one being written is finished,
// so none is left half written). Closing or destroying the window cancels and waits for
// that one picture.

#include "model/HandOver.h"
#include "pictures/ShootingDataWriter.h"

#include <QDialog>

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class TMetadataWriteForm : public QDialog
{
    Q_OBJECT

public:
    // Starts writing once the event loop runs (a Cancel before that writes nothing).
    TMetadataWriteForm(QWidget* parent, QList<ShootingDataFrame> frames, MetadataWriteOptions options);
    ~TMetadataWriteForm() override;

    // Stops before the next picture; the summary follows.
    void cancel();
    bool finished() const { return m_finished; }

Q_SIGNALS:
    void writeFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void start();
    void takeDone();
    void showProgress(int done, int total);
    void showSummary(const QList<MetadataOutcome>& outcomes);

    QList<ShootingDataFrame> m_frames;
    ShootingDataWriter m_writer;
    std::atomic<bool> m_cancelled{false};
    bool m_finished = false;

    // What the worker has done and the window has not yet shown.
    struct Done
    {
        int done = 0;
        int total = 0;
        bool ended = false;
        QList<MetadataOutcome> outcomes;  // once ended
    };
    HandOver<Done> m_done;
    // Joined before the window goes, so that all the worker did is seen as done.
    std::thread m_thread;

    QLabel* lblProgress = nullptr;
    QProgressBar* pbProgress = nullptr;
    QLabel* lblSummary = nullptr;
    QTreeWidget* lvResults = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnClose = nullptr;
};

// Asks which rolls (TWriteShootingDataDialog), then writes them in a TMetadataWriteForm.
// Returns at once; both windows belong to `parent`. A database that cannot be read is
// told in an error message.
void WriteShootingDataToPictures(QWidget* parent, const QString& databaseFile, std::optional<int32_t> currentRoll);
