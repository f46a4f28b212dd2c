/*
 * Finds the folders holding .frf report files, with the program's folders first and the user's own
 * folder last, and lists the readable .frf files found in each folder.
 */
#include "reports/model/ReportFolders.h"

#include "model/ProgramFiles.h"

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
    QStringList folders = ProgramFileFolders(QStringLiteral("reports"));
    // The user folder goes last so that the program's folders come first; cleanPath normalises
    // separators and any "." or ".." parts.
    folders << QDir::cleanPath(UserReportFolder());
    return folders;
}

QList<ReportFileEntry> ListReportFiles(const QStringList& folders)
{
    QList<ReportFileEntry> entries;
    for (const QString& folder : folders) {
        // A folder that does not exist gives an empty list and is passed over; only readable files
        // are listed, sorted by name with case ignored.
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.frf")}, QDir::Files | QDir::Readable,
                                                               QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files)
            entries.append({file.completeBaseName(), file.absoluteFilePath()});
    }
    return entries;
}
