// Writing a frame's shooting data into its picture: the items read back with exiv2 in
// every format, and the picture left as it was whenever the write cannot be completed.

#include "ShootingDataFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

using namespace rktest;

// The parameter is a file extension. Each instance runs the full write and read-back on one scan
// of that format.
class ShootingDataFormats : public testing::TestWithParam<const char*>
{
};

TEST_P(ShootingDataFormats, ItemsReadBackWithExiv2)
{
    TempDir dir;
    const QString name = QStringLiteral("scan.") + QLatin1String(GetParam());
    const QString path = dir.path(name);
    WriteScan(path);
    // Checked before the write, so the pixel check further down runs only for formats Qt could
    // read to begin with.
    const bool qtReads = QImageReader(path).canRead();

    const MetadataOutcome outcome = ShootingDataWriter().write(ShotFrame(path));
    ASSERT_EQ(outcome.Status, MetadataStatus::Written) << outcome.Reason.toStdString();
    EXPECT_EQ(outcome.Target, path);
    EXPECT_TRUE(outcome.LeftOut.isEmpty()) << outcome.LeftOut.join(u',').toStdString();
    // Only the scan may remain in the folder: a temporary copy the write left behind would show
    // here.
    EXPECT_EQ(Leftovers(dir.path(), {name}), QStringList());

    const ReadBack back = ReadItems(path);
    // The frame holds only a camera type, so the test expects the writer to supply the make for
    // it.
    EXPECT_EQ(back.exifText("Exif.Image.Make"), "Nikon");
    EXPECT_EQ(back.exifText("Exif.Image.Model"), "F100");
    // Texts become exact numbers: "1/125" stays 1/125, "f2.8" becomes 14/5 and "50mm" becomes
    // 50/1. "Aperture priority" becomes Exif program 3, "Matrix" becomes metering mode 5, and
    // "+0.3" is read as a third of a stop.
    EXPECT_EQ(back.exifText("Exif.Photo.ExposureTime"), "1/125");
    EXPECT_EQ(back.exifText("Exif.Photo.FNumber"), "14/5");
    EXPECT_EQ(back.exifText("Exif.Photo.FocalLength"), "50/1");
    EXPECT_EQ(back.exifText("Exif.Photo.ISOSpeedRatings"), "400");
    EXPECT_EQ(back.exifText("Exif.Photo.ExposureProgram"), "3");
    EXPECT_EQ(back.exifText("Exif.Photo.MeteringMode"), "5");
    EXPECT_EQ(back.exifText("Exif.Photo.ExposureBiasValue"), "1/3");
    // 65 is 0x41 in Exif flash bits: fired (0x01) with red-eye reduction (0x40), from the TTL type
    // with RED-EYE mode.
    EXPECT_EQ(back.exifText("Exif.Photo.Flash"), "65");
    // "24-85mm" with "f3.5-f4.5" gives shortest and longest focal lengths and the widest aperture
    // at each: 24, 85, 3.5 as 7/2 and 4.5 as 9/2.
    EXPECT_EQ(back.exifText("Exif.Photo.LensSpecification"), "24/1 85/1 7/2 9/2");
    EXPECT_EQ(back.exifText("Exif.Photo.LensModel"), "24-85mm f/3.5-4.5");
    // The frame's date has no time, so the time is written as midnight.
    EXPECT_EQ(back.exifText("Exif.Photo.DateTimeOriginal"), "2004:07:09 00:00:00");
    // This item was set by WriteScan, so it shows the writer kept an item it does not own.
    EXPECT_EQ(back.exifText("Exif.Photo.DateTimeDigitized"), "2026:12:01 10:20:30");
    const auto comment = back.exif.findKey(Exiv2::ExifKey("Exif.Photo.UserComment"));
    ASSERT_NE(comment, back.exif.end());
    // Compared through CommentValue::comment(), so only the comment's text is checked and not the
    // way exiv2 prints the whole value.
    EXPECT_EQ(QString::fromStdString(static_cast<const Exiv2::CommentValue&>(comment->value()).comment()), kComment);

    // The XMP copies hold dates in ISO form without a time. They hold the lens specification as a
    // comma-separated list.
    EXPECT_EQ(back.xmpText("Xmp.exif.FNumber"), "14/5");
    EXPECT_EQ(back.xmpText("Xmp.exif.DateTimeOriginal"), "2004-07-09");
    EXPECT_EQ(back.xmpText("Xmp.photoshop.DateCreated"), "2004-07-09");
    EXPECT_EQ(back.xmpText("Xmp.exifEX.LensModel"), "24-85mm f/3.5-4.5");
    EXPECT_EQ(back.xmpText("Xmp.exifEX.LensSpecification"), "24/1, 85/1, 7/2, 9/2");
    // Roll number, frame number and roll comment have no Exif item, so they are expected in the
    // AnalogExif XMP namespace.
    EXPECT_EQ(back.xmpText("Xmp.AnalogExif.RollId"), "12");
    EXPECT_EQ(back.xmpText("Xmp.AnalogExif.ExposureNumber"), "7");
    EXPECT_EQ(back.xmpText("Xmp.AnalogExif.RollComment"), "Portra, Lisbon");
    // Expected as negative film for this roll comment. The slide comment in a later test expects
    // positive film.
    EXPECT_EQ(back.xmpText("Xmp.iptcExt.DigitalSourceType"),
              "http://cv.iptc.org/newscodes/digitalsourcetype/negativeFilm");
    // Only containment is checked, because the XMP text of the comment may carry more than the
    // comment itself.
    EXPECT_NE(back.xmpText("Xmp.exif.UserComment").find(kComment.toStdString()), std::string::npos);

    // Still the picture it was.
    if (qtReads) {
        QImageReader reader(path);
        EXPECT_EQ(reader.read().size(), QSize(24, 16)) << reader.errorString().toStdString();
    }

    // Subject and rating came from another program in WriteScan and must survive the write.
    EXPECT_EQ(back.xmpText("Xmp.dc.subject"), "harbour");
    EXPECT_EQ(back.xmpText("Xmp.xmp.Rating"), "3");

    // Written again with another value: the items are replaced, not repeated.
    ShootingDataFrame next = ShotFrame(path);
    // One changed value: equal item counts afterwards show that the writer replaced its items
    // instead of adding a second set.
    next.Frame.FrameNumber = 8;
    ASSERT_EQ(ShootingDataWriter().write(next).Status, MetadataStatus::Written);
    const ReadBack twice = ReadItems(path);
    EXPECT_EQ(twice.exif.count(), back.exif.count());
    EXPECT_EQ(twice.xmp.count(), back.xmp.count());
    EXPECT_EQ(twice.xmpText("Xmp.AnalogExif.ExposureNumber"), "8");

    // And with the values it holds: not written at all, the other programs' items too
    // stay as they were, byte for byte.
    const QByteArray held = readFile(path);
    const MetadataOutcome again = ShootingDataWriter().write(next);
    // Same values again: the test expects no write at all, checked as identical bytes.
    EXPECT_EQ(again.Status, MetadataStatus::Unchanged) << again.Reason.toStdString();
    EXPECT_EQ(MetadataStatusName(again.Status), QStringLiteral("unchanged"));
    EXPECT_EQ(readFile(path), held);
}

// The "dng" case is a TIFF carrying a DNG version, as WriteScan makes it.
INSTANTIATE_TEST_SUITE_P(EveryFormat, ShootingDataFormats, testing::Values("jpg", "tif", "png", "webp", "dng"));

TEST(ShootingDataWriter, PicturesItCannotWriteStayByteForByte)
{
    TempDir dir;
    const QString readOnly = dir.path(QStringLiteral("readonly.jpg"));
    WriteScan(readOnly);
    // Read-only for everyone, so opening it for writing must fail with "The file cannot be
    // written".
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString text = dir.path(QStringLiteral("notes.jpg"));
    // A .jpg name over plain text: the extension alone must not make it a picture.
    writeFile(text, "not a picture at all\n");
    const QString bitmap = dir.path(QStringLiteral("scan.bmp"));
    // A real picture whose format the writer refuses, with the same reason as the text file.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(bitmap));
    const QString failsToReplace = dir.path(QStringLiteral("replace.png"));
    WriteScan(failsToReplace);

    ShootingDataWriter writer;
    // replaceFile takes two paths and returns an error text. This stub always returns "power cut",
    // so the write fails at its last step. The original must still be untouched and no copy left.
    writer.replaceFile = [](const QString&, const QString&) { return QStringLiteral("power cut"); };
    const struct
    {
        QString path;
        const char* reason;
    } cases[] = {
        {readOnly, "The file cannot be written"},
        {text, "Not a picture that shooting data can be written into"},
        {bitmap, "Not a picture that shooting data can be written into"},
        {failsToReplace, "Couldn't replace the file: power cut"},
    };
    // Names taken before any write, so each case can check that its failed write added no file.
    const QStringList names = QDir(dir.path()).entryList(QDir::Files);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QByteArray before = readFile(c.path);
        const MetadataOutcome outcome = writer.write(ShotFrame(c.path));
        EXPECT_EQ(outcome.Status, MetadataStatus::Failed);
        // startsWith, because a reason may carry more detail after the expected text.
        EXPECT_TRUE(outcome.Reason.startsWith(QLatin1String(c.reason))) << outcome.Reason.toStdString();
        EXPECT_EQ(readFile(c.path), before);
        EXPECT_EQ(Leftovers(dir.path(), names), QStringList());
    }
}

TEST(ShootingDataWriter, SidecarBesideTheScanLeavesTheScanAlone)
{
    TempDir dir;
    const QString scan = dir.path(QStringLiteral("roll12-07.tif"));
    WriteScan(scan);
    // The scan is read-only, so a write into it would fail. The sidecar write must succeed without
    // touching it.
    QFile::setPermissions(scan, QFileDevice::ReadOwner);
    const QByteArray before = readFile(scan);

    // Options are passed with designated initializers. Only Sidecar is set.
    const ShootingDataWriter writer({.Sidecar = true});
    MetadataOutcome outcome = writer.write(ShotFrame(scan));
    ASSERT_EQ(outcome.Status, MetadataStatus::Written) << outcome.Reason.toStdString();
    // The sidecar takes the scan's base name with .xmp, in the same folder.
    const QString sidecar = dir.path(QStringLiteral("roll12-07.xmp"));
    EXPECT_EQ(outcome.Target, sidecar);
    EXPECT_EQ(readFile(scan), before);
    EXPECT_EQ(Leftovers(dir.path(), {QStringLiteral("roll12-07.tif"), QStringLiteral("roll12-07.xmp")}), QStringList());
    EXPECT_EQ(ReadItems(sidecar).xmpText("Xmp.exif.ExposureTime"), "1/125");
    EXPECT_EQ(ReadItems(sidecar).xmpText("Xmp.AnalogExif.ExposureNumber"), "7");

    // A sidecar that holds items of other programs keeps them.
    {
        // Another program's item is added straight into the sidecar. The next write must keep it.
        auto other = Exiv2::ImageFactory::open(sidecar.toStdString());
        other->readMetadata();
        other->xmpData()["Xmp.dc.subject"] = "harbour";
        other->writeMetadata();
    }
    ShootingDataFrame changed = ShotFrame(scan);
    changed.Frame.FrameNumber = 8;
    outcome = writer.write(changed);
    ASSERT_EQ(outcome.Status, MetadataStatus::Written) << outcome.Reason.toStdString();
    EXPECT_EQ(ReadItems(sidecar).xmpText("Xmp.AnalogExif.ExposureNumber"), "8");
    EXPECT_EQ(ReadItems(sidecar).xmpText("Xmp.dc.subject"), "harbour");
    EXPECT_EQ(readFile(scan), before);

    // Beside any picture, also one exiv2 cannot write into; never beside a file that is none.
    const QString bitmap = dir.path(QStringLiteral("old.bmp"));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(bitmap));
    EXPECT_EQ(writer.write(ShotFrame(bitmap)).Status, MetadataStatus::Written);
    EXPECT_TRUE(QFile::exists(dir.path(QStringLiteral("old.xmp"))));
    const QString text = dir.path(QStringLiteral("notes.jpg"));
    writeFile(text, "not a picture");
    outcome = writer.write(ShotFrame(text));
    EXPECT_EQ(outcome.Status, MetadataStatus::Failed);
    // Beside a non-picture, the reason is exactly "Not a picture", shorter than the in-file
    // reason.
    EXPECT_EQ(outcome.Reason, QStringLiteral("Not a picture"));
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("notes.xmp"))));
}

TEST(ShootingDataWriter, ALinkedNameStaysALink)
{
    TempDir dir;
    const QString scan = dir.path(QStringLiteral("scan.jpg"));
    WriteScan(scan);
    const QString link = dir.path(QStringLiteral("frame 7.jpg"));
    ASSERT_TRUE(QFile::link(scan, link));
    ASSERT_EQ(ShootingDataWriter().write(ShotFrame(link)).Status, MetadataStatus::Written);
    // The write must go through the link to its target and leave the name a symbolic link, not a
    // regular file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadItems(scan).exifText("Exif.Photo.FNumber"), "14/5");
}

TEST(ShootingDataWriter, ValuesThatDoNotConvertAreNamedAndLeftOut)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("scan.jpg"));
    WriteScan(path);
    ShootingDataFrame frame = ShotFrame(path);
    // Three texts no conversion accepts. Each must appear in LeftOut as its field name and quoted
    // text, in this order. Its item must be absent, while the other fields are still written.
    frame.Frame.ShutterSpeed = QStringLiteral("BULB");
    frame.Frame.Aperture = QStringLiteral("UNKNOWN");
    frame.Frame.ExposureComp = QStringLiteral("about +1");
    // A roll comment naming slides: the source type is expected as positive film.
    frame.Roll.Comment = QStringLiteral("Velvia 50 slides");

    const MetadataOutcome outcome = ShootingDataWriter().write(frame);
    ASSERT_EQ(outcome.Status, MetadataStatus::Written) << outcome.Reason.toStdString();
    EXPECT_EQ(outcome.LeftOut, (QStringList{QStringLiteral("ShutterSpeed \"BULB\""), QStringLiteral("Aperture \"UNKNOWN\""),
                                            QStringLiteral("ExposureComp \"about +1\"")}));
    const ReadBack back = ReadItems(path);
    EXPECT_EQ(back.exifText("Exif.Photo.ExposureTime"), "<none>");
    EXPECT_EQ(back.exifText("Exif.Photo.FNumber"), "<none>");
    EXPECT_EQ(back.exifText("Exif.Photo.FocalLength"), "50/1");
    EXPECT_EQ(back.xmpText("Xmp.iptcExt.DigitalSourceType"),
              "http://cv.iptc.org/newscodes/digitalsourcetype/positiveFilm");
}

TEST(ShootingDataWriter, DryRunListsAndMissingPicturesAreSkipped)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("scan.png"));
    WriteScan(path);
    const QByteArray before = readFile(path);
    const QList<MetadataOutcome> outcomes =
        WriteShootingData(ShootingDataWriter({.DryRun = true}), {ShotFrame(path), ShotFrame(dir.path(QStringLiteral("gone.jpg")))});
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_EQ(outcomes.at(0).Status, MetadataStatus::Listed);
    EXPECT_EQ(readFile(path), before);
    // A dry run returns the tags it would write as display texts: the f-number shows as "F2.8",
    // not the stored 14/5.
    const auto fNumber = std::find_if(outcomes.at(0).Tags.begin(), outcomes.at(0).Tags.end(),
                                      [](const PictureTag& tag) { return tag.Key == QLatin1String("Exif.Photo.FNumber"); });
    ASSERT_NE(fNumber, outcomes.at(0).Tags.end());
    EXPECT_EQ(fNumber->Value, QStringLiteral("F2.8"));
    // A missing picture is Skipped, not Failed, and the next frame is still handled.
    EXPECT_EQ(outcomes.at(1).Status, MetadataStatus::Skipped);
    EXPECT_EQ(outcomes.at(1).Reason, QStringLiteral("Picture does not exist"));

    // Stopped before the second frame: one outcome.
    const QList<MetadataOutcome> stopped = WriteShootingData(
        ShootingDataWriter({.DryRun = true}), {ShotFrame(path), ShotFrame(path)}, [](int done, int) { return done < 1; });
    EXPECT_EQ(stopped.size(), 1);
}
