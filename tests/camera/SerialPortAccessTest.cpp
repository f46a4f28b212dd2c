#include "camera/SerialPortAccess.h"

#include "TestSupport.h"

#include <QFile>

#include <grp.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Only a device whose permissions bar the user is "not permitted": a missing port and
// one the user may open are not. Root may open everything, so the denied case runs as
// an unprivileged user (ctest runs this test that way too).
TEST(SerialPortAccess, OnlyADeviceTheUserMayNotOpenIsDenied)
{
    rktest::TempDir dir;
    const QString open = dir.path(QStringLiteral("ttyOpen"));
    const QString closed = dir.path(QStringLiteral("ttyClosed"));
    rktest::writeFile(open, QByteArray());
    rktest::writeFile(closed, QByteArray());
    ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::Permissions()));

    EXPECT_FALSE(CheckPortPermission(open).denied);
    EXPECT_FALSE(CheckPortPermission(dir.path(QStringLiteral("ttyMissing"))).denied);
    EXPECT_FALSE(CheckPortPermission(QStringLiteral("rollkeeper-no-such-port")).denied);
    EXPECT_FALSE(CheckPortPermission(QString()).denied);
    if (geteuid() == 0)
        GTEST_SKIP() << "root may open every device; ctest runs this case unprivileged as well";
    const PortPermission closedPort = CheckPortPermission(closed);
    EXPECT_TRUE(closedPort.denied);
    const group* own = getgrgid(getegid());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(closedPort.group, QString::fromLocal8Bit(own->gr_name));
}
