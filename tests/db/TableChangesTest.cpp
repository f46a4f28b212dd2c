// What a table says about the changes of its set: the signals a list model follows.

#include "DbFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using rktest::DbFixture;

const QString kRoll = QStringLiteral("RollNumber");
const QString kFrame = QStringLiteral("FrameNumber");
const QString kComment = QStringLiteral("Comment");

// Records the change signals of both tables as "rolls: insert 1" and the like. Each
// "about to" must be followed by its own second signal, with the same rows, before
// anything else of that table happens; the log holds the pair once.
class ChangeLog
{
public:
    // Build the log only after the case's prepare step: every connection is made here, so only
    // signals sent from then on land in events.
    ChangeLog(DbTable& rolls, DbTable& frames)
    {
        watch(rolls, QStringLiteral("rolls"));
        watch(frames, QStringLiteral("frames"));
    }

    // Holds one entry per completed pair or plain signal, in the order they finish, and is
    // compared whole against Case::events.
    QStringList events;

private:
    // Pending pairs are kept per table, so frames may open and close a reset while a rolls insert
    // is still open, as in the insert case.
    void watch(DbTable& table, const QString& name)
    {
        const auto about = [this, name](const QString& what) {
            // A second about-signal while one is still open for the same table fails here, naming
            // the new one.
            EXPECT_TRUE(m_pending[name].isEmpty()) << qPrintable(name + ": " + what);
            m_pending[name] = what;
        };
        const auto done = [this, name](const QString& what) {
            // take also clears the slot. A done-signal with no open about, or with other rows,
            // meets an empty or different string and fails.
            EXPECT_EQ(m_pending.take(name), what) << qPrintable(name);
            events << name + QStringLiteral(": ") + what;
        };
        // Change and current signals come alone, so they are only allowed while nothing is open
        // for that table.
        const auto plain = [this, name](const QString& what) {
            EXPECT_TRUE(m_pending[name].isEmpty()) << qPrintable(name + ": " + what);
            events << name + QStringLiteral(": ") + what;
        };
        const QString reset = QStringLiteral("reset");
        QObject::connect(&table, &DbTable::rowsAboutToReset, &m_guard, [=] { about(reset); });
        QObject::connect(&table, &DbTable::rowsReset, &m_guard, [=] { done(reset); });
        QObject::connect(&table, &DbTable::rowAboutToBeInserted, &m_guard,
                         [=](int row) { about(QStringLiteral("insert %1").arg(row)); });
        QObject::connect(&table, &DbTable::rowInserted, &m_guard,
                         [=](int row) { done(QStringLiteral("insert %1").arg(row)); });
        // Both row numbers go into the text, so a move from row 1 to row 2 must appear as "move 1
        // 2" in each of the pair.
        QObject::connect(&table, &DbTable::rowAboutToBeMoved, &m_guard,
                         [=](int from, int to) { about(QStringLiteral("move %1 %2").arg(from).arg(to)); });
        QObject::connect(&table, &DbTable::rowMoved, &m_guard,
                         [=](int from, int to) { done(QStringLiteral("move %1 %2").arg(from).arg(to)); });
        QObject::connect(&table, &DbTable::rowAboutToBeRemoved, &m_guard,
                         [=](int row) { about(QStringLiteral("remove %1").arg(row)); });
        QObject::connect(&table, &DbTable::rowRemoved, &m_guard,
                         [=](int row) { done(QStringLiteral("remove %1").arg(row)); });
        QObject::connect(&table, &DbTable::rowChanged, &m_guard,
                         [=](int row) { plain(QStringLiteral("change %1").arg(row)); });
        QObject::connect(&table, &DbTable::currentRowChanged, &m_guard,
                         [=](int row) { plain(QStringLiteral("current %1").arg(row)); });
    }

    // Context object of every connection: destroying the log disconnects them all, so a later
    // table change cannot reach a dead log.
    QObject m_guard;
    // Table name to the text of its open about-signal; an empty string means nothing is open.
    QHash<QString, QString> m_pending;
};

// One scenario of the table-driven test below; name becomes the scoped trace of any failure.
struct Case
{
    const char* name;
    std::function<void(DbFixture&)> prepare;  // not logged
    std::function<void(DbFixture&)> act;
    QStringList events;
    int currentRoll;  // afterwards; -1 for none
};

// Used where a case has nothing to prepare.
const auto kNothing = [](DbFixture&) {};

// A failed ASSERT returns only from this helper, not from the test, so the case then runs on with
// the old current row.
void locateRoll(DbFixture& db, int roll)
{
    ASSERT_TRUE(db.rolls.locate(kRoll, {roll}));
}

// Leaves rolls in edit mode with the value unposted; the case's act decides whether it is posted,
// dropped or posted by a move.
void editRoll(DbFixture& db, int roll, const QString& field, const QVariant& value)
{
    locateRoll(db, roll);
    db.rolls.edit();
    db.rolls.field(field).setValue(value);
}

// Rolls 1, 3 and 5 with 2, 0 and 3 frames, on roll 1 at the start of each case.
const Case kCases[] = {
    {"an insert takes its sorted place and becomes current", kNothing,
     [](DbFixture& db) { db.addRoll(2); },
     // The detail empties while the master inserts, and follows it once posted.
     {"frames: reset", "frames: current -1", "rolls: insert 1", "rolls: current 1", "frames: reset",
      "frames: current -1"},
     2},
    {"an edit that sorts later moves the row, then changes it",
     [](DbFixture& db) { editRoll(db, 3, kRoll, 7); }, [](DbFixture& db) { db.rolls.post(); },
     {"rolls: move 1 2", "rolls: change 2", "frames: reset", "frames: current -1"}, 7},
    {"an edit that sorts earlier", [](DbFixture& db) { editRoll(db, 3, kRoll, 0); },
     [](DbFixture& db) { db.rolls.post(); },
     {"rolls: move 1 0", "rolls: change 0", "frames: reset", "frames: current -1"}, 0},
    {"an edit that keeps its place only changes the row",
     [](DbFixture& db) { editRoll(db, 5, kComment, QStringLiteral("edited")); },
     [](DbFixture& db) { db.rolls.post(); },
     {"rolls: change 2", "frames: reset", "frames: current 0"}, 5},
    {"removing the current row makes the next one current", [](DbFixture& db) { locateRoll(db, 3); },
     [](DbFixture& db) { db.rolls.remove(); },
     {"rolls: remove 1", "rolls: current 1", "frames: reset", "frames: current 0"}, 5},
    {"removing a row before the current one only shifts it", [](DbFixture& db) { locateRoll(db, 5); },
     [](DbFixture& db) { db.rolls.removeRow(1); }, {"rolls: remove 1"}, 5},
    {"removing the last row makes the one before current",
     [](DbFixture& db) {
         // Roll 5 has frames 1, 2 and 3, so the last frame is row 2; removing it leaves row 1
         // current, as the expected events say.
         locateRoll(db, 5);
         db.frames.last();
     },
     [](DbFixture& db) { db.frames.remove(); }, {"frames: remove 2", "frames: current 1"}, 5},
    {"a roll that still has frames is not removed", kNothing,
     [](DbFixture& db) { EXPECT_THROW(db.rolls.removeRow(0), ERelationshipViolation); }, {}, 1},
    {"the edit of a removed row goes with it",
     [](DbFixture& db) { editRoll(db, 3, kComment, QStringLiteral("dropped")); },
     [](DbFixture& db) {
         // Row 1 is roll 3, the row being edited. The events hold no move or change, so the
         // pending edit is dropped rather than posted.
         db.rolls.removeRow(1);
         EXPECT_EQ(db.rolls.state(), DbState::Browse);
     },
     {"rolls: remove 1", "rolls: current 1", "frames: reset", "frames: current 0"}, 5},
    // Posting the pending edit moves roll 3 behind roll 5; row 2 still means roll 5.
    {"a seek names the row as it was before the pending edit was posted",
     [](DbFixture& db) { editRoll(db, 3, kRoll, 7); },
     [](DbFixture& db) {
         // The events show the edit posted first: rolls become 1, 5, 7, and row 2 of the old
         // order, roll 5, is now row 1, hence "current 1". Three rows have no row 3, so that seek
         // fails and adds nothing.
         EXPECT_TRUE(db.rolls.seek(2));
         EXPECT_FALSE(db.rolls.seek(3));
     },
     {"rolls: move 1 2", "rolls: change 2", "frames: reset", "frames: current -1", "rolls: current 1",
      "frames: reset", "frames: current 0"},
     5},
    {"a refresh resets and keeps the current row", [](DbFixture& db) { locateRoll(db, 5); },
     [](DbFixture& db) { db.rolls.refresh(); },
     {"rolls: reset", "rolls: current 2", "frames: reset", "frames: current 0"}, 5},
};

// Each case gets a fresh fixture, so no case sees another's changes.
TEST(TableChanges, EachChangeIsSignalledExactlyAndTheSetMatchesTheFile)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DbFixture db;
        db.addRollsOneThreeFive();
        c.prepare(db);
        ChangeLog log(db.rolls, db.frames);
        c.act(db);
        EXPECT_EQ(log.events, c.events);
        // Column 0 is read as the roll number of the current row; a negative recNo means no
        // current row and is compared as -1.
        EXPECT_EQ(db.rolls.recNo() >= 0 ? db.rolls.value(db.rolls.recNo(), 0).toInt() : -1, c.currentRoll);
        db.expectTablesMatchTheFile();
    }
}

TEST(TableChanges, RandomAccessReadsTheStoredRowsNotThePendingEdit)
{
    DbFixture db;
    db.addRollsOneThreeFive();
    // The lower-case name still finds the column, at index 4.
    const int comment = db.rolls.columnIndex(QStringLiteral("comment"));
    ASSERT_EQ(comment, 4);
    EXPECT_EQ(db.rolls.columnIndex(QStringLiteral("Nope")), -1);
    EXPECT_EQ(db.rolls.columnCount(), 6);
    EXPECT_EQ(db.rolls.columnName(comment), kComment);
    EXPECT_EQ(db.rolls.columnKind(5), ColumnKind::Date);

    // Edits roll 1, the row the fixture leaves current, whose stored comment is "one".
    db.rolls.edit();
    db.rolls.field(kComment).setString(QStringLiteral("pending"));
    // value reads the stored row, so the unposted text shows only through field.
    EXPECT_EQ(db.rolls.value(0, comment).toString(), QStringLiteral("one"));
    EXPECT_EQ(db.rolls.field(kComment).asString(), QStringLiteral("pending"));
    // With three rows and six columns, row 3 and column 6 are each one past the end and must read
    // as null rather than throw.
    EXPECT_TRUE(db.rolls.value(3, 0).isNull());
    EXPECT_TRUE(db.rolls.value(0, 6).isNull());
    db.rolls.post();
    EXPECT_EQ(db.rolls.value(0, comment).toString(), QStringLiteral("pending"));
}

// A detail follows its master in quiet mode too, and says so by a reset, so a list over
// it is never left showing another roll's frames.
TEST(TableChanges, DetailResetsWhenItsMasterMovesQuietly)
{
    DbFixture db;
    db.addRollsOneThreeFive();
    ChangeLog log(db.rolls, db.frames);
    // Quiet mode on rolls does not hide its current-row signal or the detail's reset, as the
    // expected events show.
    QuietScope quiet(db.rolls);
    // Roll 5 is row 2 and has three frames, hence "current 2" and "frames current 0".
    ASSERT_TRUE(db.rolls.locate(kRoll, {5}));
    EXPECT_EQ(log.events, QStringList({QStringLiteral("rolls: current 2"), QStringLiteral("frames: reset"),
                                       QStringLiteral("frames: current 0")}));
    db.expectTablesMatchTheFile();
}

}  // namespace
