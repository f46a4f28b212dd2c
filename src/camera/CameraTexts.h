#pragma once

// Every text of the camera link that a user sees: the messages of the operation result
// codes and the status of the camera's shooting-data memory. They are translatable
// source texts of the "Rollkeeper" context, turned into the user's language by RKText().

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace rktext {

inline constexpr char CouldNotOpenPort[] = QT_TRANSLATE_NOOP("Rollkeeper", "Could not open port");
inline constexpr char OperationCancelled[] = QT_TRANSLATE_NOOP("Rollkeeper", "Operation cancelled");
inline constexpr char NoExpectedData[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Camera did not return expected data or no camera attached");
inline constexpr char CameraReportedError[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Camera reported an error");
inline constexpr char DataSettingsNotStored[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Data settings not stored in camera. Possible cause: film present in camera");
inline constexpr char ShootingDataPresentCantWrite[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Shooting data present, can't write data settings");
inline constexpr char NoShootingDataPresent[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "No shooting data present");
inline constexpr char DeleteFailed[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Delete Shooting Data failed, possible cause: film present in camera");
inline constexpr char UnknownErrorOccured[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Unknown error occured");
inline constexpr char UnknownErrorCode[] = QT_TRANSLATE_NOOP("Rollkeeper", "Unknown error code");

// What was seen on the line (CameraDetailText). %1 is a command such as "CQ" or a port.
inline constexpr char DetailNoPort[] = QT_TRANSLATE_NOOP("Rollkeeper", "No camera port is set");
inline constexpr char DetailPortNotOpened[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Couldn't open %1: %2");
// %1: the port; %2: the group that grants serial devices (Debian's "dialout").
inline constexpr char DetailPortNotPermitted[] = QT_TRANSLATE_NOOP(
    "Rollkeeper",
    "You may not use %1: serial ports are open to the members of the group \"%2\" only. "
    "Join it with \"sudo usermod -aG %2 $USER\", then log out and in again.");
inline constexpr char DetailNoReply[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "No reply to %1 within one second");
inline constexpr char DetailReplyCutShort[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The reply to %1 stopped after %2 of %3 bytes");
inline constexpr char DetailErrorStatus[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The camera answered %1 with its error status");
inline constexpr char DetailNotAcknowledged[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The camera did not acknowledge %1");
inline constexpr char DetailNotStored[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The settings read back after %1 differ from those sent");
inline constexpr char DetailDataPresent[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "The camera holds shooting data; delete it before changing the data settings");
inline constexpr char DetailDataStillPresent[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The camera still holds shooting data after the erase");
inline constexpr char DetailUndecodable[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The shooting data could not be decoded: %1");

// Why a memory image cannot be decoded (DetailUndecodable's %1). %1: a size, a byte or
// a byte's position.
inline constexpr char ImageTooShort[] = QT_TRANSLATE_NOOP("Rollkeeper", "the image has %1 bytes, fewer than 6");
inline constexpr char ImageBadStart[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "the image does not begin with 0x61 but with 0x%1");
inline constexpr char ImageUnknownMode[] = QT_TRANSLATE_NOOP("Rollkeeper", "unknown recording mode 0x%1");
inline constexpr char ImageSpeedBeforeRoll[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "film speed at byte %1 before any roll header");
inline constexpr char ImageRollHeaderCut[] = QT_TRANSLATE_NOOP("Rollkeeper", "roll header at byte %1 cut short");
inline constexpr char ImageSingleByteLeft[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "a single byte left at the end (byte %1)");
inline constexpr char ImageFrameCut[] = QT_TRANSLATE_NOOP("Rollkeeper", "frame record at byte %1 cut short");

inline constexpr char ShootingDataNotPresent[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Shooting data not present");
inline constexpr char ShootingDataPresent[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Shooting data present");
inline constexpr char NoFramesRecorded[] = QT_TRANSLATE_NOOP("Rollkeeper", " (no frames recorded)");
inline constexpr char RollFrame[] = QT_TRANSLATE_NOOP("Rollkeeper", " (%u roll, %u frame)");
inline constexpr char RollFrames[] = QT_TRANSLATE_NOOP("Rollkeeper", " (%u roll, %u frames)");
inline constexpr char RollsFrame[] = QT_TRANSLATE_NOOP("Rollkeeper", " (%u rolls, %u frame)");
inline constexpr char RollsFrames[] = QT_TRANSLATE_NOOP("Rollkeeper", " (%u rolls, %u frames)");

}  // namespace rktext

// The message of an operation result code: empty for 0 (success).
QString CameraResultMessage(uint8_t resultCode);

// Rolls and frames estimated from the size of the camera's shooting data.
struct RollFrameCount
{
    uint16_t Rolls = 0;
    uint16_t Frames = 0;

    friend bool operator==(const RollFrameCount&, const RollFrameCount&) = default;
};

// What the camera's data memory holds, as the data settings show it: "Shooting data not
// present", "Shooting data present", or the latter with the estimated counts when they
// are known, e.g. "Shooting data present (1 roll, 36 frames)".
QString ShootingDataStatusText(bool shootingDataPresent,
                               const std::optional<RollFrameCount>& counts);
