#pragma once

// What the tests of the shooting-data writer share: a frame with every value, scans as
// scanner programs leave them, reading a file's items back, and what a write left behind.

#include "pictures/ShootingDataWriter.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <QImage>
#include <QString>
#include <QStringList>

#include <string>

namespace rktest {

extern const QString kComment;

// Roll 12, frame 7, with every value the writer converts, linked to `picture`.
ShootingDataFrame ShotFrame(const QString& picture);

// A 24 × 16 picture in the format of the name's extension (a ".dng" is a TIFF with a DNG
// version), as a scanner program leaves it: knowing when it was scanned, with a subject
// another program gave it in XMP.
void WriteScan(const QString& path);
// A picture 64 × 48 at 300 dpi, busy enough that its image data is most of its file.
QImage BusyPicture();
// BusyPicture with no metadata at all: a scan as Qt writes it.
void WritePlainScan(const QString& path);

struct ReadBack
{
    Exiv2::ExifData exif;
    Exiv2::XmpData xmp;
    std::string exifText(const char* key) const;
    std::string xmpText(const char* key) const;
};
ReadBack ReadItems(const QString& path);

// What lies in the folder besides the files named: a copy left behind.
QStringList Leftovers(const QString& dir, const QStringList& expected);

}  // namespace rktest
