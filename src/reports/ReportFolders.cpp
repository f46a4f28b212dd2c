/*
 * Finds the folders that hold report files and lists the files in them. ReportFolders gives the
 * search order: the program's own folder, its installed share folder, then the user's writable
 * application-data folder. ListReportFiles walks the given folders in that order, naming each
 * readable "*.frf" file by its base name.
 */
#include "reports/ReportFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString UserReportFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("reports"));
}

QStringList ReportFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList folders;
    // An installed program finds its reports under share/, a built one beside itself.
    for (const QString& relative : {QStringLiteral("reports"), QStringLiteral("../share/rollkeeper/reports")}) {
        // cleanPath resolves "..", so the two candidates compare equal when they are the same
        // folder, and the duplicate is skipped.
        const QString folder = QDir::cleanPath(programDir.filePath(relative));
        if (!folders.contains(folder))
            folders << folder;
    }
    folders << QDir::cleanPath(UserReportFolder());
    return folders;
}

QList<ReportFileEntry> ListReportFiles(const QStringList& folders)
{
    QList<ReportFileEntry> entries;
    for (const QString& folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.frf")}, QDir::Files | QDir::Readable,
                                                               QDir::Name | QDir::IgnoreCase);
        // A folder that does not exist yields no files. completeBaseName drops only the last
        // suffix, so "a.v2.frf" lists as "a.v2". Equal names in different folders are all kept.
        for (const QFileInfo& file : files)
            entries.append({file.completeBaseName(), file.absoluteFilePath()});
    }
    return entries;
}
