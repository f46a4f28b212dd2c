// A report prepared on a thread of its own: the pages come in order as the whole
// preparation makes them, a failure ends the run with its message, and a run cancelled
// or dropped midway ends without hanging.

#include "reports/data/DatabaseReportSource.h"
#include "reports/layout/ReportPreparationThread.h"
#include "reports/layout/ReportPreparer.h"

#include "ReportBuilder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

using rktest::reportOfHeight;
using rktest::rollsOf;
using rktest::textBand;

class FileData : public PreparationData
{
public:
    explicit FileData(const QString& file) : m_source(file), m_data(m_source) {}
    ReportData& data() override { return m_data; }

private:
    DatabaseReportSource m_source;
    ReportData m_data;
};

// Rows of 10 mm under a page footer "P<page>/<pages>": three rows a page of 40 mm.
Report pagedReport(const QString& rowText)
{
    Report report = reportOfHeight(40);
    report.doublePass = true;
    report.bands << textBand(BandKind::PageFooter, QStringLiteral("Footer"), 10, QStringLiteral("P[PAGE#]/[TOTALPAGES]"))
                 << textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 10, rowText,
                             QStringLiteral("frDBRolls"));
    return report;
}

// Serves the thread's wake-ups until it is done and has said so; false when it never is
// (the test fails instead of hanging).
bool serveUntilDone(ReportPreparationThread& run, QList<PreparedPage>& pages, int& wakeUps)
{
    const QMetaObject::Connection served = QObject::connect(&run, &ReportPreparationThread::progressed, [&] {
        ++wakeUps;
        pages << run.takePages();
    });
    const QDeadlineTimer deadline(60000);
    while (!(run.progress().done && wakeUps > 0) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QObject::disconnect(served);
    pages << run.takePages();
    return run.progress().done;
}

}  // namespace

TEST(ReportPreparationThread, ShowsThePagesInOrderAsPreparingMakesThem)
{
    const QList<rktest::RollRows> rolls = rollsOf({{"A", 0}, {"A", 0}, {"B", 0}, {"B", 0}, {"C", 0}, {"C", 0}, {"D", 0}});
    const rktest::DbFixture db(rolls);
    const Report report = pagedReport(QStringLiteral("R[frDBRolls.RollNumber]"));
    DatabaseReportSource source(db.file());
    ReportData data(source);
    const PreparedReport whole = PrepareReport(report, data);
    ASSERT_EQ(whole.pages.size(), 3);

    const QString file = db.file();
    ReportPreparationThread run(report, [file] { return std::make_unique<FileData>(file); });
    QList<PreparedPage> pages;
    int wakeUps = 0;
    run.start();
    ASSERT_TRUE(serveUntilDone(run, pages, wakeUps));
    const ReportPreparationThread::Progress progress = run.progress();
    EXPECT_TRUE(progress.failure.isEmpty());
    EXPECT_FALSE(progress.counting);
    EXPECT_EQ(progress.totalPages, 3);
    const PreparedReport prepared = run.takeReport();
    EXPECT_EQ(prepared, whole);
    // What came page by page is the report's beginning, never a page that changed after.
    ASSERT_LE(pages.size(), 3);
    for (qsizetype page = 0; page < pages.size(); ++page)
        EXPECT_EQ(pages[page], whole.pages[page]) << page;
}

TEST(ReportPreparationThread, FailureEndsTheRunWithItsMessage)
{
    const rktest::DbFixture db(rollsOf({{"A", 0}}));
    const QString file = db.file();
    ReportPreparationThread run(pagedReport(QStringLiteral("[frDBRolls.\"NoSuchColumn\"]")),
                                [file] { return std::make_unique<FileData>(file); });
    QList<PreparedPage> pages;
    int wakeUps = 0;
    run.start();
    ASSERT_TRUE(serveUntilDone(run, pages, wakeUps));
    EXPECT_TRUE(run.progress().failure.contains(QStringLiteral("NoSuchColumn"))) << run.progress().failure.toStdString();
    EXPECT_TRUE(run.takeReport().pages.isEmpty());

    // A file that cannot be opened fails the same way, on the thread.
    ReportPreparationThread missing(pagedReport(QStringLiteral("R")), [] {
        return std::make_unique<FileData>(QStringLiteral("/nonexistent/archive.rkdb"));
    });
    wakeUps = 0;
    missing.start();
    ASSERT_TRUE(serveUntilDone(missing, pages, wakeUps));
    EXPECT_FALSE(missing.progress().failure.isEmpty());
}

// Cancelled at once, or dropped while it runs: the thread stops after the step under way.
TEST(ReportPreparationThread, CancelledOrDroppedItStops)
{
    QList<QPair<QString, int>> many;
    for (int roll = 0; roll < 400; ++roll)
        many.append({QStringLiteral("A"), 0});
    const rktest::DbFixture db(rollsOf(many));
    const QString file = db.file();
    const auto opener = [file] { return std::make_unique<FileData>(file); };
    {
        ReportPreparationThread run(pagedReport(QStringLiteral("R[frDBRolls.RollNumber]")), opener);
        run.start();
        run.cancel();
        QList<PreparedPage> pages;
        int wakeUps = 0;
        ASSERT_TRUE(serveUntilDone(run, pages, wakeUps));
        EXPECT_TRUE(run.takeReport().pages.isEmpty());
    }
    {
        ReportPreparationThread dropped(pagedReport(QStringLiteral("R[frDBRolls.RollNumber]")), opener);
        dropped.start();
    }
}

// The designer's preview asks for what of the layout would print wrongly, named by page;
// a run for the preview or print of a report does not.
TEST(ReportPreparationThread, AddsLayoutWarningsWhenAsked)
{
    const rktest::DbFixture db(rollsOf({{"A", 0}}));
    const QString file = db.file();
    Report report = pagedReport(QStringLiteral("R[frDBRolls.RollNumber]"));
    ReportObject over = report.bands[1].objects[0];
    over.name = QStringLiteral("Over");
    report.bands[1].objects << over;
    for (const bool warn : {false, true}) {
        ReportPreparationThread run(report, [file] { return std::make_unique<FileData>(file); });
        run.setLayoutWarnings(warn);
        QList<PreparedPage> pages;
        int wakeUps = 0;
        run.start();
        ASSERT_TRUE(serveUntilDone(run, pages, wakeUps));
        const QString warnings = run.takeReport().warnings.join(QLatin1Char('|'));
        EXPECT_EQ(warnings.toStdString(),
                  warn ? "page 1: the texts of \"MasterData1Text\" and \"Over\" print over each other" : "");
    }
}
