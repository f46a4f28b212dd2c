/*
 * Tests reading and writing report files as JSON text. A report built in memory, a fixed small
 * file and hand-made damaged files go through SerializeReport and ParseReport, and saved files go
 * through SaveReport and LoadReport in a temporary folder. Round trips require that reading what
 * was written gives an equal report and that writing it again gives the same bytes. Damaged input
 * must throw an EReportFileError whose message names the file, the band, object or section, the
 * property, and what is wrong. The damaged cases build their JSON from nested macros that wrap a
 * body in a valid head, band and object.
 */
#include "reports/model/FrfFile.h"
#include "reports/model/PreparedReport.h"
#include "reports/ReportErrors.h"

#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A report that sets every property away from its default.
Report everythingSet()
{
    // Each assignment moves a property off its default, so the round trips below check that it is
    // written and read. The quotes in the title and the non-ASCII characters and line break in the
    // text exercise escaping.
    Report report;
    report.title = QStringLiteral("Rolls \"and\" frames");
    report.page.paper = PaperSize::Custom;
    report.page.customSize = QSizeF(100.5, 200);
    report.page.orientation = PageOrientation::Landscape;
    report.page.margins = QMarginsF(5, 6, 7, 8);
    report.page.columns = 2;
    report.page.columnGap = 4.25;
    report.doublePass = true;
    report.queries.append({QStringLiteral("Lenses"), QStringLiteral("DB.DB"),
                           QStringLiteral("SELECT Lens, count(*) FROM Frames GROUP BY Lens")});
    report.variables.append({QStringLiteral("Shots"), QStringLiteral("COUNT(MasterData1)")});

    ReportBand title;
    title.kind = BandKind::ReportTitle;
    title.name = QStringLiteral("Title1");
    title.height = 20;
    // Names the Child1 band added below. The reader refuses a child name with no such band, and a
    // loop of children, as the ChildMissing and ChildLoop cases show.
    title.child = QStringLiteral("Child1");
    ReportObject text;
    text.name = QStringLiteral("Memo1");
    text.rect = QRectF(1, 2, 3.5, 4);
    text.text = QStringLiteral("Roll [frDBRolls.\"RollNumber\"] – «ü»\n[PAGE#]");
    text.wordWrap = false;
    text.stretch = true;
    text.align = HorizontalAlignment::Right;
    text.verticalAlign = VerticalAlignment::Bottom;
    text.font = {QStringLiteral("DejaVu Serif"), 12.5, true, true, true};
    text.textColor = QColor(0x12, 0x34, 0x56);
    text.format = {FormatKind::Number, QStringLiteral("#,##0.00")};
    text.frame.left = text.frame.bottom = true;
    // The colour has an alpha part of 0x40, so the written colour must keep its alpha.
    text.frame.line = {0.5, QColor(0x80, 0x10, 0x20, 0x40)};
    text.fill = QColor(Qt::yellow);
    title.objects.append(text);
    ReportObject picture;
    picture.kind = ObjectKind::Picture;
    picture.name = QStringLiteral("Picture1");
    picture.rect = QRectF(10, 0, 30, 20);
    picture.pictureExpression = QStringLiteral("frDBFrames.\"PictureFileName\"");
    // The length 10 is given because the bytes contain a zero, which would otherwise end the data.
    // The file holds them as Base64 text, and reading must restore all ten unchanged.
    picture.embeddedPicture = QByteArray("\x89PNG\r\n\x1a\n\0\1", 10);
    picture.fit = PictureFit::Original;
    picture.centre = false;
    title.objects.append(picture);
    report.bands.append(title);

    ReportBand child;
    child.kind = BandKind::Child;
    child.name = QStringLiteral("Child1");
    ReportObject line;
    line.kind = ObjectKind::Line;
    // The line is left without a name; the round trip must still give an equal report.
    line.rect = QRectF(0, 0, 190, 0);
    child.objects.append(line);
    report.bands.append(child);

    ReportBand data;
    data.kind = BandKind::MasterData;
    data.name = QStringLiteral("MasterData1");
    data.dataSet = QStringLiteral("frDBRolls");
    data.groupExpression = QStringLiteral("frDBRolls.\"Photographer\"");
    // Sets the band's option flags to a mix of true and false, so each flag must be written and
    // read back.
    data.options = {true, true, true, false, false, true, true};
    report.bands.append(data);
    return report;
}

// The exact text the writer must produce for this report: two-space indent, one member per line,
// defaults such as the page and the other font settings left out, and a final newline.
const char kSmallReport[] = R"({
  "format": "Rollkeeper report",
  "version": 1,
  "bands": [
    {
      "kind": "masterData",
      "name": "MasterData1",
      "height": 8,
      "dataSet": "frDBRolls",
      "objects": [
        {
          "kind": "text",
          "name": "Memo1",
          "x": 0,
          "y": 0,
          "width": 40.5,
          "height": 5,
          "text": "Roll [frDBRolls.\"RollNumber\"]",
          "font": {
            "bold": true
          }
        }
      ]
    }
  ]
}
)";

// Parses with a path whose folder the message must drop, since the expected faults start with
// "Rolls.frf: " alone. Returns the message, or a fixed text when nothing is thrown, so a missing
// fault shows as a mismatch.
QString faultOf(const QByteArray& bytes)
{
    try {
        ParseReport(bytes, QStringLiteral("/some/where/Rolls.frf"));
    } catch (const EReportFileError& error) {
        return error.message();
    }
    return QStringLiteral("(read without a fault)");
}

}  // namespace

// Writing, reading and writing again must give an equal report and identical bytes, so the
// writer's output is stable from one save to the next.
TEST(FrfFile, EveryPropertyReadsBackAsWritten)
{
    const Report report = everythingSet();
    const QByteArray bytes = SerializeReport(report);
    const Report read = ParseReport(bytes);
    EXPECT_EQ(read, report);
    EXPECT_EQ(SerializeReport(read), bytes);
}

// Defaults are left out and members come in a fixed order, one per line, so a file
// reads from the top down and a change shows as the lines it changes.
TEST(FrfFile, WritesOnlyWhatWasSetInAFixedOrder)
{
    const Report report = ParseReport(kSmallReport);
    ASSERT_EQ(report.bands.size(), 1);
    EXPECT_EQ(report.bands[0].objects[0].rect, QRectF(0, 0, 40.5, 5));
    EXPECT_TRUE(report.bands[0].objects[0].font.bold);
    // Comparing as std::string prints the whole text on failure; the writer must give back the
    // input byte for byte.
    EXPECT_EQ(SerializeReport(report).toStdString(), std::string(kSmallReport));
}

TEST(FrfFile, AnEmptyReportIsAReport)
{
    // Only the format and version are required; every other property may be absent and takes its
    // default.
    const Report report = ParseReport(R"({"format": "Rollkeeper report", "version": 1})");
    EXPECT_EQ(report, Report());
}

// One damaged file: a test name, the file's bytes and the fault expected.
struct DamagedCase
{
    const char* name;
    const char* json;
    const char* fault;  // the whole message after "Rolls.frf: "
};

class DamagedFrf : public ::testing::TestWithParam<DamagedCase>
{
};

TEST_P(DamagedFrf, NamesTheFileThePlaceAndTheProperty)
{
    const QString fault = faultOf(QByteArray(GetParam().json));
    EXPECT_EQ(fault.toStdString(), std::string("Rolls.frf: ") + GetParam().fault);
}

// HEAD has neither brace, so cases put "{" in front, and BAND and OBJECT close what they open.
// OBJECT(body) yields one masterData band, MasterData1, holding one text object, Memo1, with body
// among its properties.
#define HEAD R"("format": "Rollkeeper report", "version": 1, )"
#define BAND(body) HEAD R"("bands": [{"kind": "masterData", "name": "MasterData1", )" body "}]}"
#define OBJECT(body) BAND(R"("objects": [{"kind": "text", "name": "Memo1", )" body "}]")

// Bands and objects are named by name where one is given and by their position from 1 otherwise,
// as in "band 1" and "object 1". Faults in the JSON syntax itself give a line and column. In
// MarginsLeaveNoRoom, 110 + 100 mm of margin on the 210 mm wide sheet leaves 0 mm.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFrf,
    ::testing::Values(
        DamagedCase{"Empty", "", "line 1, column 1: not a report file (illegal value)"},
        DamagedCase{"CutShort", "{\n  \"format\": \"Rollkeeper report\",\n  \"vers",
                    "line 3, column 8: not a report file (unterminated string)"},
        DamagedCase{"AList", "[1, 2]", "the report: expected an object in {...}"},
        DamagedCase{"OtherJson", R"({"name": "x"})",
                    "the report, property \"format\": not a report file of this program (\"format\" is not "
                    "\"Rollkeeper report\")"},
        DamagedCase{"NoVersion", R"({"format": "Rollkeeper report"})", "the report, property \"version\": missing"},
        DamagedCase{"NewerVersion", R"({"format": "Rollkeeper report", "version": 2})",
                    "the report, property \"version\": written by a newer version of the program (file version 2, "
                    "this program reads up to 1)"},
        DamagedCase{"VersionText", R"({"format": "Rollkeeper report", "version": "1"})",
                    "the report, property \"version\": expected a number"},
        DamagedCase{"UnknownTopProperty", "{" HEAD R"("bandz": []})", "the report, property \"bandz\": unknown property"},
        DamagedCase{"BandsNoList", "{" HEAD R"("bands": {}})", "the report, property \"bands\": expected a list in [...]"},
        DamagedCase{"BandNoObject", "{" HEAD R"("bands": [3]})", "band 1, property \"bands\": expected an object in {...}"},
        DamagedCase{"BandWithoutKind", "{" HEAD R"("bands": [{"name": "B1"}]})", "band \"B1\", property \"kind\": missing"},
        DamagedCase{"BandKindUnknown", "{" HEAD R"("bands": [{"kind": "footer"}]})",
                    "band 1, property \"kind\": \"footer\" is none of \"reportTitle\", \"reportSummary\", "
                    "\"pageHeader\", \"pageFooter\", \"masterHeader\", \"masterData\", \"masterFooter\", "
                    "\"detailHeader\", \"detailData\", \"detailFooter\", \"groupHeader\", \"groupFooter\", \"child\""},
        DamagedCase{"BandHeightNegative", "{" BAND(R"("height": -1)"),
                    "band \"MasterData1\", property \"height\": -1 is not from 0 to 10000"},
        DamagedCase{"OptionNotBoolean", "{" BAND(R"("options": {"stretch": 1})"),
                    "band \"MasterData1\", property \"options.stretch\": expected true or false"},
        DamagedCase{"OptionMisspelt", "{" BAND(R"("options": {"keeptogether": true})"),
                    "band \"MasterData1\", property \"options.keeptogether\": unknown property"},
        DamagedCase{"FontSizeText", "{" OBJECT(R"("font": {"size": "12"})"),
                    "band \"MasterData1\", object \"Memo1\", property \"font.size\": expected a number"},
        DamagedCase{"FontSizeZero", "{" OBJECT(R"("font": {"size": 0})"),
                    "band \"MasterData1\", object \"Memo1\", property \"font.size\": 0 is not from 1 to 1000"},
        DamagedCase{"UnnamedObject", "{" BAND(R"("objects": [{"kind": "line", "x": true}])"),
                    "band \"MasterData1\", object 1, property \"x\": expected a number"},
        DamagedCase{"ColourName", "{" OBJECT(R"("fill": "red")"),
                    "band \"MasterData1\", object \"Memo1\", property \"fill\": expected a colour such as "
                    "\"#1a2b3c\", \"#801a2b3c\" or \"none\""},
        DamagedCase{"FrameSides", "{" OBJECT(R"("frame": {"sides": "lx"})"),
                    "band \"MasterData1\", object \"Memo1\", property \"frame.sides\": \"lx\" is none of \"ltrb\""},
        DamagedCase{"EmbeddedNotBase64", "{" OBJECT(R"("embedded": "a*b")"),
                    "band \"MasterData1\", object \"Memo1\", property \"embedded\": expected Base64 data"},
        DamagedCase{"NameTwice",
                    "{" BAND(R"("objects": [{"kind": "text", "name": "MasterData1"}])"),
                    "band \"MasterData1\", object \"MasterData1\", property \"name\": the name \"MasterData1\" is "
                    "used twice"},
        DamagedCase{"ChildMissing", "{" BAND(R"("child": "Child9")"),
                    "band \"MasterData1\", property \"child\": there is no band \"Child9\""},
        DamagedCase{"ChildLoop",
                    "{" HEAD R"("bands": [{"kind": "child", "name": "A", "child": "B"},
                                         {"kind": "child", "name": "B", "child": "A"}]})",
                    "band \"A\", property \"child\": the child band \"B\" leads back to this band"},
        DamagedCase{"MarginsShort", "{" HEAD R"("page": {"margins": [1, 2, 3]}})",
                    "the report, property \"page.margins\": expected four numbers: left, top, right, bottom"},
        DamagedCase{"ColumnsFraction", "{" HEAD R"("page": {"columns": 1.5}})",
                    "the report, property \"page.columns\": 1.5 is not from 1 to 50"},
        DamagedCase{"MarginsLeaveNoRoom", "{" HEAD R"("page": {"margins": [110, 10, 100, 10]}})",
                    "the report, property \"page.margins\": the margins 110, 10, 100, 10 mm leave nothing to print on "
                    "of the 210 × 297 mm sheet"},
        DamagedCase{"PageLargerThanAPdf", "{" HEAD R"("page": {"paper": "custom", "width": 210, "height": 5100}})",
                    "the report, property \"page.height\": a page 5100 mm long is larger than the largest a PDF holds, "
                    "5080 mm (200 inches)"},
        DamagedCase{"ColumnOrderUnknown", "{" HEAD R"("page": {"columns": 2, "columnOrder": "sideways"}})",
                    "the report, property \"page.columnOrder\": \"sideways\" is none of \"down\", \"across\""},
        DamagedCase{"QueryWithoutSql", "{" HEAD R"("queries": [{"name": "Q"}]})", "query 1, property \"sql\": missing"},
        DamagedCase{"VariableNameEmpty", "{" HEAD R"("variables": [{"name": ""}]})",
                    "variable 1, property \"name\": the name is empty"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// What a reader accepts, the writer writes so that it reads back the same: nothing the
// file set is dropped because the writer thought it unused or close to a default.
struct ReadBackCase
{
    const char* name;
    bool prepared;        // a saved prepared report, else a report file
    const char* input;
    const char* written;  // part of what the writer must write for it
};

class ReadBack : public ::testing::TestWithParam<ReadBackCase>
{
};

TEST_P(ReadBack, AsItWasRead)
{
    const ReadBackCase& c = GetParam();
    QByteArray first, second;
    // Each input is read, written, read and written again. The second read must equal the first,
    // and the second writing must equal the first byte for byte.
    if (c.prepared) {
        const PreparedReport read = ParsePreparedReport(c.input);
        first = SerializePreparedReport(read);
        const PreparedReport again = ParsePreparedReport(first);
        EXPECT_EQ(again, read);
        second = SerializePreparedReport(again);
    } else {
        const Report read = ParseReport(c.input);
        first = SerializeReport(read);
        const Report again = ParseReport(first);
        EXPECT_EQ(again, read);
        second = SerializeReport(again);
    }
    EXPECT_EQ(second, first);
    // The first writing must also contain the expected fragment, so nothing the reader accepted is
    // dropped. For example, a margin of 10.000000000001 beside the default 10 must be written with
    // all its digits.
    EXPECT_TRUE(first.contains(c.written)) << first.toStdString();
}

// Heads of the two file kinds; each input supplies the closing brace.
#define REPORT "{\"format\": \"Rollkeeper report\", \"version\": 1, "
#define PREPARED "{\"format\": \"Rollkeeper prepared report\", \"version\": 1, "

INSTANTIATE_TEST_SUITE_P(
    Files, ReadBack,
    ::testing::Values(
        ReadBackCase{"SizeBesideStandardPaper", false, REPORT R"("page": {"width": 5}})", R"("width": 5,)"},
        ReadBackCase{"HeightBesideLetter", false, REPORT R"("page": {"paper": "Letter", "height": 150}})",
                     R"("height": 150)"},
        ReadBackCase{"MarginCloseToTheDefault", false, REPORT R"("page": {"margins": [10, 10, 10, 10.000000000001]}})",
                     "10.000000000001"},
        ReadBackCase{"LineHeightWithoutLines", true, PREPARED R"("pages": [{"objects": [{"lineHeight": 4.5}]}]})",
                     R"("lineHeight": 4.5)"}),
    [](const ::testing::TestParamInfo<ReadBackCase>& info) { return std::string(info.param.name); });

#undef REPORT
#undef PREPARED

TEST(FrfFile, SavedFileLoadsAsTheSameReport)
{
    const rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("Rolls.frf"));
    // The saved bytes must be exactly what SerializeReport gives, and loading them must give back
    // the report that was saved.
    SaveReport(everythingSet(), file);
    EXPECT_EQ(LoadReport(file), everythingSet());
    EXPECT_EQ(rktest::readFile(file), SerializeReport(everythingSet()));
}

TEST(FrfFile, FilesThatCannotBeReadAreRefusedWithTheirName)
{
    const rktest::TempDir dir;
    const QString missing = dir.path(QStringLiteral("Missing.frf"));
    // Loading a missing file must throw, with a message that begins "Can't open " followed by the
    // full path.
    try {
        LoadReport(missing);
        FAIL() << "a missing file was read";
    } catch (const EReportFileError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Can't open ") + missing)) << error.message().toStdString();
    }
    // Every path rktest::notAFilePaths gives for the folder must be refused with EReportFileError;
    // its description is streamed on failure.
    for (const rktest::NotAFile& notAFile : rktest::notAFilePaths(dir))
        EXPECT_THROW(LoadReport(notAFile.path), EReportFileError) << notAFile.what;
}

TEST(FrfFile, AFailedSaveKeepsTheOldFile)
{
    const rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("Rolls.frf"));
    // A file with known content sits in the folder. A save to a path whose folders do not exist
    // must throw, and the existing file must still hold "old".
    rktest::writeFile(file, "old");
    EXPECT_THROW(SaveReport(Report(), dir.path(QStringLiteral("no/such/folder/Rolls.frf"))), EReportFileError);
    EXPECT_EQ(rktest::readFile(file), QByteArray("old"));
}
