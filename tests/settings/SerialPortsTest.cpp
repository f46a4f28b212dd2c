#include "settings/SerialPorts.h"

#include "QStringPrinter.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The stored port against what this computer has: the names the system lists, and the
// devices present. Devices come from /dev, so the rows that need one are skipped where
// there is none.
TEST(SerialPorts, UsablePortRule)
{
    const rktest::TempDir dir;
    const QString device = QStringLiteral("/dev/null");
    if (!QFileInfo(device).exists() || !QFile::link(device, dir.path(QStringLiteral("usb-FTDI_FT232R-if00-port0"))))
        GTEST_SKIP() << "no devices to link to here";
    ASSERT_TRUE(QFile::link(dir.path(QStringLiteral("unplugged")), dir.path(QStringLiteral("usb-gone-port0"))));

    const QString listed = QStringLiteral("ttyS0\r\nttyUSB0\r\n");
    struct Case
    {
        const char* what;
        QString port;
        QString list;
        bool usable;
    };
    const Case cases[] = {
        {"listed name", QStringLiteral("ttyUSB0"), listed, true},
        {"listed Windows name", QStringLiteral("COM3"), QStringLiteral("COM1\r\nCOM3\r\n"), true},
        {"name not listed", QStringLiteral("COM3"), QStringLiteral("COM1\r\n"), false},
        {"empty", QString(), listed, false},
        {"empty, nothing listed", QString(), QString(), false},
        {"device path", device, QString(), true},
        {"by-id link to a present device", dir.path(QStringLiteral("usb-FTDI_FT232R-if00-port0")), listed, true},
        {"link whose device is gone", dir.path(QStringLiteral("usb-gone-port0")), listed, false},
        {"missing path", QStringLiteral("/dev/ttyUSB-no-such-adapter"), listed, false},
        {"folder", dir.path(), listed, false},
        // Present in the folder the program happens to run in, which says nothing.
        {"relative name, not listed", QStringLiteral("usb-FTDI_FT232R-if00-port0"), listed, false},
    };
    const QString started = QDir::currentPath();
    QDir::setCurrent(dir.path());
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(IsUsablePort(row.port, row.list), row.usable);
    }
    QDir::setCurrent(started);
}

}  // namespace
