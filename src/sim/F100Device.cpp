/*
 * Turns received bytes into commands and carries out each command against the camera's state.
 * CommandReader::feed takes one byte per call: it waits for a wake, collects the four frame bytes,
 * then as many payload bytes as the frame announces, and hands back the finished command.
 * F100Device holds the custom settings, the data settings byte and the memory image. setState
 * brings the recording mode and the image into agreement. execute first checks the payload size,
 * then answers or changes the state according to the command name.
 */
#include "sim/F100Device.h"

#include "sim/MemoryImage.h"

namespace f100sim {

namespace {

constexpr uint8_t kWake = 0x00;

QByteArray acknowledged(const QByteArray& data = {})
{
    return QByteArray(1, static_cast<char>(kAck)) + data;
}

TSimReply answer(QByteArray payload, bool changed = false)
{
    return TSimReply{true, std::move(payload), changed};
}

}  // namespace

bool CommandReader::feed(uint8_t byte, TSimCommand* command)
{
    switch (m_state) {
    case State::Idle:
        if (byte == kWake) {
            m_state = State::Frame;
            m_frame.clear();
        }
        return false;
    case State::Frame:
        // Zero bytes before the first frame byte count as further wakes and are skipped.
        if (m_frame.isEmpty() && byte == kWake)
            return false;
        m_frame.append(static_cast<char>(byte));
        if (m_frame.size() < 4)
            return false;
        m_command = TSimCommand{m_frame.left(2), {}};
        // Each byte is cast to uint8_t so a byte such as 0x80 is not sign-extended. For example,
        // 0x01 then 0x02 gives 258. The break falls through to the check below, so a zero-length
        // command ("CQ" 00 00) completes on its fourth frame byte.
        m_payloadLength = static_cast<uint8_t>(m_frame[2]) * 256 + static_cast<uint8_t>(m_frame[3]);
        m_state = State::Payload;
        break;
    case State::Payload:
        m_command.Payload.append(static_cast<char>(byte));
        break;
    }
    if (m_command.Payload.size() < m_payloadLength)
        return false;
    *command = m_command;
    reset();
    return true;
}

void CommandReader::reset()
{
    m_state = State::Idle;
    m_frame.clear();
    m_command = {};
    m_payloadLength = 0;
}

F100Device::F100Device(const TSimState& state)
{
    setState(state);
}

TSimReply F100Device::errorReply()
{
    return answer(QByteArray(1, static_cast<char>(kError)));
}

bool F100Device::changesState(const QByteArray& name)
{
    return name == "DP" || name == "NP" || name == "EP";
}

uint8_t F100Device::dataSettingsByte() const
{
    // Bit 4 follows only whether the image holds more than its 2 header bytes, whatever the stored
    // byte says.
    return hasShootingData() ? (m_data | kDataPresentBit) : (m_data & ~kDataPresentBit);
}

TSimState F100Device::state() const
{
    return TSimState{m_custom, dataSettingsByte(), m_image};
}

void F100Device::setState(const TSimState& state)
{
    m_custom = state.CustomSettings;
    m_data = state.DataSettings;
    m_image = state.Image;
    if (m_image.size() < 2)
        m_image = emptyMemoryImage(m_data & kDetailedModeBit);
    const auto mode = static_cast<uint8_t>(m_image[1]);
    // When records exist and image byte 1 is 0 or 1, the detailed bit comes from the image. With
    // no records, the image is rebuilt from the byte's mode. With records and a larger byte, both
    // are kept as given.
    if (hasShootingData() && mode <= 1) {
        // The records were written in the mode the camera was set to.
        m_data = mode == 1 ? (m_data | kDetailedModeBit) : (m_data & ~kDetailedModeBit);
    } else if (!hasShootingData()) {
        m_image = emptyMemoryImage(m_data & kDetailedModeBit);
    }
}

TSimReply F100Device::execute(const TSimCommand& command)
{
    const QByteArray& name = command.Name;
    // Only DP and NP carry data (4 and 1 bytes). A wrong size gets an error reply before the name
    // is checked, even for an unknown name.
    const qsizetype expectedPayload = name == "DP" ? 4 : name == "NP" ? 1 : 0;
    if (command.Payload.size() != expectedPayload)
        return errorReply();

    if (name == "CQ")
        return answer(acknowledged(QByteArray(reinterpret_cast<const char*>(m_custom.data()), 4)));
    if (name == "MQ")
        return answer(acknowledged(QByteArray(1, static_cast<char>(dataSettingsByte()))));
    if (name == "OQ") {
        // The count leaves out the 2 header bytes and is sent high byte first.
        const auto size = static_cast<uint16_t>(m_image.size() - 2);
        QByteArray count;
        count.append(static_cast<char>(size >> 8));
        count.append(static_cast<char>(size & 0xFF));
        return answer(acknowledged(count));
    }
    // LQ answers the whole image, header included, without the acknowledgement byte.
    if (name == "LQ")
        return answer(m_image);
    if (name == "DP") {
        std::array<uint8_t, 4> written{};
        for (size_t i = 0; i < 4; ++i)
            written[i] = static_cast<uint8_t>(command.Payload[static_cast<qsizetype>(i)]);
        // The camera-owned B3 bits keep their present values. For example, a written 0xFF with a
        // current 0x00 gives 0x3D.
        written[2] = (written[2] & ~kCameraOwnedB3Bits) | (m_custom[2] & kCameraOwnedB3Bits);
        m_custom = written;
        return TSimReply{false, {}, true};
    }
    if (name == "NP") {
        // The camera will not change how it records while it holds records or film.
        if (hasShootingData() || m_filmLoaded)
            return TSimReply{};
        // A refused NP gets a default reply: no answer, and StateChanged stays false.
        const auto written = static_cast<uint8_t>(command.Payload[0]);
        // Example: a written 0xFF with a current 0x2B keeps 0x2B, because 0x0B comes from the
        // write and 0x20 from the camera.
        m_data = (written & ~kCameraOwnedDataBits) | (m_data & kCameraOwnedDataBits);
        m_image = emptyMemoryImage(m_data & kDetailedModeBit);
        return TSimReply{false, {}, true};
    }
    if (name == "EP") {
        // Unlike NP, a refused EP is answered, with the error reply.
        if (m_filmLoaded)
            return errorReply();
        m_image = emptyMemoryImage(m_data & kDetailedModeBit);
        m_data &= ~kDataPresentBit;
        return answer(acknowledged(), true);
    }
    return errorReply();
}

}  // namespace f100sim
