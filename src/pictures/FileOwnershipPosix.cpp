#include "pictures/FileOwnership.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

QString KeepOwnership(const QString& original, const QString& copy)
{
    const QByteArray from = QFile::encodeName(original);
    const QByteArray to = QFile::encodeName(copy);
    struct stat wanted{};
    struct stat made{};
    if (::stat(from.constData(), &wanted) != 0 || ::stat(to.constData(), &made) != 0)
        return SystemError();
    // Only what differs is changed: a user may keep a file of their own in a group they
    // are no member of, but cannot give one to it.
    if ((made.st_uid != wanted.st_uid || made.st_gid != wanted.st_gid)
        && ::chown(to.constData(), wanted.st_uid, wanted.st_gid) != 0)
        return SystemError();
    // After the owner: changing it clears the set-id bits.
    if (::chmod(to.constData(), wanted.st_mode & 07777) != 0)
        return SystemError();
    return {};
}
