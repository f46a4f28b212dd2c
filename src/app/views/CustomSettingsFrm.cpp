/*
 * Builds the custom settings window: it finds the 22 setting controls by name, fills the list
 * settings with option texts, and reads the camera so the controls start from its values. Values
 * move between the controls and TF100CustomSettings only through SettingsToControls and
 * ControlsToSettings. Both walk the settings by number from 1 to 22 and treat each control as a
 * check box or a list according to its actual type. Camera reads and writes run inside
 * runUntilDoneOrIgnored, and a language change retranslates the form, refills the lists and
 * renames the menu.
 */
#include "app/views/CustomSettingsFrm.h"

#include "ui_CustomSettingsFrm.h"

#include "app/Help.h"
#include "app/ChildHost.h"
#include "app/widgets/MessageBox.h"
#include "camera/CameraOperations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QMenu>

TCustomSettings::TCustomSettings(ChildHost* host)
    : CameraSettingsWindow(host, helpcontext::CustomSettings)
    , m_ui(std::make_unique<Ui::TCustomSettings>())
{
    m_ui->setupUi(this);
    setProperty("helpContext", helpcontext::CustomSettings);
    // Controls are named with two-digit, zero-padded numbers (setting 7 is cbCSM07), and slot
    // number-1 holds setting number. A missing control is caught only by the assertion in debug
    // builds.
    for (int number = 1; number <= kSettingCount; ++number) {
        m_controls[number - 1] =
            findChild<QWidget*>(QStringLiteral("cbCSM%1").arg(number, 2, 10, QLatin1Char('0')));
        Q_ASSERT(m_controls[number - 1] != nullptr);
    }
    setCloseButton(m_ui->btnClose);
    // The menu must exist before RebuildPresetMenu fills its Load, Save and Delete submenus.
    createPresetsMenu();
    setContextMenu(pmPresets);

    connect(m_ui->btnReadCS, &QPushButton::clicked, this, &TCustomSettings::ReadCSClick);
    connect(m_ui->btnApplyCS, &QPushButton::clicked, this, &TCustomSettings::ApplyCSClick);
    connect(m_ui->btnPresets, &QPushButton::clicked, this, &TCustomSettings::btnPresetsClick);
    connect(m_ui->btnHelp, &QPushButton::clicked, this, &TCustomSettings::btnHelpClick);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &TCustomSettings::btnCloseClick);

    // The lists are filled before the read, because SettingsToControls selects a list entry by its
    // option text.
    fillLists();
    RebuildPresetMenu();
    ReadFromCamera();
    m_ui->btnClose->setFocus();
}

TCustomSettings::~TCustomSettings() = default;

QCheckBox* TCustomSettings::box(int number) const
{
    // qobject_cast gives null when the control is of the other kind; at() throws for a number
    // outside 1..22.
    return qobject_cast<QCheckBox*>(m_controls.at(number - 1));
}

QComboBox* TCustomSettings::list(int number) const
{
    return qobject_cast<QComboBox*>(m_controls.at(number - 1));
}

void TCustomSettings::fillLists()
{
    for (int number = 1; number <= kSettingCount; ++number) {
        if (QComboBox* options = list(number))
            fillOptions(options, CSMOptionList(number));
    }
}

void TCustomSettings::SettingsToControls(const TF100CustomSettings& settings)
{
    for (int number = 1; number <= kSettingCount; ++number) {
        // A setting that CSMValue gives no value for is shown as 0: an unchecked box, or the
        // option text of value 0.
        const int value = CSMValue(settings, number).value_or(0);
        if (QCheckBox* check = box(number))
            check->setChecked(value != 0);
        else if (QComboBox* options = list(number))
            // A value without an option text ("UNKNOWN") selects nothing.
            options->setCurrentIndex(options->findText(CSMValueToText(number, value),
                                                       Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

TF100CustomSettings TCustomSettings::ControlsToSettings() const
{
    // The kept camera bits stay 0: the write takes them from the camera.
    TF100CustomSettings settings;
    for (int number = 1; number <= kSettingCount; ++number) {
        // A control that is neither a box nor a list contributes 0.
        int value = 0;
        if (const QCheckBox* check = box(number))
            value = check->isChecked() ? 1 : 0;
        else if (const QComboBox* options = list(number))
            value = TextToCSMValue(number, options->currentText());
        SetCSMValue(settings, number, value);
    }
    return settings;
}

void TCustomSettings::ReadFromCamera()
{
    TF100CustomSettings settings;
    // Each attempt fills settings, but the controls take it only after an attempt returns 0. An
    // ignored read on Read therefore keeps what the controls showed.
    const bool read = runUntilDoneOrIgnored([this, &settings](QString& message) {
        return CameraReadCustomSettings(host()->cameraRequest(), settings, message);
    });
    if (read)
        SettingsToControls(settings);
}

void TCustomSettings::ReadCSClick()
{
    ReadFromCamera();
}

void TCustomSettings::ApplyCSClick()
{
    // Every attempt writes what the controls show at that moment.
    const bool written = runUntilDoneOrIgnored([this](QString& message) {
        return CameraWriteCustomSettings(host()->cameraRequest(), ControlsToSettings(),
                                         message);
    });
    // The confirmation appears only after a successful write; an ignored failure shows nothing
    // more.
    if (written)
        ShowInformation(this, tr("Custom settings stored in camera"));
}

void TCustomSettings::btnPresetsClick()
{
    pmPresets->popup(QCursor::pos());
}

void TCustomSettings::btnHelpClick()
{
    showHelp();
}

void TCustomSettings::btnCloseClick()
{
    close();
}

void TCustomSettings::changeEvent(QEvent* event)
{
    CameraSettingsWindow::changeEvent(event);
    // The option texts are translated, so the lists are refilled. Because the position is kept,
    // the same value stays selected.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        fillLists();
        retranslateMenu();
    }
}
