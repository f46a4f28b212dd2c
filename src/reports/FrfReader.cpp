/*
 * Parses report-file JSON into a Report, checking each property as it is read. JsonScope carries
 * the place that messages name, allowOnly refuses unknown members, and fail reports the place and
 * property. ParseReport checks format and version first, then reads the title, page, queries and
 * variables, whose names must be unique among themselves. Bands and their objects follow, sharing
 * a second set of unique names. Child chains are checked only once every band exists. LoadReport
 * reads the file with a size cap and hands the bytes to ParseReport.
 */
#include "reports/FrfFile.h"

#include "reports/FrfNames.h"
#include "reports/FrfParts.h"
#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"

#include <QSet>

#include <limits>

namespace {

using frf::kMaxLength;

// An element of a list, at the place of its name when it has one, else of its number.
JsonScope namedElement(const JsonScope& parent, const QJsonValue& value, qsizetype index, const char* namedPlace,
                       const char* numberedPlace, const QString& key)
{
    // The element is first opened under its number only to read its name. A named element is then
    // reopened under its name so messages point to it by name. The third object, named Total, is
    // placed by PlaceObject with Total; unnamed, it is placed by PlaceObjectNumber with 3.
    const QString numbered = RKText(numberedPlace).arg(index + 1);
    const JsonScope byNumber = parent.element(value, numbered, key);
    const QString name = byNumber.text(QStringLiteral("name"));
    if (name.isEmpty())
        return byNumber;
    return parent.element(value, RKText(namedPlace).arg(name), key);
}

LineStyle readLineStyle(const JsonScope& scope, const LineStyle& fallback)
{
    LineStyle style;
    // Width is limited to 0 through 100; a missing width or color keeps the fallback's value.
    style.width = scope.number(QStringLiteral("width"), fallback.width, 0, 100);
    style.color = scope.colour(QStringLiteral("color"), fallback.color);
    return style;
}

}  // namespace

FrameLines ReadFrame(const JsonScope& parent)
{
    const JsonScope scope = parent.member(QStringLiteral("frame"));
    scope.allowOnly({"sides", "width", "color"});
    FrameLines frame;
    // Each letter turns on one side, so "ltb" sets left, top and bottom; a repeated letter does
    // nothing more. Any other letter fails, quoting the whole text against "ltrb".
    const QString sides = scope.text(QStringLiteral("sides"));
    for (const QChar side : sides) {
        if (side == QLatin1Char('l'))
            frame.left = true;
        else if (side == QLatin1Char('t'))
            frame.top = true;
        else if (side == QLatin1Char('r'))
            frame.right = true;
        else if (side == QLatin1Char('b'))
            frame.bottom = true;
        else
            scope.fail(QStringLiteral("sides"), RKText(rktext::UnknownChoice).arg(sides, QStringLiteral("\"ltrb\"")));
    }
    // frame.line still holds the FrameLines defaults here, so those are the fallbacks for a
    // missing width or color.
    frame.line = readLineStyle(scope, frame.line);
    return frame;
}

FontSpec ReadFont(const JsonScope& parent)
{
    const JsonScope scope = parent.member(QStringLiteral("font"));
    scope.allowOnly({"family", "size", "bold", "italic", "underline"});
    FontSpec font;
    // Missing members keep a fresh FontSpec's family and size, and false for the three styles;
    // size must be 1 through kMaxFontSize.
    font.family = scope.text(QStringLiteral("family"), font.family);
    font.size = scope.number(QStringLiteral("size"), font.size, 1, frf::kMaxFontSize);
    font.bold = scope.boolean(QStringLiteral("bold"), false);
    font.italic = scope.boolean(QStringLiteral("italic"), false);
    font.underline = scope.boolean(QStringLiteral("underline"), false);
    return font;
}

namespace {

ReportObject readObject(const JsonScope& scope)
{
    scope.allowOnly({"kind", "name", "x", "y", "width", "height", "text", "wordWrap", "stretch", "shrink", "align",
                     "verticalAlign", "font", "textColor", "format", "frame", "fill", "picture", "embedded", "fit",
                     "centre"});
    ReportObject object;
    // kind must be present: a missing kind is reported as missing instead of being read as the
    // Text fallback.
    if (!scope.has(QStringLiteral("kind")))
        scope.fail(QStringLiteral("kind"), RKText(rktext::PropertyMissing));
    object.kind = scope.choice<ObjectKind>(QStringLiteral("kind"), frf::kObjectKinds, ObjectKind::Text);
    object.name = scope.text(QStringLiteral("name"));
    // Each coordinate and extent defaults to 0 and must lie within 0 through kMaxLength.
    object.rect = QRectF(scope.number(QStringLiteral("x"), 0, 0, kMaxLength),
                         scope.number(QStringLiteral("y"), 0, 0, kMaxLength),
                         scope.number(QStringLiteral("width"), 0, 0, kMaxLength),
                         scope.number(QStringLiteral("height"), 0, 0, kMaxLength));
    object.text = scope.text(QStringLiteral("text"));
    // Fallbacks come from a fresh ReportObject, the same defaults the writer compares against when
    // it leaves members out.
    object.wordWrap = scope.boolean(QStringLiteral("wordWrap"), object.wordWrap);
    object.stretch = scope.boolean(QStringLiteral("stretch"), object.stretch);
    object.shrink = scope.boolean(QStringLiteral("shrink"), object.shrink);
    object.align = scope.choice<HorizontalAlignment>(QStringLiteral("align"), frf::kAlignments, object.align);
    object.verticalAlign =
        scope.choice<VerticalAlignment>(QStringLiteral("verticalAlign"), frf::kVerticalAlignments, object.verticalAlign);
    // Font, format and frame are nested objects, each checked against its own allowed members.
    object.font = ReadFont(scope);
    object.textColor = scope.colour(QStringLiteral("textColor"), object.textColor);
    const JsonScope format = scope.member(QStringLiteral("format"));
    format.allowOnly({"kind", "pattern"});
    object.format.kind = format.choice<FormatKind>(QStringLiteral("kind"), frf::kFormatKinds, FormatKind::None);
    object.format.pattern = format.text(QStringLiteral("pattern"));
    object.frame = ReadFrame(scope);
    object.fill = scope.colour(QStringLiteral("fill"), object.fill);
    object.pictureExpression = scope.text(QStringLiteral("picture"));
    // The picture bytes are stored as base64 text; the writer produces it with toBase64.
    object.embeddedPicture = scope.base64(QStringLiteral("embedded"));
    object.fit = scope.choice<PictureFit>(QStringLiteral("fit"), frf::kPictureFits, object.fit);
    object.centre = scope.boolean(QStringLiteral("centre"), object.centre);
    return object;
}

BandOptions readOptions(const JsonScope& parent)
{
    const JsonScope scope = parent.member(QStringLiteral("options"));
    scope.allowOnly({"stretch", "keepTogether", "startNewPage", "printOnFirstPage", "printOnLastPage",
                     "repeatHeader", "hideIfEmpty"});
    BandOptions options;
    options.stretch = scope.boolean(QStringLiteral("stretch"), options.stretch);
    options.keepTogether = scope.boolean(QStringLiteral("keepTogether"), options.keepTogether);
    options.startNewPage = scope.boolean(QStringLiteral("startNewPage"), options.startNewPage);
    options.printOnFirstPage = scope.boolean(QStringLiteral("printOnFirstPage"), options.printOnFirstPage);
    options.printOnLastPage = scope.boolean(QStringLiteral("printOnLastPage"), options.printOnLastPage);
    options.repeatHeader = scope.boolean(QStringLiteral("repeatHeader"), options.repeatHeader);
    options.hideIfEmpty = scope.boolean(QStringLiteral("hideIfEmpty"), options.hideIfEmpty);
    return options;
}

// Names identify bands and objects in messages and in expressions (a band named in an
// aggregate), so two of one name would be ambiguous.
void claimName(const JsonScope& scope, QSet<QString>& names, const QString& name)
{
    // Empty names are never claimed, so any number of unnamed bands or objects may coexist.
    if (name.isEmpty())
        return;
    // The set holds case-folded names, so Total and total clash.
    if (names.contains(name.toCaseFolded()))
        scope.fail(QStringLiteral("name"), RKText(rktext::NameUsedTwice).arg(name));
    names.insert(name.toCaseFolded());
}

ReportBand readBand(const JsonScope& scope, QSet<QString>& names)
{
    scope.allowOnly({"kind", "name", "height", "dataSet", "group", "child", "options", "objects"});
    ReportBand band;
    if (!scope.has(QStringLiteral("kind")))
        scope.fail(QStringLiteral("kind"), RKText(rktext::PropertyMissing));
    band.kind = scope.choice<BandKind>(QStringLiteral("kind"), frf::kBandKinds, BandKind::MasterData);
    band.name = scope.text(QStringLiteral("name"));
    // Bands and objects claim from one shared set, so a band and an object cannot have the same
    // name.
    claimName(scope, names, band.name);
    // A missing height keeps ReportBand's default; any given height must be 0 through kMaxLength.
    band.height = scope.number(QStringLiteral("height"), band.height, 0, kMaxLength);
    band.dataSet = scope.text(QStringLiteral("dataSet"));
    band.groupExpression = scope.text(QStringLiteral("group"));
    band.child = scope.text(QStringLiteral("child"));
    band.options = readOptions(scope);
    const QJsonArray objects = scope.list(QStringLiteral("objects"));
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const JsonScope at = namedElement(scope, objects[i], i, rktext::PlaceObject, rktext::PlaceObjectNumber,
                                          QStringLiteral("objects"));
        band.objects.append(readObject(at));
        // The name is claimed through at, so a duplicate is reported at that object's place.
        claimName(at, names, band.objects.last().name);
    }
    return band;
}

PageSetup readPage(const JsonScope& parent)
{
    const JsonScope scope = parent.member(QStringLiteral("page"));
    scope.allowOnly({"paper", "width", "height", "orientation", "margins", "columns", "columnGap", "columnOrder"});
    PageSetup page;
    page.paper = scope.choice<PaperSize>(QStringLiteral("paper"), frf::kPaperSizes, page.paper);
    // The custom size is read whatever the paper is, with each side from 1 through kMaxLength.
    page.customSize = QSizeF(scope.number(QStringLiteral("width"), page.customSize.width(), 1, kMaxLength),
                             scope.number(QStringLiteral("height"), page.customSize.height(), 1, kMaxLength));
    page.orientation = scope.choice<PageOrientation>(QStringLiteral("orientation"), frf::kOrientations, page.orientation);
    if (scope.has(QStringLiteral("margins"))) {
        const QJsonArray margins = scope.list(QStringLiteral("margins"));
        // Margins must be exactly four numbers in 0 through kMaxLength, read as left, top, right,
        // bottom. A list of three is refused.
        bool numbers = margins.size() == 4;
        for (const QJsonValue& margin : margins)
            numbers = numbers && margin.isDouble() && margin.toDouble() >= 0 && margin.toDouble() <= kMaxLength;
        if (!numbers)
            scope.fail(QStringLiteral("margins"), RKText(rktext::ExpectedMargins));
        page.margins = QMarginsF(margins[0].toDouble(), margins[1].toDouble(), margins[2].toDouble(),
                                 margins[3].toDouble());
    }
    page.columns = scope.integer(QStringLiteral("columns"), page.columns, 1, frf::kMaxColumns);
    page.columnGap = scope.number(QStringLiteral("columnGap"), page.columnGap, 0, kMaxLength);
    page.columnOrder = scope.choice<ColumnOrder>(QStringLiteral("columnOrder"), frf::kColumnOrders, page.columnOrder);
    // A page that cannot be printed is refused here, not when the first page fails.
    if (const QString fault = page.fault(); !fault.isEmpty()) {
        // This picks the property to blame. If the sheet's larger side exceeds kLargestPageSide,
        // it is width when the custom width is over the limit, else height. Any other fault is
        // blamed on margins.
        const QSizeF sheet = page.sheetSize();
        const bool tooLarge = qMax(sheet.width(), sheet.height()) > kLargestPageSide;
        scope.fail(QLatin1String(!tooLarge ? "margins" : page.customSize.width() > kLargestPageSide ? "width" : "height"),
                   fault);
    }
    return page;
}

// A child band must exist, and following children must end: a band that is its own
// descendant would print forever.
void checkChildren(const Report& report, const JsonScope& top, const QJsonArray& bands)
{
    // Index i matches the JSON bands array because each JSON band appended exactly one report
    // band, in order.
    for (qsizetype i = 0; i < report.bands.size(); ++i) {
        const ReportBand& band = report.bands[i];
        if (band.child.isEmpty())
            continue;
        const JsonScope at = namedElement(top, bands[i], i, rktext::PlaceBand, rktext::PlaceBandNumber,
                                          QStringLiteral("bands"));
        // A null result means no band has that name.
        const ReportBand* next = report.band(band.child);
        if (!next)
            at.fail(QStringLiteral("child"), RKText(rktext::NoSuchBand).arg(band.child));
        // The chain is followed from the child. Coming back to the starting band is a cycle
        // through it. More steps than there are bands means a cycle further on, which this loop
        // would otherwise follow forever. With three bands A→B→C→B, starting at A the steps pass 3
        // and the check fails.
        for (qsizetype steps = 0; next; ++steps) {
            if (next == &band || steps > report.bands.size())
                at.fail(QStringLiteral("child"), RKText(rktext::ChildOfItself).arg(band.child));
            next = next->child.isEmpty() ? nullptr : report.band(next->child);
        }
    }
}

}  // namespace

Report ParseReport(const QByteArray& bytes, const QString& fileName)
{
    // The top scope has an empty place, so messages about it name only the file.
    const JsonScope top(fileName, {}, ParseJsonObject(bytes, fileName));
    // Format is checked before version and allowed members, so any other JSON file is reported as
    // not a report file rather than for a stray member.
    if (top.text(QStringLiteral("format")) != QLatin1String(frf::kFormat))
        top.fail(QStringLiteral("format"), RKText(rktext::NotAReportFile).arg(QLatin1String(frf::kFormat)));
    // The minimum is 1, so the fallback 0 can only mean the member is absent. A version above
    // kVersion is refused as newer.
    const int version = top.integer(QStringLiteral("version"), 0, 1, std::numeric_limits<int>::max());
    if (version == 0)
        top.fail(QStringLiteral("version"), RKText(rktext::PropertyMissing));
    if (version > frf::kVersion)
        top.fail(QStringLiteral("version"), RKText(rktext::NewerReportVersion).arg(version).arg(frf::kVersion));
    top.allowOnly({"format", "version", "title", "page", "doublePass", "queries", "variables", "bands"});

    Report report;
    report.title = top.text(QStringLiteral("title"));
    report.page = readPage(top);
    report.doublePass = top.boolean(QStringLiteral("doublePass"), false);

    // Queries and variables share dataNames, a set separate from band and object names, so a query
    // and a band may share a name.
    QSet<QString> dataNames;
    const QJsonArray queries = top.list(QStringLiteral("queries"));
    for (qsizetype i = 0; i < queries.size(); ++i) {
        const JsonScope at = top.element(queries[i], RKText(rktext::PlaceQuery).arg(i + 1), QStringLiteral("queries"));
        at.allowOnly({"name", "database", "sql"});
        ReportQuery query;
        // requiredText demands the member; the check below also refuses a name that is present but
        // empty.
        query.name = at.requiredText(QStringLiteral("name"));
        if (query.name.isEmpty())
            at.fail(QStringLiteral("name"), RKText(rktext::NameEmpty));
        claimName(at, dataNames, query.name);
        query.database = at.text(QStringLiteral("database"), query.database);
        query.sql = at.requiredText(QStringLiteral("sql"));
        report.queries.append(query);
    }
    const QJsonArray variables = top.list(QStringLiteral("variables"));
    for (qsizetype i = 0; i < variables.size(); ++i) {
        const JsonScope at =
            top.element(variables[i], RKText(rktext::PlaceVariable).arg(i + 1), QStringLiteral("variables"));
        at.allowOnly({"name", "expression"});
        ReportVariable variable;
        variable.name = at.requiredText(QStringLiteral("name"));
        if (variable.name.isEmpty())
            at.fail(QStringLiteral("name"), RKText(rktext::NameEmpty));
        claimName(at, dataNames, variable.name);
        variable.expression = at.text(QStringLiteral("expression"));
        report.variables.append(variable);
    }

    QSet<QString> names;
    const QJsonArray bands = top.list(QStringLiteral("bands"));
    for (qsizetype i = 0; i < bands.size(); ++i) {
        report.bands.append(readBand(
            namedElement(top, bands[i], i, rktext::PlaceBand, rktext::PlaceBandNumber, QStringLiteral("bands")),
            names));
    }
    // This runs only after all bands are read, because a child may name a band that comes later in
    // the list.
    checkChildren(report, top, bands);
    return report;
}

Report LoadReport(const QString& fileName)
{
    // The file is read with kMaxReportFileSize as its cap before parsing.
    return ParseReport(ReadReportFile(fileName, kMaxReportFileSize, RKText(rktext::ReportFileKind)), fileName);
}
