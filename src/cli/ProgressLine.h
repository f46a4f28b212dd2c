#pragma once

// The progress of a long operation ("Downloading 40%", "Adding frames 120/300") as one
// line on stderr that each new text overwrites. Shown only when stderr is a terminal and
// no --json output was asked for: a script or a log file gets no progress at all.
//
// Used on the thread that runs the command; not thread-safe.

#include "cli/Command.h"

#include "db/DatabaseAdder.h"

#include <QString>

namespace cli {

class ProgressLine
{
public:
    explicit ProgressLine(CliContext& context);
    // Ends the line, when anything was shown.
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Whether texts are shown at all; a caller may spare itself the work of making them.
    bool enabled() const { return m_enabled; }
    // Replaces the line's text. What a longer text before left over is cleared.
    void show(const QString& text);
    // Ends the line, so that what is printed next starts on a line of its own.
    void end();

private:
    CliContext& m_context;
    bool m_enabled;
    qsizetype m_shownLength = -1;  // -1: nothing shown since the last end()
};

// The adder's progress ("Adding frames to database 120/300") shown on the line; an empty
// receiver when the line shows nothing, so that the adder is not even connected.
TAddProgress addProgressPrinter(ProgressLine& line);

}  // namespace cli
