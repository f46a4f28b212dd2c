#include "app/Startup.h"

#include "app/DatabaseFiles.h"
#include "app/DemoSession.h"
#include "app/MainFrm.h"
#include "app/widgets/MessageBox.h"
#include "app/SplashFrm.h"
#include "db/Schema.h"
#include "model/Errors.h"
#include "model/Texts.h"
#include "reports/expressions/FunctionLibrary.h"
#include "settings/Settings.h"

#include "pictures/SaneSession.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Every failure of start-up and shutdown goes to the terminal as well: a box shown
// while the program ends may go unseen.
void reportFailure(const QString& text)
{
    QTextStream(stderr) << "rollkeeper: " << text << "\n";
    ShowErrorMessage(nullptr, WindowText(text));
}

// Report export filters come with the report engine; there are none to register yet.
void RegisterExportFilters() {}
void FreeExportFilters() {}

}  // namespace

Startup::Startup(StartupOptions options)
    : m_options(std::move(options))
{
}

Startup::~Startup() = default;

bool Startup::start(bool allowSplash)
{
    const EngineTestResult engine = EngineTest();
    if (engine != EngineTestResult::Ok) {
        reportFailure(EngineTestMessage(engine));
        m_exitCode = 1;
        return false;
    }

    try {
        m_settings = Settings::open(m_options.settingsFile);
    } catch (const ERKError& error) {
        // Going on would write an empty store over the file that could not be read.
        reportFailure(error.message());
        m_exitCode = 1;
        return false;
    }

    QApplication::setApplicationDisplayName(QStringLiteral("Rollkeeper"));
    RegisterExportFilters();
    // Every report of the program knows them: previews, prints, the designer's data tree
    // and its expression check.
    m_reportFunctions = std::make_unique<ProgramReportFunctions>();
    // SANE starts and looks for scanners meanwhile; the views offer scanning once it knows.
    SaneSession::startProgramSession();

    // Named from the folder the program was started in, whatever happens before it opens.
    QString commandLineFile = CanonicalFilePath(m_options.file);
    if (m_options.demo) {
        QString error;
        m_demo = DemoSession::start(&error);
        if (!m_demo) {
            reportFailure(QApplication::translate("Startup", "Couldn't start the simulated camera: ") + error);
            m_exitCode = 1;
            return false;
        }
        if (commandLineFile.isEmpty())
            commandLineFile = m_demo->databasePath();
    }

    TSplashForm* splash = nullptr;
    if (allowSplash && m_settings->readShowSplashScreen()) {
        splash = new TSplashForm;
        splash->showNow();
    }
    m_mainForm = std::make_unique<TMainForm>(*m_settings, splash);
    if (m_demo)
        m_mainForm->setDemoPort(m_demo->port());
    m_mainForm->setCommandLineFile(commandLineFile);
    m_mainForm->show();
    m_mainForm->activateWindow();
    return true;
}

int Startup::finish()
{
    if (m_mainForm && m_settings->readSaveWindowPositions()) {
        const QRect bounds = m_mainForm->boundsRect();
        // Bottom and right edges as the settings hold them: one past the last pixel.
        m_settings->writeMainRect(WindowRect{.top = bounds.top(),
                                             .bottom = bounds.top() + bounds.height(),
                                             .left = bounds.left(),
                                             .right = bounds.left() + bounds.width()});
    }
    FreeExportFilters();
    // Destroying the main window stores its recent files.
    m_mainForm.reset();
    m_reportFunctions.reset();
    SaneSession::endProgramSession();
    m_demo.reset();
    try {
        m_settings->writeToDisk();
    } catch (const ERKError& error) {
        reportFailure(QApplication::translate("Startup", "The settings could not be saved: ")
                      + error.message());
        return 1;
    }
    return 0;
}

int RunRollkeeper(const StartupOptions& options)
{
    Startup startup(options);
    if (!startup.start())
        return startup.exitCode();
    QApplication::exec();
    return startup.finish();
}
