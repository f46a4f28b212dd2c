// A report's own queries: refused in the words of what they would do, bounded in rows,
// memory and work so that a runaway query ends in a message naming it, stopped at once by
// the run's cancel flag; and what a run sees, the same for the program and the command
// line (queries on "DB.DB" under their own names, other views' data sets hidden).

#include "reports/data/DatabaseReportSource.h"
#include "reports/data/ReadOnlyQuery.h"
#include "reports/data/ReportData.h"
#include "reports/ReportErrors.h"
#include "reports/model/ReportModel.h"
#include "reports/layout/ReportPreparationThread.h"
#include "reports/ReportRun.h"

#include "DbFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Three rolls of ten frames.
class ReportQuery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const int roll : {1, 2, 3}) {
            db.addRoll(roll);
            db.addFrames(roll, 10);
        }
    }

    // The failure of a report whose one query is named name.
    QString failureOf(const QString& name, const QString& sql, const QueryBounds& bounds)
    {
        DatabaseReportSource source(db.file());
        ReportData data(source);
        data.setQueryBounds(bounds);
        Report report;
        report.queries.append({name, DatabaseReportSource::databaseName(), sql});
        try {
            data.openQueries(report);
        } catch (const EQueryLimit& error) {
            return error.message();
        } catch (const ERKError& error) {
            return QStringLiteral("not a limit: ") + error.describe();
        }
        return QStringLiteral("ran");
    }

    rktest::DbFixture db;
};

// Bounds far below the defaults, so that no case needs much memory or time.
QueryBounds smallBounds()
{
    QueryBounds bounds;
    bounds.rows = 10'000;
    bounds.bytes = qint64(8) << 20;
    bounds.steps = 50'000'000;
    return bounds;
}

const char* const kEndless = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) ";

struct RunawayCase
{
    const char* name;
    QString sql;
    bool defaultBounds;
    const char* bound;  // what the message says of the bound
};

class RunawayQuery : public ReportQuery, public ::testing::WithParamInterface<RunawayCase>
{
};

TEST_P(RunawayQuery, EndsWithAMessageNamingTheQueryAndTheBound)
{
    const QueryBounds bounds = GetParam().defaultBounds ? QueryBounds() : smallBounds();
    const QString message = failureOf(QStringLiteral("Runaway"), GetParam().sql, bounds);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The report's query \"Runaway\" failed: EQueryLimit - ")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QLatin1String(GetParam().bound))) << message.toStdString();

    // The connection is as it was: the next query of the run reads on.
    EXPECT_EQ(failureOf(QStringLiteral("Count"), QStringLiteral("SELECT count(*) FROM Frames"), bounds),
              QStringLiteral("ran"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunawayQuery,
    ::testing::Values(
        RunawayCase{"RecursionWithoutEnd", QLatin1String(kEndless) + QStringLiteral("SELECT x FROM c"), false,
                    "it gives more than 10000 rows, more than a report's query may give"},
        RunawayCase{"FourWayCrossJoin", QStringLiteral("SELECT * FROM Frames a, Frames b, Frames c, Frames d"), false,
                    "it needs more than 8 MB of memory, more than a report's query may take"},
        RunawayCase{"NarrowFourWayCrossJoin",
                    QStringLiteral("SELECT a.FrameNumber FROM Frames a, Frames b, Frames c, Frames d"), false,
                    "it gives more than 10000 rows, more than a report's query may give"},
        RunawayCase{"CountWithoutEnd", QLatin1String(kEndless) + QStringLiteral("SELECT count(*) FROM c"), false,
                    "it has not ended after 50 million steps, more than a report's query may take"},
        RunawayCase{"HugeBlob", QStringLiteral("SELECT randomblob(9e8)"), false,
                    "one of its values is larger than 8 MB, more than a report's query may take"},
        RunawayCase{"HugeBlobWithinTheDefaults", QStringLiteral("SELECT length(randomblob(9e8))"), true,
                    "one of its values is larger than 256 MB, more than a report's query may take"},
        RunawayCase{"HugeZeroBlob", QStringLiteral("SELECT zeroblob(9e8)"), false,
                    "one of its values is larger than 8 MB, more than a report's query may take"},
        RunawayCase{"WideRows", QLatin1String(kEndless) + QStringLiteral("SELECT printf('%.4000c', 'x') FROM c"), false,
                    "it needs more than 8 MB of memory, more than a report's query may take"}),
    [](const ::testing::TestParamInfo<RunawayCase>& info) { return std::string(info.param.name); });

TEST_F(ReportQuery, RowsUpToTheBoundsAreRead)
{
    QueryBounds bounds = smallBounds();
    bounds.rows = 30;
    DatabaseReportSource source(db.file());
    std::unique_ptr<ReportDataSet> frames = source.runQuery(DatabaseReportSource::databaseName(),
                                                            QStringLiteral("SELECT * FROM Frames"), bounds);
    int rows = 0;
    for (bool has = frames->first(); has; has = frames->next())
        ++rows;
    EXPECT_EQ(rows, 30);
}

struct RefusedCase
{
    const char* sql;
    const char* kind;
};

class RefusedQuery : public ReportQuery, public ::testing::WithParamInterface<RefusedCase>
{
};

// A refused query is named by what it is, not by the first thing SQLite would do for it
// (a CREATE TEMP TABLE first inserts into the schema table; VACUUM asks nothing).
TEST_P(RefusedQuery, NamesItsKind)
{
    DatabaseReportSource source(db.file());
    try {
        source.runQuery(DatabaseReportSource::databaseName(), QString::fromUtf8(GetParam().sql));
        FAIL() << "ran";
    } catch (const EQueryRefused& error) {
        EXPECT_EQ(error.message(), QStringLiteral("a report may only read the database; this query would change it "
                                                  "or its connection (%1)")
                                       .arg(QLatin1String(GetParam().kind)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedQuery,
                         ::testing::Values(RefusedCase{"CREATE TEMP TABLE t (x)", "CREATE TEMP TABLE"},
                                           RefusedCase{"create temporary view v as select 1", "CREATE TEMP VIEW"},
                                           RefusedCase{"CREATE TABLE t (x)", "CREATE TABLE"},
                                           RefusedCase{"VACUUM INTO '/tmp/copy.rkdb'", "VACUUM INTO"},
                                           RefusedCase{"VACUUM main INTO '/tmp/copy.rkdb'", "VACUUM INTO"},
                                           RefusedCase{"  -- tidy up\n VACUUM", "VACUUM"},
                                           RefusedCase{"DROP TABLE Frames", "DROP TABLE"},
                                           RefusedCase{"DELETE FROM Frames", "DELETE"},
                                           RefusedCase{"WITH r AS (SELECT 1) DELETE FROM Frames", "DELETE"},
                                           RefusedCase{"PRAGMA query_only = OFF", "PRAGMA"},
                                           RefusedCase{"ATTACH DATABASE '/tmp/x.db' AS x", "ATTACH"}));

// The designer asks for a query's fields: they come from the statement, nothing runs.
TEST_F(ReportQuery, FieldsComeWithoutRunningTheQuery)
{
    DatabaseReportSource source(db.file());
    EXPECT_EQ(source.queryFields(DatabaseReportSource::databaseName(),
                                 QLatin1String(kEndless) + QStringLiteral("SELECT x AS Endless, 2 AS Two FROM c")),
              (QStringList{QStringLiteral("Endless"), QStringLiteral("Two")}));
    EXPECT_THROW(source.queryFields(DatabaseReportSource::databaseName(), QStringLiteral("VACUUM")), EQueryRefused);
}

// Cancel, from another thread, stops a query that would not end for a long while.
TEST_F(ReportQuery, TheRunsCancelFlagStopsARunningQuery)
{
    DatabaseReportSource source(db.file());
    ReportData data = ReportRunData(source);
    std::atomic_bool cancelled = false;
    data.stopWhen(cancelled);
    Report report;
    report.queries.append({QStringLiteral("Endless"), ReportRunConnection(),
                           QLatin1String(kEndless) + QStringLiteral("SELECT count(*) FROM c")});
    QString outcome;
    std::thread run([&] {
        try {
            data.openQueries(report);
            outcome = QStringLiteral("ran");
        } catch (const EReportCancelled& error) {
            outcome = error.message();
        } catch (const ERKError& error) {
            outcome = error.describe();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancelled = true;
    run.join();
    EXPECT_EQ(outcome, QStringLiteral("the report was cancelled"));
}

// What a window's run reads: a run of the program's, on a file.
class RunOnFile : public PreparationData
{
public:
    explicit RunOnFile(const QString& file) : m_source(file), m_data(ReportRunData(m_source)) {}
    ReportData& data() override { return m_data; }

private:
    DatabaseReportSource m_source;
    ReportData m_data;
};

// The preview's Cancel (and Escape, and closing it) cancels its preparation: a query that
// runs stops at once and the run ends without a failure to show. Were the query not
// stopped, it would end at its bound of work with a failure.
TEST_F(ReportQuery, CancellingAPreparationStopsItsRunningQuery)
{
    Report report;
    report.queries.append({QStringLiteral("Endless"), ReportRunConnection(),
                           QLatin1String(kEndless) + QStringLiteral("SELECT count(*) FROM c")});
    const QString file = db.file();
    ReportPreparationThread run(report, [file] { return std::make_unique<RunOnFile>(file); });
    run.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    run.cancel();
    const QDeadlineTimer deadline(120000);
    while (!run.progress().done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(run.progress().done);
    EXPECT_EQ(run.progress().failure, QString());
    EXPECT_TRUE(run.takeReport().pages.isEmpty());
}

// A report's own query is never taken for another view's data set, whatever its name:
// "Best" runs as "Lenses" does, on the run's connection whatever the file names, while
// the other views' data sets stay hidden.
TEST_F(ReportQuery, ARunSeesItsQueriesUnderTheirNamesOnItsConnection)
{
    DatabaseReportSource source(db.file());
    ReportData data = ReportRunData(source);
    Report report;
    report.queries.append({QStringLiteral("Best"), QStringLiteral("DB1.DB"),
                           QStringLiteral("SELECT max(FrameNumber) AS Top FROM Frames")});
    report.queries.append({QStringLiteral("Lenses"), QString(), QStringLiteral("SELECT count(*) AS N FROM Frames")});
    data.openQueries(report);
    QVariant top;
    ASSERT_TRUE(data.dataSet(QStringLiteral("best"))->first());
    ASSERT_TRUE(data.field({QStringLiteral("Best"), QStringLiteral("Top")}, top));
    EXPECT_EQ(top, QVariant(qint64(10)));
    EXPECT_TRUE(data.dataSetNames().contains(QStringLiteral("Best")));
    EXPECT_NE(data.dataSet(QStringLiteral("Lenses")), nullptr);
    EXPECT_TRUE(data.isDisabled(QStringLiteral("BaseView2.Rolls")));
    EXPECT_NE(data.dataSet(QStringLiteral("DB.Rolls")), nullptr);
    EXPECT_EQ(data.queryFields(report.queries[0]), QStringList{QStringLiteral("Top")});
}

}  // namespace
