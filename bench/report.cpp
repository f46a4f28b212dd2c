// Preparing and exporting a report over a large archive: 2,000 rolls of 36 frames, with
// the program's "Roll sheet" (a page for each roll with its frame table, a page footer
// "Page N of M" that needs two passes), or the report file given as the argument.
//   report_prepare_ms    opening the snapshot and preparing every page (both passes)
//   preview_first_page_ms  what the user waits for: from Print preview in the program (the
//                        archive open in its view) until the preview has drawn its first
//                        page on the screen, the pages counted before it
//   report_pages         the pages prepared
//   report_text_ms       the text export of those pages
//   report_csv_ms        the CSV export
//   report_pdf_ms        the PDF export
//   report_render_page_ms  drawing one page at 300 dpi
//   report_fill_larger_ms  (making the archive of 4,000 rolls, not a report figure)
//   report_peak_mb       the most memory the program held up to here (resident, MB)
//   report_scaling_ratio preparing 4,000 rolls against preparing 2,000 (processor time;
//                        2 when the time grows with the rolls and no faster)
// First of all, before anything else takes memory, the "Contact sheet" of 2 rolls of 36
// frames, each frame a scan of its own of 5400 × 3600 dots (JPEG):
//   report_pictures_ms       preparing it and writing its PDF
//   report_pictures_peak_mb  the most memory the program held up to then (resident, MB)
// Each figure is wall time; the same with "_cpu" is the processor time this program
// spent, which a machine busy with other work does not inflate.
// With --prepare-only ROLLS [report] it prepares the report over an archive of that many
// rolls and prints report_prepare_ms only: small enough to run under a profiler.

#include "app/MainFrm.h"
#include "app/reports/ReportPreviewFrm.h"
#include "app/views/BaseView.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "reports/data/DatabaseReportSource.h"
#include "reports/model/FrfFile.h"
#include "reports/output/ReportExports.h"
#include "reports/layout/ReportPreparer.h"
#include "reports/output/ReportRenderer.h"
#include "settings/Settings.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace {

constexpr int RollCount = 2000;
constexpr int FramesPerRoll = 36;

void fillArchive(const QString& fileName, int rollCount)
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
        "INSERT INTO Frames (RollNumber, FrameNumber, ShutterSpeed, Aperture, Lens, Focal, ExposureMode, MeterMode, "
        "ExposureValueDiff, ExposureComp, FlashType, Date, Comment) "
        "SELECT RollNumber, n, '1/' || (125 * n), 'f' || (n % 16 + 1), '28-105mm f/3.5-4.5', (60 + n) || 'mm', "
        "'Aperture priority', 'Matrix', '-0.3', '+0.7', 'OFF', Date, 'Frame ' || n "
        "FROM Rolls, f;").arg(rollCount).arg(FramesPerRoll));
    db.commit();
}

// Wall and processor time of one step.
class Stopwatch
{
public:
    Stopwatch() { m_wall.start(); }
    // Prints the step's figures and returns its processor time (ms).
    double print(const char* name)
    {
        const double cpu = static_cast<double>(std::clock() - m_cpu) * 1000.0 / CLOCKS_PER_SEC;
        std::printf("%s_ms=%.1f\n%s_cpu_ms=%.1f\n", name, static_cast<double>(m_wall.nsecsElapsed()) / 1e6, name, cpu);
        m_wall.restart();
        m_cpu = std::clock();
        return cpu;
    }

private:
    QElapsedTimer m_wall;
    std::clock_t m_cpu = std::clock();
};

// Print preview of the report in the program, on the archive open in its view: the time
// until the preview has drawn its first page; negative when it never does.
double previewFirstPage(const QString& databaseFile, const QString& reportFile, const QString& folder)
{
    std::unique_ptr<Settings> settings = Settings::open(QDir(folder).filePath(QStringLiteral("Rollkeeper.ini")));
    settings->writePort(QStringLiteral("/dev/null"));
    settings->writeShowSplashScreen(false);
    settings->writeLastActiveReport(QFileInfo(reportFile).absoluteFilePath());
    TMainForm form(*settings);
    form.setDemoPort(QStringLiteral("/dev/null"));
    form.setReportFolders({});
    if (!form.OpenDatabaseFile(databaseFile))
        return -1;
    auto* view = qobject_cast<TBaseView*>(form.childWindows().windows().last());
    form.SetActiveChild(view);
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    form.RunReport(TMainForm::ReportRun::Preview);
    if (form.reportPreviews().size() != 1)
        return -1;
    bool drawn = false;
    QObject::connect(form.reportPreviews().constFirst(), &TReportPreviewForm::pageDrawn, [&] { drawn = true; });
    while (!drawn && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return drawn ? double(clock.nsecsElapsed()) / 1e6 : -1;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

namespace {

constexpr int ScanFrames = 72;

// A scan of 5400 × 3600 dots, a JPEG of a few megabytes. Made by a process of its own, so
// that making it adds nothing to the figures' memory.
int makeScan(const QString& fileName)
{
    QImage scan(5400, 3600, QImage::Format_RGB32);
    for (int y = 0; y < scan.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scan.scanLine(y));
        for (int x = 0; x < scan.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x * y) % 251);
    }
    return scan.save(fileName, "JPEG", 90) ? 0 : 1;
}

// The contact sheet of 72 frames, each with a scan of its own.
bool contactSheetOfScans(const QString& folder)
{
    const QString first = QDir(folder).filePath(QStringLiteral("scan0.jpg"));
    if (QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--make-scan"), first}) != 0)
        return false;
    for (int i = 1; i < ScanFrames; ++i)
        QFile::copy(first, QDir(folder).filePath(QStringLiteral("scan%1.jpg").arg(i)));
    const QString databaseFile = QDir(folder).filePath(QStringLiteral("scans.rkdb"));
    CreateDatabaseFile(kNativeDatabaseFormat, databaseFile);
    {
        DbConnection db;
        db.open(databaseFile);
        QString folderText = QDir(folder).absolutePath();
        folderText.replace(QLatin1Char('\''), QStringLiteral("''"));
        ExecuteSql(db.handle(), QStringLiteral(
            "INSERT INTO Rolls (RollNumber, Photographer, CameraType, ISO) VALUES (1, 'Ansel Adams', 'F100', '400'), "
            "(2, 'Ansel Adams', 'F100', '400');"
            "WITH RECURSIVE f(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM f WHERE n < 36) "
            "INSERT INTO Frames (RollNumber, FrameNumber, ShutterSpeed, Aperture, PictureFileName) "
            "SELECT RollNumber, n, '1/125', 'f8', '%1/scan' || ((RollNumber - 1) * 36 + n - 1) || '.jpg' "
            "FROM Rolls, f;").arg(folderText));
    }
    Stopwatch watch;
    const QString sheet = QFileInfo(QStringLiteral(RK_SAMPLE_REPORT)).dir().filePath(QStringLiteral("Contact sheet.frf"));
    DatabaseReportSource source(databaseFile);
    ReportData data(source);
    const PreparedReport prepared = PrepareReport(LoadReport(sheet), data);
    const QByteArray pdf = ExportPdf(prepared);
    watch.print("report_pictures");
    std::printf("report_pictures_peak_mb=%.1f\n", peakMegabytes());
    return !pdf.isEmpty() && prepared.warnings.isEmpty();
}

}  // namespace

namespace {

const char* const kUsage =
    "Usage: report [REPORT.frf]\n"
    "       report --prepare-only ROLLS [REPORT.frf]\n"
    "       report --help\n"
    "\n"
    "Prepares and exports a report over an archive of 2,000 rolls of 36 frames (\"Roll sheet\"\n"
    "when no report file is given), prepares it over 4,000 rolls, and first of all prepares the\n"
    "\"Contact sheet\" of 72 large scans; prints one NAME=VALUE line per figure.\n"
    "\n"
    "  --prepare-only ROLLS  only prepare the report over an archive of ROLLS rolls (a whole\n"
    "                        number from 1) and print report_prepare_ms: small enough to\n"
    "                        run under a profiler\n"
    "  --help                show this text\n";

// What the command line asks for; `error` says what is wrong with it.
struct Arguments
{
    bool help = false;
    int prepareOnlyRolls = 0;  // 0: the whole bench
    QString reportFile = QStringLiteral(RK_SAMPLE_REPORT);
    QString error;
};

Arguments parseArguments(const QStringList& arguments)
{
    Arguments parsed;
    QStringList rest = arguments.mid(1);
    if (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))) {
        parsed.help = true;
        return parsed;
    }
    if (rest.value(0) == QLatin1String("--prepare-only")) {
        bool number = false;
        parsed.prepareOnlyRolls = rest.value(1).toInt(&number);
        if (!number || parsed.prepareOnlyRolls < 1) {
            parsed.error = QStringLiteral("--prepare-only needs a number of rolls from 1, not \"%1\"").arg(rest.value(1));
            return parsed;
        }
        rest = rest.mid(2);
    }
    if (rest.size() > 1) {
        parsed.error = QStringLiteral("one report file at most, not \"%1\"").arg(rest.join(QLatin1Char(' ')));
    } else if (!rest.isEmpty() && rest[0].startsWith(QLatin1Char('-'))) {
        parsed.error = QStringLiteral("unknown option \"%1\"").arg(rest[0]);
    } else if (!rest.isEmpty()) {
        parsed.reportFile = rest[0];
    }
    return parsed;
}

// Prepares the report over an archive of `rolls` rolls and prints report_prepare_ms.
int prepareOnly(const Report& report, int rolls, const QString& folder)
{
    const QString databaseFile = QDir(folder).filePath(QStringLiteral("archive.rkdb"));
    fillArchive(databaseFile, rolls);
    Stopwatch watch;
    DatabaseReportSource source(databaseFile);
    ReportData data(source);
    const PreparedReport prepared = PrepareReport(report, data);
    watch.print("report_prepare");
    std::printf("report_pages=%lld\n", static_cast<long long>(prepared.pages.size()));
    return prepared.pages.isEmpty() ? 1 : 0;
}

int runBench(const Report& report, const QString& reportFile, const QString& folder)
{
    {
        QTemporaryDir scans;
        if (!contactSheetOfScans(scans.path()))
            return 1;
    }
    const QString databaseFile = QDir(folder).filePath(QStringLiteral("archive.rkdb"));
    fillArchive(databaseFile, RollCount);

    const double firstPage = previewFirstPage(databaseFile, reportFile, folder);
    std::printf("preview_first_page_ms=%.1f\n", firstPage);
    if (firstPage < 0)
        return 1;

    Stopwatch watch;
    double prepareCpu = 0;
    {
        DatabaseReportSource source(databaseFile);
        ReportData data(source);
        const PreparedReport prepared = PrepareReport(report, data);
        prepareCpu = watch.print("report_prepare");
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
        std::printf("report_peak_mb=%.1f\n", peakMegabytes());
        if (text.isEmpty() || csv.isEmpty() || page.isNull())
            return 1;
    }

    const QString largerFile = QDir(folder).filePath(QStringLiteral("larger.rkdb"));
    fillArchive(largerFile, 2 * RollCount);
    watch.print("report_fill_larger");
    {
        DatabaseReportSource source(largerFile);
        ReportData data(source);
        const PreparedReport prepared = PrepareReport(report, data);
        const double largerCpu = watch.print("report_prepare_larger");
        std::printf("report_scaling_ratio=%.2f\n", prepareCpu > 0 ? largerCpu / prepareCpu : 0.0);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--make-scan") == 0)
        return makeScan(QString::fromLocal8Bit(argv[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Arguments arguments = parseArguments(QCoreApplication::arguments());
    if (arguments.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "report: %s\n\n%s", qPrintable(arguments.error), kUsage);
        return 2;
    }
    try {
        // Read first: a report file that cannot be read ends the bench before any figure.
        const Report report = LoadReport(arguments.reportFile);
        QTemporaryDir dir;
        if (arguments.prepareOnlyRolls > 0)
            return prepareOnly(report, arguments.prepareOnlyRolls, dir.path());
        return runBench(report, arguments.reportFile, dir.path());
    } catch (const ERKError& error) {
        std::fprintf(stderr, "report: %s\n", qPrintable(error.describe()));
        return 1;
    }
}
