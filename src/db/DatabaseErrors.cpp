#include "DatabaseErrors.h"

#include "db/DbTexts.h"

#include <QDir>
#include <QRegularExpression>

QString DatabaseFailureCause(const QString& kind, const QString& fileName)
{
    if (kind == QLatin1String("EDatabaseReadOnly"))
        return RKText(rktext::DatabaseReadOnly);
    if (kind == QLatin1String("EDiskFull"))
        return RKText(rktext::DiskFull);
    if (kind == QLatin1String("EDatabaseBusy"))
        return RKText(rktext::DatabaseLocked);
    if (kind == QLatin1String("EDatabaseCorrupt"))
    {
        // Quoted for a shell when the name needs it, so the command can be copied as shown.
        QString file = QDir::toNativeSeparators(fileName);
        if (file.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9_./\\\\:+-]"))))
            file = QLatin1Char('"') + file + QLatin1Char('"');
        return RKText(rktext::DatabaseDamaged).arg(file);
    }
    return {};
}
