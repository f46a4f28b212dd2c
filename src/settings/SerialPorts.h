#pragma once

#include <QString>

// The names of the serial ports the system reports ("ttyUSB0", "COM3"), each followed by
// CR LF, in the order the system lists them. Empty when there are none. Ports on
// pseudo-terminals are not listed; callers accept a typed port path as well.
QString SerialPortList();

// A port typed as a path to a device that is there now: "/dev/ttyACM0", a
// "/dev/serial/by-id/..." link whose adapter is plugged in, a pty. A link whose device
// has gone, a relative name and a folder are not.
bool IsPresentDevicePath(const QString& port);

// Whether a stored port can be used on this computer: its name occurs in portList (the
// text of SerialPortList(), as the system names its ports), or it is a present device
// path. An empty port never is.
bool IsUsablePort(const QString& port, const QString& portList);
