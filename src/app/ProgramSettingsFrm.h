#pragma once

// The program settings window: edits the Program settings (start-up action, confirmations,
// splash screen, window positions, tooltips, detail panels, editing of all fields, the
// photographer's name, the camera's serial port and, hidden, the language). Nothing is
// written before Ok or Apply, which write the settings file at once. Closing the window
// in any way puts the language shown in its (hidden) language box into effect.
//
// Shown modally, created and destroyed each time, on the user-interface thread only. The
// caller must not open it while a camera download runs: the port it stores is the one
// the next camera operation opens.

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class Settings;

namespace Ui {
class TProgramSettingsForm;
}

class TProgramSettingsForm : public QDialog
{
    Q_OBJECT

public:
    // What the window takes from outside the settings store; the defaults are the real
    // system's. Tests replace them.
    struct Environment
    {
        // The serial ports found, each name followed by CR LF (SerialPortList()).
        std::function<QString()> serialPorts;
        // The port of the simulated camera of this run (--demo), or empty. It is listed so
        // the user sees where this run's camera requests go, but it is never stored: with
        // it selected, Ok and Apply keep the port stored before (it is gone next run).
        QString demoPort;
        // Shows a plain message (the "no serial ports" notice) or an error over the window.
        std::function<void(QWidget* parent, const QString& text)> showMessage;
        std::function<void(QWidget* parent, const QString& text)> showError;
        // The language switch run when the window closes; the main window passes its own,
        // which also puts its captions back. Default: SwitchLanguage() of Languages.h.
        std::function<void(int localeId)> switchLanguage;
    };

    static constexpr int kHelpContext = 1;

    // Reads every value from settings, which must outlive the window.
    explicit TProgramSettingsForm(Settings& settings, QWidget* parent = nullptr);
    TProgramSettingsForm(Settings& settings, Environment environment, QWidget* parent = nullptr);
    ~TProgramSettingsForm() override;

    bool isModified() const { return m_modified; }
    // The locale id the language box stands for; the built-in language when its text
    // names no known language.
    int chosenLocaleId() const;

    // Handlers, also run directly by tests.
public Q_SLOTS:
    void Modify();
    void cbStartupActionChange();
    void btnSelectFileClick();
    void btnUndoClick();
    void btnApplyClick();
    void btnOkClick();
    void btnHelpClick();

public:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SettingsToControls();
    // Writes every value and the file; false (after an error message) when the file
    // could not be written or a value cannot be stored.
    bool ControlsToSettings();
    void SetModified(bool flag);
    void FormClose();
    void fillSerialPorts();
    void fillLanguages();

    std::unique_ptr<Ui::TProgramSettingsForm> m_ui;
    Settings& m_settings;
    Environment m_environment;
    bool m_modified = false;
    bool m_centred = false;
};
