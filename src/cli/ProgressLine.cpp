/*
 * Keeps one progress line on err that each text overwrites, enabled only when err is a terminal
 * and --json is off. m_shownLength records what is on screen, so show can clear leftovers and end
 * writes a newline only after something was shown. The destructor calls end.
 */
#include "cli/ProgressLine.h"

namespace cli {

ProgressLine::ProgressLine(CliContext& context)
    : m_context(context)
    , m_enabled(context.errIsTerminal && !context.json)
{
}

ProgressLine::~ProgressLine()
{
    end();
}

void ProgressLine::show(const QString& text)
{
    if (!m_enabled)
        return;
    // Spaces rather than a terminal's erase sequence: every console understands them.
    m_context.err << "\r" << text;
    // After "Adding 120/300" (14 characters), showing "Done" (4) writes 10 spaces.
    if (m_shownLength > text.size())
        m_context.err << QString(m_shownLength - text.size(), QLatin1Char(' '));
    m_context.err.flush();
    m_shownLength = text.size();
}

void ProgressLine::end()
{
    if (m_shownLength < 0)
        return;
    m_context.err << "\n";
    m_context.err.flush();
    m_shownLength = -1;
}

TAddProgress addProgressPrinter(ProgressLine& line)
{
    if (!line.enabled())
        return {};
    return [&line](AddStage stage, int done, int total) {
        line.show(AddStageText(stage) + QLatin1Char(' ') + AddCountText(done, total));
    };
}

}  // namespace cli
