// Preparing and exporting a report over a large archive: 2,000 rolls of 36 frames, with
// the sample report of the tests (rolls, their frames, a page footer "Page N of M" that
// needs two passes).
//   report_prepare_ms    opening the snapshot and preparing every page (both passes)
//   report_pages         the pages prepared
//   report_text_ms       the text export of those pages
//   report_csv_ms        the CSV export
//   report_pdf_ms        the PDF export
//   report_render_page_ms  drawing one page at 300 dpi
// Each figure is wall time; the same with "_cpu" is the processor time this program
// spent, which a machine busy with other work does not inflate.

#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "reports/DatabaseReportSource.h"
#include "reports/FrfFile.h"
#include "reports/ReportExports.h"
#include "reports/ReportPreparer.h"
#include "reports/ReportRenderer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

constexpr int RollCount = 2000;
constexpr int FramesPerRoll = 36;

void fillArchive(const QString& fileName)
{
    CreateDatabaseFile(kNativeDatabaseFormat, fileName);
    DbConnection db;
    db.open(fileName);
    db.beginTransaction();
    ExecuteSql(db.handle(), QStringLiteral(
        "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < %1) "
        "INSERT INTO Rolls (RollNumber, Photographer, CameraType, ISO, Comment, Date) "
        "SELECT n, 'Ansel Adams', 'F100', '400', 'Roll ' || n || ', \"quoted\" words', date('2000-01-01', '+' || n || ' days') FROM r;"
        "WITH RECURSIVE f(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM f WHERE n < %2) "
        "INSERT INTO Frames (RollNumber, FrameNumber, ShutterSpeed, Aperture, Lens, Focal, Comment) "
        "SELECT RollNumber, n, '1/' || (125 * n), 'f' || (n % 16 + 1), '28-105mm f/3.5-4.5', (60 + n) || 'mm', 'Frame ' || n "
        "FROM Rolls, f;").arg(RollCount).arg(FramesPerRoll));
    db.commit();
}

// Wall and processor time of one step.
class Stopwatch
{
public:
    Stopwatch() { m_wall.start(); }
    void print(const char* name)
    {
        const double cpu = static_cast<double>(std::clock() - m_cpu) * 1000.0 / CLOCKS_PER_SEC;
        std::printf("%s_ms=%.1f\n%s_cpu_ms=%.1f\n", name, static_cast<double>(m_wall.nsecsElapsed()) / 1e6, name, cpu);
        m_wall.restart();
        m_cpu = std::clock();
    }

private:
    QElapsedTimer m_wall;
    std::clock_t m_cpu = std::clock();
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString databaseFile = dir.filePath(QStringLiteral("archive.rkdb"));
    fillArchive(databaseFile);
    const Report report = LoadReport(QStringLiteral(RK_SAMPLE_REPORT));

    Stopwatch watch;
    DatabaseReportSource source(databaseFile);
    ReportData data(source);
    const PreparedReport prepared = PrepareReport(report, data);
    watch.print("report_prepare");
    std::printf("report_pages=%lld\n", static_cast<long long>(prepared.pages.size()));
    const QByteArray text = ExportText(prepared);
    watch.print("report_text");
    const QByteArray csv = ExportCsv(prepared);
    watch.print("report_csv");
    const QByteArray pdf = ExportPdf(prepared);
    watch.print("report_pdf");
    std::printf("report_pdf_bytes=%lld\n", static_cast<long long>(pdf.size()));
    const QImage page = RenderPageImage(prepared.pages.first(), 300);
    watch.print("report_render_page");
    return text.isEmpty() || csv.isEmpty() || page.isNull() ? 1 : 0;
}
