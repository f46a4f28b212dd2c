// The download of the F100's shooting-data memory.

#include "camera/F100.h"
#include "camera/ShootingData.h"

uint8_t TF100::DownloadShootingData()
{
    // Only the first query is retried: the camera may still be waking up.
    uint8_t result = ReadDataSettings(DataSettings);
    if (result >= 3 && result != ResultUnknownError) {
        Pause(RetryPauseMs);
        Detail = CameraDetail();
        result = ReadDataSettings(DataSettings);
    }
    if (result != ResultOk)
        return result;
    if (!DataSettings.ShootingDataPresent)
        return ResultNoShootingData;

    Pause(StepPauseMs);
    result = ReadDataSize();
    if (result != ResultOk)
        return result;
    if (DataSize == 0)
        return ResultNoShootingData;

    Pause(StepPauseMs);
    Wake();
    SendFrame("LQ", 0);
    Pause(ReplyPauseMs);

    // The only reply whose progress reaches the receiver.
    TF100Packet packet;
    SetProgressSwitch(true);
    result = ReadReply(packet);
    SetProgressSwitch(false);
    if (result == ResultCameraError)
        result = ResultDownloadError;
    if (result != ResultOk)
        return result;
    if (packet.Data.isEmpty() || static_cast<uint8_t>(packet.Data.at(0)) != Acknowledgement) {
        SetDetail(CameraDetail::Kind::NotAcknowledged);
        return ResultDownloadError;
    }
    // The image is the status and mode bytes, then the DataSize bytes "OQ" announced.
    if (packet.Length() - 2 < DataSize) {
        SetDetail(CameraDetail::Kind::ReplyCutShort, packet.Length(), DataSize + 2);
        return ResultReplyCutShort;
    }

    TRKRollSet rollSet;
    QString problem;
    if (!DecodeShootingData(packet.Data, rollSet, Photographer, &problem)) {
        SetDetail(CameraDetail::Kind::Undecodable);
        Detail.reason = problem;
        return ResultDownloadError;  // rollSet stays empty: nothing half-decoded
    }
    RollSet = std::move(rollSet);
    MemoryImage = std::move(packet.Data);
    return ResultOk;
}
