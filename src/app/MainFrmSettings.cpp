// The main window's hooks into the program settings: the Options command, the language
// shown, and the help pages.

#include "app/MainFrm.h"
#include "app/MessageBox.h"
#include "settings/Settings.h"

#include <QMenu>

void TMainForm::ProgramSettings()
{
    if (CameraBusy)
        return;
    ShowInformation(this, tr("The program settings window is not built yet. Set the port and "
                             "the photographer in %1 meanwhile.")
                              .arg(m_settings.fileName()));
    applyShowHint();
    if (ActiveChild != nullptr) {
        show();
        ActiveChild->ShowSelf();
    }
}

void TMainForm::SwitchLanguage(int)
{
    // The program's texts are built in; no translations are loaded yet.
}

void TMainForm::RollkeeperHelpClick()
{
    ShowInformation(this, tr("The help pages are not written yet."));
}

void TMainForm::applyShowHint()
{
    m_showHints = m_settings.readShowHint();
    menu(QStringLiteral("mmiAddImage"))->setToolTipsVisible(m_showHints);
}
