#pragma once

// Runs one rollkeeper-cli command line, or one command's body, in-process and keeps
// what it printed.

#include "cli/Command.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs body with a context that writes into the run's texts; body gives the exit code.
template <typename Body>
CliRun RunInCliContext(Body body)
{
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    cli::CliContext context{out, err};
    run.exitCode = body(context);
    out.flush();
    err.flush();
    return run;
}

inline CliRun RunCli(const QStringList& arguments)
{
    return RunInCliContext([&](cli::CliContext& context) { return cli::runCli(arguments, context); });
}
