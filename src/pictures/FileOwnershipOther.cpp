#include "pictures/FileOwnership.h"

#include <QFile>

// Without POSIX owners a file's access is its folder's (Windows) or needs no keeping
// beyond the permissions Qt can express.
QString KeepOwnership(const QString& original, const QString& copy)
{
    return QFile::setPermissions(copy, QFile::permissions(original)) ? QString() : QFile(copy).errorString();
}
