/*
 * Answers the permission question from the file system alone: access() tests read and write, then
 * stat() supplies the device's group.
 */
#include "camera/SerialPortAccess.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// The device behind a port name, as QSerialPort finds it.
QString devicePath(const QString& portName)
{
    // For example, "ttyUSB0" becomes "/dev/ttyUSB0".
    if (portName.startsWith(QLatin1Char('/')) || portName.startsWith(QLatin1String("./"))
        || portName.startsWith(QLatin1String("../")))
        return portName;
    return QLatin1String("/dev/") + portName;
}

QString groupName(gid_t gid)
{
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(4096);
    // Starts at 4 KiB and doubles while the entry does not fit, up to 1 MiB; a group that cannot
    // be found gives an empty name.
    while (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    return found ? QString::fromLocal8Bit(found->gr_name) : QString();
}

}  // namespace

PortPermission CheckPortPermission(const QString& portName)
{
    PortPermission permission;
    if (portName.isEmpty())
        return permission;
    const QByteArray path = devicePath(portName).toLocal8Bit();
    // Only EACCES counts as denied; full access, or any other errno such as a missing device, is
    // not denied.
    if (access(path.constData(), R_OK | W_OK) == 0 || errno != EACCES)
        return permission;
    struct stat status{};
    if (stat(path.constData(), &status) != 0)
        return permission;  // a folder on the way is closed: not the device's own rule
    permission.denied = true;
    permission.group = groupName(status.st_gid);
    return permission;
}
