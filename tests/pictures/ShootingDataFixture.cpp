/*
 * Builds what the shooting-data writer tests share: a frame with a value in every field, small
 * scans that Qt saves and exiv2 then gives Exif and XMP items, and a reader that reopens a file
 * with exiv2. Leftovers lists what a folder holds besides the expected names. WriteScan and
 * WritePlainScan use ASSERT_TRUE, which on a failed save records a fatal failure and returns from
 * the helper only. The calling test goes on unless it checks for that failure. ReadItems copies
 * the Exif and XMP data into ReadBack, so the result outlives the image it was read from.
 */
#include "ShootingDataFixture.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace rktest {

// Holds characters outside ASCII from three scripts and an en dash, so a read-back that matches it
// shows the comment kept its encoding through every format.
const QString kComment = QStringLiteral("Glück am Fluss – 川");

ShootingDataFrame ShotFrame(const QString& picture)
{
    ShootingDataFrame frame;
    // Roll and frame carry the same roll number, 12. Frame 7 has a date with no time of day.
    frame.Roll.RollNumber = 12;
    frame.Roll.CameraType = QStringLiteral("F100");
    frame.Roll.ISO = QStringLiteral("400");
    frame.Roll.Comment = QStringLiteral("Portra, Lisbon");
    frame.Frame.RollNumber = 12;
    frame.Frame.FrameNumber = 7;
    frame.Frame.ShutterSpeed = QStringLiteral("1/125");
    frame.Frame.Aperture = QStringLiteral("f2.8");
    frame.Frame.Focal = QStringLiteral("50mm");
    frame.Frame.Lens = QStringLiteral("24-85mm");
    frame.Frame.MaxAperture = QStringLiteral("f3.5-f4.5");
    frame.Frame.ExposureMode = QStringLiteral("Aperture priority");
    frame.Frame.MeterMode = QStringLiteral("Matrix");
    frame.Frame.ExposureComp = QStringLiteral("+0.3");
    frame.Frame.FlashType = QStringLiteral("TTL");
    frame.Frame.FlashMode = QStringLiteral("RED-EYE");
    frame.Frame.FlashComp = QStringLiteral("-1.0");
    frame.Frame.Date = QDate(2004, 7, 9);
    frame.Frame.Comment = kComment;
    frame.Frame.PictureFileName = picture;
    return frame;
}

void WriteScan(const QString& path)
{
    QImage image(QSize(24, 16), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // A .dng name is saved as TIFF and marked as DNG by the version item below. Any other name
    // passes nullptr, so Qt picks the format from the extension.
    const bool dng = path.endsWith(QLatin1String(".dng"));
    ASSERT_TRUE(image.save(path, dng ? "tiff" : nullptr)) << path.toStdString();
    auto scan = Exiv2::ImageFactory::open(path.toStdString());
    // Reading first means the items set below join whatever Qt stored rather than replace it when
    // writeMetadata runs.
    scan->readMetadata();
    scan->exifData()["Exif.Photo.DateTimeDigitized"] = "2026:12:01 10:20:30";
    scan->xmpData()["Xmp.dc.subject"] = "harbour";
    scan->xmpData()["Xmp.xmp.Rating"] = "3";
    if (dng) {
        // DNGVersion is four unsigned bytes, parsed from their text.
        Exiv2::DataValue version(Exiv2::unsignedByte);
        version.read("1 4 0 0");
        scan->exifData().add(Exiv2::ExifKey("Exif.Image.DNGVersion"), &version);
    }
    scan->writeMetadata();
}

QImage BusyPicture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    // Each channel mixes x and y in a different way, so neighbouring pixels differ and compress
    // poorly.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * x + y) % 256, (y * y * 3 + x) % 256));
    }
    // 300 dots per inch, which JPEG keeps in its JFIF header and PNG in pixels per metre.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    return image;
}

void WritePlainScan(const QString& path)
{
    ASSERT_TRUE(BusyPicture().save(path)) << path.toStdString();
}

std::string ReadBack::exifText(const char* key) const
{
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    return found == exif.end() ? std::string("<none>") : found->toString();
}

std::string ReadBack::xmpText(const char* key) const
{
    const auto found = xmp.findKey(Exiv2::XmpKey(key));
    return found == xmp.end() ? std::string("<none>") : found->toString();
}

ReadBack ReadItems(const QString& path)
{
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    return {image->exifData(), image->xmpData()};
}

QStringList Leftovers(const QString& dir, const QStringList& expected)
{
    // Hidden and System are included so that a temporary copy with a dot name is also found.
    QStringList found = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // removeAll drops every entry of a name. An expected name that is absent changes nothing.
    for (const QString& name : expected)
        found.removeAll(name);
    return found;
}

}  // namespace rktest
