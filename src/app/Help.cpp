/*
 * Maps a help context to a page name, looks for that page in a list of folders and opens the first
 * match in the desktop's browser. The search path is the program's own help folders, followed by a
 * help folder under each standard application data location, and the first folder holding the page
 * wins. ShowHelp reports a missing page, or a browser that fails to start, in a message box and
 * returns false.
 */
#include "app/Help.h"

#include "model/ProgramFiles.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

QString HelpPageName(int context)
{
    switch (context) {
    case helpcontext::DatabaseView: return QStringLiteral("database-view.html");
    case helpcontext::ImportExport: return QStringLiteral("import-export.html");
    case helpcontext::DataSettings: return QStringLiteral("data-settings.html");
    case helpcontext::CustomSettings: return QStringLiteral("custom-settings.html");
    // Any other context, including an unknown number, gets the index page.
    default: return QStringLiteral("index.html");
    }
}

QStringList HelpSearchPath()
{
    QStringList directories = ProgramFileFolders(QStringLiteral("help"));
    for (const QString& dataDir : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
        directories.append(dataDir + QLatin1String("/help"));
    return directories;
}

QString HelpPagePath(int context, const QStringList& searchPath)
{
    const QString page = HelpPageName(context);
    for (const QString& directory : searchPath) {
        const QFileInfo file(QDir(directory), page);
        // isFile rejects a folder with the page's name as well as a missing entry, so the search
        // moves on to the next folder.
        if (file.isFile())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return QString();
}

bool ShowHelp(QWidget* parent, int context)
{
    // No search path is passed here; an empty result means that no searched folder holds the page.
    const QString path = HelpPagePath(context);
    if (path.isEmpty()) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(),
                              QCoreApplication::translate("Help", "The help page \"%1\" is not installed.")
                                  .arg(HelpPageName(context)));
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(),
                              QCoreApplication::translate("Help", "No web browser could be started to show \"%1\".")
                                  .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}
