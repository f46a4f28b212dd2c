/*
 * Drives runCli in-process through RunCli and checks the exit code and which stream gets the text
 * for three situations: usage errors the parser catches, help asked for in general or for one
 * command, and usage errors a command reports itself. Each table case runs on its own.
 * SCOPED_TRACE labels each case with its arguments, so a failing expectation points at its row.
 */
#include "CliRunner.h"

#include <gtest/gtest.h>

TEST(Cli, UsageErrorsExitWithTwoAndExplainOnStderr)
{
    struct Case
    {
        QStringList arguments;
        QString errorText;
    };
    const Case cases[] = {
        {{}, QStringLiteral("Usage: rollkeeper-cli")},
        {{QStringLiteral("no-such-command")}, QStringLiteral("Unknown command: no-such-command")},
        {{QStringLiteral("decode"), QStringLiteral("--port")}, QStringLiteral("Missing value after --port")},
        {{QStringLiteral("download"), QStringLiteral("--bogus")}, QStringLiteral("Unknown option 'bogus'")},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE takes a std::string here, so the joined arguments are converted before they
        // label any failure in this iteration.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, cli::UsageError);
        // A usage error must leave stdout empty, so a script that reads stdout never takes the
        // error for output.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.errorText)) << run.err.toStdString();
    }
}

TEST(Cli, HelpNamesTheCommandAndGoesToStdout)
{
    const CliRun general = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(general.exitCode, cli::Success);
    // General help must list commands made of two words, such as camera data-size, so the parser's
    // help reaches nested commands.
    EXPECT_TRUE(general.out.contains(QStringLiteral("camera data-size")));

    // The help of a command with words of its own, asked for after them.
    const CliRun command = RunCli({QStringLiteral("camera"), QStringLiteral("data-size"),
                                   QStringLiteral("--help")});
    EXPECT_EQ(command.exitCode, cli::Success);
    // Putting --help after the command's own words must still print that command's help at the
    // very start of stdout, not the general help.
    EXPECT_TRUE(command.out.startsWith(QStringLiteral("Usage: rollkeeper-cli camera data-size")))
        << command.out.toStdString();
}

// A usage error caught by the command itself (not by the parser) shows the same help,
// naming the command rather than the path of whatever executable runs it.
TEST(Cli, UsageErrorsOfACommandNameItsWords)
{
    struct Case
    {
        QStringList arguments;
        const char* usage;
    };
    const Case cases[] = {
        {{QStringLiteral("db"), QStringLiteral("create")}, "db create"},
        {{QStringLiteral("db"), QStringLiteral("frames"), QStringLiteral("a.rkdb")}, "db frames"},
        {{QStringLiteral("export")}, "export"},
        {{QStringLiteral("import")}, "import"},
        {{QStringLiteral("decode")}, "decode"},
        {{QStringLiteral("download"), QStringLiteral("stray")}, "download"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usage);
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, cli::UsageError);
        // Every command prints the same usage heading built from the case's words; for example,
        // arg() turns "db frames" into "Usage: rollkeeper-cli db frames [options]".
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: rollkeeper-cli %1 [options]").arg(QLatin1String(c.usage))))
            << run.err.toStdString();
    }
}
