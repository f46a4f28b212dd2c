// What a write of shooting data does to the files around it: a damaged scan is left as it
// is, two scans never share a sidecar, no sidecar replaces a scan or the open database, a
// rewritten scan keeps its owner and its other names, and what is written is Exif as the
// standard has it (checked by exiftool, an independent reader).

#include "ShootingDataFixture.h"
#include "TestSupport.h"

#include "model/OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

using namespace rktest;

namespace {

// Writes a whole scan, keeps only the first percent of its bytes as cut<percent>.<extension> and
// deletes the whole one, so only the damaged file remains; 10000 bytes at 75 give 7500, and
// integer division rounds down.
QString WriteCut(const TempDir& dir, const char* extension, int percent)
{
    const QString whole = dir.path(QStringLiteral("whole.") + QLatin1String(extension));
    WritePlainScan(whole);
    const QByteArray bytes = readFile(whole);
    const QString cut = dir.path(QStringLiteral("cut%1.%2").arg(percent).arg(QLatin1String(extension)));
    writeFile(cut, bytes.left(bytes.size() * percent / 100));
    QFile::remove(whole);
    return cut;
}

// exiftool's warnings about the file, minor ones included.
QStringList ValidationWarnings(const QString& file)
{
    // A missing exiftool is recorded as a failure rather than a skip, and the empty list lets the
    // test carry on.
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty()) {
        ADD_FAILURE() << "exiftool (libimage-exiftool-perl) is not installed: run scripts/install-deps";
        return {};
    }
    QProcess process;
    // -api validate turns on exiftool's validation, -warning with -s3 prints only the warning
    // texts, one per line, and -a keeps repeated warnings.
    process.start(exiftool, {QStringLiteral("-api"), QStringLiteral("validate"), QStringLiteral("-warning"),
                             QStringLiteral("-a"), QStringLiteral("-s3"), file});
    EXPECT_TRUE(process.waitForFinished(60000));
    // Empty lines are dropped, so a file without warnings gives an empty list.
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

std::string Outcome(const MetadataOutcome& outcome)
{
    // Builds the failure text as status name, a colon and the reason.
    return (MetadataStatusName(outcome.Status) + QStringLiteral(": ") + outcome.Reason).toStdString();
}

}  // namespace

TEST(ShootingDataFiles, ADamagedScanIsLeftByteForByte)
{
    // Each case cuts a whole scan of that format at the given percentage; even a JPEG keeping 95
    // percent of its bytes must count as damaged.
    const struct
    {
        const char* extension;
        int percent;
    } cases[] = {{"jpg", 50}, {"jpg", 75}, {"jpg", 95}, {"png", 75}, {"png", 95}, {"tif", 75}, {"webp", 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " cut at " + std::to_string(c.percent) + " %");
        TempDir dir;
        const QString scan = WriteCut(dir, c.extension, c.percent);
        const QByteArray before = readFile(scan);
        const MetadataOutcome outcome = ShootingDataWriter().write(ShotFrame(scan));
        EXPECT_EQ(outcome.Status, MetadataStatus::Failed) << Outcome(outcome);
        EXPECT_TRUE(outcome.Reason.startsWith(QLatin1String("The picture is damaged and was left as it is: ")))
            << Outcome(outcome);
        EXPECT_EQ(readFile(scan), before);
        // Only the damaged scan may remain: no temporary copy and no sidecar.
        EXPECT_EQ(Leftovers(dir.path(), {QFileInfo(scan).fileName()}), QStringList());
        // A dry run says so too.
        EXPECT_EQ(ShootingDataWriter({.DryRun = true}).write(ShotFrame(scan)).Status, MetadataStatus::Failed);
    }
}

// The structure checks take whole pictures of every layout their writers use.
TEST(ShootingDataFiles, WholeScansOfEveryLayoutAreWritten)
{
    // BusyPicture is 64 by 48, the size every rewritten scan must still read back at.
    const QImage busy = BusyPicture();
    const struct
    {
        const char* name;
        const char* format;
        QImage image;
        std::function<void(QImageWriter&)> setUp;
        // Bytes added after the writer has closed the file, such as data trailing a JPEG.
        QByteArray appended;
    } cases[] = {
        {"progressive.jpg", "jpeg", busy, [](QImageWriter& w) { w.setProgressiveScanWrite(true); }, {}},
        {"optimized.jpg", "jpeg", busy, [](QImageWriter& w) { w.setOptimizedWrite(true); }, {}},
        {"grey.jpg", "jpeg", busy.convertToFormat(QImage::Format_Grayscale8), {}, {}},
        {"trailing.jpg", "jpeg", busy, {}, QByteArray("\0\0trailer")},
        {"palette.png", "png", busy.convertToFormat(QImage::Format_Indexed8), {}, {}},
        {"deep.png", "png", busy.convertToFormat(QImage::Format_RGBA64), {}, {}},
        {"lzw.tif", "tiff", busy, [](QImageWriter& w) { w.setCompression(1); }, {}},
        {"lossless.webp", "webp", busy, [](QImageWriter& w) { w.setQuality(100); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString scan = dir.path(QLatin1String(c.name));
        {
            QImageWriter writer(scan, c.format);
            if (c.setUp)
                c.setUp(writer);
            ASSERT_TRUE(writer.write(c.image)) << writer.errorString().toStdString();
        }
        // With nothing to append, this rewrites the file unchanged.
        writeFile(scan, readFile(scan) + c.appended);
        const MetadataOutcome outcome = ShootingDataWriter().write(ShotFrame(scan));
        EXPECT_EQ(outcome.Status, MetadataStatus::Written) << Outcome(outcome);
        EXPECT_EQ(QImageReader(scan).read().size(), QSize(64, 48));
    }
}

TEST(ShootingDataFiles, TwoScansNeverShareASidecar)
{
    TempDir dir;
    // x.jpg and x.tif are frames 6 and 7; y.jpg has a y.png beside it that no frame links.
    const QStringList names{QStringLiteral("x.jpg"), QStringLiteral("x.tif"), QStringLiteral("lone.png"),
                            QStringLiteral("y.jpg")};
    QList<ShootingDataFrame> frames;
    for (const QString& name : names) {
        WritePlainScan(dir.path(name));
        frames << ShotFrame(dir.path(name));
        // frames.size() already counts the frame just appended, so numbers run 6, 7, 8 and 9 for
        // x.jpg, x.tif, lone.png and y.jpg.
        frames.last().Frame.FrameNumber = int32_t(6 + frames.size() - 1);
    }
    // y.png is no frame; it only gives y.jpg's stem a second file on disk.
    WritePlainScan(dir.path(QStringLiteral("y.png")));

    // Automatic naming adds the extension only where a stem is shared (x by two frames, y by a
    // frame and a file) and flags SharedName there; Extension always adds it; Stem never does, so
    // x.jpg and x.tif would both claim x.xmp and both fail.
    const struct
    {
        SidecarNaming naming;
        QStringList sidecars;  // by frame; empty where the frame fails
        QList<bool> shared;
    } cases[] = {
        {SidecarNaming::Automatic,
         {QStringLiteral("x.jpg.xmp"), QStringLiteral("x.tif.xmp"), QStringLiteral("lone.xmp"), QStringLiteral("y.jpg.xmp")},
         {true, true, false, true}},
        {SidecarNaming::Extension,
         {QStringLiteral("x.jpg.xmp"), QStringLiteral("x.tif.xmp"), QStringLiteral("lone.png.xmp"),
          QStringLiteral("y.jpg.xmp")},
         {false, false, false, false}},
        {SidecarNaming::Stem, {QString(), QString(), QStringLiteral("lone.xmp"), QStringLiteral("y.xmp")},
         {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.naming));
        // Sidecars from the previous naming are removed so each case starts from the same files.
        for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("*.xmp")}, QDir::Files))
            QFile::remove(dir.path(name));
        const QList<MetadataOutcome> outcomes =
            WriteShootingData(ShootingDataWriter({.Sidecar = true, .Naming = c.naming}), frames);
        ASSERT_EQ(outcomes.size(), frames.size());
        for (qsizetype i = 0; i < outcomes.size(); ++i) {
            SCOPED_TRACE(names.at(i).toStdString());
            const MetadataOutcome& outcome = outcomes.at(i);
            EXPECT_EQ(outcome.SharedName, c.shared.at(i));
            if (c.sidecars.at(i).isEmpty()) {
                EXPECT_EQ(outcome.Status, MetadataStatus::Failed);
                EXPECT_TRUE(outcome.Reason.contains(QLatin1String("would be the sidecar of"))) << Outcome(outcome);
                continue;
            }
            ASSERT_EQ(outcome.Status, MetadataStatus::Written) << Outcome(outcome);
            EXPECT_EQ(outcome.Target, dir.path(c.sidecars.at(i)));
            // Each sidecar must carry its own frame's number, so no frame's data landed in another
            // frame's sidecar.
            EXPECT_EQ(ReadItems(outcome.Target).xmpText("Xmp.AnalogExif.ExposureNumber"), std::to_string(6 + i));
        }
        // Outside Stem naming the two x frames get extension-named sidecars, so x.xmp must not
        // appear.
        EXPECT_FALSE(c.naming != SidecarNaming::Stem && QFile::exists(dir.path(QStringLiteral("x.xmp"))));
    }
}

TEST(ShootingDataFiles, NoSidecarOrScanIsWrittenOverAScanOrTheOpenDatabase)
{
    TempDir dir;
    const QString scan = dir.path(QStringLiteral("w.jpg"));
    WritePlainScan(scan);
    // z.jpg's sidecar z.xmp is a link to the scan w.jpg.
    const QString linkedScan = dir.path(QStringLiteral("z.jpg"));
    WritePlainScan(linkedScan);
    // z.jpg's stem sidecar resolves through this symbolic link to the scan w.jpg.
    ASSERT_TRUE(QFile::link(scan, dir.path(QStringLiteral("z.xmp"))));
    // An XMP file linked as a frame's picture is its own sidecar.
    const QString xmpPicture = dir.path(QStringLiteral("notes.xmp"));
    writeFile(xmpPicture, "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'/>"
                          "<?xpacket end='w'?>");
    // The open database, named as a sidecar would be, and a "scan" it is open as.
    const QString database = dir.path(QStringLiteral("archive.xmp"));
    // "SQLite format 3" is the opening of an SQLite file header; the name archive.xmp makes it
    // archive.jpg's stem sidecar.
    writeFile(database, "SQLite format 3");
    const QString databaseScan = dir.path(QStringLiteral("db.jpg"));
    WritePlainScan(databaseScan);
    // Both objects stay in scope for the whole test, across every write below.
    const OpenInput openDatabase(database, InputKind::Database);
    const OpenInput openAsScan(databaseScan, InputKind::Database);
    WritePlainScan(dir.path(QStringLiteral("archive.jpg")));

    // Each case gives the frame's picture, whether it writes through a sidecar, and the file that
    // must come through unchanged: w.jpg behind the link, notes.xmp itself, the database, and
    // db.jpg, which without a sidecar would be rewritten in place.
    const struct
    {
        QString picture;
        bool sidecar;
        QString untouched;
    } cases[] = {
        {linkedScan, true, scan},
        {xmpPicture, true, xmpPicture},
        {dir.path(QStringLiteral("archive.jpg")), true, database},
        {databaseScan, false, databaseScan},
    };
    QList<ShootingDataFrame> batch;
    for (const auto& c : cases)
        batch << ShotFrame(c.picture);
    batch << ShotFrame(scan);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture.toStdString());
        const QByteArray before = readFile(c.untouched);
        ShootingDataWriter writer({.Sidecar = c.sidecar, .Naming = SidecarNaming::Stem});
        // Every case writes with the same batch: the four pictures and w.jpg.
        writer.setBatch(batch);
        const MetadataOutcome outcome = writer.write(ShotFrame(c.picture));
        EXPECT_EQ(outcome.Status, MetadataStatus::Failed) << Outcome(outcome);
        EXPECT_TRUE(outcome.Reason.contains(QLatin1String("is the same file as"))) << Outcome(outcome);
        // Each refusal must leave the protected file's bytes exactly as they were.
        EXPECT_EQ(readFile(c.untouched), before);
    }
}

TEST(ShootingDataFiles, AWrittenScanKeepsItsOwnerModeAndNames)
{
    TempDir dir;
    const QString scan = dir.path(QStringLiteral("scan.jpg"));
    WritePlainScan(scan);
    const QByteArray path = QFile::encodeName(scan);
    // A mode other than the default shows whether the rewrite carries the permissions over.
    ASSERT_EQ(::chmod(path.constData(), 0640), 0);
    // Only root may give a file to another user; that case needs root (as the tests run in CI).
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.constData(), 1234, 2345), 0);
    }
    struct stat before{};
    // The state is taken after chmod and chown, so inode, mode, owner and group are compared
    // against what the test set.
    ASSERT_EQ(::stat(path.constData(), &before), 0);

    const MetadataOutcome outcome = ShootingDataWriter().write(ShotFrame(scan));
    ASSERT_EQ(outcome.Status, MetadataStatus::Written) << Outcome(outcome);
    struct stat after{};
    ASSERT_EQ(::stat(path.constData(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written in place
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits.
    EXPECT_EQ(after.st_mode & 07777, 0640U);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (root) {
        EXPECT_EQ(after.st_uid, 1234U);
    }

    // A second name of the same file would keep the old picture after a rename: refused.
    const QString second = dir.path(QStringLiteral("also.jpg"));
    std::filesystem::create_hard_link(path.constData(), QFile::encodeName(second).constData());
    const QByteArray held = readFile(scan);
    ShootingDataFrame changed = ShotFrame(scan);
    changed.Frame.FrameNumber = 9;
    const MetadataOutcome linked = ShootingDataWriter().write(changed);
    EXPECT_EQ(linked.Status, MetadataStatus::Failed);
    // The reason counts the links, and both the scan's bytes and its link count of 2 must stay as
    // they were.
    EXPECT_TRUE(linked.Reason.startsWith(QLatin1String("The file has 2 hard links"))) << Outcome(linked);
    EXPECT_EQ(readFile(scan), held);
    EXPECT_EQ(std::filesystem::hard_link_count(path.constData()), 2U);
    // A sidecar serves it.
    EXPECT_EQ(ShootingDataWriter({.Sidecar = true}).write(changed).Status, MetadataStatus::Written);
}

class StandardExif : public testing::TestWithParam<const char*>
{
};

// Scans without any metadata (as Qt writes them) and with some (as exiv2 left them), in
// every format: exiftool finds nothing after the write that it did not find before.
TEST_P(StandardExif, ExiftoolFindsNoNewWarning)
{
    // Each format runs twice: once on a scan with no metadata and once on one that already has
    // some.
    for (const bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "plain" : "with metadata");
        TempDir dir;
        const QString scan = dir.path(QStringLiteral("scan.") + QLatin1String(GetParam()));
        plain ? WritePlainScan(scan) : WriteScan(scan);
        const QStringList before = ValidationWarnings(scan);
        const MetadataOutcome outcome = ShootingDataWriter().write(ShotFrame(scan));
        ASSERT_EQ(outcome.Status, MetadataStatus::Written) << Outcome(outcome);
        QStringList added = ValidationWarnings(scan);
        // Warnings present before the write are taken out of the later list, every repeat
        // included, so only warnings the write added remain.
        for (const QString& warning : before)
            added.removeAll(warning);
        EXPECT_TRUE(added.isEmpty()) << "new: " << added.join(u'|').toStdString()
                                     << "\nbefore: " << before.join(u'|').toStdString();

        const ReadBack back = ReadItems(scan);
        // Whatever the scan held, the Exif versions, the colour space and a resolution must be
        // present after the write.
        EXPECT_EQ(back.exifText("Exif.Photo.ExifVersion"), "48 50 51 50");
        EXPECT_EQ(back.exifText("Exif.Photo.FlashpixVersion"), "48 49 48 48");
        EXPECT_EQ(back.exifText("Exif.Photo.ColorSpace"), "1");
        EXPECT_NE(back.exifText("Exif.Image.XResolution"), "<none>");
        // A new first directory states the resolution the picture's format gave.
        const std::map<std::string, std::string> resolutions{
            {"jpg", "300/1 2"}, {"png", "11811/100 3"}, {"webp", "72/1 2"}};
        const auto resolution = resolutions.find(GetParam());
        // Only plain scans are compared, and tif is not in the map; for PNG, 11811/100 with unit 3
        // is 118.11 pixels per centimetre.
        if (plain && resolution != resolutions.end()) {
            EXPECT_EQ(back.exifText("Exif.Image.XResolution") + ' ' + back.exifText("Exif.Image.ResolutionUnit"),
                      resolution->second);
        }
        const bool tiff = QLatin1String(GetParam()) == QLatin1String("tif");
        // ComponentsConfiguration must be absent from a TIFF and present in every other format.
        EXPECT_EQ(back.exifText("Exif.Photo.ComponentsConfiguration") == "<none>", tiff);
        if (!plain) {
            // A scan that came with metadata keeps its DateTimeDigitized through the write.
            EXPECT_EQ(back.exifText("Exif.Photo.DateTimeDigitized"), "2026:12:01 10:20:30");
        }
        // A PNG's Exif sits in its eXIf chunk, also where exiv2 had put it in a text chunk.
        if (QLatin1String(GetParam()) == QLatin1String("png")) {
            const QByteArray bytes = readFile(scan);
            EXPECT_TRUE(bytes.contains("eXIf"));
            EXPECT_FALSE(bytes.contains("Raw profile type exif"));
            // The eXIf chunk must come before the first IDAT chunk, as the PNG specification
            // requires.
            EXPECT_LT(bytes.indexOf("eXIf"), bytes.indexOf("IDAT"));
        }
    }
}

// Each of the four formats runs both the plain and the with-metadata pass.
INSTANTIATE_TEST_SUITE_P(EveryFormat, StandardExif, testing::Values("jpg", "tif", "png", "webp"));
