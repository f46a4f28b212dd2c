// The main window's database files: opening one in a view, creating one, and the
// start-up action of the first activation.

#include "app/BaseView.h"
#include "app/MainFrm.h"
#include "app/MessageBox.h"
#include "app/SplashFrm.h"
#include "db/DatabaseErrors.h"
#include "db/Schema.h"
#include "model/Errors.h"
#include "settings/SerialPorts.h"
#include "settings/Settings.h"

#include <QFileInfo>
#include <QTimer>

#include <memory>

bool TMainForm::OpenDatabaseFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path)) {
        ShowErrorMessage(this, tr("File \"%1\" does not exist").arg(path));
        return false;
    }
    for (TTemplate* child : ChildWindows.windows()) {
        auto* view = qobject_cast<DatabaseWindow*>(child);
        if (view != nullptr && view->FileName == path) {
            view->ShowSelf();
            return true;
        }
    }

    // Released (deleteLater) unless it opens: it may have queued events of its own.
    std::unique_ptr<DatabaseWindow, void (*)(DatabaseWindow*)> view(
        new TBaseView(this), [](DatabaseWindow* window) { window->deleteLater(); });
    view->FileName = path;
    try {
        if (!view->OpenDatabase())
            return false;
    } catch (const ERKError& error) {
        ShowErrorMessage(this, tr("Failed to open file %1: ").arg(path) + QStringLiteral("\r\n")
                                   + error.describe());
        return false;
    }
    view.release()->show();
    RecentFiles.removeAll(path);
    RecentFiles.prepend(path);
    UpdateCommands();
    return true;
}

bool TMainForm::CreateDatabase(const QString& path)
{
    if (QFileInfo::exists(path)
        && !AskQuestion(this, tr("Do you want to overwrite \"%1\"?").arg(path), MessageIcon::Warning))
        return false;
    try {
        CreateDatabaseFile(kNativeDatabaseFormat, path, CreateMode::Replace);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, tr("Couldn't create \"%1\": ").arg(path) + error.describe());
        return false;
    }
    return OpenDatabaseFile(path);
}

void TMainForm::FormActivate()
{
    update();
    if (FirstActivation) {
        FirstActivation = false;
        // In demo mode the camera is the simulated one, whatever port is stored.
        const QString port = m_settings.readPort();
        if (m_demoPort.isEmpty() && !IsUsablePort(port, SerialPortList())) {
            ProgramSettings();
            if (SplashForm && !m_settings.readShowSplashScreen())
                closeSplash();
        }
        const int startupAction = m_settings.readStartupAction();
        const QString startupFile = m_settings.readStartupFilename();
        if ((startupAction == 1 || startupAction == 2) && !startupFile.trimmed().isEmpty()) {
            const quint32 started = m_tickCount();
            if (OpenDatabaseFile(startupFile))
                FocusFirstChild = true;
            if (SplashForm) {
                const quint32 elapsed = m_tickCount() - started;
                if (elapsed < quint32(tmCloseSplashForm->interval()))
                    tmCloseSplashForm->setInterval(tmCloseSplashForm->interval() - int(elapsed));
                else
                    closeSplash();
            }
        }
        // The file of the command line (or the demo's database) opens after the
        // start-up action, so it is the view in front.
        if (!m_commandLineFile.isEmpty() && OpenDatabaseFile(m_commandLineFile))
            FocusFirstChild = true;
        if (SplashForm)
            tmCloseSplashForm->start();
    }
    if (FocusFirstChild && !ChildWindows.isEmpty()) {
        FocusFirstChild = false;
        ChildWindows.at(0)->ShowSelf();
    }
}
