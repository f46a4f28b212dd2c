// The database view's download from the simulated camera, its add in the background,
// and deleting rolls and frames, against real database files.

#include "AppTestSupport.h"
#include "DbFixture.h"
#include "RollSets.h"
#include "SimCamera.h"

#include "app/views/BaseView.h"
#include "app/views/DownloadAnimation.h"
#include "app/MainFrm.h"
#include "db/DatabaseAdder.h"
#include "settings/Settings.h"
#include "sim/MemoryImage.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

namespace {

using RollList = std::vector<std::pair<int, int>>;  // roll number, frame count

// One captured message box: the icon it was shown with and its text, so whole runs of messages can
// be compared at once.
struct Message
{
    MessageIcon icon;
    QString text;
    // The defaulted equality compares icon and then text, member by member, which is what lets
    // QCOMPARE check a QList<Message> against an expected list.
    friend bool operator==(const Message&, const Message&) = default;
};

// Every message box while it lives, with its icon; questions get `answer`.
class Messages
{
public:
    // Installs a handler that records every message and returns the answer, keeping the handler it
    // replaced so the destructor can put it back. A test builds this before openView so that
    // messages raised while the view opens are caught too.
    Messages()
    {
        // The lambda captures this and reads answer at each call, so setting answer after
        // construction still changes what later questions get.
        m_previous = SetMessageHandler([this](MessageIcon icon, const QString& text) {
            shown.append({icon, text});
            return answer;
        });
    }
    // Putting the earlier handler back keeps messages from one test out of the next test's list.
    ~Messages() { SetMessageHandler(m_previous); }

    QList<Message> shown;
    // Questions are answered yes unless a test sets this to false before the command that asks.
    bool answer = true;

private:
    MessageHandler m_previous;
};

// The Information text expected when the camera holds nothing beyond what the file already has.
const QString kNothingNew = QStringLiteral("There doesn't appear to be any new rolls/frames to add.");
// Message texts break lines with "\r\n", the same separator the camera-failure test splits on.
const QString kDifferentCamera = QStringLiteral(
    "This appears to be shooting data from a different camera.\r\nPlease create a new database to store "
    "this shooting data in.");

// What the delete questions add: the file remembers the deletion, so downloads leave the
// rows out.
QString rollNote(int roll)
{
    // For example, rollNote(41) yields the shared sentence followed by "Frames shot on roll 41
    // afterwards will still be added."
    return QStringLiteral("\n\nThe next download from the camera will not bring it back. Frames shot on roll %1 "
                          "afterwards will still be added.")
        .arg(roll);
}
// rollNote starts with this same text, so both roll and frame questions contain kFrameNote, which
// the later-download test relies on for either command.
const QString kFrameNote = QStringLiteral("\n\nThe next download from the camera will not bring it back.");

}  // namespace

// Registers RollList with the meta-type system so QTest::addColumn<RollList> and QFETCH can carry
// it through data rows.
Q_DECLARE_METATYPE(RollList)

class BaseViewDownloadTest : public QObject
{
    Q_OBJECT

private:
    // A fresh temporary settings store per test function and per data row, since init and cleanup
    // wrap each of them.
    std::unique_ptr<TempSettings> m_store;
    // Built from m_store's settings, so cleanup destroys it before the store.
    std::unique_ptr<TMainForm> m_form;
    // The database path from the latest openView; storedCount and the rktest queries read this
    // file directly.
    QString m_file;

    // A database file holding the rolls (frames 1..n each), opened in a view of the main
    // window whose camera port is the simulator's.
    TBaseView* openView(const RollList& stored, const QString& port = QString())
    {
        // Each call creates the database under the same name in the temporary store.
        m_file = m_store->newDatabase(QStringLiteral("archive.rkdb"));
        // An empty list leaves the file with no rolls; otherwise the rows are written straight
        // into the file before the view opens, so the view reads them on open.
        if (!stored.empty())
            rktest::addRollSet(m_file, rktest::makeRollSet(stored));
        // Tests that never download get "/dev/null" as the demo port; the others pass the
        // simulator's port.
        m_form->setDemoPort(port.isEmpty() ? QStringLiteral("/dev/null") : port);
        // A failed open gives nullptr, which every caller checks with QVERIFY(view).
        if (!m_form->OpenDatabaseFile(m_file))
            return nullptr;
        const TChildWindowList& children = m_form->childWindows();
        // The view just opened is taken as the last child window; qobject_cast yields null if that
        // child is not a TBaseView.
        auto* view = qobject_cast<TBaseView*>(children.at(children.count() - 1));
        if (view)
            m_form->SetActiveChild(view);
        return view;
    }
    // Counts come from the file itself, not the view, so they show only what was actually
    // committed.
    int64_t storedCount(const char* sql) const { return rktest::queryInteger(m_file, QString::fromUtf8(sql)); }
    // Rows in the named tree view's model, to compare what the view shows with what storedCount
    // finds in the file.
    static int listRows(TBaseView* view, const char* name)
    {
        return view->findChild<QTreeView*>(QLatin1String(name))->model()->rowCount();
    }
    static QWidget* control(TBaseView* view, const char* name)
    {
        return view->findChild<QWidget*>(QLatin1String(name));
    }
    // Panels are looked up by name: panel 0 carries phase text such as "Reading shooting data...",
    // and panel 1 shows the percent while the memory reply arrives.
    static QString statusText(TBaseView* view, int panel)
    {
        return view->findChild<QLabel*>(QStringLiteral("StatusBarPanel%1").arg(panel))->text();
    }
    // Spins the event loop for up to 60 seconds until neither a download nor a background add is
    // running; it returns false on timeout, so QVERIFY fails instead of hanging.
    static bool waitIdle(TBaseView* view)
    {
        return QTest::qWaitFor([view] { return !view->Downloading() && !view->Adding(); }, 60000);
    }

private Q_SLOTS:
    // Runs before every test function and every data row, so each row starts with new settings and
    // a new main form.
    void init()
    {
        m_store = std::make_unique<TempSettings>();
        m_form = std::make_unique<TMainForm>(m_store->settings());
    }
    // Destroys the form, and with it its views, before the settings the form was built from.
    void cleanup()
    {
        m_form.reset();
        m_store.reset();
    }

    void animationRunsInRoundsOfItsSteps();
    void downloadOutcomes_data();
    void downloadOutcomes();
    void cancelShowsOperationCancelledAndAddsNothing();
    void cameraFailureShowsItsMessageAndWhatTheLineShowed();
    void busyViewRefusesToCloseAndCommands();
    void browsingAndEditingGoOnWhileAdding();
    void secondAddAndDownloadAreRefusedWhileAdding();
    void refusedRowShowsCauseAndWhatWasKept();
    void adderThatCannotStartLeavesTheViewIdle();
    void deleteRollAndFrame_data();
    void deleteRollAndFrame();
    void deleteThatFailsKeepsEverything();
    void deletedRowsStayOutOfLaterDownloads_data();
    void deletedRowsStayOutOfLaterDownloads();
    void deleteIsRefusedWhileAdding();
};

// Checks the clip's accessible name, its minimum size, and its step cycle: start shows step 1,
// advance moves one step and wraps after the last, stop holds the shown step, and start resets to
// 1.
void BaseViewDownloadTest::animationRunsInRoundsOfItsSteps()
{
    DownloadAnimation animation;
    QCOMPARE(animation.accessibleName(), QStringLiteral("Downloading shooting data"));
    // The layout check in downloadOutcomes also relies on the clip being shown at its size hint.
    QVERIFY(animation.sizeHint().width() >= DownloadAnimation::kWidth);
    QVERIFY(animation.sizeHint().height() >= DownloadAnimation::kHeight);
    animation.start();
    QVERIFY(animation.isRunning());
    QCOMPARE(animation.step(), 1);
    QList<int> steps;
    // Starting at step 1, entry i of steps holds step i+2 until the wrap. Entry kStepCount-2 is
    // therefore the round's last step, entry kStepCount-1 is back to 1, and the final entry is 2.
    for (int i = 0; i < DownloadAnimation::kStepCount + 1; ++i) {
        animation.advance();
        steps.append(animation.step());
    }
    // Step 26 is the last of a round; the next round begins at step 1.
    QCOMPARE(steps.at(DownloadAnimation::kStepCount - 2), 26);
    QCOMPARE(steps.at(DownloadAnimation::kStepCount - 1), 1);
    QCOMPARE(steps.last(), 2);
    // Stopping leaves the step where it was; only the next start resets it.
    animation.stop();
    QVERIFY(!animation.isRunning());
    QCOMPARE(animation.step(), 2);  // stopped on the step shown
    animation.start();
    QCOMPARE(animation.step(), 1);
}

// Each row gives the rolls already stored and the rolls on the camera, the one message expected
// (empty for none) with its icon, and the roll and frame counts the file must hold afterwards.
void BaseViewDownloadTest::downloadOutcomes_data()
{
    QTest::addColumn<RollList>("stored");
    QTest::addColumn<RollList>("camera");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("rollsAfter");
    QTest::addColumn<int>("framesAfter");
    // -1 stands for no icon; it is never read, because an empty message skips the icon comparison.
    const int none = -1;
    QTest::newRow("empty database takes it all") << RollList{} << RollList{{10, 36}, {11, 20}} << QString()
                                                 << none << 2 << 56;
    // Stored rolls 10 (36 frames) and 11 (12 frames) make 48 frames. The camera adds frames 13 to
    // 20 of roll 11 and all 5 of roll 12: 48 + 8 + 5 = 61 frames in 3 rolls.
    QTest::newRow("extension adds only the new frames")
        << RollList{{10, 36}, {11, 12}} << RollList{{10, 36}, {11, 20}, {12, 5}} << QString() << none << 3
        << 61;
    // Rolls 12 and 13 follow the stored ones: 3 + 4 + 2 + 2 = 11 frames in 4 rolls.
    QTest::newRow("new rolls after the stored ones") << RollList{{10, 3}, {11, 4}} << RollList{{12, 2}, {13, 2}}
                                                     << QString() << none << 4 << 11;
    QTest::newRow("nothing new") << RollList{{10, 36}, {11, 12}} << RollList{{10, 36}, {11, 12}} << kNothingNew
                                 << int(MessageIcon::Information) << 2 << 48;
    // The camera shows fewer frames on roll 10 than the file holds, so a Warning appears and the
    // file keeps its 36 frames.
    QTest::newRow("fewer frames than stored") << RollList{{10, 36}} << RollList{{10, 30}} << kDifferentCamera
                                              << int(MessageIcon::Warning) << 1 << 36;
    // The file already holds roll 11, while the camera also has the earlier roll 10: Warning, and
    // the single stored roll with its 5 frames stays as it is.
    QTest::newRow("a later roll is stored") << RollList{{11, 5}} << RollList{{10, 3}, {11, 5}} << kDifferentCamera
                                            << int(MessageIcon::Warning) << 1 << 5;
}

void BaseViewDownloadTest::downloadOutcomes()
{
    QFETCH(RollList, stored);
    QFETCH(RollList, camera);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(int, rollsAfter);
    QFETCH(int, framesAfter);
    // Starts the simulator holding the row's camera rolls; if it fails, its error text becomes the
    // failure message.
    SimCamera sim(HoldingRolls(camera));
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    Messages messages;
    TBaseView* view = openView(stored, sim.port());
    QVERIFY(view);
    // Saved so the busy suffix can be checked and its removal confirmed afterwards.
    const QString caption = view->windowTitle();

    // ExecuteCommand returns while the download is still running, so the checks below see the busy
    // state before any event loop spins.
    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    QVERIFY(view->Downloading());
    QVERIFY(!view->CanClose());
    QVERIFY(m_form->cameraBusy());
    // During a download the data panel is hidden and the animation panel is shown in its place.
    QVERIFY(!control(view, "DataPanel")->isVisible());
    QVERIFY(control(view, "pnlDownloadAnimation")->isVisible());
    auto* clip = view->findChild<DownloadAnimation*>();
    QVERIFY(clip->isRunning());
    // The Cancel button stands below the clip, not over it.
    QCOMPARE(clip->size(), clip->sizeHint());
    // geometry().bottom() is the clip's last pixel row, so a Cancel button at or below it does not
    // cover the clip.
    QVERIFY(view->findChild<QPushButton*>(QStringLiteral("btnCancelShootingDataDownload"))->y()
            >= clip->geometry().bottom());
    QCOMPARE(view->windowTitle(), caption + QStringLiteral(" - Downloading shooting data, please wait..."));
    QCOMPARE(statusText(view, 0), QStringLiteral("Reading shooting data..."));
    QVERIFY(view->findChild<QProgressBar*>()->isVisible());
    // The main form's mmiSD action is off while the download runs and must be on again once the
    // view is idle.
    QVERIFY(!m_form->action(QStringLiteral("mmiSD"))->isEnabled());

    // Waits on both flags, so the counts below are read only after any add has finished as well.
    QVERIFY(waitIdle(view));
    if (message.isEmpty())
        QCOMPARE(messages.shown, QList<Message>());
    else
        QCOMPARE(messages.shown, (QList<Message>{{MessageIcon(icon), message}}));
    // Rolls and frames are counted in the file, and then the roll list is checked against the same
    // number.
    QCOMPARE(storedCount("SELECT count(*) FROM Rolls"), rollsAfter);
    QCOMPARE(storedCount("SELECT count(*) FROM Frames"), framesAfter);
    // The view shows what the file holds, and is idle again.
    QCOMPARE(listRows(view, "lvRolls"), rollsAfter);
    QVERIFY(control(view, "DataPanel")->isVisible());
    QVERIFY(!control(view, "pnlDownloadAnimation")->isVisible());
    QVERIFY(!view->findChild<DownloadAnimation*>()->isRunning());
    QCOMPARE(view->windowTitle(), caption);
    QCOMPARE(statusText(view, 0), QString());
    QCOMPARE(statusText(view, 1), QString());
    QVERIFY(!view->findChild<QProgressBar*>()->isVisible());
    QVERIFY(view->CanClose());
    QVERIFY(!m_form->cameraBusy());
    QVERIFY(m_form->action(QStringLiteral("mmiSD"))->isEnabled());
}

// Three full rolls sent slowly give a window in which Cancel can be pressed before the download
// ends.
void BaseViewDownloadTest::cancelShowsOperationCancelledAndAddsNothing()
{
    // At 9600 baud the memory takes seconds to arrive: time to press Cancel in between.
    SimCamera sim(HoldingRolls({{10, 36}, {11, 36}, {12, 36}}, 9600));
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    Messages messages;
    TBaseView* view = openView({}, sim.port());
    QVERIFY(view);
    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    // The reply of the memory shows its percent as it comes in.
    QTRY_VERIFY_WITH_TIMEOUT(statusText(view, 1).endsWith(QLatin1Char('%')), 30000);
    QVERIFY(view->findChild<QProgressBar*>()->value() > 0);
    auto* cancel = view->findChild<QPushButton*>(QStringLiteral("btnCancelShootingDataDownload"));
    QCOMPARE(cancel->accessibleName(), QStringLiteral("Cancel"));
    // A real mouse click on the named button, so its signal path is exercised and not just a
    // method call.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(waitIdle(view));
    // A cancel is reported as an Error and leaves the empty database with no rolls.
    QCOMPARE(messages.shown, (QList<Message>{{MessageIcon::Error, QStringLiteral("Operation cancelled")}}));
    QCOMPARE(storedCount("SELECT count(*) FROM Rolls"), 0);
    QVERIFY(control(view, "DataPanel")->isVisible());
    QVERIFY(!m_form->cameraBusy());
}

// A Silent fault with an empty byte string and zero values is set on the simulator before it
// starts.
void BaseViewDownloadTest::cameraFailureShowsItsMessageAndWhatTheLineShowed()
{
    F100SimOptions options = HoldingRolls({{10, 3}});
    options.Fault = TSimFault{ESimFault::Silent, QByteArray(), 0, 0};
    SimCamera sim(options);
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    Messages messages;
    TBaseView* view = openView({{5, 2}}, sim.port());
    QVERIFY(view);
    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    QVERIFY(waitIdle(view));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).icon, MessageIcon::Error);
    // The error text has exactly two "\r\n"-separated lines, and the second must begin "No reply
    // to".
    const QStringList lines = messages.shown.at(0).text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("No reply to")), qPrintable(lines.at(1)));
    // The 2 frames stored before the download are still there: nothing was added and nothing
    // removed.
    QCOMPARE(storedCount("SELECT count(*) FROM Frames"), 2);
}

// The QPointer goes null when the view object is destroyed, which tells a refused close apart from
// a view that really went away.
void BaseViewDownloadTest::busyViewRefusesToCloseAndCommands()
{
    SimCamera sim(HoldingRolls({{10, 36}, {11, 36}}, 9600));
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    Messages messages;
    TBaseView* view = openView({}, sim.port());
    QVERIFY(view);
    const QPointer<TBaseView> alive(view);
    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    // Closing while the download runs is refused without a message.
    QVERIFY(!view->close());
    QVERIFY(alive && view->isVisible());
    // Each of these six commands must report Disabled while the download runs.
    for (const ChildCommand command : {ChildCommand::Copy, ChildCommand::Import, ChildCommand::Export,
                                       ChildCommand::DownloadShootingData, ChildCommand::DeleteRoll,
                                       ChildCommand::DeleteFrame})
        QCOMPARE(view->CommandState(command), ChildCommandState::Disabled);
    // A second download request while one runs does nothing.
    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    QCOMPARE(messages.shown, QList<Message>());
    // Escape is the Cancel button's key.
    view->activateWindow();
    // Waits until the view is the active window, so the Escape key event reaches it.
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
    QVERIFY(waitIdle(view));
    QCOMPARE(messages.shown, (QList<Message>{{MessageIcon::Error, QStringLiteral("Operation cancelled")}}));
    // Once idle, close is accepted, and QTRY_VERIFY waits for the view object to be deleted.
    QVERIFY(view->close());
    QTRY_VERIFY(!alive);
}

// While a large background add runs, the view must still change rolls and take edits, and the edit
// must reach the file alongside the added rows.
void BaseViewDownloadTest::browsingAndEditingGoOnWhileAdding()
{
    Messages messages;
    // Turned off before the view opens; the test switches rolls later and expects no message at
    // all.
    m_store->settings().writeConfirmRollChange(false);
    TBaseView* view = openView({{1, 3}, {2, 4}, {3, 5}});
    QVERIFY(view);
    // Nothing of the add's end runs before this test's event loop does.
    view->AddRollSet(rktest::makeRollSet(10, 2000), -1, -1);
    QVERIFY(view->Adding());
    QVERIFY(!view->CanClose());
    QVERIFY(!view->close());
    QVERIFY(view->isVisible());
    QVERIFY(view->findChild<QProgressBar*>()->isVisible());
    QCOMPARE(view->CommandState(ChildCommand::DownloadShootingData), ChildCommandState::Disabled);

    auto* rolls = view->findChild<QTreeView*>(QStringLiteral("lvRolls"));
    // Row 1 is roll 2, stored with 4 frames, hence the frame list's 4 rows.
    rolls->setCurrentIndex(rolls->model()->index(1, 0));
    QCOMPARE(listRows(view, "lvFrames"), 4);
    auto* photographer = view->findChild<QLineEdit*>(QStringLiteral("dbePhotographer"));
    QVERIFY(photographer->isEnabled() && !photographer->isReadOnly());
    // Selecting all first makes the typed text replace the field's contents.
    photographer->selectAll();
    QTest::keyClicks(photographer, QStringLiteral("Ann"));

    QVERIFY(waitIdle(view));
    QCOMPARE(messages.shown, QList<Message>());
    // Stored frames are 3 + 4 + 5 = 12, plus the 2000 added.
    QCOMPARE(storedCount("SELECT count(*) FROM Rolls"), 3 + 56);
    QCOMPARE(storedCount("SELECT count(*) FROM Frames"), 12 + 2000);
    // The typed name is found on roll 2 in the file, so the edit was saved while the add was
    // running.
    QCOMPARE(rktest::queryInteger(m_file, QStringLiteral("SELECT count(*) FROM Rolls WHERE RollNumber = 2 "
                                                          "AND Photographer = 'Ann'")),
             1);
    QCOMPARE(listRows(view, "lvRolls"), 59);
    QVERIFY(!view->findChild<QProgressBar*>()->isVisible());
    QVERIFY(view->CanClose());
    QCOMPARE(view->CommandState(ChildCommand::DownloadShootingData), ChildCommandState::Enabled);
}

// With the first add still running, a second add and a download are each refused with a message,
// and the camera receives no command.
void BaseViewDownloadTest::secondAddAndDownloadAreRefusedWhileAdding()
{
    SimCamera sim(HoldingRolls({{20, 3}}));
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    Messages messages;
    TBaseView* view = openView({{1, 3}}, sim.port());
    QVERIFY(view);
    view->AddRollSet(rktest::makeRollSet({{2, 36}}), -1, -1);
    view->AddRollSet(rktest::makeRollSet({{3, 36}}), -1, -1);
    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    // The two refusals carry different icons: None for the second add and Error for the download.
    QCOMPARE(messages.shown,
             (QList<Message>{{MessageIcon::None, QStringLiteral("Can't add two rollsets at once")},
                             {MessageIcon::Error,
                              QStringLiteral("Can't read shooting data while adding rolls to database")}}));
    QVERIFY(!view->Downloading());
    QVERIFY(waitIdle(view));
    // Only the first add ran; the camera was never asked.
    QCOMPARE(storedCount("SELECT count(*) FROM Rolls WHERE RollNumber IN (1, 2)"), 2);
    QCOMPARE(storedCount("SELECT count(*) FROM Rolls"), 2);
    // An empty command list proves the simulator was never asked for anything.
    QCOMPARE(sim.commandNames(), QByteArray());
}

// Roll 5 already has 2 frames in the file, so adding it is refused.
void BaseViewDownloadTest::refusedRowShowsCauseAndWhatWasKept()
{
    Messages messages;
    TBaseView* view = openView({{5, 2}});
    QVERIFY(view);
    // Roll 4 goes in; roll 5 is stored already and is refused, so no frame is added.
    view->AddRollSet(rktest::makeRollSet({{4, 2}, {5, 3}}), -1, -1);
    QVERIFY(waitIdle(view));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).icon, MessageIcon::Error);
    const QString text = messages.shown.at(0).text;
    // Only the start and the end of the message are fixed; the text between them is left
    // unchecked.
    QVERIFY2(text.startsWith(QStringLiteral("Roll insertion failed:  FMinR: -1 FMinF: -1 CrashR: 5\r\nEKeyViolation - ")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("\r\nRoll 4 was added without its frames; nothing of roll 5 was stored.")),
             qPrintable(text));
    // The file ends up with roll 5 and the newly added roll 4.
    QCOMPARE(storedCount("SELECT count(*) FROM Rolls"), 2);
    QCOMPARE(listRows(view, "lvRolls"), 2);
    QVERIFY(view->CanClose());
}

// An add that cannot open its own connection must report this and leave the view idle and usable.
void BaseViewDownloadTest::adderThatCannotStartLeavesTheViewIdle()
{
    Messages messages;
    TBaseView* view = openView({{5, 2}});
    QVERIFY(view);
    // The adder opens a connection of its own to the file, which is no longer there.
    const QString moved = m_file + QStringLiteral(".moved");
    QVERIFY(QFile::rename(m_file, moved));
    // Renaming the file back right after the call works only because the failure is reported
    // before AddRollSet returns; the message list is checked without running the event loop.
    view->AddRollSet(rktest::makeRollSet({{6, 2}}), -1, -1);
    QVERIFY(QFile::rename(moved, m_file));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).icon, MessageIcon::Error);
    QVERIFY2(messages.shown.at(0).text.startsWith(QStringLiteral("Failed to create thread for adding rollset: E")),
             qPrintable(messages.shown.at(0).text));
    QVERIFY(!view->Adding());
    QVERIFY(view->CanClose());
    QCOMPARE(view->CommandState(ChildCommand::DownloadShootingData), ChildCommandState::Enabled);
    // Only the one stored roll remains.
    QCOMPARE(storedCount("SELECT count(*) FROM Rolls"), 1);
}

// Stored rolls are 40, 41 and 42, so roll row 1 is roll 41 and frame row 4 is frame 5. The list
// columns give the rows the view shows afterwards.
void BaseViewDownloadTest::deleteRollAndFrame_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("rollRow");
    QTest::addColumn<int>("frameRow");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("rollsAfter");
    QTest::addColumn<int>("framesAfter");
    QTest::addColumn<int>("rollListAfter");
    QTest::addColumn<int>("frameListAfter");
    const int roll = int(ChildCommand::DeleteRoll);
    const int frame = int(ChildCommand::DeleteFrame);
    // Stored: roll 40 (2 frames), 41 (36 frames), 42 (1 frame).
    const QString roll41 = QStringLiteral("Delete roll 41 and its 36 frames?") + rollNote(41);
    const QString frame5 = QStringLiteral("Delete frame 5 of roll 41?") + kFrameNote;
    // Deleting roll 41 leaves 2 + 1 = 3 frames, and the frame list shows 1 row, those of roll 42.
    QTest::newRow("roll, yes") << roll << 1 << 0 << true << roll41 << 2 << 3 << 2 << 1;
    QTest::newRow("roll, no") << roll << 1 << 0 << false << roll41 << 3 << 39 << 3 << 36;
    // The question says "its frame" for a single frame. After the deletion the frame list shows
    // roll 41's 36 rows.
    QTest::newRow("last roll with one frame") << roll << 2 << 0 << true
                                              << QStringLiteral("Delete roll 42 and its frame?") + rollNote(42) << 2
                                              << 38 << 2 << 36;
    // Deleting frame 5 leaves 38 frames in the file and 35 in roll 41's list.
    QTest::newRow("frame, yes") << frame << 1 << 4 << true << frame5 << 3 << 38 << 3 << 35;
    QTest::newRow("frame, no") << frame << 1 << 4 << false << frame5 << 3 << 39 << 3 << 36;
}

void BaseViewDownloadTest::deleteRollAndFrame()
{
    QFETCH(int, command);
    QFETCH(int, rollRow);
    QFETCH(int, frameRow);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(int, rollsAfter);
    QFETCH(int, framesAfter);
    QFETCH(int, rollListAfter);
    QFETCH(int, frameListAfter);
    Messages messages;
    // Set before the command, since the handler reads it when the question is asked.
    messages.answer = answer;
    TBaseView* view = openView({{40, 2}, {41, 36}, {42, 1}});
    QVERIFY(view);
    auto* rolls = view->findChild<QTreeView*>(QStringLiteral("lvRolls"));
    // The roll is chosen first because the frame list shows that roll's frames; the frame row is
    // picked after.
    rolls->setCurrentIndex(rolls->model()->index(rollRow, 0));
    auto* frames = view->findChild<QTreeView*>(QStringLiteral("lvFrames"));
    frames->setCurrentIndex(frames->model()->index(frameRow, 0));
    // The command must be on for the chosen rows before it is run.
    QCOMPARE(view->CommandState(ChildCommand(command)), ChildCommandState::Enabled);

    view->ExecuteCommand(ChildCommand(command));
    // Exactly one message appears, a Warning question, whichever answer is given.
    QCOMPARE(messages.shown, (QList<Message>{{MessageIcon::Warning, question}}));
    QCOMPARE(storedCount("SELECT count(*) FROM Rolls"), rollsAfter);
    QCOMPARE(storedCount("SELECT count(*) FROM Frames"), framesAfter);
    QCOMPARE(listRows(view, "lvRolls"), rollListAfter);
    QCOMPARE(listRows(view, "lvFrames"), frameListAfter);
    QVERIFY(rolls->selectionModel()->hasSelection());
    // The view stays usable: the roll shown is the one the table stands on.
    const QString current = rolls->selectionModel()->selectedRows().value(0).data().toString();
    QCOMPARE(view->database().rolls().field(QStringLiteral("RollNumber")).asString(), current);
}

void BaseViewDownloadTest::deleteThatFailsKeepsEverything()
{
    Messages messages;
    TBaseView* view = openView({{40, 2}, {41, 3}});
    QVERIFY(view);
    // Another program adds a frame the view has not read: deleting the roll's frames the
    // view knows leaves it behind, and the roll cannot go.
    rktest::runSql(m_file, "INSERT INTO Frames (RollNumber, FrameNumber) VALUES (40, 9)");
    view->ExecuteCommand(ChildCommand::DeleteRoll);
    // The question is answered yes, and an Error follows it.
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown.at(0).text, QStringLiteral("Delete roll 40 and its 2 frames?") + rollNote(40));
    QCOMPARE(messages.shown.at(1).icon, MessageIcon::Error);
    QVERIFY2(messages.shown.at(1).text.startsWith(QStringLiteral("Roll 40 was not deleted; nothing was changed.\r\n")),
             qPrintable(messages.shown.at(1).text));
    QCOMPARE(storedCount("SELECT count(*) FROM Rolls"), 2);
    // 2 + 3 frames stored plus the inserted one make 6, all still present.
    QCOMPARE(storedCount("SELECT count(*) FROM Frames"), 6);
    QCOMPARE(listRows(view, "lvRolls"), 2);
    QCOMPARE(listRows(view, "lvFrames"), 3);  // read again: the other program's frame too
    QCOMPARE(rktest::deletedNumbers(m_file), QString());  // nor is anything remembered
}

// Each row deletes one roll or frame after a first download, then loads shotLater into the
// simulator. The after column is the file's "roll:frame ranges" listing once the new rows arrive.
void BaseViewDownloadTest::deletedRowsStayOutOfLaterDownloads_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("rollRow");
    QTest::addColumn<int>("frameRow");
    QTest::addColumn<RollList>("shotLater");
    QTest::addColumn<bool>("erased");  // the later rolls are on other film, after an erase
    QTest::addColumn<QString>("after");
    const int roll = int(ChildCommand::DeleteRoll);
    const int frame = int(ChildCommand::DeleteFrame);
    // The camera first holds rolls 40 (36 frames), 41 (36) and 42 (12).
    QTest::newRow("last roll's frame") << frame << 2 << 11 << RollList{{40, 36}, {41, 36}, {42, 15}} << false
                                       << "40:1-36 41:1-36 42:1-11,13-15";
    QTest::newRow("earlier roll's frame") << frame << 1 << 4 << RollList{{40, 36}, {41, 36}, {42, 20}, {43, 2}}
                                          << false << "40:1-36 41:1-4,6-36 42:1-20 43:1-2";
    QTest::newRow("first roll") << roll << 0 << 0 << RollList{{40, 36}, {41, 36}, {42, 14}} << false
                                << "41:1-36 42:1-14";
    QTest::newRow("last roll, a new roll shot") << roll << 2 << 0 << RollList{{40, 36}, {41, 36}, {42, 12}, {43, 3}}
                                                << false << "40:1-36 41:1-36 43:1-3";
    // Roll 42 was deleted at 12 frames; only frame 13, shot afterwards, arrives.
    QTest::newRow("last roll, more shot on it") << roll << 2 << 0 << RollList{{40, 36}, {41, 36}, {42, 13}} << false
                                                << "40:1-36 41:1-36 42:13";
    // The camera holds only roll 42, so it arrives whole, frames 1 to 20.
    QTest::newRow("last roll, erased, a new roll under its number") << roll << 2 << 0 << RollList{{42, 20}} << true
                                                                    << "40:1-36 41:1-36 42:1-20";
}

// Download, delete, download the same again, shoot more, download: the deleted rows stay
// out, no download takes the camera for another, and exactly the new frames arrive; a
// new roll that took a deleted one's number after an erase arrives whole.
void BaseViewDownloadTest::deletedRowsStayOutOfLaterDownloads()
{
    QFETCH(int, command);
    QFETCH(int, rollRow);
    QFETCH(int, frameRow);
    QFETCH(RollList, shotLater);
    QFETCH(bool, erased);
    QFETCH(QString, after);
    SimCamera sim(HoldingRolls({{40, 36}, {41, 36}, {42, 12}}));
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    Messages messages;
    TBaseView* view = openView({}, sim.port());
    QVERIFY(view);
    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    QVERIFY(waitIdle(view));
    // The first download stores everything the camera holds.
    QCOMPARE(rktest::storedNumbers(m_file), QStringLiteral("40:1-36 41:1-36 42:1-12"));

    auto* rolls = view->findChild<QTreeView*>(QStringLiteral("lvRolls"));
    rolls->setCurrentIndex(rolls->model()->index(rollRow, 0));
    auto* frames = view->findChild<QTreeView*>(QStringLiteral("lvFrames"));
    frames->setCurrentIndex(frames->model()->index(frameRow, 0));
    view->ExecuteCommand(ChildCommand(command));
    QCOMPARE(messages.shown.size(), 1);
    // The check works for both commands, because the roll question also contains kFrameNote.
    QVERIFY2(messages.shown.at(0).text.contains(kFrameNote), qPrintable(messages.shown.at(0).text));

    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    QVERIFY(waitIdle(view));
    // mid(1) skips the delete question; downloading the unchanged memory must find nothing new.
    QCOMPARE(messages.shown.mid(1), (QList<Message>{{MessageIcon::Information, kNothingNew}}));

    QString error;
    QList<TSimRoll> later = HoldingRolls(shotLater).Rolls;
    for (TSimRoll& roll : later)
        roll.Iso = erased ? 400 : roll.Iso;
    const QByteArray memory = f100sim::buildMemoryImage(later, true, &error);
    // The simulator's memory is replaced in place, so later downloads read the new rolls on the
    // same port.
    QVERIFY2(sim.sim().setMemoryImage(memory, &error), qPrintable(error));
    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    QVERIFY(waitIdle(view));
    QCOMPARE(messages.shown.size(), 2);  // an add shows nothing
    QCOMPARE(rktest::storedNumbers(m_file), after);
    // One colon per roll in the listing: for example, "41:1-36 42:1-14" means 2 rows.
    QCOMPARE(listRows(view, "lvRolls"), int(after.count(QLatin1Char(':'))));
    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    QVERIFY(waitIdle(view));
    // A final download of the same memory must again find nothing new.
    QCOMPARE(messages.shown.mid(2), (QList<Message>{{MessageIcon::Information, kNothingNew}}));
}

// While an add runs, both delete commands and mmiDeleteRoll are off, and executing them anyway
// shows nothing and removes nothing.
void BaseViewDownloadTest::deleteIsRefusedWhileAdding()
{
    Messages messages;
    TBaseView* view = openView({{40, 2}});
    QVERIFY(view);
    view->AddRollSet(rktest::makeRollSet({{41, 36}}), -1, -1);
    QCOMPARE(view->CommandState(ChildCommand::DeleteRoll), ChildCommandState::Disabled);
    QCOMPARE(view->CommandState(ChildCommand::DeleteFrame), ChildCommandState::Disabled);
    QVERIFY(!m_form->action(QStringLiteral("mmiDeleteRoll"))->isEnabled());
    view->ExecuteCommand(ChildCommand::DeleteRoll);
    view->ExecuteCommand(ChildCommand::DeleteFrame);
    QCOMPARE(messages.shown, QList<Message>());
    QVERIFY(waitIdle(view));
    // 2 stored frames plus roll 41's 36: the add completed and nothing was deleted.
    QCOMPARE(storedCount("SELECT count(*) FROM Frames"), 38);
    QVERIFY(m_form->action(QStringLiteral("mmiDeleteRoll"))->isEnabled());
}

// QTEST_MAIN supplies main(); the .moc include is needed because this Q_OBJECT class is declared
// in the .cpp file.
QTEST_MAIN(BaseViewDownloadTest)
#include "BaseViewDownloadTest.moc"
