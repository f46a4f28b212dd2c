#pragma once

// What the camera settings window tests share: a simulated camera that the main window's
// camera requests reach only through this run's port (the stored port is a dead one),
// the camera clock that skips the protocol's pauses, and the messages caught.

#include "AppTestSupport.h"
#include "SimCamera.h"
#include "TestClock.h"

#include "app/Languages.h"
#include "app/MainFrm.h"
#include "settings/LocaleIds.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopeGuard>

#include <memory>

struct CameraWindowFixture
{
    explicit CameraWindowFixture(const F100SimOptions& options = {})
        : camera(options)
    {
        camera.settings().writePort(QStringLiteral("/dev/null"));
        form = std::make_unique<TMainForm>(camera.settings());
        form->setDemoPort(camera.port());
        form->setHelpOpener([this](QWidget*, int context) {
            helpContexts.append(context);
            return true;
        });
    }

    TestClock clock;
    SimCamera camera;
    CaughtMessages messages{false};
    QList<int> helpContexts;          // the help pages opened
    std::unique_ptr<TMainForm> form;  // owns the windows under test
};

// Shows the program in German (its translation from the build) until the returned guard
// goes, with every window's language change handled.
[[nodiscard]] inline auto InGerman()
{
    const auto switchTo = [](int localeId) {
        Languages::instance().switchLanguage(localeId);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    };
    Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
    switchTo(1031);
    return qScopeGuard([switchTo] { switchTo(kBuiltInLocaleId); });
}
