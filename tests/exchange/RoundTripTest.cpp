// Export a database as PhotoSecretary and SoftTALK files, import the files into an empty
// database, and compare the stored texts. Columns the formats do not carry are listed
// with the reason, and checked to come back as the format makes them.

#include "exchange/ExportRolls.h"
#include "exchange/ImportFiles.h"

#include "DbFixture.h"
#include "StoredRecordMatchers.h"

#include "db/DatabaseAdder.h"

#include <gtest/gtest.h>

namespace {

TRKFrame detailed(uint8_t number, uint8_t shutter, uint8_t aperture, uint8_t focal, uint8_t lensMin,
                  uint8_t lensMax, uint8_t maxAtMin, uint8_t maxAtMax, uint8_t exposureMode, uint8_t meterMode,
                  uint8_t flashType, uint8_t flashMode, uint8_t evDiff, uint8_t comp, uint8_t flashComp,
                  bool multiple, const char* comment)
{
    TRKFrame frame;
    frame.RecordingMode = 1;
    frame.RollNumber = 5;
    frame.FrameNumber = number;
    frame.ShutterSpeed = shutter;
    frame.Aperture = aperture;
    frame.Focal = focal;
    frame.LensMinFocal = lensMin;
    frame.LensMaxFocal = lensMax;
    frame.MaxApertureAtMin = maxAtMin;
    frame.MaxApertureAtMax = maxAtMax;
    frame.ExposureMode = exposureMode;
    frame.MeterMode = meterMode;
    frame.FlashType = flashType;
    frame.FlashMode = flashMode;
    frame.ExposureValueDiff = evDiff;
    frame.ExposureComp = comp;
    frame.FlashComp = flashComp;
    frame.MultipleExposure = multiple;
    frame.Comment = QString::fromLatin1(comment);
    frame.Date = QDateTime(QDate(2003, 12, 31), QTime());
    return frame;
}

// A roll as a download and the user's typing leave it.
TRKRollSet archive()
{
    TRKRollSet set;
    TRKRoll roll;
    roll.RollNumber = 5;
    roll.ISO = 13;
    roll.Photographer = QStringLiteral("Ansel Adams");
    roll.CameraType = QStringLiteral("F100");
    roll.Comment = QStringLiteral("Yosemite\r\nsecond day");
    roll.Date = QDateTime(QDate(2003, 12, 31), QTime());
    set.Rolls << roll;
    set.Frames << detailed(1, 48, 30, 68, 60, 92, 22, 26, 2, 3, 3, 3, 254, 4, 250, false, "Half Dome")
               << detailed(2, 250, 100, 80, 80, 80, 6, 6, 1, 1, 1, 0, 0, 0, 0, true, "")
               << detailed(3, 78, 54, 114, 96, 128, 100, 100, 4, 2, 2, 5, 120, 128, 3, false, "El Capitan")
               << detailed(4, 36, 18, 80, 80, 80, 6, 6, 3, 3, 3, 4, 0, 2, 0, true, "")
               << detailed(5, 0, 41, 54, 54, 98, 22, 26, 1, 1, 4, 2, 6, 0, 0, false, "");
    return set;
}

QList<rktest::RollRows> roundTrip(TExchangeFormat format, const QString& fileName)
{
    rktest::TempDir dir;
    const DownloadIntoDatabaseResult added =
        DownloadIntoDatabase(archive(), dir.path(QStringLiteral("source.rkdb")), true);
    EXPECT_EQ(added.FramesAdded, 5);

    Database source;
    source.FileName = dir.path(QStringLiteral("source.rkdb"));
    EXPECT_TRUE(source.OpenDatabase());
    const ExportResult exported =
        ExportRolls(dir.path(fileName), format, {5}, source.frames(), source.rolls());
    EXPECT_TRUE(exported.Success);

    rktest::DbFixture target;
    const ImportResult imported =
        ImportFiles(target.database, {ImportRow{dir.path(fileName), 5}}, QStringLiteral("Importer"));
    EXPECT_TRUE(imported.Added);
    return rktest::readDatabase(target.file());
}

QList<rktest::RollRows> original()
{
    rktest::TempDir dir;
    DownloadIntoDatabase(archive(), dir.path(QStringLiteral("a.rkdb")), true);
    return rktest::readDatabase(dir.path(QStringLiteral("a.rkdb")));
}

// The roll and frame count come back, the roll's numbers and texts as the format
// carries them.
void expectRollCarried(const QList<rktest::RollRows>& after, const QList<rktest::RollRows>& before,
                       const QString& comment)
{
    ASSERT_EQ(after.size(), 1);
    ASSERT_EQ(after.first().frames.size(), before.first().frames.size());
    StoredRoll expected = before.first().roll;
    expected.Comment = comment;
    expected.Photographer = QStringLiteral("Importer");
    EXPECT_THAT(after.first().roll, rktest::StoredRollIs(expected, {"Date"}));
}

}  // namespace

// Carried: the roll number, ISO, camera type and every exposure column of detailed F100
// frames; SoftTALK also the roll comment with its lines and the frame comments.
// Not carried, by the formats themselves:
// - Photographer: no field; the importing photographer's setting is stored.
// - roll and frame Date: no roll date in either format, and our files leave the frame
//   date empty; the file's modification day is stored.
// - PictureFileName: no field.
// - FrameNumber: counted by the readers, so gaps in the numbering close up.
// - simple frames come back detailed (the formats have no simple record).
// - PhotoSecretary: frame comments (the field stays empty) and line breaks of the roll
//   comment (one line).
TEST(ExchangeRoundTrip, SoftTALKCarriesExposureTextsAndComments)
{
    const QList<rktest::RollRows> before = original();
    const QList<rktest::RollRows> after = roundTrip(efSoftTALK, QStringLiteral("roll.sdf"));
    expectRollCarried(after, before, before.first().roll.Comment);
    if (HasFatalFailure())
        return;
    EXPECT_THAT(after.first().frames, rktest::StoredFramesAre(before.first().frames, {"Date"}));
    for (const StoredFrame& back : after.first().frames)
        EXPECT_EQ(back.PictureFileName, QString());
}

TEST(ExchangeRoundTrip, PhotoSecretaryCarriesExposureTexts)
{
    const QList<rktest::RollRows> before = original();
    const QList<rktest::RollRows> after = roundTrip(efPhotoSecretary, QStringLiteral("roll.txt"));
    expectRollCarried(after, before, QStringLiteral("Yosemite second day"));
    if (HasFatalFailure())
        return;
    EXPECT_THAT(after.first().frames, rktest::StoredFramesAre(before.first().frames, {"Date", "Comment"}));
    for (const StoredFrame& back : after.first().frames)
        EXPECT_EQ(back.Comment, QString());
}
