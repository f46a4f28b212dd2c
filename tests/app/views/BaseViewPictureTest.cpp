// The picture of the current frame, the copy command, picture files chosen, dropped and
// linked in a batch, and text dropped on the comments of a database view.

#include "AppTestSupport.h"

#include "DbFixture.h"
#include "app/views/BaseView.h"
#include "app/widgets/DbLineEdit.h"
#include "app/widgets/DbPlainTextEdit.h"
#include "app/widgets/MessageBox.h"
#include "app/Languages.h"
#include "app/MainFrm.h"
#include "app/widgets/PictureBox.h"
#include "db/Database.h"
#include "settings/LocaleIds.h"
#include "settings/Settings.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScopeGuard>
#include <QTreeView>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QtTest>

#include <memory>

using namespace rktest;

namespace {

// A small picture of one colour, written in the format its name's extension says.
void writePicture(const QString& path, const QSize& size, Qt::GlobalColor colour)
{
    // QImage::save picks the file format from the extension of path.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // On failure the failure is recorded, but QVERIFY returns only from this helper.
    QVERIFY2(image.save(path), qPrintable(path));
}

// Creates or overwrites a file with the given bytes ("x" by default), so that it exists and is not
// empty.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The answers of a test's picture dialogs, from its first answer to its end.
std::unique_ptr<TestDialogAnswers> pictureDialogs;

// Fails the test when a dialog answered was never asked for.
void checkDialogAnswered()
{
    // Called from cleanup, so each test starts without answers. The next answerFileDialog then
    // makes a new set.
    pictureDialogs.reset();
}

// The patterns of a name filter such as "All pictures (*.bmp *.png)".
QStringList filterPatterns(const QString& filter)
{
    // lastIndexOf finds the pattern list at the end even when the description has parentheses of
    // its own. For "All pictures (*.bmp *.png)" the result is {"*.bmp", "*.png"}. A filter without
    // parentheses is taken whole as one pattern.
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return {filter};
    return filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Answers the view's next picture dialog, which must be the one named, with a file or a
// folder, or cancels it when path is empty. A file is taken only as the real dialog
// takes it: it must exist and match one of the dialog's filters. Answered synchronously,
// so no test waits on a modal dialog; a dialog that is not asked for, or asked for
// twice, fails the test instead.
void answerFileDialog(const QString& name, const QString& path)
{
    if (!pictureDialogs)
        pictureDialogs = std::make_unique<TestDialogAnswers>();
    // An answer is still waiting from an earlier call, so the dialog it was meant for never
    // opened.
    if (pictureDialogs->pending() > 0)
        QTest::qFail("the picture dialog never opened", __FILE__, __LINE__);
    // Captures name and path by value, since the answer runs after this function has returned.
    pictureDialogs->setNextFileAnswer([name, path](QFileDialog& dialog) -> FileDialogChoice {
        if (dialog.objectName() != name) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected dialog %1, waiting for %2").arg(dialog.objectName(), name)),
                         __FILE__, __LINE__);
            return {};
        }
        // An empty choice is a cancelled dialog.
        if (path.isEmpty())
            return {};
        const QFileInfo chosen(path);
        // A folder dialog takes the path as it is and gives no name filter.
        if (dialog.fileMode() == QFileDialog::Directory) {
            if (!chosen.isDir())
                QTest::qFail(qPrintable(QStringLiteral("%1 is no folder").arg(path)), __FILE__, __LINE__);
            return {{path}, QString()};
        }
        bool matches = false;
        // The file is taken if any filter's patterns match its name.
        for (const QString& filter : dialog.nameFilters())
            matches = matches || QDir::match(filterPatterns(filter), chosen.fileName());
        if (!chosen.isFile() || !matches) {
            QTest::qFail(qPrintable(QStringLiteral("the dialog cannot choose %1").arg(path)), __FILE__, __LINE__);
            return {};
        }
        // Reports the first name filter as the chosen one.
        return {{path}, dialog.nameFilters().constFirst()};
    });
}

// Drags files over a widget and drops them there, as a file manager does; true when the
// widget took the drag.
bool dropFiles(QWidget* target, const QStringList& files)
{
    // Each path becomes a local file URL. DropUrls returns whether the target accepted the drag.
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    return DropUrls(target, urls);
}

// A roll without frames and with nothing but its number.
RollRows bareRoll(int32_t number)
{
    // Only RollNumber is set; every other field keeps its default.
    RollRows rows;
    rows.roll.RollNumber = number;
    return rows;
}

}  // namespace

// Each test opens its own view, with openView or, for the screenshot, by hand. Picture dialogs are
// answered synchronously through answerFileDialog, and every answer must be used before cleanup.
class BaseViewPictureTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TMainForm> m_form;
    // A QPointer, so it goes null if the main window destroys the view. Deleting it in cleanup is
    // then a no-op, as it is when no view was opened.
    QPointer<TBaseView> m_view;

    // Roll 7 with frames 1..count linked to the given pictures (by frame, from 1), and
    // roll 8 without frames, opened in a shown view with the frame details shown.
    void openView(const QStringList& pictures, int count = 5);
    // Stops the whole run with qFatal when the control is missing, rather than handing back a null
    // that would crash later.
    template <class T>
    T* control(const char* name)
    {
        auto* found = m_view->findChild<T*>(QLatin1String(name));
        if (found == nullptr)
            qFatal("no control %s", name);
        return found;
    }
    // Makes the list item with that caption current, as a click does.
    void select(const char* list, int number);
    // Frame 7/frame's link as read from the file. "<no frame>" tells a missing frame apart from an
    // empty link.
    QString storedPicture(int frame);
    QString pathOf(const QString& name) const { return m_store->path(name); }

private Q_SLOTS:
    void init();
    void cleanup();

    void pictureFillsItsAreaProportionally_data();
    void pictureFillsItsAreaProportionally();
    void pictureIsDrawnCentredAndSmooth();

    void showPicture_data();
    void showPicture();
    void pictureKeepsAShareOfTheFramePanel_data();
    void pictureKeepsAShareOfTheFramePanel();
    void replacedPictureStaysUntilTheNameChangesAndDeletedOneIsMissing();
    void copyFromFrameThree();
    void droppedFiles_data();
    void droppedFiles();
    void droppedPictureIsKeptWhenLeavingTheFrame();
    void droppedTextReplacesTheComment();
    void chosenFileIsLinkedAndTheSameOneChangesNothing();
    void clearAsksAndRemovesTheLink();
    void batchLinksFoundPicturesAndKeepsTheOthers();
    void batchStopsAtARefusedLinkAndKeepsTheLinksBefore();
    void screenshot();
};

// No view is opened here; each test builds the database it needs.
void BaseViewPictureTest::init()
{
    m_store = std::make_unique<TempSettings>();
    m_form = std::make_unique<TMainForm>(m_store->settings());
    m_form->setDemoPort(QStringLiteral("/dev/null"));
}

// Dialog answers are checked first. The view is deleted before the main window it was created on,
// and the store goes last.
void BaseViewPictureTest::cleanup()
{
    checkDialogAnswered();
    delete m_view;
    m_form.reset();
    m_store.reset();
}

// pictures.value gives an empty string past the end of the list. For example, {a, a, b, a} links
// frames 1 to 4, and frame 5 has no picture.
void BaseViewPictureTest::openView(const QStringList& pictures, int count)
{
    RollRows roll;
    roll.roll.RollNumber = 7;
    for (int number = 1; number <= count; ++number) {
        StoredFrame frame;
        frame.RollNumber = 7;
        frame.FrameNumber = number;
        frame.PictureFileName = pictures.value(number - 1);
        roll.frames << frame;
    }
    const QString file = pathOf(QStringLiteral("archive.rkdb"));
    createDatabase(file, {roll, bareRoll(8)});
    Settings& settings = m_store->settings();
    // The details must be shown for the frame panel and its picture to exist. The confirmations
    // make leaving an edited frame or roll ask "… data has changed. Save?", which tests answer
    // through CaughtMessages.
    settings.writeViewRollDetails(true);
    settings.writeViewFrameDetails(true);
    settings.writeConfirmFrameChange(true);
    settings.writeConfirmRollChange(true);
    m_view = new TBaseView(m_form.get());
    m_view->FileName = file;
    QVERIFY(m_view->OpenDatabase());
    // Wide enough for the lists, the frame fields and the picture side by side.
    m_view->resize(1600, 800);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

// Matches the number against the display text of column 0, row by row.
void BaseViewPictureTest::select(const char* list, int number)
{
    auto* view = control<QTreeView>(list);
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (model->data(index).toString() == QString::number(number)) {
            view->setCurrentIndex(index);
            return;
        }
    }
    // QFAIL returns only from this helper; the calling test carries on.
    QFAIL(qPrintable(QStringLiteral("no item %1 in %2").arg(number).arg(QLatin1String(list))));
}

QString BaseViewPictureTest::storedPicture(int frame)
{
    for (const RollRows& rows : readDatabase(m_view->FileName))
        for (const StoredFrame& stored : rows.frames)
            if (stored.RollNumber == 7 && stored.FrameNumber == frame)
                return stored.PictureFileName;
    return QStringLiteral("<no frame>");
}

// Expected rectangles for a picture scaled to fit and centred. A 10×10 picture in 200×100 becomes
// 100×100 at x = (200−100)/2 = 50. An 800×200 picture in 200×200 becomes 200×50 at y = 75. A
// 50×200 picture in 100×100 becomes 25×100 at x = 37.5, cut to 37. With no room the rectangle is
// empty.
void BaseViewPictureTest::pictureFillsItsAreaProportionally_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("smaller: enlarged") << QSize(200, 100) << QSize(10, 10) << QRect(50, 0, 100, 100);
    QTest::newRow("wider: reduced") << QSize(200, 200) << QSize(800, 200) << QRect(0, 75, 200, 50);
    QTest::newRow("taller: reduced") << QSize(200, 200) << QSize(100, 400) << QRect(75, 0, 50, 200);
    QTest::newRow("smaller one way: reduced")
        << QSize(100, 100) << QSize(50, 200) << QRect(37, 0, 25, 100);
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
    // Without a picture there is nothing to place.
    box.setPicture(QImage());
    QCOMPARE(box.pictureRect(), QRect());
}

// The 4×4 picture grows to 100×100 in the middle of a 200×100 box, covering x 50 to 150. So x 60
// lies in the black half, x 140 in the white half, x 20 in the background, and the halves meet at
// x 100.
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
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(60, 50), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(140, 50), qRgb(255, 255, 255));
    QVERIFY(shown.pixel(20, 50) != qRgb(0, 0, 0));  // left of the picture: background
    bool grey = false;
    for (int x = 90; x < 110; ++x)
        grey = grey || (qRed(shown.pixel(x, 50)) > 0 && qRed(shown.pixel(x, 50)) < 255);
    QVERIFY(grey);
}

// Each kind of link shown on frame 2, with the text its error label must start with.
void BaseViewPictureTest::showPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");  // "" when the picture shows, "-" when neither
    QTest::newRow("empty") << "empty" << "-";
    QTest::newRow("missing") << "missing" << "Picture does not exist";
    QTest::newRow("not a picture") << "text" << "Invalid Graphic: ";
    QTest::newRow("a folder") << "folder" << "Could not open picture: ";
    QTest::newRow("unreadable") << "unreadable" << "Could not open picture: ";
    QTest::newRow("good") << "good" << "";
}

void BaseViewPictureTest::showPicture()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // Every kind except "empty" is named ".png", so the extension alone cannot tell a good picture
    // from a text file or a folder.
    const QString path = kind == QLatin1String("empty") ? QString() : pathOf(kind + QStringLiteral(".png"));
    if (kind == QLatin1String("good"))
        writePicture(path, QSize(6, 3), Qt::green);
    else if (kind == QLatin1String("text"))
        touch(path, "no picture in here\n");
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("unreadable")) {
        writePicture(path, QSize(6, 3), Qt::green);
        // Removing read permission does not stop root from reading, hence the skip.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (QFileInfo(path).isReadable())
            QSKIP("the file stays readable for this user (root)");
    }
    // Frame 1 has no link and frame 2 links the path under test.
    openView({QString(), path});
    select("lvFrames", 2);
    auto* image = control<PictureBox>("Image");
    auto* label = control<QLabel>("lblErrorPicture");
    if (message == QLatin1String("-")) {
        QVERIFY(image->isHidden());
        QVERIFY(label->isHidden());
    } else if (message.isEmpty()) {
        QVERIFY(!image->isHidden());
        QVERIFY(label->isHidden());
        QCOMPARE(image->picture().size(), QSize(6, 3));
        // Right of the frame comment, inside the frame panel.
        auto* memo = control<QWidget>("dbmFrameComment");
        const QPoint memoRight = memo->mapTo(m_view, QPoint(memo->width(), 0));
        // The picture starts 8 pixels right of the frame comment's right edge.
        QCOMPARE(image->mapTo(m_view, QPoint(0, 0)).x(), memoRight.x() + 8);
        QVERIFY(image->width() > 0 && image->height() > 0);
        // The error label takes the picture's place, so one of them always fills the same spot.
        QCOMPARE(label->geometry(), image->geometry());
    } else {
        QVERIFY(image->isHidden());
        QVERIFY(!label->isHidden());
        QVERIFY2(label->text().startsWith(message), qPrintable(label->text()));
        // These messages end in the full path.
        if (message.startsWith(QLatin1String("Could not")))
            QCOMPARE(label->text(), message + path);
    }
    // Frame 1 has no picture: nothing shows.
    select("lvFrames", 1);
    QVERIFY(image->isHidden());
    QVERIFY(label->isHidden());
}

// Window widths from wide to narrow. The two German rows repeat the widths where the longer
// captions cost the most room.
void BaseViewPictureTest::pictureKeepsAShareOfTheFramePanel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("german");
    for (int width : {1600, 1280, 1100, 1000, 900, 800, 700, 600})
        QTest::addRow("%d pixels wide", width) << width << false;
    // Longer captions make the fields wider.
    for (int width : {1100, 900})
        QTest::addRow("%d pixels wide, in German", width) << width << true;
}

void BaseViewPictureTest::pictureKeepsAShareOfTheFramePanel()
{
    QFETCH(int, width);
    QFETCH(bool, german);
    Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
    // Switches back to the built-in language on every way out, including a failed check.
    const auto restoreLanguage = qScopeGuard([] { Languages::instance().switchLanguage(kBuiltInLocaleId); });
    if (german)
        Languages::instance().switchLanguage(1031);
    // A long path, as scans are kept: the field shows where it ends, the file's name.
    const QString folder = pathOf(QStringLiteral("Scans of the year/Italy in summer/Film 7"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/frame 01.png");
    writePicture(path, QSize(300, 200), Qt::blue);
    openView({path});
    m_view->resize(width, 800);
    select("lvFrames", 1);
    auto* image = control<PictureBox>("Image");
    auto* panel = control<QWidget>("pnlFrame");
    QTRY_VERIFY(!image->isHidden());
    // The smallest width that still shows the picture: 160 pixels at 96 dpi, scaled with the
    // screen, so 240 at 144 dpi. The height must reach half of it.
    const int usable = qRound(160 * m_view->logicalDpiX() / 96.0);
    const auto drawn = [&] { return QRect(image->mapTo(m_view, QPoint(0, 0)), image->size()); };
    // Whole in the window and large enough to make out, also when the window cuts the
    // panel off; clear of every field of the panel.
    QTRY_VERIFY2(m_view->rect().contains(drawn()) && drawn().width() >= usable && drawn().height() >= usable / 2,
                 qPrintable(QStringLiteral("picture at %1,%2 %3x%4 in a window %5 wide")
                                .arg(drawn().x()).arg(drawn().y()).arg(drawn().width()).arg(drawn().height())
                                .arg(m_view->width())));
    // Only the panel's own visible fields are checked. The picture and its error label share one
    // place and are skipped.
    for (QWidget* field : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (field == image || field->objectName() == QLatin1String("lblErrorPicture") || !field->isVisible())
            continue;
        QVERIFY2(!drawn().intersects(QRect(field->mapTo(m_view, QPoint(0, 0)), field->size())),
                 qPrintable(field->objectName()));
    }
    // The fields' captions whole while the window leaves the panel its width.
    if (panel->mapTo(m_view, QPoint(panel->width(), 0)).x() <= m_view->width()) {
        for (QLabel* label : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->isVisible() && label != control<QLabel>("lblErrorPicture"))
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                         qPrintable(label->text()));
        }
    }
    auto* field = control<DbLineEdit>("dbePicture");
    // The tooltip carries the whole path, and the cursor at its end makes the field show the
    // file's name.
    QCOMPARE(field->toolTip(), path);
    QCOMPARE(field->cursorPosition(), path.size());
}

// Frames 1 and 2 link a.png, frame 3 b.png and frame 4 a.png again. The picture is read again only
// when the name changes, but a file that has been deleted is noticed even under the same name.
void BaseViewPictureTest::replacedPictureStaysUntilTheNameChangesAndDeletedOneIsMissing()
{
    const QString a = pathOf(QStringLiteral("a.png"));
    const QString b = pathOf(QStringLiteral("b.png"));
    writePicture(a, QSize(4, 4), Qt::red);
    writePicture(b, QSize(4, 4), Qt::green);
    openView({a, a, b, a});
    auto* image = control<PictureBox>("Image");
    auto* label = control<QLabel>("lblErrorPicture");
    select("lvFrames", 1);
    QCOMPARE(image->picture().pixel(0, 0), qRgb(255, 0, 0));

    writePicture(a, QSize(4, 4), Qt::blue);
    select("lvFrames", 2);  // the same name: not read again
    QVERIFY(!image->isHidden());
    QCOMPARE(image->picture().pixel(0, 0), qRgb(255, 0, 0));
    select("lvFrames", 3);
    QCOMPARE(image->picture().pixel(0, 0), qRgb(0, 255, 0));
    select("lvFrames", 4);  // another name came in between: read again
    QCOMPARE(image->picture().pixel(0, 0), qRgb(0, 0, 255));

    QVERIFY(QFile::remove(a));
    // Frame 4 also linked a.png, so the name is unchanged, yet the deleted file is reported.
    select("lvFrames", 1);
    QVERIFY(image->isHidden());
    QVERIFY(!label->isHidden());
    QCOMPARE(label->text(), QStringLiteral("Picture does not exist"));
}

// Copying from frame 3 gives the roll line, then frames 3 to 5, each line ending in CRLF. The
// cursor stays on frame 3. A roll without frames leaves the clipboard as it was.
void BaseViewPictureTest::copyFromFrameThree()
{
    openView({});
    select("lvFrames", 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    m_view->ExecuteCommand(ChildCommand::Copy);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);  // the roll, frames 3 to 5, and the end of the last line
    QVERIFY(lines.at(0).startsWith(QStringLiteral("7\t")));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("3\t")));
    QVERIFY(lines.at(3).startsWith(QStringLiteral("5\t")));
    QCOMPARE(lines.at(4), QString());
    QCOMPARE(m_view->database().frames().field(QStringLiteral("FrameNumber")).asInteger(), 3);

    select("lvRolls", 8);  // no frames: nothing is copied
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    m_view->ExecuteCommand(ChildCommand::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

// The outcome each dropped file must have, on a roll with frames and on roll 8, which has none.
void BaseViewPictureTest::droppedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("roll");
    QTest::addColumn<QString>("outcome");  // link, open, convert, nothing
    QTest::newRow("picture") << "scan.JPG" << 7 << "link";
    QTest::newRow("database in capitals") << "other.RKDB" << 7 << "open";
    QTest::newRow("access database in capitals") << "old.MDB" << 7 << "convert";
    QTest::newRow("something else") << "notes.txt" << 7 << "nothing";
    QTest::newRow("picture, roll without frames") << "scan.JPG" << 8 << "nothing";
    QTest::newRow("database, roll without frames") << "other.RKDB" << 8 << "nothing";
    QTest::newRow("access database, roll without frames") << "old.MDB" << 8 << "nothing";
}

void BaseViewPictureTest::droppedFiles()
{
    QFETCH(QString, name);
    QFETCH(int, roll);
    QFETCH(QString, outcome);
    const QString path = pathOf(name);
    // A real database for ".RKDB", a real picture for ".JPG", and a one-byte file otherwise.
    if (name.endsWith(QLatin1String(".RKDB")))
        createDatabase(path, {bareRoll(1)});
    else if (name.endsWith(QLatin1String(".JPG")))
        writePicture(path, QSize(2, 2), Qt::red);
    else
        touch(path);
    openView({});
    select("lvRolls", roll);
    // Roll 8 has no frames to select.
    if (roll == 7)
        select("lvFrames", 2);
    // Window count before the drop. Only an opened database may add one.
    const qsizetype windows = m_form->childWindows().count();
    // An Access archive is converted first: the conversion asks where to save the new
    // file, and this test says not at all.
    QStringList conversionsAsked;
    // Records each conversion dialog and answers it with an empty choice, so nothing is converted.
    TestDialogAnswers conversions;
    if (outcome == QLatin1String("convert"))
        conversions.setNextFileAnswer([&](QFileDialog& dialog) {
            conversionsAsked.append(dialog.objectName());
            return FileDialogChoice{};
        });

    CaughtMessages messages;
    // second.jpg is never created and is dropped with the first file. Only the first file's
    // outcome is checked.
    const bool taken = dropFiles(control<QWidget>("pnlFrame"), {path, pathOf(QStringLiteral("second.jpg"))});
    QCOMPARE(taken, outcome != QLatin1String("nothing"));

    auto* picture = control<DbLineEdit>("dbePicture");
    // The picture field shows the dropped path in the link case only.
    QCOMPARE(picture->text() == QDir::toNativeSeparators(path), outcome == QLatin1String("link"));
    if (outcome == QLatin1String("link")) {
        QCOMPARE(m_view->database().frames().field(QStringLiteral("PictureFileName")).asString(),
                 QDir::toNativeSeparators(path));
        QVERIFY(!control<PictureBox>("Image")->isHidden());
    }
    bool opened = false;
    // Looks for a child window opened on the dropped file.
    for (TTemplate* child : m_form->childWindows().windows()) {
        auto* other = qobject_cast<DatabaseWindow*>(child);
        opened = opened || (other != nullptr && other->FileName == path);
    }
    QCOMPARE(opened, outcome == QLatin1String("open"));
    QCOMPARE(m_form->childWindows().count(), windows + (opened ? 1 : 0));
    // Waited for, because the conversion question may come after the drop has returned.
    QTRY_COMPARE(conversionsAsked, outcome == QLatin1String("convert") ? QStringList{QStringLiteral("ConvertDialog")}
                                                                        : QStringList{});
    // No row shows a message box.
    QCOMPARE(messages.texts, QStringList());
}

// A dropped picture is an unsaved edit of frame 2. Leaving the frame asks to save, the answer yes
// writes the link, and it is then in the file.
void BaseViewPictureTest::droppedPictureIsKeptWhenLeavingTheFrame()
{
    const QString path = pathOf(QStringLiteral("scan.png"));
    writePicture(path, QSize(2, 2), Qt::red);
    openView({});
    select("lvFrames", 2);
    QVERIFY(dropFiles(control<QWidget>("pnlFrame"), {path}));
    CaughtMessages messages(true);
    select("lvFrames", 3);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Frame data has changed. Save?")});
    QCOMPARE(storedPicture(2), QDir::toNativeSeparators(path));
}

// The signal is emitted directly, as a text drop on either comment would emit it.
void BaseViewPictureTest::droppedTextReplacesTheComment()
{
    openView({});
    select("lvFrames", 4);
    auto* frameComment = control<DbPlainTextEdit>("dbmFrameComment");
    auto* rollComment = control<DbPlainTextEdit>("dbmRollComment");
    // Sets the comment of frame 4, the frame selected above.
    Q_EMIT frameComment->textDropped(QStringLiteral("dropped on the frame"));
    Q_EMIT rollComment->textDropped(QStringLiteral("dropped on the roll"));
    QCOMPARE(frameComment->text(), QStringLiteral("dropped on the frame"));
    QCOMPARE(m_view->database().frames().field(QStringLiteral("Comment")).asString(),
             QStringLiteral("dropped on the frame"));
    QCOMPARE(m_view->database().rolls().field(QStringLiteral("Comment")).asString(),
             QStringLiteral("dropped on the roll"));

    CaughtMessages messages(true);
    select("lvRolls", 8);  // both edits are kept, after the questions
    QCOMPARE(messages.texts, (QStringList{QStringLiteral("Frame data has changed. Save?"),
                                          QStringLiteral("Roll data has changed. Save?")}));
    const QList<RollRows> stored = readDatabase(m_view->FileName);
    // Index 0 is roll 7, and frame index 3 is frame 4.
    QCOMPARE(stored.at(0).roll.Comment, QStringLiteral("dropped on the roll"));
    QCOMPARE(stored.at(0).frames.at(3).Comment, QStringLiteral("dropped on the frame"));

    // Roll 8 has no frames: text on the frame comment goes nowhere, on the roll's it does.
    Q_EMIT frameComment->textDropped(QStringLiteral("lost"));
    // Roll 8 has no frames, so the frame comment stays empty.
    QCOMPARE(frameComment->text(), QString());
    Q_EMIT rollComment->textDropped(QStringLiteral("eight"));
    QCOMPARE(m_view->database().rolls().field(QStringLiteral("Comment")).asString(), QStringLiteral("eight"));
}

// Frame 1 has no link and frame 2 already links path. Choosing the file on frame 1 is an edit that
// asks to be saved on leaving. The same file on frame 2 and a cancelled dialog are not edits, so
// moving on asks nothing.
void BaseViewPictureTest::chosenFileIsLinkedAndTheSameOneChangesNothing()
{
    const QString path = pathOf(QStringLiteral("chosen.png"));
    writePicture(path, QSize(2, 2), Qt::red);
    openView({QString(), path});
    select("lvFrames", 1);
    answerFileDialog(QStringLiteral("dlgOpenPicture"), path);
    m_view->ExecuteCommand(ChildCommand::AddImageFile);
    QCOMPARE(control<DbLineEdit>("dbePicture")->text(), QDir::toNativeSeparators(path));
    {
        CaughtMessages messages(true);
        select("lvFrames", 2);
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Frame data has changed. Save?")});
    }
    QCOMPARE(storedPicture(1), QDir::toNativeSeparators(path));

    // Frame 2 has that file already: choosing it again is no edit, so no question.
    answerFileDialog(QStringLiteral("dlgOpenPicture"), path);
    m_view->ExecuteCommand(ChildCommand::AddImageFile);
    answerFileDialog(QStringLiteral("dlgOpenPicture"), QString());  // cancelled
    m_view->ExecuteCommand(ChildCommand::AddImageFile);
    CaughtMessages messages(true);
    select("lvFrames", 3);
    QCOMPARE(messages.texts, QStringList());
}

// Answering no to the question keeps the link. Answering yes empties the field and hides both the
// picture and its error label. The empty link is stored once frame 1 is left.
void BaseViewPictureTest::clearAsksAndRemovesTheLink()
{
    const QString path = pathOf(QStringLiteral("linked.png"));
    writePicture(path, QSize(2, 2), Qt::red);
    openView({path});
    select("lvFrames", 1);
    auto* menu = control<QMenu>("pmAcquirePicture");
    auto* clear = menu->findChild<QAction*>(QStringLiteral("miClearPicture"));
    QVERIFY(clear != nullptr);
    {
        CaughtMessages messages(false);
        clear->trigger();
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Remove link to image?")});
    }
    QCOMPARE(control<DbLineEdit>("dbePicture")->text(), QDir::toNativeSeparators(path));
    CaughtMessages messages(true);
    clear->trigger();
    QCOMPARE(control<DbLineEdit>("dbePicture")->text(), QString());
    QVERIFY(control<PictureBox>("Image")->isHidden());
    QVERIFY(control<QLabel>("lblErrorPicture")->isHidden());
    select("lvFrames", 2);
    QCOMPARE(storedPicture(1), QString());
}

// Twelve frames, of which 1, 2 and 5 have old links. A cancelled folder dialog changes nothing. A
// folder then gives these results: frame 1 takes 001.jpg although 1.jpg is also there, frame 2's
// old link is replaced by 2.png, 3x.txt is not taken, 4a.GIF is, and frame 5 keeps its old link
// because no file matches it.
void BaseViewPictureTest::batchLinksFoundPicturesAndKeepsTheOthers()
{
    TempDir pictures;
    for (const char* name : {"001.jpg", "1.jpg", "2.png", "3x.txt", "4a.GIF", "12.jpg", "0012.tif"})
        touch(pictures.path(QLatin1String(name)));
    openView({QStringLiteral("/old/1.jpg"), QStringLiteral("/old/2.jpg"), QString(), QString(),
              QStringLiteral("/old/5.jpg")},
             12);
    select("lvFrames", 3);
    answerFileDialog(QStringLiteral("dlgSelectDirectory"), QString());  // cancelled
    m_view->ExecuteCommand(ChildCommand::AddImageBatch);
    QCOMPARE(storedPicture(1), QStringLiteral("/old/1.jpg"));

    answerFileDialog(QStringLiteral("dlgSelectDirectory"), pictures.path());
    m_view->ExecuteCommand(ChildCommand::AddImageBatch);
    const QString dir = QDir(pictures.path()).absolutePath() + QLatin1Char('/');
    const auto native = [&](const char* name) { return QDir::toNativeSeparators(dir + QLatin1String(name)); };
    QCOMPARE(storedPicture(1), native("001.jpg"));
    QCOMPARE(storedPicture(2), native("2.png"));
    QCOMPARE(storedPicture(3), QString());
    QCOMPARE(storedPicture(4), native("4a.GIF"));
    QCOMPARE(storedPicture(5), QStringLiteral("/old/5.jpg"));
    QCOMPARE(storedPicture(6), QString());
    QCOMPARE(storedPicture(12), native("12.jpg"));  // ".jpg" comes before ".tif"
    // Back on frame 3, and the list shows the new links.
    QCOMPARE(m_view->database().frames().field(QStringLiteral("FrameNumber")).asInteger(), 3);
    // Row 0 is frame 1. Any of its columns may show the link.
    QAbstractItemModel* model = control<QTreeView>("lvFrames")->model();
    bool listed = false;
    for (int column = 0; column < model->columnCount(); ++column)
        listed = listed || model->data(model->index(0, column)).toString() == native("001.jpg");
    QVERIFY(listed);
}

// The middle name is 1 + 240 + 4 = 245 characters, over the limit once its folder is added. One
// message is shown. Frame 1's new link is kept, frame 2's old link stays, and frame 3 is not
// linked. The frames table ends on frame 1 in Edit state.
void BaseViewPictureTest::batchStopsAtARefusedLinkAndKeepsTheLinksBefore()
{
    // A link is at most 255 characters: frame 2's file name is too long to be stored.
    TempDir pictures;
    const QString tooLong = QStringLiteral("2") + QString(240, QLatin1Char('x')) + QStringLiteral(".jpg");
    for (const QString& name : {QStringLiteral("1.jpg"), tooLong, QStringLiteral("3.jpg")})
        touch(pictures.path(name));
    openView({QString(), QStringLiteral("/old/2.jpg"), QString()}, 3);
    CaughtMessages messages;
    answerFileDialog(QStringLiteral("dlgSelectDirectory"), pictures.path());
    m_view->ExecuteCommand(ChildCommand::AddImageBatch);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(!messages.texts.constFirst().isEmpty());
    QCOMPARE(storedPicture(1), QDir::toNativeSeparators(QDir(pictures.path()).absoluteFilePath(QStringLiteral("1.jpg"))));
    QCOMPARE(storedPicture(2), QStringLiteral("/old/2.jpg"));
    QCOMPARE(storedPicture(3), QString());
    QCOMPARE(m_view->database().frames().field(QStringLiteral("FrameNumber")).asInteger(), 1);
    QCOMPARE(m_view->database().frames().state(), DbState::Edit);  // editable again
}

// The view with a picture shown, for docs/screenshots, taken when RK_SCREENSHOT_DIR names
// a directory (under xvfb-run, to get the desktop's fonts and style).
void BaseViewPictureTest::screenshot()
{
    // Skipped unless the variable names a directory.
    const QString directory = qEnvironmentVariable("RK_SCREENSHOT_DIR");
    if (directory.isEmpty())
        QSKIP("RK_SCREENSHOT_DIR not set");
    // A scan of a mountain view, drawn here.
    QImage scan(900, 600, QImage::Format_RGB32);
    {
        QPainter painter(&scan);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 600);
        sky.setColorAt(0, QColor(70, 120, 190));
        sky.setColorAt(1, QColor(235, 200, 160));
        painter.fillRect(scan.rect(), sky);
        painter.setBrush(QColor(255, 230, 160));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(680, 170), 55, 55);
        QPainterPath far;
        far.moveTo(0, 420);
        for (const QPoint& point : {QPoint(150, 250), QPoint(260, 340), QPoint(420, 190), QPoint(560, 360),
                                    QPoint(700, 280), QPoint(900, 390)})
            far.lineTo(point);
        far.lineTo(900, 600);
        far.lineTo(0, 600);
        painter.fillPath(far, QColor(90, 100, 130));
        QPainterPath near;
        near.moveTo(0, 520);
        near.cubicTo(250, 430, 500, 560, 900, 470);
        near.lineTo(900, 600);
        near.lineTo(0, 600);
        painter.fillPath(near, QColor(50, 80, 55));
    }
    const QString picture = pathOf(QStringLiteral("Dolomites 05.jpg"));
    QVERIFY(scan.save(picture));

    RollRows roll;
    roll.roll = {41, QStringLiteral("Ann Example"), QStringLiteral("F100"), QStringLiteral("100"),
                 QStringLiteral("Dolomites, Sella pass"), QDate(2003, 7, 14)};
    // Indexed by frame number modulo 6: frame 1 takes index 1, and frames 6 and 12 take index 0.
    const char* speeds[] = {"1/250", "1/125", "1/500", "1/250", "1/60", "1/30"};
    const char* apertures[] = {"F8", "F11", "F5.6", "F8", "F16", "F22"};
    for (int number = 1; number <= 12; ++number) {
        StoredFrame frame;
        frame.RollNumber = 41;
        frame.FrameNumber = number;
        frame.ShutterSpeed = QLatin1String(speeds[number % 6]);
        frame.Aperture = QLatin1String(apertures[number % 6]);
        frame.Lens = QStringLiteral("AF-D");
        frame.Focal = QStringLiteral("35");
        frame.MaxAperture = QStringLiteral("F2");
        frame.ExposureMode = QStringLiteral("Aperture priority");
        frame.MeterMode = QStringLiteral("Matrix");
        frame.ExposureValueDiff = QStringLiteral("0.0");
        frame.ExposureComp = QStringLiteral("0.0");
        frame.FlashType = QStringLiteral("OFF");
        frame.FlashMode = QStringLiteral("NORMAL");
        frame.FlashComp = QStringLiteral("0.0");
        frame.Date = QDate(2003, 7, 14);
        // Only frame 5 has a picture and a comment; it is the frame selected below.
        frame.PictureFileName = number == 5 ? picture : QString();
        frame.Comment = number == 5 ? QStringLiteral("Sassolungo from the pass, morning light") : QString();
        roll.frames << frame;
    }
    RollRows earlier = bareRoll(40);
    earlier.roll.Photographer = QStringLiteral("Ann Example");
    earlier.roll.CameraType = QStringLiteral("F100");
    earlier.roll.ISO = QStringLiteral("400");
    earlier.roll.Comment = QStringLiteral("Munich, Christmas market");
    earlier.roll.Date = QDate(2002, 12, 21);
    const QString file = pathOf(QStringLiteral("Travels.rkdb"));
    createDatabase(file, {earlier, roll});
    Settings& settings = m_store->settings();
    settings.writeViewRollDetails(true);
    settings.writeViewFrameDetails(true);
    // Narrow lists leave the picture its room.
    settings.writeLvRollsWidth(150);
    settings.writeLvFramesWidth(150);
    settings.writeTopPanel(150);
    m_view = new TBaseView(m_form.get());
    m_view->FileName = file;
    QVERIFY(m_view->OpenDatabase());
    // Shown normal first so the geometry takes effect, giving a 1240×720 image.
    m_view->showNormal();
    m_view->setGeometry(20, 20, 1240, 720);
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    select("lvRolls", 41);
    select("lvFrames", 5);
    // A fixed wait for the layout and the picture to settle before the grab.
    QTest::qWait(300);
    QVERIFY(!control<PictureBox>("Image")->isHidden());
    QVERIFY(m_view->grab().save(QDir(directory).filePath(QStringLiteral("database-view-picture.png"))));
}

// Creates the application, runs every private slot and returns the result.
QTEST_MAIN(BaseViewPictureTest)
#include "BaseViewPictureTest.moc"
