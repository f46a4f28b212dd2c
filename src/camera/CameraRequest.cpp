/*
 * Builds a request from the port and photographer that a settings store names.
 */
#include "camera/CameraRequest.h"

#include "settings/Settings.h"

CameraRequest::CameraRequest(const Settings& settings)
    : port(settings.readPort()), photographer(settings.readPhotographer())
{
}
