// The main window's database files: opening one in a view, creating one, and the
// start-up action of the first activation.

#include "app/views/BaseView.h"
#include "app/DatabaseFiles.h"
#include "app/MainFrm.h"
#include "app/widgets/MessageBox.h"
#include "app/SplashFrm.h"
#include "app/legacy/ArchiveConversion.h"
#include "db/DatabaseErrors.h"
#include "db/Schema.h"
#include "model/Errors.h"
#include "settings/SerialPorts.h"
#include "settings/Settings.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>
#include <QFileInfo>
#include <QTimer>

#include <memory>

DatabaseWindow* TMainForm::viewOfFile(const QString& canonicalPath) const
{
    for (TTemplate* child : ChildWindows.windows()) {
        auto* view = qobject_cast<DatabaseWindow*>(child);
        if (view != nullptr && view->FileName == canonicalPath)
            return view;
    }
    return nullptr;
}

bool TMainForm::OpenDatabaseFile(const QString& name)
{
    if (name.isEmpty())
        return false;
    // Named relatively (the command line), through a link or with "..": one file, one
    // view, and a name that still means it when the program starts elsewhere.
    const QString path = CanonicalFilePath(name);
    if (!QFileInfo::exists(path)) {
        ShowErrorMessage(this, tr("File \"%1\" does not exist").arg(path));
        return false;
    }
    if (DatabaseWindow* open = viewOfFile(path)) {
        open->ShowSelf();
        return true;
    }
    if (IsOldAccessDatabase(path))
        return ConvertOldDatabase(path);

    // Released (deleteLater) unless it opens: it may have queued events of its own.
    std::unique_ptr<DatabaseWindow, void (*)(DatabaseWindow*)> view(
        new TBaseView(this), [](DatabaseWindow* window) { window->deleteLater(); });
    adoptChild(view.get());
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

bool TMainForm::CreateDatabase(const QString& name)
{
    const QString path = CanonicalFilePath(name);
    // Replacing the file under an open view would leave it showing rolls that are gone,
    // and its next write would fail.
    if (DatabaseWindow* open = viewOfFile(path)) {
        ShowErrorMessage(this, tr("\"%1\" is open in the window \"%2\". Close that window first to "
                                  "create a new database in its place.")
                                   .arg(path, open->windowTitle()));
        open->ShowSelf();
        return false;
    }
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

bool TMainForm::ConvertOldDatabase(const QString& path)
{
    ArchiveConversionHooks hooks;
    hooks.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    hooks.access97CodePage = m_settings.readAccess97CodePage().toLatin1();
    hooks.mayWrite = [this](const QString& target) {
        const QString canonical = CanonicalFilePath(target);
        if (DatabaseWindow* open = viewOfFile(canonical)) {
            ShowErrorMessage(this, tr("\"%1\" is open in the window \"%2\". Close that window first to "
                                      "create a new database in its place.")
                                       .arg(canonical, open->windowTitle()));
            return false;
        }
        return !QFileInfo::exists(canonical)
               || AskQuestion(this, tr("Do you want to overwrite \"%1\"?").arg(canonical), MessageIcon::Warning);
    };
    const QString converted = ConvertArchive(this, path, hooks);
    return !converted.isEmpty() && OpenDatabaseFile(converted);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile()) {
        const QString file = urls.constFirst().toLocalFile();
        if (file.endsWith(QLatin1String(".rkdb"), Qt::CaseInsensitive) || IsOldAccessDatabase(file))
            event->acceptProposedAction();
    }
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    // After the drop has ended: the file may need questions of its own.
    const QString file = urls.constFirst().toLocalFile();
    QTimer::singleShot(0, this, [this, file] { OpenDatabaseFile(file); });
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
            // Earlier versions stored a file named on the command line as it was typed;
            // which folder it was relative to is lost, and guessing would open another
            // database of the same name.
            if (QDir::isRelativePath(startupFile))
                ShowErrorMessage(this, tr("The file to open at start-up, \"%1\", is stored without its "
                                          "folder. Choose it again in the program settings.")
                                           .arg(startupFile));
            else if (OpenDatabaseFile(startupFile))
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
