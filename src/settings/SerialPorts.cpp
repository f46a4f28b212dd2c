#include "SerialPorts.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

QString SerialPortList()
{
    QString list;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        list += port.portName() + QLatin1String("\r\n");
    return list;
}

bool IsPresentDevicePath(const QString& port)
{
    // A relative name would be looked up in whatever folder the program started in.
    if (!QDir::isAbsolutePath(port))
        return false;
    // QFileInfo follows links, so a by-id link answers for the device it points to.
    const QFileInfo device(port);
    return device.exists() && !device.isDir();
}

bool IsUsablePort(const QString& port, const QString& portList)
{
    if (port.isEmpty())
        return false;
    return portList.contains(port) || IsPresentDevicePath(port);
}
