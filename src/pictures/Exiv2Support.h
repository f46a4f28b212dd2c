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

#include <QSize>

#include <mutex>
#include <optional>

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

// Puts our items into a picture's: a key it holds takes our value where it stands (the
// fields of an XMP structure we set go with it); a key it lacks is added.
void MergeExif(Exiv2::ExifData& target, const Exiv2::ExifData& ours);
void MergeXmp(Exiv2::XmpData& target, const Exiv2::XmpData& ours);
// Whether `target` holds each of our items with the same value (and, for Exif, type).
bool HoldsAll(const Exiv2::ExifData& target, const Exiv2::ExifData& ours);
bool HoldsAll(const Exiv2::XmpData& target, const Exiv2::XmpData& ours);
// Marks the tags the file holds with the same printed value already. A file that cannot
// be read marks none: all of it would be written.
void MarkUnchanged(const QString& fileName, QList<PictureTag>& tags);

// A picture's resolution as Exif's first directory states it.
struct PictureResolution
{
    Exiv2::URational X, Y;
    uint16_t Unit = 2;  // 2 inches, 3 centimetres
};

// What the required Exif items of a picture depend on.
struct PictureFacts
{
    int Type = Exiv2::ImageType::none;
    QSize Pixels;     // invalid when the picture was not decoded
    bool IccProfile = false;
    std::optional<PictureResolution> Resolution;  // the density its format states (JFIF, pHYs)
};
// `image` has read its metadata; `fileName` is its file.
PictureFacts FactsOf(Exiv2::Image& image, const QString& fileName, const QSize& pixels);
// Adds the items the Exif standard requires that `exif` lacks (version, colour space,
// resolution, ...; by the picture's format); true when it added or corrected any.
bool AddRequiredExif(Exiv2::ExifData& exif, const PictureFacts& facts);

// PNG: whether Exif sits in the old text chunk "Raw profile type exif"; the density of
// its pHYs chunk; and rewriting the file with `exif` as its one eXIf chunk (none when
// empty) in place of any earlier one. Returns an empty text or why it failed.
bool PngHoldsRawProfileExif(const QString& fileName);
std::optional<PictureResolution> PngResolution(const QString& fileName);
QString WritePngExif(const QString& fileName, const Exiv2::ExifData& exif);
