// The Exif items the standard requires beside the ones the shooting data brings. A scan
// from a program that wrote no Exif gets its Exif directory and first directory from us;
// without their required items (the Exif version, the colour space, the resolution)
// readers that validate call the picture broken, and some guess wrong, so each one a
// picture lacks is added once, and one it holds is never changed.

#include "pictures/Exiv2Support.h"

#include <QFile>

namespace {

bool Has(const Exiv2::ExifData& exif, const char* key)
{
    return exif.findKey(Exiv2::ExifKey(key)) != exif.end();
}

void AddBytes(Exiv2::ExifData& exif, const char* key, const char* bytes)
{
    Exiv2::DataValue value(Exiv2::undefined);
    value.read(bytes);
    exif.add(Exiv2::ExifKey(key), &value);
}

// The four characters of ExifVersion ("0232"), empty when it has another form.
std::string VersionText(const Exiv2::Exifdatum& datum)
{
    if (datum.size() != 4)
        return {};
    std::string text(4, '\0');
    datum.copy(reinterpret_cast<Exiv2::byte*>(text.data()), Exiv2::invalidByteOrder);
    return text;
}

// The density of a JPEG's JFIF header, when it names a unit.
std::optional<PictureResolution> JfifResolution(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(18);
    if (head.size() < 18 || !head.startsWith("\xFF\xD8\xFF\xE0") || head.mid(6, 5) != QByteArray("JFIF", 5))
        return std::nullopt;
    const auto* d = reinterpret_cast<const uchar*>(head.constData());
    const uint32_t x = d[14] << 8 | d[15];
    const uint32_t y = d[16] << 8 | d[17];
    if ((d[13] != 1 && d[13] != 2) || x == 0 || y == 0)
        return std::nullopt;
    return PictureResolution{Exiv2::URational(x, 1), Exiv2::URational(y, 1), uint16_t(d[13] == 1 ? 2 : 3)};
}

}  // namespace

PictureFacts FactsOf(Exiv2::Image& image, const QString& fileName, const QSize& pixels)
{
    PictureFacts facts;
    facts.Type = image.imageType();
    facts.Pixels = pixels;
    facts.IccProfile = image.iccProfileDefined() || Has(image.exifData(), "Exif.Image.InterColorProfile");
    if (facts.Type == Exiv2::ImageType::jpeg)
        facts.Resolution = JfifResolution(fileName);
    else if (facts.Type == Exiv2::ImageType::png)
        facts.Resolution = PngResolution(fileName);
    return facts;
}

bool AddRequiredExif(Exiv2::ExifData& exif, const PictureFacts& facts)
{
    const long before = exif.count();
    bool replaced = false;
    const bool tiff = facts.Type == Exiv2::ImageType::tiff;
    // A TIFF's first directory describes its image data and is its writer's: exiv2 keeps
    // those items as they are. Elsewhere the first directory is Exif's alone.
    if (!tiff) {
        if (!Has(exif, "Exif.Image.XResolution") && !Has(exif, "Exif.Image.YResolution")) {
            // 72 dots per inch is what Exif readers assume without them.
            const PictureResolution resolution =
                facts.Resolution.value_or(PictureResolution{Exiv2::URational(72, 1), Exiv2::URational(72, 1), 2});
            exif["Exif.Image.XResolution"] = resolution.X;
            exif["Exif.Image.YResolution"] = resolution.Y;
            exif["Exif.Image.ResolutionUnit"] = resolution.Unit;
        } else if (!Has(exif, "Exif.Image.ResolutionUnit")) {
            exif["Exif.Image.ResolutionUnit"] = uint16_t(2);
        }
    }
    if (facts.Type == Exiv2::ImageType::jpeg && !Has(exif, "Exif.Image.YCbCrPositioning"))
        exif["Exif.Image.YCbCrPositioning"] = uint16_t(1);  // centred, JPEG's own sampling

    // LensSpecification and LensModel came with Exif 2.3: an older version would make
    // them items its version does not have.
    const auto version = exif.findKey(Exiv2::ExifKey("Exif.Photo.ExifVersion"));
    if (version == exif.end() || VersionText(*version) < "0230") {
        if (version != exif.end()) {
            exif.erase(version);
            replaced = true;
        }
        AddBytes(exif, "Exif.Photo.ExifVersion", "48 50 51 50");  // "0232"
    }
    if (!Has(exif, "Exif.Photo.FlashpixVersion"))
        AddBytes(exif, "Exif.Photo.FlashpixVersion", "48 49 48 48");  // "0100"
    // sRGB, unless a profile of its own says otherwise ("uncalibrated").
    if (!Has(exif, "Exif.Photo.ColorSpace"))
        exif["Exif.Photo.ColorSpace"] = uint16_t(facts.IccProfile ? 0xFFFF : 1);
    // The standard keeps these for compressed pictures and forbids them in a TIFF.
    if (!tiff) {
        if (!Has(exif, "Exif.Photo.ComponentsConfiguration"))
            AddBytes(exif, "Exif.Photo.ComponentsConfiguration",
                     facts.Type == Exiv2::ImageType::png ? "4 5 6 0" : "1 2 3 0");  // RGB, else YCbCr
        if (facts.Pixels.isValid() && !Has(exif, "Exif.Photo.PixelXDimension")
            && !Has(exif, "Exif.Photo.PixelYDimension")) {
            exif["Exif.Photo.PixelXDimension"] = uint32_t(facts.Pixels.width());
            exif["Exif.Photo.PixelYDimension"] = uint32_t(facts.Pixels.height());
        }
    }
    return replaced || exif.count() != before;
}
