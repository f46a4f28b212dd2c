/*
 * Builds the two candidate folders from the program folder and searches them in order. The
 * one-argument forms use the running program's folder. Example: programDir "/opt/rk/bin" with kind
 * "help" gives "/opt/rk/bin/help", then "/opt/rk/share/rollkeeper/help" once cleanPath folds the
 * "..".
 */
#include "model/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList ProgramFileFolders(const QString& kind)
{
    return ProgramFileFolders(kind, QCoreApplication::applicationDirPath());
}

QStringList ProgramFileFolders(const QString& kind, const QString& programDir)
{
    const QDir dir(programDir);
    return {QDir::cleanPath(dir.absoluteFilePath(kind)),
            QDir::cleanPath(dir.absoluteFilePath(QLatin1String("../share/rollkeeper/") + kind))};
}

QString FindProgramFile(const QString& kind, const QString& fileName)
{
    return FindProgramFile(kind, fileName, QCoreApplication::applicationDirPath());
}

QString FindProgramFile(const QString& kind, const QString& fileName, const QString& programDir)
{
    for (const QString& folder : ProgramFileFolders(kind, programDir)) {
        const QFileInfo file(QDir(folder), fileName);
        // A folder or a missing name is skipped, and the first match wins.
        if (file.isFile())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return QString();
}
