/*
 * Runs the f100sim program as a child process and talks to it through RawClient on the pty path it
 * prints as its first line of output. The tests check that the program serves until its standard
 * input closes or it is terminated, keeps its state file across runs, and writes an image file
 * that it can serve again. Every malformed argument list must be refused by parseSimArguments with
 * a message, and each option it accepts must land in the matching F100SimOptions field.
 */
#include "RawClient.h"

#include "sim/F100SimOptions.h"
#include "sim/MemoryImage.h"

#include "TestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString programPath()
{
    return rktest::binaryPath(QStringLiteral("tools/f100sim/f100sim"));
}

// Starts f100sim and reads the pty path from its first line.
QString startProgram(QProcess* process, const QStringList& arguments)
{
    process->start(programPath(), arguments);
    // Both waits are needed, because a started process has not yet printed its path; an empty
    // result makes the callers' path checks fail instead of hanging.
    if (!process->waitForStarted(5000) || !process->waitForReadyRead(5000))
        return {};
    // trimmed drops the trailing newline so that the path can be opened.
    return QString::fromLocal8Bit(process->readLine()).trimmed();
}

}  // namespace

TEST(SimProgram, ServesUntilStandardInputCloses)
{
    QProcess process;
    const QString path = startProgram(&process, {QStringLiteral("--rolls"), QStringLiteral("5:3")});
    ASSERT_TRUE(path.startsWith(QLatin1String("/dev/"))) << path.toStdString();
    // query strips the length header, so after the first payload byte comes 0x002C, which is 44,
    // the size the trailing comment derives for three frames.
    EXPECT_EQ(query(path, "OQ").toHex(), "61002c");  // 5 + 3 * 13 bytes
    // Closing standard input is the shutdown being tested; a normal exit with code 0 shows the
    // program stops in an orderly way and does not crash.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(SimProgram, StopsCleanlyOnTerminateAndKeepsItsState)
{
    // Both runs get the same --state file, so the second process must start from what the first
    // one left.
    rktest::TempDir dir;
    const QStringList arguments{QStringLiteral("--state"), dir.path("state"), QStringLiteral("--mode"),
                                QStringLiteral("simple"), QStringLiteral("--rolls"), QStringLiteral("1:1")};
    {
        QProcess process;
        const QString path = startProgram(&process, arguments);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(query(path, "EP").toHex(), "61");
        // The exit code 0 checked next shows the program handles the termination request and exits
        // normally, not by being killed.
        process.terminate();
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_EQ(process.exitCode(), 0);
    }
    QProcess process;
    const QString path = startProgram(&process, arguments);
    // A payload of 0x61 0x00 is the erased memory from EP, not the image that --rolls 1:1 would
    // build afresh.
    EXPECT_EQ(query(path, "LQ").toHex(), "6100") << "erased memory kept";
    process.terminate();
    process.waitForFinished(5000);
}

TEST(SimProgram, WritesAnImageFileAndServesIt)
{
    rktest::TempDir dir;
    const QString file = dir.path("image.bin");
    EXPECT_EQ(QProcess::execute(programPath(), {QStringLiteral("--write-image"), file, QStringLiteral("--rolls"),
                                                QStringLiteral("3:2,4:1"), QStringLiteral("--mode"),
                                                QStringLiteral("simple")}),
              0);
    QString error;
    const QByteArray image = rktest::readFile(file);
    // The file written by the program is compared byte for byte with the image the in-process
    // builder makes from the same rolls.
    EXPECT_EQ(image, f100sim::buildMemoryImage({{3, 2, 0}, {4, 1, 0}}, false, &error));

    QProcess process;
    // Only --image is given, so the LQ reply must be exactly the bytes of that file.
    const QString path = startProgram(&process, {QStringLiteral("--image"), file});
    EXPECT_EQ(query(path, "LQ"), image);
    process.closeWriteChannel();
    process.waitForFinished(5000);
}

TEST(SimProgram, RefusesBadArguments)
{
    rktest::TempDir dir;
    // One image file exists but holds bytes the loader must refuse, and beside it is a path that
    // does not exist at all.
    rktest::writeFile(dir.path("bad.bin"), QByteArray::fromHex("7901"));
    QList<QStringList> bad = {
        {QStringLiteral("--rolls"), QStringLiteral("1:999")},
        {QStringLiteral("--mode"), QStringLiteral("fast")},
        {QStringLiteral("--baud")},
        {QStringLiteral("--baud"), QStringLiteral("12")},
        {QStringLiteral("--fault"), QStringLiteral("error-status")},
        {QStringLiteral("--fault"), QStringLiteral("stall-mid-reply"), QStringLiteral("soon")},
        {QStringLiteral("--fault"), QStringLiteral("gremlins")},
        {QStringLiteral("--image"), dir.path("bad.bin")},
        {QStringLiteral("--image"), dir.path("missing.bin")},
        {QStringLiteral("--custom-settings"), QStringLiteral("0010")},
        {QStringLiteral("--whatever")},
    };
    // Each path from notAFilePaths is added as an --image argument and must be refused like the
    // other cases.
    for (const rktest::NotAFile& notAFile : rktest::notAFilePaths(dir))
        bad.append({QStringLiteral("--image"), notAFile.path});
    for (const QStringList& arguments : bad) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        F100SimOptions options;
        QString writeImage;
        bool help = false;
        QString error;
        // Each case is parsed in-process, and every refusal must also leave a non-empty message.
        EXPECT_FALSE(parseSimArguments(arguments, &options, &writeImage, &help, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // Only this case runs the real program, to check that an argument error ends it with exit code
    // 2.
    EXPECT_EQ(QProcess::execute(programPath(), {QStringLiteral("--mode"), QStringLiteral("fast")}), 2);
}

TEST(SimProgram, ParsesEveryOption)
{
    rktest::TempDir dir;
    F100SimOptions options;
    QString writeImage;
    bool help = false;
    QString error;
    // --rolls=1:2 tests the joined name=value form, while the other options use separate words.
    ASSERT_TRUE(parseSimArguments({QStringLiteral("--rolls=1:2"), QStringLiteral("--film-loaded"),
                                   QStringLiteral("--baud"), QStringLiteral("9600"), QStringLiteral("--fault"),
                                   QStringLiteral("no-ack"), QStringLiteral("MQ"), QStringLiteral("--fault-on"),
                                   QStringLiteral("3"), QStringLiteral("--log"), dir.path("log"),
                                   QStringLiteral("--custom-settings"), QStringLiteral("01020304"),
                                   QStringLiteral("--data-settings"), QStringLiteral("0b")},
                                  &options, &writeImage, &help, &error))
        << error.toStdString();
    // A roll given as only two numbers gets 0 as its third field.
    EXPECT_EQ(options.Rolls, (QList<TSimRoll>{{1, 2, 0}}));
    EXPECT_TRUE(options.FilmLoaded);
    EXPECT_EQ(options.Baud, 9600);
    EXPECT_EQ(options.Fault.Kind, ESimFault::NoAck);
    EXPECT_EQ(options.Fault.Command, "MQ");
    EXPECT_EQ(options.Fault.OnlyNth, 3);
    EXPECT_EQ(options.LogPath, dir.path("log"));
    EXPECT_EQ(options.CustomSettings, (std::array<uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(options.DataSettings, 0x0B);

    // The same options object is reused. stall-mid-reply takes the number after it as StallMs, and
    // --fault-command replaces the MQ set by the previous parse.
    ASSERT_TRUE(parseSimArguments({QStringLiteral("--fault"), QStringLiteral("stall-mid-reply"),
                                   QStringLiteral("1500"), QStringLiteral("--fault-command"), QStringLiteral("LQ")},
                                  &options, &writeImage, &help, &error));
    EXPECT_EQ(options.Fault.StallMs, 1500);
    EXPECT_EQ(options.Fault.Command, "LQ");
}
