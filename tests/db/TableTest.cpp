/*
 * Drives DbTable directly over a fixture of rolls 1, 3 and 5 with 2, 0 and 3 frames, built fresh
 * for each test by SetUp. The frames table is the detail of rolls and reloads whenever the current
 * roll changes. Some tests change the stored rows behind the table's back, through a second
 * connection or raw SQL, then refresh to see what the table keeps. Others count signals or check
 * which values a field accepts, and one opens an insert-only table that loads no rows but still
 * finds and adds them.
 */
#include "DbFixture.h"

#include "db/Sqlite.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using rktest::DbFixture;

// Field names for locate, lookup and field.
const QString kRoll = QStringLiteral("RollNumber");
const QString kFrame = QStringLiteral("FrameNumber");
const QString kComment = QStringLiteral("Comment");

// Counts the emissions of one signal while it lives.
struct Counter
{
    // The table is the context of the connection and the destructor disconnects, so a table that
    // outlives the counter never calls the captured this. The lambda takes no arguments, so any
    // signal can be counted.
    template <typename Signal>
    Counter(DbTable* table, Signal signal)
        : connection(QObject::connect(table, signal, table, [this] { ++count; }))
    {
    }
    ~Counter() { QObject::disconnect(connection); }
    QMetaObject::Connection connection;
    int count = 0;
};

// Rolls 1, 3 and 5 with 2, 0 and 3 frames.
class TableTest : public ::testing::Test
{
protected:
    void SetUp() override { db.addRollsOneThreeFive(); }

    // Walks frames from first to eof, leaving the frames table at eof.
    QList<int> frameNumbers()
    {
        QList<int> numbers;
        for (db.frames.first(); !db.frames.eof(); db.frames.next())
            numbers << db.frames.field(kFrame).asInteger();
        return numbers;
    }

    DbFixture db;
};

TEST_F(TableTest, RollsAreSortedAndTheDetailHoldsExactlyTheCurrentRollsFrames)
{
    // Each roll with the frame numbers its detail must hold while it is current.
    struct Step
    {
        int roll;
        QList<int> frames;
    };
    const Step steps[] = {{1, {1, 2}}, {3, {}}, {5, {1, 2, 3}}};
    db.rolls.first();
    for (const Step& step : steps) {
        EXPECT_EQ(db.rolls.field(kRoll).asInteger(), step.roll);
        EXPECT_EQ(db.frames.rowCount(), step.frames.size());
        EXPECT_EQ(frameNumbers(), step.frames);
        db.rolls.next();
    }
    // Moving past the last row sets eof but keeps roll 5 current.
    EXPECT_TRUE(db.rolls.eof());
    EXPECT_EQ(db.rolls.field(kRoll).asInteger(), 5);
}

TEST_F(TableTest, DetailFollowsTheMasterInQuietModeToo)
{
    QuietScope quiet(db.rolls);
    EXPECT_TRUE(db.rolls.isQuiet());
    ASSERT_TRUE(db.rolls.locate(kRoll, {5}));
    EXPECT_EQ(db.frames.rowCount(), 3);
    ASSERT_TRUE(db.rolls.locate(kRoll, {3}));
    EXPECT_TRUE(db.frames.isEmpty());
}

TEST_F(TableTest, QuietCounterNests)
{
    // Quiet mode nests as a counter: it ends only when every begin has been matched by an end.
    db.rolls.beginQuiet();
    db.rolls.beginQuiet();
    db.rolls.endQuiet();
    EXPECT_TRUE(db.rolls.isQuiet());
    db.rolls.endQuiet();
    EXPECT_FALSE(db.rolls.isQuiet());
}

TEST_F(TableTest, LocateMovesOnlyWhenFoundAndLookupNeverMoves)
{
    struct Case
    {
        QString fields;
        QVariantList values;
        bool found;
    };
    // Values must match exactly, so "Five" misses "five", while the text "3" still finds roll 3.
    // Every found row lies past row 0, so recNo != 0 tells a found row.
    const Case cases[] = {
        {kRoll + QStringLiteral(";") + kComment, {5, QStringLiteral("five")}, true},
        {kRoll + QStringLiteral(";") + kComment, {5, QStringLiteral("Five")}, false},  // exact
        {kRoll, {QStringLiteral("3")}, true},
        {kRoll, {4}, false},
    };
    for (const Case& c : cases) {
        db.rolls.first();
        EXPECT_EQ(db.rolls.locate(c.fields, c.values), c.found) << qPrintable(c.fields);
        EXPECT_EQ(db.rolls.recNo() != 0, c.found);
    }
    db.rolls.first();
    // lookup reads another row's value without moving: recNo is still 0 afterwards.
    EXPECT_EQ(db.rolls.lookup(kRoll, {5}, kComment).toString(), QStringLiteral("five"));
    EXPECT_TRUE(db.rolls.lookup(kRoll, {4}, kComment).isNull());
    EXPECT_EQ(db.rolls.recNo(), 0);
    // Two values for one field is an error, not a miss.
    EXPECT_THROW(db.rolls.locate(kRoll, {1, 2}), EDatabaseError);
}

TEST_F(TableTest, BookmarksSurviveARefreshAndNoticeADeletedRow)
{
    ASSERT_TRUE(db.rolls.locate(kRoll, {3}));
    // Marks roll 3, row 1; the refresh below must not break the mark while the row still exists.
    DbBookmark mark = db.rolls.bookmark();
    db.rolls.first();
    db.rolls.refresh();
    ASSERT_TRUE(db.rolls.bookmarkValid(mark));
    db.rolls.gotoBookmark(mark);
    EXPECT_EQ(db.rolls.field(kRoll).asInteger(), 3);

    // Deletes the marked row through the connection, bypassing the table.
    ExecuteSql(db.connection.handle(), QStringLiteral("DELETE FROM Rolls WHERE RollNumber = 3"));
    db.rolls.refresh();
    EXPECT_FALSE(db.rolls.bookmarkValid(mark));
    EXPECT_THROW(db.rolls.gotoBookmark(mark), EDatabaseError);
    // freeBookmark sets the mark to null.
    DbTable::freeBookmark(mark);
    EXPECT_TRUE(mark.isNull());
}

TEST_F(TableTest, InsertedRowTakesItsSortedPlaceAndCancelLeavesNothing)
{
    db.addRoll(2);
    // Roll 2 is placed between 1 and 3, at row 1, and has no frames.
    EXPECT_EQ(db.rolls.recNo(), 1);
    EXPECT_TRUE(db.frames.isEmpty());

    db.rolls.insert();
    db.rolls.field(kRoll).setInteger(9);
    // Cancelling an insert stores nothing: after a refresh there are still four rolls and no roll
    // 9.
    db.rolls.cancel();
    db.rolls.refresh();
    EXPECT_EQ(db.rolls.rowCount(), 4);
    EXPECT_EQ(db.rolls.lookup(kRoll, {9}, kRoll), QVariant());
}

TEST_F(TableTest, UpdateSendsOnlyModifiedFieldsAndNoticesAConflict)
{
    DbConnection other;
    // A second connection to the same file, used to change rows the table has loaded.
    other.open(db.file());
    ASSERT_TRUE(db.rolls.locate(kRoll, {1}));

    // Another program changes the photographer meanwhile; our comment edit keeps it.
    db.rolls.edit();
    db.rolls.field(kComment).setString(QStringLiteral("edited"));
    ExecuteSql(other.handle(), QStringLiteral("UPDATE Rolls SET Photographer='Ann' WHERE RollNumber=1"));
    db.rolls.post();
    db.rolls.refresh();
    // The post keeps the other connection's photographer, so only the edited comment was written.
    EXPECT_EQ(db.rolls.field(QStringLiteral("Photographer")).asString(), QStringLiteral("Ann"));
    EXPECT_EQ(db.rolls.field(kComment).asString(), QStringLiteral("edited"));

    // Both change the comment: ours would overwrite theirs, so the post is refused.
    db.rolls.edit();
    db.rolls.field(kComment).setString(QStringLiteral("mine"));
    ExecuteSql(other.handle(), QStringLiteral("UPDATE Rolls SET Comment='theirs' WHERE RollNumber=1"));
    // A refused post leaves the table in edit mode with the buffer kept; cancel then restores the
    // comment the table last had.
    EXPECT_THROW(db.rolls.post(), EDatabaseError);
    EXPECT_EQ(db.rolls.state(), DbState::Edit);
    db.rolls.cancel();
    EXPECT_EQ(db.rolls.field(kComment).asString(), QStringLiteral("edited"));
}

TEST_F(TableTest, MovingPostsAPendingEdit)
{
    db.rolls.edit();
    db.rolls.field(kComment).setString(QStringLiteral("kept"));
    // Moving to another row posts the pending edit first.
    db.rolls.next();
    EXPECT_EQ(db.rolls.state(), DbState::Browse);
    EXPECT_EQ(db.rolls.lookup(kRoll, {1}, kComment).toString(), QStringLiteral("kept"));
}

TEST_F(TableTest, FieldValuesAreCheckedAndDatesLoseTheirTimeOfDay)
{
    db.rolls.edit();
    // Only the day is stored: the database holds '2004-07-09' and the field reads back midnight.
    db.rolls.field(QStringLiteral("Date")).setDateTime(QDateTime(QDate(2004, 7, 9), QTime(17, 45)));
    // Each rejected value leaves the buffer as it was, so the post below still stores the valid
    // date.
    EXPECT_THROW(db.rolls.field(QStringLiteral("Date")).setString(QStringLiteral("2004-02-30")), EValueRejected);
    EXPECT_THROW(db.rolls.field(kRoll).setString(QStringLiteral("abc")), EValueRejected);
    // 1 << 40 is 1099511627776, too large for this column, while INT32_MIN below is accepted.
    EXPECT_THROW(db.rolls.field(kRoll).setValue(qint64(1) << 40), EValueRejected);
    EXPECT_THROW(db.rolls.field(QStringLiteral("Nope")), EDatabaseError);
    db.rolls.post();
    EXPECT_EQ(QueryInteger(db.connection.handle(),
                           QStringLiteral("SELECT count(*) FROM Rolls WHERE Date = '2004-07-09'")), 1);
    EXPECT_EQ(db.rolls.field(QStringLiteral("Date")).asDateTime(), QDateTime(QDate(2004, 7, 9), QTime(0, 0)));
    // After the post the table is in browse mode, where a set is refused.
    EXPECT_THROW(db.rolls.field(kComment).setString(QStringLiteral("x")), EDatabaseError);  // browse
}

// setString, setInteger and setDateTime put a value of the column's own kind straight
// into the row buffer: each must leave there what setValue leaves, for every kind.
TEST_F(TableTest, TypedSettersStoreWhatSetValueStores)
{
    const QDateTime evening(QDate(2004, 7, 9), QTime(17, 45));
    const struct
    {
        QString column;
        std::function<void(DbField)> typed;
        QVariant generic;
    } cases[] = {
        {kComment, [](DbField f) { f.setString(QStringLiteral("x\u00e9")); }, QStringLiteral("x\u00e9")},
        {kComment, [](DbField f) { f.setString(QString()); }, QVariant(QString())},
        {kComment, [](DbField f) { f.setInteger(-7); }, QVariant::fromValue<qint64>(-7)},
        {kComment, [&](DbField f) { f.setDateTime(evening); }, QVariant(evening.date())},
        {kRoll, [](DbField f) { f.setInteger(INT32_MIN); }, QVariant::fromValue<qint64>(INT32_MIN)},
        {kRoll, [](DbField f) { f.setString(QStringLiteral(" 12 ")); }, QStringLiteral(" 12 ")},
        {kRoll, [](DbField f) { f.setString(QString()); }, QVariant(QString())},
        {QStringLiteral("Date"), [&](DbField f) { f.setDateTime(evening); }, QVariant(evening.date())},
        {QStringLiteral("Date"), [](DbField f) { f.setDateTime(QDateTime(QDate(1, 1, 1), QTime(0, 0))); },
         QVariant(QDate(1, 1, 1))},
        {QStringLiteral("Date"), [](DbField f) { f.setDateTime(QDateTime()); }, QVariant()},
        {QStringLiteral("Date"), [](DbField f) { f.setString(QStringLiteral("2004-02-29")); },
         QStringLiteral("2004-02-29")},
    };
    db.rolls.edit();
    for (const auto& c : cases) {
        // Each case sets the typed value, reads it back, then sets the generic value on the same
        // field, and both the type id and the value must match.
        DbField field = db.rolls.field(c.column);
        c.typed(field);
        const QVariant typed = field.value();
        field.setValue(c.generic);
        EXPECT_EQ(typed.typeId(), field.value().typeId()) << c.column.toStdString();
        EXPECT_EQ(typed, field.value()) << c.column.toStdString();
    }
    // Years -1 and 10000 must be rejected by setDateTime.
    for (const int year : {-1, 10000}) {
        const QDateTime outside(QDate(year, 1, 1), QTime(0, 0));
        EXPECT_THROW(db.rolls.field(QStringLiteral("Date")).setDateTime(outside), EValueRejected) << year;
    }
    // Drops every value set above.
    db.rolls.cancel();
}

TEST_F(TableTest, EventsAreAlwaysSentAndControlUpdatesWaitWhileDisabled)
{
    Counter scrolls(&db.rolls, &DbTable::afterScroll);
    Counter controls(&db.rolls, &DbTable::controlsChanged);
    Counter refreshes(&db.rolls, &DbTable::afterRefresh);
    // Disabling nests: two disables need two enables.
    db.rolls.disableControls();
    db.rolls.disableControls();
    db.rolls.next();
    db.rolls.next();
    db.rolls.enableControls();
    EXPECT_TRUE(db.rolls.controlsDisabled());
    EXPECT_EQ(controls.count, 0);
    db.rolls.enableControls();
    EXPECT_EQ(controls.count, 1);
    // afterScroll fired for both moves while disabled, but controlsChanged fired only once, when
    // the last enable came.
    EXPECT_EQ(scrolls.count, 2);
    db.rolls.refresh();
    EXPECT_EQ(refreshes.count, 1);

    Counter opens(&db.rolls, &DbTable::afterOpen);
    db.rolls.close();
    db.rolls.open();
    EXPECT_EQ(opens.count, 1);
    // Opening again puts the table on row 0.
    EXPECT_EQ(db.rolls.recNo(), 0);
}

TEST_F(TableTest, ControlsDisabledScopeEnablesOnEveryWayOut)
{
    Counter controls(&db.rolls, &DbTable::controlsChanged);
    try {
        // Taken by reference here and by pointer below; both nest like direct calls.
        const ControlsDisabledScope outer(db.rolls);
        {
            const ControlsDisabledScope inner(&db.rolls);
            db.rolls.next();
        }
        EXPECT_TRUE(db.rolls.controlsDisabled());
        EXPECT_EQ(controls.count, 0);
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(db.rolls.controlsDisabled());
    // The thrown exception releases the outer scope, and its one controlsChanged comes only then.
    EXPECT_EQ(controls.count, 1);

    // A table that is not there, or goes while the scope lasts, is left alone.
    const ControlsDisabledScope none(static_cast<DbTable*>(nullptr));
    auto gone = std::make_unique<DbTable>();
    // held is destroyed at the end of the test, after the table it disabled has been deleted.
    const ControlsDisabledScope held(*gone);
    EXPECT_TRUE(gone->controlsDisabled());
    gone.reset();
}

TEST_F(TableTest, InsertOnlyTableLoadsNothingButFindsAndAddsRows)
{
    DbTable frames;
    frames.setConnection(&db.connection);
    frames.setTableName(QStringLiteral("Frames"));
    frames.setOpenMode(DbOpenMode::InsertOnly);
    frames.open();
    // An insert-only table loads no rows, yet lookup and locate still find stored ones: roll 5 has
    // frames 1 to 3 but no frame 4.
    EXPECT_EQ(frames.rowCount(), 0);
    EXPECT_EQ(frames.lookup(kRoll + QStringLiteral(";") + kFrame, {5, 3}, kFrame).toInt(), 3);
    EXPECT_TRUE(frames.locate(kRoll + QStringLiteral(";") + kFrame, {5, 2}));
    EXPECT_FALSE(frames.locate(kRoll + QStringLiteral(";") + kFrame, {5, 4}));

    frames.insert();
    frames.field(kRoll).setInteger(5);
    frames.field(kFrame).setInteger(4);
    frames.post();
    frames.insert();
    frames.field(kRoll).setInteger(5);
    frames.field(kFrame).setInteger(4);
    // A second frame 4 for roll 5 duplicates the key posted just before and is refused.
    EXPECT_THROW(frames.post(), EKeyViolation);
    frames.cancel();
    // At most the one posted row is held in memory.
    EXPECT_LE(frames.rowCount(), 1);
    db.rolls.locate(kRoll, {5});
    db.frames.refresh();
    // The master's detail, reloaded, shows frames 1 to 3 plus the posted frame 4.
    EXPECT_EQ(db.frames.rowCount(), 4);
}

}  // namespace
