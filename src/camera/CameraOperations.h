#pragma once

// Synchronous camera operations for the user-interface thread: each runs one operation
// on a camera thread of its own and waits for its end. While waiting, the calling thread
// handles no user input but keeps running the camera thread's calls onto it (progress),
// so a caller's windows stay painted and nothing deadlocks.
//
// Each wrapper runs the operation for a request's port and photographer (a settings
// store converts to the request its Port and Photographer settings name) and returns
// the result code and sets message to its text (empty for 0); its output, taken from
// the camera's finished signal, is copied only on result 0. When detail is given it receives what the line
// actually showed (CameraDetailText gives the line to show under the message; empty on 0
// and for failures outside the operation, whose cause is in the message). None of them
// throws.

#include "camera/Camera.h"
#include "camera/CameraRequest.h"
#include "model/CameraSettings.h"

#include <QString>

#include <cstdint>

class Settings;

// Sets the operation, and the port and photographer from the settings, starts the
// suspended camera and waits for its end; returns the result its finished signal
// carried, or 15 when any of these steps fails.
uint8_t RunCameraOperation(TCamera& camera, uint8_t operation, const Settings& settings);

uint8_t CameraReadCustomSettings(const CameraRequest& request, TF100CustomSettings& customSettings,
                                 QString& message, CameraDetail* detail = nullptr);
uint8_t CameraWriteCustomSettings(const CameraRequest& request,
                                  const TF100CustomSettings& customSettings, QString& message,
                                  CameraDetail* detail = nullptr);
uint8_t CameraReadDataSettings(const CameraRequest& request, TF100DataSettings& dataSettings,
                               QString& message, CameraDetail* detail = nullptr);
uint8_t CameraWriteDataSettings(const CameraRequest& request,
                                const TF100DataSettings& dataSettings, QString& message,
                                CameraDetail* detail = nullptr);
uint8_t CameraReadDataSize(const CameraRequest& request, uint16_t& dataSize, QString& message,
                           CameraDetail* detail = nullptr);
uint8_t CameraDeleteShootingData(const CameraRequest& request, QString& message,
                                 CameraDetail* detail = nullptr);

// The download, run synchronously: onProgress gets the rising percent of the memory
// image as it comes in (on this thread), and rollSet the decoded shooting data on
// result 0. When image is given it receives the raw memory image on result 0.
uint8_t CameraDownloadShootingData(const CameraRequest& request, TRKRollSet& rollSet,
                                   const TCamera::TProgressEvent& onProgress, QString& message,
                                   QByteArray* image = nullptr, CameraDetail* detail = nullptr);
