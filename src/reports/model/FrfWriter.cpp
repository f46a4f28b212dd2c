/*
 * Writes a Report as JSON text in the form ParseReport reads, leaving out what equals a default.
 * Bands, objects, fonts and frames go through the same property tables the reader uses.
 * writeProperties groups each table's nested members into one object and drops that object when it
 * is empty. Page, queries and variables are written by hand, with exact comparisons so that no set
 * value is lost. SaveReport serializes first and then hands the bytes to WriteFileAtomically.
 */
#include "reports/model/FrfFile.h"

#include "reports/model/FrfNames.h"
#include "reports/model/FrfParts.h"
#include "reports/model/JsonWriter.h"
#include "reports/model/ReportProperties.h"

#include <cstring>

namespace {

// Members equal to their default are left out, so a file says only what was set.
template <class T>
void addUnlessDefault(JsonNode& node, const char* key, const T& value, const T& fallback)
{
    // Negating == means T needs only operator== and not !=.
    if (!(value == fallback))
        node.add(QLatin1String(key), JsonNode(value));
}

// A choice is written as the word ChoiceName finds for the value.
template <class E, std::size_t N>
void addChoice(JsonNode& node, const char* key, const std::array<JsonChoice<E>, N>& choices, E value, E fallback)
{
    if (value != fallback)
        node.add(QLatin1String(key), JsonNode(ChoiceName<E>(choices, value)));
}

// Values are compared in the form they are written, so choices and flags compare as ints and
// colours as QColor.
bool sameValue(PropertyType type, const QVariant& value, const QVariant& other)
{
    switch (type) {
    case PropertyType::Boolean: return value.toBool() == other.toBool();
    // Exactly: a value that differs in its last digits is written as it is.
    case PropertyType::Number: return value.toDouble() == other.toDouble();
    case PropertyType::Text:
    case PropertyType::Template:
    case PropertyType::Expression: return value.toString() == other.toString();
    case PropertyType::Colour: return value.value<QColor>() == other.value<QColor>();
    case PropertyType::Choice:
    case PropertyType::Flags: return value.toInt() == other.toInt();
    case PropertyType::Data: return value.toByteArray() == other.toByteArray();
    }
    return false;
}

// Produces exactly the forms readValue accepts: colours through ColourName, choices as words,
// flags as letters, data as base64.
JsonNode valueNode(PropertyType type, std::span<const JsonChoice<int>> words, const QVariant& value)
{
    switch (type) {
    case PropertyType::Boolean: return JsonNode(value.toBool());
    case PropertyType::Number: return JsonNode(value.toDouble());
    case PropertyType::Text:
    case PropertyType::Template:
    case PropertyType::Expression: return JsonNode(value.toString());
    case PropertyType::Colour: return JsonNode(ColourName(value.value<QColor>()));
    case PropertyType::Choice: return JsonNode(ChoiceName<int>(words, value.toInt()));
    // Letters follow the order of the words table. With words {"B",1},{"I",2}, the value 3 gives
    // "BI"; bits that no word covers are not written.
    case PropertyType::Flags: {
        QString letters;
        for (const JsonChoice<int>& word : words) {
            if ((value.toInt() & word.value) != 0)
                letters += QLatin1String(word.name);
        }
        return JsonNode(letters);
    }
    case PropertyType::Data: return JsonNode(QString::fromLatin1(value.toByteArray().toBase64()));
    }
    return {};
}

// Every property of the table that the file must hold, in the table's order; the members
// of a nested object together in one, left out when it holds nothing.
template <class Owner>
JsonNode writeProperties(const Owner& owner, const QList<ReportProperty<Owner>>& table)
{
    // An optional property equal to its default is skipped. A required one is always written,
    // because the reader fails when it is absent.
    const Owner defaults;
    const auto add = [&](JsonNode& node, const ReportProperty<Owner>& property) {
        const QVariant value = property.access.get(owner);
        if (property.presence == PropertyPresence::Optional &&
            sameValue(property.type, value, property.access.get(defaults)))
            return;
        node.add(QLatin1String(property.key), valueNode(property.type, property.words, value));
    };
    JsonNode node = JsonNode::object();
    // `i` advances inside the loop, and consecutive entries of one group are gathered into one
    // nested object, matching how readProperties opens one scope per run of a group.
    for (qsizetype i = 0; i < table.size();) {
        const char* group = table[i].group;
        if (group == nullptr) {
            add(node, table[i++]);
            continue;
        }
        JsonNode nested = JsonNode::object();
        for (; i < table.size() && table[i].group != nullptr && std::strcmp(table[i].group, group) == 0; ++i)
            add(nested, table[i]);
        AddNested(node, group, nested);
    }
    return node;
}

}  // namespace

void AddNested(JsonNode& node, const char* key, const JsonNode& nested)
{
    // Compares the serialized text with that of an empty object, so a nested node without members
    // is left out; on reading, an absent member yields all defaults.
    if (nested.toJson() != JsonNode::object().toJson())
        node.add(QLatin1String(key), nested);
}

JsonNode WriteFrame(const FrameLines& frame)
{
    return writeProperties(frame, FrameProperties());
}

JsonNode WriteFont(const FontSpec& font)
{
    return writeProperties(font, FontProperties());
}

namespace {

JsonNode writeBand(const ReportBand& band)
{
    // "objects" appears only when the band has some; list() reads an absent list as empty.
    JsonNode node = writeProperties(band, BandProperties());
    if (!band.objects.isEmpty()) {
        JsonNode objects = JsonNode::array();
        for (const ReportObject& object : band.objects)
            objects.append(writeProperties(object, ObjectProperties()));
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
        // Width and height are always written together, because the reader falls back on each one
        // separately.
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
    // Columns and the column gap are compared with plain ==, so any difference is kept.
    addUnlessDefault(node, "columns", page.columns, defaults.columns);
    addUnlessDefault(node, "columnGap", page.columnGap, defaults.columnGap);
    addChoice(node, "columnOrder", frf::kColumnOrders, page.columnOrder, defaults.columnOrder);
    return node;
}

}  // namespace

QByteArray SerializeReport(const Report& report)
{
    JsonNode top = JsonNode::object();
    // Format and version are always written, because ParseReport refuses a file without them.
    top.add(QStringLiteral("format"), JsonNode(frf::kFormat));
    top.add(QStringLiteral("version"), frf::kVersion);
    addUnlessDefault(top, "title", report.title, QString());
    AddNested(top, "page", writePage(report.page));
    addUnlessDefault(top, "doublePass", report.doublePass, false);
    if (!report.queries.isEmpty()) {
        JsonNode queries = JsonNode::array();
        for (const ReportQuery& query : report.queries) {
            JsonNode node = JsonNode::object();
            // Name and sql are always written because the reader requires both; database appears
            // only when it differs from ReportQuery's default.
            node.add(QStringLiteral("name"), query.name);
            addUnlessDefault(node, "database", query.database, ReportQuery().database);
            node.add(QStringLiteral("sql"), query.sql);
            queries.append(node);
        }
        top.add(QStringLiteral("queries"), queries);
    }
    if (!report.variables.isEmpty()) {
        JsonNode variables = JsonNode::array();
        for (const ReportVariable& variable : report.variables) {
            // Both members are always written, even an empty expression.
            variables.append(JsonNode::object()
                                 .add(QStringLiteral("name"), variable.name)
                                 .add(QStringLiteral("expression"), variable.expression));
        }
        top.add(QStringLiteral("variables"), variables);
    }
    // "bands" is written even when empty.
    JsonNode bands = JsonNode::array();
    for (const ReportBand& band : report.bands)
        bands.append(writeBand(band));
    top.add(QStringLiteral("bands"), bands);
    return top.toJson();
}

void SaveReport(const Report& report, const QString& fileName)
{
    WriteFileAtomically(fileName, SerializeReport(report));
}
