/*
 * Drives cli::addDownloadToDatabase directly, without argument parsing, and checks its exit code,
 * stdout and stderr for each outcome. The first test runs its steps in order against one database
 * file, so each step sees what earlier steps stored: the second step creates the file and later
 * steps add to it. The second test checks that a refused create leaves no file behind and that
 * JSON output names the outcome.
 */
#include "CliRunner.h"
#include "RollSets.h"
#include "TestSupport.h"

#include "cli/commands/DownloadToDatabase.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using rktest::makeRollSet;

// Sets context.json before the call so the command runs with the chosen output form from the
// start.
CliRun add(const TRKRollSet& set, const QString& file, bool create, bool json = false)
{
    return RunInCliContext([&](cli::CliContext& context) {
        context.json = json;
        return cli::addDownloadToDatabase(set, file, create, context);
    });
}

TEST(DownloadToDatabase, OutcomesAndExitCodes)
{
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("demo.rkdb"));
    // From the error expected below, the pairs read as roll 10 with 36 frames, 11 with 14 and 12
    // with 2; appending the last frame again gives roll 12 its frame 2 twice.
    TRKRollSet duplicateFrame = makeRollSet({{10, 36}, {11, 14}, {12, 2}});
    duplicateFrame.Frames.append(duplicateFrame.Frames.last());
    struct Step
    {
        const char* name;
        TRKRollSet set;
        bool create;
        int exitCode;
        const char* outPart;
        const char* errPart;
    };
    // Order matters. The first step lacks --create and fails before any file exists. The second
    // creates the file with 36 + 12 = 48 frames, and the third finds nothing new in the same data.
    // The fourth offers 30 frames for roll 10 against 36 stored. The last adds frames 13 and 14 of
    // roll 11 and both frames of roll 12, which gives 1 roll and 4 frames, before the repeated
    // frame is refused.
    const Step steps[] = {
        {"no file without --create", makeRollSet({{10, 36}}), false, cli::Failure, "", "Can't open"},
        {"new file", makeRollSet({{10, 36}, {11, 12}}), true, cli::Success, "Added 2 rolls and 48 frames", ""},
        {"same data again", makeRollSet({{10, 36}, {11, 12}}), true, cli::Success,
         "There doesn't appear to be any new rolls/frames to add.", ""},
        {"fewer frames than stored", makeRollSet({{10, 30}}), false, cli::Refused, "",
         "This appears to be shooting data from a different camera.\nPlease create"},
        {"a frame twice", duplicateFrame, false, cli::Refused, "Added 1 rolls and 4 frames",
         "Frame insertion failed: FMinR: 11 FMinF: 13 CrashR: 12 CrashF: 2; "},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const CliRun run = add(step.set, file, step.create);
        EXPECT_EQ(run.exitCode, step.exitCode);
        EXPECT_TRUE(run.out.contains(QLatin1String(step.outPart))) << qPrintable(run.out);
        EXPECT_TRUE(run.err.contains(QLatin1String(step.errPart))) << qPrintable(run.err);
        EXPECT_FALSE(run.err.contains(QLatin1Char('\r')));  // not a terminal: no progress
        EXPECT_FALSE(run.err.contains(QStringLiteral("Violation - "))) << qPrintable(run.err);
    }
}

// A new file gets its name only with what was stored: a create whose first row is
// refused leaves nothing behind. --json reports each outcome.
TEST(DownloadToDatabase, FailedCreateLeavesNoFileAndJsonTellsTheOutcome)
{
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("new.rkdb"));
    TRKRollSet refused = makeRollSet({{10, 3}});
    // A 256-character camera type is expected to make the command refuse the first roll.
    refused.Rolls[0].CameraType = QString(256, QLatin1Char('c'));
    const CliRun failed = add(refused, file, true, true);
    EXPECT_EQ(failed.exitCode, cli::Refused);
    // Hidden files are listed too, so a leftover hidden file beside the database would also fail
    // this check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    const QJsonObject failure = QJsonDocument::fromJson(failed.out.toUtf8()).object();
    EXPECT_EQ(failure.value(QStringLiteral("outcome")).toString(), QStringLiteral("failed"));
    EXPECT_EQ(failure.value(QStringLiteral("kept")).toString(), QStringLiteral("Nothing was stored"));

    // The same path with a valid roll set then succeeds, which shows the refused create left
    // nothing in the way.
    const CliRun added = add(makeRollSet({{10, 3}}), file, true, true);
    EXPECT_EQ(added.exitCode, cli::Success) << qPrintable(added.err);
    const QJsonObject success = QJsonDocument::fromJson(added.out.toUtf8()).object();
    EXPECT_EQ(success.value(QStringLiteral("outcome")).toString(), QStringLiteral("added"));
    EXPECT_EQ(success.value(QStringLiteral("rollsAdded")).toInt(), 1);
    EXPECT_EQ(success.value(QStringLiteral("framesAdded")).toInt(), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("new.rkdb")});
}

}  // namespace
