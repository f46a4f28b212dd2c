// Pictures of a report read at the size they are drawn, remembered, and the files that
// cannot be read: an empty frame and a warning of the run.

#include "reports/data/DatabaseReportSource.h"
#include "reports/model/FrfFile.h"
#include "reports/output/ReportPictures.h"
#include "reports/layout/ReportPreparer.h"

#include "ReportBuilder.h"
#include "TestSupport.h"

#include <QDir>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString writePicture(const rktest::TempDir& dir, const QString& name, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const QString file = dir.path(name);
    if (!picture.save(file))
        ADD_FAILURE() << "cannot write " << file.toStdString();
    return file;
}

// The reader's limit of one image's memory, set for a test and back afterwards.
class AllocationLimit
{
public:
    explicit AllocationLimit(int megabytes)
        : m_before(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_before); }

private:
    int m_before;
};

struct SizeCase
{
    const char* name;
    const char* extension;
    QSize stored;
    QSizeF millimetres;
    PictureFit fit;
    QSize read;
};

class PictureSize : public ::testing::TestWithParam<SizeCase>
{
};

}  // namespace

// At 300 dpi an object of 36 × 24 mm is 426 × 284 dots.
TEST_P(PictureSize, IsReadAtTheSizeItIsDrawn)
{
    const rktest::TempDir dir;
    const QString file =
        writePicture(dir, QStringLiteral("scan.") + QLatin1String(GetParam().extension), GetParam().stored);
    const ReportPicture picture = ReadReportPicture(file, GetParam().millimetres, GetParam().fit);
    EXPECT_TRUE(picture.warning.isEmpty()) << picture.warning.toStdString();
    EXPECT_EQ(picture.picture.size(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureSize,
    ::testing::Values(SizeCase{"JpegFits", "jpg", {1200, 800}, {36, 24}, PictureFit::Fit, {426, 284}},
                      SizeCase{"PngFits", "png", {1200, 800}, {36, 24}, PictureFit::Fit, {426, 284}},
                      SizeCase{"UprightInAWideFrame", "jpg", {800, 1200}, {36, 24}, PictureFit::Fit, {189, 284}},
                      SizeCase{"Stretched", "png", {1200, 1200}, {36, 24}, PictureFit::Stretch, {426, 284}},
                      SizeCase{"SmallerThanDrawnStaysAsItIs", "png", {100, 50}, {36, 24}, PictureFit::Fit, {100, 50}},
                      SizeCase{"AtItsOwnSizeReadWhole", "png", {1200, 800}, {36, 24}, PictureFit::Original, {1200, 800}}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// A scan larger than the image reader takes whole (Qt's 128 MB; 4 MB here) is drawn: a
// JPEG decodes at the smaller size, other formats may be read whole for the moment.
TEST(ReportPictures, AScanLargerThanTheReaderTakesWholeIsDrawn)
{
    const rktest::TempDir dir;
    const QString jpeg = writePicture(dir, QStringLiteral("scan.jpg"), QSize(2400, 1600));
    const QString png = writePicture(dir, QStringLiteral("scan.png"), QSize(2400, 1600));
    const AllocationLimit limit(4);
    for (const QString& file : {jpeg, png}) {
        const ReportPicture picture = ReadReportPicture(file, QSizeF(36, 24), PictureFit::Fit);
        EXPECT_EQ(picture.picture.size(), QSize(426, 284)) << file.toStdString() << picture.warning.toStdString();
    }
    EXPECT_EQ(QImageReader::allocationLimit(), 4);
}

// A picture shown again is not read again; a file that changed is.
TEST(ReportPictures, RememberedByFileAndSize)
{
    const rktest::TempDir dir;
    const QString file = writePicture(dir, QStringLiteral("scan.png"), QSize(600, 400));
    const QImage first = ReadReportPicture(file, QSizeF(36, 24), PictureFit::Fit).picture;
    EXPECT_EQ(ReadReportPicture(file, QSizeF(36, 24), PictureFit::Fit).picture.cacheKey(), first.cacheKey());
    EXPECT_EQ(ReadReportPicture(file, QSizeF(18, 12), PictureFit::Fit).picture.size(), QSize(213, 142));
    writePicture(dir, QStringLiteral("scan.png"), QSize(300, 200));
    EXPECT_EQ(ReadReportPicture(file, QSizeF(36, 24), PictureFit::Fit).picture.size(), QSize(300, 200));
}

// What is missing, no regular file (never opened: a FIFO would block) or no picture is no
// picture, and the warning names it.
TEST(ReportPictures, WhatCannotBeReadIsAWarningNamingTheFile)
{
    const rktest::TempDir dir;
    QList<rktest::NotAFile> cases = rktest::notAFilePaths(dir);
    cases.append({"missing", dir.path(QStringLiteral("gone.jpg"))});
    const QString garbage = dir.path(QStringLiteral("garbage.jpg"));
    rktest::writeFile(garbage, "not a picture at all");
    cases.append({"no picture", garbage});
    for (const rktest::NotAFile& bad : cases) {
        const ReportPicture picture = ReadReportPicture(bad.path, QSizeF(36, 24), PictureFit::Fit);
        EXPECT_TRUE(picture.picture.isNull()) << bad.what;
        EXPECT_TRUE(picture.warning.contains(QDir::toNativeSeparators(bad.path)))
            << bad.what << ": " << picture.warning.toStdString();
    }
}

// The contact sheet over frames whose pictures are a scan, a FIFO, a folder and a missing
// file: the scan drawn at its thumbnail's size, the others empty frames, each named once
// in the prepared report's warnings.
TEST(ReportPictures, TheRunWarnsOfEachPictureLeftEmpty)
{
    const rktest::TempDir dir;
    const QString scan = writePicture(dir, QStringLiteral("scan.jpg"), QSize(1800, 1200));
    QStringList bad;
    for (const rktest::NotAFile& notAFile : rktest::notAFilePaths(dir))
        bad << notAFile.path;
    bad << dir.path(QStringLiteral("gone.jpg"));
    QList<rktest::RollRows> rolls = rktest::rollsOf({{"Ann", int(bad.size()) * 2 + 1}});
    rolls[0].frames[0].PictureFileName = scan;
    for (qsizetype i = 0; i < bad.size(); ++i) {
        rolls[0].frames[1 + 2 * i].PictureFileName = bad[i];
        rolls[0].frames[2 + 2 * i].PictureFileName = bad[i];
    }
    const rktest::DbFixture db(rolls);
    DatabaseReportSource source(db.file());
    ReportData data(source);
    const PreparedReport prepared =
        PrepareReport(LoadReport(rktest::resourcePath(QStringLiteral("reports/Contact sheet.frf"))), data);

    QList<const PreparedObject*> pictures;
    for (const PreparedPage& page : prepared.pages) {
        for (const PreparedObject& object : page.objects) {
            if (object.kind() == ObjectKind::Picture)
                pictures << &object;
        }
    }
    ASSERT_EQ(pictures.size(), rolls[0].frames.size());
    const QSizeF thumbnail = pictures[0]->rect.size() * (kPictureDpi / 25.4);
    EXPECT_EQ(pictures[0]->picture().size(), QSize(1800, 1200).scaled(QSize(std::ceil(thumbnail.width()),
                                                                             std::ceil(thumbnail.height())),
                                                                       Qt::KeepAspectRatio));
    for (qsizetype i = 1; i < pictures.size(); ++i)
        EXPECT_TRUE(pictures[i]->picture().isNull()) << i;
    ASSERT_EQ(prepared.warnings.size(), bad.size()) << prepared.warnings.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < bad.size(); ++i)
        EXPECT_TRUE(prepared.warnings[i].contains(QDir::toNativeSeparators(bad[i]))) << prepared.warnings[i].toStdString();
}
