/*
 * Tests data-aware controls — a line edit, a plain text memo, a date picker and a combo box —
 * bound through DataSource objects to the roll and frame tables of a real database file. Each test
 * builds a Bench: the database, a shown window with one bound control of each kind for the roll
 * table, and a combo for the frame table. The tests then move the tables' current row, switch
 * between the browse and edit states, and type, paste, drop, pick and turn the wheel. Each time
 * they compare what the controls show with the field buffer and the posted row. Controls write to
 * the buffer only in the edit state, and only post stores what was written.
 */
#include "app/widgets/DbComboBox.h"
#include "app/widgets/DbDateEdit.h"
#include "app/widgets/DbLineEdit.h"
#include "app/widgets/DbPlainTextEdit.h"

#include "db/Columns.h"
#include "db/DatabaseErrors.h"

#include "DbFixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <memory>

using rktest::DbFixture;
using rktest::RollRows;

namespace {

// The day stored for roll 1, which later checks expect to return after a cancel.
const QDate kRollOneDay(2003, 5, 1);

// Roll 1 with a date and two frames, one with a meter mode outside the fixed list;
// roll 2 with nothing but a photographer.
QList<RollRows> archive()
{
    RollRows one;
    one.roll.RollNumber = 1;
    one.roll.Photographer = QStringLiteral("Ann");
    one.roll.Comment = QStringLiteral("first");
    one.roll.Date = kRollOneDay;
    for (int number : {1, 2}) {
        StoredFrame frame;
        frame.RollNumber = 1;
        frame.FrameNumber = number;
        // Frame 1 holds a text from the combo's fixed list, while frame 2 holds one outside it.
        frame.MeterMode = number == 1 ? QStringLiteral("Matrix") : QStringLiteral("Evaluative");
        one.frames << frame;
    }
    // Roll 2 has no comment, date or frames, so moving to it changes every bound value.
    RollRows two;
    two.roll.RollNumber = 2;
    two.roll.Photographer = QStringLiteral("Bob");
    return {one, two};
}

// A database file with the archive above, a window with one control of each kind bound
// to the roll table, and a combo box bound to the frame table.
struct Bench
{
    // The controls are created by member initializers and have no parent until the layout adds
    // them. From then on the window owns and deletes them. The window is declared after the tables
    // and data sources, so it is destroyed before them.
    explicit Bench(const QList<RollRows>& rows = archive()) : db(rows)
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control : std::initializer_list<QWidget*>{number, photographer, comment, date, meterMode, other})
            layout->addWidget(control);
        rolls.setTable(&db.rolls);
        frames.setTable(&db.frames);
        number->setDataSource(&rolls, QStringLiteral("RollNumber"));
        photographer->setDataSource(&rolls, QStringLiteral("Photographer"));
        comment->setDataSource(&rolls, QStringLiteral("Comment"));
        // The memo takes at most 10 characters, a limit the memo and drop tests count on.
        comment->setMaxLength(10);
        date->setDataSource(&rolls, QStringLiteral("Date"));
        // The fixed list is set before binding, so a stored text outside it is shown without being
        // added.
        meterMode->setFixedItems({QStringLiteral("Centre"), QStringLiteral("Matrix"), QStringLiteral("Spot")});
        meterMode->setDataSource(&frames, QStringLiteral("MeterMode"));
        // The window is shown and made active so that focus changes and key clicks reach the
        // controls.
        window.show();
        QApplication::setActiveWindow(&window);
        // Making roll 1 current last fills every control before a test starts.
        db.rolls.first();
    }

    // The field's current buffer, which includes writes not yet posted.
    QString rollField(const char* name) { return db.rolls.field(QString::fromLatin1(name)).asString(); }
    // Stores a text in the first roll, which is then edited again.
    void hold(const char* name, const QString& text)
    {
        db.rolls.edit();
        db.rolls.field(QString::fromLatin1(name)).setString(text);
        db.rolls.post();
        db.rolls.edit();
        rolls.refreshControls();
    }
    QVariant storedRoll(const char* name)
    {
        // The value last stored for the current record, not the edited buffer, which tells posted
        // writes from unposted ones.
        return db.rolls.value(db.rolls.recNo(), db.rolls.columnIndex(QString::fromLatin1(name)));
    }
    void focus(QWidget* control)
    {
        // Activating the window first matters because a calendar popup shown earlier may still
        // hold activation.
        QApplication::setActiveWindow(&window);  // a calendar popup may have been active
        control->setFocus(Qt::OtherFocusReason);
        // Focus may arrive only after events are processed, so QTRY_VERIFY waits for it.
        QTRY_VERIFY(control->hasFocus());
    }

    DbFixture db;
    DataSource rolls;
    DataSource frames;
    QWidget window;
    DbLineEdit* number = new DbLineEdit;
    DbLineEdit* photographer = new DbLineEdit;
    DbPlainTextEdit* comment = new DbPlainTextEdit;
    DbDateEdit* date = new DbDateEdit;
    DbComboBox* meterMode = new DbComboBox;
    // A control not bound to any field, so focus can leave the others without a side effect.
    DbLineEdit* other = new DbLineEdit;  // somewhere for the focus to go
};

void dropText(QWidget* target, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at(5, 5);
    // An enter event first, since a widget that does not accept it gets no drop. Both events are
    // delivered synchronously.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

}  // namespace

class DataControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlsFollowTheCurrentRow();
    void changedFiresForAReloadOnlyWhenTheValueDiffers();
    void typingWritesTheBufferOnlyInTheEditState_data();
    void typingWritesTheBufferOnlyInTheEditState();
    void aRefusedTextIsHeldUntilUpdateRecordReportsIt();
    void cancelRestoresTheControls();
    void theMemoStopsAtItsMaximumLength_data();
    void theMemoStopsAtItsMaximumLength();
    void droppedTextGoesToTheSignalNotIntoTheMemo();
    void theComboShowsAStoredTextOutsideItsListAndWritesPicks();
    void theDatePickerStoresDaysAndReportsCloseUp();
    void theOwnersReadOnlySwitchHoldsInTheEditState();
    void aTableGoneLeavesTheControlsEmpty();
    void theWheelChangesOnlyAFocusedControl_data();
    void theWheelChangesOnlyAFocusedControl();
    void aTextFieldTakesNoMoreThanItsColumn_data();
    void aTextFieldTakesNoMoreThanItsColumn();
    void aLongerTextHeldIsShownWhole();
};

void DataControlsTest::controlsFollowTheCurrentRow()
{
    Bench bench;
    QCOMPARE(bench.number->text(), QStringLiteral("1"));
    QCOMPARE(bench.photographer->text(), QStringLiteral("Ann"));
    QCOMPARE(bench.comment->text(), QStringLiteral("first"));
    QCOMPARE(bench.date->pickedDate(), kRollOneDay);
    QCOMPARE(bench.meterMode->text(), QStringLiteral("Matrix"));

    bench.db.rolls.next();
    QCOMPARE(bench.number->text(), QStringLiteral("2"));
    QCOMPARE(bench.photographer->text(), QStringLiteral("Bob"));
    QCOMPARE(bench.comment->text(), QString());
    QCOMPARE(bench.date->pickedDate(), QDate());
    QCOMPARE(bench.date->text().trimmed(), QString());
    // The combo is bound to the frame table, which shows nothing for roll 2.
    QCOMPARE(bench.meterMode->text(), QString());  // the roll has no frames

    // A set moved while its controls are disabled shows the row it ends on, once.
    QSignalSpy changed(bench.photographer, &DbLineEdit::changed);
    // While controls are disabled, moves do not reach them. Re-enabling refreshes once from the
    // row the table ended on, giving exactly one changed signal.
    bench.db.rolls.disableControls();
    bench.db.rolls.first();
    bench.db.rolls.next();
    bench.db.rolls.first();
    QCOMPARE(bench.photographer->text(), QStringLiteral("Bob"));
    bench.db.rolls.enableControls();
    QCOMPARE(bench.photographer->text(), QStringLiteral("Ann"));
    QCOMPARE(changed.count(), 1);

    // Closing the table blanks every control.
    bench.db.rolls.close();
    QCOMPARE(bench.photographer->text(), QString());
    QCOMPARE(bench.date->pickedDate(), QDate());
}

void DataControlsTest::changedFiresForAReloadOnlyWhenTheValueDiffers()
{
    // Roll 3 has the photographer, comment and date of roll 1; roll 2 has none of them.
    QList<RollRows> rows = archive();
    RollRows three = rows.first();
    three.roll.RollNumber = 3;
    three.frames.clear();
    rows << three;
    Bench bench(rows);
    QSignalSpy photographer(bench.photographer, &DbLineEdit::changed);
    QSignalSpy comment(bench.comment, &DbPlainTextEdit::changed);
    QSignalSpy date(bench.date, &DbDateEdit::changed);

    // Going to roll 3 loads the same values as roll 1, so no control reports a change.
    bench.db.rolls.last();  // the same values
    QCOMPARE(photographer.count(), 0);
    QCOMPARE(comment.count(), 0);
    QCOMPARE(date.count(), 0);

    bench.db.rolls.prior();  // roll 2: every value differs
    QCOMPARE(photographer.count(), 1);
    QCOMPARE(comment.count(), 1);
    QCOMPARE(date.count(), 1);
}

using ControlOf = std::function<QWidget*(Bench&)>;
using TextOf = std::function<QString(Bench&)>;

void DataControlsTest::typingWritesTheBufferOnlyInTheEditState_data()
{
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<TextOf>("shown");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("before");
    QTest::newRow("edit") << ControlOf([](Bench& b) { return b.photographer; })
                          << TextOf([](Bench& b) { return b.photographer->text(); }) << QByteArray("Photographer")
                          << QStringLiteral("Ann");
    QTest::newRow("memo") << ControlOf([](Bench& b) { return b.comment; })
                          << TextOf([](Bench& b) { return b.comment->text(); }) << QByteArray("Comment")
                          << QStringLiteral("first");
}

void DataControlsTest::typingWritesTheBufferOnlyInTheEditState()
{
    QFETCH(ControlOf, control);
    QFETCH(TextOf, shown);
    QFETCH(QByteArray, field);
    QFETCH(QString, before);
    Bench bench;
    QWidget* widget = control(bench);
    // The signal is named by string because the two rows use controls of different classes, each
    // with its own changed().
    QSignalSpy changed(widget, SIGNAL(changed()));
    bench.focus(widget);
    // In the browse state the keys are ignored: neither the text nor the buffer changes, and no
    // signal comes.
    QTest::keyClicks(widget, QStringLiteral("XY"));
    QCOMPARE(shown(bench), before);
    QCOMPARE(bench.rollField(field.constData()), before);
    QCOMPARE(changed.count(), 0);

    // The owner enters the edit state without telling the controls: the next key finds it.
    bench.db.rolls.edit();
    QTest::keyClick(widget, Qt::Key_End);
    QTest::keyClicks(widget, QStringLiteral("XY"));
    QCOMPARE(shown(bench), before + QStringLiteral("XY"));
    QCOMPARE(bench.rollField(field.constData()), before + QStringLiteral("XY"));
    QCOMPARE(bench.storedRoll(field.constData()).toString(), before);  // not posted
    // Two characters typed give two changed signals, one for each accepted edit.
    QCOMPARE(changed.count(), 2);

    bench.db.rolls.post();
    QCOMPARE(bench.storedRoll(field.constData()).toString(), before + QStringLiteral("XY"));
    QVERIFY(bench.db.rolls.state() == DbState::Browse);
    // After post the table is back in browse, so further typing is ignored again.
    QTest::keyClicks(widget, QStringLiteral("Z"));
    QCOMPARE(shown(bench), before + QStringLiteral("XY"));
}

void DataControlsTest::aRefusedTextIsHeldUntilUpdateRecordReportsIt()
{
    Bench bench;
    bench.db.rolls.edit();
    // Controls learn of the edit state here, so the number field is no longer read-only.
    bench.rolls.refreshControls();
    QVERIFY(!bench.number->isReadOnly());
    bench.focus(bench.number);
    QTest::keyClick(bench.number, Qt::Key_End);
    QTest::keyClicks(bench.number, QStringLiteral("2a"));
    QCOMPARE(bench.number->text(), QStringLiteral("12a"));
    // "2" made "12", which the field took. "a" makes "12a", which it refuses, so the control shows
    // the refused text while the buffer keeps "12".
    QCOMPARE(bench.rollField("RollNumber"), QStringLiteral("12"));  // the last text it took

    // updateRecord reports the held refusal as an exception and leaves the refused text shown.
    QVERIFY_THROWS_EXCEPTION(EValueRejected, bench.rolls.updateRecord());
    QCOMPARE(bench.number->text(), QStringLiteral("12a"));

    // Leaving the control tries again, and keeps the refusal for the owner.
    bench.focus(bench.other);
    QCOMPARE(bench.number->text(), QStringLiteral("12a"));
    QVERIFY_THROWS_EXCEPTION(EValueRejected, bench.rolls.updateRecord());

    bench.focus(bench.number);
    // Backspace leaves "12", which is accepted, so updateRecord succeeds.
    QTest::keyClick(bench.number, Qt::Key_Backspace);
    bench.rolls.updateRecord();
    QCOMPARE(bench.rollField("RollNumber"), QStringLiteral("12"));

    // An empty number field is taken as empty, not refused.
    bench.number->clear();
    // An empty number field writes an empty value and raises no refusal.
    bench.rolls.updateRecord();
    QCOMPARE(bench.rollField("RollNumber"), QString());
}

void DataControlsTest::cancelRestoresTheControls()
{
    Bench bench;
    bench.db.rolls.edit();
    bench.rolls.refreshControls();
    bench.focus(bench.number);
    QTest::keyClicks(bench.number, QStringLiteral("x"));
    bench.focus(bench.photographer);
    QTest::keyClicks(bench.photographer, QStringLiteral("ette"));
    bench.date->setPickedDate(QDate(2001, 1, 2));
    QSignalSpy changed(bench.photographer, &DbLineEdit::changed);

    // Cancel restores every control from the stored row and makes them read-only again. The
    // photographer reports one change.
    bench.db.rolls.cancel();
    QCOMPARE(bench.number->text(), QStringLiteral("1"));
    QCOMPARE(bench.photographer->text(), QStringLiteral("Ann"));
    QCOMPARE(bench.date->pickedDate(), kRollOneDay);
    QCOMPARE(changed.count(), 1);
    QVERIFY(bench.photographer->isReadOnly());
    // Does not throw: the refused "1x" of the number field was dropped with the cancelled edit.
    bench.rolls.updateRecord();  // the refused text went with the edit
}

void DataControlsTest::theMemoStopsAtItsMaximumLength_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("written");
    // The bench's memo takes 10 characters; typing goes to the end, pasting replaces
    // the first two characters.
    QTest::newRow("typing stops") << QStringLiteral("first") << QStringLiteral("abcdefgh") << QString()
                                  << QStringLiteral("firstabcde") << QStringLiteral("firstabcde");
    // Replacing "fi" with 9 characters would give 9 + 3 = 12. The paste is cut to 7 so the whole
    // fits in 10.
    QTest::newRow("paste is cut") << QStringLiteral("first") << QString() << QStringLiteral("123456789")
                                  << QStringLiteral("1234567rst") << QStringLiteral("1234567rst");
    QTest::newRow("paste within") << QStringLiteral("first") << QString() << QStringLiteral("12")
                                  << QStringLiteral("12rst") << QStringLiteral("12rst");
    // A stored CR LF counts 2 toward the limit. "ab\r\ncd" is 6, a typed line break adds 2 to make
    // 8, then "x" and "y" make 10 and "z" is refused. The control shows single line breaks, and
    // the buffer gets CR LF back.
    QTest::newRow("CR LF counts two") << QStringLiteral("ab\r\ncd") << QStringLiteral("\nxyz") << QString()
                                      << QStringLiteral("ab\ncd\nxy") << QStringLiteral("ab\r\ncd\r\nxy");
    // Pasted CR LF pairs become single breaks in both the control and the buffer: 5 characters
    // plus "rst" is 8.
    QTest::newRow("pasted breaks") << QStringLiteral("first") << QString() << QStringLiteral("1\r\n2\r\n3")
                                   << QStringLiteral("1\n2\n3rst") << QStringLiteral("1\n2\n3rst");
}

void DataControlsTest::theMemoStopsAtItsMaximumLength()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, written);
    Bench bench;
    bench.hold("Comment", stored);
    bench.focus(bench.comment);

    if (!typed.isEmpty()) {
        // Ctrl+End moves to the end of the whole text, not of the line.
        QTest::keyClick(bench.comment, Qt::Key_End, Qt::ControlModifier);
        for (const QChar c : typed) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(bench.comment, Qt::Key_Return);
            else
                QTest::keyClick(bench.comment, c.toLatin1());
        }
    } else {
        QApplication::clipboard()->setText(pasted);
        // Ctrl+Home and two shifted Right keys select the first two characters, which the paste
        // replaces.
        QTest::keyClick(bench.comment, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(bench.comment, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(bench.comment, Qt::Key_Right, Qt::ShiftModifier);
        bench.comment->paste();
    }
    QCOMPARE(bench.comment->text(), shown);
    QCOMPARE(bench.rollField("Comment"), written);
}

void DataControlsTest::droppedTextGoesToTheSignalNotIntoTheMemo()
{
    Bench bench;
    QSignalSpy dropped(bench.comment, &DbPlainTextEdit::textDropped);
    QSignalSpy changed(bench.comment, &DbPlainTextEdit::changed);

    // Also in the browse state: the receiver starts the edit.
    dropText(bench.comment->viewport(), QStringLiteral("a dropped comment"));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).toString(), QStringLiteral("a dropped "));  // cut to 10
    QCOMPARE(bench.comment->text(), QStringLiteral("first"));
    QCOMPARE(changed.count(), 0);

    bench.db.rolls.edit();
    bench.rolls.refreshControls();
    dropText(bench.comment->viewport(), QStringLiteral("short"));
    QCOMPARE(dropped.count(), 2);
    QCOMPARE(dropped.at(1).at(0).toString(), QStringLiteral("short"));
    QCOMPARE(bench.comment->text(), QStringLiteral("first"));
    // In the edit state, too, a drop leaves both the control and the buffer untouched.
    QCOMPARE(bench.rollField("Comment"), QStringLiteral("first"));

    bench.comment->setReadOnlyField(true);
    // A read-only field refuses the drop, so no further signal comes.
    dropText(bench.comment->viewport(), QStringLiteral("refused"));
    QCOMPARE(dropped.count(), 2);
}

void DataControlsTest::theComboShowsAStoredTextOutsideItsListAndWritesPicks()
{
    Bench bench;
    DbComboBox* combo = bench.meterMode;
    QCOMPARE(combo->text(), QStringLiteral("Matrix"));
    // Three items, the fixed list only. The stored text is shown without joining it.
    QCOMPARE(combo->count(), 3);

    bench.db.frames.next();
    QCOMPARE(combo->text(), QStringLiteral("Evaluative"));
    QCOMPARE(bench.db.frames.field(QStringLiteral("MeterMode")).asString(), QStringLiteral("Evaluative"));

    // Looking, even with the keys, changes nothing outside the edit state.
    QSignalSpy changed(combo, &DbComboBox::changed);
    bench.focus(combo);
    // Key Up in browse neither changes the shown text nor emits changed.
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->text(), QStringLiteral("Evaluative"));
    QCOMPARE(changed.count(), 0);

    bench.db.frames.edit();
    // From a text outside the list, Key Up lands on "Spot", the list's last item, and writes it to
    // the buffer.
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->text(), QStringLiteral("Spot"));
    QCOMPARE(bench.db.frames.field(QStringLiteral("MeterMode")).asString(), QStringLiteral("Spot"));
    QCOMPARE(combo->count(), 3);  // the stored text is no choice of the list
    QCOMPARE(changed.count(), 1);

    // Cancel brings back the stored text outside the list. Moving to frame 1 shows the listed one,
    // and the count stays at 3.
    bench.db.frames.cancel();
    QCOMPARE(combo->text(), QStringLiteral("Evaluative"));
    bench.db.frames.first();
    QCOMPARE(combo->text(), QStringLiteral("Matrix"));
    QCOMPARE(combo->count(), 3);
}

void DataControlsTest::theDatePickerStoresDaysAndReportsCloseUp()
{
    Bench bench;
    DbDateEdit* picker = bench.date;
    QSignalSpy closeUp(picker, &DbDateEdit::closeUp);
    QSignalSpy changed(picker, &DbDateEdit::changed);
    bench.db.rolls.next();  // roll 2 has no date
    QCOMPARE(picker->pickedDate(), QDate());
    changed.clear();
    // In browse the picker ignores a day set from code.
    picker->setPickedDate(QDate(2004, 6, 2));  // the browse state takes no day
    QCOMPARE(picker->pickedDate(), QDate());
    QCOMPARE(bench.rollField("Date"), QString());
    QCOMPARE(changed.count(), 0);

    bench.db.rolls.edit();
    bench.rolls.refreshControls();
    picker->setPickedDate(QDate(2004, 6, 2));
    QCOMPARE(picker->pickedDate(), QDate(2004, 6, 2));
    // The day goes to the buffer as an ISO date, and the field reads back as that day at midnight.
    QCOMPARE(bench.rollField("Date"), QStringLiteral("2004-06-02"));
    QCOMPARE(bench.db.rolls.field(QStringLiteral("Date")).asDateTime(), QDateTime(QDate(2004, 6, 2), QTime(0, 0)));
    QCOMPARE(picker->dateTime().time(), QTime(0, 0));
    QCOMPARE(changed.count(), 1);

    // The calendar closing after a pick; closing it without one says nothing.
    QWidget* popup = picker->calendarWidget()->window();
    popup->show();
    picker->calendarWidget()->setSelectedDate(QDate(2004, 6, 9));
    popup->hide();
    // Hiding the popup after a selection reports closeUp and stores the selected day. Hiding it
    // after no pick reports nothing.
    QTRY_COMPARE(closeUp.count(), 1);
    QCOMPARE(bench.rollField("Date"), QStringLiteral("2004-06-09"));
    popup->show();
    popup->hide();
    QTest::qWait(10);
    QCOMPARE(closeUp.count(), 1);
    // A click on the day already shown is a pick as well.
    popup->show();
    // A click on the day already selected also counts as a pick: it closes the popup and reports
    // closeUp.
    Q_EMIT picker->calendarWidget()->clicked(QDate(2004, 6, 9));
    QTRY_VERIFY(!popup->isVisible());
    QTRY_COMPARE(closeUp.count(), 2);

    // Leaving the picker.
    bench.focus(picker);
    bench.focus(bench.other);
    // Focus leaving the picker reports closeUp as well, the third one.
    QCOMPARE(closeUp.count(), 3);

    // An empty picker steps from today.
    bench.db.rolls.cancel();
    QCOMPARE(picker->pickedDate(), QDate());
    bench.db.rolls.edit();
    bench.focus(picker);
    // With no day, Key Up starts from today, and the buffer gets today in ISO form.
    QTest::keyClick(picker, Qt::Key_Up);
    QCOMPARE(picker->pickedDate(), QDate::currentDate());
    QCOMPARE(bench.rollField("Date"), QDate::currentDate().toString(Qt::ISODate));
}

void DataControlsTest::theOwnersReadOnlySwitchHoldsInTheEditState()
{
    Bench bench;
    bench.db.rolls.edit();
    // The owner's read-only switch is set while the table is in the edit state, and the refresh
    // does not clear it.
    bench.photographer->setReadOnlyField(true);
    bench.date->setReadOnlyField(true);
    bench.rolls.refreshControls();
    QVERIFY(bench.photographer->isReadOnly());
    bench.focus(bench.photographer);
    QTest::keyClicks(bench.photographer, QStringLiteral("X"));
    QCOMPARE(bench.rollField("Photographer"), QStringLiteral("Ann"));
    bench.date->setPickedDate(QDate(2010, 1, 1));
    // Neither typing nor a day set from code gets past the switch, so both fields keep their
    // stored values.
    QCOMPARE(bench.rollField("Date"), kRollOneDay.toString(Qt::ISODate));

    bench.db.frames.edit();
    bench.meterMode->setReadOnlyField(true);
    bench.focus(bench.meterMode);
    // The combo ignores the key as well and keeps its text.
    QTest::keyClick(bench.meterMode, Qt::Key_Down);
    QCOMPARE(bench.meterMode->text(), QStringLiteral("Matrix"));

    // Turning the switch off makes the field editable again at once, since the table is still
    // editing.
    bench.photographer->setReadOnlyField(false);
    QVERIFY(!bench.photographer->isReadOnly());
}

void DataControlsTest::aTableGoneLeavesTheControlsEmpty()
{
    Bench bench;
    // Unbinding blanks the controls. The table entering the edit state no longer reaches them, so
    // they stay read-only, and updateRecord has nothing to write.
    bench.rolls.setTable(nullptr);
    QCOMPARE(bench.photographer->text(), QString());
    QCOMPARE(bench.comment->text(), QString());
    QCOMPARE(bench.date->pickedDate(), QDate());
    bench.db.rolls.edit();
    QVERIFY(bench.photographer->isReadOnly());
    bench.rolls.updateRecord();

    auto table = std::make_unique<DbTable>();
    bench.frames.setTable(table.get());
    // Destroying the bound table clears the data source's pointer and blanks its combo.
    table.reset();
    QVERIFY(!bench.frames.table());
    QCOMPARE(bench.meterMode->text(), QString());
}

void DataControlsTest::theWheelChangesOnlyAFocusedControl_data()
{
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<TextOf>("shown");
    QTest::addColumn<TextOf>("stored");
    QTest::addColumn<bool>("focused");
    const ControlOf date([](Bench& b) { return b.date; });
    const TextOf dateShown([](Bench& b) { return b.date->pickedDate().toString(Qt::ISODate); });
    const TextOf dateField([](Bench& b) { return b.rollField("Date"); });
    const ControlOf combo([](Bench& b) { return b.meterMode; });
    const TextOf comboShown([](Bench& b) { return b.meterMode->text(); });
    const TextOf comboField([](Bench& b) { return b.db.frames.field(QStringLiteral("MeterMode")).asString(); });
    for (const bool focused : {false, true}) {
        const char* state = focused ? "focused" : "not focused";
        // Each control is tried both focused and unfocused, giving four rows.
        QTest::addRow("date picker, %s", state) << date << dateShown << dateField << focused;
        QTest::addRow("combo box, %s", state) << combo << comboShown << comboField << focused;
    }
}

void DataControlsTest::theWheelChangesOnlyAFocusedControl()
{
    QFETCH(ControlOf, control);
    QFETCH(TextOf, shown);
    QFETCH(TextOf, stored);
    QFETCH(bool, focused);
    Bench bench;
    bench.db.rolls.edit();
    bench.db.frames.edit();
    bench.rolls.refreshControls();
    bench.frames.refreshControls();
    QWidget* widget = control(bench);
    // Focus goes either to the control or to the unbound field, so the control under the wheel is
    // not focused.
    bench.focus(focused ? widget : bench.other);
    const QString shownBefore = shown(bench);
    const QString storedBefore = stored(bench);

    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // An angle delta of 120 is one notch upward.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
    // Only the focused control changes, both in what it shows and in the buffer.
    QCOMPARE(shown(bench) != shownBefore, focused);
    QCOMPARE(stored(bench) != storedBefore, focused);
    // Unused, it goes on to the window behind, which may scroll.
    QCOMPARE(wheel.isAccepted(), focused);
    // Nor does a wheel turned over a control give it the focus.
    QVERIFY((widget->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);
}

void DataControlsTest::aTextFieldTakesNoMoreThanItsColumn_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("written");
    // Typing goes to the end; pasting replaces the first two characters.
    QTest::newRow("typing stops") << 250 << QStringLiteral("abcdefgh") << QString() << 255;
    // Replacing the first 2 of 250 with 9 characters would give 257, 2 over, so 7 of the pasted
    // characters go in.
    QTest::newRow("paste is cut") << 250 << QString() << QStringLiteral("123456789") << 255;
    QTest::newRow("paste within") << 250 << QString() << QStringLiteral("1234567") << 255;
    // 3 + 8 = 11 fits, so nothing is cut.
    QTest::newRow("short paste") << 10 << QString() << QStringLiteral("123") << 11;
}

void DataControlsTest::aTextFieldTakesNoMoreThanItsColumn()
{
    QFETCH(int, held);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(int, written);
    Bench bench;
    const QString before(held, QLatin1Char('a'));
    bench.hold("Photographer", before);
    bench.focus(bench.photographer);
    QString expected;
    if (!typed.isEmpty()) {
        QTest::keyClick(bench.photographer, Qt::Key_End);
        QTest::keyClicks(bench.photographer, typed);
        expected = before + typed;
    } else {
        QApplication::clipboard()->setText(pasted);
        bench.photographer->setSelection(0, 2);
        bench.photographer->paste();
        expected = pasted + before.mid(2);
        // The front part of the pasted text that fits.
        const qsizetype over = expected.size() - kTextColumnLength;
        if (over > 0)
            expected.remove(pasted.size() - over, over);
    }
    // For typing, this truncation alone drops the typed characters that do not fit.
    expected.truncate(kTextColumnLength);
    QCOMPARE(bench.photographer->text(), expected);
    QCOMPARE(bench.photographer->text().size(), written);
    QCOMPARE(bench.rollField("Photographer"), expected);
    bench.db.rolls.post();
    // Once posted, the stored value equals what the control showed, so it was accepted in full.
    QCOMPARE(bench.storedRoll("Photographer").toString(), expected);
}

void DataControlsTest::aLongerTextHeldIsShownWhole()
{
    // The program itself may put a longer text into the row (a picture's path); showing
    // it must not cut it, and the file refuses it when it is posted.
    Bench bench;
    bench.db.rolls.edit();
    bench.rolls.refreshControls();
    const QString longer(300, QLatin1Char('b'));
    bench.db.rolls.field(QStringLiteral("Photographer")).setString(longer);
    // Shows the 300-character buffer whole instead of cutting it to the column.
    bench.photographer->showFieldValue();
    QCOMPARE(bench.photographer->text(), longer);
    QCOMPARE(bench.rollField("Photographer"), longer);
    // Typing cannot make it longer still; taking characters away goes on working.
    bench.focus(bench.photographer);
    QTest::keyClick(bench.photographer, Qt::Key_End);
    // At this length typing is refused, and the control still shows the same 300 characters.
    QTest::keyClicks(bench.photographer, QStringLiteral("x"));
    QCOMPARE(bench.photographer->text(), longer);
    QTest::keyClick(bench.photographer, Qt::Key_Backspace);
    // Backspace still works and writes 299 characters to the buffer.
    QCOMPARE(bench.rollField("Photographer"), longer.left(299));
    // Even 299 exceeds the column, so posting throws EValueRejected.
    QVERIFY_THROWS_EXCEPTION(EValueRejected, bench.db.rolls.post());
    // A number field has no such limit to take from its column.
    QVERIFY(bench.number->maxLength() > kTextColumnLength);
}

// Needs a full widget application for the window, the focus, the clipboard and the popups.
QTEST_MAIN(DataControlsTest)
#include "DataControlsTest.moc"
