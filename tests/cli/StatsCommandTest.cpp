// rollkeeper-cli stats: the tables and --json of a database with known counts, the
// filters, and what it says of arguments it cannot use.

#include "CliRunner.h"

#include "DbFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Builds one stored frame; Focal is set to the same text as Lens, and every frame gets MaxAperture
// f1.4. That is why, in the lens case below, frame 7/2 at f1.4 is counted as the one of two frames
// shot at the lens's widest aperture.
StoredFrame frame(int roll, int number, const char* shutter, const char* aperture, const char* lens)
{
    StoredFrame made;
    made.RollNumber = roll;
    made.FrameNumber = number;
    made.ShutterSpeed = QString::fromUtf8(shutter);
    made.Aperture = QString::fromUtf8(aperture);
    made.Lens = QString::fromUtf8(lens);
    made.Focal = made.Lens;
    made.MaxAperture = QStringLiteral("f1.4");
    return made;
}

class StatsCommand : public testing::Test
{
protected:
    // Two rolls of two frames each: roll 7 is an F100 from 1999 and roll 8 is an F5 from 2004. The
    // second roll starts as a copy of the first, so every other field is the same. Frame 8/2 is
    // the odd one, with aperture UNKNOWN and lens "-".
    void SetUp() override
    {
        StoredRoll first;
        first.RollNumber = 7;
        first.CameraType = QStringLiteral("F100");
        first.Date = QDate(1999, 6, 1);
        StoredRoll second = first;
        second.RollNumber = 8;
        second.CameraType = QStringLiteral("F5");
        second.Date = QDate(2004, 2, 3);
        rktest::createDatabase(file, {{first, {frame(7, 1, "1/125", "f11", "50mm"), frame(7, 2, "1/1000", "f1.4", "50mm")}},
                                      {second, {frame(8, 1, "1/125", "f2", "50mm"), frame(8, 2, "1/60", "UNKNOWN", "-")}}});
    }

    // Puts the subcommand and --db with the fixture's file in front, so each case lists only its
    // own options.
    CliRun stats(const QStringList& arguments)
    {
        return RunCli(QStringList{QStringLiteral("stats"), QStringLiteral("--db"), file} + arguments);
    }

    rktest::TempDir dir;
    // Members are built in the order they are declared, so dir exists by the time file takes a
    // path from it; declaring file first would call path on a dir not yet built.
    QString file = dir.path(QStringLiteral("stats.rkdb"));
};

}  // namespace

// Compares the whole standard output byte for byte, so column widths, the percentage format and
// the blank line between two tables are all part of what is checked.
TEST_F(StatsCommand, PrintsATablePerStatisticInValueOrder)
{
    // Traces: the four apertures each have 1 of 4 frames (25.0 %), listed by value with UNKNOWN
    // last. "--camera f100" still matches F100, leaving roll 7's two shutter speeds at 50.0 %
    // each. "--from 2004" leaves only roll 8, which gives one roll and two frames. "--rolls -7"
    // leaves roll 7 only. "--to 1998" leaves no roll at all, and the table still prints its title.
    const struct
    {
        QStringList arguments;
        const char* out;
    } cases[] = {
        {{"--by", "aperture"},
         "Apertures (frames)\n"
         "  f1.4     1   25.0 %\n"
         "  f2       1   25.0 %\n"
         "  f11      1   25.0 %\n"
         "  UNKNOWN  1   25.0 %\n"
         "  Total    4\n"},
        {{"--by", "shutter", "--camera", "f100"},
         "Shutter speeds (frames)\n"
         "  1/125   1   50.0 %\n"
         "  1/1000  1   50.0 %\n"
         "  Total   2\n"},
        {{"--by", "year", "--from", "2004"},
         "Rolls per year (rolls)\n"
         "  2004   1  100.0 %\n"
         "  Total  1\n"
         "\n"
         "Frames per year (frames)\n"
         "  2004   2  100.0 %\n"
         "  Total  2\n"},
        {{"--by", "lens", "--rolls", "-7"},
         "Frames per lens (frames)\n"
         "  50mm   2  100.0 %\n"
         "  Total  2\n"
         "\n"
         "Lenses used wide open (frames)\n"
         "  50mm   1 of 2   50.0 %\n"},
        {{"--by", "focal", "--to", "1998"}, "Focal lengths (frames)\n  (nothing to count)\n"},
    };
    // On a failure, the error output is shown for a wrong exit code and the arguments are shown
    // for a wrong output, so the failing case can be identified.
    for (const auto& each : cases) {
        const CliRun run = stats(each.arguments);
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
        EXPECT_EQ(run.out.toStdString(), each.out) << qPrintable(each.arguments.join(u' '));
    }
}

// --json comes before the subcommand here. "--lens 50" keeps the three 50mm frames and drops 8/2
// with lens "-", which was also the only UNKNOWN aperture. That is why the aperture total is 3 and
// its unknown count is 0.
TEST_F(StatsCommand, JsonHoldsEveryStatisticWithItsBins)
{
    const CliRun run = RunCli({QStringLiteral("--json"), QStringLiteral("stats"), QStringLiteral("--db"), file,
                               QStringLiteral("--lens"), QStringLiteral("50")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_TRUE(object.value(QStringLiteral("success")).toBool());
    EXPECT_EQ(object.value(QStringLiteral("filter")).toObject().value(QStringLiteral("lens")).toString(), QStringLiteral("50"));
    const QJsonArray statistics = object.value(QStringLiteral("statistics")).toArray();
    // The list is fixed and ordered, and the aperture statistic is at index 5.
    EXPECT_EQ(statistics.size(), 18);
    const QJsonObject apertures = statistics.at(5).toObject();
    EXPECT_EQ(apertures.value(QStringLiteral("name")).toString(), QStringLiteral("aperture"));
    EXPECT_EQ(apertures.value(QStringLiteral("unit")).toString(), QStringLiteral("frames"));
    EXPECT_EQ(apertures.value(QStringLiteral("total")).toInt(), 3);
    EXPECT_EQ(apertures.value(QStringLiteral("unknown")).toInt(), 0);
    // The bins follow the same value order as the tables, so f1.4 comes first.
    EXPECT_EQ(apertures.value(QStringLiteral("bins")).toArray().first().toObject().value(QStringLiteral("label")).toString(),
              QStringLiteral("f1.4"));
}

TEST_F(StatsCommand, ArgumentsItCannotUseAreUsageErrors)
{
    // Each value is malformed in a different way: 2004-13 has no month 13, "yesterday" is not a
    // date, and 7-8-9 has two dashes.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--by", "colour"}, "Unknown statistic \"colour\" (known: year|month|focal|aperture|shutter|iso|lens|mode|"
                             "metering|flash|compensation|pair|roll)"},
        {{"--from", "2004-13"}, "--from takes a day, YYYY-MM-DD, YYYY-MM or YYYY: 2004-13"},
        {{"--to", "yesterday"}, "--to takes a day, YYYY-MM-DD, YYYY-MM or YYYY: yesterday"},
        {{"--rolls", "7-8-9"}, "--rolls takes FIRST-LAST, FIRST- or -LAST: 7-8-9"},
    };
    for (const auto& [arguments, error] : cases) {
        const CliRun run = stats(arguments);
        EXPECT_EQ(run.exitCode, cli::UsageError);
        // Only the text before the first newline of the error output is compared.
        EXPECT_EQ(run.err.section(QLatin1Char('\n'), 0, 0).toStdString(), error);
        // A usage error writes nothing to standard output.
        EXPECT_TRUE(run.out.isEmpty());
    }
    // A file that does not exist is a Failure rather than a UsageError; the arguments themselves
    // are well formed.
    const CliRun missing = RunCli({QStringLiteral("stats"), QStringLiteral("--db"), dir.path(QStringLiteral("none.rkdb"))});
    EXPECT_EQ(missing.exitCode, cli::Failure);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("Can't open "))) << qPrintable(missing.err);
}
