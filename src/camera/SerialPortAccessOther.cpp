#include "camera/SerialPortAccess.h"

// Windows and macOS have no group that grants serial ports: an open that fails there
// says why well enough by itself.
PortPermission CheckPortPermission(const QString&)
{
    return PortPermission();
}
