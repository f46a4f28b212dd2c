/*
 * Normalises database paths so that one file has one stored form, and removes duplicates from the
 * recent-files list by that form.
 */
#include "app/DatabaseFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString CanonicalFilePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a new database falls back to
    // its absolute path with "." and ".." removed; either form gets native separators.
    return QDir::toNativeSeparators(canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath())
                                                        : canonical);
}

bool IsOldAccessDatabase(const QString& path)
{
    return path.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive);
}

QStringList CanonicalRecentFiles(const QStringList& stored)
{
    QStringList files;
    for (const QString& entry : stored) {
        const QString file = QDir::isRelativePath(entry) ? entry : CanonicalFilePath(entry);
        // Compared after canonicalising, so "/x/../b.rkdb" and "/b.rkdb" keep one entry.
        if (!files.contains(file))
            files.append(file);
    }
    return files;
}
