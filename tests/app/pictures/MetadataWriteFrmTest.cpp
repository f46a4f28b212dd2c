// "Write shooting data to pictures..." from a database view: the choice of rolls, the
// progress with its Cancel, and the summary of what became of every frame's picture.

#include "AppTestSupport.h"

#include "DbFixture.h"
#include "app/MainFrm.h"
#include "app/pictures/MetadataWriteFrm.h"
#include "app/pictures/WriteShootingDataDlg.h"
#include "app/views/BaseView.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace rktest;

namespace {

// Writes a 32 by 24 picture filled with one colour, and Qt picks the format from the path's
// suffix. On a failed save, QVERIFY2 records the failure and returns only from this helper, with
// the path as the message.
void writePicture(const QString& path)
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY2(image.save(path), qPrintable(path));
}

// Returns every byte of the file, or an empty array when it cannot be opened. A missing file
// therefore compares equal to an empty one. The tests compare these snapshots before and after a
// write to prove a picture was or was not touched.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a frame with the same shooting values every time. Tests then differ only in roll, number
// and picture path, plus whatever field they change afterwards, such as ShutterSpeed set to
// "BULB".
StoredFrame frame(int roll, int number, const QString& picture)
{
    StoredFrame result;
    result.RollNumber = roll;
    result.FrameNumber = number;
    result.ShutterSpeed = QStringLiteral("1/250");
    result.Aperture = QStringLiteral("f8");
    result.Focal = QStringLiteral("35mm");
    result.ExposureMode = QStringLiteral("Aperture priority");
    result.Date = QDate(2003, 7, 14);
    result.PictureFileName = picture;
    return result;
}

// The visible top-level widget of that class and name, once it shows; null if it never does.
template <typename Window>
Window* shownWindow(const char* objectName)
{
    // qWaitFor keeps processing events while it polls, so a window shown by the triggering code
    // gets the chance to appear. Its own result is dropped because `found` already tells whether
    // the window appeared within 5000 ms.
    Window* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<Window*>(widget);
                // A match needs the class, visibility and object name all at once. A hidden window
                // of the same class is passed over, and when several match, the last one in the
                // list wins.
                if (window != nullptr && window->isVisible() && window->objectName() == QLatin1String(objectName))
                    found = window;
            }
            return found != nullptr;
        },
        5000);
    return found;
}

// Collects one column of the top-level rows, in their order; child items are not read. Comparing
// these lists checks both which frames got rows and in which order.
QStringList rowTexts(QTreeWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

}  // namespace

// Each test function gets fresh temporary settings and a fresh main form from init(). cleanup()
// removes every window the test left behind, so shownWindow() in the next test cannot pick up a
// stale one.
class MetadataWriteFrmTest : public QObject
{
    Q_OBJECT

private:
    // Temporary settings; their path() also places each test's pictures, text file and database.
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TMainForm> m_form;
    // A QPointer becomes null if the view is destroyed elsewhere, so `delete m_view` in cleanup()
    // never deletes twice. It also does nothing when no view was opened.
    QPointer<TBaseView> m_view;

    QString pathOf(const QString& name) const { return m_store->path(name); }
    void openView(const QString& file);
    // Runs the view's command and answers its question; the summary window after it.
    TMetadataWriteForm* writeFromView(bool everyRoll, bool sidecar, int sidecarName = 0);

private Q_SLOTS:
    void init();
    void cleanup();
    void viewWritesTheChosenRollsAndSummarises();
    void cancelBeforeTheFirstPictureWritesNothing();
    void screenshot();
};

void MetadataWriteFrmTest::init()
{
    m_store = std::make_unique<TempSettings>();
    m_form = std::make_unique<TMainForm>(m_store->settings());
    m_form->setDemoPort(QStringLiteral("/dev/null"));
}

void MetadataWriteFrmTest::cleanup()
{
    // Summary forms and question dialogs still alive as top-level widgets are deleted. A leftover
    // visible one would otherwise match shownWindow() in a later test.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TMetadataWriteForm*>(widget) || qobject_cast<TWriteShootingDataDialog*>(widget))
            delete widget;
    }
    // The view goes first, while the form it was created with still exists. The form goes next,
    // before the settings it was built from.
    delete m_view;
    m_form.reset();
    m_store.reset();
}

void MetadataWriteFrmTest::openView(const QString& file)
{
    // The view is created with the main form and opens the database at `file`. It is then shown
    // and waited on until exposed, so its actions and lists are live.
    m_view = new TBaseView(m_form.get());
    m_view->FileName = file;
    QVERIFY(m_view->OpenDatabase());
    m_view->resize(1200, 700);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

TMetadataWriteForm* MetadataWriteFrmTest::writeFromView(bool everyRoll, bool sidecar, int sidecarName)
{
    // Each step that fails returns null; the caller's `QVERIFY(form != nullptr)` turns that into a
    // test failure. This applies to a missing action, dialog or control, a name box enabled in the
    // wrong state, and a write that never finishes.
    auto* action = m_view->findChild<QAction*>(QStringLiteral("miWriteShootingData"));
    if (action == nullptr)
        return nullptr;
    action->trigger();
    auto* dialog = shownWindow<TWriteShootingDataDialog>("WriteShootingDataDialog");
    if (dialog == nullptr)
        return nullptr;
    // The radio button decides whether only the view's current roll or every roll is written.
    dialog->findChild<QRadioButton*>(QLatin1String(everyRoll ? "rbEveryRoll" : "rbCurrentRoll"))->setChecked(true);
    auto* names = dialog->findChild<QComboBox*>(QStringLiteral("cbxSidecarName"));
    if (names == nullptr || names->isEnabled())
        return nullptr;  // the names are chosen for sidecars only
    dialog->findChild<QCheckBox*>(QStringLiteral("cbSidecar"))->setChecked(sidecar);
    // After the box is toggled, the name choice must be enabled exactly when sidecars are chosen.
    // Otherwise the dialog's coupling is broken and null is returned.
    if (names->isEnabled() != sidecar)
        return nullptr;
    // The index is set even while the box is disabled. Index 2 is the choice the last case uses
    // for NAME.EXT.xmp on every picture.
    names->setCurrentIndex(sidecarName);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    auto* form = shownWindow<TMetadataWriteForm>("MetadataWriteForm");
    // A write that never ends fails the test instead of holding it.
    if (form == nullptr || !QTest::qWaitFor([form] { return form->finished(); }, 10000))
        return nullptr;
    return form;
}

void MetadataWriteFrmTest::viewWritesTheChosenRollsAndSummarises()
{
    const QString written = pathOf(QStringLiteral("07-01.jpg"));
    const QString notAPicture = pathOf(QStringLiteral("07-03.jpg"));
    const QString otherRoll = pathOf(QStringLiteral("08-01.png"));
    writePicture(written);
    writePicture(otherRoll);
    QFile text(notAPicture);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("notes, not a scan");
    text.close();
    // Roll 7's frames cover one outcome each: 1 a real picture with a BULB speed, 2 a missing
    // file, 3 a text file with a .jpg name, and 4 no picture at all. Roll 8 holds one PNG that the
    // current-roll runs must leave alone.
    RollRows seven{{7, QString(), QStringLiteral("F100"), QStringLiteral("400"), QString(), QDate()}, {}};
    seven.frames << frame(7, 1, written) << frame(7, 2, pathOf(QStringLiteral("gone.jpg"))) << frame(7, 3, notAPicture)
                 << frame(7, 4, QString());
    seven.frames[0].ShutterSpeed = QStringLiteral("BULB");
    RollRows eight{{8, QString(), QStringLiteral("F100"), QStringLiteral("100"), QString(), QDate()}, {}};
    eight.frames << frame(8, 1, otherRoll);
    const QString file = pathOf(QStringLiteral("archive.rkdb"));
    createDatabase(file, {seven, eight});
    openView(file);
    // Byte snapshots taken before any write, against which later runs are compared.
    const QByteArray otherBefore = contents(otherRoll);
    const QByteArray writtenBefore = contents(written);

    // The view stands on roll 7, the first.
    TMetadataWriteForm* form = writeFromView(false, false);
    QVERIFY(form != nullptr);
    auto* results = form->findChild<QTreeWidget*>(QStringLiteral("lvResults"));
    // Rows exist only for frames 1 to 3. Frame 4 has no picture and gets no row, and roll 8 is not
    // the current roll.
    QCOMPARE(rowTexts(results, 1), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(rowTexts(results, 3),
             (QStringList{QStringLiteral("Written"), QStringLiteral("Skipped"), QStringLiteral("Failed")}));
    const QStringList reasons = rowTexts(results, 4);
    // Frame 1 is still written, but its reason names the value that was left out.
    QCOMPARE(reasons.at(0), QStringLiteral("Left out: ShutterSpeed \"BULB\""));
    QCOMPARE(reasons.at(1), QStringLiteral("Picture does not exist"));
    QVERIFY2(reasons.at(2).startsWith(QLatin1String("Not a picture")), qPrintable(reasons.at(2)));
    // One frame per status gives "1 written, 1 skipped, 1 failed."
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("1 written, 1 skipped, 1 failed."));
    QVERIFY(contents(written) != writtenBefore);
    QCOMPARE(contents(otherRoll), otherBefore);
    // Each reason whole, none cut to "Picture does ...".
    for (int row = 0; row < results->topLevelItemCount(); ++row) {
        const QString reason = results->topLevelItem(row)->text(4);
        // Each reason must fit its column's width in the list's font, so no text is elided. Each
        // reason's tooltip carries the same full text.
        QVERIFY2(results->header()->sectionSize(4) > results->fontMetrics().horizontalAdvance(reason), qPrintable(reason));
        QCOMPARE(results->topLevelItem(row)->toolTip(4), reason);
    }
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    // Either outcome of Close is accepted: the form may be gone from the top-level list or only
    // hidden.
    QTRY_VERIFY(QApplication::topLevelWidgets().count(form) == 0 || !form->isVisible());

    // Again: the picture holds every value already and is not written.
    const QByteArray writtenOnce = contents(written);
    // The second run on the same roll finds the values already in the picture. The first summary
    // had no "already up to date" part and this one has it, so that part appears once its count is
    // above zero.
    form = writeFromView(false, false);
    QVERIFY(form != nullptr);
    results = form->findChild<QTreeWidget*>(QStringLiteral("lvResults"));
    QCOMPARE(results->topLevelItem(0)->text(3), QStringLiteral("Already up to date"));
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("0 written, 1 already up to date, 1 skipped, 1 failed."));
    QCOMPARE(contents(written), writtenOnce);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    QTRY_VERIFY(QApplication::topLevelWidgets().count(form) == 0 || !form->isVisible());

    // Every roll, into sidecars: roll 8's picture stays as it is; a TIFF of the same name
    // beside it makes its sidecar NAME.EXT.xmp, which the summary says.
    writePicture(pathOf(QStringLiteral("08-01.tif")));
    form = writeFromView(true, true);
    QVERIFY(form != nullptr);
    results = form->findChild<QTreeWidget*>(QStringLiteral("lvResults"));
    // Four rows: roll 7's three, then roll 8's one at index 3. Column 2 shows the sidecar's path
    // in native separators.
    QCOMPARE(results->topLevelItemCount(), 4);
    QCOMPARE(results->topLevelItem(3)->text(2), QDir::toNativeSeparators(pathOf(QStringLiteral("08-01.png.xmp"))));
    QCOMPARE(results->topLevelItem(3)->text(3), QStringLiteral("Written"));
    // With sidecars, the PNG itself keeps its bytes; the data goes into the .xmp beside it.
    QCOMPARE(contents(otherRoll), otherBefore);
    QVERIFY(QFile::exists(pathOf(QStringLiteral("08-01.png.xmp"))));
    QVERIFY(!QFile::exists(pathOf(QStringLiteral("08-01.xmp"))));
    QVERIFY2(form->findChild<QLabel*>(QStringLiteral("lblSummary"))
                 ->text()
                 .endsWith(QLatin1String(
                     " 1 sidecar is named NAME.EXT.xmp, since another picture of its folder shares its NAME.")),
             qPrintable(form->findChild<QLabel*>(QStringLiteral("lblSummary"))->text()));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    QTRY_VERIFY(QApplication::topLevelWidgets().count(form) == 0 || !form->isVisible());

    // NAME.EXT.xmp for every picture, as chosen.
    form = writeFromView(false, true, 2);
    QVERIFY(form != nullptr);
    results = form->findChild<QTreeWidget*>(QStringLiteral("lvResults"));
    QCOMPARE(results->topLevelItem(0)->text(2), QDir::toNativeSeparators(pathOf(QStringLiteral("07-01.jpg.xmp"))));
    QVERIFY(QFile::exists(pathOf(QStringLiteral("07-01.jpg.xmp"))));
}

void MetadataWriteFrmTest::cancelBeforeTheFirstPictureWritesNothing()
{
    // Three real pictures, with their bytes kept so the test can show none of them changed.
    QList<ShootingDataFrame> frames;
    QList<QByteArray> before;
    for (int number = 1; number <= 3; ++number) {
        const QString path = pathOf(QStringLiteral("%1.jpg").arg(number));
        writePicture(path);
        before << contents(path);
        // Each entry pairs a roll with one of its frames, so the form can be built without a
        // database or view.
        frames << ShootingDataFrame{StoredRoll{7, {}, {}, {}, {}, {}}, frame(7, number, path)};
    }
    TMetadataWriteForm form(nullptr, frames, {});
    form.show();
    // The write starts only once the event loop runs: this Cancel comes first.
    form.cancel();
    // finished() turns true only through the event loop, which QTRY_VERIFY runs while polling,
    // here for up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(form.finished(), 10000);
    QCOMPARE(form.findChild<QTreeWidget*>(QStringLiteral("lvResults"))->topLevelItemCount(), 0);
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("0 written, 0 skipped, 0 failed. Cancelled: 3 pictures were not written."));
    for (int number = 1; number <= 3; ++number)
        QCOMPARE(contents(pathOf(QStringLiteral("%1.jpg").arg(number))), before.at(number - 1));
}

void MetadataWriteFrmTest::screenshot()
{
    // The test is skipped unless a directory for the picture is given.
    const QString directory = qEnvironmentVariable("RK_SCREENSHOT_DIR");
    if (directory.isEmpty())
        QSKIP("RK_SCREENSHOT_DIR not set");
    RollRows roll{{41, QStringLiteral("Ann Example"), QStringLiteral("F100"), QStringLiteral("100"),
                   QStringLiteral("Dolomites, Sella pass"), QDate(2003, 7, 14)},
                  {}};
    // `number % 6` picks the speed: frames 1 to 5 take indexes 1 to 5, frame 6 takes 0, 7 takes 1
    // and 8 takes 2. Frames 2 and 8 therefore get "BULB".
    const char* speeds[] = {"1/250", "1/125", "BULB", "1/500", "1/60", "1/30"};
    QVERIFY(QDir(pathOf(QString())).mkdir(QStringLiteral("Scans 2003")));
    for (int number = 1; number <= 8; ++number) {
        const QString picture =
            pathOf(QStringLiteral("Scans 2003/Dolomites %1.jpg").arg(number, 2, 10, QLatin1Char('0')));
        // Frame 6's file is never written, so its row reports a missing picture.
        if (number != 6)
            writePicture(picture);
        StoredFrame shot = frame(41, number, picture);
        shot.ShutterSpeed = QLatin1String(speeds[number % 6]);
        shot.Lens = QStringLiteral("24-85mm");
        shot.MaxAperture = number == 4 ? QStringLiteral("UNKNOWN") : QStringLiteral("f3.5-f4.5");
        shot.Comment = QStringLiteral("Sassolungo, morning light");
        roll.frames << shot;
    }
    // The owner is left with read permission only, so writing into frame 7's picture meets a
    // read-only file.
    QFile::setPermissions(pathOf(QStringLiteral("Scans 2003/Dolomites 07.jpg")), QFileDevice::ReadOwner);
    const QString file = pathOf(QStringLiteral("Travels.rkdb"));
    createDatabase(file, {roll});
    openView(file);
    TMetadataWriteForm* form = writeFromView(false, false);
    QVERIFY(form != nullptr);
    form->resize(980, 360);
    // The short wait lets the resized form lay out and repaint before it is grabbed.
    QTest::qWait(200);
    QVERIFY(form->grab().save(QDir(directory).filePath(QStringLiteral("metadata-write-summary.png"))));
}

QTEST_MAIN(MetadataWriteFrmTest)
#include "MetadataWriteFrmTest.moc"
