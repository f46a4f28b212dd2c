#include "app/ProgramSettingsFrm.h"

#include "ui_ProgramSettingsFrm.h"

#include "app/DatabaseFiles.h"
#include "app/Help.h"
#include "app/Languages.h"

#include "settings/SerialPorts.h"
#include "settings/Settings.h"
#include "settings/SettingsError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

// What edtPhotographer shows when the stored name is blank, so the box is not empty.
constexpr char kBlankNameHint[] = QT_TRANSLATE_NOOP("TProgramSettingsForm", "Your name here..");

QString blankNameHint()
{
    return QCoreApplication::translate("TProgramSettingsForm", kBlankNameHint);
}

// Start-up actions by item of cbStartupAction; the settings store uses the same numbers.
constexpr int kOpenLastFile = 1;
constexpr int kOpenSpecificFile = 2;

bool containsText(const QStringList& list, const QString& text)
{
    return list.contains(text, Qt::CaseInsensitive);
}

// A typed file name means the file from where the program runs now; stored as it was
// typed, it would name another file when the program starts from elsewhere.
QString storedFileName(const QString& typed)
{
    return typed.trimmed().isEmpty() ? typed : CanonicalFilePath(typed);
}

void selectText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchFixedString);  // case-insensitive
    if (index >= 0)
        box->setCurrentIndex(index);
}

TProgramSettingsForm::Environment withDefaults(TProgramSettingsForm::Environment environment)
{
    if (!environment.serialPorts)
        environment.serialPorts = SerialPortList;
    if (!environment.showMessage) {
        environment.showMessage = [](QWidget* parent, const QString& text) {
            QMessageBox::information(parent, QGuiApplication::applicationDisplayName(), text);
        };
    }
    if (!environment.showError) {
        environment.showError = [](QWidget* parent, const QString& text) {
            QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text);
        };
    }
    if (!environment.switchLanguage)
        environment.switchLanguage = SwitchLanguage;
    return environment;
}

}  // namespace

TProgramSettingsForm::TProgramSettingsForm(Settings& settings, QWidget* parent)
    : TProgramSettingsForm(settings, Environment{}, parent)
{
}

TProgramSettingsForm::TProgramSettingsForm(Settings& settings, Environment environment,
                                           QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TProgramSettingsForm>())
    , m_settings(settings)
    , m_environment(withDefaults(std::move(environment)))
{
    m_ui->setupUi(this);
    setProperty("helpContext", kHelpContext);

    connect(m_ui->cbStartupAction, &QComboBox::currentIndexChanged, this,
            &TProgramSettingsForm::cbStartupActionChange);
    connect(m_ui->edtFileToOpen, &QLineEdit::textChanged, this, &TProgramSettingsForm::Modify);
    connect(m_ui->edtPhotographer, &QLineEdit::textChanged, this, &TProgramSettingsForm::Modify);
    // Typing a port path changes the current text as picking a listed port does.
    connect(m_ui->cbSerialPorts, &QComboBox::currentTextChanged, this,
            &TProgramSettingsForm::Modify);
    for (QCheckBox* box : {m_ui->cbConfirmRollChange, m_ui->cbConfirmFrameChange,
                           m_ui->cbSplashScreen, m_ui->cbSavePos, m_ui->cbShowHint,
                           m_ui->cbViewRollDetails, m_ui->cbViewFrameDetails,
                           m_ui->cbEnableEditing})
        connect(box, &QCheckBox::toggled, this, &TProgramSettingsForm::Modify);
    connect(m_ui->btnSelectFile, &QPushButton::clicked, this,
            &TProgramSettingsForm::btnSelectFileClick);
    connect(m_ui->btnUndo, &QPushButton::clicked, this, &TProgramSettingsForm::btnUndoClick);
    connect(m_ui->btnApply, &QPushButton::clicked, this, &TProgramSettingsForm::btnApplyClick);
    connect(m_ui->btnHelp, &QPushButton::clicked, this, &TProgramSettingsForm::btnHelpClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TProgramSettingsForm::btnOkClick);

    // First start: the program cannot talk to a camera until a port is chosen, so the
    // window cannot be cancelled, and Ok waits for the values below. The simulated
    // camera of a demo run is a camera to talk to.
    if (m_settings.readPort().isEmpty() && m_environment.demoPort.isEmpty()) {
        m_ui->btnCancel->setEnabled(false);
        m_ui->btnCancel->setVisible(false);
        m_ui->btnOk->setEnabled(false);
        m_ui->edtPhotographer->setFocus();
    }

    SettingsToControls();

    if (m_ui->btnOk->isEnabled())
        m_ui->btnOk->setFocus();
    else if (m_ui->btnCancel->isEnabled())
        m_ui->btnCancel->setFocus();
    else
        m_ui->edtPhotographer->setFocus();
}

TProgramSettingsForm::~TProgramSettingsForm() = default;

void TProgramSettingsForm::fillSerialPorts()
{
    QStringList ports;
    const QStringList found = m_environment.serialPorts().split(QStringLiteral("\r\n"),
                                                                Qt::SkipEmptyParts);
    for (const QString& port : found) {
        if (!containsText(ports, port))
            ports.append(port);
    }
    if (!m_environment.demoPort.isEmpty() && !containsText(ports, m_environment.demoPort))
        ports.append(m_environment.demoPort);
    const QString stored = m_settings.readPort();
    // A port typed as a device path is offered again as long as the device is there.
    if (IsPresentDevicePath(stored) && !containsText(ports, stored))
        ports.append(stored);
    // Sorted as text without regard to case, so COM10 comes between COM1 and COM2.
    std::sort(ports.begin(), ports.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });

    QComboBox* box = m_ui->cbSerialPorts;
    box->clear();
    box->addItems(ports);
    const int demoIndex = box->findText(m_environment.demoPort, Qt::MatchExactly);
    if (!m_environment.demoPort.isEmpty() && demoIndex >= 0)
        box->setItemData(demoIndex, tr("The simulated camera of this run; not stored"),
                         Qt::ToolTipRole);
    if (box->count() == 0)
        m_environment.showMessage(this, tr("Failed to detect serial ports!"));
}

void TProgramSettingsForm::fillLanguages()
{
    QStringList names = Languages::instance().availableLanguageNames();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    m_ui->cbLanguages->clear();
    m_ui->cbLanguages->addItems(names);
}

void TProgramSettingsForm::SettingsToControls()
{
    fillSerialPorts();
    m_ui->cbSplashScreen->setChecked(m_settings.readShowSplashScreen());
    m_ui->cbSavePos->setChecked(m_settings.readSaveWindowPositions());
    m_ui->cbShowHint->setChecked(m_settings.readShowHint());

    QComboBox* ports = m_ui->cbSerialPorts;
    if (ports->count() > 0)
        ports->setCurrentIndex(0);
    else
        ports->setEditText(QString());
    selectText(ports, m_settings.readPort());

    QString photographer;
    try {
        photographer = m_settings.readPhotographer();
    } catch (const ESettingsError& error) {
        // The stored name cannot be used; the window offers to replace it.
        m_environment.showError(this, error.describe());
    }
    if (photographer.trimmed().isEmpty())
        photographer = blankNameHint();
    m_ui->edtPhotographer->setText(photographer);

    m_ui->cbViewRollDetails->setChecked(m_settings.readViewRollDetails());
    m_ui->cbViewFrameDetails->setChecked(m_settings.readViewFrameDetails());
    m_ui->cbConfirmRollChange->setChecked(m_settings.readConfirmRollChange());
    m_ui->cbConfirmFrameChange->setChecked(m_settings.readConfirmFrameChange());
    m_ui->cbEnableEditing->setChecked(m_settings.readCanEditAllFields());

    const int action = m_settings.readStartupAction();
    m_ui->cbStartupAction->setCurrentIndex(action == kOpenLastFile || action == kOpenSpecificFile
                                               ? action
                                               : 0);
    m_ui->edtFileToOpen->setEnabled(action == kOpenSpecificFile);
    m_ui->btnSelectFile->setEnabled(action == kOpenSpecificFile);
    m_ui->edtFileToOpen->setText(m_settings.readStartupFilename());

    fillLanguages();
    const std::optional<KnownLanguage> stored = Languages::languageWithId(m_settings.readLanguage());
    const int languageIndex = stored ? m_ui->cbLanguages->findText(stored->name, Qt::MatchFixedString)
                                     : -1;
    if (languageIndex >= 0)
        m_ui->cbLanguages->setCurrentIndex(languageIndex);
    else
        selectText(m_ui->cbLanguages, Languages::builtInLanguageName());

    // Loading a value that equals the control's old one emits nothing, so Ok's state is
    // worked out once more for the loaded values.
    Modify();
    SetModified(false);
}

void TProgramSettingsForm::Modify()
{
    SetModified(true);
    const bool portChosen = m_ui->cbSerialPorts->count() == 0
                            || !m_ui->cbSerialPorts->currentText().trimmed().isEmpty();
    m_ui->btnOk->setEnabled(!m_ui->edtPhotographer->text().isEmpty() && portChosen);
}

void TProgramSettingsForm::SetModified(bool flag)
{
    m_modified = flag;
    m_ui->btnUndo->setEnabled(flag);
    m_ui->btnApply->setEnabled(flag);
}

void TProgramSettingsForm::cbStartupActionChange()
{
    const bool specificFile = m_ui->cbStartupAction->currentIndex() == kOpenSpecificFile;
    m_ui->edtFileToOpen->setEnabled(specificFile);
    m_ui->btnSelectFile->setEnabled(specificFile);
    Modify();
}

void TProgramSettingsForm::btnSelectFileClick()
{
    QString directory = QFileInfo(m_ui->edtFileToOpen->text()).absolutePath();
    if (m_ui->edtFileToOpen->text().trimmed().isEmpty())
        directory.clear();
    const QString file = QFileDialog::getOpenFileName(this, tr("Open"), directory,
                                                      tr("Roll database (*.rkdb)"));
    if (!file.isEmpty())
        m_ui->edtFileToOpen->setText(QDir::toNativeSeparators(file));
}

int TProgramSettingsForm::chosenLocaleId() const
{
    const std::optional<KnownLanguage> language =
        Languages::languageNamed(m_ui->cbLanguages->currentText());
    return language ? language->localeId : kBuiltInLocaleId;
}

bool TProgramSettingsForm::ControlsToSettings()
{
    try {
        m_settings.writeShowSplashScreen(m_ui->cbSplashScreen->isChecked());
        m_settings.writeSaveWindowPositions(m_ui->cbSavePos->isChecked());
        m_settings.writeShowHint(m_ui->cbShowHint->isChecked());

        const QString port = m_ui->cbSerialPorts->currentText().trimmed();
        // The simulated camera's pty exists for this run only; storing it would leave the
        // next run without a camera port.
        if (m_environment.demoPort.isEmpty() || port != m_environment.demoPort)
            m_settings.writePort(port);
        // The hint that stands in a blank name is no name: downloads and imports would
        // write it into every roll, in whatever language the window spoke.
        QString photographer = m_ui->edtPhotographer->text();
        if (photographer == blankNameHint() || photographer == QLatin1String(kBlankNameHint))
            photographer.clear();
        m_settings.writePhotographer(photographer);

        switch (m_ui->cbStartupAction->currentIndex()) {
        case kOpenLastFile:
            m_settings.writeStartupAction(kOpenLastFile);
            break;
        case kOpenSpecificFile:
            m_settings.writeStartupAction(kOpenSpecificFile);
            m_settings.writeStartupFilename(storedFileName(m_ui->edtFileToOpen->text()));
            break;
        default:
            m_settings.writeStartupAction(0);
            break;
        }

        m_settings.writeViewRollDetails(m_ui->cbViewRollDetails->isChecked());
        m_settings.writeViewFrameDetails(m_ui->cbViewFrameDetails->isChecked());
        m_settings.writeConfirmRollChange(m_ui->cbConfirmRollChange->isChecked());
        m_settings.writeConfirmFrameChange(m_ui->cbConfirmFrameChange->isChecked());
        m_settings.writeCanEditAllFields(m_ui->cbEnableEditing->isChecked());
        m_settings.writeLanguage(chosenLocaleId());

        m_settings.writeToDisk();
    } catch (const ESettingsError& error) {
        m_environment.showError(this, tr("Failed to save the settings: ") + QLatin1Char('\n')
                                          + error.describe());
        return false;
    }
    return true;
}

void TProgramSettingsForm::btnUndoClick()
{
    SettingsToControls();
    SetModified(false);
}

void TProgramSettingsForm::btnApplyClick()
{
    if (ControlsToSettings())
        SetModified(false);
}

void TProgramSettingsForm::btnOkClick()
{
    // A file that could not be written keeps the window open with the values the user
    // chose, to try again or cancel.
    if (ControlsToSettings())
        accept();
}

void TProgramSettingsForm::btnHelpClick()
{
    ShowHelp(this, kHelpContext);
}

void TProgramSettingsForm::FormClose()
{
    // Also on Cancel: the language in the box is put into effect even when nothing was
    // written, which is how a language edited in the settings file is picked up.
    if (const std::optional<KnownLanguage> language =
            Languages::languageNamed(m_ui->cbLanguages->currentText()))
        m_environment.switchLanguage(language->localeId);
}

void TProgramSettingsForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TProgramSettingsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TProgramSettingsForm::keyPressEvent(QKeyEvent* event)
{
    // Escape stands for the Cancel button, which the first start disables.
    if (event->key() == Qt::Key_Escape && !m_ui->btnCancel->isEnabled()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TProgramSettingsForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
