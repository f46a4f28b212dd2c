#pragma once

// The values a camera operation starts from and ends with. A request is copied into the
// camera thread before it starts; the output is handed back, by value, in the thread's
// finished signal. Nothing else crosses between the threads, so neither needs a lock.

#include "camera/CameraDetail.h"
#include "model/CameraSettings.h"
#include "model/DataStructures.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <cstdint>

class Settings;

struct CameraRequest
{
    CameraRequest() = default;
    // The port and photographer a settings store names, read now on the calling thread.
    // Implicit, so the synchronous operations still take a settings store as before.
    CameraRequest(const Settings& settings);  // NOLINT(google-explicit-constructor)

    uint8_t operation = 0;
    QString port;                        // the port's system name or a device path
    QString photographer;                // given to every roll of a download
    TF100CustomSettings customSettings;  // written by operation 1
    TF100DataSettings dataSettings;      // written by operation 3 (its user's three fields)
};

struct CameraOutput
{
    TF100CustomSettings customSettings;  // operation 0
    TF100DataSettings dataSettings;      // operations 2 and 6
    uint16_t dataSize = 0;               // operation 5
    TRKRollSet rollSet;                  // operation 4: the decoded shooting data
    QByteArray memoryImage;              // operation 4: the image as received
    CameraDetail detail;                 // what the line showed when the result is not 0
};

Q_DECLARE_METATYPE(CameraOutput)
