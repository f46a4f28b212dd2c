/*
 * Turns the camera link's outcomes into user texts through RKText(): an operation's result code,
 * the detail of what the line showed, and the state of the shooting-data memory. Each function
 * only picks and fills a translated source text; none talks to the camera. The result message and
 * the detail text are shown together, the detail under the message.
 */
#include "camera/CameraTexts.h"

#include "camera/CameraDetail.h"

#include "model/Texts.h"

QString CameraResultMessage(uint8_t resultCode)
{
    // Codes 3, 4 and 6 to 10 share one message. A code listed nowhere, such as 16 or above, gets
    // the unknown-code text, which differs from the text of 15.
    switch (resultCode) {
    case 0: return QString();
    case 1: return RKText(rktext::CouldNotOpenPort);
    case 2: return RKText(rktext::OperationCancelled);
    case 5: return RKText(rktext::CameraReportedError);
    case 3: case 4: case 6: case 7: case 8: case 9: case 10:
        return RKText(rktext::NoExpectedData);
    case 11: return RKText(rktext::DataSettingsNotStored);
    case 12: return RKText(rktext::ShootingDataPresentCantWrite);
    case 13: return RKText(rktext::NoShootingDataPresent);
    case 14: return RKText(rktext::DeleteFailed);
    case 15: return RKText(rktext::UnknownErrorOccured);
    default: return RKText(rktext::UnknownErrorCode);
    }
}

QString CameraDetailText(const CameraDetail& detail)
{
    using Kind = CameraDetail::Kind;
    // Built for every kind, used only by those naming a command; e.g. CQ becomes "CQ" with its
    // quotes.
    const QString command = QLatin1Char('"') + detail.command + QLatin1Char('"');
    switch (detail.kind) {
    case Kind::None: return QString();
    case Kind::NoPort: return RKText(rktext::DetailNoPort);
    case Kind::PortNotOpened:
        return RKText(rktext::DetailPortNotOpened).arg(detail.port, detail.reason);
    // The not-opened line comes first, then the permission line on a new line, so the system's own
    // reason stays visible.
    case Kind::PortNotPermitted:
        // Debian names the group "dialout"; a device whose group the system cannot name
        // still most likely belongs to it.
        return RKText(rktext::DetailPortNotOpened).arg(detail.port, detail.reason) + QLatin1Char('\n')
               + RKText(rktext::DetailPortNotPermitted)
                     .arg(detail.port, detail.group.isEmpty() ? QStringLiteral("dialout") : detail.group);
    case Kind::NoReply: return RKText(rktext::DetailNoReply).arg(command);
    case Kind::ReplyCutShort:
        // Each chained arg() fills the lowest remaining placeholder. Command OQ, received 1,
        // expected 3 gives: The reply to "OQ" stopped after 1 of 3 bytes.
        return RKText(rktext::DetailReplyCutShort)
            .arg(command)
            .arg(detail.received)
            .arg(detail.expected);
    case Kind::ErrorStatus: return RKText(rktext::DetailErrorStatus).arg(command);
    case Kind::NotAcknowledged: return RKText(rktext::DetailNotAcknowledged).arg(command);
    case Kind::NotStored: return RKText(rktext::DetailNotStored).arg(command);
    case Kind::DataPresent: return RKText(rktext::DetailDataPresent);
    case Kind::DataStillPresent: return RKText(rktext::DetailDataStillPresent);
    case Kind::Undecodable: return RKText(rktext::DetailUndecodable).arg(detail.reason);
    // Shown as is. It is empty when the thread caught something that was not a std::exception.
    case Kind::Unexpected: return detail.reason;
    }
    // Reached only for a kind value that matches no enumerator.
    return QString();
}

QString ShootingDataStatusText(bool shootingDataPresent,
                               const std::optional<RollFrameCount>& counts)
{
    // Without counts the plain present text stands alone, and a zero in either count gives no
    // numbers.
    if (!shootingDataPresent)
        return RKText(rktext::ShootingDataNotPresent);
    QString text = RKText(rktext::ShootingDataPresent);
    if (!counts)
        return text;
    if (counts->Rolls == 0 || counts->Frames == 0)
        return text + RKText(rktext::NoFramesRecorded);
    // Singular or plural is chosen for each count on its own; Rolls 1 and Frames 36 pick
    // RollFrames, giving " (1 roll, 36 frames)".
    const char* format = counts->Rolls == 1
                             ? (counts->Frames == 1 ? rktext::RollFrame : rktext::RollFrames)
                             : (counts->Frames == 1 ? rktext::RollsFrame : rktext::RollsFrames);
    // The counts fill the two "%u" in turn; a translation cannot bring in other
    // conversions that way.
    QString counted = RKText(format);
    for (const uint16_t count : {counts->Rolls, counts->Frames}) {
        // Each pass replaces the first "%u" left, so rolls fill the first one. A translation
        // lacking a "%u" simply drops that count.
        const qsizetype at = counted.indexOf(QLatin1String("%u"));
        if (at >= 0)
            counted.replace(at, 2, QString::number(count));
    }
    return text + counted;
}
