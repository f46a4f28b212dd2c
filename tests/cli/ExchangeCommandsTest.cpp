/*
 * Runs the exchange commands detect, import and export through the CLI and checks stdout, stderr,
 * JSON output and exit codes. Most import and export tests start from TCliArchive, which writes a
 * settings file, creates a database through the CLI and imports two exchange files as rolls 3 and
 * 12. Later checks list the rolls with "db rolls" to see whether a failed import stored anything.
 * Import cases cover the preview without --yes, per-file rule checks, --skip-bad and a commit
 * refused through ConnectionHooks; export cases cover file naming, directory creation and a stop
 * part way.
 */
#include "CliRunner.h"
#include "ConnectionHooks.h"

#include "TestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>


TEST(ExchangeDetectCommand, PrintsFormatAndRollNumberOfEachFile)
{
    rktest::TempDir dir;
    // For this name the expected roll number is 122003, which is the name's digits 0012 and 2003
    // read as one number.
    const QString photoSecretary = dir.path(QStringLiteral("Roll 0012 (2003).txt"));
    const QString softTALK = dir.path(QStringLiteral("any.sdf"));
    const QString other = dir.path(QStringLiteral("notes.txt"));
    rktest::writeFile(photoSecretary, "100\t\tc\r\n");
    // The name has no digits, so the expected roll number 34 matches the filmno line inside the
    // file.
    rktest::writeFile(softTALK, "separator=\t\r\nfilmno=34\r\nframes=0\r\ncamera=4\r\niso=100\r\ndata=\r\n");
    rktest::writeFile(other, "hello\r\n");

    const CliRun plain = RunCli({QStringLiteral("detect"), photoSecretary, softTALK, other});
    EXPECT_EQ(plain.exitCode, cli::Success) << plain.err.toStdString();
    // Plain output is one tab-separated line per argument, in argument order: path, format and
    // roll number, with -1 where no number is found.
    EXPECT_EQ(plain.out, photoSecretary + QStringLiteral("\tphotosecretary\t122003\n") + softTALK
                             + QStringLiteral("\tsofttalk\t34\n") + other + QStringLiteral("\tunrecognised\t-1\n"));

    // --json comes before the command word and turns the same rows into an array of objects.
    const CliRun json = RunCli({QStringLiteral("--json"), QStringLiteral("detect"), softTALK});
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).toObject(), (QJsonObject{{QStringLiteral("file"), softTALK},
                                                  {QStringLiteral("format"), QStringLiteral("softtalk")},
                                                  {QStringLiteral("rollNumber"), 34}}));
}

TEST(ExchangeDetectCommand, ReportsUnreadableFilesAndGoesOn)
{
    rktest::TempDir dir;
    const QString present = dir.path(QStringLiteral("7.nkn"));
    // detect is expected to report these four bytes as f90, and the expected roll number 7 matches
    // the file name.
    rktest::writeFile(present, QByteArray("\x03N90", 4));
    // The missing file comes first, so the present one shows that detect reports the failure on
    // stderr and goes on with the rest, while the exit code still records the failure.
    const CliRun result = RunCli({QStringLiteral("detect"), dir.path(QStringLiteral("absent.txt")), present});
    EXPECT_EQ(result.exitCode, cli::Failure);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("Can't open ") + dir.path(QStringLiteral("absent.txt")) + QStringLiteral(": ")));
    EXPECT_EQ(result.out, present + QStringLiteral("\tf90\t7\n"));
    // With no files at all, the command is a usage error.
    EXPECT_EQ(RunCli({QStringLiteral("detect")}).exitCode, cli::UsageError);
}

TEST(ExchangeCommands, FilesThatAreNoFilesAreRefusedInOneLine)
{
    rktest::TempDir dir;
    const QString image = rktest::resourcePath(QStringLiteral("demo/sample-memory.bin"));
    // Each helper path must fail in one line as "Can't open PATH: is ...", whether detect or
    // decode receives it or it is passed as the settings file for decoding a valid image.
    for (const rktest::NotAFile& notAFile : rktest::notAFilePaths(dir)) {
        const QStringList commands[] = {
            {QStringLiteral("detect"), notAFile.path},
            {QStringLiteral("decode"), notAFile.path},
            {QStringLiteral("--settings"), notAFile.path, QStringLiteral("decode"), image},
        };
        for (const QStringList& command : commands) {
            SCOPED_TRACE(command.join(QLatin1Char(' ')).toStdString());
            const CliRun run = RunCli(command);
            EXPECT_EQ(run.exitCode, cli::Failure);
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("Can't open ") + notAFile.path + QStringLiteral(": is ")))
                << run.err.toStdString();
            EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        }
    }
}

namespace {

// A database with rolls 3 and 12, and a settings file naming the photographer.
struct TCliArchive
{
    // Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function that returns
    // void, which a constructor is not, so a failure here is recorded and the test goes on.
    TCliArchive()
    {
        rktest::writeFile(settings, "[Program]\r\nPhotographer=Imogen\r\n");
        EXPECT_EQ(RunCli({QStringLiteral("db"), QStringLiteral("create"), database}).exitCode, cli::Success);
        // Roll numbers 3 and 12 come from these file names, and the third tab-separated field
        // becomes the roll's comment, as the later "twelve" check shows.
        rktest::writeFile(dir.path(QStringLiteral("3.txt")), "100\t\tthree\r\n\r\n");
        rktest::writeFile(dir.path(QStringLiteral("12.txt")), "400\t\ttwelve\r\n\r\n\r\n");
        EXPECT_EQ(RunCli({QStringLiteral("--settings"), settings, QStringLiteral("import"), QStringLiteral("--db"),
                          database, QStringLiteral("--yes"), dir.path(QStringLiteral("3.txt")),
                          dir.path(QStringLiteral("12.txt"))})
                      .exitCode,
                  cli::Success);
    }

    // files is appended after the fixed options, so callers can put further import options such as
    // --json or --skip-bad at its front.
    CliRun import(const QStringList& files, bool yes = true)
    {
        QStringList arguments{QStringLiteral("--settings"), settings, QStringLiteral("import"),
                              QStringLiteral("--db"), database};
        if (yes)
            arguments << QStringLiteral("--yes");
        return RunCli(arguments + files);
    }

    // dir is declared before the paths built from it because members initialize in declaration
    // order.
    rktest::TempDir dir;
    QString database = dir.path(QStringLiteral("archive.rkdb"));
    QString settings = dir.path(QStringLiteral("Rollkeeper.ini"));
};

}  // namespace

TEST(ExchangeImportCommand, ImportsFilesUnderTheirRollNumbers)
{
    TCliArchive archive;
    // db rolls lists roll 3 before roll 12, and each roll carries the photographer from the
    // settings file.
    const CliRun rolls = RunCli({QStringLiteral("--json"), QStringLiteral("db"), QStringLiteral("rolls"), archive.database});
    const QJsonArray stored = QJsonDocument::fromJson(rolls.out.toUtf8()).array();
    ASSERT_EQ(stored.size(), 2) << rolls.out.toStdString();
    EXPECT_EQ(stored.at(0).toObject().value(QStringLiteral("RollNumber")).toInt(), 3);
    EXPECT_EQ(stored.at(0).toObject().value(QStringLiteral("Photographer")).toString(), QStringLiteral("Imogen"));
    EXPECT_EQ(stored.at(1).toObject().value(QStringLiteral("Comment")).toString(), QStringLiteral("twelve"));

    // Without --yes nothing is added; "=ROLL" overrides the file's own number.
    const QString file = archive.dir.path(QStringLiteral("3.txt"));
    // The =30 suffix imports 3.txt as roll 30, which is free, so the preview row ends at the
    // number and shows no problem.
    const CliRun preview = archive.import({file + QStringLiteral("=30")}, false);
    EXPECT_EQ(preview.exitCode, cli::Success);
    EXPECT_TRUE(preview.out.contains(QStringLiteral("\tphotosecretary\t30\n"))) << preview.out.toStdString();
    EXPECT_TRUE(preview.out.contains(QStringLiteral("--yes")));
    const CliRun added = archive.import({file + QStringLiteral("=30")});
    EXPECT_EQ(added.exitCode, cli::Success) << added.err.toStdString();
    // 3.txt has one line after its header, and that line is reported as 1 frame.
    EXPECT_TRUE(added.out.contains(QStringLiteral("Imported 1 rolls and 1 frames")));
}

TEST(ExchangeImportCommand, ExplainsEveryRowThatBreaksTheRule)
{
    TCliArchive archive;
    const QString three = archive.dir.path(QStringLiteral("3.txt"));
    const QString noDigits = archive.dir.path(QStringLiteral("film.txt"));
    const QString other = archive.dir.path(QStringLiteral("other.txt"));
    const QString unrecognised = archive.dir.path(QStringLiteral("notes.txt"));
    const QString good = archive.dir.path(QStringLiteral("50.txt"));
    rktest::writeFile(noDigits, "100\t\tc\r\n");
    rktest::writeFile(other, "100\t\tc\r\n");
    rktest::writeFile(unrecognised, "hello\r\n");
    rktest::writeFile(good, "100\t\tc\r\n");

    // Five of these six files break a rule: roll 3 is already stored, film.txt yields no roll
    // number, other.txt and 12.txt are both forced to roll 40, and notes.txt is not an exchange
    // file. So the summary reads 5 of 6 and nothing is imported, including the good file.
    const CliRun result = archive.import({three, noDigits, other + QStringLiteral("=40"),
                                          archive.dir.path(QStringLiteral("12.txt")) + QStringLiteral("=40"),
                                          unrecognised, good});
    EXPECT_EQ(result.exitCode, cli::Failure);
    EXPECT_TRUE(result.out.contains(three + QStringLiteral("\tphotosecretary\t3\troll number already in the database")));
    EXPECT_TRUE(result.out.contains(noDigits + QStringLiteral("\tphotosecretary\t-1\tno valid roll number")));
    EXPECT_TRUE(result.out.contains(other + QStringLiteral("\tphotosecretary\t40\tduplicate roll number")));
    EXPECT_TRUE(result.out.contains(unrecognised + QStringLiteral("\tunrecognised\t-1\tnot a recognised exchange file")));
    // Each rule breaker is named on stderr, and the good file is not, since it broke nothing.
    for (const QString& file : {three, noDigits, other, unrecognised})
        EXPECT_TRUE(result.err.contains(file + QStringLiteral(": "))) << qPrintable(file);
    EXPECT_FALSE(result.err.contains(good));
    EXPECT_TRUE(result.err.contains(QStringLiteral("Nothing imported: 5 of 6 files cannot be imported")));
    const CliRun rolls = RunCli({QStringLiteral("--json"), QStringLiteral("db"), QStringLiteral("rolls"), archive.database});
    EXPECT_EQ(QJsonDocument::fromJson(rolls.out.toUtf8()).array().size(), 2);

    // Only rule breakers: the database refuses them.
    EXPECT_EQ(archive.import({three, good}).exitCode, cli::Refused);
}

TEST(ExchangeImportCommand, SkipBadImportsTheOthersAndJsonSaysWhatBecameOfEachFile)
{
    TCliArchive archive;
    const QString three = archive.dir.path(QStringLiteral("3.txt"));
    const QString unrecognised = archive.dir.path(QStringLiteral("notes.txt"));
    const QString bad = archive.dir.path(QStringLiteral("51.csv"));
    const QString good = archive.dir.path(QStringLiteral("50.txt"));
    rktest::writeFile(unrecognised, "hello\r\n");
    rktest::writeFile(bad, "Film speed,Film number,Camera ID\r\n100,51,___\r\nFrame number\r\nx\r\n");
    rktest::writeFile(good, "100\t\tc\r\n\r\n");
    const QStringList files{three, unrecognised, bad, good};
    // Collects each row's status from the rows array of the top-level object, in the order the
    // files were given.
    const auto statuses = [](const CliRun& run) {
        QStringList list;
        for (const QJsonValue row : QJsonDocument::fromJson(run.out.toUtf8()).object().value(QStringLiteral("rows")).toArray())
            list << row.toObject().value(QStringLiteral("status")).toString();
        return list;
    };

    // Without --skip-bad, the three bad files are refused and the good one is reported as not
    // added, because nothing is imported.
    const CliRun stopped = archive.import(QStringList{QStringLiteral("--json")} + files);
    EXPECT_EQ(stopped.exitCode, cli::Failure);
    EXPECT_EQ(statuses(stopped), (QStringList{QStringLiteral("refused"), QStringLiteral("refused"),
                                              QStringLiteral("refused"), QStringLiteral("not added")}));

    // With --skip-bad, the three bad files are skipped and only 50.txt is added as one roll with
    // one frame, and errors stays empty because skipping is not an error.
    const CliRun skipped = archive.import(QStringList{QStringLiteral("--json"), QStringLiteral("--skip-bad")} + files);
    EXPECT_EQ(skipped.exitCode, cli::Success) << skipped.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(skipped.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("imported")), QJsonValue(true));
    EXPECT_EQ(json.value(QStringLiteral("rolls")).toInt(), 1);
    EXPECT_EQ(json.value(QStringLiteral("frames")).toInt(), 1);
    EXPECT_EQ(json.value(QStringLiteral("errors")).toArray(), QJsonArray());
    EXPECT_EQ(statuses(skipped), (QStringList{QStringLiteral("skipped"), QStringLiteral("skipped"),
                                              QStringLiteral("skipped"), QStringLiteral("added")}));
    // Row 2 belongs to the unreadable CSV file, the third file given.
    const QJsonObject unreadable = json.value(QStringLiteral("rows")).toArray().at(2).toObject();
    EXPECT_EQ(unreadable.value(QStringLiteral("problem")).toString(), QStringLiteral("cannot be read"));
    EXPECT_TRUE(unreadable.value(QStringLiteral("error")).toString().contains(QStringLiteral("line 4")));
    for (const QString& file : {three, unrecognised, bad})
        EXPECT_TRUE(skipped.err.contains(file)) << qPrintable(file);
    EXPECT_TRUE(skipped.err.contains(QStringLiteral("Skipped 3 of 4 files")));

    // Runs without the fixture's settings against a database path that does not exist, and the
    // failure becomes the single entry of the errors array.
    const CliRun noDatabase = RunCli({QStringLiteral("--json"), QStringLiteral("import"), QStringLiteral("--db"),
                                      archive.dir.path(QStringLiteral("none.rkdb")), good});
    EXPECT_EQ(noDatabase.exitCode, cli::Failure);
    EXPECT_EQ(QJsonDocument::fromJson(noDatabase.out.toUtf8()).object().value(QStringLiteral("errors")).toArray().size(), 1);
}

// The add itself fails (the commit is refused, as by a full disk): the rows are still
// reported, the good ones as not added, with the adder's failure in its own words.
TEST(ExchangeImportCommand, AFailedAddReportsEveryRowAndStoresNothing)
{
    TCliArchive archive;
    const QString three = archive.dir.path(QStringLiteral("3.txt"));
    const QString good = archive.dir.path(QStringLiteral("50.txt"));
    rktest::writeFile(good, "100\t\tc\r\n\r\n");
    // The lambda runs at once, so hooks exists only for this import and is gone before the rolls
    // are listed below.
    const CliRun run = [&] {
        std::atomic<bool> inserted = false;
        rktest::ConnectionHooks hooks;
        // refuseCommit returns true only after afterInsert has run, so a commit is refused only
        // once something has been inserted.
        hooks.afterInsert = [&](const char*) { inserted = true; };
        hooks.refuseCommit = [&] { return inserted.load(); };
        return archive.import({QStringLiteral("--json"), QStringLiteral("--skip-bad"), three, good});
    }();
    // Although --skip-bad is given, the refused commit ends as Refused with imported false: 3.txt
    // is skipped and 50.txt is reported as not added.
    EXPECT_EQ(run.exitCode, cli::Refused);
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("imported")), QJsonValue(false));
    QStringList statuses;
    for (const QJsonValue row : json.value(QStringLiteral("rows")).toArray())
        statuses << row.toObject().value(QStringLiteral("status")).toString();
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("skipped"), QStringLiteral("not added")}));
    const QJsonArray errors = json.value(QStringLiteral("errors")).toArray();
    ASSERT_EQ(errors.size(), 1);
    // There is one error, in the adder's words, ending with the note that nothing was stored and
    // carrying no "Error - " kind; stderr ends with the same text.
    EXPECT_TRUE(errors.at(0).toString().endsWith(QStringLiteral("None of the rolls and frames were stored.")))
        << qPrintable(errors.at(0).toString());
    EXPECT_FALSE(errors.at(0).toString().contains(QStringLiteral("Error - "))) << qPrintable(errors.at(0).toString());
    EXPECT_TRUE(run.err.endsWith(errors.at(0).toString() + QLatin1Char('\n'))) << qPrintable(run.err);

    const CliRun rolls = RunCli({QStringLiteral("--json"), QStringLiteral("db"), QStringLiteral("rolls"), archive.database});
    EXPECT_EQ(QJsonDocument::fromJson(rolls.out.toUtf8()).array().size(), 2);
}

TEST(ExchangeImportCommand, AFileThatCannotBeReadAddsNothing)
{
    TCliArchive archive;
    const QString good = archive.dir.path(QStringLiteral("50.txt"));
    const QString bad = archive.dir.path(QStringLiteral("51.csv"));
    rktest::writeFile(good, "100\t\tc\r\n\r\n");
    rktest::writeFile(bad, "Film speed,Film number,Camera ID\r\n100,51,___\r\nFrame number\r\nx\r\n");
    // The good file comes first, yet nothing is stored, because the unreadable file stops the
    // whole import.
    const CliRun result = archive.import({good, bad});
    EXPECT_EQ(result.exitCode, cli::Failure);
    EXPECT_TRUE(result.err.contains(QLatin1Char('"') + bad + QStringLiteral("\", line 4"))) << qPrintable(result.err);
    EXPECT_FALSE(result.err.contains(QStringLiteral("Error - "))) << qPrintable(result.err);
    const CliRun rolls = RunCli({QStringLiteral("--json"), QStringLiteral("db"), QStringLiteral("rolls"), archive.database});
    EXPECT_EQ(QJsonDocument::fromJson(rolls.out.toUtf8()).array().size(), 2);
}

TEST(ExchangeExportCommand, WritesFilesAndSaysSo)
{
    TCliArchive archive;
    // %n in the --out path is replaced by each roll number, so each roll gets its own directory,
    // and the export creates those directories.
    const CliRun result = RunCli({QStringLiteral("export"), QStringLiteral("--db"), archive.database,
                                  QStringLiteral("--format"), QStringLiteral("softtalk"), QStringLiteral("--rolls"),
                                  QStringLiteral("all"), QStringLiteral("--out"),
                                  archive.dir.path(QStringLiteral("out/%n/roll.sdf"))});
    EXPECT_EQ(result.exitCode, cli::Success) << result.err.toStdString();
    // Plain output lists each written file with native separators, in roll order, followed by the
    // success line.
    EXPECT_EQ(result.out, QDir::toNativeSeparators(archive.dir.path(QStringLiteral("out/3/roll.sdf"))) + QStringLiteral("\n")
                              + QDir::toNativeSeparators(archive.dir.path(QStringLiteral("out/12/roll.sdf")))
                              + QStringLiteral("\nData exported successfully\n"));
    // The softTALK file for roll 12 carries that number in its filmno line.
    EXPECT_TRUE(rktest::readFile(archive.dir.path(QStringLiteral("out/12/roll.sdf"))).contains("filmno=12\r\n"));

    const CliRun csv = RunCli({QStringLiteral("export"), QStringLiteral("--db"), archive.database,
                               QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--rolls"),
                               QStringLiteral("12"), QStringLiteral("--out"), archive.dir.path(QStringLiteral("a.csv"))});
    EXPECT_EQ(csv.exitCode, cli::Success);
    // CSV output splits the file name: a.csv becomes a_Frames.csv here and a_Rolls.csv, as the
    // later failure shows, and its header fields are quoted and separated by semicolons.
    EXPECT_TRUE(rktest::readFile(archive.dir.path(QStringLiteral("a_Frames.csv"))).startsWith("\"RollNumber\";"));
}

TEST(ExchangeExportCommand, FailuresEndWithTheirMessage)
{
    TCliArchive archive;
    const auto exportTo = [&](const QString& format, const QString& rolls, const QString& out) {
        return RunCli({QStringLiteral("export"), QStringLiteral("--db"), archive.database, QStringLiteral("--format"),
                       format, QStringLiteral("--rolls"), rolls, QStringLiteral("--out"), out});
    };
    // Neither roll 98 nor roll 99 is stored, so the export fails without printing the success
    // line.
    const CliRun none = exportTo(QStringLiteral("photosecretary"), QStringLiteral("98,99"), archive.dir.path(QStringLiteral("n.txt")));
    EXPECT_EQ(none.exitCode, cli::Failure);
    EXPECT_FALSE(none.out.contains(QStringLiteral("Data exported successfully")));

    // A plain file named blocker makes it impossible to create blocker/sub as a directory.
    rktest::writeFile(archive.dir.path(QStringLiteral("blocker")), "x");
    const CliRun directory = exportTo(QStringLiteral("softtalk"), QStringLiteral("3"),
                                      archive.dir.path(QStringLiteral("blocker/sub/r.sdf")));
    EXPECT_EQ(directory.exitCode, cli::Failure);
    EXPECT_TRUE(directory.err.contains(QStringLiteral("Could not create the directory")));

    // For CSV a missing directory is not created, so the failure names r_Rolls.csv as the file
    // that can't be created.
    const CliRun file = exportTo(QStringLiteral("csv"), QStringLiteral("3"), archive.dir.path(QStringLiteral("missing/r.csv")));
    EXPECT_EQ(file.exitCode, cli::Failure);
    EXPECT_TRUE(file.err.startsWith(QStringLiteral("Can't create ") + archive.dir.path(QStringLiteral("missing/r_Rolls.csv"))))
        << file.err.toStdString();

    // A directory as CSV name would give "_Rolls.csv" inside it.
    QDir(archive.dir.path()).mkdir(QStringLiteral("outdir"));
    // The export must fail and write nothing into outdir.
    const CliRun directoryName = exportTo(QStringLiteral("csv"), QStringLiteral("3"), archive.dir.path(QStringLiteral("outdir/")));
    EXPECT_EQ(directoryName.exitCode, cli::Failure);
    EXPECT_TRUE(QDir(archive.dir.path(QStringLiteral("outdir"))).isEmpty());

    // An unknown format and a roll list holding a non-number are both usage errors.
    EXPECT_EQ(exportTo(QStringLiteral("mv1"), QStringLiteral("3"), QStringLiteral("x")).exitCode, cli::UsageError);
    EXPECT_EQ(exportTo(QStringLiteral("csv"), QStringLiteral("3,x"), QStringLiteral("x")).exitCode, cli::UsageError);
}

TEST(ExchangeExportCommand, AMissingRollStopsTheExportInEveryFormat)
{
    TCliArchive archive;
    // For each format, roll 0 alone and the list 3,99 must both fail; roll 3 exists, yet nothing
    // is written for it either.
    for (const char* format : {"csv", "softtalk", "photosecretary"}) {
        for (const char* rolls : {"0", "3,99"}) {
            SCOPED_TRACE(std::string(format) + " " + rolls);
            const QString out = archive.dir.path(QStringLiteral("out"));
            const CliRun run = RunCli({QStringLiteral("export"), QStringLiteral("--db"), archive.database,
                                       QStringLiteral("--format"), QString::fromLatin1(format), QStringLiteral("--rolls"),
                                       QString::fromLatin1(rolls), QStringLiteral("--out"), out + QStringLiteral("/x.txt")});
            EXPECT_EQ(run.exitCode, cli::Failure);
            EXPECT_EQ(run.out, QString());
            // The missing roll is the last item of the list: section(',', -1) gives 0 for "0" and
            // 99 for "3,99".
            EXPECT_EQ(run.err, QStringLiteral("Roll %1 is not in the database; nothing was exported\n")
                                   .arg(QString::fromLatin1(rolls).section(QLatin1Char(','), -1)));
            // Not even the output directory exists afterwards, so no file was written, not even
            // the one for roll 3.
            EXPECT_FALSE(QFileInfo::exists(out));
        }
    }
}

TEST(ExchangeExportCommand, JsonListsTheFilesWrittenAlsoWhenTheExportStopsPartWay)
{
    TCliArchive archive;
    const auto exportJson = [&](const QString& out) {
        const CliRun run = RunCli({QStringLiteral("--json"), QStringLiteral("export"), QStringLiteral("--db"),
                                   archive.database, QStringLiteral("--format"), QStringLiteral("softtalk"),
                                   QStringLiteral("--rolls"), QStringLiteral("3,12"), QStringLiteral("--out"), out});
        // Returns the run together with its parsed JSON object so that each call can be unpacked
        // by structured binding.
        return std::pair(run, QJsonDocument::fromJson(run.out.toUtf8()).object());
    };
    const auto [done, doneJson] = exportJson(archive.dir.path(QStringLiteral("r.sdf")));
    EXPECT_EQ(done.exitCode, cli::Success);
    EXPECT_EQ(doneJson.value(QStringLiteral("success")), QJsonValue(true));
    // Without %n the roll number goes before the extension, so r.sdf gives r3.sdf and r12.sdf.
    EXPECT_EQ(doneJson.value(QStringLiteral("files")).toArray(),
              QJsonArray({archive.dir.path(QStringLiteral("r3.sdf")), archive.dir.path(QStringLiteral("r12.sdf"))}));

    // A directory named s12.sdf blocks the second file, so the export stops after writing s3.sdf.
    QDir(archive.dir.path()).mkdir(QStringLiteral("s12.sdf"));
    const auto [stopped, stoppedJson] = exportJson(archive.dir.path(QStringLiteral("s.sdf")));
    EXPECT_EQ(stopped.exitCode, cli::Failure);
    EXPECT_EQ(stoppedJson.value(QStringLiteral("success")), QJsonValue(false));
    // The JSON lists only the file written before the stop, and that file stays on disk.
    EXPECT_EQ(stoppedJson.value(QStringLiteral("files")).toArray(), QJsonArray({archive.dir.path(QStringLiteral("s3.sdf"))}));
    EXPECT_TRUE(stoppedJson.value(QStringLiteral("error")).toString().startsWith(QStringLiteral("Can't create ")));
    EXPECT_TRUE(QFile::exists(archive.dir.path(QStringLiteral("s3.sdf"))));
}
