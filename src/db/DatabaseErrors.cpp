#include "DatabaseErrors.h"

#include "db/DbTexts.h"

#include <QDir>
#include <QRegularExpression>

namespace {

template <class TKind>
[[noreturn]] void throwKind(const QString& message, const QString& reason,
                            void (*setReason)(EDatabaseError&, const QString&))
{
    TKind error(message);
    setReason(error, reason);
    throw error;
}

}  // namespace

void RethrowWithStage(const EDatabaseError& error, const QString& stage)
{
    const QString message = stage + error.describe();
    const auto setReason = [](EDatabaseError& target, const QString& reason) {
        target.m_reason = reason;
    };
    const QString& kind = error.kind();
    const QString& reason = error.reason();
    if (kind == QLatin1String("EKeyViolation"))
        throwKind<EKeyViolation>(message, reason, setReason);
    if (kind == QLatin1String("ERelationshipViolation"))
        throwKind<ERelationshipViolation>(message, reason, setReason);
    if (kind == QLatin1String("ERequiredValueMissing"))
        throwKind<ERequiredValueMissing>(message, reason, setReason);
    if (kind == QLatin1String("EValueRejected"))
        throwKind<EValueRejected>(message, reason, setReason);
    if (kind == QLatin1String("EDatabaseBusy"))
        throwKind<EDatabaseBusy>(message, reason, setReason);
    if (kind == QLatin1String("EDatabaseReadOnly"))
        throwKind<EDatabaseReadOnly>(message, reason, setReason);
    if (kind == QLatin1String("EDiskFull"))
        throwKind<EDiskFull>(message, reason, setReason);
    if (kind == QLatin1String("EDatabaseCorrupt"))
        throwKind<EDatabaseCorrupt>(message, reason, setReason);
    if (kind == QLatin1String("EDatabaseExists"))
        throwKind<EDatabaseExists>(message, reason, setReason);
    throwKind<EDatabaseError>(message, reason, setReason);
}

QString ErrorReason(const ERKError& error)
{
    const auto* databaseError = dynamic_cast<const EDatabaseError*>(&error);
    return databaseError ? databaseError->reason() : error.message();
}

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
