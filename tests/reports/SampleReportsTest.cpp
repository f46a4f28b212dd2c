// The reports that come with the program, over a small archive: their text and CSV
// exports are the golden files' bytes, and their PDFs have the pages and show the texts
// a reader expects.

#include "reports/DatabaseReportSource.h"
#include "reports/FrfFile.h"
#include "reports/ReportExports.h"
#include "reports/ReportPreparer.h"

#include "ReportBuilder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString sampleReportPath(const char* name)
{
    return QStringLiteral(RK_RESOURCES_DIR "/reports/") + QLatin1String(name) + QStringLiteral(".frf");
}

// Rolls 1 and 3 with frames whose every column is filled, roll 2 without frames.
QList<rktest::RollRows> archiveRows()
{
    QList<rktest::RollRows> rolls = rktest::rollsOf({{"Ann Keller", 3}, {"Ben Ito", 0}, {"Ann Keller", 2}});
    const QDate days[] = {QDate(2024, 5, 17), QDate(2024, 6, 2), QDate(2024, 6, 20)};
    for (int r = 0; r < rolls.size(); ++r) {
        rolls[r].roll.Date = days[r];
        rolls[r].roll.Comment = QStringLiteral("Roll comment %1").arg(r + 1);
        for (StoredFrame& frame : rolls[r].frames) {
            frame.Lens = QStringLiteral("24-85mm");
            frame.Focal = QStringLiteral("%1mm").arg(20 + 10 * frame.FrameNumber);
            frame.MaxAperture = QStringLiteral("f2.8");
            frame.ExposureMode = frame.FrameNumber % 2 ? QStringLiteral("Aperture priority") : QStringLiteral("Manual");
            frame.MeterMode = QStringLiteral("Matrix");
            frame.ExposureValueDiff = QStringLiteral("-0.3");
            frame.ExposureComp = QStringLiteral("+0.7");
            frame.FlashType = frame.FrameNumber == 2 ? QStringLiteral("TTL") : QStringLiteral("OFF");
            frame.FlashMode = frame.FrameNumber == 2 ? QStringLiteral("SLOW") : QString();
            frame.FlashComp = frame.FrameNumber == 2 ? QStringLiteral("-1.0") : QString();
            frame.Date = days[r].addDays(frame.FrameNumber / 2);
            frame.Comment = frame.FrameNumber == 1 ? QStringLiteral("Fog lifting") : QString();
        }
    }
    return rolls;
}

PreparedReport prepareSample(const char* name)
{
    const rktest::DbFixture db(archiveRows());
    DatabaseReportSource source(db.file());
    ReportData data(source);
    return PrepareReport(LoadReport(sampleReportPath(name)), data);
}

QString goldenPath(const QString& name)
{
    return rktest::fixturePath(QStringLiteral("reports/samples/") + name);
}

// Compares with a golden file; RK_UPDATE_GOLDEN=1 writes it instead.
void expectGolden(const QByteArray& bytes, const QString& name)
{
    if (qEnvironmentVariableIsSet("RK_UPDATE_GOLDEN"))
        rktest::writeFile(goldenPath(name), bytes);
    EXPECT_EQ(bytes.toStdString(), rktest::readFile(goldenPath(name)).toStdString()) << name.toStdString();
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct SampleCase
{
    const char* name;
    int pages;
    QStringList pdfTexts;  // texts pdftotext finds in the PDF
};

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
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
    const PreparedReport prepared = prepareSample(GetParam().name);
    EXPECT_EQ(prepared.pages.size(), GetParam().pages);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    SaveExport(ExportPdf(prepared), pdf);

    EXPECT_TRUE(run(pdfinfo, {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(GetParam().pages))));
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
        return QString::fromLatin1(info.param.name).remove(QLatin1Char(' ')).toStdString();
    });

}  // namespace
