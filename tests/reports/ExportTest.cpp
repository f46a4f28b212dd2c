/*
 * Tests the report exports and the prepared-report file. Text, CSV, HTML and RTF are compared with
 * golden files; a PDF is checked with the pdftotext and pdffonts tools. Most tests start from
 * sampleReport, which fills a database fixture with three rolls, loads the rolls report definition
 * and prepares it. Others build PreparedPage objects by hand to test one rule of rendering or
 * table export. Rendering checks place millimetres on pixels by dpi/25.4; at 254 dpi that is 10
 * dots a millimetre.
 */
#include "reports/data/DatabaseReportSource.h"
#include "reports/model/FrfFile.h"
#include "reports/ReportErrors.h"
#include "reports/output/ReportExports.h"
#include "reports/output/ReportFormats.h"
#include "reports/layout/ReportPreparer.h"
#include "reports/output/ReportRenderer.h"
#include "reports/layout/TextMeasure.h"

#include "ReportBuilder.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using rktest::fixturePath;

// The sample report of the fixtures over three rolls: a title, a page header and
// footer, rolls with their frames, a summary.
PreparedReport sampleReport(const QString& pictureFile = {})
{
    // The second name holds a comma and quotes, which the CSV and text exports must escape.
    QList<rktest::RollRows> rolls = rktest::rollsOf({{"Ann", 2}, {"Ben, \"Jr\"", 0}, {"Ann", 3}});
    rolls[0].roll.Comment = QStringLiteral("Harbour, morning");
    rolls[0].roll.Date = QDate(2024, 5, 17);
    // pictureFile is empty by default, giving no picture. The next frame names a path that does
    // not exist and must come out as an empty frame.
    rolls[2].frames[1].PictureFileName = pictureFile;
    rolls[2].frames[2].PictureFileName = QStringLiteral("/no/such/scan.tif");
    // The database fixture ends with this function, so everything the tests check must already be
    // in the prepared report it returns.
    const rktest::DbFixture db(rolls);
    DatabaseReportSource source(db.file());
    ReportData data(source);
    return PrepareReport(LoadReport(fixturePath(QStringLiteral("reports/Rolls.frf"))), data);
}

QString goldenPath(const char* name)
{
    return fixturePath(QStringLiteral("reports/") + QLatin1String(name));
}

// Compares with a golden file; RK_UPDATE_GOLDEN=1 writes it instead.
void expectGolden(const QByteArray& bytes, const char* name)
{
    // With the variable set, the golden file is first rewritten from the output, so the comparison
    // after it passes by construction.
    if (qEnvironmentVariableIsSet("RK_UPDATE_GOLDEN"))
        rktest::writeFile(goldenPath(name), bytes);
    // Compared as std::string so that a failure prints both texts.
    EXPECT_EQ(bytes.toStdString(), rktest::readFile(goldenPath(name)).toStdString()) << name;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30 seconds. The output is read whether or not the program finished, so a
    // timeout gives only what was written so far.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

TEST(ReportExports, TextIsTheGoldenText)
{
    expectGolden(ExportText(sampleReport()), "Rolls.txt");
}

TEST(ReportExports, CsvIsTheGoldenCsv)
{
    expectGolden(ExportCsv(sampleReport()), "Rolls.csv");
}

TEST(ReportExports, HtmlIsTheGoldenHtml)
{
    expectGolden(ExportHtml(sampleReport()), "Rolls.html");
}

TEST(ReportExports, RtfIsTheGoldenRtf)
{
    expectGolden(ExportRtf(sampleReport()), "Rolls.rtf");
}

// A file dialog lists each format by its own filter, and the filter it gives back finds
// the format again.
TEST(ReportExports, EveryFormatHasANameFilterOfItsOwn)
{
    QStringList filters;
    for (const ReportExportFormat& format : ReportExportFormats()) {
        const QString filter = format.nameFilter();
        EXPECT_TRUE(filter.endsWith(QStringLiteral(" (*.%1)").arg(format.extension))) << filter.toStdString();
        EXPECT_GT(filter.indexOf(QLatin1String(" (*.")), 0) << filter.toStdString();
        // Compared by address, which holds only if ReportExportFormats gives the same lasting list
        // on each call.
        EXPECT_EQ(ReportExportFormatOfNameFilter(filter), &format) << filter.toStdString();
        filters << filter;
    }
    // removeDuplicates returns how many it removed, so zero means that no two formats share a
    // filter.
    EXPECT_EQ(filters.removeDuplicates(), 0);
    // The prepared-report filter belongs to no export format and must give nullptr.
    EXPECT_EQ(ReportExportFormatOfNameFilter(QStringLiteral("Rollkeeper prepared report (*.frp)")), nullptr);
}

TEST(ReportExports, SameReportSameBytes)
{
    // Each side prepares the report anew, so the bytes must not vary between two preparations of
    // the same data.
    EXPECT_EQ(ExportRtf(sampleReport()), ExportRtf(sampleReport()));
    EXPECT_EQ(ExportHtml(sampleReport()), ExportHtml(sampleReport()));
    EXPECT_EQ(ExportText(sampleReport()), ExportText(sampleReport()));
    EXPECT_EQ(ExportCsv(sampleReport()), ExportCsv(sampleReport()));
}

// The PDF's texts are text a reader finds (selectable), in embedded fonts, the bold
// title in a bold one.
TEST(ReportExports, PdfHoldsSelectableTextInEmbeddedFonts)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    if (pdftotext.isEmpty() || pdffonts.isEmpty())
        FAIL() << "poppler-utils are not installed: run scripts/install-deps";
    const rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("Rolls.pdf"));
    SaveExport(ExportPdf(sampleReport()), file);

    // "-layout" keeps the page's arrangement, and "-" writes the text to standard output.
    const QString text = run(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Rolls and frames"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Roll 3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Harbour, morning"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1"))) << text.toStdString();

    // pdffonts prints a header line and a dashed line before one line per font; mid(2) drops those
    // two.
    const QStringList fonts = run(pdffonts, {file}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    bool bold = false;
    for (const QString& font : fonts) {
        // Font names and types may hold spaces, so the columns are counted from the end.
        const QStringList columns = font.simplified().split(QLatin1Char(' '));
        // name type... emb sub uni object ID: "emb" is the fifth column from the end
        ASSERT_GE(columns.size(), 6) << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "not embedded: " << font.toStdString();
        bold = bold || font.contains(QStringLiteral("Bold"));
    }
    EXPECT_TRUE(bold) << fonts.join(QLatin1Char('\n')).toStdString();
}

// A picture file that is missing leaves an empty frame; one that exists is drawn.
TEST(ReportExports, PicturesFromFilesAndMissingOnesAsEmptyFrames)
{
    const rktest::TempDir dir;
    const QString scan = dir.path(QStringLiteral("scan.png"));
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(scan));
    const PreparedReport prepared = sampleReport(scan);
    QList<const PreparedObject*> pictures;
    for (const PreparedPage& page : prepared.pages) {
        for (const PreparedObject& object : page.objects) {
            if (object.kind() == ObjectKind::Picture)
                pictures.append(&object);
        }
    }
    ASSERT_EQ(pictures.size(), 5);
    QList<bool> shown;
    for (const PreparedObject* picture : pictures)
        shown << !picture->picture().isNull();
    // Only the fourth picture shows, from the scan. The empty names and the missing path give null
    // pictures.
    EXPECT_EQ(shown, (QList<bool>{false, false, false, true, false}));
    // The picture keeps its own pixel size.
    EXPECT_EQ(pictures[3]->picture().size(), QSize(8, 4));

    // Drawn centred and kept in proportion inside its frame.
    const QImage page = RenderPageImage(prepared.pages[0], 254);
    // At 254 dpi a position in millimetres times 10 gives its pixel.
    const QPointF centre = pictures[3]->rect.center() * 10;
    EXPECT_EQ(page.pixelColor(centre.toPoint()), QColor(Qt::red));
    // A point 3 dots inside the frame's corner stays white, so the picture is not stretched over
    // the whole frame.
    EXPECT_EQ(page.pixelColor((pictures[3]->rect.topLeft() * 10 + QPointF(3, 3)).toPoint()), QColor(Qt::white));
}

// The same page drawn at two resolutions puts its objects at the same millimetres.
TEST(ReportRenderer, DrawsAtAnyResolution)
{
    PreparedPage page;
    page.size = QSizeF(50, 40);
    PreparedObject box;
    box.editStyle().kind = ObjectKind::Rectangle;
    box.rect = QRectF(10, 10, 20, 10);
    box.editStyle().fill = Qt::black;
    page.objects.append(box);
    for (const double dpi : {96.0, 300.0, 600.0}) {
        const QImage image = RenderPageImage(page, dpi);
        // Dots per millimetre: at 300 dpi a 50 × 40 mm page is 50 × 11.81 ≈ 591 by 40 × 11.81 ≈
        // 472 pixels.
        const double scale = dpi / 25.4;
        EXPECT_EQ(image.size(), QSize(qRound(50 * scale), qRound(40 * scale))) << dpi;
        // (20, 15) mm lies inside the box from 10 to 30 and 10 to 20. The other three points lie
        // left of, right of and below it.
        EXPECT_EQ(image.pixelColor(QPointF(20 * scale, 15 * scale).toPoint()), QColor(Qt::black)) << dpi;
        EXPECT_EQ(image.pixelColor(QPointF(5 * scale, 15 * scale).toPoint()), QColor(Qt::white)) << dpi;
        EXPECT_EQ(image.pixelColor(QPointF(35 * scale, 15 * scale).toPoint()), QColor(Qt::white)) << dpi;
        EXPECT_EQ(image.pixelColor(QPointF(20 * scale, 25 * scale).toPoint()), QColor(Qt::white)) << dpi;
    }
}

TEST(PreparedReport, SavedAndLoadedAgainIsTheSame)
{
    const rktest::TempDir dir;
    const QString scan = dir.path(QStringLiteral("scan.png"));
    // The report embeds a real picture, so the saved file must carry image data as well.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    ASSERT_TRUE(picture.save(scan));
    const PreparedReport prepared = sampleReport(scan);
    const QString file = dir.path(QStringLiteral("Rolls.frp"));
    SavePreparedReport(prepared, file);
    const PreparedReport loaded = LoadPreparedReport(file);
    EXPECT_EQ(loaded, prepared);
    // Serializing the loaded report must give the file's bytes again: saving is repeatable and
    // loading loses nothing.
    EXPECT_EQ(SerializePreparedReport(loaded), rktest::readFile(file));
    EXPECT_EQ(ExportText(loaded), ExportText(prepared));
}

TEST(PreparedReport, ADamagedFileNamesPageObjectAndProperty)
{
    // The second page's first object has the number 2 among its lines, where a quoted text
    // belongs. The message counts pages and objects from one.
    const QByteArray damaged = R"({"format": "Rollkeeper prepared report", "version": 1,
        "pages": [{"width": 100, "height": 50, "objects": []},
                  {"width": 100, "height": 50, "objects": [{"kind": "text", "lines": ["a", 2]}]}]})";
    try {
        ParsePreparedReport(damaged, QStringLiteral("Rolls.frp"));
        FAIL() << "read";
    } catch (const EReportFileError& error) {
        EXPECT_EQ(error.message().toStdString(), "Rolls.frp: page 2, object 1, property \"lines\": expected a text in quotes");
    }
    // A file of a different format name is refused.
    EXPECT_THROW(ParsePreparedReport("{\"format\": \"Rollkeeper report\", \"version\": 1}"), EReportFileError);
}

// A justified text fills the width with every line but the last of a paragraph; the
// lines that end a paragraph, and the lines of other alignments, keep their words close.
struct JustifyCase
{
    const char* name;
    HorizontalAlignment align;
    // Indexes of the lines that end a paragraph. Empty means no line is marked.
    QList<int> paragraphEnds;
    // Whether the first line should reach the text's right edge.
    bool firstLineFilled;
};

class JustifiedText : public ::testing::TestWithParam<JustifyCase>
{
};

TEST_P(JustifiedText, FillsTheWidthButAtAParagraphsEnd)
{
    PreparedPage page;
    page.size = QSizeF(80, 30);
    PreparedObject text;
    text.editStyle().align = GetParam().align;
    text.editStyle().lineHeight = LineHeight(FontSpec());
    text.rect = QRectF(10, 10, 60, 15);
    // The short words of the first line leave wide gaps when justified. The long second line keeps
    // the first from being the last line.
    text.lines = {QStringLiteral("ii ii ii"), QStringLiteral("WWWWWWWWWWWW")};
    text.setParagraphEnds(GetParam().paragraphEnds);
    page.objects.append(text);
    const QImage image = RenderPageImage(page, 254);  // 10 dots a millimetre
    int right = 0;
    // The first line lies between the text's top at 10 mm and its top plus padding and one line
    // height, scaled to dots.
    const int firstLineBottom = qRound((10 + kTextPadding + text.lineHeight()) * 10);
    for (int y = 100; y < firstLineBottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The rightmost dark pixel of the first line shows how far its words reach.
            if (qGray(image.pixel(x, y)) < 128)
                right = qMax(right, x);
        }
    }
    const double innerRight = (10 + 60 - kTextPadding) * 10;
    // Within 15 dots, 1.5 mm, of the inner right edge counts as filled.
    EXPECT_EQ(right > innerRight - 15, GetParam().firstLineFilled) << right << " of " << innerRight;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JustifiedText,
    ::testing::Values(JustifyCase{"Left", HorizontalAlignment::Left, {}, false},
                      JustifyCase{"Justified", HorizontalAlignment::Justify, {}, true},
                      JustifyCase{"JustifiedParagraphEnd", HorizontalAlignment::Justify, {0}, false}),
    [](const ::testing::TestParamInfo<JustifyCase>& info) { return std::string(info.param.name); });

// Where a text's paragraphs end comes with its lines.
TEST(ReportRenderer, BrokenLinesSayWhereParagraphsEnd)
{
    QList<int> ends;
    EXPECT_EQ(BreakLines(QStringLiteral("one\r\ntwo\nthree"), FontSpec(), 50, true, &ends),
              (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    // Both CRLF and LF end a paragraph. The last line is not listed.
    EXPECT_EQ(ends, (QList<int>{0, 1}));
}

namespace {

// Builds a text object in a band, with a fixed line height of 4, for the table export tests.
PreparedObject placedText(const QString& name, BandKind kind, int band, const QRectF& rect, const QStringList& lines)
{
    PreparedObject object;
    object.editStyle().name = name;
    object.editStyle().bandKind = kind;
    object.editStyle().lineHeight = 4;
    object.band = band;
    object.rect = rect;
    object.lines = lines;
    return object;
}

// A row cut at a page end is one record on the page where it starts, its wrapped comment
// one value again; the page's header and footer and the header printed again on the
// next page are no records.
TEST(ReportExports, TablesHoldOneRecordForEveryRow)
{
    PreparedReport report;
    // This comment starts at 80 mm on the first page. Its rest, in the same band 2, continues on
    // the second page.
    PreparedObject wrapped = placedText("Comment", BandKind::DetailData, 2, QRectF(20, 80, 60, 9), {"fill", "flash at 1/60"});
    PreparedObject number = placedText("Number", BandKind::DetailData, 2, QRectF(10, 80, 10, 5), {"34"});
    PreparedObject rest = placedText("Comment", BandKind::DetailData, 2, QRectF(20, 20, 60, 5), {"and more"});
    PreparedObject header = placedText("Head", BandKind::DetailHeader, 1, QRectF(10, 10, 60, 5), {"Comment"});
    PreparedObject repeated = header;
    repeated.repeated = true;
    report.pages = {
        PreparedPage{QSizeF(100, 100),
                     {placedText("Title", BandKind::PageHeader, 0, QRectF(10, 0, 60, 5), {"Roll sheet"}), header, number,
                      wrapped, placedText("Page", BandKind::PageFooter, 3, QRectF(10, 90, 60, 5), {"Page 1 of 2"})}},
        PreparedPage{QSizeF(100, 100),
                     {repeated, rest, placedText("Number", BandKind::DetailData, 4, QRectF(10, 30, 10, 5), {"35"}),
                      placedText("Page", BandKind::PageFooter, 5, QRectF(10, 90, 60, 5), {"Page 2 of 2"})}}};
    // One header row, not repeated. Band 2's cut comment is joined with spaces into a single
    // value, band 4 gives its own row, and page header and footer give none. Rows end in CRLF.
    EXPECT_EQ(ExportCsv(report).toStdString(), "Comment\r\n34,fill flash at 1/60 and more\r\n35\r\n");
}

// The texts that start at one place on the page start in one column of the text export,
// however long the text before them on another line.
TEST(ReportExports, TextColumnsStayAligned)
{
    PreparedReport report;
    report.pages = {PreparedPage{
        QSizeF(100, 100),
        {placedText("Name", BandKind::DetailData, 0, QRectF(0, 0, 30, 5), {"Maximilian Alexander Müller"}),
         placedText("Camera", BandKind::DetailData, 0, QRectF(30, 0, 20, 5), {"F100"}),
         placedText("Name", BandKind::DetailData, 1, QRectF(0, 5, 30, 5), {"Ben"}),
         placedText("Camera", BandKind::DetailData, 1, QRectF(30, 5, 20, 5), {"F100"})}}};
    const QStringList lines = QString::fromUtf8(ExportText(report)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].indexOf(QStringLiteral("F100")), lines[1].indexOf(QStringLiteral("F100")));
    EXPECT_GT(lines[0].indexOf(QStringLiteral("F100")), lines[0].indexOf(QStringLiteral("Müller")));
}

}  // namespace
