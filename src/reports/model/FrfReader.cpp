/*
 * Turns the bytes of a report file into a Report and refuses anything it cannot fully account for.
 * ParseReport checks the format and version first, then reads the page, queries, variables and
 * bands in that order. Band, object, font and frame members come from property tables through
 * readProperties, and each object allows only its known keys. Names are checked for uniqueness as
 * they are read, and child chains are checked only after every band exists. Each fault leaves
 * through JsonScope::fail as an EReportFileError, so a report is either returned whole or not at
 * all.
 */
#include "reports/model/FrfFile.h"

#include "reports/model/FrfNames.h"
#include "reports/model/FrfParts.h"
#include "reports/ReportErrors.h"
#include "reports/model/ReportProperties.h"
#include "reports/ReportTexts.h"

#include <QSet>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace {

using frf::kMaxLength;

// An element of a list, at the place of its name when it has one, else of its number.
JsonScope namedElement(const JsonScope& parent, const QJsonValue& value, qsizetype index, const char* namedPlace,
                       const char* numberedPlace, const QString& key)
{
    // The element is first scoped by its position, so a fault in the element itself or in its
    // "name" member is placed by number; index 0 shows as number 1.
    const QString numbered = RKText(numberedPlace).arg(index + 1);
    const JsonScope byNumber = parent.element(value, numbered, key);
    const QString name = byNumber.text(QStringLiteral("name"));
    // An unnamed element keeps its numbered place; a named one is scoped again, so later faults
    // show its name instead of its position.
    if (name.isEmpty())
        return byNumber;
    return parent.element(value, RKText(namedPlace).arg(name), key);
}

// Reads one property by its type, returning fallback when the member is absent; minimum and
// maximum bound only numbers, and words serve only choices and flags.
QVariant readValue(const JsonScope& scope, const QString& key, PropertyType type, double minimum, double maximum,
                   std::span<const JsonChoice<int>> words, const QVariant& fallback)
{
    switch (type) {
    case PropertyType::Boolean:
        return scope.boolean(key, fallback.toBool());
    case PropertyType::Number:
        return scope.number(key, fallback.toDouble(), minimum, maximum);
    case PropertyType::Text:
    case PropertyType::Template:
    case PropertyType::Expression:
        return scope.text(key, fallback.toString());
    case PropertyType::Colour:
        return QVariant::fromValue(scope.colour(key, fallback.value<QColor>()));
    case PropertyType::Choice:
        return scope.choice<int>(key, words, fallback.toInt());
    // Flags are a string whose characters are each matched to a one-character word name and ORed,
    // so order and repeats do not matter: with words {"B",1},{"I",2}, both "IB" and "BIB" give 3.
    // A character matching no word fails, and the message quotes the whole string and the allowed
    // letters.
    case PropertyType::Flags: {
        if (!scope.has(key))
            return fallback;
        const QString letters = scope.text(key);
        int flags = 0;
        for (const QChar letter : letters) {
            const auto found = std::find_if(words.begin(), words.end(), [letter](const JsonChoice<int>& word) {
                return QLatin1String(word.name) == QString(letter);
            });
            if (found == words.end()) {
                QString allowed;
                for (const JsonChoice<int>& word : words)
                    allowed += QLatin1String(word.name);
                scope.fail(key, RKText(rktext::UnknownChoice).arg(letters, QLatin1Char('"') + allowed + QLatin1Char('"')));
            }
            flags |= found->value;
        }
        return flags;
    }
    case PropertyType::Data:
        // Data is held as base64 text, and base64() fails on text that does not decode.
        return scope.has(key) ? QVariant(scope.base64(key)) : fallback;
    }
    return fallback;
}

// Reads every property of the table into the owner, in the table's order; the members of
// a nested object are checked when the first of them is read. The owner's own members are
// the caller's to check (it may hold more than the table).
template <class Owner>
void readProperties(const JsonScope& scope, const QList<ReportProperty<Owner>>& table, Owner& owner)
{
    // Fallbacks come from a default-constructed Owner, so an absent member keeps the value a new
    // owner starts with.
    const Owner defaults;
    std::optional<JsonScope> nested;
    const char* nestedGroup = nullptr;
    for (const ReportProperty<Owner>& property : table) {
        const JsonScope* at = &scope;
        if (property.group != nullptr) {
            // A nested scope is opened, and its members are checked, whenever the group differs
            // from the previous property's. A group's entries must therefore stand together in the
            // table to be read from one scope. `nested` outlives each iteration because `at`
            // points into it.
            if (nestedGroup == nullptr || std::strcmp(nestedGroup, property.group) != 0) {
                nested = scope.member(QLatin1String(property.group));
                nested->allowOnly(PropertyKeys(table, property.group));
                nestedGroup = property.group;
            }
            at = &*nested;
        }
        const QString key = QLatin1String(property.key);
        // A required member fails as missing; an optional one falls back to the default through
        // readValue.
        if (property.presence == PropertyPresence::Required && !at->has(key))
            at->fail(key, RKText(rktext::PropertyMissing));
        property.access.set(owner, readValue(*at, key, property.type, property.minimum, property.maximum,
                                             property.words, property.access.get(defaults)));
    }
}

// A nested object of its own: its members are the table's.
template <class Owner>
Owner readNested(const JsonScope& parent, const char* key, const QList<ReportProperty<Owner>>& table)
{
    // An absent member gives an empty object, so every property keeps its default.
    const JsonScope scope = parent.member(QLatin1String(key));
    scope.allowOnly(PropertyKeys(table));
    Owner owner;
    readProperties(scope, table, owner);
    return owner;
}

}  // namespace

FrameLines ReadFrame(const JsonScope& parent)
{
    return readNested(parent, "frame", FrameProperties());
}

FontSpec ReadFont(const JsonScope& parent)
{
    return readNested(parent, "font", FontProperties());
}

namespace {

ReportObject readObject(const JsonScope& scope)
{
    // An object's members must all be keys of the object table.
    scope.allowOnly(PropertyKeys(ObjectProperties()));
    ReportObject object;
    readProperties(scope, ObjectProperties(), object);
    return object;
}

// Names identify bands and objects in messages and in expressions (a band named in an
// aggregate), so two of one name would be ambiguous.
void claimName(const JsonScope& scope, QSet<QString>& names, const QString& name)
{
    // Unnamed items never clash. Names are compared case-folded, so "Total" and "TOTAL" collide,
    // and the fault is raised on the second, at its place.
    if (name.isEmpty())
        return;
    if (names.contains(name.toCaseFolded()))
        scope.fail(QStringLiteral("name"), RKText(rktext::NameUsedTwice).arg(name));
    names.insert(name.toCaseFolded());
}

ReportBand readBand(const JsonScope& scope, QSet<QString>& names)
{
    // "objects" is allowed beside the table's keys because it is read here and not through the
    // table.
    scope.allowOnly(PropertyKeys(BandProperties()) << QStringLiteral("objects"));
    ReportBand band;
    readProperties(scope, BandProperties(), band);
    // The band's name is claimed before its objects' names, and the caller passes one set for all
    // bands. An object named like any band or object read before it therefore fails at the object.
    claimName(scope, names, band.name);
    const QJsonArray objects = scope.list(QStringLiteral("objects"));
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const JsonScope at = namedElement(scope, objects[i], i, rktext::PlaceObject, rktext::PlaceObjectNumber,
                                          QStringLiteral("objects"));
        band.objects.append(readObject(at));
        claimName(at, names, band.objects.last().name);
    }
    return band;
}

PageSetup readPage(const JsonScope& parent)
{
    // An absent "page" gives an empty scope, so every setting keeps its PageSetup default.
    const JsonScope scope = parent.member(QStringLiteral("page"));
    scope.allowOnly({"paper", "width", "height", "orientation", "margins", "columns", "columnGap", "columnOrder"});
    PageSetup page;
    page.paper = scope.choice<PaperSize>(QStringLiteral("paper"), frf::kPaperSizes, page.paper);
    // Width and height are read whatever the paper is, so a custom size stored beside a standard
    // paper survives a load and save.
    page.customSize = QSizeF(scope.number(QStringLiteral("width"), page.customSize.width(), 1, kMaxLength),
                             scope.number(QStringLiteral("height"), page.customSize.height(), 1, kMaxLength));
    page.orientation = scope.choice<PageOrientation>(QStringLiteral("orientation"), frf::kOrientations, page.orientation);
    // Margins must be exactly four numbers, each from 0 to kMaxLength, in the order left, top,
    // right, bottom that the QMarginsF constructor takes.
    if (scope.has(QStringLiteral("margins"))) {
        const QJsonArray margins = scope.list(QStringLiteral("margins"));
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
        // The fault is placed on the member most likely at issue. When the sheet's longer side
        // exceeds kLargestPageSide, it goes on "width" if the custom width is the large one, else
        // on "height"; any other fault goes on "margins".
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
    // This runs after all bands are read, because a child may name a band that comes later in the
    // list.
    for (qsizetype i = 0; i < report.bands.size(); ++i) {
        const ReportBand& band = report.bands[i];
        if (band.child.isEmpty())
            continue;
        const JsonScope at = namedElement(top, bands[i], i, rktext::PlaceBand, rktext::PlaceBandNumber,
                                          QStringLiteral("bands"));
        const ReportBand* next = report.band(band.child);
        if (!next)
            at.fail(QStringLiteral("child"), RKText(rktext::NoSuchBand).arg(band.child));
        // Walks the chain from the child and fails on coming back to this band. A loop that does
        // not pass through this band ends once steps exceeds the band count. Example: with three
        // bands and A→B→C→B, the walk from A visits B, C, B, C, B and fails at steps 4.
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
    // The top scope has no place, so its faults are shown at the top level; a syntax fault has
    // already thrown in ParseJsonObject.
    const JsonScope top(fileName, {}, ParseJsonObject(bytes, fileName));
    // The format is checked first, so some other JSON object is reported as not a report file
    // rather than through its unknown members.
    if (top.text(QStringLiteral("format")) != QLatin1String(frf::kFormat))
        top.fail(QStringLiteral("format"), RKText(rktext::NotAReportFile).arg(QLatin1String(frf::kFormat)));
    // An absent version returns the fallback 0 without any range check, which is then reported as
    // missing. A present 0 fails the range of 1 and up, and a version above kVersion is refused as
    // newer.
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

    // Queries and variables share one name set, apart from the set used for bands and objects.
    QSet<QString> dataNames;
    const QJsonArray queries = top.list(QStringLiteral("queries"));
    for (qsizetype i = 0; i < queries.size(); ++i) {
        const JsonScope at = top.element(queries[i], RKText(rktext::PlaceQuery).arg(i + 1), QStringLiteral("queries"));
        at.allowOnly({"name", "database", "sql"});
        ReportQuery query;
        // requiredText fails when the name is absent; an empty name is refused separately.
        query.name = at.requiredText(QStringLiteral("name"));
        if (query.name.isEmpty())
            at.fail(QStringLiteral("name"), RKText(rktext::NameEmpty));
        claimName(at, dataNames, query.name);
        // An absent database keeps ReportQuery's own default.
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
    checkChildren(report, top, bands);
    return report;
}

Report LoadReport(const QString& fileName)
{
    // The file is read with a size limit before any parsing; fileName is passed on only for
    // messages.
    return ParseReport(ReadReportFile(fileName, kMaxReportFileSize, RKText(rktext::ReportFileKind)), fileName);
}
