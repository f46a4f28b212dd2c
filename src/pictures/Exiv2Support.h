#pragma once

// The picture functions' one door to exiv2, for their .cpp files only: the library's
// headers, the once-per-program preparation, and the shooting data as exiv2 values.

// exiv2 0.27 still hands its objects over in std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>
#pragma GCC diagnostic pop

#include "pictures/ShootingDataWriter.h"

#include <mutex>

// The XMP namespace of the film tools (AnalogExif) and its prefix.
inline constexpr char kAnalogExifNamespace[] = "http://analogexif.sourceforge.net/ns";
inline constexpr char kAnalogExifPrefix[] = "AnalogExif";

// Initialises the XMP toolkit and registers our namespace; once per program, any thread.
void PrepareExiv2();
// Held around every use of exiv2: its XMP toolkit and namespace registry are shared by
// the whole program and not safe for two threads at once (two write windows may run).
std::recursive_mutex& Exiv2Lock();

struct ShootingMetadata
{
    Exiv2::ExifData Exif;
    Exiv2::XmpData Xmp;
    QStringList LeftOut;
};
ShootingMetadata ShootingMetadataOf(const StoredRoll& roll, const StoredFrame& frame);

QString FromStd(const std::string& text);
