#pragma once

// The program's life around its event loop: the start-up sequence (the database engine
// test, the settings store, the program's report functions, the splash window, the main
// window) and the shutdown (the main window's position, its recent files, the report
// functions, then the settings written to disk).

#include "app/CommandLine.h"

#include <QPointer>

#include <memory>

class DemoSession;
class ProgramReportFunctions;
class Settings;
class TMainForm;

class Startup
{
public:
    explicit Startup(StartupOptions options);
    ~Startup();

    // Runs the start-up sequence up to the main window shown. False when the program
    // must end (the reason has been shown); exitCode() tells with which status.
    bool start(bool allowSplash = true);
    // Stores the main window position, destroys the main window and writes the settings
    // to disk. Returns the program's exit status: 0, or 1 when the settings could not be
    // written (which is reported).
    int finish();

    TMainForm* mainForm() const { return m_mainForm.get(); }
    Settings* settings() const { return m_settings.get(); }
    int exitCode() const { return m_exitCode; }

private:
    StartupOptions m_options;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<DemoSession> m_demo;
    std::unique_ptr<ProgramReportFunctions> m_reportFunctions;
    std::unique_ptr<TMainForm> m_mainForm;
    int m_exitCode = 0;
};

// The whole program: start-up, the event loop until the main window closes, shutdown.
// A QApplication must exist.
int RunRollkeeper(const StartupOptions& options);
