#pragma once

// Whether a serial port failed to open because its user may not use the device at all,
// as opposed to a port that is missing or that another program holds. On Linux a serial
// device belongs to a group (Debian's "dialout") whose members alone may open it; the
// user then needs that hint, not the system's bare "Permission denied", since the same
// error also means "in use".
//
// Any thread; asks the file system only, never opens the device.

#include <QString>

struct PortPermission
{
    bool denied = false;  // the device exists and its permissions bar this user
    QString group;        // the device's group, when the system names it
};

// The port by its system name ("ttyUSB0") or path ("/dev/ttyUSB0", a pty). Where the
// system has no such rule (Windows, macOS) the answer is always "not denied".
PortPermission CheckPortPermission(const QString& portName);
