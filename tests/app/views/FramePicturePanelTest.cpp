// The frame's picture panel on its own: over a plain frame panel and a frame of the
// test's own, without a database view. Showing a frame's picture and why one cannot be
// shown, linking, dropping files, and where the picture goes in a narrow window.

#include "AppTestSupport.h"

#include "app/views/FramePicturePanel.h"
#include "app/widgets/DpiScaling.h"
#include "app/widgets/PictureBox.h"
#include "model/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The current frame as the panel sees it; the test sets it and reads what was written.
struct Frame
{
    // The link the panel reads. setLink replaces it unless the frame refuses.
    QString link;
    bool hasFrame = true;
    bool writable = true;
    bool shown = true;
    // When set, setLink throws before changing anything, so link and written keep their values.
    bool refuses = false;  // every link, as a name longer than the column is
    // Every path that setLink accepted, in order. An empty entry stands for a cleared link.
    QStringList written;
};

// The panel's view of the current frame, read and written through a reference to the test's Frame.
// The Frame is a member of the test object, so it outlives the panel, which the window owns.
class TestLink final : public FramePictureLink
{
public:
    explicit TestLink(Frame& frame)
        : m_frame(frame)
    {
    }
    QString link() const override { return m_frame.link; }
    bool hasFrame() const override { return m_frame.hasFrame; }
    bool writable() const override { return m_frame.writable; }
    bool shown() const override { return m_frame.shown; }
    void setLink(const QString& path) override
    {
        // Throws the same error type the panel is given for a rejected value, so the tests see the
        // panel show the error's text as a message.
        if (m_frame.refuses)
            throw ERKError(QStringLiteral("EValueRejected"), QStringLiteral("The link is too long."));
        m_frame.link = path;
        m_frame.written << path;
    }

private:
    Frame& m_frame;
};

// Writes a solid green picture of the given size. The format is taken from the file name's
// extension.
void writePicture(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY2(image.save(path), qPrintable(path));
}

// A file that exists and can be read but holds no picture, used for "not a picture" and for
// dropped non-picture files.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture in here\n");
}

}  // namespace

class FramePicturePanelTest : public QObject
{
    Q_OBJECT

private:
    // A window with a frame panel of 800 by 400 at its top left: the last field across
    // the left (bottom at 32), the comment right of the fields (320 to 519, 8 to 307).
    std::unique_ptr<QWidget> m_window;
    // A plain widget named like the frame panel, standing in for it. The panel puts its picture
    // box and error label inside it.
    QWidget* m_area = nullptr;
    Frame m_frame;
    // The window is this widget's parent, so resetting m_window in cleanup() deletes the panel and
    // its TestLink.
    FramePicturePanel* m_panel = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString pathOf(const QString& name) const { return m_dir->filePath(name); }
    // The panel's own widgets, reached through its accessors so that the name checks can compare
    // them with what findChild finds.
    PictureBox* image() const { return m_panel->pictureBox(); }
    QLabel* label() const { return m_panel->errorLabel(); }

private Q_SLOTS:
    void init();
    void cleanup();

    void partsKeepTheirNames();
    void showPicture_data();
    void showPicture();
    void sameNameIsNotReadAgain();
    void linking_data();
    void linking();
    void chosenFileIsLinked();
    void droppedFiles_data();
    void droppedFiles();
    void placeIn_data();
    void placeIn();
    void narrowWindowMovesThePictureUnderTheFields();
};

void FramePicturePanelTest::init()
{
    // Each test starts with a fresh folder and a fresh Frame, so no test sees another's files or
    // written links.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_frame = Frame();
    m_window = std::make_unique<QWidget>();
    m_window->resize(800, 400);
    m_area = new QWidget(m_window.get());
    m_area->setObjectName(QStringLiteral("pnlFrame"));
    m_area->setGeometry(0, 0, 800, 400);
    auto* field = new QLineEdit(m_area);
    field->setGeometry(8, 8, 300, 24);
    auto* comment = new QPlainTextEdit(m_area);
    comment->setGeometry(320, 8, 200, 300);
    // The window, the area, the comment and the last field are what the panel measures against
    // when it places the picture. The TestLink is handed to the panel, which owns it.
    m_panel = new FramePicturePanel({.window = m_window.get(), .area = m_area, .comment = comment, .lastField = field},
                                    std::make_unique<TestLink>(m_frame), m_window.get());
    // One layout before any test, so that positions exist even before anything is shown.
    m_panel->layOut();
}

void FramePicturePanelTest::cleanup()
{
    // The window goes first, taking the panel with it, before the folder and its files are
    // removed.
    m_window.reset();
    m_dir.reset();
}

void FramePicturePanelTest::partsKeepTheirNames()
{
    // Both parts live in the area under fixed object names, which is how other code finds them.
    QCOMPARE(m_area->findChild<PictureBox*>(QStringLiteral("Image")), image());
    QCOMPARE(m_area->findChild<QLabel*>(QStringLiteral("lblErrorPicture")), label());
    QCOMPARE(label()->accessibleName(), QStringLiteral("Error opening picture"));
    // Before any frame is shown, neither the picture nor its error shows.
    QVERIFY(image()->isHidden() && label()->isHidden());
    // Both ask for the picture's menu where they were clicked.
    QSignalSpy asked(m_panel, &FramePicturePanel::menuRequested);
    // Emitted directly, so no real mouse click is needed. The panel turns each local point into a
    // global one.
    Q_EMIT image()->customContextMenuRequested(QPoint(3, 4));
    Q_EMIT label()->customContextMenuRequested(QPoint(5, 6));
    QCOMPARE(asked.count(), 2);
    QCOMPARE(asked.at(0).at(0).toPoint(), image()->mapToGlobal(QPoint(3, 4)));
    QCOMPARE(asked.at(1).at(0).toPoint(), label()->mapToGlobal(QPoint(5, 6)));
}

void FramePicturePanelTest::showPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("shown");      // the frame's details are shown
    // A message that is not empty is a prefix, because several of them end with the file's path.
    QTest::addColumn<QString>("message");  // "" when the picture shows, "-" when neither
    QTest::newRow("no link") << "empty" << true << "-";
    QTest::newRow("missing") << "missing" << true << "Picture does not exist";
    QTest::newRow("not a picture") << "text" << true << "Invalid Graphic: ";
    QTest::newRow("a folder") << "folder" << true << "Could not open picture: ";
    QTest::newRow("unreadable") << "unreadable" << true << "Could not open picture: ";
    QTest::newRow("good") << "good" << true << "";
    QTest::newRow("good, details hidden") << "good" << false << "-";
}

void FramePicturePanelTest::showPicture()
{
    QFETCH(QString, kind);
    QFETCH(bool, shown);
    QFETCH(QString, message);
    // The "empty" kind gives a null path, so the frame has no link at all.
    const QString path = kind == QLatin1String("empty") ? QString() : pathOf(kind + QStringLiteral(".png"));
    if (kind == QLatin1String("good"))
        writePicture(path, QSize(6, 3));
    else if (kind == QLatin1String("text"))
        touch(path);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("unreadable")) {
        writePicture(path, QSize(6, 3));
        // With write permission only, reading fails, except for root, which can read anyway; the
        // test is skipped then.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (QFileInfo(path).isReadable())
            QSKIP("the file stays readable for this user (root)");
    }
    m_frame.link = path;
    m_frame.shown = shown;
    m_panel->showPicture();
    // "-" means both parts stay hidden and nothing counts as the last picture shown.
    if (message == QLatin1String("-")) {
        QVERIFY(image()->isHidden());
        QVERIFY(label()->isHidden());
        QVERIFY(m_panel->lastPicture().isEmpty());
    } else if (message.isEmpty()) {
        QVERIFY(!image()->isHidden());
        QVERIFY(label()->isHidden());
        QCOMPARE(image()->picture().size(), QSize(6, 3));
        QCOMPARE(m_panel->lastPicture(), path);
        // Beside the comment: left = comment's right 520 + 8 = 528, width = usable right 792 − 528
        // = 264, height = 392 − 8 = 384.
        QCOMPARE(image()->geometry(), QRect(528, 8, 264, 384));  // right of the comment
    } else {
        QVERIFY(image()->isHidden());
        QVERIFY(!label()->isHidden());
        QVERIFY2(label()->text().startsWith(message), qPrintable(label()->text()));
        // For these messages the whole text is the prefix followed by the path, so they are
        // compared in full.
        if (message.startsWith(QLatin1String("Could not")))
            QCOMPARE(label()->text(), message + path);
        // The error label takes the same rectangle the picture would.
        QCOMPARE(label()->geometry(), QRect(528, 8, 264, 384));
        QVERIFY(m_panel->lastPicture().isEmpty());
    }
    // Another frame without a link: nothing shows.
    m_frame.link.clear();
    m_panel->showPicture();
    QVERIFY(image()->isHidden());
    QVERIFY(label()->isHidden());
}

void FramePicturePanelTest::sameNameIsNotReadAgain()
{
    const QString path = pathOf(QStringLiteral("scan.png"));
    writePicture(path, QSize(4, 4));
    m_frame.link = path;
    // The second showPicture for the same path does not read the file again, so the 8 × 2 picture
    // written in between is not seen. The check that the file still exists does happen, though, so
    // removing it brings up the error.
    m_panel->showPicture();
    writePicture(path, QSize(8, 2));
    m_panel->showPicture();
    QCOMPARE(image()->picture().size(), QSize(4, 4));
    QVERIFY(QFile::remove(path));
    m_panel->showPicture();
    QVERIFY(image()->isHidden());
    QCOMPARE(label()->text(), QStringLiteral("Picture does not exist"));
}

void FramePicturePanelTest::linking_data()
{
    // "attach" links a file to the frame, "set" writes the link as given, and "clear" asks before
    // removing the link.
    QTest::addColumn<QString>("action");  // attach, set, clear
    QTest::addColumn<QString>("link");    // the frame's link before
    QTest::addColumn<bool>("hasFrame");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("refuses");
    QTest::addColumn<bool>("answer");  // to the question of clear
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("messages");
    const QString scan = QStringLiteral("scan.png");
    const QStringList none;
    const QStringList wrote{QStringLiteral("scan.png")};
    const QStringList cleared{QString()};
    const QStringList asked{QStringLiteral("Remove link to image?")};
    QTest::newRow("attach") << "attach" << "" << true << true << false << true << wrote << none;
    QTest::newRow("attach over a link") << "attach" << "old.png" << true << true << false << true << wrote << none;
    // Attaching the name already linked writes nothing. "set the same name" does write it.
    QTest::newRow("attach the same name") << "attach" << scan << true << true << false << true << none << none;
    QTest::newRow("attach without a frame") << "attach" << "" << false << true << false << true << none << none;
    QTest::newRow("attach, read-only") << "attach" << "" << true << false << false << true << none << none;
    QTest::newRow("attach, refused")
        << "attach" << "" << true << true << true << true << none << QStringList{"The link is too long."};
    QTest::newRow("set the same name") << "set" << scan << true << true << false << true << wrote << none;
    QTest::newRow("set, read-only") << "set" << "" << true << false << false << true << none << none;
    // Clearing asks one question. The answer is given by CaughtMessages: yes writes an empty link,
    // no writes nothing.
    QTest::newRow("clear, yes") << "clear" << scan << true << true << false << true << cleared << asked;
    QTest::newRow("clear, no") << "clear" << scan << true << true << false << false << none << asked;
    QTest::newRow("clear without a link") << "clear" << "" << true << true << false << true << none << none;
    // A read-only frame is not even asked about, so no message appears.
    QTest::newRow("clear, read-only") << "clear" << scan << true << false << false << true << none << none;
}

void FramePicturePanelTest::linking()
{
    QFETCH(QString, action);
    QFETCH(QString, link);
    QFETCH(bool, hasFrame);
    QFETCH(bool, writable);
    QFETCH(bool, refuses);
    QFETCH(bool, answer);
    QFETCH(QStringList, written);
    QFETCH(QStringList, messages);
    // Relative names stand for files in the test's folder.
    const auto inDir = [this](const QString& name) { return name.isEmpty() ? name : pathOf(name); };
    const QString scan = inDir(QStringLiteral("scan.png"));
    writePicture(scan, QSize(2, 2));
    m_frame.link = inDir(link);
    m_frame.hasFrame = hasFrame;
    m_frame.writable = writable;
    m_frame.refuses = refuses;
    const QString before = m_frame.link;

    // Collects every message the panel shows and gives "answer" to any question it asks.
    CaughtMessages caught(answer);
    if (action == QLatin1String("attach"))
        m_panel->attachFile(scan);
    else if (action == QLatin1String("set"))
        m_panel->setLink(scan);
    else
        m_panel->clearLink();
    QStringList expected;
    for (const QString& name : written)
        expected << inDir(name);
    QCOMPARE(m_frame.written, expected);
    QCOMPARE(caught.texts, messages);
    // The link is the last one written, or what it was before if nothing was written.
    QCOMPARE(m_frame.link, expected.isEmpty() ? before : expected.constLast());
    // What was linked shows; a cleared link shows nothing.
    QCOMPARE(!image()->isHidden(), !expected.isEmpty() && !expected.constLast().isEmpty());
    QVERIFY(label()->isHidden());
}

void FramePicturePanelTest::chosenFileIsLinked()
{
    const QString path = pathOf(QStringLiteral("chosen.jpg"));
    writePicture(path, QSize(2, 2));
    QStringList asked;
    // Returns a dialog answer that records the dialog's object name. An empty file stands for a
    // cancelled dialog; otherwise the file is chosen with the dialog's first name filter.
    const auto answer = [&](const QString& file) {
        return [&asked, file](QFileDialog& dialog) {
            asked << dialog.objectName();
            return file.isEmpty() ? FileDialogChoice{} : FileDialogChoice{{file}, dialog.nameFilters().constFirst()};
        };
    };
    TestDialogAnswers answers;
    answers.setNextFileAnswer(answer(QString()));  // cancelled
    m_panel->chooseFile();
    QCOMPARE(m_frame.written, QStringList());
    answers.setNextFileAnswer(answer(path));
    m_panel->chooseFile();
    // A cancelled dialog writes nothing, and the chosen file is linked with native separators.
    QCOMPARE(m_frame.written, QStringList{QDir::toNativeSeparators(path)});
    QVERIFY(!image()->isHidden());
    QCOMPARE(asked, (QStringList{QStringLiteral("dlgOpenPicture"), QStringLiteral("dlgOpenPicture")}));
    // Nothing to link to: no dialog (one that ran would fail the test).
    m_frame.hasFrame = false;
    m_panel->chooseFile();
    QCOMPARE(asked.size(), 2);
    // No answer is left unused, so each of the two dialogs that ran took one.
    QCOMPARE(answers.pending(), 0);
}

void FramePicturePanelTest::droppedFiles_data()
{
    // Only the first URL decides the outcome. "link" writes it as the frame's link, and "open"
    // reports it as a database to open.
    QTest::addColumn<QStringList>("files");  // in the test's folder; "http:" a remote one
    QTest::addColumn<bool>("hasFrame");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("outcome");  // link (the first file), open (the first file), nothing
    QTest::newRow("a picture") << QStringList{"scan.png"} << true << true << "link";
    QTest::newRow("a picture in capitals") << QStringList{"SCAN.JPG"} << true << true << "link";
    QTest::newRow("several, a picture first") << QStringList{"scan.png", "notes.txt", "b.png"} << true << true << "link";
    // A picture behind a non-picture first file is not looked for.
    QTest::newRow("several, a picture second") << QStringList{"notes.txt", "scan.png"} << true << true << "nothing";
    QTest::newRow("no picture") << QStringList{"notes.txt"} << true << true << "nothing";
    QTest::newRow("a file without a name's end") << QStringList{"scan"} << true << true << "nothing";
    QTest::newRow("a database") << QStringList{"other.RKDB", "scan.png"} << true << true << "open";
    QTest::newRow("an Access archive") << QStringList{"old.mdb"} << true << true << "open";
    QTest::newRow("not a local file") << QStringList{"http:"} << true << true << "nothing";
    QTest::newRow("a picture, no frame") << QStringList{"scan.png"} << false << true << "nothing";
    QTest::newRow("a picture, read-only") << QStringList{"scan.png"} << true << false << "nothing";
    // A read-only frame refuses a dropped database as well as a picture.
    QTest::newRow("a database, read-only") << QStringList{"other.rkdb"} << true << false << "nothing";
}

void FramePicturePanelTest::droppedFiles()
{
    QFETCH(QStringList, files);
    QFETCH(bool, hasFrame);
    QFETCH(bool, writable);
    QFETCH(QString, outcome);
    QList<QUrl> urls;
    for (const QString& name : files) {
        // A remote URL has no local file, so none is created for it.
        if (name == QLatin1String("http:")) {
            urls << QUrl(QStringLiteral("http://example.org/scan.png"));
            continue;
        }
        // Names ending in a picture extension get a real picture; any other name gets a text file,
        // so every local URL exists.
        if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".JPG")))
            writePicture(pathOf(name), QSize(2, 2));
        else
            touch(pathOf(name));
        urls << QUrl::fromLocalFile(pathOf(name));
    }
    m_frame.hasFrame = hasFrame;
    m_frame.writable = writable;
    QSignalSpy opened(m_panel, &FramePicturePanel::databaseDropped);

    CaughtMessages caught;
    // DropUrls reports whether the drop was accepted. Only a "link" or "open" outcome accepts it.
    QCOMPARE(DropUrls(m_area, urls), outcome != QLatin1String("nothing"));
    const QString first = QDir::toNativeSeparators(pathOf(files.constFirst()));
    QCOMPARE(m_frame.written, outcome == QLatin1String("link") ? QStringList{first} : QStringList());
    QCOMPARE(!image()->isHidden(), outcome == QLatin1String("link"));
    QCOMPARE(opened.count(), outcome == QLatin1String("open") ? 1 : 0);
    if (outcome == QLatin1String("open"))
        QCOMPARE(opened.at(0).at(0).toString(), first);
    // No row shows a message box, not even the ones that refuse.
    QCOMPARE(caught.texts, QStringList());
}

void FramePicturePanelTest::placeIn_data()
{
    // The frame panel of init(): usable 8..791 by 8..391, the comment at 320..519 by
    // 8..307, the fields' bottom at 32; a window of the given width cuts it off.
    QTest::addColumn<int>("windowWidth");
    // The bottom of the fields. Below them the picture starts 8 lower, and its height runs to the
    // usable bottom.
    QTest::addColumn<int>("fieldsBottom");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("below");
    // At the full width the picture takes everything right of the comment: 792 − 528 = 264.
    QTest::newRow("whole panel") << 800 << 32 << 160 << QRect(528, 8, 264, 384) << false;
    // A width of 696 leaves the usable right edge at 688, and 688 − 528 = 160 just meets the
    // minimum.
    QTest::newRow("just wide enough beside") << 696 << 32 << 160 << QRect(528, 8, 160, 384) << false;
    // At 695 only 159 is left beside the comment, so the picture goes under the fields. It starts
    // at 32 + 8 = 40, is 392 − 40 = 352 high, and runs from 8 to the comment's left side less 8,
    // which is 304 wide.
    QTest::newRow("a pixel too narrow beside") << 695 << 32 << 160 << QRect(8, 40, 304, 352) << true;
    QTest::newRow("comment reaches the cut") << 520 << 32 << 160 << QRect(8, 40, 304, 352) << true;
    // Below the fields the width is also cut by the window: 40 − 8 − 8 = 24.
    QTest::newRow("window narrower than the fields") << 40 << 32 << 160 << QRect(8, 40, 24, 352) << true;
    // With a minimum of 40, the 592 − 528 = 64 left beside the comment is enough.
    QTest::newRow("narrow, a smaller minimum") << 600 << 32 << 40 << QRect(528, 8, 64, 384) << false;
    // Under the fields only when the room there is the larger: fields down to the
    // panel's bottom leave the picture beside the comment, however narrow.
    QTest::newRow("fields to the bottom") << 695 << 380 << 160 << QRect(528, 8, 159, 384) << false;
}

void FramePicturePanelTest::placeIn()
{
    QFETCH(int, windowWidth);
    QFETCH(int, fieldsBottom);
    QFETCH(int, minimumWidth);
    QFETCH(QRect, rect);
    QFETCH(bool, below);
    // The usable rect is the panel clipped to the window width, less 8 on every side.
    const QRect usable = QRect(0, 0, std::min(800, windowWidth), 400).adjusted(8, 8, -8, -8);
    // placeIn is a pure static calculation and needs no widgets, so each row runs without showing
    // anything.
    const FramePicturePanel::Place place = FramePicturePanel::placeIn(usable, QRect(320, 8, 200, 300), fieldsBottom, minimumWidth);
    QCOMPARE(place.rect, rect);
    QCOMPARE(place.placement == FramePicturePanel::Placement::BelowFields, below);
}

void FramePicturePanelTest::narrowWindowMovesThePictureUnderTheFields()
{
    const QString path = pathOf(QStringLiteral("scan.png"));
    writePicture(path, QSize(30, 20));
    m_frame.link = path;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_panel->showPicture();
    QCOMPARE(m_panel->placement(), FramePicturePanel::Placement::BesideComment);
    QCOMPARE(image()->geometry(), QRect(528, 8, 264, 384));

    // The window cuts the frame panel off (it keeps its size): the owner lays the panel
    // out again, as a window does on its resize.
    const int narrow = 528 + DpiScaled(m_window.get(), FramePicturePanel::kMinimumWidth) + 8 - 1;
    m_window->resize(narrow, 400);
    m_panel->layOut();
    QCOMPARE(m_panel->placement(), FramePicturePanel::Placement::BelowFields);
    // The same rect as the "a pixel too narrow beside" row of placeIn.
    QCOMPARE(image()->geometry(), QRect(8, 40, 304, 352));
    // The error label follows the picture to its new place.
    QCOMPARE(label()->geometry(), image()->geometry());
    QVERIFY(!image()->isHidden());

    // The frame panel's own resize lays it out by itself.
    m_window->resize(800, 400);
    // The area's own resize lays the panel out with no call to layOut. The usable right edge is
    // then 780 − 8 = 772, so 772 − 528 = 244.
    m_area->resize(780, 400);
    QCOMPARE(m_panel->placement(), FramePicturePanel::Placement::BesideComment);
    QCOMPARE(image()->geometry(), QRect(528, 8, 244, 384));
}

// Needs a full widget application, since windows are shown and resized.
QTEST_MAIN(FramePicturePanelTest)
#include "FramePicturePanelTest.moc"
