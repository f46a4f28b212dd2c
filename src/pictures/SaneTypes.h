#pragma once

// The values that pass between the scanner layer (SaneSession) and the windows: the
// devices SANE lists, what a device offers, what a scan asks for, and how a request
// ended. Plain values, copied across threads.

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QRectF>
#include <QString>
#include <QStringList>

struct ScanDevice
{
    QString Name;  // SANE's device name ("test:0", "genesys:libusb:001:004"), used to open it
    QString Vendor;
    QString Model;
    QString Type;  // "flatbed scanner", "film scanner", ...

    // How the device is shown in a list: vendor and model, with the name that tells two
    // alike apart.
    QString label() const;
};

enum class ScanColour { DeviceDefault, Colour, Grey };

// What a device offers, read when it is chosen.
struct ScanOptions
{
    QList<int> Resolutions;  // dots per inch, ascending; empty when it cannot be set
    int Resolution = 0;      // the device's current one (0: unknown)
    bool HasColour = false;
    bool HasGrey = false;
    QStringList Sources;     // as the device names them ("Flatbed", "Transparency Adapter")
    QString Source;
    bool HasArea = false;    // the scan area can be chosen
};

struct ScanRequest
{
    QString Device;
    // Scan as the device is set up, changing none of its options; the rest is not used.
    bool DeviceDefaults = false;
    int Resolution = 0;  // 0: as set
    ScanColour Colour = ScanColour::DeviceDefault;
    QString Source;      // empty: as set
    // Part of the whole area, each side a fraction of it (0 to 1); null: the whole area.
    QRectF Area;
    // A preview: the lowest resolution that still gives about this many pixels across
    // the whole area (0: not a preview). Area and Resolution are not used.
    int PreviewWidth = 0;
};

enum class SaneOutcome { Done, Cancelled, Failed };

// How a request ended. Started tells whether SANE could be started at all (every request
// says it); Devices answers a listing, Options a reading of options, Image a scan.
struct SaneResult
{
    SaneOutcome Outcome = SaneOutcome::Done;
    QString Error;  // Failed: why, in the user's words
    bool Started = false;
    QList<ScanDevice> Devices;
    ScanOptions Options;
    QImage Image;
};

Q_DECLARE_METATYPE(SaneResult)
