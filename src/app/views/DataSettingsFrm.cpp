/*
 * Builds the shooting data settings window and moves the camera's data settings between the
 * controls and TF100DataSettings. ReadFromCamera reads the settings and then the data size within
 * one retried attempt. ShowDataSettings then fills the lists, the check box and the status, and
 * keeps the presence flag and counts so a language change can redraw the status. Whether the
 * camera holds data decides setEditable, which locks the three settings and Apply. Delete asks
 * twice and then reads the camera again, so the window shows the memory as the camera now reports
 * it.
 */
#include "app/views/DataSettingsFrm.h"

#include "ui_DataSettingsFrm.h"

#include "app/Help.h"
#include "app/ChildHost.h"
#include "app/widgets/MessageBox.h"
#include "camera/CameraOperations.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

TDataSettings::TDataSettings(ChildHost* host)
    : CameraSettingsWindow(host, helpcontext::DataSettings)
    , m_ui(std::make_unique<Ui::TDataSettings>())
{
    m_ui->setupUi(this);
    setProperty("helpContext", helpcontext::DataSettings);
    setCloseButton(m_ui->btnClose);

    // The two context menu items call the same handlers as the Read and Apply buttons.
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    pmiReadDS = PopupMenu->addAction(QString(), this, &TDataSettings::ReadDSClick);
    pmiReadDS->setObjectName(QStringLiteral("pmiReadDS"));
    pmiApplyDS = PopupMenu->addAction(QString(), this, &TDataSettings::ApplyDSClick);
    pmiApplyDS->setObjectName(QStringLiteral("pmiApplyDS"));
    retranslateMenu();
    setContextMenu(PopupMenu);

    connect(m_ui->btnReadDS, &QPushButton::clicked, this, &TDataSettings::ReadDSClick);
    connect(m_ui->btnApplyDS, &QPushButton::clicked, this, &TDataSettings::ApplyDSClick);
    connect(m_ui->btnDeleteSD, &QPushButton::clicked, this, &TDataSettings::btnDeleteSDClick);
    connect(m_ui->btnHelp, &QPushButton::clicked, this, &TDataSettings::btnHelpClick);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &TDataSettings::btnCloseClick);
    // The label's click stands for the box's, as the box has no caption of its own.
    m_ui->lblDS2->installEventFilter(this);

    fillLists();
    // Before the read, the window is set to its empty state: box clear and status as for no data.
    // An ignored read leaves it this way.
    m_ui->cbDS2->setChecked(false);
    showStatus(ShootingDataStatusText(false, std::nullopt));
    ReadFromCamera();
    m_ui->btnClose->setFocus();
}

TDataSettings::~TDataSettings() = default;

void TDataSettings::fillLists()
{
    fillOptions(m_ui->cbDS1, DSOptionList(DataSetting::MemoryFullAction));
    fillOptions(m_ui->cbDS3, DSOptionList(DataSetting::RecordingMode));
}

void TDataSettings::retranslateMenu()
{
    // The accessible name is set together with the caption, so both change on a language switch.
    for (auto [item, text] :
         {std::pair{pmiReadDS, tr("Read")}, std::pair{pmiApplyDS, tr("Apply")}}) {
        item->setText(text);
        item->setProperty("accessibleName", text);
    }
}

void TDataSettings::showStatus(const QString& text)
{
    m_ui->lblShootingData->setText(text);
    m_ui->lblShootingData->setAccessibleName(text);
}

void TDataSettings::setEditable(bool editable)
{
    m_ui->cbDS1->setEnabled(editable);
    m_ui->cbDS2->setEnabled(editable);
    m_ui->cbDS3->setEnabled(editable);
    m_ui->btnApplyDS->setEnabled(editable);
    // The menu item is hidden, while the controls and the button are only disabled.
    pmiApplyDS->setVisible(editable);
}

void TDataSettings::ShowDataSettings(const TF100DataSettings& settings,
                                     const std::optional<RollFrameCount>& counts)
{
    const auto select = [](QComboBox* options, DataSetting setting, int value) {
        // A value without an option text leaves the selection as it was.
        const int index = options->findText(DSValueToText(setting, value),
                                            Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            options->setCurrentIndex(index);
    };
    select(m_ui->cbDS1, DataSetting::MemoryFullAction, settings.MemoryFullAction);
    m_ui->cbDS2->setChecked(settings.RecordShootingData != 0);
    select(m_ui->cbDS3, DataSetting::RecordingMode, settings.RecordingMode);

    // Any nonzero presence flag counts as data present.
    m_dataPresent = settings.ShootingDataPresent != 0;
    m_counts = counts;
    showStatus(ShootingDataStatusText(m_dataPresent, m_counts));
    // The camera takes new data settings only while its data memory is empty.
    setEditable(!m_dataPresent);
}

TF100DataSettings TDataSettings::ControlsToSettings() const
{
    // The other fields stay 0: the write keeps the camera's own bits.
    TF100DataSettings settings;
    // Each list maps back by text: the entry equal to value 1's text gives 1, and anything else,
    // including no selection, gives 0. The same rule holds for cbDS3 below.
    settings.MemoryFullAction = static_cast<uint8_t>(
        m_ui->cbDS1->currentText() == DSValueToText(DataSetting::MemoryFullAction, 1) ? 1 : 0);
    settings.RecordShootingData = m_ui->cbDS2->isChecked() ? 1 : 0;
    settings.RecordingMode = static_cast<uint8_t>(
        m_ui->cbDS3->currentText() == DSValueToText(DataSetting::RecordingMode, 1) ? 1 : 0);
    return settings;
}

void TDataSettings::ReadFromCamera()
{
    // The settings read alone decides success. Once it succeeds, the settings are shown whatever
    // the size read does, and the bool result is not used.
    runUntilDoneOrIgnored([this](QString& message) {
        const CameraRequest request = host()->cameraRequest();
        TF100DataSettings settings;
        const uint8_t result = CameraReadDataSettings(request, settings, message);
        if (result != 0)
            return result;
        // Without the size the data is only "present"; that failure is not shown.
        uint16_t size = 0;
        // The size read has its own message, so its failure never reaches the Retry box; the
        // returned result stays the settings read's, 0 here.
        QString sizeMessage;
        if (CameraReadDataSize(request, size, sizeMessage) != 0)
            ShowDataSettings(settings, std::nullopt);
        else
            ShowDataSettings(settings, EstimateRollsAndFrames(size, settings.RecordingMode == 1));
        return result;
    });
}

void TDataSettings::ReadDSClick()
{
    ReadFromCamera();
}

void TDataSettings::ApplyDSClick()
{
    // Every attempt writes what the controls show at that moment. The settings are not
    // read back: the write has compared them already.
    const bool written = runUntilDoneOrIgnored([this](QString& message) {
        return CameraWriteDataSettings(host()->cameraRequest(), ControlsToSettings(), message);
    });
    if (written)
        ShowInformation(this, tr("Data settings stored in camera"));
}

void TDataSettings::btnDeleteSDClick()
{
    // Two separate confirmations: declining either one leaves the data untouched and asks nothing
    // more.
    if (!AskQuestion(this, tr("Do you REALLY want to delete shooting data?"), MessageIcon::Warning))
        return;
    if (!AskQuestion(this, tr("Do you REALLY REALLY want to delete shooting data?"),
                     MessageIcon::Warning))
        return;
    QString message;
    // The delete runs once, with no Retry loop, so a failure shows its message with OK only.
    const uint8_t result = CameraDeleteShootingData(host()->cameraRequest(), message);
    // Failure results other than ResultDeleteFailed leave the controls' editable state as it was.
    if (result != 0) {
        // The camera still holds data, so it would refuse new settings as well.
        if (result == ResultDeleteFailed)
            setEditable(false);
        ShowErrorMessage(this, message);
        return;
    }
    ShowInformation(this, tr("Shooting data deleted"));
    // Reading again after the delete lets ShowDataSettings see the new presence flag and unlock
    // the settings when the memory is empty.
    ReadFromCamera();
}

void TDataSettings::lblDS2Click()
{
    // While the box is disabled because data is present, a click on the label does nothing either.
    if (m_ui->cbDS2->isEnabled())
        m_ui->cbDS2->toggle();
}

void TDataSettings::btnHelpClick()
{
    showHelp();
}

void TDataSettings::btnCloseClick()
{
    close();
}

bool TDataSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release inside the label counts, as with a button: pressing on the label
    // and releasing outside it does nothing.
    if (watched == m_ui->lblDS2 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton
            && m_ui->lblDS2->rect().contains(mouse->position().toPoint())) {
            lblDS2Click();
            // Returning true keeps the label from also receiving the release.
            return true;
        }
    }
    // Every other event, on the label or on any other watched object, goes to the base filter.
    return CameraSettingsWindow::eventFilter(watched, event);
}

void TDataSettings::changeEvent(QEvent* event)
{
    CameraSettingsWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        fillLists();
        retranslateMenu();
        // The status is rebuilt from the kept presence flag and counts, since the camera is not
        // read again on a language change.
        showStatus(ShootingDataStatusText(m_dataPresent, m_counts));
    }
}
