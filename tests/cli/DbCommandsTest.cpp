/*
 * Exercises the db create, db rolls and db frames commands against real database files in
 * temporary folders, with rows inserted directly through runSql. The tests check five things.
 * Create refuses an existing file unless forced. The listings print every stored column as
 * tab-separated lines or as JSON. Bad input fails with one plain line on stderr. Line breaks and
 * tabs inside values are escaped. Reading commands leave the file's bytes unchanged.
 */
#include "CliRunner.h"

#include "DbFixture.h"

#include <QFile>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using rktest::runSql;

TEST(DbCommands, CreateRefusesToOverwriteUnlessForced)
{
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("my rolls.rkdb"));
    // The path contains a space, so it must pass through as a single argument.
    EXPECT_EQ(RunCli({QStringLiteral("db"), QStringLiteral("create"), file}).exitCode, cli::Success);
    runSql(file, "INSERT INTO Rolls(RollNumber) VALUES(1)");

    const CliRun again = RunCli({QStringLiteral("db"), QStringLiteral("create"), file});
    EXPECT_EQ(again.exitCode, cli::Failure);
    EXPECT_TRUE(again.err.startsWith(QStringLiteral("Couldn't create \"") + file + QLatin1Char('"')));
    // Two newlines mean a header line plus the one inserted roll, so the refused create left the
    // data in place.
    EXPECT_EQ(RunCli({QStringLiteral("db"), QStringLiteral("rolls"), file}).out.count(QLatin1Char('\n')), 2);

    EXPECT_EQ(RunCli({QStringLiteral("db"), QStringLiteral("create"), file, QStringLiteral("--force")}).exitCode,
              cli::Success);
    // After the forced create only the header line remains, so --force replaced the old contents.
    EXPECT_EQ(RunCli({QStringLiteral("db"), QStringLiteral("rolls"), file}).out.count(QLatin1Char('\n')), 1);
}

TEST(DbCommands, RollsAndFramesShowEveryColumnAsStored)
{
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("a.rkdb"));
    RunCli({QStringLiteral("db"), QStringLiteral("create"), file});
    // The Rolls insert has no column list and so supplies six values, matching the six keys the
    // JSON object must have. The frames are inserted as 2 then 1, and the listing must sort them.
    runSql(file, "INSERT INTO Rolls VALUES(7,'Ann','F100','400','',NULL);"
                 "INSERT INTO Frames(RollNumber,FrameNumber,Aperture,Date) VALUES(7,2,'f2.8','2004-07-09'),(7,1,'f4',NULL)");

    const CliRun rolls = RunCli({QStringLiteral("--json"), QStringLiteral("db"), QStringLiteral("rolls"), file});
    ASSERT_EQ(rolls.exitCode, cli::Success) << qPrintable(rolls.err);
    const QJsonObject roll = QJsonDocument::fromJson(rolls.out.toUtf8()).array().at(0).toObject();
    EXPECT_EQ(roll.value(QStringLiteral("RollNumber")).toInt(), 7);
    // The fallback x tells an empty string apart from a missing or non-string value. The empty
    // Comment must stay an empty string, while the NULL Date must come out as JSON null.
    EXPECT_EQ(roll.value(QStringLiteral("Comment")).toString(QStringLiteral("x")), QString());
    EXPECT_TRUE(roll.value(QStringLiteral("Date")).isNull());
    EXPECT_EQ(roll.size(), 6);

    const CliRun frames = RunCli({QStringLiteral("db"), QStringLiteral("frames"), file, QStringLiteral("--roll"), QStringLiteral("7")});
    ASSERT_EQ(frames.exitCode, cli::Success) << qPrintable(frames.err);
    const QStringList lines = frames.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // The header has 17 tab-separated fields. For both frames the third field is empty, and field
    // 14 holds the date exactly as it was inserted.
    EXPECT_EQ(lines.at(0).split(QLatin1Char('\t')).size(), 17);
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("7\t1\t\tf4\t")));
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("7\t2\t\tf2.8\t")));
    EXPECT_EQ(lines.at(2).split(QLatin1Char('\t')).at(14), QStringLiteral("2004-07-09"));
}

TEST(DbCommands, BadInputFailsWithAMessage)
{
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("a.rkdb"));
    const QString text = dir.path(QStringLiteral("notes.txt"));
    rktest::writeFile(text, "not a database");
    RunCli({QStringLiteral("db"), QStringLiteral("create"), file});
    struct Case
    {
        QStringList arguments;
        int exitCode;
        QByteArray errPart;
    };
    // The failures cover a text file, a missing path, a directory given to rolls and to create,
    // and a roll the database lacks. The last two cases are usage errors: a missing --roll and a
    // missing file argument.
    const Case cases[] = {
        {{QStringLiteral("db"), QStringLiteral("rolls"), text}, cli::Failure, "Can't open"},
        {{QStringLiteral("db"), QStringLiteral("rolls"), dir.path(QStringLiteral("none.rkdb"))}, cli::Failure, "does not exist"},
        {{QStringLiteral("db"), QStringLiteral("rolls"), dir.path()}, cli::Failure, "Can't open " + dir.path().toUtf8() + ": It is a directory\n"},
        {{QStringLiteral("db"), QStringLiteral("create"), dir.path()}, cli::Failure, ": It is a directory\n"},
        {{QStringLiteral("db"), QStringLiteral("frames"), file, QStringLiteral("--roll"), QStringLiteral("3")}, cli::Failure, "no roll 3"},
        {{QStringLiteral("db"), QStringLiteral("frames"), file}, cli::UsageError, "--roll N"},
        {{QStringLiteral("db"), QStringLiteral("create")}, cli::UsageError, "one database file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.arguments.join(QLatin1Char(' '))));
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errPart))) << qPrintable(run.err);
        // One plain line: no error kinds, no line break after a colon.
        if (c.exitCode == cli::Failure) {
            EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << qPrintable(run.err);
            // Messages carry no kind prefix and must not contain "exists"; "does not exist" passes
            // because it lacks the final s.
            EXPECT_FALSE(run.err.contains(QLatin1String("Error - ")) || run.err.contains(QLatin1String("exists")))
                << qPrintable(run.err);
        }
    }
    // The failed runs must not write anything: the text file keeps its bytes, and no none.rkdb is
    // created.
    EXPECT_EQ(rktest::readFile(text), QByteArray("not a database"));
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("none.rkdb"))));
}

TEST(DbCommands, RowsStayOnOneLineAndCreateReportsInJson)
{
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("a.rkdb"));
    // --json placed before db makes create answer with the file path exactly as given and created
    // set to true.
    const CliRun created = RunCli({QStringLiteral("--json"), QStringLiteral("db"), QStringLiteral("create"), file});
    ASSERT_EQ(created.exitCode, cli::Success);
    const QJsonObject object = QJsonDocument::fromJson(created.out.toUtf8()).object();
    EXPECT_EQ(object.value(QStringLiteral("file")).toString(), file);
    EXPECT_TRUE(object.value(QStringLiteral("created")).toBool());

    // char(10), char(9) and char(13, 10) put a line feed, a tab and a CR LF pair inside the
    // values. The listing must escape them as \n and \t, with the CR LF pair becoming a single \n,
    // so that each row stays on one line.
    runSql(file, "INSERT INTO Rolls(RollNumber, Comment) VALUES(7, 'first line' || char(10) || 'second' || char(9) || 'x');"
                 "INSERT INTO Frames(RollNumber, FrameNumber, Comment) VALUES(7, 1, 'a' || char(13, 10) || 'b')");
    const CliRun rolls = RunCli({QStringLiteral("db"), QStringLiteral("rolls"), file});
    EXPECT_EQ(rolls.out.count(QLatin1Char('\n')), 2) << qPrintable(rolls.out);
    EXPECT_TRUE(rolls.out.contains(QStringLiteral("\tfirst line\\nsecond\\tx\t")));
    const CliRun frames = RunCli({QStringLiteral("db"), QStringLiteral("frames"), file, QStringLiteral("--roll"), QStringLiteral("7")});
    EXPECT_EQ(frames.out.count(QLatin1Char('\n')), 2) << qPrintable(frames.out);
    EXPECT_TRUE(frames.out.contains(QStringLiteral("\ta\\nb\t")));
}

// Commands that only read leave the file byte for byte as it was; before, opening a
// rollback-journal file switched it to WAL.
TEST(DbCommands, ReadingCommandsLeaveTheFileAsItWas)
{
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("a.rkdb"));
    RunCli({QStringLiteral("db"), QStringLiteral("create"), file});
    runSql(file, "INSERT INTO Rolls(RollNumber) VALUES(7); INSERT INTO Frames(RollNumber, FrameNumber) VALUES(7, 1)");
    const QByteArray before = rktest::readFile(file);
    // Three reading commands: both listings and a softtalk export of roll 7, which writes its
    // output to a separate file in the folder.
    const QStringList commands[] = {
        {QStringLiteral("db"), QStringLiteral("rolls"), file},
        {QStringLiteral("db"), QStringLiteral("frames"), file, QStringLiteral("--roll"), QStringLiteral("7")},
        {QStringLiteral("export"), QStringLiteral("--db"), file, QStringLiteral("--format"), QStringLiteral("softtalk"),
         QStringLiteral("--rolls"), QStringLiteral("7"), QStringLiteral("--out"), dir.path(QStringLiteral("out%n.sdf"))},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(qPrintable(command.join(QLatin1Char(' '))));
        const CliRun run = RunCli(command);
        EXPECT_EQ(run.exitCode, cli::Success) << qPrintable(run.err);
        // The whole file is compared after each command. A -wal file must not appear either, since
        // it would show that the journal mode was switched to WAL.
        EXPECT_EQ(rktest::readFile(file), before);
        EXPECT_FALSE(QFile::exists(file + QStringLiteral("-wal")));
    }
}

}  // namespace
