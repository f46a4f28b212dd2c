// The custom settings window's presets: the Presets menu (also the window's context
// menu) and its handlers.

#include "app/views/CustomSettingsFrm.h"

#include "app/ChildHost.h"
#include "app/widgets/MessageBox.h"
#include "settings/Settings.h"
#include "settings/SettingsError.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>

namespace {

// The preset an item stands for. A menu system may put "&" into captions for its
// keyboard accelerators, so every "&" goes; a name that held one of its own thus names
// another preset (or none) in the menus.
QString PresetName(const QAction* item)
{
    return item != nullptr ? QString(item->text()).remove(QLatin1Char('&')) : QString();
}

}  // namespace

void TCustomSettings::createPresetsMenu()
{
    pmPresets = new QMenu(this);
    pmPresets->setObjectName(QStringLiteral("pmPresets"));
    pmiLoad = pmPresets->addMenu(QString());
    pmiLoad->setObjectName(QStringLiteral("pmiLoad"));
    pmiSave = pmPresets->addMenu(QString());
    pmiSave->setObjectName(QStringLiteral("pmiSave"));
    pmiSaveNew = pmiSave->addAction(QString(), this, &TCustomSettings::SavePresetNewClick);
    pmiSaveNew->setObjectName(QStringLiteral("pmiSaveNew"));
    pmiDelete = pmPresets->addMenu(QString());
    pmiDelete->setObjectName(QStringLiteral("pmiDelete"));
    pmPresets->addSeparator();
    pmiReadCS = pmPresets->addAction(QString(), this, &TCustomSettings::ReadCSClick);
    pmiReadCS->setObjectName(QStringLiteral("pmiReadCS"));
    pmiApplyCS = pmPresets->addAction(QString(), this, &TCustomSettings::ApplyCSClick);
    pmiApplyCS->setObjectName(QStringLiteral("pmiApplyCS"));
    retranslateMenu();
}

void TCustomSettings::retranslateMenu()
{
    const auto caption = [](QAction* item, const QString& text) {
        item->setText(text);
        item->setProperty("accessibleName", QString(text).remove(QLatin1Char('&')));
    };
    pmPresets->setTitle(tr("Presets"));
    caption(pmiLoad->menuAction(), tr("Load"));
    caption(pmiSave->menuAction(), tr("Save"));
    caption(pmiSaveNew, tr("New..."));
    caption(pmiDelete->menuAction(), tr("Delete"));
    caption(pmiReadCS, tr("Read"));
    caption(pmiApplyCS, tr("Apply"));
}

void TCustomSettings::RebuildPresetMenu()
{
    const QStringList names = host()->settings().presetNames();
    pmiLoad->menuAction()->setVisible(!names.isEmpty());
    pmiDelete->menuAction()->setVisible(!names.isEmpty());

    // The clicked item may be among those removed: it goes once its click is handled.
    const auto clear = [](QMenu* menu, const QAction* keep) {
        for (QAction* item : menu->actions()) {
            if (item != keep) {
                menu->removeAction(item);
                item->deleteLater();
            }
        }
    };
    clear(pmiLoad, nullptr);
    clear(pmiSave, pmiSaveNew);
    clear(pmiDelete, nullptr);

    for (const QString& name : names) {
        QAction* load = pmiLoad->addAction(name);
        connect(load, &QAction::triggered, this, [this, load] { LoadPresetClick(load); });
        QAction* save = pmiSave->addAction(name);
        connect(save, &QAction::triggered, this, [this, save] { SavePresetClick(save); });
        QAction* remove = pmiDelete->addAction(name);
        connect(remove, &QAction::triggered, this, [this, remove] { DeletePresetClick(remove); });
    }
}

void TCustomSettings::LoadPresetClick(QAction* item)
{
    const QString name = PresetName(item);
    if (name.isEmpty())
        return;
    // The camera is not touched: the loaded values go to the camera with Apply.
    const QString text = host()->settings().readPreset(name);
    if (!text.isEmpty())
        SettingsToControls(TextToCustomSettings(text));
}

void TCustomSettings::SavePresetClick(QAction* item)
{
    const QString name = PresetName(item);
    if (name.isEmpty())
        return;
    storePreset(name);
}

void TCustomSettings::DeletePresetClick(QAction* item)
{
    const QString name = PresetName(item);
    if (name.isEmpty())
        return;
    host()->settings().deletePreset(name);
    RebuildPresetMenu();
}

void TCustomSettings::SavePresetNewClick()
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("PresetNameDialog"));
    dialog.setWindowTitle(tr("Add new custom settings preset"));
    dialog.setLabelText(tr("Please name the preset:"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    // Stored under the name exactly as entered; an existing preset of that name is
    // replaced.
    storePreset(dialog.textValue());
}

bool TCustomSettings::storePreset(const QString& name)
{
    try {
        host()->settings().writePreset(name, CustomSettingsToText(ControlsToSettings()));
    } catch (const ESettingsError& error) {
        // A name the settings file cannot hold as a key ("", "a=b", " a").
        ShowErrorMessage(this, tr("The preset cannot be saved: %1").arg(error.message()));
        return false;
    }
    RebuildPresetMenu();
    return true;
}
