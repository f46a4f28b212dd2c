#include "cli/ErrorOutput.h"
#include "cli/CliTexts.h"

#include "db/DatabaseErrors.h"

#include <QDir>

namespace cli {

QString errorText(const ERKError& error)
{
    return oneLine(error.reason());
}

QString oneLine(const QString& text)
{
    QString line;
    for (const QString& part : text.split(QLatin1Char('\n'))) {
        const QString words = part.simplified();
        if (words.isEmpty())
            continue;
        // A line that ends a sentence or opens a list is followed as a sentence would be;
        // any other line was a part of its own, such as the row an error is about.
        if (!line.isEmpty())
            line += QString(QStringLiteral(".:!?")).contains(line.back()) ? QStringLiteral(" ") : QStringLiteral("; ");
        line += words;
    }
    return line;
}

void printError(CliContext& context, const QString& text)
{
    context.err << oneLine(text) << "\n";
}

QString openFailureText(const QString& fileName, const QString& reason)
{
    return RKText(text::CantOpen).arg(QDir::toNativeSeparators(fileName), reason);
}

void printOpenFailure(const QString& fileName, const ERKError& error, CliContext& context)
{
    printError(context, openFailureText(fileName, errorText(error)));
}

}  // namespace cli
