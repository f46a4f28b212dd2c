#pragma once

// What the camera line actually showed when an operation did not succeed. The result
// code keeps its fixed message, which names several causes at once ("... or no camera
// attached"); the detail says which one was seen, for a second line under that message.
//
// A plain value: filled on the camera thread, read after the operation has ended.

#include <QString>

#include <cstdint>
#include <utility>

struct CameraDetail
{
    enum class Kind : uint8_t {
        None,              // success, or nothing to add (cancelled, no data to download)
        NoPort,            // no port is configured at all
        PortNotOpened,     // port: its name; reason: the system's reason
        PortNotPermitted,  // as PortNotOpened, and the user may not use the device;
                           // group: the device's group, which grants it
        NoReply,           // command: no reply header came within one second
        ReplyCutShort,     // command: received of expected payload bytes arrived
        ErrorStatus,       // command: the camera answered with its error status
        NotAcknowledged,   // command: the reply did not begin with the acknowledgement
        NotStored,         // command: the settings read back differ from those written
        DataPresent,       // the camera holds shooting data, so it keeps its data settings
        DataStillPresent,  // the camera still reports shooting data after an erase
        Undecodable,       // reason: where the memory image could not be decoded
        Unexpected,        // reason: a failure none of the above covers
    };

    CameraDetail() = default;
    explicit CameraDetail(Kind seen, QString commandName = QString())
        : kind(seen), command(std::move(commandName))
    {
    }

    Kind kind = Kind::None;
    QString command;  // the two letters of the command the reply answered, e.g. "CQ"
    QString port;
    QString reason;
    QString group;
    int received = 0;
    int expected = 0;

    friend bool operator==(const CameraDetail&, const CameraDetail&) = default;
};

// The detail as one line in the user's language; empty for Kind::None.
QString CameraDetailText(const CameraDetail& detail);
