// The reports that come with the program, over a small archive: their text and CSV
// exports are the golden files' bytes, and their PDFs have the pages and show the texts
// a reader expects.

#include "reports/data/DatabaseReportSource.h"
#include "reports/output/ExportRecords.h"
#include "reports/model/FrfFile.h"
#include "reports/output/ReportExports.h"
#include "reports/layout/ReportPreparer.h"

#include "ReportBuilder.h"
#include "XlsxReading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds the path of a shipped report's .frf file among the test resources from its name as it
// stands, spaces included: "Roll sheet" gives reports/Roll sheet.frf.
QString sampleReportPath(const char* name)
{
    return rktest::resourcePath(QStringLiteral("reports/") + QLatin1String(name) + QStringLiteral(".frf"));
}

// Rolls 1 and 3 with frames whose every column is filled, roll 2 without frames.
QList<rktest::RollRows> archiveRows()
{
    // Each pair is a photographer and a frame count, so the rolls have 3, 0 and 2 frames. The
    // empty second roll is what leaves the Archive summary's first and last day blank.
    QList<rktest::RollRows> rolls = rktest::rollsOf({{"Ann Keller", 3}, {"Ben Ito", 0}, {"Ann Keller", 2}});
    const QDate days[] = {QDate(2024, 5, 17), QDate(2024, 6, 2), QDate(2024, 6, 20)};
    for (int r = 0; r < rolls.size(); ++r) {
        rolls[r].roll.Date = days[r];
        rolls[r].roll.Comment = QStringLiteral("Roll comment %1").arg(r + 1);
        for (StoredFrame& frame : rolls[r].frames) {
            frame.Lens = QStringLiteral("24-85mm");
            // Frame 1 gets 30mm, frame 2 gets 40mm and frame 3 gets 50mm.
            frame.Focal = QStringLiteral("%1mm").arg(20 + 10 * frame.FrameNumber);
            frame.MaxAperture = QStringLiteral("f2.8");
            frame.ExposureMode = frame.FrameNumber % 2 ? QStringLiteral("Aperture priority") : QStringLiteral("Manual");
            frame.MeterMode = QStringLiteral("Matrix");
            frame.ExposureValueDiff = QStringLiteral("-0.3");
            frame.ExposureComp = QStringLiteral("+0.7");
            // Only frame 2 has a flash. Its type, mode and compensation are what the Roll sheet's
            // PDF and ODT are expected to show together as "TTL SLOW -1.0".
            frame.FlashType = frame.FrameNumber == 2 ? QStringLiteral("TTL") : QStringLiteral("OFF");
            frame.FlashMode = frame.FrameNumber == 2 ? QStringLiteral("SLOW") : QString();
            frame.FlashComp = frame.FrameNumber == 2 ? QStringLiteral("-1.0") : QString();
            // Integer division keeps frame 1 on the roll's day and moves frames 2 and 3 to the
            // next one. Roll 1 therefore spans 2024-05-17 to 2024-05-18, and roll 3 ends on
            // 2024-06-21, the day the Archive summary case looks for.
            frame.Date = days[r].addDays(frame.FrameNumber / 2);
            frame.Comment = frame.FrameNumber == 1 ? QStringLiteral("Fog lifting") : QString();
        }
    }
    return rolls;
}

// Each call builds a new database from archiveRows, so every test starts from the same data. The
// report is prepared while the fixture and the source are still in scope.
PreparedReport prepareSample(const char* name)
{
    const rktest::DbFixture db(archiveRows());
    DatabaseReportSource source(db.file());
    ReportData data(source);
    return PrepareReport(LoadReport(sampleReportPath(name)), data);
}

QString goldenPath(const QString& name)
{
    // Golden files are named by the report's name plus the export's extension, e.g. "Roll
    // sheet.csv".
    return rktest::fixturePath(QStringLiteral("reports/samples/") + name);
}

// Compares with a golden file; RK_UPDATE_GOLDEN=1 writes it instead.
void expectGolden(const QByteArray& bytes, const QString& name)
{
    // Any value of the variable counts, even an empty one. The file is written before the
    // comparison, so an updating run compares the bytes with themselves and passes.
    if (qEnvironmentVariableIsSet("RK_UPDATE_GOLDEN"))
        rktest::writeFile(goldenPath(name), bytes);
    EXPECT_EQ(bytes.toStdString(), rktest::readFile(goldenPath(name)).toStdString()) << name.toStdString();
}

QString run(const QString& program, const QStringList& arguments)
{
    // Only standard output is read; standard error is dropped.
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30 seconds and returns whatever output there is by then. A program that cannot
    // start gives an empty text, and the checks on that text then fail.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One shipped report with the page count of its PDF and texts that must appear in it.
struct SampleCase
{
    const char* name;
    int pages;
    QStringList pdfTexts;  // texts pdftotext finds in the PDF
};

// Lets GoogleTest print a case by its report name rather than by its bytes.
void PrintTo(const SampleCase& sample, std::ostream* os)
{
    *os << sample.name;
}

class SampleReports : public ::testing::TestWithParam<SampleCase>
{
};

TEST_P(SampleReports, TextIsTheGoldenText)
{
    expectGolden(ExportText(prepareSample(GetParam().name)), QLatin1String(GetParam().name) + QStringLiteral(".txt"));
}

TEST_P(SampleReports, CsvIsTheGoldenCsv)
{
    expectGolden(ExportCsv(prepareSample(GetParam().name)), QLatin1String(GetParam().name) + QStringLiteral(".csv"));
}

TEST_P(SampleReports, PdfHasItsPagesAndTexts)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // Missing tools fail the test instead of skipping it, so a run without poppler-utils cannot
    // pass silently.
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        FAIL() << "poppler-utils (pdftotext, pdfinfo) is not installed: run scripts/install-deps";
    const PreparedReport prepared = prepareSample(GetParam().name);
    // The page count is checked twice: on the prepared report here, and in the PDF through pdfinfo
    // below.
    EXPECT_EQ(prepared.pages.size(), GetParam().pages);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    SaveExport(ExportPdf(prepared), pdf);

    // The newline after the count makes the match exact: for 3 pages, "Pages: 30" does not match.
    EXPECT_TRUE(run(pdfinfo, {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(GetParam().pages))));
    // "-layout" keeps the texts of a printed line together on one line, and "-" sends the text to
    // standard output, where run reads it.
    const QString text = run(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& expected : GetParam().pdfTexts)
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in\n" << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, SampleReports,
    ::testing::Values(
        SampleCase{"Roll sheet", 3, {QStringLiteral("Roll 1"), QStringLiteral("Roll 3"), QStringLiteral("Fog lifting"),
                                     QStringLiteral("TTL SLOW -1.0"), QStringLiteral("3 frames"),
                                     QStringLiteral("Page 3 of 3")}},
        SampleCase{"Slide labels", 1, {QStringLiteral("Roll 1 / 3"), QStringLiteral("Roll 3 / 2"),
                                       QStringLiteral("24-85mm"), QStringLiteral("Aperture priority · Matrix")}},
        SampleCase{"Contact sheet", 3, {QStringLiteral("Roll 2"), QStringLiteral("1/250 f4 40mm"),
                                        QStringLiteral("Page 1 of 3")}},
        SampleCase{"Archive summary", 1, {QStringLiteral("Total: 3 rolls"), QStringLiteral("2024-06-21")}}),
    [](const ::testing::TestParamInfo<SampleCase>& info) {
        // Test names cannot hold spaces, so "Roll sheet" becomes RollSheet.
        return QString::fromLatin1(info.param.name).remove(QLatin1Char(' ')).toStdString();
    });

}  // namespace

namespace {

// Excel gets the records of the CSV as rows, numbers as number cells (with their decimals
// and sign), days as date cells, everything else as text.
TEST(SampleReportsXlsx, ArchiveSummaryRowsHoldNumbersDatesAndTexts)
{
    // The XLSX rows are compared with the CSV records of a second preparation of the same report
    // over the same data.
    const QList<QList<rktest::XlsxCell>> rows = rktest::readXlsxCells(ExportXlsx(prepareSample("Archive summary")));
    QList<QStringList> csv;
    const PreparedReport summary = prepareSample("Archive summary");
    for (qsizetype page = 0; page < summary.pages.size(); ++page)
        csv += ExportRecords(summary, page);
    // One sheet row is expected for each CSV record.
    ASSERT_EQ(rows.size(), csv.size());
    // An empty text is a blank cell: roll 2 has no frames, so no first and last day.
    EXPECT_EQ(rows[3].size(), 6);
    // Roll 1: 1, 2024-05-17, Ann Keller, F100, 400, 3 frames, 2024-05-17, 2024-05-18.
    const QList<rktest::XlsxCell>& roll = rows[2];
    // A date cell holds the number of days since 1899-12-30, and the last day of roll 1 is that
    // number plus one.
    const qint64 day = QDate(1899, 12, 30).daysTo(QDate(2024, 5, 17));
    // An empty type marks a number cell and "s" marks a text cell. Only the photographer and the
    // camera are texts here.
    const QStringList types{QString(), QString(), QStringLiteral("s"), QStringLiteral("s"), QString(), QString(),
                            QString(), QString()};
    const QStringList values{QStringLiteral("1"),   QString::number(day),   QStringLiteral("Ann Keller"),
                             QStringLiteral("F100"), QStringLiteral("400"), QStringLiteral("3"),
                             QString::number(day),   QString::number(day + 1)};
    ASSERT_EQ(roll.size(), values.size());
    for (qsizetype c = 0; c < roll.size(); ++c) {
        EXPECT_EQ(roll[c].type, types[c]) << "column " << c;
        EXPECT_EQ(roll[c].value, values[c]) << "column " << c;
    }
    // The date and the roll number are both number cells, so only their style sets the date apart.
    EXPECT_NE(roll[1].style, roll[0].style);  // the date's format
    // The row above the first roll's row begins with the heading "Roll".
    EXPECT_EQ(rows[1][0].value, QStringLiteral("Roll"));
}

struct CellCase
{
    const char* text;
    // Holds the type the cell is expected to get.
    const char* type;   // "s" a text cell, "" a number
    // Holds the value the cell is expected to store, which may differ from the text: "+0.7" is
    // stored as 0.7.
    const char* value;
};

class XlsxCells : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(XlsxCells, NumbersAreNumbersAndOtherTextsStayTexts)
{
    PreparedReport report;
    PreparedObject object;
    // A page with a single object of a single line exports to exactly one cell, so the cell's type
    // and value depend on this text alone.
    object.lines = QStringList{QString::fromUtf8(GetParam().text)};
    report.pages.append(PreparedPage{QSizeF(100, 100), {object}});
    const QList<QList<rktest::XlsxCell>> rows = rktest::readXlsxCells(ExportXlsx(report));
    ASSERT_EQ(rows.size(), 1);
    ASSERT_EQ(rows[0].size(), 1);
    EXPECT_EQ(rows[0][0].type, QLatin1String(GetParam().type));
    EXPECT_EQ(rows[0][0].value, QString::fromUtf8(GetParam().value));
}

// "007" stays text because its leading zeros would be lost as a number. "2024-02-30" stays text
// because it is no real date. The quoted text with a comma checks that CSV escaping does not leak
// into the cell.
INSTANTIATE_TEST_SUITE_P(Texts, XlsxCells,
                         ::testing::Values(CellCase{"36", "", "36"}, CellCase{"-0.3", "", "-0.3"},
                                           CellCase{"+0.7", "", "0.7"}, CellCase{"007", "s", "007"},
                                           CellCase{"1/250", "s", "1/250"}, CellCase{"f8", "s", "f8"},
                                           CellCase{"2024-02-30", "s", "2024-02-30"},
                                           CellCase{"Käse, \"Brot\"", "s", "Käse, \"Brot\""}));

}  // namespace

namespace {

// The OpenDocument text holds the texts, each page after the first starting a new page.
TEST(SampleReportsOdt, RollSheetIsAnOpenDocumentTextOfItsTexts)
{
    const QByteArray odt = ExportOdt(prepareSample("Roll sheet"));
    // The mimetype member holds the OpenDocument text type.
    EXPECT_EQ(rktest::zipMember(odt, QStringLiteral("mimetype")),
              QByteArrayLiteral("application/vnd.oasis.opendocument.text"));
    const QString content = QString::fromUtf8(rktest::zipMember(odt, QStringLiteral("content.xml")));
    for (const char* text : {"Roll 1", "Roll 3", "Fog lifting", "TTL SLOW -1.0", "Page 3 of 3"})
        EXPECT_TRUE(content.contains(QLatin1String(text))) << text;
    // At least one page break must be present. The Roll sheet has three pages, so its second and
    // third pages each need one.
    EXPECT_TRUE(content.contains(QLatin1String("fo:break-before=\"page\"")));
}

TEST(SampleReportsOdt, PicturesAreEmbedded)
{
    PreparedObject picture;
    picture.editStyle().kind = ObjectKind::Picture;
    // The image's pixel size equals the object's size in millimetres, and the check below expects
    // the stored image to keep 36 × 24 pixels.
    picture.rect = QRectF(10, 10, 36, 24);
    QImage cyan(36, 24, QImage::Format_RGB32);
    cyan.fill(Qt::darkCyan);
    picture.setPicture(cyan);
    PreparedReport report;
    report.pages.append(PreparedPage{QSizeF(100, 100), {picture}});
    const QByteArray odt = ExportOdt(report);
    const QString content = QString::fromUtf8(rktest::zipMember(odt, QStringLiteral("content.xml")));
    // The first xlink:href in content.xml names the archive member holding the picture. Reading
    // that member back as an image shows the picture is stored inside the file.
    const QRegularExpression image(QStringLiteral("xlink:href=\"([^\"]+)\""));
    const QRegularExpressionMatch match = image.match(content);
    ASSERT_TRUE(match.hasMatch()) << content.toStdString();
    const QImage stored = QImage::fromData(rktest::zipMember(odt, match.captured(1)));
    EXPECT_EQ(stored.size(), QSize(36, 24));
}

}  // namespace
