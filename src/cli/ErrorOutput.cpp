#include "cli/ErrorOutput.h"

#include "db/DatabaseErrors.h"

#include <QDir>

namespace cli {

QString errorText(const ERKError& error)
{
    const auto* databaseError = dynamic_cast<const EDatabaseError*>(&error);
    return oneLine(databaseError ? databaseError->reason() : error.message());
}

QString oneLine(const QString& text)
{
    QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines.join(QLatin1Char(' '));
}

void printError(CliContext& context, const QString& text)
{
    context.err << oneLine(text) << "\n";
}

QString openFailureText(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Can't open %1: %2").arg(QDir::toNativeSeparators(fileName), reason);
}

void printOpenFailure(const QString& fileName, const ERKError& error, CliContext& context)
{
    printError(context, openFailureText(fileName, errorText(error)));
}

}  // namespace cli
