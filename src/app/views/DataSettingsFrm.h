#pragma once

// The shooting data settings window: shows and changes what the camera does when its
// data memory is full, whether it records shooting data and in which mode, tells whether
// the camera holds shooting data (with the rolls and frames estimated from its size),
// and deletes that data after two confirmations. The camera accepts new data settings
// only while its memory is empty, so the settings can be changed only then.
//
// A child window of the main window, which opens at most one. The user-interface thread
// only; each camera operation blocks input until it ends (CameraSettingsWindow). Reads
// and writes that fail offer Retry and Ignore; a failed delete shows its message with
// OK only.

#include "app/views/CameraSettingsWindow.h"
#include "camera/ShootingData.h"
#include "model/CameraSettings.h"

#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace Ui {
class TDataSettings;
}

class TDataSettings : public CameraSettingsWindow
{
    Q_OBJECT

public:
    // Reads the settings and the data size from the camera before it returns (asking
    // Retry or Ignore when the settings cannot be read); an ignored read leaves the
    // lists without selection, the box clear and "Shooting data not present".
    explicit TDataSettings(ChildHost* host);
    ~TDataSettings() override;

    QMenu* popupMenu() const { return PopupMenu; }

    // Handlers, also run directly by tests.
public Q_SLOTS:
    void ReadDSClick();
    void ApplyDSClick();
    void btnDeleteSDClick();
    void lblDS2Click();
    void btnHelpClick();
    void btnCloseClick();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TF100DataSettings ControlsToSettings() const;
    void ShowDataSettings(const TF100DataSettings& settings,
                          const std::optional<RollFrameCount>& counts);
    void ReadFromCamera();

    void fillLists();
    void retranslateMenu();
    // The settings controls, Apply and its menu item follow editable.
    void setEditable(bool editable);
    void showStatus(const QString& text);

    std::unique_ptr<Ui::TDataSettings> m_ui;
    QMenu* PopupMenu = nullptr;
    QAction* pmiReadDS = nullptr;
    QAction* pmiApplyDS = nullptr;
    // What the status shows, kept to show it again in another language.
    bool m_dataPresent = false;
    std::optional<RollFrameCount> m_counts;
};
