// Writing scanned and acquired pictures: the file types each save offers, the format an
// extension stands for, and writes that fail leaving nothing behind.

#include "pictures/PictureWriting.h"

#include "TestSupport.h"

#include <QFile>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

using namespace rktest;

namespace {

// Every write test uses this 40 by 30 RGB888 picture, so a read-back size of 40 by 30 shows that
// the file now holds this picture and not what it held before.
QImage picture()
{
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    return image;
}

TEST(PictureWriting, TheAcquisitionOffersSixTypesInOrder)
{
    // Both the order and the wording are pinned, and index kAcquirePreselectedType must land on
    // the PNG entry; startsWith lets an entry carry more text after its description.
    const QStringList types = AcquireFileTypes();
    ASSERT_EQ(types.size(), 6);
    const char* descriptions[] = {"All images (*.bmp;*.png;*.gif;*.jpg;*.tif)", "Bitmaps (*.bmp)",
                                  "Portable network graphic images (*.png)", "GIF images (*.gif)",
                                  "JPG images (*.jpg)", "TIF images (*.tif)"};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(types.at(i).startsWith(QLatin1String(descriptions[i]))) << types.at(i).toStdString();
    EXPECT_TRUE(types.at(kAcquirePreselectedType).contains(QLatin1String("(*.png)")));
}

// One extension case: a non-empty format is what AcquireTargetFormat must return for the file, and
// an empty one means it must throw EImageConvertException with exactly this message.
struct Target
{
    const char* file;
    const char* format;  // empty: refused with the message
    const char* message;
};

class AcquireTargets : public ::testing::TestWithParam<Target>
{
};

TEST_P(AcquireTargets, FollowTheExtensionOrAreRefused)
{
    const Target& param = GetParam();
    // Only the first character is tested, so an empty format marks the refused cases without a
    // string comparison.
    if (*param.format != '\0') {
        EXPECT_EQ(AcquireTargetFormat(QLatin1String(param.file)), QByteArray(param.format));
        return;
    }
    try {
        AcquireTargetFormat(QLatin1String(param.file));
        FAIL() << "accepted " << param.file;
    } catch (const EImageConvertException& error) {
        EXPECT_EQ(error.message().toStdString(), param.message);
    }
}

// Extensions match in any case (.PNG, .Tif), and .jpg and .tif map to Qt's "jpeg" and "tiff", but
// the long spellings .jpeg and .tiff are refused; a name without an extension gives the message
// with nothing after the colon.
INSTANTIATE_TEST_SUITE_P(
    Extensions, AcquireTargets,
    ::testing::Values(Target{"/tmp/a.bmp", "bmp", ""}, Target{"/tmp/a.PNG", "png", ""}, Target{"a.gif", "gif", ""},
                      Target{"/tmp/5 Scan.jpg", "jpeg", ""}, Target{"a.Tif", "tiff", ""},
                      Target{"/tmp/a.jpeg", "", "Unknown file format: .jpeg"},
                      Target{"/tmp/a.tiff", "", "Unknown file format: .tiff"},
                      Target{"/tmp/a.webp", "", "Unknown file format: .webp"},
                      Target{"/tmp/noextension", "", "Unknown file format: "}));

// The extension wins when it names a format, even in long form and capitals (a.TIFF). Only an
// unknown one such as .scan falls back to the chosen type, so index 1 of ScanFileTypes gives PNG
// and index 2 gives BMP.
TEST(PictureWriting, AScanIsSavedByItsExtensionElseByTheChosenType)
{
    const QStringList types = ScanFileTypes();
    EXPECT_EQ(ScanTargetFormat(QStringLiteral("5 Scan.tif"), types.at(2)), "tiff");
    EXPECT_EQ(ScanTargetFormat(QStringLiteral("a.TIFF"), types.at(0)), "tiff");
    EXPECT_EQ(ScanTargetFormat(QStringLiteral("a.png"), types.at(0)), "png");
    EXPECT_EQ(ScanTargetFormat(QStringLiteral("a.bmp"), types.at(1)), "bmp");
    EXPECT_EQ(ScanTargetFormat(QStringLiteral("a.scan"), types.at(1)), "png");
    EXPECT_EQ(ScanTargetFormat(QStringLiteral("a.scan"), types.at(2)), "bmp");
}

TEST(PictureWriting, APictureIsConvertedToTheChosenFormatReplacingTheFile)
{
    TempDir dir;
    const QString file = dir.path(QStringLiteral("5 Scan.jpg"));
    // The target is filled with plain text first, so a reader finding a 40 by 30 JPEG there proves
    // the old bytes were replaced.
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();
    WritePicture(picture(), file, AcquireTargetFormat(file));
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(40, 30));
}

TEST(PictureWriting, AFailedWriteLeavesNothingBehind)
{
    TempDir dir;
    // The folder "gone" is never created, so the write must throw EPictureWriteError and create no
    // file.
    const QString missingFolder = dir.path(QStringLiteral("gone/5 Scan.png"));
    EXPECT_THROW(WritePicture(picture(), missingFolder, "png"), EPictureWriteError);
    EXPECT_FALSE(QFile::exists(missingFolder));
    const QString gif = dir.path(QStringLiteral("5 Scan.gif"));
    // This branch runs only where Qt has no GIF writer; there the error message must begin with
    // the quoted path.
    if (!QImageWriter::supportedImageFormats().contains("gif")) {
        try {
            WritePicture(picture(), gif, "gif");
            FAIL() << "wrote a GIF without a writer";
        } catch (const EPictureWriteError& error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Couldn't save \"%1\": ").arg(gif)));
        }
        EXPECT_FALSE(QFile::exists(gif));
    }
    // Neither failed write may leave a partial or temporary file in the directory.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
