// The main window's hooks into the program settings: the Options command, the language
// shown, and the help pages.

#include "app/Help.h"
#include "app/Languages.h"
#include "app/MainFrm.h"
#include "app/ProgramSettingsFrm.h"
#include "app/SplashFrm.h"
#include "app/widgets/MessageBox.h"
#include "settings/Settings.h"

#include <QMenu>

void TMainForm::ProgramSettings()
{
    if (CameraBusy)
        return;
    TProgramSettingsForm::Environment environment;
    // The simulated camera's pty is listed for this run, never stored.
    environment.demoPort = m_demoPort;
    environment.switchLanguage = [this](int localeId) { SwitchLanguage(localeId); };
    TProgramSettingsForm form(m_settings, environment, this);
    // The splash window stays on top of every window; it would cover this one.
    const bool splashShown = SplashForm && SplashForm->isVisible();
    if (splashShown)
        SplashForm->hide();
    RunDialog(form);
    // Back for the rest of its time, unless it was just switched off.
    if (splashShown && SplashForm && m_settings.readShowSplashScreen())
        SplashForm->show();
    applyShowHint();
    if (ActiveChild != nullptr) {
        show();
        ActiveChild->ShowSelf();
    }
}

void TMainForm::SwitchLanguage(int localeId)
{
    // Installing or removing a translator sends every window a LanguageChange event.
    Languages::instance().switchLanguage(localeId);
}

void TMainForm::RollkeeperHelpClick()
{
    m_helpOpener(this, helpcontext::Contents);
}

bool TMainForm::menuHelpKey(QMenu* menu)
{
    // F1 on a highlighted item opens the page of its help context; items without one
    // leave the key to the menu.
    const QAction* item = menu->activeAction();
    const QVariant context = item != nullptr ? item->property("helpContext") : QVariant();
    if (!context.isValid())
        return false;
    menu->close();
    m_helpOpener(this, context.toInt());
    return true;
}

void TMainForm::applyShowHint()
{
    m_showHints = m_settings.readShowHint();
    menu(QStringLiteral("mmiAddImage"))->setToolTipsVisible(m_showHints);
}
