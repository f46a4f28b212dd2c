// The F100's command protocol and its settings, size and delete operations.

#include "camera/F100.h"

namespace {

// Sent alone before every command, followed by the wake pause.
constexpr char WakeByte = 0x00;
// The most bytes asked for in one read. Cancellation and progress are checked between reads, so at
// least every 128 bytes.
constexpr qint64 ChunkSize = 128;

uint8_t Byte(const QByteArray& data, qsizetype index)
{
    // The caller checks the length first; QByteArray::at does not check index in release builds.
    return static_cast<uint8_t>(data.at(index));
}

// received / length × 100 to the nearest whole number, halves to even.
uint8_t Percent(uint32_t received, uint32_t length)
{
    // The caller passes length above 0. Up to 65535 × 100, scaled fits in 32 bits. With received 3
    // and length 8: scaled 300, percent 37, twiceRest 8 equals length and 37 is odd, so the result
    // is 38. With received 1 it stays 12, which is even.
    const uint32_t scaled = received * 100;
    uint32_t percent = scaled / length;
    const uint32_t twiceRest = 2 * (scaled % length);
    if (twiceRest > length || (twiceRest == length && percent % 2 == 1))
        ++percent;
    return static_cast<uint8_t>(percent);
}

}  // namespace

void TF100::SendBytes(const char* data, qint64 count)
{
    WriteBytes(data, count);
}

void TF100::SendFrame(const char command[2], uint16_t payloadCount)
{
    // The payload count goes big-endian, so 4 becomes 0x00 0x04.
    const char frame[4] = {command[0], command[1], static_cast<char>(payloadCount >> 8),
                           static_cast<char>(payloadCount & 0xFF)};
    // Recorded before the send, so any detail set while reading the reply names this command.
    FCommand = QString::fromLatin1(command, 2);
    SendBytes(frame, sizeof frame);
}

void TF100::SetDetail(CameraDetail::Kind kind, int received, int expected)
{
    // Names FCommand, the last command framed. A detail about an earlier command after a later
    // query must therefore be built by hand, as the write read-backs do.
    Detail = CameraDetail{kind, FCommand};
    Detail.received = received;
    Detail.expected = expected;
}

void TF100::Wake()
{
    // Nothing received before a command can belong to its reply.
    DiscardInput();
    SendBytes(&WakeByte, 1);
    Pause(WakePauseMs);
}

uint8_t TF100::Query(const char command[2], TF100Packet& packet)
{
    // Wake, frame, pause, then read: the camera answers only after the frame, and the read waits
    // out the reply pause first.
    Wake();
    SendFrame(command, 0);
    Pause(ReplyPauseMs);
    return ReadReply(packet);
}

uint8_t TF100::ReadReply(TF100Packet& packet)
{
    packet.Data.clear();
    char header[2];
    // Fewer than the two length bytes counts as no reply at all.
    if (ReadBytes(header, 2) < 2) {
        SetDetail(CameraDetail::Kind::NoReply);
        return ResultNoReply;
    }
    // Big-endian: header bytes 0x01 0x02 announce 258 payload bytes.
    const uint32_t length = static_cast<uint8_t>(header[0]) * 256u + static_cast<uint8_t>(header[1]);
    // Sized to the announced length and truncated to what arrived.
    QByteArray data(static_cast<qsizetype>(length), '\0');
    uint32_t received = 0;
    uint8_t lastPercent = 0;
    uint8_t result = ResultOk;
    while (received < length) {
        // A cancel leaves received short and reports no 100.
        if (Terminated()) {
            result = ResultCancelled;
            break;
        }
        // Progress is reported only when it rises and stays below 100, so 0 is never reported; 100
        // comes only after the loop completes.
        const uint8_t percent = Percent(received, length);
        if (percent > lastPercent && percent < 100)
            ReportProgress(percent);
        lastPercent = percent;
        const qint64 wanted = std::min<qint64>(length - received, ChunkSize);
        const qint64 got = ReadBytes(data.data() + received, wanted);
        // A negative read is counted as no bytes.
        received += static_cast<uint32_t>(std::max<qint64>(got, 0));
        if (got <= 0) {
            // A second of silence: the camera has stopped talking.
            result = ResultReplyCutShort;
            SetDetail(CameraDetail::Kind::ReplyCutShort, static_cast<int>(received),
                      static_cast<int>(length));
            break;
        }
    }
    // A reply announcing 0 bytes reports 100 at once.
    if (result == ResultOk)
        ReportProgress(100);
    data.truncate(received);
    // Checked on whatever arrived, so an error status replaces even a cut-short or cancelled
    // result, and its detail replaces theirs.
    if (!data.isEmpty() && Byte(data, 0) == ErrorStatus) {
        result = ResultCameraError;
        SetDetail(CameraDetail::Kind::ErrorStatus);
    }
    packet.Data = std::move(data);
    return result;
}

uint8_t TF100::WriteAndConfirm(const char command[2], const char* payload, uint16_t count,
                               const std::function<uint8_t()>& readBack)
{
    Wake();
    SendFrame(command, count);
    SendBytes(payload, count);
    uint8_t result = ResultOk;
    // Each read-back sets its own detail and result. A second failure replaces the first, and the
    // last attempt's result is returned.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Pause(StepPauseMs);
        result = readBack();
        if (result == ResultOk)
            break;
    }
    return result;
}

// The reply is the status byte, then four bytes of big-endian settings; bytes 61 12 34 56 78 give
// 0x12345678.
uint8_t TF100::ReadCustomSettings(TF100CustomSettings& settings)
{
    TF100Packet packet;
    uint8_t result = Query("CQ", packet);
    // An error status becomes this operation's own code; the detail stays ErrorStatus.
    if (result == ResultCameraError)
        result = ResultCustomSettingsError;
    if (result == ResultOk && packet.Length() < 5) {
        result = ResultReplyCutShort;
        SetDetail(CameraDetail::Kind::ReplyCutShort, packet.Length(), 5);
    }
    if (result == ResultOk) {
        // Built byte by byte into 32 bits; Byte() keeps values from going negative.
        const uint32_t value = uint32_t{Byte(packet.Data, 1)} << 24
                               | uint32_t{Byte(packet.Data, 2)} << 16
                               | uint32_t{Byte(packet.Data, 3)} << 8 | Byte(packet.Data, 4);
        settings = DecodeCustomSettings(value);
    }
    return result;
}

uint8_t TF100::WriteCustomSettings()
{
    TF100CustomSettings current;
    // A failed read returns before anything is written.
    const uint8_t readResult = ReadCustomSettings(current);
    if (readResult != ResultOk)
        return readResult;

    // Bits the program does not interpret go back as the camera gave them.
    TF100CustomSettings work = CustomSettings;
    work.KeepB3Bit1 = current.KeepB3Bit1;
    work.KeepB3Bit6 = current.KeepB3Bit6;
    work.KeepB3Bit7 = current.KeepB3Bit7;
    const uint32_t value = EncodeCustomSettings(work);
    // The encoding goes big-endian, the same order ReadCustomSettings decodes.
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};

    // Raw bytes may differ for patterns the encoder never produces; compare encodings.
    // Whatever went wrong with the read-back, the write is not confirmed: 10, with the
    // read's own detail.
    return WriteAndConfirm("DP", bytes, 4, [&]() -> uint8_t {
        TF100CustomSettings readBack;
        // The read's own detail, naming "CQ", stays.
        if (ReadCustomSettings(readBack) != ResultOk)
            return ResultCustomSettingsNotStored;
        if (EncodeCustomSettings(readBack) == value)
            return ResultOk;
        // Built by hand, because SetDetail would name "CQ", the read-back's command.
        Detail = CameraDetail{CameraDetail::Kind::NotStored, QStringLiteral("DP")};
        return ResultCustomSettingsNotStored;
    });
}

uint8_t TF100::ReadDataSettings(TF100DataSettings& settings)
{
    TF100Packet packet;
    uint8_t result = Query("MQ", packet);
    if (result == ResultCameraError)
        result = ResultDataSettingsError;
    if (result == ResultOk && packet.Length() < 2) {
        result = ResultReplyCutShort;
        SetDetail(CameraDetail::Kind::ReplyCutShort, packet.Length(), 2);
    }
    if (result == ResultOk)
        settings = DecodeDataSettings(Byte(packet.Data, 1));
    return result;
}

uint8_t TF100::WriteDataSettings()
{
    TF100DataSettings current;
    // The read supplies the bits not set by the user, so it must come before the write; on failure
    // nothing is sent.
    const uint8_t readResult = ReadDataSettings(current);
    if (readResult != ResultOk)
        return readResult;

    // Only the user's three settings change; the rest stays as the camera has it.
    current.MemoryFullAction = DataSettings.MemoryFullAction;
    current.RecordShootingData = DataSettings.RecordShootingData;
    current.RecordingMode = DataSettings.RecordingMode;
    const uint8_t value = EncodeDataSettings(current);
    const char byte = static_cast<char>(value);

    // The camera keeps its data settings while it holds shooting data, or film: only
    // in the second case can film be the cause, and only then does the result say so.
    // A read-back that fails says what failed instead.
    return WriteAndConfirm("NP", &byte, 1, [&]() -> uint8_t {
        TF100DataSettings readBack;
        const uint8_t readResult = ReadDataSettings(readBack);
        if (readResult != ResultOk)
            return readResult;
        if (EncodeDataSettings(readBack) == value)
            return ResultOk;
        // The shooting-data check comes only after the encodings differ, so a write that held
        // despite data present still succeeds.
        if (readBack.ShootingDataPresent) {
            SetDetail(CameraDetail::Kind::DataPresent);
            return ResultShootingDataPresent;
        }
        // Built by hand, because SetDetail would name "MQ", the read-back's command.
        Detail = CameraDetail{CameraDetail::Kind::NotStored, QStringLiteral("NP")};
        return ResultDataSettingsNotStored;
    });
}

uint8_t TF100::ReadDataSize()
{
    TF100Packet packet;
    uint8_t result = Query("OQ", packet);
    if (result == ResultCameraError)
        result = ResultDataSizeError;
    if (result == ResultOk && packet.Length() < 3) {
        // Reset only on a short reply; other failures leave DataSize as it was.
        DataSize = 0;
        result = ResultReplyCutShort;
        SetDetail(CameraDetail::Kind::ReplyCutShort, packet.Length(), 3);
    }
    if (result == ResultOk)
        DataSize = static_cast<uint16_t>(Byte(packet.Data, 1) * 256 + Byte(packet.Data, 2));
    return result;
}

uint8_t TF100::DeleteShootingData()
{
    TF100Packet packet;
    uint8_t result = Query("EP", packet);
    if (result == ResultCameraError)
        result = ResultDeleteFailed;
    if (result != ResultOk)
        return result;
    // An empty payload also counts as unacknowledged, returned as no reply with a detail naming
    // "EP".
    if (packet.Data.isEmpty() || Byte(packet.Data, 0) != Acknowledgement) {
        SetDetail(CameraDetail::Kind::NotAcknowledged);
        return ResultNoReply;
    }
    // The erase is judged by reading the data settings back. They are kept in DataSettings, the
    // output for this operation.
    result = ReadDataSettings(DataSettings);
    if (result != ResultOk)
        return result;
    if (!DataSettings.ShootingDataPresent)
        return ResultOk;
    // Acknowledged, yet the memory still reports shooting data.
    SetDetail(CameraDetail::Kind::DataStillPresent);
    return ResultDeleteFailed;
}
