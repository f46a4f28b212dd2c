// The database view against real database files: the lists and the tables in step both
// ways, edits resolved with and without asking, dates set in bulk, the detail toggles,
// read-only files, the layout kept across a close, the command states and the filter.

#include "AppTestSupport.h"

#include "DbFixture.h"
#include "RollSets.h"

#include "app/views/BaseView.h"
#include "app/widgets/DbComboBox.h"
#include "app/widgets/DbDateEdit.h"
#include "app/widgets/DbLineEdit.h"
#include "app/widgets/DbPlainTextEdit.h"
#include "app/Help.h"
#include "app/Languages.h"
#include "app/MainFrm.h"
#include "app/WindowFrame.h"
#include "db/Columns.h"
#include "model/Texts.h"
#include "settings/LocaleIds.h"
#include "settings/Settings.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSplitter>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

using RollList = QList<std::pair<int, int>>;

namespace {

// Rolls numbered as given, each with frames 1..n; photographer "P<roll>", comment
// "C<roll>", the roll dated 2004-05-<roll mod 28 + 1>, frame texts that name the frame.
QList<rktest::RollRows> rollsWithFrames(const QList<std::pair<int, int>>& rollsAndFrames)
{
    QList<rktest::RollRows> rows;
    for (auto [roll, frames] : rollsAndFrames) {
        rktest::RollRows entry;
        entry.roll.RollNumber = roll;
        entry.roll.Photographer = QStringLiteral("P%1").arg(roll);
        entry.roll.Comment = QStringLiteral("C%1").arg(roll);
        entry.roll.CameraType = QStringLiteral("F100");
        entry.roll.ISO = QStringLiteral("100");
        // roll % 28 + 1 keeps the day within 1..28, so any roll number gives a valid May date:
        // roll 1 falls on 2004-05-02 and roll 12 on 2004-05-13.
        entry.roll.Date = QDate(2004, 5, roll % 28 + 1);
        for (int frame = 1; frame <= frames; ++frame) {
            StoredFrame stored;
            stored.RollNumber = roll;
            stored.FrameNumber = frame;
            // The shutter speed grows with the frame number, so frame 3 reads "1/30"; the tests
            // use this to tell which frame the detail edits show.
            stored.ShutterSpeed = QStringLiteral("1/%1").arg(frame * 10);
            // Every frame carries its roll's date, so a bulk date change shows against this value.
            stored.Date = entry.roll.Date;
            stored.Comment = QStringLiteral("frame %1").arg(frame);
            entry.frames << stored;
        }
        rows << entry;
    }
    return rows;
}

// The file refuses the photographer "refused", as it refuses any change it cannot store
// (another program changed the row, the disk is full); any other text it takes.
void refusePhotographer(const QString& file)
{
    // RAISE(ABORT) makes the UPDATE fail with the given message, which the tests later find inside
    // the view's error text; an update with any other photographer passes the trigger.
    rktest::runSql(file, "CREATE TRIGGER RefusePhotographer BEFORE UPDATE ON Rolls "
                         "WHEN NEW.Photographer = 'refused' "
                         "BEGIN SELECT RAISE(ABORT, 'The photographer is refused'); END");
}

}  // namespace

class BaseViewTest : public QObject
{
    Q_OBJECT

private:
    // Made anew in init for each test; it supplies the settings and the folder the database files
    // are created in.
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TMainForm> m_form;
    // Incremented for each file this test object creates, giving distinct names; init does not
    // reset it.
    int m_files = 0;

    Settings& settings() { return m_store->settings(); }

    QString newFile(const QList<std::pair<int, int>>& rollsAndFrames)
    {
        // The counter makes each name distinct, archive1, archive2 and so on; the base name
        // becomes the view's window title.
        const QString file = m_store->path(QStringLiteral("archive%1.rkdb").arg(++m_files));
        rktest::createDatabase(file, rollsWithFrames(rollsAndFrames));
        return file;
    }

    // Opens the file in a view of the main window, as File Open does, and shows it.
    TBaseView* open(const QString& file)
    {
        // Returns null when the file cannot be opened, so each test's QVERIFY on the result stops
        // it before any widget lookup.
        if (!m_form->OpenDatabaseFile(file))
            return nullptr;
        // Takes the newest child window as the one just opened; qobject_cast yields null if that
        // window is not a database view.
        auto* view = qobject_cast<TBaseView*>(m_form->childWindows().windows().last());
        // Waiting for the window to be exposed lets layout and show handling run, so later size
        // and focus checks see the shown window.
        if (view != nullptr && !QTest::qWaitForWindowExposed(view))
            return nullptr;
        return view;
    }

    void close(TBaseView* view)
    {
        // The guarded pointer turns null only once the view object is destroyed, so QTRY_VERIFY
        // spins the event loop until the close has deleted it, and times out if the view stays.
        QPointer<TBaseView> gone(view);
        view->close();
        QTRY_VERIFY(gone.isNull());
    }

    template <class T>
    static T* child(TBaseView* view, const char* name)
    {
        // Searches all descendants by object name, menus and actions included, not only direct
        // children.
        T* found = view->findChild<T*>(QLatin1StringView(name));
        if (found == nullptr)
            qFatal("no %s", name);
        return found;
    }

    static QTreeView* rollList(TBaseView* view) { return child<QTreeView>(view, "lvRolls"); }
    static QTreeView* frameList(TBaseView* view) { return child<QTreeView>(view, "lvFrames"); }

    // Clicks a row of a list, as the user selects it.
    static void selectRow(QTreeView* list, int row)
    {
        // Setting the current index goes through the selection model as a click does, so the
        // view's row-change handling runs, including any save question.
        list->setCurrentIndex(list->model()->index(row, 0));
    }

    static int currentRoll(TBaseView* view)
    {
        // Reads the table's cursor rather than the list, so it tells which roll is current even
        // while the filter hides it or nothing is selected.
        return view->database().rolls().field(QStringLiteral("RollNumber")).asInteger();
    }

    // A view on a file with rolls 1 and 2 of two frames each that refuses the photographer
    // "refused"; a changed roll is saved without asking.
    TBaseView* openRefusingFile(QString& file)
    {
        // With the question turned off, a changed roll is posted as soon as the user leaves it,
        // which reaches the refusing trigger at once.
        settings().writeConfirmRollChange(false);
        file = newFile({{1, 2}, {2, 2}});
        refusePhotographer(file);
        return open(file);
    }

    // Replaces the text of an edit as the user types it.
    static void retype(DbLineEdit* edit, const QString& text)
    {
        // Focus first so that the edit receives the key events; selectAll makes the typed text
        // replace the old value instead of being added to it.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    static QString listText(QTreeView* list, int row, int column = 0)
    {
        // Column 0 holds the roll or frame number; other columns follow the model's order, such as
        // 1 for the photographer and 13 for the frame date.
        return list->model()->index(row, column).data().toString();
    }

private Q_SLOTS:
    void init()
    {
        // Each test gets new settings and a new main window, so stored layouts, toggles and
        // questions from one test do not carry into the next.
        m_store = std::make_unique<TempSettings>();
        m_form = std::make_unique<TMainForm>(m_store->settings());
        m_form->setDemoPort(QStringLiteral("/dev/null"));
    }
    void cleanup()
    {
        // Clears any frame margins a test has set, so later main windows measure their frame from
        // the platform again.
        WindowFrame::SetMarginsSource({});
        // The form was built on the store's settings, so it is destroyed before them.
        m_form.reset();
        m_store.reset();
    }

    void emptyDatabaseOffersNothingToCopyOrPrint();
    void listsShowTheTablesAndFollowTheSelection();
    void rollChangeAsksBeforeSaving_data();
    void rollChangeAsksBeforeSaving();
    void commandStates_data();
    void commandStates();
    void rollDateAsksOnceForTheFrames();
    void frameDateSetsTheRemainingFrames();
    void detailsToggleKeepsTheColumnWidths_data();
    void detailsToggleKeepsTheColumnWidths();
    void readOnlyFileOffersNoEdit();
    void layoutIsRememberedAcrossAClose();
    void filterNarrowsTheRollList_data();
    void filterNarrowsTheRollList();
    void clearingTheFilterSelectsTheCurrentRoll();
    void editPermissionFollowsTheSetting();
    void closingSavesTheEditAndTheFile_data();
    void closingSavesTheEditAndTheFile();
    void refusedPostKeepsTheEditAndTheRoll();
    void closingWithARefusedEditKeepsTheWindow_data();
    void closingWithARefusedEditKeepsTheWindow();
    void addEndingOverARefusedEditKeepsIt_data();
    void addEndingOverARefusedEditKeepsIt();
    void oneLineTextsTakeNoMoreThanTheirColumn_data();
    void oneLineTextsTakeNoMoreThanTheirColumn();
    void popupMenusOfferTheOtherState();
    void commentColumnTakesTheRestOfTheRollList();
    void frameColumnKeepsItsMinimumWidth();
    void removedRollsLeaveTheListInStep();
    void removedFramesLeaveTheListInStep();
    void refreshKeepsTheCurrentRollSelected();
    void windowOpensMaximizedOrWhereItWas();
    void columnsShowTheirCaptionsAndValuesWhole_data();
    void columnsShowTheirCaptionsAndValuesWhole();
    void windowOpensBelowTheMainWindowFrame_data();
    void windowOpensBelowTheMainWindowFrame();
    void f1OpensThePageOfTheView();
    void detailControlsKeepTheirCaptionsAndTabOrder();
};

void BaseViewTest::emptyDatabaseOffersNothingToCopyOrPrint()
{
    TBaseView* view = open(newFile({}));
    QVERIFY(view != nullptr);
    // The title is the file's base name, with no suffix.
    QCOMPARE(view->windowTitle(), QStringLiteral("archive1"));
    QCOMPARE(rollList(view)->model()->rowCount(), 0);
    QCOMPARE(frameList(view)->model()->rowCount(), 0);
    // With no rolls there is no current frame, so the frame date and the picture button are off.
    QVERIFY(!child<QWidget>(view, "dbdtpFrame")->isEnabled());
    QVERIFY(!child<QWidget>(view, "btnSelectFile")->isEnabled());
    for (ChildCommand command : {ChildCommand::Copy, ChildCommand::Print, ChildCommand::PrintPreview,
                                 ChildCommand::Export})
        QCOMPARE(view->CommandState(command), ChildCommandState::Disabled);
    // Download is the one command checked here that stays enabled in an empty file.
    QCOMPARE(view->CommandState(ChildCommand::DownloadShootingData), ChildCommandState::Enabled);
}

void BaseViewTest::detailControlsKeepTheirCaptionsAndTabOrder()
{
    TBaseView* view = open(newFile({}));
    QVERIFY(view != nullptr);
    // Each field is named by its label, for the eye and for a screen reader alike.
    QStringList labelled;
    // Only labels with a buddy name a field; labels without one, such as status texts, are passed
    // over.
    for (const QLabel* label : view->findChildren<QLabel*>()) {
        if (label->buddy() == nullptr)
            continue;
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(label->accessibleName(), label->text());
        QCOMPARE(label->buddy()->accessibleName(), label->text());
        labelled << label->buddy()->objectName();
    }
    const QStringList tabOrder = {
        "edtRollFilter", "lvRolls", "lvFrames", "dbeISO", "dbePhotographer", "dbdtpRoll", "dbmRollComment",
        "dbeShutterSpeed", "dbeAperture", "dbeLens", "dbeFocal", "dbeMaxAperture", "dbeExposureValueDiff",
        "dbeExposureComp", "dbeFlashComp", "dbcbExposureMode", "dbcbMeterMode", "dbcbFlashType", "dbcbFlashMode",
        "dbdtpFrame", "dbmFrameComment", "dbePicture", "btnSelectFile"};
    // mid(3, size - 4) drops the filter, the two lists and the picture button; of the 23 names
    // this checks the 19 fields from dbeISO to dbePicture.
    for (const QString& name : tabOrder.mid(3, tabOrder.size() - 4))
        QVERIFY2(labelled.contains(name), qPrintable(name));
    // The picture button's caption is three dots, and that is also its accessible name.
    QCOMPARE(child<QWidget>(view, "btnSelectFile")->accessibleName(), QStringLiteral("..."));
    QStringList order;
    QWidget* first = child<QWidget>(view, "edtRollFilter");
    // Walks the focus chain from the filter and notes each listed name the first time it appears;
    // unlisted widgets in between are skipped.
    for (QWidget* widget = first; order.size() < tabOrder.size(); widget = widget->nextInFocusChain()) {
        if (tabOrder.contains(widget->objectName()) && !order.contains(widget->objectName()))
            order << widget->objectName();
        // Stops once the chain wraps round to the filter, so a widget missing from the chain ends
        // the walk instead of looping forever, and the compare below then fails.
        if (widget->nextInFocusChain() == first)
            break;
    }
    QCOMPARE(order, tabOrder);
}

void BaseViewTest::listsShowTheTablesAndFollowTheSelection()
{
    // Rolls 1, 3 and 5 with 2, 0 and 3 frames sit in list rows 0, 1 and 2.
    TBaseView* view = open(newFile({{1, 2}, {3, 0}, {5, 3}}));
    QVERIFY(view != nullptr);
    QTreeView* rolls = rollList(view);
    QTreeView* frames = frameList(view);
    QCOMPARE(rolls->model()->rowCount(), 3);
    QCOMPARE(listText(rolls, 2), QStringLiteral("5"));
    QCOMPARE(listText(rolls, 2, 1), QStringLiteral("P5"));
    // The first roll is current, selected, and its frames are listed.
    QCOMPARE(rolls->currentIndex().row(), 0);
    QVERIFY(rolls->selectionModel()->isRowSelected(0));
    QCOMPARE(frames->model()->rowCount(), 2);
    QCOMPARE(frames->currentIndex().row(), 0);
    QVERIFY(child<QWidget>(view, "dbdtpFrame")->isEnabled());
    // Right after opening, the shown roll is already in edit state, not browse.
    QCOMPARE(view->database().rolls().state(), DbState::Edit);

    // A roll without frames: the frame date and the picture button are off.
    selectRow(rolls, 1);
    QCOMPARE(currentRoll(view), 3);
    QCOMPARE(frames->model()->rowCount(), 0);
    QVERIFY(!child<QWidget>(view, "dbdtpFrame")->isEnabled());
    QVERIFY(!child<QWidget>(view, "btnSelectFile")->isEnabled());
    QCOMPARE(child<DbLineEdit>(view, "dbePhotographer")->text(), QStringLiteral("P3"));

    selectRow(rolls, 2);
    QCOMPARE(currentRoll(view), 5);
    QCOMPARE(frames->model()->rowCount(), 3);
    QVERIFY(frames->selectionModel()->isRowSelected(0));
    QVERIFY(child<QWidget>(view, "btnSelectFile")->isEnabled());
    selectRow(frames, 2);
    // recNo counts from 0, so row 2 is frame 3, whose shutter speed is "1/30".
    QCOMPARE(view->database().frames().recNo(), 2);
    QCOMPARE(child<DbLineEdit>(view, "dbeShutterSpeed")->text(), QStringLiteral("1/30"));
    QCOMPARE(view->database().frames().state(), DbState::Edit);

    // A move of the table shows in the list, and leaves the table where it went.
    view->database().rolls().first();
    QCOMPARE(rolls->currentIndex().row(), 0);
    QCOMPARE(frames->model()->rowCount(), 2);
    QCOMPARE(currentRoll(view), 1);
}

void BaseViewTest::rollChangeAsksBeforeSaving_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("stored");
    // Only the asked rows expect this single question; with the setting off no message appears.
    const QStringList asked{QStringLiteral("Roll data has changed. Save?")};
    // A yes stores the typed "P1x", a no brings back "P1", and with the setting off the change is
    // stored without a question.
    QTest::newRow("asked, yes") << true << true << asked << QStringLiteral("P1x");
    QTest::newRow("asked, no") << true << false << asked << QStringLiteral("P1");
    QTest::newRow("setting off") << false << false << QStringList() << QStringLiteral("P1x");
}

void BaseViewTest::rollChangeAsksBeforeSaving()
{
    QFETCH(bool, confirm);
    QFETCH(bool, answer);
    QFETCH(QStringList, questions);
    QFETCH(QString, stored);
    settings().writeConfirmRollChange(confirm);
    TBaseView* view = open(newFile({{1, 2}, {2, 2}}));
    QVERIFY(view != nullptr);
    auto* photographer = child<DbLineEdit>(view, "dbePhotographer");
    photographer->setFocus();
    // end(false) puts the cursor after the text without selecting it, so the typed "x" is
    // appended: "P1" becomes "P1x".
    photographer->end(false);
    QTest::keyClicks(photographer, QStringLiteral("x"));
    QCOMPARE(photographer->text(), QStringLiteral("P1x"));

    // Catches the message boxes from here on, giving each the row's answer; their texts are
    // compared below.
    CaughtMessages messages(answer);
    selectRow(rollList(view), 1);
    QCOMPARE(messages.texts, questions);
    QCOMPARE(currentRoll(view), 2);
    // Column 1 of the roll list is the photographer, as stored for roll 1 once the row was left.
    QCOMPARE(listText(rollList(view), 0, 1), stored);
    selectRow(rollList(view), 0);
    QCOMPARE(photographer->text(), stored);
    QCOMPARE(messages.texts, questions);  // nothing changed on roll 2
}

void BaseViewTest::commandStates_data()
{
    QTest::addColumn<RollList>("rolls");
    // 15 codes, one for each ChildCommand value from 0 through 14, compared as integers with the
    // state the view returns.
    QTest::addColumn<QList<int>>("states");  // codes 0..13 and 14
    using R = RollList;
    // Copy Print Preview Import Export Download Roll Frame File Batch TWAIN WIA
    // DeleteRoll DeleteFrame other
    QTest::newRow("empty") << R{} << QList<int>{1, 1, 1, 3, 1, 3, 2, 2, 1, 1, 0, 0, 1, 1, 0};
    // A roll changes the codes of Copy, Print, Preview, Export and DeleteRoll, while File, Batch
    // and DeleteFrame keep the empty file's code until there is a frame.
    QTest::newRow("roll without frames") << R{{7, 0}} << QList<int>{3, 3, 3, 3, 3, 3, 2, 2, 1, 1, 0, 0, 3, 1, 0};
    // One frame switches File and DeleteFrame; Batch still keeps the empty file's code.
    QTest::newRow("one frame") << R{{7, 1}} << QList<int>{3, 3, 3, 3, 3, 3, 2, 2, 3, 1, 0, 0, 3, 3, 0};
    // Only with a second frame does Batch take the same code as File.
    QTest::newRow("two frames") << R{{7, 2}} << QList<int>{3, 3, 3, 3, 3, 3, 2, 2, 3, 3, 0, 0, 3, 3, 0};
}

void BaseViewTest::commandStates()
{
    QFETCH(RollList, rolls);
    QFETCH(QList<int>, states);
    TBaseView* view = open(newFile(rolls));
    QVERIFY(view != nullptr);
    // Each index is cast to a ChildCommand, so the table's columns must run in the enum's order,
    // as listed in the comment above the rows.
    for (int code = 0; code < states.size(); ++code)
        QCOMPARE(int(view->CommandState(static_cast<ChildCommand>(code))), states.at(code));
    // The detail toggles answer their state.
    view->ExecuteCommand(ChildCommand::ViewRollDetails);
    QCOMPARE(view->CommandState(ChildCommand::ViewRollDetails), ChildCommandState::Enabled);
    view->ExecuteCommand(ChildCommand::ViewRollDetails);
    QCOMPARE(view->CommandState(ChildCommand::ViewRollDetails), ChildCommandState::Checked);
}

void BaseViewTest::rollDateAsksOnceForTheFrames()
{
    settings().writeConfirmRollChange(false);
    const QString file = newFile({{1, 3}, {2, 2}});
    TBaseView* view = open(file);
    QVERIFY(view != nullptr);
    auto* picker = child<DbDateEdit>(view, "dbdtpRoll");
    // setPickedDate alone does not act; emitting closeUp plays the calendar closing, which is when
    // the view handles the new date.
    const auto pick = [picker](const QDate& day) {
        picker->setPickedDate(day);
        Q_EMIT picker->closeUp();
    };
    const auto question = [](const QDate& day) {
        // The question shows the date in the locale's short format, so the expected text is built
        // the same way.
        return QStringLiteral("Do you want to set the dates of all the frames in this roll to %1?")
            .arg(QLocale().toString(day, QLocale::ShortFormat));
    };
    const QDate first(2005, 1, 1);
    const QDate second(2006, 2, 2);
    // Column 13 of the frame list shows the frame date in the same short format.
    const QString oldFrameDate = listText(frameList(view), 0, 13);
    {
        // A no answer changes only the roll's date; the frames keep theirs.
        CaughtMessages no(false);
        pick(first);
        QCOMPARE(no.texts, QStringList{question(first)});
        QCOMPARE(listText(frameList(view), 0, 13), oldFrameDate);
        // The same day again is no new question.
        pick(first);
        QCOMPARE(no.texts.size(), 1);
    }
    // Away and back: the roll was saved with the first day, which is now its date.
    selectRow(rollList(view), 1);
    selectRow(rollList(view), 0);
    {
        CaughtMessages yes(true);
        // Picking the date the roll already has makes no change and so asks nothing.
        pick(first);
        QCOMPARE(yes.texts, QStringList());
        pick(second);
        QCOMPARE(yes.texts, QStringList{question(second)});
    }
    const QString shown = QLocale().toString(second, QLocale::ShortFormat);
    // All 3 frames of roll 1 now show the second day, and the file holds the same 3 rows in ISO
    // form.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(listText(frameList(view), row, 13), shown);
    QCOMPARE(rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Frames WHERE Date = '2006-02-02'")), 3);
    // After the bulk change the frame cursor is back on the first frame, where it was before.
    QCOMPARE(view->database().frames().recNo(), 0);
}

void BaseViewTest::frameDateSetsTheRemainingFrames()
{
    const QString file = newFile({{1, 36}});
    TBaseView* view = open(file);
    QVERIFY(view != nullptr);
    // Row 4 is frame 5 of the 36.
    selectRow(frameList(view), 4);
    auto* picker = child<DbDateEdit>(view, "dbdtpFrame");
    const QDate day(2007, 7, 7);
    CaughtMessages yes(true);
    picker->setPickedDate(day);
    Q_EMIT picker->closeUp();
    // value(0) gives an empty string when no question came, so the compare fails instead of
    // reading past the list.
    QCOMPARE(yes.texts.value(0), QStringLiteral("Do you want to set the dates of the remaining frames in this roll to %1?")
                                     .arg(QLocale().toString(day, QLocale::ShortFormat)));
    // Frames 5 to 36 take the new day, 32 rows in all; frames 1 to 4 keep the roll's date.
    QCOMPARE(rktest::queryInteger(file, QStringLiteral("SELECT min(FrameNumber) FROM Frames WHERE Date = '2007-07-07'")), 5);
    QCOMPARE(rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Frames WHERE Date = '2007-07-07'")), 32);
    // Frame 5 is still the current frame, selected in the list.
    QCOMPARE(view->database().frames().recNo(), 4);
    QCOMPARE(frameList(view)->currentIndex().row(), 4);
}

void BaseViewTest::detailsToggleKeepsTheColumnWidths_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("command");
    QTest::newRow("rolls") << QByteArray("lvRolls") << int(ChildCommand::ViewRollDetails);
    QTest::newRow("frames") << QByteArray("lvFrames") << int(ChildCommand::ViewFrameDetails);
}

void BaseViewTest::detailsToggleKeepsTheColumnWidths()
{
    QFETCH(QByteArray, list);
    QFETCH(int, command);
    TBaseView* view = open(newFile({{1, 2}}));
    QVERIFY(view != nullptr);
    QHeaderView* header = child<QTreeView>(view, list.constData())->header();
    const auto visibleColumns = [header] { return header->count() - header->hiddenSectionCount(); };
    // At opening the details are shown and the list shows a single column; hiding the details
    // brings out all of them.
    QCOMPARE(visibleColumns(), 1);
    view->ExecuteCommand(static_cast<ChildCommand>(command));  // hide the details
    QCOMPARE(visibleColumns(), header->count());
    // The widths are set while every column shows; they must survive the trip through the
    // one-column state.
    header->resizeSection(0, 61);
    header->resizeSection(2, 123);
    view->ExecuteCommand(static_cast<ChildCommand>(command));  // show them
    QCOMPARE(visibleColumns(), 1);
    view->ExecuteCommand(static_cast<ChildCommand>(command));  // and hide them again
    QCOMPARE(visibleColumns(), header->count());
    QCOMPARE(header->sectionSize(0), 61);
    QCOMPARE(header->sectionSize(2), 123);
}

void BaseViewTest::readOnlyFileOffersNoEdit()
{
    const QString file = newFile({{1, 2}, {2, 2}});
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // The file's own writability decides, not the bits just set, since some users can still write
    // to it.
    if (QFileInfo(file).isWritable())
        QSKIP("the file stays writable for this user (root)");
    TBaseView* view = open(file);
    QVERIFY(view != nullptr);
    QVERIFY(view->readOnly());
    QCOMPARE(view->windowTitle(), QStringLiteral("archive1 (read-only)"));
    QVERIFY(child<QLabel>(view, "StatusBarReadOnly")->isVisibleTo(view));
    // A read-only file leaves both tables in browse state, unlike the edit state a writable file
    // opens in.
    QCOMPARE(view->database().rolls().state(), DbState::Browse);
    QCOMPARE(view->database().frames().state(), DbState::Browse);
    for (ChildCommand command : {ChildCommand::Import, ChildCommand::DownloadShootingData,
                                 ChildCommand::AddImageFile, ChildCommand::AddImageBatch,
                                 ChildCommand::DeleteRoll, ChildCommand::DeleteFrame})
        QCOMPARE(view->CommandState(command), ChildCommandState::Disabled);
    QCOMPARE(view->CommandState(ChildCommand::Copy), ChildCommandState::Enabled);
    auto* photographer = child<DbLineEdit>(view, "dbePhotographer");
    QTest::keyClicks(photographer, QStringLiteral("x"));
    // The edit takes no typed input, so the text stays "P1".
    QCOMPARE(photographer->text(), QStringLiteral("P1"));
    CaughtMessages messages;
    selectRow(rollList(view), 1);
    QCOMPARE(currentRoll(view), 2);
    // Leaving the roll asks nothing, as no change was made.
    QCOMPARE(messages.texts, QStringList());
    close(view);
}

void BaseViewTest::layoutIsRememberedAcrossAClose()
{
    const QString file = newFile({{1, 2}});
    TBaseView* view = open(file);
    QVERIFY(view != nullptr);
    // A known geometry; the short wait lets the resize settle before the splitters are sized
    // against it.
    view->setGeometry(40, 50, 1100, 700);
    QTest::qWait(20);
    auto* rollSplitter = child<QSplitter>(view, "RollSplitter");
    auto* splitter = child<QSplitter>(view, "Splitter");
    // The two panes and the handle fill the 1100 pixel width exactly, so the first pane keeps its
    // 210.
    rollSplitter->setSizes({210, 1100 - 210 - rollSplitter->handleWidth()});
    splitter->setSizes({150, 500});
    // Hiding the frame details shows every frame column, so column 1 can be sized; the second
    // toggle shows the details again before the close.
    view->ExecuteCommand(ChildCommand::ViewFrameDetails);  // frame details hidden
    frameList(view)->header()->resizeSection(1, 97);
    view->ExecuteCommand(ChildCommand::ViewFrameDetails);
    const QRect geometry = view->geometry();
    close(view);
    // Closing writes the top panel height and the roll list width into the settings.
    QCOMPARE(settings().readTopPanel(), 150);
    QCOMPARE(settings().readLvRollsWidth(), 210);

    // Stored as hidden before reopening, so the new view must start with the frame panel hidden
    // and its toggle unchecked, while column 1 keeps its 97.
    settings().writeViewFrameDetails(false);
    view = open(file);
    QVERIFY(view != nullptr);
    QCOMPARE(view->geometry(), geometry);
    QCOMPARE(child<QWidget>(view, "TopPanel")->height(), 150);
    QCOMPARE(child<QSplitter>(view, "RollSplitter")->sizes().value(0), 210);
    QVERIFY(child<QWidget>(view, "pnlFrame")->isHidden());
    QCOMPARE(view->CommandState(ChildCommand::ViewFrameDetails), ChildCommandState::Enabled);
    QCOMPARE(frameList(view)->header()->sectionSize(1), 97);
}

void BaseViewTest::filterNarrowsTheRollList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rolls");
    // An empty filter lists every roll in number order.
    QTest::newRow("nothing") << QString() << QStringList{"1", "2", "11", "12", "30"};
    // "30" occurs only in roll 30's number; no date contains it, as the days are 2, 3, 12, 13 and
    // 3.
    QTest::newRow("roll number") << QStringLiteral("30") << QStringList{"30"};
    // Matching ignores case, and "p12" occurs only in P12, not in P1, P2, P11 or P30.
    QTest::newRow("photographer") << QStringLiteral("p12") << QStringList{"12"};
    // Among the comments C1, C2, C11, C12 and C30 only C30 contains "c3".
    QTest::newRow("comment") << QStringLiteral("c3") << QStringList{"30"};
    // All rolls share the camera type F100, so every one stays.
    QTest::newRow("camera type") << QStringLiteral("f100") << QStringList{"1", "2", "11", "12", "30"};
    // Roll 30 is dated 2004-05-03; the others in May 2004 as well.
    QTest::newRow("year") << QStringLiteral("2004") << QStringList{"1", "2", "11", "12", "30"};
    QTest::newRow("another year") << QStringLiteral("1999") << QStringList{};
    // Both words must match: every roll has F100, and "p1" occurs in P1, P11 and P12, which leaves
    // rolls 1, 11 and 12.
    QTest::newRow("two words") << QStringLiteral("f100 p1") << QStringList{"1", "11", "12"};
}

void BaseViewTest::filterNarrowsTheRollList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rolls);
    TBaseView* view = open(newFile({{1, 1}, {2, 1}, {11, 1}, {12, 1}, {30, 1}}));
    QVERIFY(view != nullptr);
    CaughtMessages messages;
    // Each typed key updates the filter; the caught messages show that typing asks no save
    // question.
    QTest::keyClicks(child<QLineEdit>(view, "edtRollFilter"), text);
    QStringList shown;
    for (int row = 0; row < rollList(view)->model()->rowCount(); ++row)
        shown << listText(rollList(view), row);
    QCOMPARE(shown, rolls);
    // Typing never moves the current roll.
    QCOMPARE(currentRoll(view), 1);
    QCOMPARE(messages.texts, QStringList());
}

void BaseViewTest::clearingTheFilterSelectsTheCurrentRoll()
{
    TBaseView* view = open(newFile({{1, 1}, {2, 2}, {11, 3}, {12, 4}}));
    QVERIFY(view != nullptr);
    auto* filter = child<QLineEdit>(view, "edtRollFilter");
    QTreeView* rolls = rollList(view);
    // setText filters at once; only roll 11, with photographer P11, is listed.
    filter->setText(QStringLiteral("p11"));
    QCOMPARE(rolls->model()->rowCount(), 1);
    QVERIFY(!rolls->selectionModel()->hasSelection());  // roll 1 is hidden, still current
    QCOMPARE(currentRoll(view), 1);
    selectRow(rolls, 0);
    QCOMPARE(currentRoll(view), 11);
    QCOMPARE(frameList(view)->model()->rowCount(), 3);
    filter->clear();
    QCOMPARE(rolls->model()->rowCount(), 4);
    // Cleared, the list holds rolls 1, 2, 11 and 12 again, and roll 11 at row 2 is both current
    // and selected.
    QCOMPARE(rolls->currentIndex().row(), 2);
    QVERIFY(rolls->selectionModel()->isRowSelected(2));
    QCOMPARE(currentRoll(view), 11);
    // Narrowing to a list that holds the current roll keeps it selected.
    filter->setText(QStringLiteral("1"));
    QCOMPARE(listText(rolls, rolls->currentIndex().row()), QStringLiteral("11"));
}

void BaseViewTest::editPermissionFollowsTheSetting()
{
    // With the setting off some fields turn read-only while the frame comment stays editable.
    settings().writeCanEditAllFields(false);
    TBaseView* view = open(newFile({{1, 2}}));
    QVERIFY(view != nullptr);
    auto* iso = child<DbLineEdit>(view, "dbeISO");
    auto* meter = child<DbComboBox>(view, "dbcbMeterMode");
    auto* comment = child<DbPlainTextEdit>(view, "dbmFrameComment");
    QVERIFY(iso->readOnlyField());
    QVERIFY(meter->readOnlyField());
    QCOMPARE(iso->focusPolicy(), Qt::ClickFocus);  // not reached with the Tab key
    QVERIFY(!comment->readOnlyField());
    QTest::keyClicks(iso, QStringLiteral("9"));
    QCOMPARE(iso->text(), QStringLiteral("100"));

    // The setting is read again when the view becomes the active window.
    settings().writeCanEditAllFields(true);
    // Activating another window first makes the view's activation below a real change, which is
    // when it reads the setting again.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    view->activateWindow();
    QTRY_VERIFY(view->isActiveWindow());
    QVERIFY(!iso->readOnlyField());
    QVERIFY(!meter->readOnlyField());
    QCOMPARE(iso->focusPolicy(), Qt::StrongFocus);
    iso->end(false);
    QTest::keyClicks(iso, QStringLiteral("9"));
    // The edit now takes input, so "9" is appended to "100".
    QCOMPARE(iso->text(), QStringLiteral("1009"));
}

void BaseViewTest::closingSavesTheEditAndTheFile_data()
{
    QTest::addColumn<int>("startupAction");
    QTest::addColumn<bool>("stored");
    // Startup action 1 makes the closed file the startup file; with 0 and 2 the preset name stays.
    QTest::newRow("open the last file") << 1 << true;
    QTest::newRow("open no file") << 0 << false;
    QTest::newRow("open a given file") << 2 << false;
}

void BaseViewTest::closingSavesTheEditAndTheFile()
{
    QFETCH(int, startupAction);
    QFETCH(bool, stored);
    settings().writeStartupAction(startupAction);
    // With the frame question on, closing over a changed frame comment must ask exactly once.
    settings().writeConfirmFrameChange(true);
    settings().writeStartupFilename(QStringLiteral("/elsewhere.rkdb"));
    const QString file = newFile({{1, 2}});
    TBaseView* view = open(file);
    QVERIFY(view != nullptr);
    auto* comment = child<DbPlainTextEdit>(view, "dbmFrameComment");
    comment->setFocus();
    comment->moveCursor(QTextCursor::End);
    // Appended after "frame 1", the text gives the "frame 1 kept" the query looks for.
    QTest::keyClicks(comment, QStringLiteral(" kept"));
    CaughtMessages yes(true);
    close(view);
    // The yes answer stores the comment before the window goes away.
    QCOMPARE(yes.texts, QStringList{QStringLiteral("Frame data has changed. Save?")});
    QCOMPARE(rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Frames WHERE Comment = 'frame 1 kept'")), 1);
    QCOMPARE(settings().readStartupFilename(), stored ? file : QStringLiteral("/elsewhere.rkdb"));
}

void BaseViewTest::refusedPostKeepsTheEditAndTheRoll()
{
    QString file;
    TBaseView* view = openRefusingFile(file);
    QVERIFY(view != nullptr);
    auto* photographer = child<DbLineEdit>(view, "dbePhotographer");
    const QString refused = QStringLiteral("refused");
    retype(photographer, refused);
    CaughtMessages messages;
    selectRow(rollList(view), 1);
    // The refusal shows a single message; its text is checked in the tests that follow.
    QCOMPARE(messages.texts.size(), 1);
    // The row move is undone: roll 1 stays current, selected and in edit with the refused text,
    // while the file still holds P1.
    QCOMPARE(currentRoll(view), 1);
    QCOMPARE(rollList(view)->currentIndex().row(), 0);
    QCOMPARE(view->database().rolls().state(), DbState::Edit);
    QCOMPARE(photographer->text(), refused);
    QCOMPARE(rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Rolls WHERE Photographer = 'P1'")), 1);
}

void BaseViewTest::closingWithARefusedEditKeepsTheWindow_data()
{
    QTest::addColumn<bool>("programEnd");  // the main window closes, asking every view
    QTest::addColumn<bool>("discard");     // else the user corrects the text
    QTest::newRow("view closed, corrected") << false << false;
    QTest::newRow("view closed, discarded") << false << true;
    QTest::newRow("program ended, corrected") << true << false;
    QTest::newRow("program ended, discarded") << true << true;
}

void BaseViewTest::closingWithARefusedEditKeepsTheWindow()
{
    QFETCH(bool, programEnd);
    QFETCH(bool, discard);
    QString file;
    TBaseView* view = openRefusingFile(file);
    QVERIFY(view != nullptr);
    QPointer<TBaseView> alive(view);
    if (programEnd)
        m_form->show();
    // Both kinds of close return false when it is refused, which the test checks before and after
    // the answer changes.
    const auto closeIt = [&] { return programEnd ? m_form->close() : view->close(); };
    auto* photographer = child<DbLineEdit>(view, "dbePhotographer");
    auto* comment = child<DbPlainTextEdit>(view, "dbmRollComment");
    comment->setFocus();
    comment->moveCursor(QTextCursor::End);
    // The comment changes first, so the refused post carries two changes; the corrected rows check
    // that both are then stored together.
    QTest::keyClicks(comment, QStringLiteral(" more"));
    retype(photographer, QStringLiteral("refused"));
    const auto storedRoll = [&file](const char* photographer, const char* comment) {
        return rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Rolls WHERE RollNumber = 1 "
                                                         "AND Photographer = '%1' AND Comment = '%2'")
                                              .arg(QLatin1StringView(photographer), QLatin1StringView(comment)));
    };

    {
        // The default answer keeps the edit and the window.
        CaughtMessages keep(false);
        // With no as the answer the close returns false and nothing is lost.
        QVERIFY(!closeIt());
        QCOMPARE(keep.texts.size(), 1);
        QVERIFY2(keep.texts.at(0).startsWith(QStringLiteral("The changes to the roll could not be saved:\n")),
                 qPrintable(keep.texts.at(0)));
        QVERIFY2(keep.texts.at(0).contains(QStringLiteral("The photographer is refused")), qPrintable(keep.texts.at(0)));
        QVERIFY2(keep.texts.at(0).endsWith(QStringLiteral("\n\nDiscard the changes and close the window?\n"
                                                          "No keeps the window open with the changes, so that "
                                                          "you can correct them.")),
                 qPrintable(keep.texts.at(0)));
        QCOMPARE(keep.icons.at(0), MessageIcon::Warning);
    }
    // Lets pending events run, so a deferred delete would already have destroyed the view before
    // the checks below.
    QTest::qWait(0);
    QVERIFY(!alive.isNull());
    QVERIFY(view->isVisible());
    // The main window is shown only in the program-end rows, and it must stay so.
    QCOMPARE(m_form->isVisible(), programEnd);
    QCOMPARE(m_form->childWindows().count(), 1);
    QCOMPARE(view->database().rolls().state(), DbState::Edit);
    QCOMPARE(currentRoll(view), 1);
    QCOMPARE(photographer->text(), QStringLiteral("refused"));
    QCOMPARE(comment->text(), QStringLiteral("C1 more"));
    // Focus is left in the photographer edit, on the refused text.
    QCOMPARE(view->focusWidget(), static_cast<QWidget*>(photographer));
    QCOMPARE(storedRoll("P1", "C1"), 1);

    // From here every box gets yes: in the discard rows the same question comes again and yes
    // drops both changes; in the corrected rows the post succeeds and nothing is asked.
    CaughtMessages messages(true);
    if (!discard)
        retype(photographer, QStringLiteral("Ann"));
    QVERIFY(closeIt());
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(messages.texts.size(), discard ? 1 : 0);
    if (discard)
        QCOMPARE(storedRoll("P1", "C1"), 1);
    else
        QCOMPARE(storedRoll("Ann", "C1 more"), 1);
}

void BaseViewTest::addEndingOverARefusedEditKeepsIt_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("kept, then corrected") << false;
    QTest::newRow("discarded") << true;
}

void BaseViewTest::addEndingOverARefusedEditKeepsIt()
{
    QFETCH(bool, discard);
    QString file;
    TBaseView* view = openRefusingFile(file);
    QVERIFY(view != nullptr);
    selectRow(rollList(view), 1);
    auto* photographer = child<DbLineEdit>(view, "dbePhotographer");
    retype(photographer, QStringLiteral("refused"));

    CaughtMessages messages(discard);
    // Adds roll 10 with 3 frames; Adding() stays true while the add runs, so the test waits for it
    // to end before checking.
    view->AddRollSet(rktest::makeRollSet({{10, 3}}), -1, -1);
    QTRY_VERIFY(!view->Adding());
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.at(0).startsWith(QStringLiteral("The changes to the roll could not be saved:\n")),
             qPrintable(messages.texts.at(0)));
    QVERIFY2(messages.texts.at(0).contains(QStringLiteral("The added rolls and frames are stored")),
             qPrintable(messages.texts.at(0)));
    // The add stored its rows whatever the answer.
    QCOMPARE(rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Rolls")), 3);
    QCOMPARE(rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Frames WHERE RollNumber = 10")), 3);
    // Whatever the answer, the view can close afterwards and Download is enabled.
    QVERIFY(view->CanClose());
    QCOMPARE(view->CommandState(ChildCommand::DownloadShootingData), ChildCommandState::Enabled);

    if (discard) {
        // Listed at once, from the first roll.
        QCOMPARE(rollList(view)->model()->rowCount(), 3);
        QCOMPARE(currentRoll(view), 1);
        // Roll 2 keeps P2 in the file; the refused text was dropped.
        QCOMPARE(rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Rolls WHERE Photographer = 'P2'")), 1);
        return;
    }
    // Kept: the tables are not reopened over it; the rows added wait for it.
    QCOMPARE(currentRoll(view), 2);
    QCOMPARE(view->database().rolls().state(), DbState::Edit);
    QCOMPARE(photographer->text(), QStringLiteral("refused"));
    QCOMPARE(rollList(view)->model()->rowCount(), 2);
    // Corrected and settled by going to the first roll: the added roll is listed, and
    // the roll the user went to stays current.
    retype(photographer, QStringLiteral("Ann"));
    selectRow(rollList(view), 0);
    // The list reaches 3 rows only after the corrected roll is posted, so the check waits for it.
    QTRY_COMPARE(rollList(view)->model()->rowCount(), 3);
    QCOMPARE(currentRoll(view), 1);
    QCOMPARE(rollList(view)->currentIndex().row(), 0);
    QCOMPARE(view->database().rolls().state(), DbState::Edit);
    // No second message: the corrected roll posts without trouble.
    QCOMPARE(messages.texts.size(), 1);
    // Ann is stored for roll 2, the roll that was corrected.
    QCOMPARE(rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Rolls WHERE Photographer = 'Ann'")), 1);
}

void BaseViewTest::oneLineTextsTakeNoMoreThanTheirColumn_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("query");  // the stored length
    // Each query gives the stored text's length, for roll 1 or for frame 1 of roll 1.
    const QString roll = QStringLiteral("SELECT length(%1) FROM Rolls WHERE RollNumber = 1");
    const QString frame = QStringLiteral("SELECT length(%1) FROM Frames WHERE RollNumber = 1 AND FrameNumber = 1");
    QTest::newRow("dbePhotographer") << QByteArray("dbePhotographer") << roll.arg(QStringLiteral("Photographer"));
    QTest::newRow("dbeISO") << QByteArray("dbeISO") << roll.arg(QStringLiteral("ISO"));
    const std::pair<const char*, const char*> frameTexts[] = {
        {"dbeShutterSpeed", "ShutterSpeed"}, {"dbeAperture", "Aperture"}, {"dbeLens", "Lens"},
        {"dbeFocal", "Focal"}, {"dbeMaxAperture", "MaxAperture"}, {"dbeExposureValueDiff", "ExposureValueDiff"},
        {"dbeExposureComp", "ExposureComp"}, {"dbeFlashComp", "FlashComp"}, {"dbePicture", "PictureFileName"}};
    for (auto [control, column] : frameTexts)
        QTest::newRow(control) << QByteArray(control) << frame.arg(QLatin1StringView(column));
}

void BaseViewTest::oneLineTextsTakeNoMoreThanTheirColumn()
{
    QFETCH(QByteArray, control);
    QFETCH(QString, query);
    // All fields are editable, so edits such as ISO take the pasted text.
    settings().writeCanEditAllFields(true);
    const QString file = newFile({{1, 2}});
    TBaseView* view = open(file);
    QVERIFY(view != nullptr);
    auto* edit = child<DbLineEdit>(view, control.constData());
    QVERIFY(!edit->isReadOnly());
    CaughtMessages messages;
    // 300 characters, more than the column can hold.
    QApplication::clipboard()->setText(QString(300, QLatin1Char('p')));
    edit->setFocus();
    edit->selectAll();
    edit->paste();
    // The paste over the selection is cut to kTextColumnLength characters.
    QCOMPARE(edit->text(), QString(kTextColumnLength, QLatin1Char('p')));
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("xy"));
    // Keys typed at the end of a full edit add nothing.
    QCOMPARE(edit->text(), QString(kTextColumnLength, QLatin1Char('p')));
    close(view);
    // The close posts the edit; the stored length is exactly the limit, and no message says it
    // could not be saved.
    QCOMPARE(rktest::queryInteger(file, query), kTextColumnLength);
    QVERIFY2(messages.texts.filter(QStringLiteral("could not")).isEmpty(), qPrintable(messages.texts.join(u'|')));
}

void BaseViewTest::popupMenusOfferTheOtherState()
{
    TBaseView* view = open(newFile({{1, 2}}));
    QVERIFY(view != nullptr);
    auto* menu = child<QMenu>(view, "pmRollListView");
    auto* hide = view->findChild<QAction*>(QStringLiteral("miHideRollDetails"));
    auto* show = view->findChild<QAction*>(QStringLiteral("miShowRollDetails"));
    // Emitting aboutToShow runs the menu's set-up without popping it up, which shows only the item
    // for the other state of the panel.
    Q_EMIT menu->aboutToShow();
    QVERIFY(hide->isVisible());
    QVERIFY(!show->isVisible());
    hide->trigger();
    QVERIFY(child<QWidget>(view, "pnlRoll")->isHidden());
    Q_EMIT menu->aboutToShow();
    QVERIFY(!hide->isVisible());
    QVERIFY(show->isVisible());
    show->trigger();
    QVERIFY(!child<QWidget>(view, "pnlRoll")->isHidden());

    auto* acquire = child<QMenu>(view, "pmAcquirePicture");
    Q_EMIT acquire->aboutToShow();
    // The frame has no picture, so there is nothing to clear.
    QVERIFY(!view->findChild<QAction*>(QStringLiteral("miClearPicture"))->isVisible());  // no picture
    QVERIFY(!view->findChild<QAction*>(QStringLiteral("miTWAIN"))->isVisible());
    QVERIFY(view->findChild<QAction*>(QStringLiteral("miAcquireHideDetails"))->isVisible());
}

void BaseViewTest::commentColumnTakesTheRestOfTheRollList()
{
    TBaseView* view = open(newFile({{1, 2}}));
    QVERIFY(view != nullptr);
    view->resize(1200, 700);
    view->ExecuteCommand(ChildCommand::ViewRollDetails);
    QTreeView* rolls = rollList(view);
    // With the details hidden every column shows, and together they span exactly the visible width
    // of the list.
    QTRY_COMPARE(rolls->header()->length(), rolls->viewport()->width());
    // With the details shown the one column fills the list.
    view->ExecuteCommand(ChildCommand::ViewRollDetails);
    QTRY_COMPARE(rolls->header()->sectionSize(0), rolls->viewport()->width());
}

void BaseViewTest::frameColumnKeepsItsMinimumWidth()
{
    TBaseView* view = open(newFile({{1, 2}}));
    QVERIFY(view != nullptr);
    view->ExecuteCommand(ChildCommand::ViewFrameDetails);
    QHeaderView* header = frameList(view)->header();
    // Column 0 is held at 30 at least, while column 1 can be made as narrow as 10.
    header->resizeSection(0, 10);
    QCOMPARE(header->sectionSize(0), 30);
    header->resizeSection(1, 10);
    QCOMPARE(header->sectionSize(1), 10);
}

void BaseViewTest::removedRollsLeaveTheListInStep()
{
    TBaseView* view = open(newFile({{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    QVERIFY(view != nullptr);
    QTreeView* rolls = rollList(view);
    // Rolls 1 to 4 without frames; row 1 is roll 2.
    selectRow(rolls, 1);
    CaughtMessages messages;
    DbTable& table = view->database().rolls();
    // The current roll goes: the next one becomes current and selected.
    table.removeRow(1);
    QCOMPARE(currentRoll(view), 3);
    QCOMPARE(listText(rolls, rolls->currentIndex().row()), QStringLiteral("3"));
    QVERIFY(rolls->selectionModel()->isRowSelected(rolls->currentIndex().row()));
    QCOMPARE(table.state(), DbState::Edit);
    // A roll before it goes: the current roll stays, and so does its selection.
    table.removeRow(0);
    QCOMPARE(currentRoll(view), 3);
    QCOMPARE(rolls->currentIndex().row(), 0);
    QCOMPARE(listText(rolls, 0), QStringLiteral("3"));
    QCOMPARE(messages.texts, QStringList());
}

void BaseViewTest::removedFramesLeaveTheListInStep()
{
    TBaseView* view = open(newFile({{1, 4}}));
    QVERIFY(view != nullptr);
    QTreeView* frames = frameList(view);
    selectRow(frames, 1);
    CaughtMessages messages;
    DbTable& table = view->database().frames();
    // Frame 2 goes; frame 3 moves to row 1 and becomes current, so the shutter speed edit shows
    // "1/30".
    table.removeRow(1);
    QCOMPARE(table.field(QStringLiteral("FrameNumber")).asInteger(), 3);
    QCOMPARE(frames->currentIndex().row(), 1);
    QCOMPARE(listText(frames, 1), QStringLiteral("3"));
    QVERIFY(frames->selectionModel()->isRowSelected(1));
    QCOMPARE(child<DbLineEdit>(view, "dbeShutterSpeed")->text(), QStringLiteral("1/30"));
    QCOMPARE(table.state(), DbState::Edit);
    QCOMPARE(messages.texts, QStringList());
}

void BaseViewTest::windowOpensMaximizedOrWhereItWas()
{
    const QString file = newFile({{1, 1}});
    // Right and bottom lie one past the rectangle: left 30 and right 830 give width 800, top 120
    // and bottom 620 give height 500.
    settings().writeDatabaseRect(WindowRect{.top = 120, .bottom = 620, .left = 30, .right = 830});
    settings().writeMaximized(false);
    TBaseView* view = open(file);
    QVERIFY(view != nullptr);
    QCOMPARE(WindowFrame::OuterRect(view), QRect(30, 120, 800, 500));
    QVERIFY(!view->isMaximized());
    close(view);
    settings().writeMaximized(true);
    view = open(file);
    QVERIFY(view != nullptr);
    // The window state is tested as flags, since maximized may come combined with others.
    QVERIFY(view->windowState() & Qt::WindowMaximized);
    close(view);
    QVERIFY(settings().readMaximized());
    QCOMPARE(settings().readDatabaseRect()->left, 30);  // the normal rectangle is kept
}

// Outer rectangles, frames included: a new view's frame starts just below the main
// window's, across the rest of the work area; a closed view stores its outer rectangle
// and the next one takes it again.
void BaseViewTest::windowOpensBelowTheMainWindowFrame_data()
{
    // Left, top, right and bottom widths of the window frame around the client area.
    QTest::addColumn<QMargins>("frame");
    // No thinner than the offscreen platform's own frame, which it keeps on the screen.
    QTest::newRow("frame at 100 %") << QMargins(2, 20, 2, 5);
    QTest::newRow("frame at 200 %") << QMargins(4, 40, 4, 10);
}

void BaseViewTest::windowOpensBelowTheMainWindowFrame()
{
    QFETCH(QMargins, frame);
    // The source must be set before a main window is made, so the form from init is replaced by a
    // new one.
    WindowFrame::SetMarginsSource([frame](const QWidget*) { return frame; });
    m_form = std::make_unique<TMainForm>(m_store->settings());
    m_form->setDemoPort(QStringLiteral("/dev/null"));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const QString file = newFile({{1, 1}});
    TBaseView* view = open(file);
    QVERIFY(view != nullptr);
    const QRect work = view->screen()->availableGeometry();
    const QRect main = m_form->boundsRect();
    const QRect outer = WindowFrame::OuterRect(view);
    // bottom() is the main window's last pixel row, so the view's frame starts on the next row.
    QCOMPARE(outer.top(), main.bottom() + 1);
    QCOMPARE(outer.left(), work.left());
    QCOMPARE(outer.right(), work.right());
    QCOMPARE(outer.bottom(), work.bottom());
    // The client area is the outer rectangle less the margins: at 100 % it is 4 pixels narrower
    // and 25 shorter.
    QCOMPARE(view->geometry(), outer.marginsRemoved(frame));
    close(view);
    const std::optional<WindowRect> stored = settings().readDatabaseRect();
    QVERIFY(stored.has_value());
    // The stored right and bottom lie one past the last pixel, so 1 is taken off to rebuild the
    // QRect.
    QCOMPARE(QRect(QPoint(stored->left, stored->top), QPoint(stored->right - 1, stored->bottom - 1)), outer);
    view = open(file);
    QVERIFY(view != nullptr);
    QCOMPARE(WindowFrame::OuterRect(view), outer);
}

void BaseViewTest::f1OpensThePageOfTheView()
{
    QList<int> contexts;
    // The opener records each context and reports success instead of opening help.
    m_form->setHelpOpener([&contexts](QWidget*, int context) {
        contexts.append(context);
        return true;
    });
    TBaseView* view = open(newFile({{1, 1}}));
    QVERIFY(view != nullptr);
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    auto* filter = child<QLineEdit>(view, "edtRollFilter");
    filter->setFocus();
    // F1 is pressed in both the filter and the roll list; each must give the view's page, not a
    // page of its own.
    QTest::keyClick(filter, Qt::Key_F1);
    QTest::keyClick(rollList(view), Qt::Key_F1);
    QCOMPARE(contexts, (QList<int>{helpcontext::DatabaseView, helpcontext::DatabaseView}));
}

void BaseViewTest::refreshKeepsTheCurrentRollSelected()
{
    const QString file = newFile({{1, 1}, {5, 2}});
    TBaseView* view = open(file);
    QVERIFY(view != nullptr);
    QTreeView* rolls = rollList(view);
    selectRow(rolls, 1);
    // Another program adds roll 3 in front of it.
    rktest::runSql(file, "INSERT INTO Rolls (RollNumber, Photographer) VALUES (3, 'P3')");
    view->database().rolls().refresh();
    QCOMPARE(rolls->model()->rowCount(), 3);
    QCOMPARE(listText(rolls, 1), QStringLiteral("3"));
    QCOMPARE(currentRoll(view), 5);
    // Roll 5 moves from row 1 to row 2 and stays current and selected, with its 2 frames listed.
    QCOMPARE(rolls->currentIndex().row(), 2);
    QVERIFY(rolls->selectionModel()->isRowSelected(2));
    QCOMPARE(frameList(view)->model()->rowCount(), 2);
    QCOMPARE(view->database().rolls().state(), DbState::Edit);
}

QTEST_MAIN(BaseViewTest)
#include "BaseViewTest.moc"

void BaseViewTest::columnsShowTheirCaptionsAndValuesWhole_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("switchWhileOpen");
    QTest::addColumn<bool>("storedDesignWidths");
    QTest::newRow("English") << false << false << false;
    QTest::newRow("German") << true << false << false;
    QTest::newRow("switched to German while open") << true << true << false;
    // What the program wrote for columns the user never touched.
    QTest::newRow("stored designed widths") << false << false << true;
}

void BaseViewTest::columnsShowTheirCaptionsAndValuesWhole()
{
    QFETCH(bool, german);
    QFETCH(bool, switchWhileOpen);
    QFETCH(bool, storedDesignWidths);
    // Translation files are looked up in the folder the build provides.
    Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
    // The guard restores the built-in language when the test function leaves, even after a failed
    // compare, so later tests run in it.
    const auto restoreLanguage = qScopeGuard([] { Languages::instance().switchLanguage(kBuiltInLocaleId); });
    if (german && !switchWhileOpen)
        Languages::instance().switchLanguage(1031);
    if (storedDesignWidths) {
        // Stored widths for the four roll columns; even with them no caption or value may be cut.
        settings().writeColumnLayout(QStringLiteral("lvRolls"), {{QStringLiteral("Roll"), Qt::AlignLeft, 45},
                                                                 {QStringLiteral("Photographer"), Qt::AlignLeft, 76},
                                                                 {QStringLiteral("Camera type"), Qt::AlignLeft, 71},
                                                                 {QStringLiteral("ISO"), Qt::AlignLeft, 69}});
    }
    // The widest values each column typically shows.
    rktest::RollRows roll;
    roll.roll.RollNumber = 1234;
    roll.roll.Photographer = QStringLiteral("Ann");
    roll.roll.CameraType = RKText(rktext::CameraF100);
    roll.roll.ISO = QStringLiteral("6400");
    roll.roll.Date = QDate(2026, 9, 28);
    // Two flash modes of different length, one for each frame.
    const char* const flashModes[] = {"NORMAL", "RED-EYE+SLOW"};
    for (int number = 1; number <= 2; ++number) {
        StoredFrame frame;
        frame.RollNumber = 1234;
        // Frames 36 and 37, two-digit numbers.
        frame.FrameNumber = 35 + number;
        frame.ShutterSpeed = QStringLiteral("1/8000");
        frame.Aperture = QStringLiteral("f22");
        frame.Lens = QStringLiteral("80-200mm");
        frame.Focal = QStringLiteral("200");
        frame.MaxAperture = QStringLiteral("f3.5-f4.5");
        frame.ExposureMode = RKText(rktext::ExposureModes[2]);
        frame.MeterMode = RKText(rktext::MeterModes[1]);
        frame.ExposureValueDiff = QStringLiteral("-2.0");
        frame.ExposureComp = QStringLiteral("-1.7");
        frame.FlashType = RKText(rktext::FlashTypeNonTTL);
        frame.FlashMode = RKText(flashModes[number - 1]);
        frame.FlashComp = QStringLiteral("-3.0");
        frame.Date = QDate(2026, 12, 28);
        roll.frames << frame;
    }
    const QString file = m_store->path(QStringLiteral("wide.rkdb"));
    rktest::createDatabase(file, {roll});
    // Both detail panels off, so both lists show every column.
    settings().writeViewRollDetails(false);
    settings().writeViewFrameDetails(false);
    TBaseView* view = open(file);
    QVERIFY(view != nullptr);
    if (switchWhileOpen)
        Languages::instance().switchLanguage(1031);
    QCOMPARE(Languages::instance().currentLocaleId(), german ? 1031 : kBuiltInLocaleId);
    // The windows hear of a language switch through posted events.
    QTRY_COMPARE(CutListTexts(rollList(view), {RKText("Comment")}).join(u'|'), QString());
    QTRY_COMPARE(CutListTexts(frameList(view), {RKText("Comment")}).join(u'|'), QString());
    close(view);
}
