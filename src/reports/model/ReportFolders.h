#pragma once

// Where report files (.frf) are found: the reports that come with the program, in its
// report folder ("reports" beside the program in a build, share/rollkeeper/reports when
// installed), and the user's own in the "reports" folder of the user's data folder.
//
// Any thread once the application object exists (the folders are found from it).

#include <QList>
#include <QString>
#include <QStringList>

// The folders searched, the program's before the user's; existing or not.
QStringList ReportFolders();
// The user's own report folder (it may not exist yet).
QString UserReportFolder();

struct ReportFileEntry
{
    QString name;  // the file name without folder and extension
    QString path;  // absolute
};

// The report files of the folders, folder by folder, each folder's files by name.
QList<ReportFileEntry> ListReportFiles(const QStringList& folders = ReportFolders());
