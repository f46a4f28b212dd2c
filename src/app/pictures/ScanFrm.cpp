/*
 * Builds the scan window's widgets by hand and positions the panel and buttons itself in
 * FormResize. Every scanner action goes through run(), which keeps one SaneJob in m_job, shows
 * activity and progress, and calls a completion lambda when the job's finished signal arrives.
 * Choosing a device reads its options, fills the combos and then starts a preview. Previews and
 * scans both build their request from the controls through scanRequest(). updateButtons is called
 * whenever the job, the device or the scan changes, so the controls that start work are disabled
 * while a job runs.
 */
#include "app/pictures/ScanFrm.h"

#include "app/pictures/ScanDeviceDialog.h"
#include "app/pictures/ScanPreview.h"
#include "app/widgets/DpiScaling.h"
#include "app/widgets/MessageBox.h"
#include "app/widgets/PictureBox.h"
#include "pictures/PictureWriting.h"
#include "pictures/SaneSession.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pixels across the whole area that a preview asks for: enough to place the area by,
// and quick at a scanner's lowest resolution.
constexpr int kPreviewWidth = 400;

// Buttons are not auto-default, so Return does not press whichever button last had the focus.
QPushButton* button(QWidget* parent, const char* name)
{
    auto* created = new QPushButton(parent);
    created->setObjectName(QLatin1String(name));
    created->setAutoDefault(false);
    return created;
}

}  // namespace

// Only pnlScan has layouts; it and the four buttons are placed by FormResize, which the resize
// handler repeats.
TScanForm::TScanForm(SaneSession& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("TScanForm"));
    setSizeGripEnabled(true);

    pnlScan = new QWidget(this);
    pnlScan->setObjectName(QStringLiteral("pnlScan"));
    imgPreview = new ScanPreview(pnlScan);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setMinimumSize(DpiScaled(this, 150), DpiScaled(this, 150));
    imgScan = new PictureBox(pnlScan);
    imgScan->setObjectName(QStringLiteral("imgScan"));
    imgScan->setFocusPolicy(Qt::NoFocus);
    imgScan->setMinimumSize(DpiScaled(this, 100), DpiScaled(this, 100));
    lblDevice = new QLabel(pnlScan);
    lblDevice->setObjectName(QStringLiteral("lblDevice"));
    lblDevice->setWordWrap(true);
    // Combos start disabled; updateButtons enables them once a device is chosen, no job runs and
    // they have entries.
    const auto label = [this](const char* name) {
        auto* created = new QLabel(pnlScan);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    const auto combo = [this](const char* name) {
        auto* created = new QComboBox(pnlScan);
        created->setObjectName(QLatin1String(name));
        created->setEnabled(false);
        return created;
    };
    lblResolution = label("lblResolution");
    cbResolution = combo("cbResolution");
    lblMode = label("lblMode");
    cbMode = combo("cbMode");
    lblSource = label("lblSource");
    cbSource = combo("cbSource");
    lblResolution->setBuddy(cbResolution);
    lblMode->setBuddy(cbMode);
    lblSource->setBuddy(cbSource);
    lblActivity = label("lblActivity");
    pbScan = new QProgressBar(pnlScan);
    pbScan->setObjectName(QStringLiteral("pbScan"));
    pbScan->setTextVisible(false);
    // Activity text and progress stay hidden until run() shows them for a job.
    lblActivity->hide();
    pbScan->hide();

    auto* settings = new QFormLayout;
    settings->setContentsMargins(0, 0, 0, 0);
    settings->addRow(lblResolution, cbResolution);
    settings->addRow(lblMode, cbMode);
    settings->addRow(lblSource, cbSource);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(lblDevice);
    column->addWidget(imgPreview, 1);
    column->addLayout(settings);
    column->addWidget(lblActivity);
    column->addWidget(pbScan);
    auto* columnWidget = new QWidget(pnlScan);
    columnWidget->setLayout(column);
    columnWidget->setFixedWidth(DpiScaled(this, 210));
    auto* area = new QHBoxLayout(pnlScan);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(DpiScaled(this, 8));
    area->addWidget(columnWidget);
    area->addWidget(imgScan, 1);

    btnSelectDevice = button(this, "btnSelectDevice");
    btnScan = button(this, "btnScan");
    btnSave = button(this, "btnSave");
    btnCancel = button(this, "btnCancel");
    // Scan needs a device and Save needs a scan; updateButtons enables them later.
    btnScan->setEnabled(false);
    btnSave->setEnabled(false);
    connect(btnSelectDevice, &QPushButton::clicked, this, &TScanForm::btnSelectDeviceClick);
    connect(btnScan, &QPushButton::clicked, this, &TScanForm::btnScanClick);
    connect(btnSave, &QPushButton::clicked, this, &TScanForm::btnSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &TScanForm::btnCancelClick);
    // Source and mode change what the preview shows, so choosing one starts a new preview;
    // changing the resolution starts none.
    connect(cbSource, &QComboBox::activated, this, [this] { startPreview(); });
    connect(cbMode, &QComboBox::activated, this, [this] { startPreview(); });

    // Captions are set before measuring, because a button's size hint follows its text.
    retranslateUi();
    // The buttons' widths decide the narrowest window.
    int buttons = 0;
    for (QPushButton* each : {btnSelectDevice, btnScan, btnSave, btnCancel})
        buttons += each->sizeHint().width();
    // With four button hints of 100 pixels each and an unscaled display, the window is at least
    // 448 pixels wide.
    setMinimumSize(buttons + DpiScaled(this, 48), DpiScaled(this, 300));
    resize(DpiScaled(this, 640), DpiScaled(this, 480));
    // Places the children at once for the starting size.
    FormResize();
}

TScanForm::~TScanForm() = default;

void TScanForm::retranslateUi()
{
    setWindowTitle(tr("Scan"));
    // Buttons and labels share one table; each also gets an accessible name without the colon, so
    // "Resolution:" becomes "Resolution".
    const std::pair<QWidget*, QString> captions[] = {
        {btnSelectDevice, tr("Select Device")}, {btnScan, tr("Scan")},         {btnSave, tr("Save")},
        {btnCancel, tr("Cancel")},              {lblResolution, tr("Resolution:")}, {lblMode, tr("Mode:")},
        {lblSource, tr("Source:")}};
    for (const auto& [widget, text] : captions) {
        if (auto* pushButton = qobject_cast<QPushButton*>(widget))
            pushButton->setText(text);
        else if (auto* caption = qobject_cast<QLabel*>(widget))
            caption->setText(text);
        widget->setAccessibleName(QString(text).remove(QLatin1Char(':')));
    }
    cbResolution->setAccessibleName(tr("Resolution"));
    cbMode->setAccessibleName(tr("Mode"));
    cbSource->setAccessibleName(tr("Source"));
    imgPreview->setAccessibleName(tr("Preview"));
    imgPreview->setToolTip(tr("Drag out the part to scan; a click chooses the whole area."));
    imgScan->setAccessibleName(tr("Scanned picture"));
    pbScan->setAccessibleName(tr("Progress"));
    // Without a device this shows the placeholder; it also restores it after a device is dropped.
    lblDevice->setText(m_device.Name.isEmpty() ? tr("No scanner selected") : m_device.label());
    lblDevice->setAccessibleName(lblDevice->text());
}

// For a 640 by 480 window with 8 pixels of margin, the panel is 624 by 426 at (8, 8) and the
// buttons' top is 442. With Cancel 80 wide and the other three rows adding up to 276 with their
// gaps, Cancel sits at x 552 and the row starts at (640 - 80 - 8 - 276) / 2 = 138.
void TScanForm::FormResize()
{
    const int margin = DpiScaled(this, 8);
    const int bottom = DpiScaled(this, 46);
    // The sizes are kept at zero or above when the window is smaller than its margins.
    pnlScan->setGeometry(margin, margin, std::max(0, width() - 2 * margin), std::max(0, height() - margin - bottom));
    const int top = pnlScan->geometry().bottom() + 1 + margin;
    const auto place = [top](QPushButton* each, int left) {
        const QSize size = each->sizeHint();
        each->setGeometry(left, top, size.width(), size.height());
        return left + size.width();
    };
    const int cancelWidth = btnCancel->sizeHint().width();
    place(btnCancel, width() - margin - cancelWidth);
    const int row = btnSelectDevice->sizeHint().width() + btnScan->sizeHint().width() + btnSave->sizeHint().width()
                    + 2 * margin;
    int left = (width() - cancelWidth - margin - row) / 2;
    left = place(btnSelectDevice, left) + margin;
    left = place(btnScan, left) + margin;
    place(btnSave, left);
}

void TScanForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TScanForm::closeEvent(QCloseEvent* event)
{
    // Closing cancels a running job; the window still closes.
    if (m_job)
        m_job->cancel();
    QDialog::closeEvent(event);
}

void TScanForm::reject()
{
    // Escape, like the Cancel button, stops a running scan before it closes anything.
    if (m_job) {
        // The job's finished signal arrives later and clears m_job through run's handler; the
        // window stays open.
        m_job->cancel();
        return;
    }
    QDialog::reject();
}

void TScanForm::btnCancelClick()
{
    reject();
}

void TScanForm::updateButtons()
{
    // Scan, Save and the combos are enabled only while idle. Source needs more than one entry,
    // matching when showOptions shows it.
    const bool idle = m_job == nullptr;
    btnSelectDevice->setEnabled(idle);
    btnScan->setEnabled(idle && !m_device.Name.isEmpty());
    btnSave->setEnabled(idle && !m_scanned.isNull());
    const bool chosen = idle && !m_device.Name.isEmpty();
    cbResolution->setEnabled(chosen && cbResolution->count() > 0);
    cbMode->setEnabled(chosen && cbMode->count() > 0);
    cbSource->setEnabled(chosen && cbSource->count() > 1);
}

// Callers check m_job first, so a second job is never started over a running one. m_job is a
// QPointer, so it also becomes null if the job object is destroyed.
void TScanForm::run(SaneJob* job, const QString& activity, std::function<void(const SaneResult&)> done)
{
    m_job = job;
    lblActivity->setText(activity);
    lblActivity->show();
    // A range of 0 to 0 shows a busy bar until the job reports a total.
    pbScan->setRange(0, 0);
    pbScan->show();
    updateButtons();
    connect(job, &SaneJob::progress, this, [this](qint64 progressed, qint64 total) {
        if (total > 0) {
            pbScan->setRange(0, 1000);
            // Progress is scaled to thousandths and capped, so 250 of 1000 bytes shows 250.
            pbScan->setValue(int(std::min<qint64>(1000, progressed * 1000 / total)));
        } else {
            pbScan->setRange(0, 0);
        }
    });
    // The connection's context is this form, so done is not called once the form is gone.
    connect(job, &SaneJob::finished, this, [this, job, done = std::move(done)](const SaneResult& result) {
        // m_job is cleared before done runs, so done may start another job, as the device reading
        // does when it starts a preview.
        m_job = nullptr;
        job->deleteLater();
        lblActivity->hide();
        pbScan->hide();
        updateButtons();
        done(result);
        // Called again because done may have changed the device, the scan or started a new job.
        updateButtons();
        Q_EMIT jobEnded();
    });
}

void TScanForm::btnSelectDeviceClick()
{
    if (m_job)
        return;
    run(m_session.listDevices(this), tr("Looking for scanners..."), [this](const SaneResult& result) {
        // A cancelled listing ends without any message.
        if (result.Outcome == SaneOutcome::Cancelled)
            return;
        if (result.Devices.isEmpty()) {
            // result.Started tells an empty listing apart from a SANE that did not start.
            ShowInformation(this, result.Started ? tr("No scanner was found.")
                                                 : tr("Scanners cannot be used: SANE does not start."));
            return;
        }
        ScanDevice chosen;
        if (ChooseScanDevice(this, result.Devices, chosen))
            selectDevice(chosen);
    });
}

void TScanForm::selectDevice(const ScanDevice& device)
{
    if (m_job)
        return;
    // The old options and preview area are dropped before the new device's settings are read.
    m_device = device;
    m_options = {};
    lblDevice->setText(device.label());
    lblDevice->setAccessibleName(device.label());
    imgPreview->setPicture({});
    imgPreview->setArea({});
    run(m_session.readOptions(device.Name, this), tr("Reading the scanner's settings..."),
        [this](const SaneResult& result) {
            if (result.Outcome == SaneOutcome::Failed) {
                ShowErrorMessage(this, result.Error);
                // A failed read forgets the device; retranslateUi then shows the placeholder label
                // again.
                m_device = {};
                retranslateUi();
                return;
            }
            if (result.Outcome == SaneOutcome::Done) {
                showOptions(result.Options);
                // The first preview uses the combos just filled.
                startPreview();
            }
        });
}

void TScanForm::showOptions(const ScanOptions& options)
{
    m_options = options;
    cbResolution->clear();
    for (int dpi : options.Resolutions)
        cbResolution->addItem(tr("%1 dpi").arg(dpi), dpi);
    // A film scan wants detail: start at 300 dpi where the device has it.
    int start = cbResolution->findData(300);
    if (start < 0)
        start = cbResolution->findData(options.Resolution);
    cbResolution->setCurrentIndex(std::max(0, start));
    cbMode->clear();
    // Only the modes the device offers are listed; with neither, the mode combo is empty and
    // scanRequest asks for the device default.
    if (options.HasColour)
        cbMode->addItem(tr("Colour"), int(ScanColour::Colour));
    if (options.HasGrey)
        cbMode->addItem(tr("Grey"), int(ScanColour::Grey));
    cbSource->clear();
    cbSource->addItems(options.Sources);
    // The device's current source is chosen, or the first source when it is not in the list.
    cbSource->setCurrentIndex(std::max<qsizetype>(0, options.Sources.indexOf(options.Source)));
    for (QWidget* widget : {static_cast<QWidget*>(lblSource), static_cast<QWidget*>(cbSource)})
        widget->setVisible(options.Sources.size() > 1);
    // Without a settable area, the preview takes no drags, and scanRequest sends a null area.
    imgPreview->setEnabled(options.HasArea);
}

ScanRequest TScanForm::scanRequest() const
{
    ScanRequest request;
    request.Device = m_device.Name;
    // An empty resolution list gives 0 here, because an invalid QVariant converts to 0.
    request.Resolution = cbResolution->currentData().toInt();
    request.Colour = cbMode->count() > 0 ? static_cast<ScanColour>(cbMode->currentData().toInt())
                                         : ScanColour::DeviceDefault;
    // An empty source means no source is asked for; it is sent only when there is a choice.
    request.Source = cbSource->count() > 1 ? cbSource->currentText() : QString();
    // A null area asks for the whole area; otherwise each side is a fraction from the preview.
    request.Area = m_options.HasArea ? imgPreview->area() : QRectF();
    return request;
}

// Does nothing while busy or without a device. The drag area is kept across previews because it is
// stored as fractions.
void TScanForm::startPreview()
{
    if (m_job || m_device.Name.isEmpty())
        return;
    ScanRequest request = scanRequest();
    request.PreviewWidth = kPreviewWidth;
    run(m_session.scan(request, this), tr("Preview..."), [this](const SaneResult& result) {
        // Only a finished preview replaces the picture; a cancelled one is silent.
        if (result.Outcome == SaneOutcome::Done)
            imgPreview->setPicture(result.Image);
        else if (result.Outcome == SaneOutcome::Failed)
            ShowErrorMessage(this, tr("The preview failed: ") + result.Error);
    });
}

void TScanForm::btnScanClick()
{
    if (m_job || m_device.Name.isEmpty())
        return;
    // The request is taken from the controls at the moment Scan is pressed.
    run(m_session.scan(scanRequest(), this), tr("Scanning..."), [this](const SaneResult& result) {
        // A failed or cancelled scan leaves the last good one where it was.
        if (result.Outcome == SaneOutcome::Done) {
            m_scanned = result.Image;
            imgScan->setPicture(m_scanned);
        } else if (result.Outcome == SaneOutcome::Failed) {
            ShowErrorMessage(this, tr("Scanning failed: ") + result.Error);
        }
    });
}

void TScanForm::btnSaveClick()
{
    // Does nothing while a job runs or before any scan exists.
    if (m_job || m_scanned.isNull())
        return;
    QFileDialog dialog(this, tr("Save"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(ScanFileTypes());
    dialog.setDefaultSuffix(QStringLiteral("tif"));
    // A bare name: the dialog starts in its current folder.
    dialog.selectFile(m_fileName);
    // An empty file list means the user cancelled.
    const FileDialogChoice choice = RunFileDialog(dialog);
    if (choice.Files.isEmpty())
        return;
    const QString file = choice.Files.constFirst();
    try {
        // The format comes from both the file name and the filter the user chose.
        WritePicture(m_scanned, file, ScanTargetFormat(file, choice.NameFilter));
    } catch (const ERKError& error) {
        // On a write error the window stays open and m_fileName keeps its old value.
        ShowErrorMessage(this, error.message());
        return;
    }
    // m_fileName is set only after a successful write, so FileName() names the saved file once the
    // window is accepted.
    m_fileName = file;
    accept();
}
