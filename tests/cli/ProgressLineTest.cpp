#include "cli/ProgressLine.h"

#include <gtest/gtest.h>

namespace {

QString progressOutput(bool terminal, bool json)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    cli::CliContext context{outStream, errStream};
    context.errIsTerminal = terminal;
    context.json = json;
    {
        cli::ProgressLine line(context);
        line.show(QStringLiteral("Adding frames 10/300"));
        line.show(QStringLiteral("Adding frames 9/9"));
        line.end();
        line.end();
        line.show(QStringLiteral("again"));
    }  // ends the line it left open
    errStream.flush();
    EXPECT_EQ(out, QString());
    return err;
}

// A shorter text leaves nothing of the longer one before it; the line is ended once.
TEST(ProgressLine, OverwritesItsLineOnATerminalOnly)
{
    EXPECT_EQ(progressOutput(true, false),
              QStringLiteral("\rAdding frames 10/300\rAdding frames 9/9   \n\ragain\n"));
    EXPECT_EQ(progressOutput(false, false), QString());
    EXPECT_EQ(progressOutput(true, true), QString());
}

}  // namespace
