// The scan window and the acquisition against SANE's test backend, alone and from a
// database view: the layout of the window, a preview with an area dragged out, a scan
// saved, faults and a cancel in the middle, the device choice, the save dialogs' names
// and types, and the link each sets on the current frame.

#include "AppTestSupport.h"

#include "DbFixture.h"
#include "SaneTestBackend.h"
#include "app/MainFrm.h"
#include "app/pictures/ScanFrm.h"
#include "app/pictures/ScanPreview.h"
#include "app/views/BaseView.h"
#include "app/widgets/MessageBox.h"
#include "db/Database.h"
#include "db/Table.h"
#include "settings/Settings.h"

#include <QAction>
#include <QComboBox>
#include <QTreeView>
#include <QDialog>
#include <QFileDialog>
#include <QImageReader>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace rktest;

namespace {

// Starts SANE on the test backend as the case wants it, and waits for its first listing.
std::unique_ptr<SaneSession> startSane(int devices, const QStringList& lines = {})
{
    // The backend object is declared before the session, so it exists while the session starts and
    // its first listing is awaited. It is destroyed when this returns.
    SaneTestBackend backend(devices, lines);
    auto session = std::make_unique<SaneSession>();
    // The spy exists before availability is read, so a change landing between the check and the
    // wait is still caught. The wait's result is not checked: after 60 s a session still Unknown
    // is returned as is.
    QSignalSpy known(session.get(), &SaneSession::availabilityChanged);
    if (session->availability() == SaneSession::Availability::Unknown)
        known.wait(60000);
    return session;
}

// Waits for the window's running listing, preview or scan to end.
bool waitIdle(TScanForm& form)
{
    // The spy is made before busy() is read, so an end signalled right after the check is not
    // lost. When idle, this returns true at once. Calling it twice in a row waits for two jobs in
    // turn, such as the option listing and then the preview.
    QSignalSpy ended(&form, &TScanForm::jobEnded);
    return !form.busy() || ended.wait(60000);
}

// Device test:N with the vendor and model that the device list shows as "Noname frontend-tester
// (test:N)".
ScanDevice testDevice(int number = 0)
{
    return {QStringLiteral("test:%1").arg(number), QStringLiteral("Noname"), QStringLiteral("frontend-tester"),
            QStringLiteral("virtual device")};
}

}  // namespace

class ScanPicturesTest : public QObject
{
    Q_OBJECT

private:
    // Temporary settings; their path() also places the database and saved scans.
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TMainForm> m_form;
    // A QPointer, so cleanup() deletes the view at most once and does nothing when no view was
    // opened.
    QPointer<TBaseView> m_view;

    // Roll 7 with frames 1 to 6, the current frame `frame`, in a shown view on `sane`.
    void openView(SaneSession* sane, int frame);
    QString link() const;

private Q_SLOTS:
    void init();
    void cleanup();

    void buttonsKeepTheirRow_data();
    void buttonsKeepTheirRow();
    void previewAreaAndScanAreSaved();
    void selectDeviceListsEveryDevice();
    void faultsAreToldAndLeaveNoScan();
    void cancelStopsTheScanAndKeepsTheWindow();
    void cancelWhenIdleCloses();

    void commandStatesFollowTheScanners_data();
    void commandStatesFollowTheScanners();
    void scanLinksTheSavedFileUnderTheFramesName();
    void acquireSavesInTheChosenType_data();
    void acquireSavesInTheChosenType();
    void acquireAsksForTheDeviceOnlyAmongSeveral();
    void acquireWithoutADeviceDoesNothing();
};

void ScanPicturesTest::init()
{
    m_store = std::make_unique<TempSettings>();
    m_form = std::make_unique<TMainForm>(m_store->settings());
    m_form->setDemoPort(QStringLiteral("/dev/null"));
}

void ScanPicturesTest::cleanup()
{
    delete m_view;
    m_form.reset();
    m_store.reset();
}

void ScanPicturesTest::openView(SaneSession* sane, int frame)
{
    // Six frames with only roll and frame numbers, so every picture link starts empty.
    RollRows roll;
    roll.roll.RollNumber = 7;
    for (int number = 1; number <= 6; ++number) {
        StoredFrame stored;
        stored.RollNumber = 7;
        stored.FrameNumber = number;
        roll.frames << stored;
    }
    const QString file = m_store->path(QStringLiteral("archive.rkdb"));
    createDatabase(file, {roll});
    // Frame details on and no confirmation on frame change, both written before the view is built.
    m_store->settings().writeViewFrameDetails(true);
    m_store->settings().writeConfirmFrameChange(false);
    m_view = new TBaseView(m_form.get());
    m_view->FileName = file;
    QVERIFY(m_view->OpenDatabase());
    m_view->setSaneSession(sane);
    m_view->resize(1400, 800);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    auto* frames = m_view->findChild<QTreeView*>(QStringLiteral("lvFrames"));
    // Frames 1 to 6 sit in rows 0 to 5. The next line checks that the database's current frame
    // followed the selection.
    frames->setCurrentIndex(frames->model()->index(frame - 1, 0));
    QCOMPARE(m_view->database().frames().field(QStringLiteral("FrameNumber")).asInteger(), frame);
}

QString ScanPicturesTest::link() const
{
    // The current frame's stored picture path. Tests compare it with the saved file's path in
    // native separators.
    return m_view->database().frames().field(QStringLiteral("PictureFileName")).asString();
}

void ScanPicturesTest::buttonsKeepTheirRow_data()
{
    QTest::addColumn<int>("width");
    // Width 0 lies below the form's minimum and must be raised to it; 640 and 1300 check the same
    // layout when wider.
    QTest::newRow("narrowest") << 0;
    QTest::newRow("as opened") << 640;
    QTest::newRow("wide") << 1300;
}

void ScanPicturesTest::buttonsKeepTheirRow()
{
    QFETCH(int, width);
    const auto sane = startSane(1);
    TScanForm form(*sane);
    form.resize(width, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto button = [&form](const char* name) { return form.findChild<QPushButton*>(QLatin1String(name)); };
    int buttons = 0;
    for (const char* name : {"btnSelectDevice", "btnScan", "btnSave", "btnCancel"}) {
        QVERIFY(button(name) != nullptr);
        QCOMPARE(button(name)->accessibleName(), button(name)->text());
        buttons += button(name)->width();
    }
    // The minimum is the four buttons plus 48. At that width, the row of three buttons plus two 8
    // px gaps gives first.left = (row + cancel + 32 - cancel - 8 - row) / 2 = 12. The row is thus
    // centred in the space left of Cancel.
    QCOMPARE(form.minimumWidth(), buttons + 48);
    QCOMPARE(form.width(), std::max(width, form.minimumWidth()));
    const QRect area = form.findChild<QWidget*>(QStringLiteral("pnlScan"))->geometry();
    // The scan panel keeps 8 px on each side and 46 px beneath it for the button row. The buttons
    // start 8 px below it.
    QCOMPARE(area.left(), 8);
    QCOMPARE(form.width() - 1 - area.right(), 8);
    QCOMPARE(form.height() - 1 - area.bottom(), 46);
    const QRect cancel = button("btnCancel")->geometry();
    QCOMPARE(form.width() - 1 - cancel.right(), 8);
    const QRect first = button("btnSelectDevice")->geometry();
    const QRect last = button("btnSave")->geometry();
    QCOMPARE(first.top(), area.bottom() + 1 + 8);
    QCOMPARE(button("btnScan")->geometry().left(), first.right() + 1 + 8);
    QCOMPARE(last.left(), button("btnScan")->geometry().right() + 1 + 8);
    const int row = last.right() + 1 - first.left();
    QCOMPARE(first.left(), (form.width() - cancel.width() - 8 - row) / 2);
    // Scan and Save stay disabled until a device is chosen.
    QVERIFY(!button("btnScan")->isEnabled());
    QVERIFY(!button("btnSave")->isEnabled());
    QCOMPARE(form.windowTitle(), QStringLiteral("Scan"));
}

void ScanPicturesTest::previewAreaAndScanAreSaved()
{
    const auto sane = startSane(1, {QStringLiteral("test-picture \"Color pattern\"")});
    TScanForm form(*sane);
    form.setFileName(QStringLiteral("3 Scan.tif"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Choosing a device runs two jobs, first the options and then a preview, hence two waits.
    form.selectDevice(testDevice());
    QVERIFY(waitIdle(form));  // the options
    QVERIFY(waitIdle(form));  // the preview
    auto* preview = form.findChild<ScanPreview*>(QStringLiteral("imgPreview"));
    QVERIFY(!preview->picture().isNull());
    QVERIFY(preview->picture().width() < 500);  // a low resolution
    auto* source = form.findChild<QComboBox*>(QStringLiteral("cbSource"));
    QCOMPARE(source->count(), 2);
    QVERIFY(source->isVisible());

    // The left half of the area, dragged out on the preview.
    const QRect frame = preview->pictureRect();
    // The drag starts just inside the picture's top-left and ends at its horizontal centre near
    // the bottom. The area, measured as a fraction of the full width, should be about 0.5. The
    // move event is built by hand so its buttons report the left button held.
    QTest::mousePress(preview, Qt::LeftButton, {}, frame.topLeft() + QPoint(1, 1));
    QMouseEvent move(QEvent::MouseMove, QPointF(frame.center().x(), frame.bottom() - 1), preview->mapToGlobal(QPointF(frame.center().x(), frame.bottom() - 1)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &move);
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(frame.center().x(), frame.bottom() - 1));
    QVERIFY(!preview->area().isNull());
    QVERIFY(qAbs(preview->area().width() - 0.5) < 0.05);

    auto* scan = form.findChild<QPushButton*>(QStringLiteral("btnScan"));
    QVERIFY(scan->isEnabled());
    // The resolution entry is found by its item data, 100.
    form.findChild<QComboBox*>(QStringLiteral("cbResolution"))->setCurrentIndex(
        form.findChild<QComboBox*>(QStringLiteral("cbResolution"))->findData(100));
    QTest::mouseClick(scan, Qt::LeftButton);
    QVERIFY(form.busy());
    QVERIFY(waitIdle(form));
    // The part of 200 millimetres at 100 dpi.
    QVERIFY(qAbs(form.scannedImage().width() - preview->area().width() * 200 / 25.4 * 100) <= 2);
    auto* save = form.findChild<QPushButton*>(QStringLiteral("btnSave"));
    QVERIFY(save->isEnabled());

    const QString target = m_store->path(QStringLiteral("3 Scan.png"));
    QString startName;
    DialogAnswers answers;
    // The answer records the name the save dialog starts with, then chooses the PNG target with
    // the second filter.
    answers.setNextFileAnswer([&](QFileDialog& dialog) -> FileDialogChoice {
        startName = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        return {{target}, dialog.nameFilters().value(1)};
    });
    QTest::mouseClick(save, Qt::LeftButton);
    // The dialog starts at the name given by setFileName(), yet the saved file is PNG. The type
    // follows the chosen target, not the starting name.
    QCOMPARE(startName, QStringLiteral("3 Scan.tif"));
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.FileName(), target);
    QImageReader reader(target);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), form.scannedImage().size());
}

void ScanPicturesTest::selectDeviceListsEveryDevice()
{
    const auto sane = startSane(2);
    TScanForm form(*sane);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList listed;
    QString asked;
    TestDialogAnswers answers;
    // The answer lists every device row and picks row 1, the second device.
    answers.setNextAnswer([&](QDialog& dialog) {
        asked = dialog.objectName();
        if (auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lvDevices"))) {
            for (int row = 0; row < list->count(); ++row)
                listed << list->item(row)->text();
            list->setCurrentRow(1);
        }
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnSelectDevice")), Qt::LeftButton);
    QVERIFY(waitIdle(form));
    // No answer left pending means the device dialog really opened and was answered.
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(asked, QStringLiteral("dlgSelectDevice"));
    QCOMPARE(listed, (QStringList{QStringLiteral("Noname frontend-tester (test:0)"),
                                  QStringLiteral("Noname frontend-tester (test:1)")}));
    QCOMPARE(form.device().Name, QStringLiteral("test:1"));
}

void ScanPicturesTest::faultsAreToldAndLeaveNoScan()
{
    // The injected fault hits both the preview and the scan. CaughtMessages takes the message
    // boxes instead of showing them.
    const auto sane = startSane(1, SaneTestBackend::fault(QStringLiteral("SANE_STATUS_JAMMED")));
    TScanForm form(*sane);
    form.show();
    CaughtMessages messages;
    form.selectDevice(testDevice());
    QVERIFY(waitIdle(form));
    // On failure, the caught messages become the failure text.
    QVERIFY2(waitIdle(form), qPrintable(messages.texts.join(QLatin1Char('|'))));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnScan")), Qt::LeftButton);
    QVERIFY(waitIdle(form));
    // One message per failed job, in order. The scan's message carries the error icon.
    QCOMPARE(messages.texts, (QStringList{QStringLiteral("The preview failed: The document feeder is jammed."),
                                          QStringLiteral("Scanning failed: The document feeder is jammed.")}));
    QCOMPARE(messages.icons.value(1), MessageIcon::Error);
    QVERIFY(form.scannedImage().isNull());
    QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("btnSave"))->isEnabled());
}

void ScanPicturesTest::cancelStopsTheScanAndKeepsTheWindow()
{
    // A slow backend keeps each job running long enough for Cancel to arrive during it.
    const auto sane = startSane(1, SaneTestBackend::slow());
    TScanForm form(*sane);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.selectDevice(testDevice());
    QVERIFY(waitIdle(form));
    // The preview, stopped by Cancel too.
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    QVERIFY(waitIdle(form));
    auto* scan = form.findChild<QPushButton*>(QStringLiteral("btnScan"));
    QTest::mouseClick(scan, Qt::LeftButton);
    QVERIFY(form.busy());
    QVERIFY(!scan->isEnabled());
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    QVERIFY(waitIdle(form));
    // Cancel during a job stops the job but keeps the window open. Scan becomes usable again, and
    // there is nothing to save.
    QVERIFY(form.isVisible());
    QVERIFY(form.scannedImage().isNull());
    QVERIFY(scan->isEnabled());
    QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("btnSave"))->isEnabled());
}

void ScanPicturesTest::cancelWhenIdleCloses()
{
    const auto sane = startSane(1);
    TScanForm form(*sane);
    form.show();
    // With no job running, Escape closes the window as rejected.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void ScanPicturesTest::commandStatesFollowTheScanners_data()
{
    // States are compared as integers straight from CommandState. scanItem is whether the Scan
    // menu item is visible.
    QTest::addColumn<int>("devices");  // -1: SANE has not answered yet
    QTest::addColumn<int>("scan");
    QTest::addColumn<int>("acquire");
    QTest::addColumn<bool>("scanItem");
    QTest::newRow("not known yet") << -1 << 0 << 0 << false;
    QTest::newRow("no device") << 0 << 0 << 3 << false;
    QTest::newRow("one device") << 1 << 3 << 3 << true;
    QTest::newRow("two devices") << 2 << 3 << 3 << true;
}

void ScanPicturesTest::commandStatesFollowTheScanners()
{
    QFETCH(int, devices);
    QFETCH(int, scan);
    QFETCH(int, acquire);
    QFETCH(bool, scanItem);
    // -1 gives the view no SANE session at all, the state before SANE has answered.
    std::unique_ptr<SaneSession> sane = devices < 0 ? nullptr : startSane(devices);
    openView(sane.get(), 1);
    QCOMPARE(int(m_view->CommandState(ChildCommand::AddImageTWAIN)), scan);
    QCOMPARE(int(m_view->CommandState(ChildCommand::AddImageWIA)), acquire);
    auto* menu = m_view->findChild<QMenu*>(QStringLiteral("pmAcquirePicture"));
    // Emitting aboutToShow lets the menu update its items' visibility without being opened.
    Q_EMIT menu->aboutToShow();
    auto* scanAction = m_view->findChild<QAction*>(QStringLiteral("miTWAIN"));
    auto* acquireAction = m_view->findChild<QAction*>(QStringLiteral("miWIA"));
    QCOMPARE(scanAction->isVisible(), scanItem);
    QCOMPARE(scanAction->text(), QStringLiteral("Scan..."));
    // Acquire stays visible in every row, even with no session. Scan shows only once a device
    // exists.
    QVERIFY(acquireAction->isVisible());
    QCOMPARE(acquireAction->text(), QStringLiteral("Acquire..."));
}

void ScanPicturesTest::scanLinksTheSavedFileUnderTheFramesName()
{
    const auto sane = startSane(1);
    openView(sane.get(), 5);
    const QString target = m_store->path(QStringLiteral("5 Scan.tif"));
    QString startName;
    DialogAnswers answers;
    // The save dialog's answer picks the TIFF target with the first filter.
    answers.setNextFileAnswer([&](QFileDialog& dialog) -> FileDialogChoice {
        startName = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        return {{target}, dialog.nameFilters().value(0)};
    });
    QString defaultName;
    {
        // The answer runs once the modal scan window opens. It chooses the device, waits for the
        // options and the preview, scans, and saves, and saving ends the modal window. The block
        // scope removes the answer once the command returns.
        ModalAnswer answer([&](QWidget* window) {
            auto* form = qobject_cast<TScanForm*>(window);
            QVERIFY(form != nullptr);
            defaultName = form->FileName();
            form->selectDevice(testDevice());
            QVERIFY(waitIdle(*form));
            QVERIFY(waitIdle(*form));
            form->btnScanClick();
            QVERIFY(waitIdle(*form));
            form->btnSaveClick();
        });
        m_view->ExecuteCommand(ChildCommand::AddImageTWAIN);
    }
    QCOMPARE(defaultName, QStringLiteral("5 Scan.tif"));  // no folder: the dialog starts in its own
    QCOMPARE(startName, QStringLiteral("5 Scan.tif"));
    QCOMPARE(QImageReader(target).format(), QByteArray("tiff"));
    // The link is set on frame 5, the current frame, as the saved path in native separators.
    QCOMPARE(link(), QDir::toNativeSeparators(target));
}

void ScanPicturesTest::acquireSavesInTheChosenType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");  // empty: refused
    // The suffix decides the format, and capitals are accepted. A .jpeg name is refused, leaving
    // no file, no link and one message.
    QTest::newRow("PNG") << "acquired.png" << QByteArray("png");
    QTest::newRow("JPEG chosen") << "acquired.jpg" << QByteArray("jpeg");
    QTest::newRow("TIF in capitals") << "acquired.TIF" << QByteArray("tiff");
    QTest::newRow(".jpeg refused") << "acquired.jpeg" << QByteArray();
}

void ScanPicturesTest::acquireSavesInTheChosenType()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const auto sane = startSane(1, {QStringLiteral("mode Color"), QStringLiteral("test-picture \"Color pattern\"")});
    openView(sane.get(), 2);
    const QString target = m_store->path(name);
    QStringList filters;
    QString selected;
    bool confirmsOverwrite = false;
    DialogAnswers answers;
    answers.setNextFileAnswer([&](QFileDialog& dialog) -> FileDialogChoice {
        filters = dialog.nameFilters();
        selected = dialog.selectedNameFilter();
        // Overwrite confirmation must stay on in the acquire save dialog.
        confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
        return {{target}, selected};
    });
    CaughtMessages messages;
    m_view->ExecuteCommand(ChildCommand::AddImageWIA);
    // Six filters, led by "All images". PNG is preselected and sits at index 2.
    QCOMPARE(filters.size(), 6);
    QVERIFY(filters.at(0).startsWith(QStringLiteral("All images (*.bmp;*.png;*.gif;*.jpg;*.tif)")));
    // The dialog shows the descriptions alone.
    QCOMPARE(selected, QStringLiteral("Portable network graphic images (*.png)"));
    QVERIFY(filters.at(2).startsWith(selected));
    QVERIFY(confirmsOverwrite);
    if (format.isEmpty()) {
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Unknown file format: .jpeg")});
        QVERIFY(!QFile::exists(target));
        QCOMPARE(link(), QString());
        return;
    }
    QCOMPARE(messages.texts, QStringList());
    QImageReader reader(target);
    QCOMPARE(reader.format(), format);
    // Every accepted type keeps the same picture size.
    QCOMPARE(reader.size(), QSize(157, 196));
    QCOMPARE(link(), QDir::toNativeSeparators(target));
}

void ScanPicturesTest::acquireAsksForTheDeviceOnlyAmongSeveral()
{
    const auto sane = startSane(2);
    openView(sane.get(), 1);
    const QString target = m_store->path(QStringLiteral("two.png"));
    QString asked;
    {
        DialogAnswers answers;
        // With two devices, the device question comes first and row 1 is picked; the file dialog
        // then gets `target`.
        answers.setNextAnswer([&asked](QDialog& dialog) {
            asked = dialog.objectName();
            if (auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lvDevices")))
                list->setCurrentRow(1);
            return int(QDialog::Accepted);
        });
        answers.setNextFileNames({target});
        m_view->ExecuteCommand(ChildCommand::AddImageWIA);
    }
    QCOMPARE(asked, QStringLiteral("dlgSelectDevice"));
    QVERIFY(QFile::exists(target));

    // A cancelled choice saves nothing and asks for no file.
    QFile::remove(target);
    {
        // Only the device question is answered, by rejecting it. The command then ends with no
        // file written.
        DialogAnswers noFileDialog;
        noFileDialog.setNextAnswer([](QDialog&) { return int(QDialog::Rejected); });
        m_view->ExecuteCommand(ChildCommand::AddImageWIA);
    }
    QVERIFY(!QFile::exists(target));
}

void ScanPicturesTest::acquireWithoutADeviceDoesNothing()
{
    const auto sane = startSane(0);
    openView(sane.get(), 1);
    // One device would be picked without asking. With none, the command shows no message and sets
    // no link.
    const DialogAnswers noFileDialog;
    CaughtMessages messages;
    m_view->ExecuteCommand(ChildCommand::AddImageWIA);
    QCOMPARE(messages.texts, QStringList());
    QVERIFY(QApplication::topLevelWidgets().size() > 0);
    QCOMPARE(link(), QString());
}

QTEST_MAIN(ScanPicturesTest)
#include "ScanPicturesTest.moc"
