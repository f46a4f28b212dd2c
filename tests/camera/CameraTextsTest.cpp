/*
 * Checks the texts shown to the user for camera results: the message for each one-byte result
 * code, the shooting-data status line with its roll and frame counts, and the advice given when
 * group permissions bar a serial port. Each test walks a table of inputs and expected strings, so
 * a change of wording must be made here too.
 */
#include "camera/CameraTexts.h"

#include "camera/CameraDetail.h"

#include <gtest/gtest.h>

TEST(CameraTexts, EveryResultCodeHasItsMessage)
{
    // Codes 3, 4 and 6 to 10 all map to this one text, so the table names it once instead of
    // repeating it.
    const QString noData = QStringLiteral("Camera did not return expected data or no camera attached");
    const struct
    {
        int code;
        QString message;
    } cases[] = {
        {0, QString()},
        {1, QStringLiteral("Could not open port")},
        {2, QStringLiteral("Operation cancelled")},
        {3, noData},
        {4, noData},
        {5, QStringLiteral("Camera reported an error")},
        {6, noData},
        {7, noData},
        {8, noData},
        {9, noData},
        {10, noData},
        {11, QStringLiteral("Data settings not stored in camera. Possible cause: film present in camera")},
        {12, QStringLiteral("Shooting data present, can't write data settings")},
        {13, QStringLiteral("No shooting data present")},
        {14, QStringLiteral("Delete Shooting Data failed, possible cause: film present in camera")},
        {15, QStringLiteral("Unknown error occured")},
        {16, QStringLiteral("Unknown error code")},
        {255, QStringLiteral("Unknown error code")},
    };
    // Each code is narrowed to uint8_t, the type the function takes. Rows 16 and 255 show that
    // every code past 15 gets the same fallback text, and the streamed code names the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(CameraResultMessage(static_cast<uint8_t>(c.code)), c.message) << c.code;
}

TEST(CameraTexts, ShootingDataStatus)
{
    // Counts show only when data is present and an estimate exists. Absent data hides them, a
    // missing estimate gives the bare line, one roll or frame is singular, and zero frames
    // replaces the counts whatever the roll count.
    const struct
    {
        bool present;
        std::optional<RollFrameCount> counts;
        const char* text;
    } cases[] = {
        {false, RollFrameCount{1, 36}, "Shooting data not present"},
        {true, std::nullopt, "Shooting data present"},
        {true, RollFrameCount{1, 36}, "Shooting data present (1 roll, 36 frames)"},
        {true, RollFrameCount{1, 1}, "Shooting data present (1 roll, 1 frame)"},
        {true, RollFrameCount{3, 1}, "Shooting data present (3 rolls, 1 frame)"},
        {true, RollFrameCount{2, 72}, "Shooting data present (2 rolls, 72 frames)"},
        {true, RollFrameCount{1, 0}, "Shooting data present (no frames recorded)"},
        {true, RollFrameCount{0, 0}, "Shooting data present (no frames recorded)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShootingDataStatusText(c.present, c.counts), QString::fromUtf8(c.text));
}

// A port the user may not use gets the system's reason and how to join the group that
// grants it; the view and the command-line tool both show this text.
TEST(CameraTexts, APortTheUserMayNotUseNamesItsGroupAndHowToJoinIt)
{
    const struct
    {
        QString group;
        QString named;
    } cases[] = {
        {QStringLiteral("dialout"), QStringLiteral("dialout")},
        {QStringLiteral("uucp"), QStringLiteral("uucp")},
        {QString(), QStringLiteral("dialout")},  // a group without a name on this system
    };
    for (const auto& c : cases) {
        CameraDetail detail(CameraDetail::Kind::PortNotPermitted);
        detail.port = QStringLiteral("/dev/ttyUSB0");
        detail.reason = QStringLiteral("Permission denied");
        // An empty group still yields the advice, and it then names dialout, as the third row
        // expects.
        detail.group = c.group;
        EXPECT_EQ(CameraDetailText(detail),
                  QStringLiteral("Couldn't open /dev/ttyUSB0: Permission denied\n"
                                 "You may not use /dev/ttyUSB0: serial ports are open to the members of the "
                                 "group \"%1\" only. Join it with \"sudo usermod -aG %1 $USER\", then log out "
                                 "and in again.")
                      .arg(c.named));
    }
}
