// The picture of the current frame, the clipboard text, picture files dropped and found
// by frame number, and text dropped on the comments of a database view.

#include "AppTestSupport.h"

#include "DbFixture.h"
#include "app/PictureBox.h"
#include "app/PictureFiles.h"
#include "app/RollClipboard.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QtTest>

using namespace rktest;

namespace {

// A small picture of one colour, written in the format its name's extension says.
void writePicture(const QString& path, const QSize& size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // QVERIFY2 in a void helper returns only from the helper, so a failed save fails the test
    // while the caller goes on.
    QVERIFY2(image.save(path), qPrintable(path));
}

// The default single byte keeps the file non-empty; only an explicitly empty array makes an empty
// file.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString day(int year, int month, int dayOfMonth)
{
    // The expected dates use the short format of the current locale, so the expectations follow
    // the machine running the tests.
    return QLocale().toString(QDate(year, month, dayOfMonth), QLocale::ShortFormat);
}

// A roll without frames and with nothing but its number.
RollRows bareRoll(int32_t number)
{
    RollRows rows;
    rows.roll.RollNumber = number;
    return rows;
}

}  // namespace

class BaseViewPictureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureFillsItsAreaProportionally_data();
    void pictureFillsItsAreaProportionally();
    void pictureIsDrawnCentredAndSmooth();
    void loadingReportsWhyAPictureFails_data();
    void loadingReportsWhyAPictureFails();
    void largePicturesAreReadReduced();
    void pictureFileNames_data();
    void pictureFileNames();
    void batchMasksAreSortedOnceEach();
    void findFramePicture_data();
    void findFramePicture();
    void clipboardHoldsTheRollAndFramesFromTheCurrentOne();
    void clipboardShowsAPendingEditAndNothingWithoutFrames();
};

void BaseViewPictureTest::pictureFillsItsAreaProportionally_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("drawn");
    // The picture is scaled to fit while keeping its proportions, then centred, e.g. 10×10 in
    // 200×100 becomes 100×100 at x=(200−100)/2=50; 50×200 in 100×100 becomes 25×100 at x=37, the
    // 37.5 rounded down.
    QTest::newRow("smaller: enlarged") << QSize(200, 100) << QSize(10, 10) << QRect(50, 0, 100, 100);
    QTest::newRow("wider: reduced") << QSize(200, 200) << QSize(800, 200) << QRect(0, 75, 200, 50);
    QTest::newRow("taller: reduced") << QSize(200, 200) << QSize(100, 400) << QRect(75, 0, 50, 200);
    QTest::newRow("smaller one way: reduced")
        << QSize(100, 100) << QSize(50, 200) << QRect(37, 0, 25, 100);
    // An area of no size draws nothing, and the empty rectangle is expected.
    QTest::newRow("no room") << QSize(0, 0) << QSize(10, 10) << QRect();
}

void BaseViewPictureTest::pictureFillsItsAreaProportionally()
{
    QFETCH(QSize, area);
    QFETCH(QSize, picture);
    QFETCH(QRect, drawn);
    PictureBox box;
    box.resize(area);
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::red);
    box.setPicture(image);
    QCOMPARE(box.pictureRect(), drawn);
    // Clearing the picture also clears its drawn rectangle.
    box.setPicture(QImage());
    QCOMPARE(box.pictureRect(), QRect());
}

void BaseViewPictureTest::pictureIsDrawnCentredAndSmooth()
{
    PictureBox box;
    box.resize(200, 100);
    // Black on the left half, white on the right: a smooth enlargement leaves greys
    // where they meet, a plain one only black and white.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    box.setPicture(image);
    // Converted to RGB32 so its pixels compare directly with qRgb values.
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The 4×4 picture is enlarged to 100×100 at x 50 to 150: x=60 lies in its black half, x=140 in
    // its white half, and x=20 left of it.
    QCOMPARE(shown.pixel(60, 50), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(140, 50), qRgb(255, 255, 255));
    QVERIFY(shown.pixel(20, 50) != qRgb(0, 0, 0));  // left of the picture: background
    bool grey = false;
    // The black and white halves meet at x=100; any red value strictly between 0 and 255 near
    // there shows a smooth enlargement.
    for (int x = 90; x < 110; ++x)
        grey = grey || (qRed(shown.pixel(x, 50)) > 0 && qRed(shown.pixel(x, 50)) < 255);
    QVERIFY(grey);
}

void BaseViewPictureTest::loadingReportsWhyAPictureFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Each error is a prefix: read failures append the reader's reason, and open failures append
    // the path.
    QTest::addColumn<QString>("error");  // its start; empty for a picture
    QTest::newRow("good") << "good.png" << QByteArray() << "";
    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("not a picture\n") << "Invalid Graphic: ";
    QTest::newRow("cut short") << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                               << "Invalid Graphic: ";
    QTest::newRow("empty file") << "empty.bmp" << QByteArray("") << "Invalid Graphic: ";
    QTest::newRow("directory") << "folder.jpg" << QByteArray() << "Could not open picture: ";
    QTest::newRow("fifo") << "pipe.jpg" << QByteArray() << "Could not open picture: ";
}

void BaseViewPictureTest::loadingReportsWhyAPictureFails()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    TempDir dir;
    const QString path = dir.path(name);
    if (name == QLatin1String("good.png")) {
        writePicture(path, QSize(3, 2), Qt::green);
    } else if (name == QLatin1String("folder.jpg")) {
        QVERIFY(QDir().mkdir(path));
    } else if (name == QLatin1String("pipe.jpg")) {
        // notAFilePaths makes special files in the directory and describes each in `what`; the one
        // described as a FIFO is renamed to the picture's name.
        const QList<NotAFile> others = notAFilePaths(dir);
        const auto fifo = std::find_if(others.cbegin(), others.cend(), [](const NotAFile& other) {
            return QByteArray(other.what).contains("FIFO");
        });
        if (fifo == others.cend())
            QSKIP("no FIFO on this system");
        QVERIFY(QFile::rename(fifo->path, path));
    } else {
        touch(path, bytes);
    }
    const LoadedPicture loaded = LoadPicture(path);
    if (error.isEmpty()) {
        QVERIFY2(loaded.Error.isEmpty(), qPrintable(loaded.Error));
        QCOMPARE(loaded.Image.size(), QSize(3, 2));
        return;
    }
    QVERIFY2(loaded.Error.startsWith(error), qPrintable(loaded.Error));
    QVERIFY(loaded.Image.isNull());
    // An open failure gives exactly its prefix followed by the path; any other failure must add
    // text after the prefix.
    if (error.startsWith(QLatin1String("Could not")))
        QCOMPARE(loaded.Error, error + path);
    else
        QVERIFY(loaded.Error.size() > error.size());  // the reader's reason follows
}

void BaseViewPictureTest::largePicturesAreReadReduced()
{
    TempDir dir;
    writePicture(dir.path(QStringLiteral("scan.png")), QSize(400, 100), Qt::blue);
    // A 400×100 picture with a 200×200 limit is read at half size, 200×50, keeping its proportions
    // within the limit.
    const LoadedPicture loaded = LoadPicture(dir.path(QStringLiteral("scan.png")), QSize(200, 200));
    QCOMPARE(loaded.Image.size(), QSize(200, 50));
}

void BaseViewPictureTest::pictureFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picture");
    QTest::newRow("jpg") << "/a/scan.jpg" << true;
    QTest::newRow("JPEG in capitals") << "/a/SCAN.JPEG" << true;
    QTest::newRow("Png mixed") << "/a/b.c/roll.Png" << true;
    QTest::newRow("tif") << "x.tif" << true;
    QTest::newRow("bmp") << "x.bmp" << true;
    QTest::newRow("gif") << "x.gif" << true;
    // The extension is matched whole and case-insensitively; a dot in a directory name or a dot
    // with nothing after it gives no extension.
    QTest::newRow("part of an extension") << "x.jp" << false;
    QTest::newRow("database") << "x.rkdb" << false;
    QTest::newRow("access") << "x.MDB" << false;
    QTest::newRow("no extension") << "/a.jpg/scan" << false;
    QTest::newRow("bare dot") << "scan." << false;
}

void BaseViewPictureTest::pictureFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, picture);
    QCOMPARE(IsPictureFileName(name), picture);
}

void BaseViewPictureTest::batchMasksAreSortedOnceEach()
{
    // Entries are split at ';', blank ones dropped, duplicates dropped ignoring case with the
    // first kept (*.JPG over *.jpg, *.bmp over *.Bmp), then sorted ignoring case.
    QCOMPARE(BatchMasks(QStringLiteral("*.png;*.JPG;;*.bmp; ;*.jpg;*.Bmp")),
             (QStringList{QStringLiteral("*.bmp"), QStringLiteral("*.JPG"), QStringLiteral("*.png")}));
    const QStringList masks = PictureFileMasks();
    for (const char* mask : {"*.bmp", "*.gif", "*.jpeg", "*.jpg", "*.png", "*.tif", "*.tiff"})
        QVERIFY2(masks.contains(QLatin1String(mask)), mask);
    // The picture masks are already in this form, so joining and batching them again returns them
    // unchanged.
    QCOMPARE(BatchMasks(masks.join(QLatin1Char(';'))), masks);
    QVERIFY(PictureDialogFilters().constFirst().contains(QLatin1String("*.jpg")));
}

void BaseViewPictureTest::findFramePicture_data()
{
    // Each row names files to create in a fresh directory, the frame number sought and the name
    // expected, empty for none; a name ending in '/' is created as a directory.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("found");
    const QStringList jpg{QStringLiteral("*.jpg")};
    QTest::newRow("two zeros win over none") << QStringList{"1.jpg", "001.jpg"} << 1 << "001.jpg";
    QTest::newRow("three zeros first") << QStringList{"001.jpg", "0001.jpg"} << 1 << "0001.jpg";
    QTest::newRow("frame 1 refuses 12") << QStringList{"12.jpg"} << 1 << "";
    QTest::newRow("frame 12 takes 12") << QStringList{"12.jpg"} << 12 << "12.jpg";
    QTest::newRow("frame 12 takes 123") << QStringList{"123.jpg"} << 12 << "123.jpg";
    QTest::newRow("frame 1 takes 1a") << QStringList{"1a.jpg"} << 1 << "1a.jpg";
    QTest::newRow("frame 1 takes 01x after refusing 12") << QStringList{"12.jpg", "01x.jpg"} << 1 << "01x.jpg";
    QTest::newRow("frame 1 with leading zeros takes 012") << QStringList{"012.jpg"} << 1 << "012.jpg";
    QTest::newRow("capital extension") << QStringList{"007.JPG"} << 7 << "007.JPG";
    QTest::newRow("other extension") << QStringList{"7.png"} << 7 << "";
    QTest::newRow("a folder is no picture") << QStringList{"7.jpg/"} << 7 << "";
    QTest::newRow("first in name order") << QStringList{"7b.jpg", "7a.jpg"} << 7 << "7a.jpg";
}

void BaseViewPictureTest::findFramePicture()
{
    QFETCH(QStringList, files);
    QFETCH(int, frame);
    QFETCH(QString, found);
    TempDir dir;
    for (const QString& file : files) {
        if (file.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkdir(dir.path(file.chopped(1))));
        else
            touch(dir.path(file));
    }
    // Only *.jpg is searched for, so 7.png is not found while 007.JPG is, and the expected result
    // is an absolute path.
    const QString result = FindFramePicture(dir.path() + QLatin1Char('/'), frame, {QStringLiteral("*.jpg")});
    QCOMPARE(result, found.isEmpty() ? QString() : QDir(dir.path()).absoluteFilePath(found));
}

void BaseViewPictureTest::clipboardHoldsTheRollAndFramesFromTheCurrentOne()
{
    TempDir dir;
    const QString file = dir.path(QStringLiteral("archive.rkdb"));
    RollRows roll;
    roll.roll = {7, QStringLiteral("Ann"), QStringLiteral("F100"), QStringLiteral("400"), QStringLiteral("Alps"),
                 QDate(2003, 7, 14)};
    for (int number = 1; number <= 5; ++number) {
        StoredFrame frame;
        frame.RollNumber = 7;
        frame.FrameNumber = number;
        frame.ShutterSpeed = QStringLiteral("1/250");
        frame.Aperture = QStringLiteral("F8");
        frame.Lens = QStringLiteral("Nikkor");
        frame.Focal = QStringLiteral("50");
        frame.MaxAperture = QStringLiteral("1.4");
        frame.ExposureMode = QStringLiteral("Manual");
        frame.MeterMode = QStringLiteral("Spot");
        frame.ExposureValueDiff = QStringLiteral("-0.3");
        frame.ExposureComp = QStringLiteral("+0.7");
        frame.FlashType = QStringLiteral("OFF");
        frame.FlashMode = QStringLiteral("REAR");
        frame.FlashComp = QStringLiteral("0");
        // Frame 4 has no date and only frame 3 has a picture file, so those fields come out empty
        // in the text.
        frame.Date = number == 4 ? QDate() : QDate(2003, 7, 14 + number);
        frame.Comment = QStringLiteral("frame %1").arg(number);
        frame.PictureFileName = number == 3 ? QStringLiteral("/scans/3.jpg") : QString();
        roll.frames << frame;
    }
    createDatabase(file, {roll, bareRoll(8)});
    Database database;
    database.FileName = file;
    QVERIFY(database.OpenDatabase());
    QVERIFY(database.rolls().locate(QStringLiteral("RollNumber"), {7}));
    // After seek(2) the text holds frames 3 to 5, the current frame and those after it, and recNo
    // still reads 2 afterwards.
    QVERIFY(database.frames().seek(2));

    // A frame line's field order differs from the order the fields are set in: number, shutter,
    // aperture, focal length, flash type, date, comment, picture, then lens and the rest; each
    // line ends in CR LF.
    const auto frameLine = [](int number, const QString& date, const QString& picture) {
        return QStringLiteral("%1\t1/250\tF8\t50\tOFF\t%2\tframe %1\t%3\tNikkor\t1.4\tManual\tSpot\t-0.3\t+0.7\tREAR\t0\r\n")
            .arg(QString::number(number), date, picture);
    };
    // The roll line puts the roll's fourth value before its third: 7, Ann, 400, F100, Alps, then
    // the date.
    const QString expected = QStringLiteral("7\tAnn\t400\tF100\tAlps\t%1\r\n").arg(day(2003, 7, 14))
        + frameLine(3, day(2003, 7, 17), QStringLiteral("/scans/3.jpg")) + frameLine(4, QString(), QString())
        + frameLine(5, day(2003, 7, 19), QString());
    QCOMPARE(RollClipboardText(database.rolls(), database.frames()), expected);
    QCOMPARE(database.frames().recNo(), 2);  // the cursor stayed

    // On the last frame the text is the roll line and that one frame line, two CR LF in all.
    QVERIFY(database.frames().seek(4));
    QVERIFY(RollClipboardText(database.rolls(), database.frames()).endsWith(QStringLiteral("\tREAR\t0\r\n")));
    QCOMPARE(RollClipboardText(database.rolls(), database.frames()).count(QStringLiteral("\r\n")), 2);
}

void BaseViewPictureTest::clipboardShowsAPendingEditAndNothingWithoutFrames()
{
    TempDir dir;
    const QString file = dir.path(QStringLiteral("archive.rkdb"));
    StoredFrame frame;
    frame.RollNumber = 2;
    frame.FrameNumber = 1;
    RollRows two = bareRoll(2);
    two.frames << frame;
    createDatabase(file, {two, bareRoll(3)});
    Database database;
    database.FileName = file;
    QVERIFY(database.OpenDatabase());
    // Unposted edits of both tables appear in the text, and the rolls stay in Edit state
    // afterwards.
    database.rolls().edit();
    database.rolls().field(QStringLiteral("Comment")).setString(QStringLiteral("typed"));
    database.frames().edit();
    database.frames().field(QStringLiteral("Date")).setDateTime(QDate(2020, 2, 29).startOfDay());
    QCOMPARE(RollClipboardText(database.rolls(), database.frames()),
             QStringLiteral("2\t\t\t\ttyped\t\r\n1\t\t\t\t\t%1\t\t\t\t\t\t\t\t\t\t\r\n").arg(day(2020, 2, 29)));
    QCOMPARE(database.rolls().state(), DbState::Edit);  // nothing was posted
    database.rolls().cancel();
    database.frames().cancel();

    // Roll 3 has no frames, so the text is empty rather than a lone roll line.
    QVERIFY(database.rolls().locate(QStringLiteral("RollNumber"), {3}));
    QCOMPARE(RollClipboardText(database.rolls(), database.frames()), QString());
    // A time of midnight gives the date alone; any other time is appended after a space.
    QCOMPARE(ClipboardDateText(QDateTime(QDate(2001, 1, 2), QTime(0, 0))), day(2001, 1, 2));
    QVERIFY(ClipboardDateText(QDateTime(QDate(2001, 1, 2), QTime(13, 45))).startsWith(day(2001, 1, 2) + QLatin1Char(' ')));
}

QTEST_MAIN(BaseViewPictureTest)
#include "BaseViewPictureTest.moc"
