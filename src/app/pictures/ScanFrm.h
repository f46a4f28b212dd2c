#pragma once

// TScanForm: the scan window. The user selects a scanner, sees a low-resolution preview
// of its whole area and drags out the part to scan on it, sets resolution, mode (colour
// or grey) and source (flatbed, or a transparency or film adapter where the device has
// one), scans, and saves the scan as TIFF, PNG or BMP. Saving closes the window with
// Accepted and FileName() naming the file; nothing else writes a file.
//
// Scans and previews run on the session's worker, with their progress shown; Cancel
// (the button, or Escape) stops a running scan and keeps the window open, and closes it
// otherwise. A scan that fails or is cancelled leaves the last good scan as it was.
//
// Layout: the scan area fills the window but for 8 pixels at the sides and 46 at the
// bottom; below it the buttons, Cancel 8 pixels from the right edge and Select Device,
// Scan and Save 8 pixels apart, centred in the width left of Cancel. The window is never
// narrower than the four buttons and 48 pixels.
//
// Threads: the user-interface thread only.

#include "app/widgets/FileDialogRunner.h"
#include "pictures/SaneSession.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

class PictureBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class ScanPreview;

class TScanForm : public QDialog
{
    Q_OBJECT

public:
    TScanForm(SaneSession& session, QWidget* parent = nullptr);
    ~TScanForm() override;

    // The name the save dialog starts with, and after a save the file saved.
    QString FileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }

    // A scan or preview is running.
    bool busy() const { return m_job != nullptr; }
    const ScanDevice& device() const { return m_device; }
    // Selects a device without asking, as the device dialog does.
    void selectDevice(const ScanDevice& device);
    // The scan as the controls ask for it.
    ScanRequest scanRequest() const;
    const QImage& scannedImage() const { return m_scanned; }

    void btnSelectDeviceClick();
    void btnScanClick();
    void btnSaveClick();
    void btnCancelClick();

public Q_SLOTS:
    void reject() override;

Q_SIGNALS:
    // A listing, reading, preview or scan ended (tests wait for it).
    void jobEnded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormResize();
    void retranslateUi();
    void startPreview();
    void showOptions(const ScanOptions& options);
    // Runs a job with progress shown; `done` gets its result unless it was dropped.
    void run(SaneJob* job, const QString& activity, std::function<void(const SaneResult&)> done);
    void updateButtons();

    SaneSession& m_session;
    QString m_fileName;
    ScanDevice m_device;
    ScanOptions m_options;
    QImage m_scanned;
    QPointer<SaneJob> m_job;

    QWidget* pnlScan = nullptr;
    ScanPreview* imgPreview = nullptr;
    PictureBox* imgScan = nullptr;
    QLabel* lblDevice = nullptr;
    QLabel* lblResolution = nullptr;
    QLabel* lblMode = nullptr;
    QLabel* lblSource = nullptr;
    QComboBox* cbResolution = nullptr;
    QComboBox* cbMode = nullptr;
    QComboBox* cbSource = nullptr;
    QLabel* lblActivity = nullptr;
    QProgressBar* pbScan = nullptr;
    QPushButton* btnSelectDevice = nullptr;
    QPushButton* btnScan = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
};
