// rollkeeper-cli report: a report run on a database file and saved in the format asked
// for or named by the file's extension, limited to chosen rolls; its usage errors, its
// failures and --json; report --list over the report folders.

#include "cli/Command.h"

#include "db/Sqlite.h"
#include "reports/model/ReportFolders.h"

#include "../reports/RunReports.h"
#include "CliRunner.h"
#include "DbFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using rktest::TempDir;

// The roll sheet shipped with the tests; with the fixture's three rolls it makes three pages.
QString sampleReport()
{
    return rktest::resourcePath(QStringLiteral("reports/Roll sheet.frf"));
}

// Rolls 1, 3 and 5 with 2, 0 and 3 frames.
class ReportCommand : public ::testing::Test
{
protected:
    // Every test starts with rolls 1, 3 and 5.
    void SetUp() override { db.addRollsOneThreeFive(); }

    // Prefixes each call with report --db and the fixture's database, so the tests pass only what
    // follows.
    CliRun report(const QStringList& arguments)
    {
        return RunCli(QStringList{QStringLiteral("report"), QStringLiteral("--db"), db.file()} + arguments);
    }

    // Runs the report file of these bytes into the output file outName.
    CliRun reportOf(const QByteArray& frf, const QString& outName)
    {
        // Each call writes report.frf again in the output folder, replacing the report before.
        const QString file = out.path(QStringLiteral("report.frf"));
        rktest::writeFile(file, frf);
        return report({QStringLiteral("--report"), file, QStringLiteral("--out"), out.path(outName)});
    }

    rktest::DbFixture db;
    // Holds the output files; the usage tests expect it to stay empty.
    TempDir out;
};

struct FormatCase
{
    const char* outName;
    const char* format;  // empty: from the extension
    QByteArray start;    // what the file starts with
};

// Gives the format cases the fixture's database and output folder.
class ReportFormats : public ReportCommand, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(ReportFormats, WritesTheFormatAskedForOrNamedByTheExtension)
{
    const QString file = out.path(QLatin1String(GetParam().outName));
    QStringList arguments{QStringLiteral("--report"), sampleReport(), QStringLiteral("--out"), file};
    // An empty format leaves out --format, so the extension alone picks it.
    if (*GetParam().format)
        arguments << QStringLiteral("--format") << QLatin1String(GetParam().format);
    const CliRun run = report(arguments);
    ASSERT_EQ(run.exitCode, cli::Success) << run.err.toStdString();
    // One page per roll: the three rolls make three pages.
    EXPECT_EQ(run.out, QStringLiteral("Wrote 3 pages to %1\n").arg(QDir::toNativeSeparators(file)));
    // Each format is told by its first bytes; xlsx and odt are zip containers and start with the
    // zip signature.
    EXPECT_TRUE(rktest::readFile(file).startsWith(GetParam().start));
}

// rolls.TXT shows the extension matches in any case, rolls.out that --format serves an unknown
// extension, and rolls.pdf with txt that --format wins over the extension.
INSTANTIATE_TEST_SUITE_P(Formats, ReportFormats,
                         ::testing::Values(FormatCase{"rolls.pdf", "", "%PDF-"},
                                           FormatCase{"rolls.TXT", "", "          Roll 1"},
                                           FormatCase{"rolls.csv", "", "Roll 1,"},
                                           FormatCase{"rolls.xlsx", "", "PK\x03\x04"},
                                           FormatCase{"rolls.html", "", "<!DOCTYPE html>"},
                                           FormatCase{"rolls.rtf", "", "{\\rtf1"},
                                           FormatCase{"rolls.odt", "", "PK\x03\x04"},
                                           FormatCase{"rolls.out", "csv", "Roll 1,"},
                                           FormatCase{"rolls.pdf", "txt", "          Roll 1"}));

// --pdf-a (or the format "pdfa") writes the archival PDF, which says so in its metadata.
TEST_F(ReportCommand, PdfAWritesTheArchivalPdf)
{
    // The flag, the format name, and neither: only the first two are archival.
    const QList<std::pair<QStringList, bool>> cases{{{QStringLiteral("--pdf-a")}, true},
                                                   {{QStringLiteral("--format"), QStringLiteral("pdfa")}, true},
                                                   {{}, false}};
    for (const auto& [options, archival] : cases) {
        const QString file = out.path(QStringLiteral("rolls.pdf"));
        const CliRun run =
            report(QStringList{QStringLiteral("--report"), sampleReport(), QStringLiteral("--out"), file} + options);
        ASSERT_EQ(run.exitCode, cli::Success) << run.err.toStdString();
        const QByteArray bytes = rktest::readFile(file);
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        // The PDF/A-1b identification is in the XMP metadata only when archival output was asked
        // for.
        EXPECT_EQ(bytes.contains(R"(pdfaid:part="1" pdfaid:conformance="B")"), archival)
            << options.join(QLatin1Char(' ')).toStdString();
        // Each case starts without the file the case before wrote.
        QFile::remove(file);
    }
}

TEST_F(ReportCommand, RollsLimitTheReportToThoseRolls)
{
    const QString file = out.path(QStringLiteral("rolls.txt"));
    // Rolls given out of order and with a space after the comma.
    const CliRun run = report({QStringLiteral("--report"), sampleReport(), QStringLiteral("--out"), file,
                               QStringLiteral("--rolls"), QStringLiteral("5, 1")});
    ASSERT_EQ(run.exitCode, cli::Success) << run.err.toStdString();
    const QString text = QString::fromUtf8(rktest::readFile(file));
    EXPECT_TRUE(text.contains(QStringLiteral("Roll 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Roll 5")));
    EXPECT_FALSE(text.contains(QStringLiteral("Roll 3")));
    // Roll 5's three frames.
    EXPECT_TRUE(text.contains(QStringLiteral("3 frames")));
}

// Roll 3 has no frames yet still makes one page, and the message uses the singular.
TEST_F(ReportCommand, OneRollIsOnePage)
{
    const QString file = out.path(QStringLiteral("roll.txt"));
    const CliRun run = report({QStringLiteral("--report"), sampleReport(), QStringLiteral("--out"), file,
                               QStringLiteral("--rolls"), QStringLiteral("3")});
    ASSERT_EQ(run.exitCode, cli::Success) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Wrote 1 page to %1\n").arg(QDir::toNativeSeparators(file)));
}

// One unknown roll fails the whole run even though roll 1 exists.
TEST_F(ReportCommand, ARollTheDatabaseDoesNotHoldWritesNothing)
{
    const QString file = out.path(QStringLiteral("rolls.pdf"));
    const CliRun run = report({QStringLiteral("--report"), sampleReport(), QStringLiteral("--out"), file,
                               QStringLiteral("--rolls"), QStringLiteral("1,4")});
    EXPECT_EQ(run.exitCode, cli::Failure);
    EXPECT_EQ(run.err, QStringLiteral("The database holds no roll 4\n"));
    // The check comes before anything is written.
    EXPECT_FALSE(QFile::exists(file));
}

// The report is never written over the database it reads or the report file it runs,
// by any name, --format or not: both stay byte for byte and the message names both.
TEST_F(ReportCommand, NeverWritesOverItsInputs)
{
    const QString frf = out.path(QStringLiteral("sheet.frf"));
    // A copy of the report, so that it can be the input the output would replace.
    QFile::copy(sampleReport(), frf);
    const QString link = out.path(QStringLiteral("link.pdf"));
    // A symbolic link to the database whose .pdf name hides what it points to.
    QFile::link(db.file(), link);
    const struct
    {
        QString target;
        QString victim;
        QStringList format;
    } cases[] = {
        {db.file(), db.file(), {QStringLiteral("--format"), QStringLiteral("pdf")}},
        {db.file() + QStringLiteral("-wal"), db.file(), {QStringLiteral("--format"), QStringLiteral("csv")}},
        {link, db.file(), {}},
        {frf, frf, {QStringLiteral("--format"), QStringLiteral("txt")}},
    };
    // Each case tries to write one of the inputs: the database, its -wal file, the link, the
    // report file.
    for (const auto& each : cases) {
        const QByteArray before = rktest::readFile(each.victim);
        const CliRun run = report(QStringList{QStringLiteral("--report"), frf, QStringLiteral("--out"), each.target}
                                  + each.format);
        EXPECT_EQ(run.exitCode, cli::Failure) << qPrintable(each.target);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Can't write %1: ").arg(QDir::toNativeSeparators(each.target))))
            << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(each.victim))) << qPrintable(run.err);
        // The input the output would have replaced is unchanged.
        EXPECT_EQ(rktest::readFile(each.victim), before) << qPrintable(each.target);
    }
}

struct UsageCase
{
    const char* what;
    QStringList arguments;  // after --db
    QString error;          // the first line on stderr
};

class ReportUsage : public ReportCommand, public ::testing::WithParamInterface<UsageCase>
{
};

TEST_P(ReportUsage, IsAUsageError)
{
    const CliRun run = report(GetParam().arguments);
    EXPECT_EQ(run.exitCode, cli::UsageError);
    // Only the first line of stderr is compared; what may follow it is not checked.
    EXPECT_EQ(run.err.section(QLatin1Char('\n'), 0, 0), GetParam().error);
    EXPECT_TRUE(run.out.isEmpty());
    // A usage error writes no file.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

// The unknown extension is reported with the output path made absolute against the current folder.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ReportUsage,
    ::testing::Values(
        UsageCase{"NoOut", {QStringLiteral("--report"), QStringLiteral("a.frf")},
                  QStringLiteral("Give --db DB, --report FILE.frf and --out FILE, or --list.")},
        UsageCase{"UnknownFormat",
                  {QStringLiteral("--report"), QStringLiteral("a.frf"), QStringLiteral("--out"), QStringLiteral("x.pdf"),
                   QStringLiteral("--format"), QStringLiteral("doc")},
                  QStringLiteral("Unknown format \"doc\" (known: pdf|pdfa|txt|csv|xlsx|html|rtf|odt)")},
        UsageCase{"PdfAForAnotherFormat",
                  {QStringLiteral("--report"), QStringLiteral("a.frf"), QStringLiteral("--out"), QStringLiteral("x.csv"),
                   QStringLiteral("--pdf-a")},
                  QStringLiteral("--pdf-a is for a PDF, not for the format csv")},
        UsageCase{"UnknownExtension",
                  {QStringLiteral("--report"), QStringLiteral("a.frf"), QStringLiteral("--out"), QStringLiteral("x.doc")},
                  QStringLiteral("Give --format: the extension of %1 names no format")
                      .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("x.doc"))))},
        UsageCase{"BadRollList",
                  {QStringLiteral("--report"), QStringLiteral("a.frf"), QStringLiteral("--out"), QStringLiteral("x.pdf"),
                   QStringLiteral("--rolls"), QStringLiteral("1,two")},
                  QStringLiteral("Not a list of roll numbers: 1,two")}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.what); });

TEST_F(ReportCommand, AReportFileThatCannotBeReadFailsInOneLine)
{
    const QString bad = out.path(QStringLiteral("bad.frf"));
    // Not valid JSON.
    rktest::writeFile(bad, "{ not json");
    const QString file = out.path(QStringLiteral("rolls.pdf"));
    const CliRun run = report({QStringLiteral("--report"), bad, QStringLiteral("--out"), file});
    EXPECT_EQ(run.exitCode, cli::Failure);
    EXPECT_TRUE(run.err.contains(QStringLiteral("bad.frf"))) << run.err.toStdString();
    // The failure takes exactly one line on stderr.
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ReportCommand, ADatabaseThatCannotBeOpenedIsNamed)
{
    const QString missing = out.path(QStringLiteral("missing.rkdb"));
    const CliRun run = RunCli({QStringLiteral("report"), QStringLiteral("--db"), missing, QStringLiteral("--report"),
                               sampleReport(), QStringLiteral("--out"), out.path(QStringLiteral("rolls.pdf"))});
    EXPECT_EQ(run.exitCode, cli::Failure);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Can't open %1: ").arg(missing))) << run.err.toStdString();
    // Failing to open the database does not create it.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(ReportCommand, JsonTellsTheOutcome)
{
    const QString file = out.path(QStringLiteral("rolls.csv"));
    CliRun run = RunCli({QStringLiteral("--json"), QStringLiteral("report"), QStringLiteral("--db"), db.file(),
                         QStringLiteral("--report"), sampleReport(), QStringLiteral("--out"), file});
    // A run that writes reports its format, page count and native file path as JSON on stdout.
    ASSERT_EQ(run.exitCode, cli::Success);
    QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(object.value(QStringLiteral("success")).toBool(), true);
    EXPECT_EQ(object.value(QStringLiteral("format")).toString(), QStringLiteral("csv"));
    EXPECT_EQ(object.value(QStringLiteral("pages")).toInt(), 3);
    EXPECT_EQ(object.value(QStringLiteral("file")).toString(), QDir::toNativeSeparators(file));

    run = RunCli({QStringLiteral("--json"), QStringLiteral("report"), QStringLiteral("--db"), db.file(),
                  QStringLiteral("--report"), sampleReport(), QStringLiteral("--out"), file, QStringLiteral("--rolls"),
                  QStringLiteral("7")});
    // A failure is still a JSON object on stdout, with success false and the message in error.
    EXPECT_EQ(run.exitCode, cli::Failure);
    object = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(object.value(QStringLiteral("success")).toBool(), false);
    EXPECT_EQ(object.value(QStringLiteral("error")).toString(), QStringLiteral("The database holds no roll 7"));
}

// A picture that cannot be read leaves its frame empty and is a warning on stderr and in
// the JSON; the report is written all the same.
TEST_F(ReportCommand, PicturesThatCannotBeReadAreWarnings)
{
    const QString missing = out.path(QStringLiteral("gone.jpg"));
    // Roll 1's frames all point at one file that does not exist.
    ExecuteSql(db.connection.handle(),
               QStringLiteral("UPDATE Frames SET PictureFileName = '%1' WHERE RollNumber = 1").arg(missing));
    const QString file = out.path(QStringLiteral("sheet.pdf"));
    const CliRun run = RunCli({QStringLiteral("--json"), QStringLiteral("report"), QStringLiteral("--db"), db.file(),
                               QStringLiteral("--report"),
                               rktest::resourcePath(QStringLiteral("reports/Contact sheet.frf")),
                               QStringLiteral("--out"), file});
    ASSERT_EQ(run.exitCode, cli::Success) << run.err.toStdString();
    const QString warning =
        QStringLiteral("The picture %1 does not exist; its frame stays empty").arg(QDir::toNativeSeparators(missing));
    // The warning is the only line on stderr, prefixed "Warning: ".
    EXPECT_EQ(run.err, QStringLiteral("Warning: ") + warning + QLatin1Char('\n'));
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // The JSON holds the same warning without the prefix.
    EXPECT_EQ(object.value(QStringLiteral("warnings")).toArray(), QJsonArray{warning});
    EXPECT_TRUE(QFile::exists(file));
}

// The program's own functions, all fourteen, in a report run from the command line, as
// the program has them from its start; NEWPAGENOW begins a page.
TEST_F(ReportCommand, KnowsTheProgramsOwnFunctions)
{
    const QString file = out.path(QStringLiteral("functions.txt"));
    // Two pages: the text after NEWPAGENOW starts the second.
    const CliRun run = reportOf(rktest::programFunctionsReport(), QStringLiteral("functions.txt"));
    ASSERT_EQ(run.exitCode, cli::Success) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Wrote 2 pages to %1\n").arg(QDir::toNativeSeparators(file)));
    const QString text = QString::fromUtf8(rktest::readFile(file));
    // Each of the texts the functions are expected to give must appear in the output.
    for (const QString& line : rktest::programFunctionTexts())
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << " in\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("After the new page")));
}

// A query named "Best" is the report's own, run on the database the report runs on
// whatever connection the file names, as the program runs it.
TEST_F(ReportCommand, RunsAQueryNamedBestAsTheProgramDoes)
{
    // The text "Best frame 3 of 5" comes from the report's query named Best run on the fixture's
    // database.
    const CliRun run = reportOf(rktest::bestQueryReport(), QStringLiteral("best.txt"));
    ASSERT_EQ(run.exitCode, cli::Success) << run.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(rktest::readFile(out.path(QStringLiteral("best.txt"))))
                    .contains(QStringLiteral("Best frame 3 of 5")));
}

// A query that never ends, and the bound it is expected to break.
struct RunawayCase
{
    const char* name;
    const char* sql;
    const char* bound;
};

class RunawayReport : public ReportCommand, public ::testing::WithParamInterface<RunawayCase>
{
};

// A query without end fails the report within the bounds every run has, naming the
// query, and nothing is written.
TEST_P(RunawayReport, FailsNamingTheQuery)
{
    const CliRun run =
        reportOf(rktest::runawayQueryReport(QString::fromUtf8(GetParam().sql)), QStringLiteral("runaway.pdf"));
    EXPECT_EQ(run.exitCode, cli::Failure);
    EXPECT_TRUE(run.err.contains(QStringLiteral("The report's query \"Runaway\" failed: EQueryLimit - %1")
                                     .arg(QLatin1String(GetParam().bound))))
        << run.err.toStdString();
    // The failed report leaves no partial file.
    EXPECT_FALSE(QFile::exists(out.path(QStringLiteral("runaway.pdf"))));
}

// The recursive query counts on without a stop; randomblob(9e8) asks for 900 million bytes, well
// over the 256 MB bound.
INSTANTIATE_TEST_SUITE_P(
    Queries, RunawayReport,
    ::testing::Values(RunawayCase{"RecursionWithoutEnd",
                                  "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c",
                                  "it gives more than 1000000 rows"},
                      RunawayCase{"HugeBlob", "SELECT randomblob(9e8)", "one of its values is larger than 256 MB"}),
    [](const ::testing::TestParamInfo<RunawayCase>& info) { return std::string(info.param.name); });

// The user's own reports come after the program's, found in the data folder's "reports".
TEST(ReportList, ListsTheUsersReportFolder)
{
    TempDir data;
    // XDG_DATA_HOME points the user's data folder into the temporary folder, so the listing never
    // reads the real one.
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString folder = UserReportFolder();
    // The report folder must follow the variable; otherwise the files below would land outside the
    // temporary folder.
    ASSERT_TRUE(folder.startsWith(data.path()));
    ASSERT_TRUE(QDir().mkpath(folder));
    rktest::writeFile(QDir(folder).filePath(QStringLiteral("My rolls.frf")), "{}");
    rktest::writeFile(QDir(folder).filePath(QStringLiteral("notes.txt")), "");

    const CliRun run = RunCli({QStringLiteral("report"), QStringLiteral("--list")});
    const CliRun json = RunCli({QStringLiteral("--json"), QStringLiteral("report"), QStringLiteral("--list")});
    // Put back as soon as both runs are done, before the expectations.
    qputenv("XDG_DATA_HOME", oldDataHome);
    EXPECT_EQ(run.exitCode, cli::Success);
    const QString path = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("My rolls.frf")));
    // The user's report is the last line, after the program's own, as name, tab and native path.
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("My rolls\t%1\n").arg(path))) << run.out.toStdString();
    // Only .frf files are listed.
    EXPECT_FALSE(run.out.contains(QStringLiteral("notes")));
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_FALSE(rows.isEmpty());
    // The JSON rows keep the same order, so the user's report is the last.
    EXPECT_EQ(rows.last().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("My rolls"));
}

// The reports that come with the program lie beside the built program.
TEST(ReportList, TheProgramListsItsOwnReports)
{
    // Run as its own process, since the program finds its reports beside the built binary, which
    // an in-process run would not show.
    QProcess cli;
    cli.start(rktest::binaryPath(QStringLiteral("src/cli/rollkeeper-cli")), {QStringLiteral("report"), QStringLiteral("--list")});
    // Thirty seconds at most for the process to finish.
    ASSERT_TRUE(cli.waitForFinished(30000));
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    EXPECT_EQ(cli.exitCode(), 0);
    // Each report shipped with the program is listed by name followed by a tab.
    for (const char* name : {"Archive summary", "Contact sheet", "Roll sheet", "Slide labels"})
        EXPECT_TRUE(out.contains(QLatin1String(name) + QLatin1Char('\t'))) << name << " not in\n" << out.toStdString();
}

}  // namespace
