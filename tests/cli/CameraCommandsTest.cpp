// The camera commands against a simulated camera on a pty (--port), and the demo camera.

#include "CliRunner.h"

#include "cli/commands/CameraSession.h"
#include "settings/Settings.h"

#include "SimCamera.h"
#include "TestClock.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs the command-line program's camera commands end to end through RunCli and checks each run's
// exit code, stdout, stderr and parsed JSON. The CameraCommands fixture pairs a simulated camera
// holding one roll with a fresh settings file that names a photographer, and its Run puts
// --settings and --port ahead of each test's arguments so every command reaches that camera. The
// free-standing tests build their own SimCamera per case, often with a fault, to check failure
// messages, exit statuses and that refused arguments send the camera nothing. JsonOf parses stdout
// as one JSON object; output that is not a JSON object gives an empty QJsonObject, so field checks
// then fail rather than crash.
QJsonObject JsonOf(const CliRun& run)
{
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

// One roll whose numbers the tests read back: roll 41, 36 frames, ISO 100, as in "1 roll, 36
// frames" and "Roll 41  ISO 100".
F100SimOptions Roll41()
{
    F100SimOptions options;
    options.Rolls = {TSimRoll{41, 36, 100}};
    return options;
}

class CameraCommands : public testing::Test
{
protected:
    // An ASSERT in SetUp ends the test before its body runs, so no test talks to a camera that
    // failed to start. The settings file is written anew for each test, since each fixture gets
    // its own TempDir.
    void SetUp() override
    {
        ASSERT_TRUE(camera.started()) << camera.error().toStdString();
        rktest::writeFile(settingsFile, "[Program]\nPhotographer=Tess Tester\n");
    }

    // The fixture's --settings and --port come first; the ExitStatuses case that gives its own
    // --port after them expects "Could not open port", so the later --port is the one used.
    CliRun Run(QStringList arguments)
    {
        return RunCli(QStringList{QStringLiteral("--settings"), settingsFile,
                                  QStringLiteral("--port"), camera.port()}
                      + arguments);
    }

    TestClock clock;  // the camera's pauses are the camera tests' concern
    rktest::TempDir dir;
    // Members are built in declaration order, so dir already exists when this initializer calls
    // dir.path; moving dir below this line would use it before construction.
    QString settingsFile = dir.path(QStringLiteral("Rollkeeper.ini"));
    // Built last, after the clock, so the simulator starts with the test clock already in place.
    SimCamera camera{Roll41()};
};

}  // namespace

TEST_F(CameraCommands, DownloadPrintsTheRollSetAndSavesTheImage)
{
    const QString image = dir.path(QStringLiteral("memory.bin"));
    // Saves the raw memory as read from the camera into the temp folder, for the byte comparison
    // and the offline decode below.
    const CliRun text = Run({QStringLiteral("download"), QStringLiteral("--image-out"), image});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("1 roll, 36 frames\n")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Roll 41  ISO 100  F100  Tess Tester")));
    EXPECT_TRUE(text.err.isEmpty());  // no progress: stderr is not a terminal
    // The saved file must equal the simulator's memory byte for byte.
    EXPECT_EQ(rktest::readFile(image), camera.sim().memoryImage());

    // A second download gets the same roll back, so downloading leaves the camera's data in place.
    const QJsonObject json = JsonOf(Run({QStringLiteral("--json"), QStringLiteral("download")}));
    EXPECT_EQ(json.value(QStringLiteral("result")).toInt(-1), 0);
    // The "?" default tells a missing key from an empty one: only a present, empty message passes.
    EXPECT_EQ(json.value(QStringLiteral("message")).toString(QStringLiteral("?")), QString());
    const QJsonArray rolls = json.value(QStringLiteral("rolls")).toArray();
    ASSERT_EQ(rolls.size(), 1);
    EXPECT_EQ(rolls[0].toObject().value(QStringLiteral("RollNumber")).toInt(), 41);
    EXPECT_EQ(rolls[0].toObject().value(QStringLiteral("Photographer")).toString(),
              QStringLiteral("Tess Tester"));
    // The roll is stamped with the day of the run in ISO form, so this check follows the system
    // date.
    EXPECT_EQ(rolls[0].toObject().value(QStringLiteral("Date")).toString(),
              QDate::currentDate().toString(Qt::ISODate));
    const QJsonArray frames = json.value(QStringLiteral("frames")).toArray();
    ASSERT_EQ(frames.size(), 36);
    const QJsonObject frame = frames[0].toObject();
    // Exactly 20 fields per frame; adding or dropping a field in the frame JSON changes this
    // count.
    EXPECT_EQ(frame.size(), 20);
    EXPECT_EQ(frame.value(QStringLiteral("RecordingMode")).toInt(), 1);
    EXPECT_TRUE(frame.value(QStringLiteral("ShutterSpeed")).isDouble());
    EXPECT_TRUE(frame.value(QStringLiteral("MultipleExposure")).isBool());

    // The saved image decodes offline to the same roll set.
    const CliRun decoded = Run({QStringLiteral("--json"), QStringLiteral("decode"), image});
    ASSERT_EQ(decoded.exitCode, 0);
    // Both parts of the JSON must match field for field, so decoding needs no camera to give the
    // same frames and rolls.
    EXPECT_EQ(JsonOf(decoded).value(QStringLiteral("frames")), json.value(QStringLiteral("frames")));
    EXPECT_EQ(JsonOf(decoded).value(QStringLiteral("rolls")), json.value(QStringLiteral("rolls")));
}

TEST_F(CameraCommands, SettingsRoundTrips)
{
    // Digit n of the 22-digit preset is CSMn. The --set values override the preset's digits: CSM15
    // "8 seconds" becomes digit 2 in place 15, and CSM22 "on" becomes 1 in place 22, giving
    // 1100000000000020000001 on the read below.
    CliRun run = Run({QStringLiteral("camera"), QStringLiteral("custom-settings"), QStringLiteral("write"),
                      QStringLiteral("--preset"), QStringLiteral("1100000000000000000000"),
                      QStringLiteral("--set"), QStringLiteral("CSM15=8 seconds"),
                      QStringLiteral("--set"), QStringLiteral("CSM22=on")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    run = Run({QStringLiteral("--json"), QStringLiteral("camera"), QStringLiteral("custom-settings"),
               QStringLiteral("read")});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(JsonOf(run).value(QStringLiteral("preset")).toString(),
              QStringLiteral("1100000000000020000001"));

    run = Run({QStringLiteral("--json"), QStringLiteral("camera"), QStringLiteral("data-settings"),
               QStringLiteral("read")});
    ASSERT_EQ(run.exitCode, 0);
    QJsonObject json = JsonOf(run);
    // The size the camera reports while it holds roll 41 with its 36 frames.
    EXPECT_EQ(json.value(QStringLiteral("dataSize")).toInt(), 473);
    EXPECT_EQ(json.value(QStringLiteral("status")).toString(),
              QStringLiteral("Shooting data present (1 roll, 36 frames)"));

    // The camera holds data: it keeps its data settings.
    run = Run({QStringLiteral("camera"), QStringLiteral("data-settings"), QStringLiteral("write"),
               QStringLiteral("--mode"), QStringLiteral("simple")});
    // Exit 3 is the status the other tests get for a camera failure, not for bad arguments.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(
        run.err.startsWith(QStringLiteral("Shooting data present, can't write data settings")));

    // delete-data runs only with --yes; without it the exit is 2, as in ExitStatuses.
    run = Run({QStringLiteral("camera"), QStringLiteral("delete-data"), QStringLiteral("--yes")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    run = Run({QStringLiteral("camera"), QStringLiteral("data-settings"), QStringLiteral("write"),
               QStringLiteral("--mode"), QStringLiteral("simple"), QStringLiteral("--record"),
               QStringLiteral("off")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    json = JsonOf(Run({QStringLiteral("--json"), QStringLiteral("camera"),
                       QStringLiteral("data-settings"), QStringLiteral("read")}));
    const QJsonObject settings = json.value(QStringLiteral("settings")).toObject();
    EXPECT_EQ(settings.value(QStringLiteral("RecordingMode")).toInt(-1), 0);
    EXPECT_EQ(settings.value(QStringLiteral("RecordShootingData")).toInt(-1), 0);
    // Neither --mode nor --record names this field, so the write keeps the value read from the
    // camera.
    EXPECT_EQ(settings.value(QStringLiteral("MemoryFullAction")).toInt(-1), 0);  // kept
    EXPECT_EQ(json.value(QStringLiteral("status")).toString(), QStringLiteral("Shooting data not present"));
    run = Run({QStringLiteral("camera"), QStringLiteral("data-size")});
    // With the data deleted, data-size prints a bare 0.
    EXPECT_EQ(run.out, QStringLiteral("0\n"));
}

TEST_F(CameraCommands, PresetsKeepFileOrder)
{
    const QString a = QStringLiteral("1100000000000000000000");
    const QString b = QStringLiteral("0000000000000003000000");
    // Sports is saved before Astro, so the list below shows save order, not alphabetical order.
    for (const auto& [name, text] : {std::pair{QStringLiteral("Sports"), a}, {QStringLiteral("Astro"), b}})
        ASSERT_EQ(Run({QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("save"), name,
                       QStringLiteral("--preset"), text})
                      .exitCode,
                  0);
    EXPECT_EQ(Run({QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("list")}).out,
              QStringLiteral("Sports\nAstro\n"));
    const CliRun shown = Run({QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("show"),
                              QStringLiteral("Astro")});
    // In b the only nonzero digit is the 16th, a 3, shown with its meaning as "20 seconds".
    EXPECT_TRUE(shown.out.contains(QStringLiteral("CSM16 = 3 (20 seconds)")));
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Preset: ") + b));

    // A preset goes to the camera by name.
    ASSERT_EQ(Run({QStringLiteral("camera"), QStringLiteral("custom-settings"), QStringLiteral("write"),
                   QStringLiteral("--from-preset"), QStringLiteral("Astro")})
                  .exitCode,
              0);
    // Reading the camera back proves the write stored Astro's digits.
    EXPECT_TRUE(Run({QStringLiteral("camera"), QStringLiteral("custom-settings"), QStringLiteral("read")})
                    .out.contains(QStringLiteral("Preset: ") + b));

    ASSERT_EQ(Run({QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("delete"),
                   QStringLiteral("Sports")})
                  .exitCode,
              0);
    // Deleting Sports leaves Astro alone in the list.
    EXPECT_EQ(Run({QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("list")}).out,
              QStringLiteral("Astro\n"));
}

TEST_F(CameraCommands, ExitStatuses)
{
    const QString bad = dir.path(QStringLiteral("bad.bin"));
    // A short file that decode must refuse as "not a memory image".
    rktest::writeFile(bad, QByteArray::fromHex("6100F30007012A1250000DFD33"));
    const struct
    {
        QStringList arguments;
        int exitCode;
        const char* err;
    } cases[] = {
        {{QStringLiteral("camera"), QStringLiteral("delete-data")}, 2, "--yes"},
        {{QStringLiteral("camera"), QStringLiteral("custom-settings"), QStringLiteral("write"),
          QStringLiteral("--preset"), QStringLiteral("110")}, 2, "22 digits"},
        {{QStringLiteral("camera"), QStringLiteral("custom-settings"), QStringLiteral("write"),
          QStringLiteral("--set"), QStringLiteral("CSM15=9")}, 2, "CSM15 cannot be"},
        // A preset's digits are checked like single settings, each fault named.
        {{QStringLiteral("camera"), QStringLiteral("custom-settings"), QStringLiteral("write"),
          QStringLiteral("--preset"), QStringLiteral("0000000000000090000000")}, 2,
         "CSM15 cannot be \"9\""},
        {{QStringLiteral("camera"), QStringLiteral("custom-settings"), QStringLiteral("write"),
          QStringLiteral("--preset"), QStringLiteral("00000000000000000000x0")}, 2,
         "CSM21 cannot be \"x\""},
        {{QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("save"),
          QStringLiteral("X"), QStringLiteral("--preset"),
          QStringLiteral("9999999999999999999999")},
         2, "CSM01 cannot be \"9\"\nCSM02 cannot be \"9\""},
        {{QStringLiteral("camera"), QStringLiteral("custom-settings"), QStringLiteral("write"),
          QStringLiteral("--from-preset"), QStringLiteral("None")}, 1, "No preset"},
        {{QStringLiteral("camera"), QStringLiteral("data-settings"), QStringLiteral("write"),
          QStringLiteral("--record"), QStringLiteral("maybe")}, 2, "not \"maybe\""},
        {{QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("show"),
          QStringLiteral("None")}, 1, "No preset"},
        {{QStringLiteral("decode"), bad}, 1, "not a memory image"},
        {{QStringLiteral("decode")}, 2, "one memory image"},
        {{QStringLiteral("--port"), QStringLiteral("/dev/no-such-port"), QStringLiteral("camera"),
          QStringLiteral("data-size")}, 3, "Could not open port"},
    };
    // SCOPED_TRACE puts the case's arguments into any failure message, so a failing row can be
    // found in the table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.err))) << run.err.toStdString();
    }
    // Every case is refused before any command reaches the camera; the no-such-port case asks a
    // different port, not the simulator.
    EXPECT_TRUE(camera.sim().commands().isEmpty());  // nothing reached the camera
    // The refused "presets save X" writes no CustomSettings section to the settings file.
    EXPECT_FALSE(rktest::readFile(settingsFile).contains("CustomSettings"));  // nor the presets
}

TEST_F(CameraCommands, AStoredPresetThatFailsTheCheckIsNamedBeforeItLoads)
{
    // Three stored presets in file order: one with a bad digit in place 15, one only three digits
    // long, and one valid.
    rktest::writeFile(settingsFile, "[CustomSettings.F100]\nMeter=0000000000000090000000\n"
                                    "Short=110\nGood=0000000000000003000000\n");
    const QString meterWarning = QStringLiteral(
        "Warning: preset \"Meter\" is not valid: CSM15 cannot be \"9\". "
        "It loads as 0000000000000000000000.\n");

    CliRun run = Run({QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("list")});
    EXPECT_EQ(run.exitCode, 0);
    // Invalid presets are still listed by their names, in file order, and the run succeeds; only
    // stderr carries the warnings.
    EXPECT_EQ(run.out, QStringLiteral("Meter\nShort\nGood\n"));
    // Each invalid preset gets one warning line, in file order, naming the fault and the all-zero
    // text it loads as.
    EXPECT_EQ(run.err, meterWarning
                           + QStringLiteral("Warning: preset \"Short\" is not valid: \"110\" is "
                                            "not a preset text of 22 digits. It loads as "
                                            "0000000000000000000000.\n"));

    // Shown by the documented rule (an out-of-range digit reads as 0), after the warning.
    run = Run({QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("show"),
               QStringLiteral("Meter")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, meterWarning);
    // Digit 9 in place 15 reads as 0, whose meaning is 4 seconds.
    EXPECT_TRUE(run.out.contains(QStringLiteral("CSM15 = 0 (4 seconds)")));

    // The camera never gets values nobody chose.
    run = Run({QStringLiteral("camera"), QStringLiteral("custom-settings"), QStringLiteral("write"),
               QStringLiteral("--from-preset"), QStringLiteral("Meter")});
    // Writing an invalid preset exits 1 after the same warning, and the check below shows nothing
    // was sent to the camera.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(meterWarning)) << run.err.toStdString();
    EXPECT_TRUE(camera.sim().commands().isEmpty());

    run = Run({QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("show"),
               QStringLiteral("Good")});
    // A valid preset prints no warning at all.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// Under the fixed result message, a second line says what the line actually showed.
TEST(CameraCommandFailures, SayWhatWasSeen)
{
    TestClock clock;  // the retries follow at once
    const QString noData =
        QStringLiteral("Camera did not return expected data or no camera attached\n");
    // Options whose simulator shows the given fault for the given command name; the empty name is
    // used with Silent.
    auto faulty = [](ESimFault kind, const char* command) {
        F100SimOptions options;
        options.Fault = TSimFault{kind, QByteArray(command), 0, 0};
        return options;
    };
    F100SimOptions holdsData;
    holdsData.Rolls = {TSimRoll{41, 36, 100}};
    F100SimOptions emptyWithFilm;
    emptyWithFilm.FilmLoaded = true;
    // A copy of holdsData with film loaded, so the camera holds roll 41 and film at once.
    F100SimOptions film = holdsData;
    film.FilmLoaded = true;
    const QStringList dataSize{QStringLiteral("camera"), QStringLiteral("data-size")};
    const QStringList writeMode{QStringLiteral("camera"), QStringLiteral("data-settings"),
                                QStringLiteral("write"), QStringLiteral("--mode"),
                                QStringLiteral("simple")};
    const struct
    {
        const char* name;
        F100SimOptions options;
        QStringList port;  // the --port arguments; the simulator's when empty
        QStringList arguments;
        QString err;  // the whole of stderr, or its start when it ends in ": "
    } cases[] = {
        {"no port", {}, {QString()}, dataSize,
         QStringLiteral("Could not open port\nNo camera port is set: give --port PORT, or --demo "
                        "for the simulated camera\n")},
        {"no such port", {}, {QStringLiteral("--port"), QStringLiteral("/dev/no-such-port")},
         dataSize,
         QStringLiteral("Could not open port\nCouldn't open /dev/no-such-port: ")},
        {"no reply", faulty(ESimFault::Silent, ""), {}, dataSize,
         noData + QStringLiteral("No reply to \"OQ\" within one second\n")},
        {"cut short", faulty(ESimFault::TruncateReply, "OQ"), {}, dataSize,
         noData + QStringLiteral("The reply to \"OQ\" stopped after 1 of 3 bytes\n")},
        {"error status", faulty(ESimFault::ErrorStatus, "OQ"), {}, dataSize,
         noData + QStringLiteral("The camera answered \"OQ\" with its error status\n")},
        {"holds data", holdsData, {}, writeMode,
         QStringLiteral("Shooting data present, can't write data settings\nThe camera holds "
                        "shooting data; delete it before changing the data settings\n")},
        {"film, no data", emptyWithFilm, {}, writeMode,
         QStringLiteral("Data settings not stored in camera. Possible cause: film present in "
                        "camera\nThe settings read back after \"NP\" differ from those sent\n")},
        {"delete with film", film, {},
         {QStringLiteral("camera"), QStringLiteral("delete-data"), QStringLiteral("--yes")},
         QStringLiteral("Delete Shooting Data failed, possible cause: film present in camera\n"
                        "The camera answered \"EP\" with its error status\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimCamera camera(c.options);
        ASSERT_TRUE(camera.started()) << camera.error().toStdString();
        rktest::TempDir dir;
        const QString settings = dir.path(QStringLiteral("Rollkeeper.ini"));
        // An empty port list means the simulator's pty; any other list is used as given.
        QStringList port = c.port.isEmpty() ? QStringList{QStringLiteral("--port"), camera.port()}
                                            : c.port;
        port.removeAll(QString());
        const QStringList common = QStringList{QStringLiteral("--settings"), settings} + port;

        const CliRun run = RunCli(common + c.arguments);
        // Every case, from a missing port to a refused write, exits with 3.
        EXPECT_EQ(run.exitCode, 3);
        // A trailing ": " marks a start-only check; otherwise the whole of stderr must match.
        if (c.err.endsWith(QStringLiteral(": ")))
            EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
        else
            EXPECT_EQ(run.err, c.err);
        // Only the cases with their own port arguments, which never reach the simulator, are run
        // again with --json.
        if (c.port.isEmpty())
            continue;
        // Scripts get the same line.
        const CliRun json = RunCli(common + QStringList{QStringLiteral("--json")} + c.arguments);
        // section(\n, 1) keeps everything after the first line, so for "no port" the detail plus a
        // newline must equal "No camera port is set: give --port PORT, or --demo for the simulated
        // camera\n".
        EXPECT_EQ(JsonOf(json).value(QStringLiteral("detail")).toString() + QLatin1Char('\n'),
                  run.err.section(QLatin1Char('\n'), 1));
    }
}

// --port and --demo stand for one run: they travel with the camera operations, never
// through the settings, which a program may write back to its file.
TEST(CameraSession, ThePortOfARunNeverReachesTheSettings)
{
    rktest::TempDir dir;
    const QString settingsFile = dir.path(QStringLiteral("Rollkeeper.ini"));
    // The file names its own Port, which each case below must leave as it is.
    rktest::writeFile(settingsFile, "[Program]\nPort=/dev/ttyUSB7\nPhotographer=Tess Tester\n");
    const struct
    {
        const char* name;
        QString port;
        bool demo;
    } cases[] = {{"--port", QStringLiteral("/dev/pts/99"), false}, {"--demo", QString(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        cli::CliContext context{outStream, errStream, settingsFile, c.port, false, c.demo};
        cli::CameraSession session;
        // open must succeed with a port that is not the file's; a failure prints what it wrote to
        // err.
        ASSERT_TRUE(session.open(context)) << err.toStdString();
        // The settings still give the file's port while the request carries the run's, so writing
        // the settings back cannot store /dev/pts/99.
        EXPECT_EQ(session.settings().readPort(), QStringLiteral("/dev/ttyUSB7"));
        // The photographer still comes from the settings file.
        EXPECT_EQ(session.request().photographer, QStringLiteral("Tess Tester"));
        // --demo starts a simulator and passes its pty, whose path lies under /dev/pts/.
        if (c.demo)
            EXPECT_TRUE(session.request().port.startsWith(QStringLiteral("/dev/pts/")));
        else
            EXPECT_EQ(session.request().port, c.port);
    }
}

TEST(DemoCamera, DownloadsTheSampleMemory)
{
    rktest::TempDir dir;
    // The settings path names no file that exists, and the demo download still succeeds.
    const CliRun run = RunCli({QStringLiteral("--settings"), dir.path(QStringLiteral("none.ini")),
                               QStringLiteral("--demo"), QStringLiteral("--json"),
                               QStringLiteral("download")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The demo's sample memory holds three rolls with 72 frames in all.
    EXPECT_EQ(JsonOf(run).value(QStringLiteral("rolls")).toArray().size(), 3);
    EXPECT_EQ(JsonOf(run).value(QStringLiteral("frames")).toArray().size(), 72);
}

// The settings commands share their session, their camera operations' failures and
// their output: each one prints its text, or with --json the result object and its own
// fields; answers a failed operation with its message and the line's detail (also in
// the JSON); and names a settings file it cannot open in one line, before the camera is
// asked anything.
TEST(CameraSettingsCommands, OpenRunAndPrintAlike)
{
    TestClock clock;  // the retries follow at once
    const struct
    {
        const char* words;
        const char* text;   // the start of the text output
        const char* field;  // the command's own field of the JSON output, if any
    } cases[] = {
        {"camera custom-settings read",
         "CSM01 = 0\nCSM02 = 0 (1/3 steps)\nCSM03 = 0 (Centre, down, up)\n", "settings"},
        {"camera custom-settings write --set CSM15=2",
         "Custom settings stored in camera: 0000000000000020000000\n", "preset"},
        {"camera data-settings read",
         "MemoryFullAction = 0 (Delete old data)\nRecordShootingData = 1\n"
         "RecordingMode = 1 (Detailed mode)\nShootingDataPresent = 0\n"
         "KeepBit2 = 0\nKeepBit5 = 1\nKeepBit6 = 0\nKeepBit7 = 0\n"
         "Data size: 0 bytes\nShooting data not present\n",
         "settings"},
        {"camera data-settings write --mode simple", "Data settings stored in camera\n",
         "settings"},
        {"camera data-size", "0\n", "dataSize"},
        {"camera delete-data --yes", "Shooting data deleted\n", nullptr},
    };
    F100SimOptions refusing;
    // A fault with an empty command name; the test expects every command in the table to fail
    // against this camera with its error status.
    refusing.Fault = TSimFault{ESimFault::ErrorStatus, QByteArray(), 0, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        rktest::TempDir dir;
        const QString settingsFile = dir.path(QStringLiteral("Rollkeeper.ini"));
        // The words are split on single spaces, so each case's words must have no doubled spaces.
        auto run = [&](const QString& settings, const QString& port, const QStringList& options) {
            return RunCli(QStringList{QStringLiteral("--settings"), settings,
                                      QStringLiteral("--port"), port}
                          + options + QString::fromLatin1(c.words).split(QLatin1Char(' ')));
        };
        const QStringList json{QStringLiteral("--json")};

        SimCamera camera;
        ASSERT_TRUE(camera.started()) << camera.error().toStdString();
        // Each case's command runs twice, as text and then with --json, on the same camera, so a
        // write or a delete must succeed when repeated.
        const CliRun text = run(settingsFile, camera.port(), {});
        EXPECT_EQ(text.exitCode, cli::Success) << text.err.toStdString();
        EXPECT_TRUE(text.out.startsWith(QLatin1String(c.text))) << text.out.toStdString();
        EXPECT_EQ(text.err, QString());
        const CliRun stored = run(settingsFile, camera.port(), json);
        EXPECT_EQ(stored.exitCode, cli::Success) << stored.err.toStdString();
        const QJsonObject object = JsonOf(stored);
        EXPECT_EQ(object.value(QStringLiteral("result")).toInt(-1), 0);
        EXPECT_EQ(object.value(QStringLiteral("message")).toString(QStringLiteral("?")), QString());
        if (c.field) {
            EXPECT_TRUE(object.contains(QLatin1String(c.field))) << stored.out.toStdString();
        } else {
            // With no field of its own, the object holds only result and message.
            EXPECT_EQ(object.size(), 2) << stored.out.toStdString();
        }

        SimCamera refuser(refusing);
        ASSERT_TRUE(refuser.started()) << refuser.error().toStdString();
        const CliRun failed = run(settingsFile, refuser.port(), json);
        EXPECT_EQ(failed.exitCode, cli::CameraFailure);
        const QStringList lines = failed.err.split(QLatin1Char('\n'));
        // Splitting "message\ndetail\n" on newlines gives three parts, the last one empty, so
        // stderr has exactly two lines.
        ASSERT_EQ(lines.size(), 3) << failed.err.toStdString();  // message, detail, nothing
        EXPECT_TRUE(lines[1].endsWith(QLatin1String("with its error status")))
            << failed.err.toStdString();
        // The 0 default makes a missing result fail, just like a result of 0.
        EXPECT_NE(JsonOf(failed).value(QStringLiteral("result")).toInt(0), 0);
        EXPECT_EQ(JsonOf(failed).value(QStringLiteral("detail")).toString(), lines[1]);

        const QByteArray asked = refuser.commandNames();
        // The directory itself is given as the settings file, so the settings cannot be opened.
        const CliRun unopened = run(dir.path(), refuser.port(), {});
        // The error is one line naming the path, and nothing is printed to stdout.
        EXPECT_EQ(unopened.exitCode, cli::Failure);
        EXPECT_EQ(unopened.err, QStringLiteral("Can't open %1: is a directory\n").arg(dir.path()));
        EXPECT_EQ(unopened.out, QString());
        // The names the camera has received match those before this run, so the settings are
        // opened before the camera is asked anything.
        EXPECT_EQ(refuser.commandNames(), asked);
    }
}
