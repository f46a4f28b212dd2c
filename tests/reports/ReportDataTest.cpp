/*
 * Tests for the report data layer, run against a small archive built by `DbFixture`.
 * `DatabaseReportSource` (an archive file) and `TableReportSource` (a view's roll and frame tables
 * plus its file) each offer the rolls and frames under two names, `frDBRolls` and `DB.Rolls`.
 * Frames are restarted for each roll and follow the current one. `ReportData` wraps a source: it
 * finds data sets by name regardless of case, resolves field paths, adds a report's queries as
 * data sets and can hide sets whose names match a pattern. Queries only read; any statement that
 * could write is refused and leaves the file unchanged.
 */
#include "reports/data/DatabaseReportSource.h"
#include "reports/data/ReportData.h"
#include "reports/ReportErrors.h"
#include "reports/model/ReportModel.h"
#include "reports/data/TableReportSource.h"

#include "DbFixture.h"

#include <gtest/gtest.h>

namespace {

using rktest::RollRows;

// Builds a roll by "Ann" on `date`, with one frame per entry of `frames`, in the given order, each
// with lens "Lens n". For example, roll(5, {3, 1, 2}) stores frames 3, 1, 2, so a sorted walk
// proves the source orders frames itself.
RollRows roll(int number, QList<int> frames, const QDate& date = {})
{
    RollRows rows;
    rows.roll.RollNumber = number;
    rows.roll.Photographer = QStringLiteral("Ann");
    rows.roll.Date = date;
    for (const int frame : frames) {
        StoredFrame stored;
        stored.RollNumber = number;
        stored.FrameNumber = frame;
        stored.Lens = QStringLiteral("Lens %1").arg(frame);
        rows.frames.append(stored);
    }
    return rows;
}

// The rolls of a source and the frames it gives for each: "1:1,2 3: 5:1,2,3".
QString walked(ReportData& data, const QString& rolls, const QString& frames)
{
    QStringList seen;
    ReportDataSet* rollSet = data.dataSet(rolls);
    ReportDataSet* frameSet = data.dataSet(frames);
    // The frame set is restarted inside each roll's step. Because it follows the current roll, the
    // inner loop yields only that roll's frames, and a roll with none gives an empty list, as in
    // "3:".
    for (bool has = rollSet->first(); has; has = rollSet->next()) {
        QStringList numbers;
        for (bool frame = frameSet->first(); frame; frame = frameSet->next())
            numbers << frameSet->value(frameSet->fieldIndex(QStringLiteral("FrameNumber"))).toString();
        // value(0) is printed as the roll number, so the roll set's first field must be
        // RollNumber.
        seen << rollSet->value(0).toString() + QLatin1Char(':') + numbers.join(QLatin1Char(','));
    }
    return seen.join(QLatin1Char(' '));
}

// Folds "no such field or data set" into the text "(none)", so one string compare checks both a
// miss and a value.
QString fieldOf(ReportData& data, const QStringList& path)
{
    QVariant value;
    if (!data.field(path, value))
        return QStringLiteral("(none)");
    return value.toString();
}

// A source held in a map from name to set. Lookups ignore case, and every query is refused. Names
// come back in the map's order, so "DB.Rolls" sorts before "frDBRolls".
class FakeSource : public ReportDataSource
{
public:
    QStringList dataSetNames() const override { return sets.keys(); }
    ReportDataSet* dataSet(const QString& name) override
    {
        // A linear scan, because the map's own lookup is case-sensitive; "Bookings" thus finds
        // "bookings".
        for (auto it = sets.begin(); it != sets.end(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value().get();
        }
        return nullptr;
    }
    using ReportDataSource::runQuery;
    std::unique_ptr<ReportDataSet> runQuery(const QString&, const QString&, const QueryBounds&) override
    {
        throw EQueryRefused(QStringLiteral("no"));
    }
    // The sets are shared pointers so that two names can hold the same set object.
    QMap<QString, std::shared_ptr<ReportDataSet>> sets;
};

// A one-row set whose only field, RollNumber, holds `number` as qint64.
std::shared_ptr<ReportDataSet> oneRoll(int number)
{
    return std::make_shared<ListDataSet>(QStringList{QStringLiteral("RollNumber")},
                                         QList<QVariantList>{{QVariant(qint64(number))}});
}

}  // namespace

TEST(DatabaseReportSource, FramesFollowTheCurrentRollUnderBothNames)
{
    // Rolls are stored in the order 5, 1, 3; the expected walk "1:1,2 3: 5:1,2,3" shows both rolls
    // and frames sorted by number.
    const rktest::DbFixture db({roll(5, {3, 1, 2}), roll(1, {1, 2}, QDate(2024, 5, 17)), roll(3, {})});
    DatabaseReportSource source(db.file());
    ReportData data(source);
    EXPECT_EQ(walked(data, QStringLiteral("frDBRolls"), QStringLiteral("frDBFrames")), QStringLiteral("1:1,2 3: 5:1,2,3"));
    EXPECT_EQ(walked(data, QStringLiteral("DB.Rolls"), QStringLiteral("DB.Frames")), QStringLiteral("1:1,2 3: 5:1,2,3"));
    // Both names, in any case, give the very same set object.
    EXPECT_EQ(data.dataSet(QStringLiteral("frDBRolls")), data.dataSet(QStringLiteral("db.rolls")));

    // Both sets are moved to their first row, roll 1 and its frame 1, before any field is read.
    ASSERT_TRUE(data.dataSet(QStringLiteral("DB.Rolls"))->first());
    ASSERT_TRUE(data.dataSet(QStringLiteral("DB.Frames"))->first());
    QVariant date;
    ASSERT_TRUE(data.field({QStringLiteral("frDBRolls"), QStringLiteral("Date")}, date));
    EXPECT_EQ(date, QVariant(QDate(2024, 5, 17)));
    // A three-part path joins its first two parts into the set name "DB.Frames". The field name
    // "lens" matches regardless of case and gives frame 1's "Lens 1".
    EXPECT_EQ(fieldOf(data, {QStringLiteral("DB"), QStringLiteral("Frames"), QStringLiteral("lens")}), QStringLiteral("Lens 1"));
    EXPECT_EQ(fieldOf(data, {QStringLiteral("frDBRolls"), QStringLiteral("NoSuchField")}), QStringLiteral("(none)"));
    // There is no "DB.Cameras" set, so the path finds nothing.
    EXPECT_EQ(fieldOf(data, {QStringLiteral("DB"), QStringLiteral("Cameras"), QStringLiteral("Name")}), QStringLiteral("(none)"));
}

// A day read on one row is never shown on the next, whether the next holds the same day,
// another, or none.
TEST(DatabaseReportSource, EachRowShowsItsOwnDay)
{
    const QDate may(2024, 5, 17), june(2024, 6, 1);
    // Rolls 1 and 2 share a day, roll 3 has none, then another day follows, then the first day
    // again. Each transition is one that a cached value could leak across.
    const rktest::DbFixture db({roll(1, {}, may), roll(2, {}, may), roll(3, {}), roll(4, {}, june), roll(5, {}, may)});
    DatabaseReportSource source(db.file());
    ReportData data(source);
    ReportDataSet* rolls = data.dataSet(QStringLiteral("frDBRolls"));
    const int date = rolls->fieldIndex(QStringLiteral("Date"));
    QVariantList days;
    for (bool has = rolls->first(); has; has = rolls->next())
        days << rolls->value(date);
    EXPECT_EQ(days, (QVariantList{QVariant(may), QVariant(may), QVariant(), QVariant(june), QVariant(may)}));
}

// A text read on one row is never shown on the next: the same text again, another one
// (also one that begins alike, is longer or shorter, or differs past ASCII), an empty one;
// and a frame's text after its roll moves on.
TEST(DatabaseReportSource, EachRowShowsItsOwnTexts)
{
    // Repeats, "Anna" after "Ann", an empty text and two different non-ASCII first letters, in an
    // order where each roll differs from its neighbour in one of those ways.
    const QStringList photographers{QStringLiteral("Ann"),   QStringLiteral("Ann"),   QStringLiteral("Anna"),
                                    QStringLiteral("Ann"),   QString(),               QStringLiteral("\u00c4nn"),
                                    QStringLiteral("\u00c4nn"), QStringLiteral("\u00c5nn"), QStringLiteral("Ann")};
    QList<RollRows> rows;
    for (int i = 0; i < photographers.size(); ++i) {
        rows << roll(i + 1, {1, 2});
        rows.last().roll.Photographer = photographers[i];
        // The first frame always has "Lens 1" from roll(). The second gets "Lens 1" for odd i (the
        // same text again) and "Lens i" for even i; for i = 2 that is "Lens 2".
        rows.last().frames[1].Lens = i % 2 ? QStringLiteral("Lens 1") : QStringLiteral("Lens %1").arg(i);
    }
    const rktest::DbFixture db(rows);
    DatabaseReportSource source(db.file());
    ReportData data(source);
    ReportDataSet* rolls = data.dataSet(QStringLiteral("frDBRolls"));
    ReportDataSet* frames = data.dataSet(QStringLiteral("frDBFrames"));
    const int photographer = rolls->fieldIndex(QStringLiteral("Photographer"));
    const int lens = frames->fieldIndex(QStringLiteral("Lens"));
    QStringList seen, lenses, expectedLenses;
    for (bool has = rolls->first(); has; has = rolls->next()) {
        seen << rolls->value(photographer).toString();
        for (bool frame = frames->first(); frame; frame = frames->next())
            lenses << frames->value(lens).toString();
    }
    for (int i = 0; i < photographers.size(); ++i)
        expectedLenses << QStringLiteral("Lens 1") << (i % 2 ? QStringLiteral("Lens 1") : QStringLiteral("Lens %1").arg(i));
    EXPECT_EQ(seen, photographers);
    EXPECT_EQ(lenses, expectedLenses);
}

// The report reads one snapshot: a roll added while it runs neither waits for the
// report nor shows in it.
TEST(DatabaseReportSource, ReadsOneSnapshotWithoutBlockingAnAdd)
{
    const rktest::DbFixture db({roll(1, {1, 2}), roll(2, {1})});
    DatabaseReportSource source(db.file());
    ReportData data(source);
    // The first roll is read before the other connection writes, so the report's read is already
    // under way.
    ASSERT_TRUE(data.dataSet(QStringLiteral("frDBRolls"))->first());

    // This writes through a separate connection. It returns, rather than hanging, only if the open
    // report does not block the add.
    rktest::runSql(db.file(), "INSERT INTO Rolls (RollNumber) VALUES (3); INSERT INTO Frames (RollNumber, FrameNumber) VALUES (1, 3)");
    // The file itself now holds three rolls.
    EXPECT_EQ(rktest::queryInteger(db.file(), QStringLiteral("SELECT count(*) FROM Rolls")), 3);

    // The report still sees two rolls, and roll 1 without the frame 3 just added.
    EXPECT_EQ(walked(data, QStringLiteral("frDBRolls"), QStringLiteral("frDBFrames")), QStringLiteral("1:1,2 2:1"));
    // A query run now also reads the snapshot: 3 frames, not the 4 the file holds.
    std::unique_ptr<ReportDataSet> count = source.runQuery(QStringLiteral("DB.DB"), QStringLiteral("SELECT count(*) AS n FROM Frames"));
    ASSERT_TRUE(count->first());
    EXPECT_EQ(count->fieldNames(), QStringList{QStringLiteral("n")});
    EXPECT_EQ(count->value(0), QVariant(qint64(3)));
}

TEST(DatabaseReportSource, QueriesGiveTheirRowsInTheirTypes)
{
    const rktest::DbFixture db({roll(1, {1, 2}), roll(2, {1})});
    DatabaseReportSource source(db.file());
    // A leading comment line and a trailing semicolon with spaces still count as one read-only
    // statement.
    std::unique_ptr<ReportDataSet> rows = source.runQuery(
        QStringLiteral("db.db"),
        QStringLiteral("-- frames per roll\nSELECT RollNumber, count(*) AS Frames, avg(FrameNumber) AS Mean, "
                       "NULL AS Missing FROM Frames GROUP BY RollNumber ORDER BY RollNumber;  "));
    QStringList seen;
    for (bool has = rows->first(); has; has = rows->next()) {
        seen << QStringLiteral("%1 %2 %3 %4")
                    .arg(rows->value(0).toString(), rows->value(1).toString(), rows->value(2).toString(),
                         rows->value(3).isNull() ? QStringLiteral("null") : QStringLiteral("?"));
    }
    // Roll 1 has frames 1 and 2, so count 2 and mean 1.5. Roll 2 has frame 1, so count 1 and mean
    // 1. The literal NULL comes back as a null value.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1 2 1.5 null"), QStringLiteral("2 1 1 null")}));
    // Once next() has run past the last row, value gives an invalid QVariant.
    EXPECT_EQ(rows->value(0), QVariant());
    // Only the set name "DB.DB" (in any case) takes queries.
    EXPECT_THROW(source.runQuery(QStringLiteral("DB.Other"), QStringLiteral("SELECT 1")), EReportDataError);
    // A failing query must surface as a plain EReportDataError carrying SQLite's own message.
    // EQueryRefused is caught first so that a refusal cannot pass as that failure.
    try {
        source.runQuery(QStringLiteral("DB.DB"), QStringLiteral("SELECT * FROM Cameras"));
        FAIL() << "a query of a missing table ran";
    } catch (const EQueryRefused&) {
        FAIL() << "a failing query was taken for a refused one";
    } catch (const EReportDataError& error) {
        EXPECT_EQ(error.message().toStdString(), "no such table: Cameras");
    }
}

// Each parameter is an SQL text in which %1 becomes a path in a temporary directory, for ATTACH
// and VACUUM INTO.
class WritingQuery : public ::testing::TestWithParam<const char*>
{
};

// Whatever a report's query tries, the file stays as it was, byte for byte, and the
// report goes on reading its snapshot.
TEST_P(WritingQuery, IsRefusedAndTheArchiveStaysAsItWas)
{
    const rktest::DbFixture db({roll(1, {1, 2}), roll(2, {1})});
    const rktest::TempDir other;
    const QString sql = QString::fromUtf8(GetParam()).arg(other.path(QStringLiteral("other.db")));
    DatabaseReportSource source(db.file());
    // The file and its "-wal" log are read as bytes before the query, to be compared after it.
    const QByteArray before = rktest::readFile(db.file());
    const QByteArray logBefore = rktest::readFile(db.file() + QStringLiteral("-wal"));

    try {
        source.runQuery(QStringLiteral("DB.DB"), sql);
        // ADD_FAILURE rather than FAIL, so the checks below still run if the statement was let
        // through.
        ADD_FAILURE() << "ran: " << GetParam();
    } catch (const EQueryRefused& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("a report"))) << error.message().toStdString();
    }
    // After a refusal the source still answers queries, with the original 3 frames.
    std::unique_ptr<ReportDataSet> count = source.runQuery(QStringLiteral("DB.DB"), QStringLiteral("SELECT count(*) FROM Frames"));
    ASSERT_TRUE(count->first());
    EXPECT_EQ(count->value(0), QVariant(qint64(3)));
    // A fresh ReportData over the same source still walks the unchanged data.
    ReportData data(source);
    EXPECT_EQ(walked(data, QStringLiteral("frDBRolls"), QStringLiteral("frDBFrames")), QStringLiteral("1:1,2 2:1"));

    EXPECT_EQ(rktest::readFile(db.file()), before);
    EXPECT_EQ(rktest::readFile(db.file() + QStringLiteral("-wal")), logBefore);
    // ATTACH and VACUUM INTO must not have created the other file.
    EXPECT_FALSE(QFile::exists(other.path(QStringLiteral("other.db"))));
}

INSTANTIATE_TEST_SUITE_P(
    Queries, WritingQuery,
    ::testing::Values("DELETE FROM Frames", "UPDATE Rolls SET Comment = 'x'",
                      "INSERT INTO Rolls (RollNumber) VALUES (99)", "REPLACE INTO Rolls (RollNumber) VALUES (1)",
                      "DROP TABLE Frames", "CREATE TABLE t (x)", "CREATE TEMP TABLE t (x)",
                      "CREATE TEMP VIEW v AS SELECT 1", "ALTER TABLE Rolls ADD COLUMN x", "PRAGMA query_only = OFF",
                      "PRAGMA user_version = 7", "PRAGMA journal_mode = DELETE", "ATTACH DATABASE '%1' AS other",
                      "COMMIT", "BEGIN", "ROLLBACK", "SAVEPOINT a", "VACUUM", "VACUUM INTO '%1'", "REINDEX", "ANALYZE",
                      "SELECT 1; DELETE FROM Frames", "SELECT 1; SELECT 2",
                      "WITH r AS (SELECT 1) DELETE FROM Frames WHERE 1 IN r"));

TEST(ReportData, WritingQueriesAreRefusedInTheirOwnWords)
{
    const rktest::DbFixture db({roll(1, {1})});
    DatabaseReportSource source(db.file());
    Report report;
    // Each entry holds the query's name, the set it runs on, and its SQL.
    report.queries.append({QStringLiteral("Purge"), QStringLiteral("DB.DB"), QStringLiteral("DELETE FROM Frames")});
    ReportData data(source);
    try {
        data.openQueries(report);
        FAIL() << "a delete ran";
    } catch (const EQueryRefused& error) {
        // openQueries wraps the refusal with the query's name and keeps its type, so the statement
        // kind (DELETE) reaches the user.
        EXPECT_EQ(error.message().toStdString(),
                  "The report's query \"Purge\" failed: EQueryRefused - a report may only read the database; this "
                  "query would change it or its connection (DELETE)");
    }
}

TEST(ReportData, QueriesAreDataSetsUnderTheirNames)
{
    const rktest::DbFixture db({roll(1, {1, 2}), roll(2, {1})});
    DatabaseReportSource source(db.file());
    Report report;
    report.queries.append({QStringLiteral("Lenses"), QStringLiteral("DB.DB"),
                           QStringLiteral("SELECT Lens, count(*) AS Shots FROM Frames GROUP BY Lens ORDER BY Lens")});
    ReportData data(source);
    data.openQueries(report);
    // The query is found as the set "Lenses" under a lower-case name.
    ReportDataSet* lenses = data.dataSet(QStringLiteral("lenses"));
    ASSERT_NE(lenses, nullptr);
    ASSERT_TRUE(lenses->first());
    // Frames 1 of both rolls have "Lens 1", so the first row, ordered by lens, counts 2 shots.
    EXPECT_EQ(fieldOf(data, {QStringLiteral("Lenses"), QStringLiteral("Shots")}), QStringLiteral("2"));
    // The source's four names come first, then the queries in the order they were opened.
    EXPECT_EQ(data.dataSetNames(), (QStringList{QStringLiteral("frDBRolls"), QStringLiteral("frDBFrames"),
                                                QStringLiteral("DB.Rolls"), QStringLiteral("DB.Frames"),
                                                QStringLiteral("Lenses")}));
}

// The data sets of the other open views carry names beginning with "B"; the run hides
// them with the pattern "B*", while the active view's stay.
TEST(ReportData, DisabledPatternsHideWhatTheyMatch)
{
    FakeSource source;
    source.sets[QStringLiteral("frDBRolls")] = oneRoll(1);
    // One set object is shared under both names, as the real sources do.
    source.sets[QStringLiteral("DB.Rolls")] = source.sets[QStringLiteral("frDBRolls")];
    source.sets[QStringLiteral("BaseView2.Rolls")] = oneRoll(2);
    source.sets[QStringLiteral("bookings")] = oneRoll(3);
    // Each set is put on its only row, so field reads have a current row.
    for (const auto& set : std::as_const(source.sets))
        set->first();

    ReportData all(source);
    // With no pattern, a three-part path reaches "BaseView2.Rolls" and gives roll 2.
    EXPECT_EQ(fieldOf(all, {QStringLiteral("BaseView2"), QStringLiteral("Rolls"), QStringLiteral("RollNumber")}),
              QStringLiteral("2"));

    // "B*" also hides "bookings", so the match ignores case; names starting with "D" or "f" stay.
    ReportData run(source, {QStringLiteral("B*")});
    EXPECT_EQ(run.dataSetNames(), (QStringList{QStringLiteral("DB.Rolls"), QStringLiteral("frDBRolls")}));
    EXPECT_EQ(run.dataSet(QStringLiteral("BaseView2.Rolls")), nullptr);
    EXPECT_EQ(run.dataSet(QStringLiteral("Bookings")), nullptr);
    EXPECT_EQ(fieldOf(run, {QStringLiteral("BaseView2"), QStringLiteral("Rolls"), QStringLiteral("RollNumber")}),
              QStringLiteral("(none)"));
    // Hidden sets drop out of paths too, while the visible ones still resolve.
    EXPECT_EQ(fieldOf(run, {QStringLiteral("DB"), QStringLiteral("Rolls"), QStringLiteral("RollNumber")}), QStringLiteral("1"));
    EXPECT_EQ(fieldOf(run, {QStringLiteral("frDBRolls"), QStringLiteral("RollNumber")}), QStringLiteral("1"));

    // "?" stands for one character and the pattern must match the whole name. "DB.Roll?" hides
    // "DB.Rolls" but not "frDBRolls", although both names hold the same object, so hiding goes by
    // name.
    ReportData exact(source, {QStringLiteral("DB.Roll?")});
    EXPECT_EQ(exact.dataSet(QStringLiteral("DB.Rolls")), nullptr);
    EXPECT_NE(exact.dataSet(QStringLiteral("frDBRolls")), nullptr);
}

// Run on a view, a report walks the view's own tables, the frames following the rolls,
// and reads its queries from a snapshot of the view's file.
TEST(TableReportSource, WalksTheViewsTablesAndQueriesItsFile)
{
    rktest::DbFixture db({roll(5, {3, 1, 2}), roll(1, {1, 2}, QDate(2024, 5, 17)), roll(3, {})});
    TableReportSource source(db.rolls, db.frames, db.file());
    // "B*" is given as the run does; the view's own names do not match it.
    ReportData data(source, {QStringLiteral("B*")});
    EXPECT_EQ(walked(data, QStringLiteral("frDBRolls"), QStringLiteral("frDBFrames")), QStringLiteral("1:1,2 3: 5:1,2,3"));
    EXPECT_EQ(data.dataSet(QStringLiteral("DB.Frames")), data.dataSet(QStringLiteral("frDBFrames")));

    ASSERT_TRUE(data.dataSet(QStringLiteral("DB.Rolls"))->first());
    QVariant date;
    ASSERT_TRUE(data.field({QStringLiteral("DB"), QStringLiteral("Rolls"), QStringLiteral("Date")}, date));
    EXPECT_EQ(date, QVariant(QDate(2024, 5, 17)));

    // Queries go to the view's file, where rolls 5, 1 and 3 have 3 + 2 + 0 = 5 frames.
    std::unique_ptr<ReportDataSet> count = source.runQuery(QStringLiteral("DB.DB"), QStringLiteral("SELECT count(*) FROM Frames"));
    ASSERT_TRUE(count->first());
    EXPECT_EQ(count->value(0), QVariant(qint64(5)));
    EXPECT_THROW(source.runQuery(QStringLiteral("DB.DB"), QStringLiteral("DELETE FROM Frames")), EQueryRefused);
    // The refused DELETE left all 5 frames in the file.
    EXPECT_EQ(rktest::queryInteger(db.file(), QStringLiteral("SELECT count(*) FROM Frames")), 5);
}

// A field is read from the query of the report that runs now, also when an earlier run
// read a field of the same name from its own query, or found no such query.
TEST(ReportData, FieldsFollowTheQueriesOpenedLast)
{
    const rktest::DbFixture db({roll(1, {1})});
    DatabaseReportSource source(db.file());
    ReportData data(source);
    const QStringList path{QStringLiteral("Answer"), QStringLiteral("Value")};
    QVariant value;
    // Before any query is opened, the "Answer" set does not exist.
    EXPECT_FALSE(data.field(path, value));
    // Both runs open a query named "Answer" on the same ReportData, so the second must replace the
    // first.
    for (const char* sql : {"SELECT 41 AS Value", "SELECT 42 AS Value"}) {
        Report report;
        report.queries.append({QStringLiteral("Answer"), QStringLiteral("DB.DB"), QLatin1String(sql)});
        data.openQueries(report);
        ASSERT_TRUE(data.dataSet(QStringLiteral("Answer"))->first());
        // mid(7, 2) takes the number after "SELECT ", for example "41" from "SELECT 41 AS Value".
        EXPECT_EQ(fieldOf(data, path), QLatin1String(sql).mid(7, 2));
    }
}
