// pictures link, pictures batch and pictures write-metadata, run in-process.

#include "CliRunner.h"

#include "DbFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Turns a brace list of UTF-8 literals into a QStringList, so each command line below can be
// written as literals and joined with << onto run-time paths such as the database.
QStringList Args(std::initializer_list<const char*> words)
{
    QStringList list;
    for (const char* word : words)
        list << QString::fromUtf8(word);
    return list;
}

// A database with roll 3 of frames 1, 2 and 12, all detailed.
QString MakeDatabase(const rktest::TempDir& dir)
{
    const QString file = dir.path(QStringLiteral("rolls.rkdb"));
    // EXPECT rather than ASSERT because gtest's ASSERT needs a void function; the database is made
    // by the command line's own db create, so the rows inserted next meet the tables the commands
    // read.
    EXPECT_EQ(RunCli({QStringLiteral("db"), QStringLiteral("create"), file}).exitCode, cli::Success);
    // Frame 2's BULB shutter speed and frame 12's two-digit number are what the write-metadata and
    // batch tests below rely on.
    rktest::runSql(file, "INSERT INTO Rolls VALUES(3,'Ann','F100','400','Portra',NULL);"
                         "INSERT INTO Frames(RollNumber,FrameNumber,ShutterSpeed,Aperture,Focal,Date,Comment) VALUES"
                         "(3,1,'1/125','f2.8','50mm','2004-07-09','Tram'),(3,2,'BULB','f8','50mm',NULL,''),"
                         "(3,12,'1/60','f4','35mm',NULL,'')");
    return file;
}

// QImage::save picks the format from the extension; a failed ASSERT here only leaves this helper,
// so the calling test goes on and fails on the missing file later.
void WritePicture(const QString& path)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

// Links the frames 1, 2 and 12 of roll 3 to these files.
void LinkPictures(const QString& db, const QString& first, const QString& second, const QString& twelfth)
{
    // The UPDATE has no WHERE, so every frame in the database is set; MakeDatabase holds only roll
    // 3, so frame 1 gets first, frame 2 second and frame 12, like any other number, twelfth.
    rktest::runSql(db, QStringLiteral("UPDATE Frames SET PictureFileName = CASE FrameNumber WHEN 1 THEN '%1' "
                                      "WHEN 2 THEN '%2' ELSE '%3' END")
                           .arg(first, second, twelfth));
}

// The picture of each frame of roll 3, by frame number.
QMap<int, QString> LinkedPictures(const QString& file)
{
    // Reads the links back through the command line's own --json db frames output, so the tests
    // check what the program reports rather than the raw table.
    const CliRun run = RunCli({QStringLiteral("--json"), QStringLiteral("db"), QStringLiteral("frames"), file,
                               QStringLiteral("--roll"), QStringLiteral("3")});
    QMap<int, QString> pictures;
    // Output that is not a JSON array gives an empty map, and a null PictureFileName reads as an
    // empty QString, which is why unlinked frames compare equal to {}.
    for (const QJsonValue row : QJsonDocument::fromJson(run.out.toUtf8()).array())
        pictures.insert(row[QStringLiteral("FrameNumber")].toInt(), row[QStringLiteral("PictureFileName")].toString());
    return pictures;
}

// Output that is not a JSON object gives an empty object, so every lookup is undefined and the
// comparison fails instead of crashing.
QJsonObject Json(const CliRun& run)
{
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

}  // namespace

TEST(PicturesCommands, LinkStoresTheFullPathOfOnePicture)
{
    rktest::TempDir dir;
    const QString db = MakeDatabase(dir);
    const QString picture = dir.path(QStringLiteral("tram.jpg"));
    WritePicture(picture);
    // A file that exists but is no picture, for the "is not a picture file" case below.
    rktest::writeFile(dir.path(QStringLiteral("notes.txt")), "text");

    const CliRun run = RunCli({QStringLiteral("--json"), QStringLiteral("pictures"), QStringLiteral("link"),
                               QStringLiteral("--db"), db, QStringLiteral("--roll"), QStringLiteral("3"),
                               QStringLiteral("--frame"), QStringLiteral("2"), picture});
    ASSERT_EQ(run.exitCode, cli::Success) << run.err.toStdString();
    EXPECT_EQ(Json(run)[QStringLiteral("linked")].toArray().at(0)[QStringLiteral("file")].toString(),
              QDir::toNativeSeparators(picture));
    // Only frame 2 changes; the link is stored with native separators, as the JSON reported it.
    EXPECT_EQ(LinkedPictures(db), (QMap<int, QString>{{1, {}}, {2, QDir::toNativeSeparators(picture)}, {12, {}}}));

    // Each bad call with its exit code and a part of stderr: unknown frame or roll, a non-picture,
    // a missing file, then a missing --frame or a missing picture as usage errors.
    const struct
    {
        QStringList arguments;
        int exitCode;
        const char* errPart;
    } cases[] = {
        {Args({"--roll", "3", "--frame", "5"}) << picture, cli::Failure, "Roll 3 holds no frame 5"},
        {Args({"--roll", "4", "--frame", "1"}) << picture, cli::Failure, "no roll 4"},
        {Args({"--roll", "3", "--frame", "1"}) << dir.path(QStringLiteral("notes.txt")), cli::Failure,
         "is not a picture file"},
        {Args({"--roll", "3", "--frame", "1"}) << dir.path(QStringLiteral("gone.jpg")), cli::Failure,
         "gone.jpg does not exist"},
        {Args({"--roll", "3"}) << picture, cli::UsageError, "--frame F"},
        {Args({"--roll", "3", "--frame", "1"}), cli::UsageError, "--frame F"},
    };
    // Each case runs on the database the successful link above already changed.
    for (const auto& c : cases) {
        // Names the failing case's arguments in the gtest message.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun bad = RunCli(Args({"pictures", "link", "--db"}) << db << c.arguments);
        EXPECT_EQ(bad.exitCode, c.exitCode);
        EXPECT_TRUE(bad.err.contains(QLatin1String(c.errPart))) << bad.err.toStdString();
    }
    // Several cases aimed at frame 1, so its still empty link shows that a refused call writes
    // nothing.
    EXPECT_EQ(LinkedPictures(db).value(1), QString());
}

TEST(PicturesCommands, BatchFollowsTheFrameNumbersInTheNames)
{
    rktest::TempDir dir;
    const QString db = MakeDatabase(dir);
    QDir(dir.path()).mkdir(QStringLiteral("scans"));
    const QString scans = dir.path(QStringLiteral("scans"));
    // Frame 1 takes 001.jpg, never 12.jpg; frame 12 takes 12.jpg; frame 2 finds nothing.
    for (const char* name : {"001.jpg", "12.jpg", "7.jpg"})
        WritePicture(scans + u'/' + QLatin1String(name));

    const CliRun run = RunCli(Args({"pictures", "batch", "--db"}) << db << Args({"--roll", "3", "--dir"}) << scans);
    ASSERT_EQ(run.exitCode, cli::Success) << run.err.toStdString();
    // 001.jpg goes to frame 1 and 12.jpg to frame 12; roll 3 has no frame 7 and nothing names
    // frame 2, so 2 of the 3 frames are linked.
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("Linked pictures to 2 of 3 frames\n"))) << run.out.toStdString();
    const QMap<int, QString> linked = LinkedPictures(db);
    EXPECT_EQ(linked.value(1), QDir::toNativeSeparators(scans + QStringLiteral("/001.jpg")));
    EXPECT_EQ(linked.value(2), QString());
    EXPECT_EQ(linked.value(12), QDir::toNativeSeparators(scans + QStringLiteral("/12.jpg")));

    // A second run over frames that are already linked still reports both links and counts all
    // three frames.
    const CliRun json =
        RunCli(Args({"--json", "pictures", "batch", "--db"}) << db << Args({"--roll", "3", "--dir"}) << scans);
    EXPECT_EQ(Json(json)[QStringLiteral("linked")].toArray().size(), 2);
    EXPECT_EQ(Json(json)[QStringLiteral("frames")].toInt(), 3);

    // A folder that does not exist is a failure of the run, not a usage error.
    EXPECT_EQ(RunCli(Args({"pictures", "batch", "--db"}) << db << Args({"--roll", "3", "--dir"})
                                                         << dir.path(QStringLiteral("none")))
                  .exitCode,
              cli::Failure);
    // Leaving out --dir is a usage error.
    EXPECT_EQ(RunCli(Args({"pictures", "batch", "--db"}) << db << Args({"--roll", "3"})).exitCode, cli::UsageError);
}

TEST(PicturesCommands, WriteMetadataReportsEveryFrame)
{
    rktest::TempDir dir;
    const QString db = MakeDatabase(dir);
    const QString first = dir.path(QStringLiteral("01.jpg"));
    const QString notAPicture = dir.path(QStringLiteral("12.png"));
    WritePicture(first);
    rktest::writeFile(notAPicture, "not a picture");
    // Frame 1 gets a real picture, frame 2 a file that does not exist, frame 12 a text file named
    // like a PNG: one to write, one to skip, one to fail.
    LinkPictures(db, first, dir.path(QStringLiteral("gone.jpg")), notAPicture);
    const QByteArray before = rktest::readFile(first);

    const CliRun dryRun = RunCli(Args({"pictures", "write-metadata", "--db"}) << db << Args({"--all", "--dry-run"}));
    EXPECT_EQ(dryRun.exitCode, cli::Failure);  // the frame whose picture is not one
    // The database's f2.8 comes out as F2.8.
    EXPECT_TRUE(dryRun.out.contains(QStringLiteral("  Exif.Photo.FNumber = F2.8\n"))) << dryRun.out.toStdString();
    // BULB is frame 2's shutter speed: not a number, so it is named and left out instead of
    // failing the frame.
    EXPECT_TRUE(dryRun.out.contains(QStringLiteral("left out (no number): ShutterSpeed \"BULB\"")));
    EXPECT_TRUE(dryRun.out.endsWith(QStringLiteral("1 would be written, 1 skipped, 1 failed; nothing was changed\n")));
    // The dry run left the picture byte for byte.
    EXPECT_EQ(rktest::readFile(first), before);

    const CliRun run = RunCli(Args({"--json", "pictures", "write-metadata", "--db"}) << db << Args({"--roll", "3"}));
    EXPECT_EQ(run.exitCode, cli::Failure);
    const QJsonObject json = Json(run);
    EXPECT_EQ(json[QStringLiteral("written")].toInt(), 1);
    EXPECT_EQ(json[QStringLiteral("skipped")].toInt(), 1);
    EXPECT_EQ(json[QStringLiteral("failed")].toInt(), 1);
    const QJsonArray frames = json[QStringLiteral("frames")].toArray();
    ASSERT_EQ(frames.size(), 3);
    // The frames come in frame order 1, 2, 12, so index 1 is the missing file and index 2 the text
    // file.
    EXPECT_EQ(frames.at(0)[QStringLiteral("status")].toString(), QStringLiteral("written"));
    EXPECT_EQ(frames.at(1)[QStringLiteral("reason")].toString(), QStringLiteral("Picture does not exist"));
    EXPECT_EQ(frames.at(2)[QStringLiteral("status")].toString(), QStringLiteral("failed"));
    EXPECT_NE(rktest::readFile(first), before);
    // The failed frame's file is untouched.
    EXPECT_EQ(rktest::readFile(notAPicture), QByteArray("not a picture"));

    // Again as a dry run: the file holds every item already.
    const CliRun again = RunCli(Args({"pictures", "write-metadata", "--db"}) << db << Args({"--roll", "3", "--dry-run"}));
    // Every value now found in the file is marked "(unchanged)".
    EXPECT_TRUE(again.out.contains(QStringLiteral("  Exif.Photo.FNumber = F2.8 (unchanged)\n"))) << again.out.toStdString();
    // Any item line ending in something other than ")" would be a value still to write; none may
    // appear.
    EXPECT_FALSE(again.out.contains(QRegularExpression(QStringLiteral("= [^\n]*[^)]\n"))));

    // The sidecar leaves the picture as the write above left it.
    const QByteArray written = rktest::readFile(first);
    // Only frame 1 keeps a picture, so nothing fails and the run succeeds.
    rktest::runSql(db, "UPDATE Frames SET PictureFileName = '' WHERE FrameNumber <> 1");
    const CliRun sidecar = RunCli(Args({"pictures", "write-metadata", "--db"}) << db << Args({"--all", "--sidecar"}));
    EXPECT_EQ(sidecar.exitCode, cli::Success) << sidecar.err.toStdString();
    // With no other picture named 01 in the folder, the sidecar takes the picture's stem.
    EXPECT_TRUE(QFile::exists(dir.path(QStringLiteral("01.xmp"))));
    EXPECT_EQ(rktest::readFile(first), written);

    // --all together with --roll, neither of them, and a roll that is not a number are each usage
    // errors.
    for (const QStringList& usage : {Args({"--all", "--roll", "3"}), Args({}), Args({"--roll", "x"})}) {
        const CliRun bad = RunCli(Args({"pictures", "write-metadata", "--db"}) << db << usage);
        EXPECT_EQ(bad.exitCode, cli::UsageError) << usage.join(u' ').toStdString();
    }
    // A roll the database does not hold is a failure, not a usage error.
    EXPECT_EQ(RunCli(Args({"pictures", "write-metadata", "--db"}) << db << Args({"--roll", "9"})).exitCode, cli::Failure);
}

// x.jpg and x.png share the stem x, so one x.xmp would serve both.
TEST(PicturesCommands, WriteMetadataNamesSharedSidecarsAndLeavesWrittenScans)
{
    rktest::TempDir dir;
    const QString db = MakeDatabase(dir);
    const QString jpeg = dir.path(QStringLiteral("x.jpg"));
    const QString png = dir.path(QStringLiteral("x.png"));
    WritePicture(jpeg);
    WritePicture(png);
    // Frame 12 links the database itself: never a picture to write.
    LinkPictures(db, jpeg, png, db);

    const CliRun sidecars = RunCli(Args({"pictures", "write-metadata", "--db"}) << db << Args({"--all", "--sidecar"}));
    // Frame 12's "picture" is the database itself, so it fails while the two pictures succeed.
    EXPECT_EQ(sidecars.exitCode, cli::Failure);  // frame 12
    EXPECT_TRUE(sidecars.out.contains(
        QStringLiteral("Pictures that share a name with another picture of their folder got sidecars named "
                       "NAME.EXT.xmp: %1, %2\n")
            .arg(QDir::toNativeSeparators(jpeg + QStringLiteral(".xmp")), QDir::toNativeSeparators(png + QStringLiteral(".xmp")))))
        << sidecars.out.toStdString();
    EXPECT_TRUE(QFile::exists(jpeg + QStringLiteral(".xmp")));
    EXPECT_TRUE(QFile::exists(png + QStringLiteral(".xmp")));
    // Neither a shared x.xmp nor a sidecar for the database appears.
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("x.xmp"))));
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("rolls.xmp"))));

    // Forcing stem names makes both pictures claim x.xmp, so they fail along with frame 12: 3
    // failures.
    const CliRun stem = RunCli(Args({"--json", "pictures", "write-metadata", "--db"})
                               << db << Args({"--all", "--sidecar", "--sidecar-name=stem"}));
    // The first frame's reason names the clash with the other picture's sidecar.
    EXPECT_EQ(Json(stem)[QStringLiteral("failed")].toInt(), 3);
    EXPECT_TRUE(Json(stem)[QStringLiteral("frames")].toArray().at(0)[QStringLiteral("reason")].toString().contains(
        QStringLiteral("would be the sidecar of")));
    // A clash writes neither sidecar.
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("x.xmp"))));

    // Into the pictures, twice: the second run finds every value there and writes nothing.
    const QByteArray database = rktest::readFile(db);
    const CliRun first = RunCli(Args({"pictures", "write-metadata", "--db"}) << db << Args({"--all"}));
    EXPECT_TRUE(first.out.endsWith(QStringLiteral("2 written, 0 skipped, 1 failed\n"))) << first.out.toStdString();
    // Frame 12 points at the database, yet its bytes stay as they were.
    EXPECT_EQ(rktest::readFile(db), database);
    const QByteArray written = rktest::readFile(jpeg);
    const CliRun second = RunCli(Args({"--json", "pictures", "write-metadata", "--db"}) << db << Args({"--all"}));
    // Both pictures already hold every value, so the JSON counts them as unchanged.
    EXPECT_EQ(Json(second)[QStringLiteral("unchanged")].toInt(), 2);
    EXPECT_EQ(Json(second)[QStringLiteral("frames")].toArray().at(0)[QStringLiteral("status")].toString(),
              QStringLiteral("unchanged"));
    EXPECT_EQ(rktest::readFile(jpeg), written);
    const CliRun text = RunCli(Args({"pictures", "write-metadata", "--db"}) << db << Args({"--all"}));
    // The text summary adds the "already up to date" count only when it is not zero, as the first
    // run's line shows.
    EXPECT_TRUE(text.out.endsWith(QStringLiteral("0 written, 2 already up to date, 0 skipped, 1 failed\n")))
        << text.out.toStdString();

    // --sidecar-name without --sidecar, and the value name with --sidecar, are both usage errors.
    for (const QStringList& usage : {Args({"--all", "--sidecar-name=ext"}), Args({"--all", "--sidecar", "--sidecar-name=name"})}) {
        const CliRun bad = RunCli(Args({"pictures", "write-metadata", "--db"}) << db << usage);
        EXPECT_EQ(bad.exitCode, cli::UsageError) << usage.join(u' ').toStdString();
    }
}
