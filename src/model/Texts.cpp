/*
 * Translates in the "Rollkeeper" context and converts line breaks for windows.
 */
#include "model/Texts.h"

#include <QCoreApplication>

QString RKText(const char* sourceText)
{
    return QCoreApplication::translate("Rollkeeper", sourceText);
}

QString WindowText(const QString& text)
{
    QString shown = text;
    // Folds CR LF first, so an existing "\r\n" does not become "\r\r\n".
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
