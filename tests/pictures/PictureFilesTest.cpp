// Which files count as pictures, finding a frame's picture by its number, and loading a
// picture for display.

#include "pictures/PictureFiles.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

using namespace rktest;

namespace {

// A small picture of one colour, written in the format its name's extension says.
void writePicture(const QString& path, const QSize& size, Qt::GlobalColor colour)
{
    // The image format comes from the extension of the path, so a failing save stops the case with
    // the path in the message.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

// Writes the given bytes as they are, so a file whose name says picture can hold anything.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

}  // namespace

TEST(PictureFiles, LoadingReportsWhyAPictureFails)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        // Open failures must end with the path; reader failures must have text after the prefix.
        const char* error;  // its start; empty for a picture
    } cases[] = {
        {"good.png", {}, ""},
        {"notes.jpg", "not a picture\n", "Invalid Graphic: "},
        {"cut.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Invalid Graphic: "},
        {"empty.bmp", "", "Invalid Graphic: "},
        {"folder.jpg", {}, "Could not open picture: "},
        {"pipe.jpg", {}, "Could not open picture: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString name = QString::fromLatin1(c.name);
        const QString error = QString::fromLatin1(c.error);
        const QString path = dir.path(name);
        if (name == QLatin1String("good.png")) {
            writePicture(path, QSize(3, 2), Qt::green);
        } else if (name == QLatin1String("folder.jpg")) {
            ASSERT_TRUE(QDir().mkdir(path));
        } else if (name == QLatin1String("pipe.jpg")) {
            // The FIFO is borrowed from TestSupport's non-file paths and renamed to a picture
            // name.
            const QList<NotAFile> others = notAFilePaths(dir);
            const auto fifo = std::find_if(others.cbegin(), others.cend(), [](const NotAFile& other) {
                return QByteArray(other.what).contains("FIFO");
            });
            if (fifo == others.cend())
                continue;  // no FIFO on this system
            ASSERT_TRUE(QFile::rename(fifo->path, path));
        } else {
            touch(path, c.bytes);
        }
        const LoadedPicture loaded = LoadPicture(path);
        if (error.isEmpty()) {
            EXPECT_TRUE(loaded.Error.isEmpty()) << loaded.Error.toStdString();
            EXPECT_EQ(loaded.Image.size(), QSize(3, 2));
            continue;
        }
        EXPECT_TRUE(loaded.Error.startsWith(error)) << loaded.Error.toStdString();
        EXPECT_TRUE(loaded.Image.isNull());
        // An open failure is the prefix and the path exactly; a decoding failure appends the
        // reader's own reason.
        if (error.startsWith(QLatin1String("Could not")))
            EXPECT_EQ(loaded.Error, error + path);
        else
            EXPECT_GT(loaded.Error.size(), error.size());  // the reader's reason follows
    }
}

TEST(PictureFiles, LargePicturesAreReadReduced)
{
    TempDir dir;
    // A 400×100 picture limited to 200×200 is scaled by the larger side, keeping its shape:
    // 200×50.
    writePicture(dir.path(QStringLiteral("scan.png")), QSize(400, 100), Qt::blue);
    const LoadedPicture loaded = LoadPicture(dir.path(QStringLiteral("scan.png")), QSize(200, 200));
    EXPECT_EQ(loaded.Image.size(), QSize(200, 50));
}

TEST(PictureFiles, PictureFileNames)
{
    const struct
    {
        const char* name;
        bool picture;
    } cases[] = {
        {"/a/scan.jpg", true},
        {"/a/SCAN.JPEG", true},      // capitals
        {"/a/b.c/roll.Png", true},   // mixed case
        {"x.tif", true},
        {"x.bmp", true},
        {"x.gif", true},
        {"x.jp", false},             // part of an extension
        {"x.rkdb", false},
        {"x.MDB", false},
        {"/a.jpg/scan", false},      // no extension
        {"scan.", false},            // a bare dot
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPictureFileName(QString::fromLatin1(c.name)), c.picture) << c.name;
}

TEST(PictureFiles, BatchMasksAreSortedOnceEach)
{
    // Empty and blank masks are dropped, and a mask that differs only in case from an earlier one
    // is dropped, so "*.JPG" stays over "*.jpg". The rest are sorted ignoring case.
    EXPECT_EQ(BatchMasks(QStringLiteral("*.png;*.JPG;;*.bmp; ;*.jpg;*.Bmp")),
              (QStringList{QStringLiteral("*.bmp"), QStringLiteral("*.JPG"), QStringLiteral("*.png")}));
    const QStringList masks = PictureFileMasks();
    for (const char* mask : {"*.bmp", "*.gif", "*.jpeg", "*.jpg", "*.png", "*.tif", "*.tiff"})
        EXPECT_TRUE(masks.contains(QLatin1String(mask))) << mask;
    // Applying BatchMasks to the joined program masks must give the same list back.
    EXPECT_EQ(BatchMasks(masks.join(QLatin1Char(';'))), masks);
    EXPECT_TRUE(PictureDialogFilters().constFirst().contains(QLatin1String("*.jpg")));
}

TEST(PictureFiles, FindFramePicture)
{
    const struct
    {
        const char* what;
        QStringList files;  // a name ending in "/" is a folder
        int frame;
        const char* found;
    } cases[] = {
        {"two zeros win over none", {"1.jpg", "001.jpg"}, 1, "001.jpg"},
        {"three zeros first", {"001.jpg", "0001.jpg"}, 1, "0001.jpg"},
        {"frame 1 refuses 12", {"12.jpg"}, 1, ""},
        {"frame 12 takes 12", {"12.jpg"}, 12, "12.jpg"},
        {"frame 12 takes 123", {"123.jpg"}, 12, "123.jpg"},
        {"frame 1 takes 1a", {"1a.jpg"}, 1, "1a.jpg"},
        {"frame 1 takes 01x after refusing 12", {"12.jpg", "01x.jpg"}, 1, "01x.jpg"},
        {"frame 1 with leading zeros takes 012", {"012.jpg"}, 1, "012.jpg"},
        {"capital extension", {"007.JPG"}, 7, "007.JPG"},
        {"other extension", {"7.png"}, 7, ""},
        {"a folder is no picture", {"7.jpg/"}, 7, ""},
        {"first in name order", {"7b.jpg", "7a.jpg"}, 7, "7a.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        for (const QString& file : c.files) {
            // A trailing "/" makes a folder, which must never be found even with a picture name.
            if (file.endsWith(QLatin1Char('/')))
                ASSERT_TRUE(QDir().mkdir(dir.path(file.chopped(1))));
            else
                touch(dir.path(file));
        }
        const QString found = QString::fromLatin1(c.found);
        // The mask is given in lowercase, yet the "007.JPG" case expects a match. The result is an
        // absolute path, or an empty string when nothing is found.
        const QString result = FindFramePicture(dir.path() + QLatin1Char('/'), c.frame, {QStringLiteral("*.jpg")});
        EXPECT_EQ(result, found.isEmpty() ? QString() : QDir(dir.path()).absoluteFilePath(found));
    }
}
