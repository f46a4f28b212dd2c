// The synchronous wrappers against the simulated camera: what each hands back, and the
// port failures.

#include "SimCamera.h"
#include "TestClock.h"
#include "camera/CameraOperations.h"
#include "camera/CameraTexts.h"
#include "camera/ShootingData.h"

#include <QSerialPort>

#include <gtest/gtest.h>

namespace {

// What each operation hands back; its pauses are the wire tests' concern.
class CameraOperations : public testing::Test
{
protected:
    // Records the pauses the operations make; the port test checks that none were taken.
    TestClock clock;
};

}  // namespace

TEST_F(CameraOperations, ReadAndWriteCustomSettingsKeepTheCamerasOwnBits)
{
    F100SimOptions options;
    options.CustomSettings = {0x00, 0x10, 0xE2, 0x0E};  // B3 bits 1, 6 and 7 set
    SimCamera camera(options);
    ASSERT_TRUE(camera.started());

    TF100CustomSettings read;
    // Starts out non-empty, so the check below shows that a successful read clears the message.
    QString message = QStringLiteral("stale");
    ASSERT_EQ(CameraReadCustomSettings(camera.settings(), read, message), 0);
    EXPECT_TRUE(message.isEmpty());
    // The four bytes, read most significant first, are decoded as one word.
    EXPECT_EQ(read, DecodeCustomSettings(0x0010E20E));

    // A preset knows nothing of the camera's bits; the write keeps them anyway.
    TF100CustomSettings wanted = TextToCustomSettings(QStringLiteral("1100000000000000000000"));
    ASSERT_EQ(CameraWriteCustomSettings(camera.settings(), wanted, message), 0);
    // The text preset leaves the Keep bits clear. The camera had them set, so the expected
    // encoding sets them too.
    wanted.KeepB3Bit1 = wanted.KeepB3Bit6 = wanted.KeepB3Bit7 = 1;
    const uint32_t expected = EncodeCustomSettings(wanted);
    const auto bytes = camera.sim().customSettings();
    // The simulator's bytes are put back together in the same order as the options above.
    EXPECT_EQ(uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3],
              expected);
}

// Even settings read back unchanged are written again. The log shows the write command between two
// of the other command.
TEST_F(CameraOperations, WritingTheSameCustomSettingsStillSendsThemAndConfirmsOnce)
{
    SimCamera camera;
    ASSERT_TRUE(camera.started());
    TF100CustomSettings current;
    QString message;
    ASSERT_EQ(CameraReadCustomSettings(camera.settings(), current, message), 0);
    // Clearing the log leaves only the write's commands for the comparison.
    camera.sim().clearLog();
    EXPECT_EQ(CameraWriteCustomSettings(camera.settings(), current, message), 0);
    EXPECT_EQ(camera.commandNames(), QByteArray("CQ DP CQ"));
}

TEST_F(CameraOperations, DataSettingsSizeAndDelete)
{
    SimCamera camera(WithRolls({36}, true));
    ASSERT_TRUE(camera.started());
    QString message;

    TF100DataSettings settings;
    ASSERT_EQ(CameraReadDataSettings(camera.settings(), settings, message), 0);
    EXPECT_EQ(settings, DecodeDataSettings(camera.sim().dataSettings()));
    EXPECT_EQ(settings.ShootingDataPresent, 1);

    uint16_t size = 0;
    ASSERT_EQ(CameraReadDataSize(camera.settings(), size, message), 0);
    // The simulator reports this size for one roll of 36 frames, and the estimate turns it back
    // into that roll count and frame count.
    EXPECT_EQ(size, 473);
    EXPECT_EQ(EstimateRollsAndFrames(size, settings.RecordingMode == 1),
              (RollFrameCount{1, 36}));

    ASSERT_EQ(CameraDeleteShootingData(camera.settings(), message), 0);
    ASSERT_EQ(CameraReadDataSettings(camera.settings(), settings, message), 0);
    EXPECT_EQ(settings.ShootingDataPresent, 0);

    // With the memory empty the settings take a write; only the user's three change.
    const uint8_t before = camera.sim().dataSettings();
    TF100DataSettings wanted = settings;
    wanted.RecordingMode = 0;
    wanted.MemoryFullAction = 1;
    wanted.KeepBit7 = 1;  // not the user's: the write keeps the camera's bit
    ASSERT_EQ(CameraWriteDataSettings(camera.settings(), wanted, message), 0);
    // Only bits 0 and 3 change (0x09). Bit 7 keeps the camera's value even though wanted sets
    // KeepBit7.
    EXPECT_EQ(camera.sim().dataSettings(), uint8_t(before & ~0x09));

    EXPECT_EQ(CameraReadDataSize(camera.settings(), size, message), 0);
    // After the delete the memory holds no data.
    EXPECT_EQ(size, 0);
}

TEST_F(CameraOperations, DownloadDecodesTheCamerasMemory)
{
    // Two rolls of 36 and 12 frames give the 48 frames checked below.
    SimCamera camera(WithRolls({36, 12}, true));
    ASSERT_TRUE(camera.started());
    TRKRollSet rollSet;
    QByteArray image;
    QString message;
    // The optional last argument hands back the raw memory image, so it can be compared with what
    // the simulator holds.
    ASSERT_EQ(CameraDownloadShootingData(camera.settings(), rollSet, nullptr, message, &image), 0);
    EXPECT_EQ(image, camera.sim().memoryImage());

    TRKRollSet expected;
    // Decoding the same image separately must give the roll set the download produced.
    ASSERT_TRUE(DecodeShootingData(image, expected, QString::fromUtf8(Photographer)));
    EXPECT_EQ(rollSet, expected);
    ASSERT_EQ(rollSet.Rolls.size(), 2);
    EXPECT_EQ(rollSet.Frames.size(), 48);
    EXPECT_EQ(rollSet.Rolls[1].Photographer, QString::fromUtf8(Photographer));
}

TEST_F(CameraOperations, AMalformedImageEndsWith9AndNoRolls)
{
    const char* images[] = {
        "61 07 F3 00 07 01 2A 12 50 00 0D FD",  // unknown recording mode
        "61 00 F3 00 07 01 2A 12 50 00 0D FD 33",  // a single byte left at the end
    };
    for (const char* hex : images) {
        SCOPED_TRACE(hex);
        F100SimOptions options;
        options.Image = QByteArray::fromHex(hex);
        SimCamera camera(options);
        ASSERT_TRUE(camera.started()) << camera.error().toStdString();
        TRKRollSet rollSet;
        QString message;
        // A bad image ends with result 9. The roll set is left empty and the message is the
        // standard text for 9.
        EXPECT_EQ(CameraDownloadShootingData(camera.settings(), rollSet, nullptr, message), 9);
        EXPECT_EQ(rollSet, TRKRollSet());
        EXPECT_EQ(message, CameraResultMessage(9));
    }
}

TEST_F(CameraOperations, APortThatCannotBeOpenedGives1WithoutRetry)
{
    SimCamera camera;
    ASSERT_TRUE(camera.started());

    // Another opener holds the port (its lock), as a download in progress would.
    QSerialPort holder(camera.port());
    // While this holder keeps the port open, the operation's own open fails.
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();

    // The detail names the port and the system's reason, or that none is set.
    const struct
    {
        QString port;
        CameraDetail::Kind seen;
        QString reason;
    } cases[] = {
        {camera.port(), CameraDetail::Kind::PortNotOpened, QString()},
        {QString(), CameraDetail::Kind::NoPort, QString()},
        {QStringLiteral("/dev/no-such-port"), CameraDetail::Kind::PortNotOpened,
         QStringLiteral("No such file or directory")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        camera.settings().writePort(c.port);
        // Seeded with 7 so the checks show that a failed read leaves the output untouched.
        uint16_t size = 7;
        QString message;
        CameraDetail detail;
        EXPECT_EQ(CameraReadDataSize(camera.settings(), size, message, &detail), 1);
        EXPECT_EQ(message, QStringLiteral("Could not open port"));
        EXPECT_EQ(size, 7);
        EXPECT_EQ(detail.kind, c.seen);
        EXPECT_EQ(detail.port, c.port);
        if (c.seen == CameraDetail::Kind::PortNotOpened) {
            EXPECT_FALSE(detail.reason.isEmpty());
            EXPECT_TRUE(detail.reason.contains(c.reason)) << detail.reason.toStdString();
            EXPECT_EQ(CameraDetailText(detail),
                      QStringLiteral("Couldn't open %1: %2").arg(c.port, detail.reason));
        }
    }
    // No command reaches the camera when the port cannot be opened.
    EXPECT_EQ(camera.commandNames(), QByteArray());
    EXPECT_TRUE(clock.pauses().empty());  // not even the second before a retry
}
