// The reports that come with the program over an archive of real data: no text prints
// over another or leaves its object or the page, no row is torn, and each sheet shows what
// a photographer files it for. The check of the pages' geometry is tested on faults of
// each kind it names.
//
// RK_RICH_ARCHIVE=<file> also writes the archive there, its pictures beside it, so that
// the reports can be looked at: rollkeeper-cli report --db <file> ...

#include "reports/data/DatabaseReportSource.h"
#include "reports/output/ExportRecords.h"
#include "reports/model/FrfFile.h"
#include "reports/model/PageGeometry.h"
#include "reports/output/ReportExports.h"
#include "reports/layout/ReportPreparer.h"

#include "ReportBuilder.h"
#include "RichArchive.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

Report sampleReport(const char* name)
{
    return LoadReport(rktest::resourcePath(QStringLiteral("reports/") + QLatin1String(name) + QStringLiteral(".frf")));
}

PreparedReport prepareRich(const Report& report)
{
    const QTemporaryDir pictures;
    const rktest::DbFixture db(rktest::richArchive(pictures.path()));
    if (const QString keep = qEnvironmentVariable("RK_RICH_ARCHIVE"); !keep.isEmpty() && !QFileInfo::exists(keep))
        rktest::createDatabase(keep, rktest::richArchive(QFileInfo(keep).absolutePath()));
    DatabaseReportSource source(db.file());
    ReportData data(source);
    return PrepareReport(report, data);
}

QString faultsOf(const PreparedReport& prepared, const PageSetup& page)
{
    QString faults;
    for (const GeometryFault& fault : CheckPageGeometry(prepared, page))
        faults += QStringLiteral("page %1: %2\n").arg(fault.page).arg(fault.message);
    return faults;
}

// The lines of the texts of one object, page by page.
QList<QStringList> linesOf(const PreparedReport& prepared, const QString& object)
{
    QList<QStringList> pages;
    for (const PreparedPage& page : prepared.pages) {
        QStringList lines;
        for (const PreparedObject& printed : page.objects) {
            if (printed.name() == object)
                lines += printed.lines;
        }
        pages.append(lines);
    }
    return pages;
}

class SampleLayout : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SampleLayout, NoTextOverAnotherOrOutOfItsPlaceAndNoRowTorn)
{
    const Report report = sampleReport(GetParam());
    const PreparedReport prepared = prepareRich(report);
    ASSERT_FALSE(prepared.pages.isEmpty());
    EXPECT_EQ(faultsOf(prepared, report.page).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, SampleLayout,
                         ::testing::Values("Roll sheet", "Contact sheet", "Slide labels", "Archive summary"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return QString::fromLatin1(info.param).remove(QLatin1Char(' ')).toStdString();
                         });

// The roll sheet of a full roll is one page; the lens and "UNKNOWN" stand on one line of
// their columns; the CSV has one record for every frame, its fields in the columns.
TEST(SampleLayout, RollSheetHoldsAFullRollOnOnePageAndAFrameInOneRecord)
{
    const PreparedReport prepared = prepareRich(sampleReport("Roll sheet"));
    const QList<QStringList> numbers = linesOf(prepared, QStringLiteral("FrameNumber"));
    ASSERT_FALSE(numbers.isEmpty());
    EXPECT_EQ(numbers[0].size(), 36);
    EXPECT_EQ(numbers[0].value(35), QStringLiteral("36"));
    EXPECT_TRUE(linesOf(prepared, QStringLiteral("Lens"))[0].contains(QStringLiteral("28-105mm f/3.5-4.5")));
    EXPECT_TRUE(linesOf(prepared, QStringLiteral("Aperture"))[0].contains(QStringLiteral("UNKNOWN")));

    QList<QStringList> frames;
    for (qsizetype page = 0; page < prepared.pages.size(); ++page) {
        for (const QStringList& record : ExportRecords(prepared, page)) {
            bool number = false;
            record.value(0).toInt(&number);
            if (number && record.size() > 10)
                frames.append(record);
        }
    }
    EXPECT_EQ(frames.size(), 36 + 12 + 5);
    for (const QStringList& frame : std::as_const(frames))
        EXPECT_EQ(frame.size(), frames[0].size()) << frame.join(QLatin1Char(',')).toStdString();
    // A comment of 255 characters, wrapped on the page, is one value.
    const QString comment = rktest::textOfLength(QStringLiteral("Kontaktabzug: Körnung sichtbar, Schärfe gut."), 255);
    qsizetype found = 0;
    for (const QStringList& frame : std::as_const(frames))
        found += frame.count(comment);
    EXPECT_EQ(found, 1);
}

// Each fault the check names, made on a page of its own: 100 × 100 mm, printable inside
// margins of 10.
struct GeometryCase
{
    const char* name;
    std::function<void(PreparedReport&)> make;
    const char* fault;  // a part of the message; empty: none
};

PreparedObject textObject(const QString& name, const QRectF& rect, const QStringList& lines, int band = 0)
{
    PreparedObject object;
    object.editStyle().name = name;
    object.editStyle().lineHeight = 4;
    object.rect = rect;
    object.lines = lines;
    object.band = band;
    return object;
}

void PrintTo(const GeometryCase& geometry, std::ostream* os)
{
    *os << geometry.name;
}

class Geometry : public ::testing::TestWithParam<GeometryCase>
{
};

TEST_P(Geometry, NamesTheFault)
{
    PreparedReport report;
    report.pages.append(PreparedPage{QSizeF(100, 100), {}});
    GetParam().make(report);
    PageSetup page;
    page.paper = PaperSize::Custom;
    page.customSize = QSizeF(100, 100);
    const QList<GeometryFault> faults = CheckPageGeometry(report, page);
    if (QLatin1String(GetParam().fault).isEmpty()) {
        EXPECT_TRUE(faults.isEmpty()) << faults.value(0).message.toStdString();
        return;
    }
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].message.contains(QLatin1String(GetParam().fault))) << faults[0].message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Geometry,
    ::testing::Values(
        GeometryCase{"Apart",
                     [](PreparedReport& r) {
                         r.pages[0].objects << textObject("A", QRectF(10, 10, 40, 5), {"Roll"})
                                            << textObject("B", QRectF(30, 10, 40, 5), {"x"}, 1);
                     },
                     ""},
        GeometryCase{"Overlap",
                     [](PreparedReport& r) {
                         r.pages[0].objects << textObject("A", QRectF(10, 10, 40, 5), {"Photographer"})
                                            << textObject("B", QRectF(20, 10, 40, 5), {"Camera"}, 1);
                     },
                     "\"A\" and \"B\" print over each other"},
        GeometryCase{"Taller",
                     [](PreparedReport& r) {
                         r.pages[0].objects << textObject("A", QRectF(10, 10, 40, 5), {"one", "two"});
                     },
                     "more lines than"},
        GeometryCase{"Wider",
                     [](PreparedReport& r) {
                         r.pages[0].objects << textObject("A", QRectF(10, 10, 8, 5), {"Photographer"});
                     },
                     "wider than its object"},
        GeometryCase{"OffThePage",
                     [](PreparedReport& r) {
                         r.pages[0].objects << textObject("A", QRectF(80, 10, 30, 5), {"Roll sheet"});
                     },
                     "printable area"},
        GeometryCase{"TornRow",
                     [](PreparedReport& r) {
                         r.pages[0].objects << textObject("Title", QRectF(10, 10, 20, 5), {"T"}, 0)
                                            << textObject("Comment", QRectF(10, 80, 20, 9), {"a", "b"}, 1);
                         r.pages.append(PreparedPage{QSizeF(100, 100), {textObject("Comment", QRectF(10, 10, 20, 5), {"c"}, 1)}});
                     },
                     "row of \"Comment\""},
        GeometryCase{"RowTallerThanAPage",
                     [](PreparedReport& r) {
                         PreparedObject header = textObject("Head", QRectF(10, 10, 20, 5), {"H"}, 0);
                         header.editStyle().bandKind = BandKind::PageHeader;
                         r.pages[0].objects << header << textObject("Comment", QRectF(10, 15, 20, 73), {"a", "b"}, 1);
                         r.pages.append(PreparedPage{QSizeF(100, 100), {textObject("Comment", QRectF(10, 10, 20, 5), {"c"}, 1)}});
                     },
                     ""}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

// The designer's preview shows the faults as warnings naming their page.
TEST(Geometry, WarningsNameThePage)
{
    PreparedReport report;
    report.pages.append(PreparedPage{QSizeF(100, 100), {}});
    report.pages.append(PreparedPage{QSizeF(100, 100), {textObject("A", QRectF(10, 10, 8, 5), {"Photographer"})}});
    PageSetup page;
    page.paper = PaperSize::Custom;
    page.customSize = QSizeF(100, 100);
    EXPECT_EQ(LayoutWarnings(report, page),
              QStringList{QStringLiteral("page 2: a line of \"A\" is wider than its object")});
}

}  // namespace
