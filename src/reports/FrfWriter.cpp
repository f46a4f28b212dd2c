/*
 * Serializes a Report to report-file JSON, mirroring the reader. Each part is built as a JsonNode.
 * Members equal to their model default are left out, and nested objects that end up empty are
 * dropped by AddNested. Format, version, each object's kind and rectangle, each band's kind and
 * height, query name and sql, variable name and expression, and the bands list are always written.
 * SaveReport hands the bytes to WriteFileAtomically.
 */
#include "reports/FrfFile.h"

#include "reports/FrfNames.h"
#include "reports/FrfParts.h"
#include "reports/JsonWriter.h"


namespace {

// Members equal to their default are left out, so a file says only what was set.
template <class T>
void addUnlessDefault(JsonNode& node, const char* key, const T& value, const T& fallback)
{
    // Only operator== is used, so T needs no operator!=.
    if (!(value == fallback))
        node.add(QLatin1String(key), JsonNode(value));
}

template <class E, std::size_t N>
void addChoice(JsonNode& node, const char* key, const std::array<JsonChoice<E>, N>& choices, E value, E fallback)
{
    // The name comes from the same choices table the reader uses to map the text back to a value.
    if (value != fallback)
        node.add(QLatin1String(key), JsonNode(ChoiceName<E>(choices, value)));
}

void addColour(JsonNode& node, const char* key, const QColor& value, const QColor& fallback)
{
    if (value != fallback)
        node.add(QLatin1String(key), JsonNode(ColourName(value)));
}


}  // namespace

void AddNested(JsonNode& node, const char* key, const JsonNode& nested)
{
    // The nested node is compared as serialized text against an empty object, so a font left
    // entirely at its defaults writes no font member.
    if (nested.toJson() != JsonNode::object().toJson())
        node.add(QLatin1String(key), nested);
}

JsonNode WriteFrame(const FrameLines& frame)
{
    const FrameLines defaults;
    JsonNode node = JsonNode::object();
    QString sides;
    // Sides are collected in the order l, t, r, b, so left and bottom give "lb". No sides gives an
    // empty string, which is left out.
    if (frame.left)
        sides += QLatin1Char('l');
    if (frame.top)
        sides += QLatin1Char('t');
    if (frame.right)
        sides += QLatin1Char('r');
    if (frame.bottom)
        sides += QLatin1Char('b');
    addUnlessDefault(node, "sides", sides, QString());
    addUnlessDefault(node, "width", frame.line.width, defaults.line.width);
    addColour(node, "color", frame.line.color, defaults.line.color);
    return node;
}

JsonNode WriteFont(const FontSpec& font)
{
    const FontSpec defaults;
    JsonNode node = JsonNode::object();
    addUnlessDefault(node, "family", font.family, defaults.family);
    // Size and family are compared with FontSpec defaults, but the three styles with false,
    // matching the fallbacks the reader uses.
    addUnlessDefault(node, "size", font.size, defaults.size);
    addUnlessDefault(node, "bold", font.bold, false);
    addUnlessDefault(node, "italic", font.italic, false);
    addUnlessDefault(node, "underline", font.underline, false);
    return node;
}

namespace {

JsonNode writeObject(const ReportObject& object)
{
    const ReportObject defaults;
    JsonNode node = JsonNode::object();
    // kind is always written because the reader refuses an object without it.
    node.add(QStringLiteral("kind"), JsonNode(ChoiceName<ObjectKind>(frf::kObjectKinds, object.kind)));
    addUnlessDefault(node, "name", object.name, QString());
    // The rectangle is always written, even when every value is zero.
    node.add(QStringLiteral("x"), object.rect.x())
        .add(QStringLiteral("y"), object.rect.y())
        .add(QStringLiteral("width"), object.rect.width())
        .add(QStringLiteral("height"), object.rect.height());
    addUnlessDefault(node, "text", object.text, QString());
    addUnlessDefault(node, "wordWrap", object.wordWrap, defaults.wordWrap);
    addUnlessDefault(node, "stretch", object.stretch, defaults.stretch);
    addUnlessDefault(node, "shrink", object.shrink, defaults.shrink);
    addChoice(node, "align", frf::kAlignments, object.align, defaults.align);
    addChoice(node, "verticalAlign", frf::kVerticalAlignments, object.verticalAlign, defaults.verticalAlign);
    AddNested(node, "font", WriteFont(object.font));
    addColour(node, "textColor", object.textColor, defaults.textColor);
    JsonNode format = JsonNode::object();
    addChoice(format, "kind", frf::kFormatKinds, object.format.kind, FormatKind::None);
    addUnlessDefault(format, "pattern", object.format.pattern, QString());
    AddNested(node, "format", format);
    AddNested(node, "frame", WriteFrame(object.frame));
    addColour(node, "fill", object.fill, defaults.fill);
    addUnlessDefault(node, "picture", object.pictureExpression, QString());
    // A non-empty picture is written as base64 in Latin-1 text, the form the reader decodes.
    if (!object.embeddedPicture.isEmpty())
        node.add(QStringLiteral("embedded"), QString::fromLatin1(object.embeddedPicture.toBase64()));
    addChoice(node, "fit", frf::kPictureFits, object.fit, defaults.fit);
    addUnlessDefault(node, "centre", object.centre, defaults.centre);
    return node;
}

JsonNode writeOptions(const BandOptions& options)
{
    const BandOptions defaults;
    JsonNode node = JsonNode::object();
    addUnlessDefault(node, "stretch", options.stretch, defaults.stretch);
    addUnlessDefault(node, "keepTogether", options.keepTogether, defaults.keepTogether);
    addUnlessDefault(node, "startNewPage", options.startNewPage, defaults.startNewPage);
    addUnlessDefault(node, "printOnFirstPage", options.printOnFirstPage, defaults.printOnFirstPage);
    addUnlessDefault(node, "printOnLastPage", options.printOnLastPage, defaults.printOnLastPage);
    addUnlessDefault(node, "repeatHeader", options.repeatHeader, defaults.repeatHeader);
    addUnlessDefault(node, "hideIfEmpty", options.hideIfEmpty, defaults.hideIfEmpty);
    return node;
}

JsonNode writeBand(const ReportBand& band)
{
    JsonNode node = JsonNode::object();
    // kind is always written because the reader refuses a band without it.
    node.add(QStringLiteral("kind"), JsonNode(ChoiceName<BandKind>(frf::kBandKinds, band.kind)));
    addUnlessDefault(node, "name", band.name, QString());
    // Height is always written, even when it equals the model default.
    node.add(QStringLiteral("height"), band.height);
    addUnlessDefault(node, "dataSet", band.dataSet, QString());
    addUnlessDefault(node, "group", band.groupExpression, QString());
    addUnlessDefault(node, "child", band.child, QString());
    AddNested(node, "options", writeOptions(band.options));
    // A band with no objects writes no objects member.
    if (!band.objects.isEmpty()) {
        JsonNode objects = JsonNode::array();
        for (const ReportObject& object : band.objects)
            objects.append(writeObject(object));
        node.add(QStringLiteral("objects"), objects);
    }
    return node;
}

JsonNode writePage(const PageSetup& page)
{
    const PageSetup defaults;
    JsonNode node = JsonNode::object();
    addChoice(node, "paper", frf::kPaperSizes, page.paper, defaults.paper);
    // A custom size set beside a standard paper is kept too: the file reads back as it was
    // read, and going back to custom paper in the designer finds the size again.
    const bool customSize = page.customSize.width() != defaults.customSize.width() ||
                            page.customSize.height() != defaults.customSize.height();
    if (page.paper == PaperSize::Custom || customSize) {
        // Width and height are written together even when only one of them differs from the
        // default.
        node.add(QStringLiteral("width"), page.customSize.width());
        node.add(QStringLiteral("height"), page.customSize.height());
    }
    addChoice(node, "orientation", frf::kOrientations, page.orientation, defaults.orientation);
    // Compared exactly: QMarginsF's own comparison is fuzzy and would drop a margin that
    // differs in the last digits.
    if (page.margins.left() != defaults.margins.left() || page.margins.top() != defaults.margins.top() ||
        page.margins.right() != defaults.margins.right() || page.margins.bottom() != defaults.margins.bottom()) {
        node.add(QStringLiteral("margins"), JsonNode::array()
                                                .append(page.margins.left())
                                                .append(page.margins.top())
                                                .append(page.margins.right())
                                                .append(page.margins.bottom()));
    }
    // Columns and column gap are compared with a fresh PageSetup's values, the same fallbacks the
    // reader uses.
    addUnlessDefault(node, "columns", page.columns, defaults.columns);
    addUnlessDefault(node, "columnGap", page.columnGap, defaults.columnGap);
    addChoice(node, "columnOrder", frf::kColumnOrders, page.columnOrder, defaults.columnOrder);
    return node;
}

}  // namespace

QByteArray SerializeReport(const Report& report)
{
    JsonNode top = JsonNode::object();
    // Format and version are always written; the reader refuses any other format and a version
    // above kVersion.
    top.add(QStringLiteral("format"), JsonNode(frf::kFormat));
    top.add(QStringLiteral("version"), frf::kVersion);
    addUnlessDefault(top, "title", report.title, QString());
    AddNested(top, "page", writePage(report.page));
    addUnlessDefault(top, "doublePass", report.doublePass, false);
    if (!report.queries.isEmpty()) {
        JsonNode queries = JsonNode::array();
        for (const ReportQuery& query : report.queries) {
            JsonNode node = JsonNode::object();
            node.add(QStringLiteral("name"), query.name);
            // Database is compared with a fresh ReportQuery's default, which is also the reader's
            // fallback.
            addUnlessDefault(node, "database", query.database, ReportQuery().database);
            node.add(QStringLiteral("sql"), query.sql);
            queries.append(node);
        }
        top.add(QStringLiteral("queries"), queries);
    }
    if (!report.variables.isEmpty()) {
        JsonNode variables = JsonNode::array();
        for (const ReportVariable& variable : report.variables) {
            // Both members are always written, so an empty expression appears as an empty string.
            variables.append(JsonNode::object()
                                 .add(QStringLiteral("name"), variable.name)
                                 .add(QStringLiteral("expression"), variable.expression));
        }
        top.add(QStringLiteral("variables"), variables);
    }
    // The bands list is written even when the report has no bands.
    JsonNode bands = JsonNode::array();
    for (const ReportBand& band : report.bands)
        bands.append(writeBand(band));
    top.add(QStringLiteral("bands"), bands);
    return top.toJson();
}

void SaveReport(const Report& report, const QString& fileName)
{
    // The serialized bytes go through WriteFileAtomically.
    WriteFileAtomically(fileName, SerializeReport(report));
}
