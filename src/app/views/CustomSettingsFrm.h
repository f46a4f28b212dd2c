#pragma once

// The custom settings window: shows the camera's custom settings CSM01 to CSM22 on two
// pages, reads them from the camera when it opens and on Read, writes what the controls
// show on Apply, and keeps named presets of them in the settings store (held in memory;
// the store is written to disk when the program ends or the program settings are
// accepted). The controls hold the only working copy: nothing reaches the camera but
// Apply.
//
// A child window of the main window, which opens at most one. The user-interface thread
// only; each camera operation blocks input until it ends (CameraSettingsWindow). Camera
// failures are shown with Retry and Ignore; a settings store that refuses a preset name
// shows why and changes nothing.

#include "app/views/CameraSettingsWindow.h"
#include "model/CameraSettings.h"

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;

namespace Ui {
class TCustomSettings;
}

class TCustomSettings : public CameraSettingsWindow
{
    Q_OBJECT

public:
    static constexpr int kSettingCount = 22;

    // Reads the settings from the camera before it returns (asking Retry or Ignore on a
    // failure); an ignored read leaves every control empty.
    explicit TCustomSettings(ChildHost* host);
    ~TCustomSettings() override;

    QMenu* presetsMenu() const { return pmPresets; }

    // Handlers, also run directly by tests. The preset handlers take the clicked item.
public Q_SLOTS:
    void ReadCSClick();
    void ApplyCSClick();
    void btnPresetsClick();
    void LoadPresetClick(QAction* item);
    void SavePresetClick(QAction* item);
    void DeletePresetClick(QAction* item);
    void SavePresetNewClick();
    void btnHelpClick();
    void btnCloseClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SettingsToControls(const TF100CustomSettings& settings);
    TF100CustomSettings ControlsToSettings() const;
    void ReadFromCamera();
    void RebuildPresetMenu();

    void createPresetsMenu();
    void retranslateMenu();
    void fillLists();
    // Stores the controls under a preset name; false after showing why the store
    // refused the name.
    bool storePreset(const QString& name);
    // The control of a setting (by number 1..22): its check box, or null for a list
    // setting, and its list, or null for an on/off setting.
    QCheckBox* box(int number) const;
    QComboBox* list(int number) const;

    std::unique_ptr<Ui::TCustomSettings> m_ui;
    std::array<QWidget*, kSettingCount> m_controls{};

    QMenu* pmPresets = nullptr;
    QMenu* pmiLoad = nullptr;
    QMenu* pmiSave = nullptr;
    QMenu* pmiDelete = nullptr;
    QAction* pmiSaveNew = nullptr;
    QAction* pmiReadCS = nullptr;
    QAction* pmiApplyCS = nullptr;
};
