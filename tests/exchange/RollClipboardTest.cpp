// The clipboard text of a roll and its frames, read from a database's tables as a view
// holds them.

#include "db/Database.h"
#include "exchange/RollClipboard.h"

#include "DbFixture.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace rktest;

namespace {

// Builds expected dates in the default locale's short format, the same format the clipboard text
// is expected to use.
QString day(int year, int month, int dayOfMonth)
{
    return QLocale().toString(QDate(year, month, dayOfMonth), QLocale::ShortFormat);
}

// A roll without frames and with nothing but its number.
RollRows bareRoll(int32_t number)
{
    RollRows rows;
    rows.roll.RollNumber = number;
    return rows;
}

}  // namespace

TEST(ExchangeRollClipboard, HoldsTheRollAndTheFramesFromTheCurrentOne)
{
    TempDir dir;
    const QString file = dir.path(QStringLiteral("archive.rkdb"));
    RollRows roll;
    // The expected roll line puts ISO "400" before camera "F100", the reverse of this initializer,
    // and then the comment and the short date.
    roll.roll = {7, QStringLiteral("Ann"), QStringLiteral("F100"), QStringLiteral("400"), QStringLiteral("Alps"),
                 QDate(2003, 7, 14)};
    for (int number = 1; number <= 5; ++number) {
        StoredFrame frame;
        frame.RollNumber = 7;
        frame.FrameNumber = number;
        frame.ShutterSpeed = QStringLiteral("1/250");
        frame.Aperture = QStringLiteral("F8");
        frame.Lens = QStringLiteral("Nikkor");
        frame.Focal = QStringLiteral("50");
        frame.MaxAperture = QStringLiteral("1.4");
        frame.ExposureMode = QStringLiteral("Manual");
        frame.MeterMode = QStringLiteral("Spot");
        frame.ExposureValueDiff = QStringLiteral("-0.3");
        frame.ExposureComp = QStringLiteral("+0.7");
        frame.FlashType = QStringLiteral("OFF");
        frame.FlashMode = QStringLiteral("REAR");
        frame.FlashComp = QStringLiteral("0");
        // Frame 4 has no date and only frame 3 has a picture path, so the expected lines show one
        // empty date field and the path in one line only.
        frame.Date = number == 4 ? QDate() : QDate(2003, 7, 14 + number);
        frame.Comment = QStringLiteral("frame %1").arg(number);
        frame.PictureFileName = number == 3 ? QStringLiteral("/scans/3.jpg") : QString();
        roll.frames << frame;
    }
    createDatabase(file, {roll, bareRoll(8)});
    Database database;
    database.FileName = file;
    ASSERT_TRUE(database.OpenDatabase());
    ASSERT_TRUE(database.rolls().locate(QStringLiteral("RollNumber"), {7}));
    // With the frames cursor at position 2, the expected text holds frames 3 to 5 only, so earlier
    // frames of the roll are left out.
    ASSERT_TRUE(database.frames().seek(2));

    // Columns run number, shutter, aperture, focal, flash type, date, comment, picture, lens,
    // maximum aperture, exposure mode, meter mode, EV difference, exposure compensation, flash
    // mode and flash compensation. %1 appears twice, so arg fills both the number and the comment.
    const auto frameLine = [](int number, const QString& date, const QString& picture) {
        return QStringLiteral("%1\t1/250\tF8\t50\tOFF\t%2\tframe %1\t%3\tNikkor\t1.4\tManual\tSpot\t-0.3\t+0.7\tREAR\t0\r\n")
            .arg(QString::number(number), date, picture);
    };
    const QString expected = QStringLiteral("7\tAnn\t400\tF100\tAlps\t%1\r\n").arg(day(2003, 7, 14))
        + frameLine(3, day(2003, 7, 17), QStringLiteral("/scans/3.jpg")) + frameLine(4, QString(), QString())
        + frameLine(5, day(2003, 7, 19), QString());
    EXPECT_EQ(RollClipboardText(database.rolls(), database.frames()), expected);
    EXPECT_EQ(database.frames().recNo(), 2);  // the cursor stayed

    ASSERT_TRUE(database.frames().seek(4));
    EXPECT_TRUE(RollClipboardText(database.rolls(), database.frames()).endsWith(QStringLiteral("\tREAR\t0\r\n")));
    // At position 4 only frame 5 follows the roll line, so two CRLFs end the two lines.
    EXPECT_EQ(RollClipboardText(database.rolls(), database.frames()).count(QStringLiteral("\r\n")), 2);
}

TEST(ExchangeRollClipboard, ShowsAPendingEditAndNothingWithoutFrames)
{
    TempDir dir;
    const QString file = dir.path(QStringLiteral("archive.rkdb"));
    StoredFrame frame;
    frame.RollNumber = 2;
    frame.FrameNumber = 1;
    RollRows two = bareRoll(2);
    two.frames << frame;
    createDatabase(file, {two, bareRoll(3)});
    Database database;
    database.FileName = file;
    ASSERT_TRUE(database.OpenDatabase());
    // Both tables are left in edit mode, so the typed comment and the frame date are unposted
    // values.
    database.rolls().edit();
    database.rolls().field(QStringLiteral("Comment")).setString(QStringLiteral("typed"));
    database.frames().edit();
    database.frames().field(QStringLiteral("Date")).setDateTime(QDate(2020, 2, 29).startOfDay());
    // The pending values appear in the text. The midnight frame date shows as a day without a
    // time, and empty fields keep their TABs.
    EXPECT_EQ(RollClipboardText(database.rolls(), database.frames()),
              QStringLiteral("2\t\t\t\ttyped\t\r\n1\t\t\t\t\t%1\t\t\t\t\t\t\t\t\t\t\r\n").arg(day(2020, 2, 29)));
    EXPECT_EQ(database.rolls().state(), DbState::Edit);  // nothing was posted
    database.rolls().cancel();
    database.frames().cancel();

    ASSERT_TRUE(database.rolls().locate(QStringLiteral("RollNumber"), {3}));
    // Roll 3 has no frames, so the result is an empty string rather than a roll line alone.
    EXPECT_EQ(RollClipboardText(database.rolls(), database.frames()), QString());
}

TEST(ExchangeRollClipboard, DatesShowTheTimeOnlyWhenItIsNotMidnight)
{
    EXPECT_EQ(ClipboardDateText(QDateTime(QDate(2001, 1, 2), QTime(0, 0))), day(2001, 1, 2));
    // Only the date and the separating space are checked, since the time's text depends on the
    // locale.
    EXPECT_TRUE(ClipboardDateText(QDateTime(QDate(2001, 1, 2), QTime(13, 45)))
                    .startsWith(day(2001, 1, 2) + QLatin1Char(' ')));
    // An invalid QDateTime gives an empty string.
    EXPECT_EQ(ClipboardDateText(QDateTime()), QString());
}
