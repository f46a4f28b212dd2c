/*
 * Converts generated MDB archives into new database files through the convert command and checks
 * the exit code, the messages, the JSON answers and the frame numbers stored in the result. The
 * archives come from the mdbtest fixtures: the standard Rolls and Frames tables, a copy with an
 * orphan frame, a password-protected file and one with a zeroed data page. The parameterized suite
 * runs each ConvertCase in its own temporary folder. Separate tests cover a missing target folder,
 * the JSON report of a damaged archive, and refusing an existing target unless --force is given.
 */
#include "CliRunner.h"

#include "DbFixture.h"
#include "MdbFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace mdbtest;

namespace {

// Appends a copy of the first Frames row with its first column set to 9. The archive thus gains a
// fourth frame row that points at a roll the Rolls table does not hold, which the refusal names as
// row 4 (roll 9, frame 1).
File withBadRows()
{
    File file;
    file.Version = JetVersion::Jet3;
    file.Tables = {RollsTable(JetVersion::Jet3), FramesTable(JetVersion::Jet3)};
    QVariantList orphan = file.Tables[1].Rows[0];
    orphan[0] = 9;
    file.Tables[1].Rows.append(orphan);
    return file;
}

// One row of the parameterized convert table; out and err are parts the captured streams must
// contain.
struct ConvertCase
{
    const char* name;
    QByteArray archive;
    QStringList options;
    int exitCode;
    const char* out;     // a part of stdout
    const char* err;     // a part of stderr
    const char* stored;  // the new file's numbers; empty: no file
};

class ConvertCommandTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertCommandTest, ConvertsOrSaysWhyNot)
{
    rktest::TempDir dir;
    const QString source = dir.path(QStringLiteral("old.mdb"));
    const QString target = dir.path(QStringLiteral("new.rkdb"));
    rktest::writeFile(source, GetParam().archive);

    // Captures the process's real stderr around the run; anything found there means the command
    // wrote outside the context's streams.
    testing::internal::CaptureStderr();
    // The options come after the two paths, so the parser must accept options that follow
    // positional arguments.
    const CliRun run = RunCli(QStringList{QStringLiteral("convert"), source, target} + GetParam().options);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "printed past the command's own streams";

    EXPECT_EQ(run.exitCode, GetParam().exitCode) << qPrintable(run.err);
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(GetParam().out))) << qPrintable(run.out);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().err))) << qPrintable(run.err);
    // Tests the first character of stored. If there is one, the converted file's numbers are
    // compared; otherwise the target must not exist, as when the conversion is refused or fails.
    if (*GetParam().stored)
        EXPECT_EQ(rktest::storedNumbers(target), QString::fromLatin1(GetParam().stored));
    else
        EXPECT_FALSE(QFile::exists(target));
}

// The plain fixture, whose conversion yields 3 rolls and 3 frames stored as 1:1-2 2:1 7:.
File standard(JetVersion version)
{
    File file;
    file.Version = version;
    file.Tables = {RollsTable(version), FramesTable(version)};
    return file;
}

File withPassword()
{
    File file = standard(JetVersion::Jet4);
    file.Password = QStringLiteral("pw");
    return file;
}

// 54 frames on three data pages, the second (frames 21 to 36 of roll 1, 1 to 4 of roll 2)
// overwritten with zeros.
QByteArray damaged()
{
    // value(1) picks the second page of those DataPages returns; QList::value gives a default
    // value instead of failing when the list is shorter.
    const QByteArray good = WriteFile(ManyFramesFile(JetVersion::Jet4));
    return WithPageZeroed(good, DataPages(good, 1).value(1));
}

// The last lambda turns the case names into test names. The damaged cases lose 20 frames: 54 less
// 20 gives the 34 converted, and 1:1-20 2:5-18 shows frames 21 to 36 of roll 1 and frames 1 to 4
// of roll 2 missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertCommandTest,
    testing::Values(
        ConvertCase{"jet3", WriteFile(standard(JetVersion::Jet3)), {}, cli::Success, "Converted 3 rolls and 3 frames into ", "", "1:1-2 2:1 7:"},
        ConvertCase{"jet4", WriteFile(standard(JetVersion::Jet4)), {}, cli::Success, "Converted 3 rolls and 3 frames", "", "1:1-2 2:1 7:"},
        ConvertCase{"bad_rows_refused", WriteFile(withBadRows()), {}, cli::Refused, "",
                    "Frames, row 4 (roll 9, frame 1): the file holds no roll 9\nNothing converted: 1 rows of ", ""},
        ConvertCase{"bad_rows_skipped", WriteFile(withBadRows()), {QStringLiteral("--skip-bad")}, cli::Success,
                    "Left out 0 rolls and 1 frames that break the database's rules:\n  Frames, row 4", "", "1:1-2 2:1 7:"},
        ConvertCase{"damaged_refused", damaged(), {}, cli::Refused, "",
                    "Frames: 20 rows could not be read\nFrames: page 9 of the file, one of its data pages, is damaged "
                    "or missing\nFrames: libmdb reports \"warning: page 9 from map doesn't match", ""},
        ConvertCase{"damaged_refused_says_why", damaged(), {}, cli::Refused, "", " is damaged; --skip-bad converts", ""},
        ConvertCase{"damaged_skipped", damaged(), {QStringLiteral("--skip-bad")}, cli::Success,
                    "Converted 3 rolls and 34 frames into ", "", "1:1-20 2:5-18 7:"},
        ConvertCase{"damaged_skipped_says_what", damaged(), {QStringLiteral("--skip-bad")}, cli::Success,
                    "Left out 0 rolls and 20 frames that could not be read or break the database's rules:\n"
                    "  Frames: 20 rows could not be read\n", "", "1:1-20 2:5-18 7:"},
        ConvertCase{"password", WriteFile(withPassword()), {}, cli::Failure, "", "is protected by a password", ""},
        ConvertCase{"unknown_code_page", WriteFile(standard(JetVersion::Jet3)), {QStringLiteral("--code-page"), QStringLiteral("x-none")},
                    cli::Failure, "", "Unknown code page \"x-none\"", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A target inside a folder that does not exist must fail and name that folder. It must not blame a
// read-only location, and it must not create the folder.
TEST(ConvertCommand, SaysThatTheTargetFolderDoesNotExist)
{
    rktest::TempDir dir;
    const QString source = dir.path(QStringLiteral("old.mdb"));
    rktest::writeFile(source, WriteFile(standard(JetVersion::Jet4)));
    const QString folder = dir.path(QStringLiteral("none"));

    const CliRun run = RunCli({QStringLiteral("convert"), source, folder + QStringLiteral("/new.rkdb")});

    EXPECT_EQ(run.exitCode, cli::Failure);
    EXPECT_TRUE(run.err.contains(QStringLiteral("The folder %1 does not exist").arg(folder))) << qPrintable(run.err);
    EXPECT_FALSE(run.err.contains(QLatin1String("read-only"))) << qPrintable(run.err);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// --json placed before the command word still applies to it. The refused conversion answers on
// stdout with 34 frames read, 20 unread, and the first problem line.
TEST(ConvertCommand, TellsScriptsWhatADamagedArchiveLost)
{
    rktest::TempDir dir;
    const QString source = dir.path(QStringLiteral("old.mdb"));
    rktest::writeFile(source, damaged());

    const CliRun run = RunCli({QStringLiteral("--json"), QStringLiteral("convert"), source,
                               dir.path(QStringLiteral("new.rkdb"))});

    EXPECT_EQ(run.exitCode, cli::Refused);
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("damaged")).toBool(), true);
    EXPECT_EQ(json.value(QStringLiteral("framesRead")).toInt(), 34);
    EXPECT_EQ(json.value(QStringLiteral("framesUnread")).toInt(), 20);
    EXPECT_EQ(json.value(QStringLiteral("rollsUnread")).toInt(), 0);
    EXPECT_EQ(json.value(QStringLiteral("problems")).toArray().at(0).toString(),
              QStringLiteral("Frames: 20 rows could not be read"));
}

// The first run puts --json after the arguments. It is refused with a hint about --force, and the
// target keeps its bytes. The forced run then replaces the target and reports 3 rolls and 3 frames
// with no problems.
TEST(ConvertCommand, RefusesAnExistingFileUnlessForcedAndAnswersInJson)
{
    rktest::TempDir dir;
    const QString source = dir.path(QStringLiteral("old.mdb"));
    const QString target = dir.path(QStringLiteral("new.rkdb"));
    rktest::writeFile(source, WriteFile(standard(JetVersion::Jet4)));
    rktest::writeFile(target, "mine");

    const CliRun refused = RunCli({QStringLiteral("convert"), source, target, QStringLiteral("--json")});
    EXPECT_EQ(refused.exitCode, cli::Failure);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--force"))) << qPrintable(refused.err);
    EXPECT_EQ(rktest::readFile(target), QByteArray("mine"));

    const CliRun forced = RunCli({QStringLiteral("--json"), QStringLiteral("convert"), source, target, QStringLiteral("--force")});
    ASSERT_EQ(forced.exitCode, cli::Success) << qPrintable(forced.err);
    const QJsonObject json = QJsonDocument::fromJson(forced.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("converted")).toBool(), true);
    EXPECT_EQ(json.value(QStringLiteral("rollsRead")).toInt(), 3);
    EXPECT_EQ(json.value(QStringLiteral("frames")).toInt(), 3);
    EXPECT_EQ(json.value(QStringLiteral("problems")).toArray().size(), 0);
    EXPECT_EQ(rktest::storedNumbers(target), QStringLiteral("1:1-2 2:1 7:"));
}

}  // namespace
