#include "reports/data/DatabaseReportSource.h"
#include "reports/expressions/FunctionLibrary.h"
#include "reports/ReportErrors.h"
#include "reports/layout/ReportPreparer.h"
#include "reports/layout/TextMeasure.h"

#include "ReportBuilder.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

using rktest::reportOfHeight;
using rktest::rollsOf;
using rktest::textBand;

// The texts of each page from top to bottom, a text's lines joined by "/":
// "H R1 R2 P1 | H R3 P2".
QString pagesOf(const PreparedReport& prepared)
{
    QStringList pages;
    for (const PreparedPage& page : prepared.pages) {
        QList<const PreparedObject*> objects;
        for (const PreparedObject& object : page.objects) {
            if (object.kind() == ObjectKind::Text)
                objects.append(&object);
        }
        std::stable_sort(objects.begin(), objects.end(), [](const PreparedObject* a, const PreparedObject* b) {
            return a->rect.top() < b->rect.top();
        });
        QStringList texts;
        for (const PreparedObject* object : objects)
            texts << object->lines.join(QLatin1Char('/'));
        pages << texts.join(QLatin1Char(' '));
    }
    return pages.join(QStringLiteral(" | "));
}

PreparedReport prepare(const Report& report, const QList<rktest::RollRows>& rolls)
{
    const rktest::DbFixture db(rolls);
    DatabaseReportSource source(db.file());
    ReportData data(source);
    return PrepareReport(report, data);
}

// A page header and footer of 10 mm and rows of 10 mm: three rows fit a page of 50 mm.
Report listReport(double pageHeight)
{
    Report report = reportOfHeight(pageHeight);
    report.bands << textBand(BandKind::PageHeader, QStringLiteral("Header"), 10, QStringLiteral("H"))
                 << textBand(BandKind::PageFooter, QStringLiteral("Footer"), 10, QStringLiteral("P[PAGE#]/[TOTALPAGES]"))
                 << textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 10,
                             QStringLiteral("R[frDBRolls.RollNumber]"), QStringLiteral("frDBRolls"));
    return report;
}

const QList<rktest::RollRows> kSevenRolls =
    rollsOf({{"A", 0}, {"A", 0}, {"A", 0}, {"B", 0}, {"B", 0}, {"C", 0}, {"C", 0}});

}  // namespace

TEST(PrepareReport, RowsRunOnToNewPagesBetweenHeaderAndFooter)
{
    EXPECT_EQ(pagesOf(prepare(listReport(50), kSevenRolls)),
              QStringLiteral("H R1 R2 R3 P1/0 | H R4 R5 R6 P2/0 | H R7 P3/0"));
}

TEST(PrepareReport, TwoPassesKnowTheTotalOfPages)
{
    Report report = listReport(50);
    report.doublePass = true;
    EXPECT_EQ(pagesOf(prepare(report, kSevenRolls)), QStringLiteral("H R1 R2 R3 P1/3 | H R4 R5 R6 P2/3 | H R7 P3/3"));
}

TEST(PrepareReport, FooterStandsAtTheBottomOfEveryPage)
{
    const PreparedReport prepared = prepare(listReport(50), kSevenRolls);
    ASSERT_EQ(prepared.pages.size(), 3);
    for (const PreparedPage& page : prepared.pages) {
        EXPECT_EQ(page.size, QSizeF(100, 50));
        EXPECT_EQ(page.objects.last().lines, QStringList{QStringLiteral("P%1/0").arg(&page - prepared.pages.data() + 1)});
        EXPECT_EQ(page.objects.last().rect, QRectF(0, 40, 100, 10));
    }
}

TEST(PrepareReport, HeaderAndFooterLeaveOutTheFirstOrLastPageWhenAsked)
{
    Report report = listReport(50);
    report.bands[0].options.printOnFirstPage = false;
    report.bands[1].options.printOnLastPage = false;
    EXPECT_EQ(pagesOf(prepare(report, kSevenRolls)), QStringLiteral("R1 R2 R3 R4 P1/0 | H R5 R6 R7"));
}

// Group headers open and footers close each run of rows with the same photographer; the
// footer's aggregates count that run, the master footer's the whole report, and both
// show the fields of the last row they close.
TEST(PrepareReport, GroupsWithTheirSumsAndCounts)
{
    Report report = reportOfHeight(500);
    ReportBand group = textBand(BandKind::GroupHeader, QStringLiteral("Group1"), 5, QStringLiteral("G[frDBRolls.Photographer]"));
    group.groupExpression = QStringLiteral("frDBRolls.Photographer");
    report.bands << group
                 << textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 5, QStringLiteral("R[frDBRolls.RollNumber]"),
                             QStringLiteral("frDBRolls"))
                 << textBand(BandKind::GroupFooter, QStringLiteral("GroupFooter1"), 5,
                             QStringLiteral("S[SUM(frDBRolls.RollNumber)] C[COUNT(MasterData1)] M[MAX(frDBRolls.RollNumber)] A[AVG(frDBRolls.RollNumber)] E[frDBRolls.Photographer][frDBRolls.RollNumber]"))
                 << textBand(BandKind::MasterFooter, QStringLiteral("MasterFooter1"), 5,
                             QStringLiteral("T[SUM(frDBRolls.RollNumber)] L[MIN(frDBRolls.RollNumber)] [frDBRolls.RollNumber]"));
    EXPECT_EQ(pagesOf(prepare(report, kSevenRolls)),
              QStringLiteral("GA R1 R2 R3 S6 C3 M3 A2 EA3 GB R4 R5 S9 C2 M5 A4.5 EB5 GC R6 R7 S13 C2 M7 A6.5 EC7 T28 L1 7"));
}

TEST(PrepareReport, EachGroupOnANewPage)
{
    Report report = reportOfHeight(500);
    ReportBand group = textBand(BandKind::GroupHeader, QStringLiteral("Group1"), 5, QStringLiteral("G[frDBRolls.Photographer]"));
    group.groupExpression = QStringLiteral("frDBRolls.Photographer");
    group.options.startNewPage = true;
    report.bands << group
                 << textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 5, QStringLiteral("R[frDBRolls.RollNumber]"),
                             QStringLiteral("frDBRolls"));
    EXPECT_EQ(pagesOf(prepare(report, kSevenRolls)), QStringLiteral("GA R1 R2 R3 | GB R4 R5 | GC R6 R7"));
}

// The frames follow their roll; a detail footer counts the roll's frames, the line
// number counts the rows of the band; a roll without frames shows no detail header or
// footer when they hide if empty.
TEST(PrepareReport, DetailsFollowTheirMasterRow)
{
    Report report = reportOfHeight(500);
    ReportBand detail = textBand(BandKind::DetailData, QStringLiteral("DetailData1"), 5,
                                 QStringLiteral("F[LINE#]:[frDBFrames.FrameNumber] [frDBFrames.ShutterSpeed]"),
                                 QStringLiteral("frDBFrames"));
    detail.options.hideIfEmpty = true;
    report.bands << textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 5,
                             QStringLiteral("R[LINE#]:[DB.Rolls.RollNumber]"), QStringLiteral("DB.Rolls"))
                 << textBand(BandKind::DetailHeader, QStringLiteral("DetailHeader1"), 5, QStringLiteral("DH"))
                 << detail
                 << textBand(BandKind::DetailFooter, QStringLiteral("DetailFooter1"), 5,
                             QStringLiteral("DF[COUNT(DetailData1)]"));
    EXPECT_EQ(pagesOf(prepare(report, rollsOf({{"A", 2}, {"A", 0}, {"B", 1}}))),
              QStringLiteral("R1:1 DH F1:1 1/125 F2:2 1/250 DF2 R2:2 R3:3 DH F1:1 1/125 DF1"));
}

// A master row that keeps together moves with its frames to the next page instead of
// being cut; one that does not is cut.
TEST(PrepareReport, KeepTogetherMovesARowWithItsDetails)
{
    Report report = reportOfHeight(40);
    report.bands << textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 10,
                             QStringLiteral("R[frDBRolls.RollNumber]"), QStringLiteral("frDBRolls"))
                 << textBand(BandKind::DetailData, QStringLiteral("DetailData1"), 10,
                             QStringLiteral("F[frDBFrames.FrameNumber]"), QStringLiteral("frDBFrames"));
    const auto rolls = rollsOf({{"A", 1}, {"A", 2}});
    EXPECT_EQ(pagesOf(prepare(report, rolls)), QStringLiteral("R1 F1 R2 F1 | F2"));
    report.bands[0].options.keepTogether = true;
    EXPECT_EQ(pagesOf(prepare(report, rolls)), QStringLiteral("R1 F1 | R2 F1 F2"));
}

TEST(PrepareReport, HeaderRepeatsOnEveryPageItRunsOn)
{
    Report report = listReport(50);
    report.bands.removeAt(1);  // no page footer
    ReportBand header = textBand(BandKind::MasterHeader, QStringLiteral("MasterHeader1"), 10, QStringLiteral("MH"));
    header.options.repeatHeader = true;
    report.bands.insert(1, header);
    report.bands << textBand(BandKind::MasterFooter, QStringLiteral("MasterFooter1"), 10, QStringLiteral("MF"));
    EXPECT_EQ(pagesOf(prepare(report, kSevenRolls)), QStringLiteral("H MH R1 R2 R3 | H MH R4 R5 R6 | H MH R7 MF"));
}

// NEWPAGENOW ends the page as soon as its band is placed and goes on on the next page
// below its header and the column header that repeats, never over them.
TEST(PrepareReport, NewPageNowGoesOnBelowTheHeaders)
{
    const TRKFunctionLibrary library;
    const FunctionLibraryRegistration registration(library);
    Report report = reportOfHeight(500);
    report.page.margins = QMarginsF(10, 20, 10, 20);
    ReportBand columns = textBand(BandKind::MasterHeader, QStringLiteral("MasterHeader1"), 6, QStringLiteral("MH"));
    columns.options.repeatHeader = true;
    report.bands << textBand(BandKind::PageHeader, QStringLiteral("Header"), 8, QStringLiteral("H")) << columns
                 << textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 10,
                             QStringLiteral("R[frDBRolls.RollNumber][IF(frDBRolls.RollNumber = 2, COPY(NEWPAGENOW(), 1, 0), '')]"),
                             QStringLiteral("frDBRolls"));
    const PreparedReport prepared = prepare(report, rollsOf({{"A", 0}, {"A", 0}, {"A", 0}}));
    EXPECT_EQ(pagesOf(prepared), QStringLiteral("H MH R1 R2 | H MH R3"));
    ASSERT_EQ(prepared.pages.size(), 2);
    ASSERT_EQ(prepared.pages[1].objects.size(), 3);
    EXPECT_EQ(prepared.pages[1].objects[2].rect, QRectF(10, 34, 100, 10));
    EXPECT_TRUE(prepared.pages[1].objects[1].repeated);
}

// A row of texts that does not fit what is left of the page moves to the next page
// whole, never one text here and the others there; only a row taller than a whole page is
// cut, every text of it between the same two lines, and its parts stay one printed band.
TEST(PrepareReport, ARowMovesWholeAndOnlyARowTallerThanAPageIsCut)
{
    Report report = reportOfHeight(60);
    ReportBand row = textBand(BandKind::MasterData, QStringLiteral("Row"), 5, QStringLiteral("[frDBRolls.RollNumber]"),
                              QStringLiteral("frDBRolls"));
    row.objects[0].rect.setWidth(10);
    ReportObject comment = row.objects[0];
    comment.name = QStringLiteral("Comment");
    comment.rect = QRectF(10, 0, 90, 5);
    comment.text = QStringLiteral("[frDBRolls.Photographer]");
    comment.wordWrap = comment.stretch = true;
    row.objects << comment;
    row.options.stretch = true;
    report.bands << row;
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << QStringLiteral("line %1").arg(i);
    const QString tall = lines.join(QLatin1Char('\n'));
    const PreparedReport prepared =
        prepare(report, rollsOf({{"a\nb\nc\nd\ne\nf\ng\nh\ni\nj", 0}, {"k\nl\nm\nn\no\np\nq", 0}, {tall, 0}}));
    const double lineHeight = LineHeight(FontSpec());
    const int perPage = static_cast<int>((60 - kTextPadding) / lineHeight);
    ASSERT_GE(prepared.pages.size(), 3);
    // Roll 2 does not fit below roll 1: both its texts are on page 2.
    EXPECT_TRUE(pagesOf(prepared).startsWith(QStringLiteral("1 a/b/c/d/e/f/g/h/i/j | 2 k/l/m/n/o/p/q | 3 line 1/")));
    // Roll 3 is taller than a page: cut after as many lines as fit, its parts one band.
    const QList<PreparedObject>& third = prepared.pages[2].objects;
    ASSERT_EQ(third.size(), 2);
    EXPECT_EQ(third[1].lines, lines.mid(0, perPage));
    EXPECT_EQ(prepared.pages[3].objects.value(0).band, third[0].band);
}

// A text that does not fit an object that cannot grow is cut at a whole line with "…", or
// shown smaller where the object shrinks; a line too wide without word wrap is cut too.
struct FitCase
{
    const char* name;
    const char* text;
    bool wordWrap;
    bool shrink;
    int lines;  // shown; 0: all of the text, smaller
    bool cut;   // the last line shown ends in "…"
};

void PrintTo(const FitCase& fit, std::ostream* os)
{
    *os << fit.name;
}

class FittedText : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FittedText, StaysInsideItsObject)
{
    Report report = reportOfHeight(100);
    ReportBand band = textBand(BandKind::ReportTitle, QStringLiteral("Title"), 10, QString::fromUtf8(GetParam().text));
    band.objects[0].rect = QRectF(0, 0, 30, 2 * LineHeight(FontSpec()) + 2 * kTextPadding);
    band.objects[0].wordWrap = GetParam().wordWrap;
    band.objects[0].shrink = GetParam().shrink;
    report.bands << band;
    const PreparedReport prepared = prepare(report, {});
    ASSERT_EQ(prepared.pages.value(0).objects.size(), 1);
    const PreparedObject& shown = prepared.pages[0].objects[0];
    const QString text = QString::fromUtf8(GetParam().text);
    if (GetParam().lines == 0) {
        EXPECT_LT(shown.font().size, FontSpec().size);
        EXPECT_EQ(shown.joinedText(), text);
    } else {
        ASSERT_EQ(shown.lines.size(), GetParam().lines);
        EXPECT_EQ(shown.lines.last().endsWith(QChar(0x2026)), GetParam().cut);
        QString joined = shown.joinedText();
        if (GetParam().cut)
            joined.chop(1);
        EXPECT_TRUE(text.startsWith(joined)) << joined.toStdString();
        EXPECT_EQ(shown.font().size, FontSpec().size);
    }
    for (const QString& line : shown.lines)
        EXPECT_LE(TextWidth(line, shown.font()), 30 - 2 * kTextPadding + 1e-6) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FittedText,
    ::testing::Values(FitCase{"Fits", "fill flash", true, false, 1, false},
                      FitCase{"CutAtALine", "one two three four five six seven eight nine ten", true, false, 2, true},
                      FitCase{"TooWide", "Maximilian Müller-Lüdenscheidt", false, false, 1, true},
                      FitCase{"Shrinks", "one two three four five six seven eight nine ten", true, true, 0, false}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// Filled across, the columns of a page take the rows one beside the other, a row at a
// time; the master row above them spans the page.
TEST(PrepareReport, ColumnsFilledAcrossTakeTheRowsSideBySide)
{
    Report report = reportOfHeight(100);
    report.page.columns = 3;
    report.page.columnOrder = ColumnOrder::Across;
    report.bands << textBand(BandKind::MasterData, QStringLiteral("Roll"), 10, QStringLiteral("R[frDBRolls.RollNumber]"),
                             QStringLiteral("frDBRolls"))
                 << textBand(BandKind::DetailData, QStringLiteral("Frame"), 10, QStringLiteral("F[frDBFrames.FrameNumber]"),
                             QStringLiteral("frDBFrames"));
    report.bands[1].objects[0].rect.setWidth(30);
    const PreparedReport prepared = prepare(report, rollsOf({{"A", 4}}));
    ASSERT_EQ(prepared.pages.size(), 1);
    QStringList placed;
    for (const PreparedObject& object : prepared.pages[0].objects)
        placed << QStringLiteral("%1@%2,%3").arg(object.lines.join(QString())).arg(object.rect.x(), 0, 'f', 1).arg(object.rect.y());
    const double column = 100.0 / 3;
    EXPECT_EQ(placed, QStringList({QStringLiteral("R1@0.0,0"), QStringLiteral("F1@0.0,10"),
                                   QStringLiteral("F2@%1,10").arg(column, 0, 'f', 1),
                                   QStringLiteral("F3@%1,10").arg(2 * column, 0, 'f', 1), QStringLiteral("F4@0.0,20")}));
}

// A stretching band taller than what is left of the page moves to the next one whole;
// taller than a whole page, it goes on over the pages, its text cut between two lines.
TEST(PrepareReport, StretchedTextContinuesOnTheNextPage)
{
    Report report = reportOfHeight(100);
    report.bands << textBand(BandKind::ReportTitle, QStringLiteral("Title1"), 40, QStringLiteral("T"));
    ReportBand summary = textBand(BandKind::ReportSummary, QStringLiteral("Summary1"), 5, {});
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("L%1").arg(i);
    summary.objects[0].text = lines.join(QLatin1Char('\n'));
    summary.objects[0].stretch = true;
    summary.options.stretch = true;
    report.bands << summary;
    const PreparedReport prepared = prepare(report, {});

    const double lineHeight = LineHeight(FontSpec());
    const int perPage = static_cast<int>((100 - kTextPadding) / lineHeight);
    QStringList pages{QStringLiteral("T")};
    for (int done = 0; done < lines.size(); done += perPage)
        pages << lines.mid(done, perPage).join(QLatin1Char('/'));
    EXPECT_EQ(pagesOf(prepared), pages.join(QStringLiteral(" | ")));
    EXPECT_GE(prepared.pages.size(), 2);
}

// Data bands run down one column after the other, then on to the next page; the summary
// spans the page below the columns.
TEST(PrepareReport, RowsRunDownThePagesColumns)
{
    Report report = listReport(50);
    report.page.columns = 2;
    report.page.columnGap = 10;
    report.bands << textBand(BandKind::ReportSummary, QStringLiteral("Summary1"), 5, QStringLiteral("S"));
    const PreparedReport prepared = prepare(report, kSevenRolls);
    ASSERT_EQ(prepared.pages.size(), 2);
    QStringList placed;
    for (const PreparedPage& page : prepared.pages) {
        for (const PreparedObject& object : page.objects)
            placed << QStringLiteral("%1@%2,%3").arg(object.lines.join(QLatin1Char('/'))).arg(object.rect.x()).arg(object.rect.y());
    }
    EXPECT_EQ(placed.join(QLatin1Char(' ')),
              QStringLiteral("H@0,0 R1@0,10 R2@0,20 R3@0,30 R4@55,10 R5@55,20 R6@55,30 P1/0@0,40 "
                             "H@0,0 R7@0,10 S@0,20 P2/0@0,40"));
}

// However far the rows of a page got in its columns, its header stands at the top and its
// footer at the foot: also on a last page whose row of columns is part filled (a contact
// sheet's roll of five frames) and on a page whose rows leave the columns part empty.
struct PageFrameCase
{
    const char* name;
    int columns;
    ColumnOrder order;
    double rowHeight;  // the master rows'; the frames take 10 mm and a third of the width
    int rolls;
    int framesPerRoll;
    bool footerOnFirstPage;
};

void PrintTo(const PageFrameCase& layout, std::ostream* os)
{
    *os << layout.name;
}

class PageFrame : public ::testing::TestWithParam<PageFrameCase>
{
};

TEST_P(PageFrame, HeaderAtTheTopAndFooterAtTheFootOfEveryPage)
{
    const PageFrameCase& layout = GetParam();
    Report report = listReport(100);
    report.page.columns = layout.columns;
    report.page.columnOrder = layout.order;
    report.bands[1].options.printOnFirstPage = layout.footerOnFirstPage;
    report.bands[2].height = layout.rowHeight;
    report.bands[2].objects[0].rect.setHeight(layout.rowHeight);
    ReportBand frames = textBand(BandKind::DetailData, QStringLiteral("Frame"), 10,
                                 QStringLiteral("F[frDBFrames.FrameNumber]"), QStringLiteral("frDBFrames"));
    frames.objects[0].rect.setWidth(30);
    report.bands << frames;
    const PreparedReport prepared =
        prepare(report, rollsOf(QList<QPair<QString, int>>(layout.rolls, {QStringLiteral("A"), layout.framesPerRoll})));
    ASSERT_GE(prepared.pages.size(), 2);
    for (qsizetype page = 0; page < prepared.pages.size(); ++page) {
        qsizetype footers = 0;
        for (const PreparedObject& object : prepared.pages[page].objects) {
            if (object.name() == QLatin1String("HeaderText"))
                EXPECT_EQ(object.rect.y(), 0) << "page " << page + 1;
            if (object.name() == QLatin1String("FooterText")) {
                EXPECT_EQ(object.rect.y(), 90) << "page " << page + 1;
                ++footers;
            }
        }
        EXPECT_EQ(footers, page > 0 || layout.footerOnFirstPage ? 1 : 0) << "page " << page + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageFrame,
    ::testing::Values(
        // 21 frames fill the first page in rows of three; the last page has a row of two.
        PageFrameCase{"AcrossLastRowPartFilled", 3, ColumnOrder::Across, 10, 1, 23, true},
        // Five rows of 15 mm fill a column to 85 mm; the last page ends in its second column.
        PageFrameCase{"DownColumnsPartFilled", 2, ColumnOrder::Down, 15, 17, 0, true},
        PageFrameCase{"DownColumnsWithoutFirstFooter", 2, ColumnOrder::Down, 15, 11, 0, false}),
    [](const ::testing::TestParamInfo<PageFrameCase>& info) { return std::string(info.param.name); });

TEST(PrepareReport, ChildBandsFollowTheirBand)
{
    Report report = reportOfHeight(500);
    ReportBand master = textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 5, QStringLiteral("R[frDBRolls.RollNumber]"),
                                 QStringLiteral("frDBRolls"));
    master.child = QStringLiteral("Child1");
    report.bands << master << textBand(BandKind::Child, QStringLiteral("Child1"), 5, QStringLiteral("c[frDBRolls.Photographer]"));
    EXPECT_EQ(pagesOf(prepare(report, rollsOf({{"A", 0}, {"B", 0}}))), QStringLiteral("R1 cA R2 cB"));
}

// Layouts that cannot work still end: bands that fit no page are placed where they
// are, a stretching text moves on line by line, a child that leads back to its band
// stops.
TEST(PrepareReport, LayoutsThatCannotFitStillEnd)
{
    Report report = listReport(50);
    report.page.margins = QMarginsF(0, 30, 0, 30);
    ReportBand summary = textBand(BandKind::ReportSummary, QStringLiteral("Summary1"), 5, QStringLiteral("a\nb\nc"));
    summary.options.stretch = true;
    summary.objects[0].stretch = true;
    summary.child = QStringLiteral("Summary1");
    report.bands << summary;
    const PreparedReport prepared = prepare(report, rollsOf({{"A", 0}, {"A", 0}}));
    EXPECT_EQ(pagesOf(prepared).count(QStringLiteral("R")), 2);
    EXPECT_GE(prepared.pages.size(), 3);
    EXPECT_LE(prepared.pages.size(), 20);
}

TEST(PrepareReport, ReportQueriesAndVariablesAreThere)
{
    Report report = reportOfHeight(500);
    report.queries.append({QStringLiteral("Shots"), QStringLiteral("DB.DB"),
                           QStringLiteral("SELECT count(*) AS Frames, max(RollNumber) AS LastRoll FROM Frames")});
    report.variables.append({QStringLiteral("PerRoll"), QStringLiteral("Shots.Frames / Shots.LastRoll")});
    report.bands << textBand(BandKind::ReportTitle, QStringLiteral("Title1"), 5, QStringLiteral("[Shots.\"Frames\"] [PerRoll]"));
    EXPECT_EQ(pagesOf(prepare(report, rollsOf({{"A", 3}, {"B", 4}}))), QStringLiteral("7 3.5"));
}

struct FailingCase
{
    const char* name;
    const char* text;
    const char* dataSet;
    const char* fault;
};

class FailingReport : public ::testing::TestWithParam<FailingCase>
{
};

TEST_P(FailingReport, SaysWhatAndWhere)
{
    Report report = reportOfHeight(100);
    report.bands << textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 5, QString::fromUtf8(GetParam().text),
                             QString::fromUtf8(GetParam().dataSet));
    const rktest::DbFixture db(rollsOf({{"A", 0}, {"B", 0}}));
    DatabaseReportSource source(db.file());
    ReportData data(source);
    try {
        PrepareReport(report, data, QStringLiteral("/reports/Roll sheet.frf"));
        FAIL() << "prepared";
    } catch (const ERKError& error) {
        EXPECT_EQ(error.message().toStdString(), GetParam().fault);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingReport,
    ::testing::Values(
        FailingCase{"SyntaxError", "R[frDBRolls.RollNumber +]", "frDBRolls",
                    "/reports/Roll sheet.frf: band \"MasterData1\", object \"MasterData1Text\", column 25: the "
                    "expression ends too early"},
        FailingCase{"UnknownField", "R[frDBRolls.Roll]", "frDBRolls",
                    "/reports/Roll sheet.frf: band \"MasterData1\", object \"MasterData1Text\", column 3: unknown name "
                    "frDBRolls.Roll"},
        FailingCase{"UnknownDataSet", "R", "BaseView2.Rolls", "band \"MasterData1\": there is no data set \"BaseView2.Rolls\""},
        FailingCase{"UnknownAggregateBand", "[SUM(1, Nowhere)]", "frDBRolls",
                    "/reports/Roll sheet.frf: band \"MasterData1\", object \"MasterData1Text\", column 2: there is no "
                    "band \"Nowhere\""},
        // Rolls 1 and 2: the second row's total lies one past the whole numbers.
        FailingCase{"SumBeyondTheWholeNumbers", "[SUM(frDBRolls.RollNumber * 4611686018427387903)]", "frDBRolls",
                    "/reports/Roll sheet.frf: band \"MasterData1\", object \"MasterData1Text\", column 2: the whole "
                    "number would lie outside -9223372036854775808 to 9223372036854775807"},
        FailingCase{"ProductBeyondTheWholeNumbers", "[frDBRolls.RollNumber * 9223372036854775807]", "frDBRolls",
                    "/reports/Roll sheet.frf: band \"MasterData1\", object \"MasterData1Text\", column 23: the whole "
                    "number would lie outside -9223372036854775808 to 9223372036854775807"}),
    [](const ::testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.name); });

// A long report prints the same objects over and over: each printing of a report object
// shares that object's style, and a text shown again shares the lines it was broken into
// (so a prepared archive takes room for what differs from row to row only).
TEST(PrepareReport, PrintingsOfAnObjectShareTheirStyleAndRepeatedTextsTheirLines)
{
    Report report = reportOfHeight(500);
    report.bands << textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 5,
                             QStringLiteral("[frDBRolls.Photographer]"), QStringLiteral("frDBRolls"));
    report.bands[0].objects[0].wordWrap = true;
    const PreparedReport prepared = prepare(report, rollsOf({{"A", 0}, {"A", 0}, {"B", 0}}));
    ASSERT_EQ(prepared.pages.size(), 1);
    const QList<PreparedObject>& rows = prepared.pages[0].objects;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(&rows[0].style(), &rows[2].style());
    EXPECT_EQ(rows[0].lines.constData(), rows[1].lines.constData());
    EXPECT_EQ(rows[2].lines, QStringList{QStringLiteral("B")});
}

// Reports of several data chains and totals known before their rows: each case's bands,
// whether it is prepared twice, and the pages it gives over rolls 1 (one frame), 2 and 3
// (no frames).
struct ChainCase
{
    const char* name;
    std::function<QList<ReportBand>()> bands;
    bool doublePass;
    const char* pages;
};

class ChainedReport : public ::testing::TestWithParam<ChainCase>
{
};

TEST_P(ChainedReport, PrintsEveryChainWithItsTotals)
{
    Report report = reportOfHeight(500);
    report.bands = GetParam().bands();
    report.doublePass = GetParam().doublePass;
    EXPECT_EQ(pagesOf(prepare(report, rollsOf({{"A", 1}, {"A", 0}, {"B", 0}}))), QString::fromUtf8(GetParam().pages));
}

ReportBand masterOf(const QString& name, const QString& text)
{
    return textBand(BandKind::MasterData, name, 5, text, QStringLiteral("frDBRolls"));
}

QList<ReportBand> titleAndRolls()
{
    return {textBand(BandKind::ReportTitle, QStringLiteral("Title1"), 5,
                     QStringLiteral("T[SUM(frDBRolls.RollNumber)] [COUNT(MasterData1)]")),
            masterOf(QStringLiteral("MasterData1"), QStringLiteral("R[frDBRolls.RollNumber]"))};
}

QList<ReportBand> twoChains()
{
    return {masterOf(QStringLiteral("MasterData1"), QStringLiteral("R[frDBRolls.RollNumber]")),
            textBand(BandKind::DetailData, QStringLiteral("DetailData1"), 5, QStringLiteral("F[frDBFrames.FrameNumber]"),
                     QStringLiteral("frDBFrames")),
            textBand(BandKind::MasterFooter, QStringLiteral("MasterFooter1"), 5, QStringLiteral("C[COUNT(MasterData1)]")),
            textBand(BandKind::MasterHeader, QStringLiteral("MasterHeader2"), 5,
                     QStringLiteral("H[SUM(frDBRolls.RollNumber)]")),
            masterOf(QStringLiteral("MasterData2"), QStringLiteral("S[frDBRolls.RollNumber]")),
            textBand(BandKind::MasterFooter, QStringLiteral("MasterFooter2"), 5,
                     QStringLiteral("D[COUNT(MasterData2)] [SUM(frDBRolls.RollNumber)]"))};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainedReport,
    ::testing::Values(ChainCase{"TitleTotalsOfOnePassAreNotKnownYet", titleAndRolls, false, "T0 0 R1 R2 R3"},
                      ChainCase{"TitleShowsTheFirstPassTotals", titleAndRolls, true, "T6 3 R1 R2 R3"},
                      ChainCase{"SecondMasterAfterTheFirst", twoChains, false, "R1 F1 R2 R3 C3 H0 S1 S2 S3 D3 6"},
                      ChainCase{"MasterHeaderShowsTheFirstPassTotals", twoChains, true,
                                "R1 F1 R2 R3 C3 H6 S1 S2 S3 D3 6"}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// The first pages of a long report can be shown while the rest is prepared: once the
// pages are counted, each step finishes a page as the whole preparation makes it.
TEST(ReportPreparation, FinishesThePagesOneAfterTheOtherOnceTheyAreCounted)
{
    Report report = listReport(50);
    report.doublePass = true;
    const rktest::DbFixture db(kSevenRolls);
    DatabaseReportSource source(db.file());
    ReportData data(source);
    ReportPreparation preparation(report, data);
    while (preparation.counting())
        ASSERT_TRUE(preparation.step());
    EXPECT_TRUE(preparation.report().pages.isEmpty());
    ASSERT_TRUE(preparation.step());
    ASSERT_EQ(preparation.pagesDone(), 1);
    PreparedReport first;
    first.pages << preparation.report().pages.constFirst();
    EXPECT_EQ(pagesOf(first), QStringLiteral("H R1 R2 R3 P1/3"));
    EXPECT_LT(preparation.report().pages.size(), 3);
    while (preparation.step()) {
    }
    EXPECT_EQ(pagesOf(preparation.take()), QStringLiteral("H R1 R2 R3 P1/3 | H R4 R5 R6 P2/3 | H R7 P3/3"));
}

// The counting pass lays out only what decides a band's height; the pages it counts are
// the pages made, also when a band is cut between its lines or a text ends a page.
class CountedReport : public testing::TestWithParam<std::function<void(Report&)>>
{
};

TEST_P(CountedReport, KnowsHowManyPagesItHas)
{
    const TRKFunctionLibrary library;
    const FunctionLibraryRegistration registration(library);
    Report report = reportOfHeight(100);
    report.doublePass = true;
    report.bands << textBand(BandKind::PageFooter, QStringLiteral("Footer"), 10, QStringLiteral("P[PAGE#]/[TOTALPAGES]"));
    GetParam()(report);
    const PreparedReport prepared = prepare(report, rollsOf({{"A", 0}, {"A", 0}, {"A", 0}, {"B", 0}}));
    ASSERT_GE(prepared.pages.size(), 2);
    const QString total = QStringLiteral("/%1").arg(prepared.pages.size());
    for (const PreparedPage& page : prepared.pages) {
        const auto footer = std::find_if(page.objects.begin(), page.objects.end(), [](const PreparedObject& object) {
            return object.lines.value(0).startsWith(QLatin1Char('P'));
        });
        ASSERT_NE(footer, page.objects.end());
        EXPECT_TRUE(footer->lines.value(0).endsWith(total)) << footer->lines.value(0).toStdString();
    }
}

// A row band of 30 mm whose stretching text is short; beside it a text of 40 lines in a
// frame of 40 mm that does not stretch: cut with the band where the page ends, the rest of
// its lines run on over the next pages.
void stretchedRows(Report& report, const QString& stretching)
{
    ReportBand rows = textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 30, stretching,
                               QStringLiteral("frDBRolls"));
    rows.options.stretch = true;
    rows.objects[0].stretch = true;
    rows.objects[0].rect.setWidth(50);
    ReportObject beside = rows.objects[0];
    beside.name = QStringLiteral("Beside");
    beside.stretch = false;
    beside.rect = QRectF(50, 0, 50, 40);
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("B%1").arg(i);
    beside.text = lines.join(QLatin1Char('\n'));
    rows.objects << beside;
    report.bands << rows;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CountedReport,
    testing::Values([](Report& report) { stretchedRows(report, QStringLiteral("R[frDBRolls.RollNumber]")); },
                    [](Report& report) {
                        stretchedRows(report, QStringLiteral("R[frDBRolls.RollNumber]\nmore\nlines\nof\ntext"));
                    },
                    [](Report& report) {
                        report.bands << textBand(BandKind::MasterData, QStringLiteral("MasterData1"), 10,
                                                 QStringLiteral("R[IF(frDBRolls.RollNumber = 2, COPY(NEWPAGENOW(), 1, 0), '')]"),
                                                 QStringLiteral("frDBRolls"));
                    }));
