/*
 * Builds the tables that describe each report object and band property once. Each entry pairs a
 * file key with a type, a range, choice words, captions, an editor name and a get/set pair that
 * moves the value between the model and a QVariant. Small helpers make those accessors: a plain
 * member, one side of an object's rectangle, the frame sides packed into a bit mask, and a nested
 * struct's table lifted to its owner under a group name. The object and band tables live in
 * function-local statics built on first call, and their order is the order of members in a file.
 * ChoiceCaptionOf turns a stored choice value back into its translated caption.
 */
#include "reports/model/ReportProperties.h"

#include "reports/model/FrfNames.h"
#include <QColor>
#include <QCoreApplication>

#include <type_traits>

namespace {

using T = PropertyType;
using frf::kMaxLength;

// The words of an enumeration with its enumerators as int, as the tables hold them.
template <class E, std::size_t N>
constexpr std::array<JsonChoice<int>, N> intWords(const std::array<JsonChoice<E>, N>& choices)
{
    // Value-initialised so the function stays constexpr. Each word keeps its name and carries its
    // enumerator as an int, which is the form Choice and Flags properties hold in a QVariant.
    std::array<JsonChoice<int>, N> words{};
    for (std::size_t i = 0; i < N; ++i)
        words[i] = {choices[i].name, static_cast<int>(choices[i].value)};
    return words;
}

// These arrays are built at compile time. Each caption array below takes its size from one of
// them.
constexpr auto kObjectKindWords = intWords(frf::kObjectKinds);
constexpr auto kBandKindWords = intWords(frf::kBandKinds);
constexpr auto kAlignmentWords = intWords(frf::kAlignments);
constexpr auto kVerticalAlignmentWords = intWords(frf::kVerticalAlignments);
constexpr auto kPictureFitWords = intWords(frf::kPictureFits);
constexpr auto kFormatKindWords = intWords(frf::kFormatKinds);

// The caption arrays list their captions in the order of their word tables, because
// ChoiceCaptionOf pairs a word with a caption only by index.
constexpr std::array<ChoiceCaption, kObjectKindWords.size()> kObjectKindCaptions{{
    {QT_TRANSLATE_NOOP("ReportProperties", "Text")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Line")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Rectangle")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Picture")},
}};
constexpr std::array<ChoiceCaption, kBandKindWords.size()> kBandKindCaptions{{
    {QT_TRANSLATE_NOOP("ReportProperties", "Report title")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Report summary")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Page header")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Page footer")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Master header")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Master data")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Master footer")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Detail header")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Detail data")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Detail footer")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Group header")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Group footer")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Child")},
}};
constexpr std::array<ChoiceCaption, kAlignmentWords.size()> kAlignmentCaptions{{
    {QT_TRANSLATE_NOOP("ReportProperties", "Left")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Centre")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Right")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Justify")},
}};
constexpr std::array<ChoiceCaption, kVerticalAlignmentWords.size()> kVerticalAlignmentCaptions{{
    {QT_TRANSLATE_NOOP("ReportProperties", "Top")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Centre")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Bottom")},
}};
constexpr std::array<ChoiceCaption, kPictureFitWords.size()> kPictureFitCaptions{{
    {QT_TRANSLATE_NOOP("ReportProperties", "Stretch")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Fit")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Original")},
}};
constexpr std::array<ChoiceCaption, kFormatKindWords.size()> kFormatKindCaptions{{
    {QT_TRANSLATE_NOOP("ReportProperties", "As it is")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Number")},
    {QT_TRANSLATE_NOOP("ReportProperties", "Date")},
}};
// Each frame side also names its own check box, because the Flags property "sides" is edited as
// separate boxes, not as one choice.
constexpr std::array<ChoiceCaption, frf::kFrameSides.size()> kFrameSideCaptions{{
    {QT_TRANSLATE_NOOP("ReportProperties", "Line left"), "cbFrameLeft"},
    {QT_TRANSLATE_NOOP("ReportProperties", "Line at the top"), "cbFrameTop"},
    {QT_TRANSLATE_NOOP("ReportProperties", "Line right"), "cbFrameRight"},
    {QT_TRANSLATE_NOOP("ReportProperties", "Line at the bottom"), "cbFrameBottom"},
}};

// These masks follow the enumerator order Text = 0, Line = 1, Rectangle = 2, Picture = 3: text is
// 1, picture is 8, filled is 1 | 4 = 5, and lined is 5 | 2 = 7.
constexpr quint32 kTextObjects = ObjectKindBit(ObjectKind::Text);
constexpr quint32 kPictureObjects = ObjectKindBit(ObjectKind::Picture);
constexpr quint32 kFilledObjects = kTextObjects | ObjectKindBit(ObjectKind::Rectangle);
constexpr quint32 kLinedObjects = kFilledObjects | ObjectKindBit(ObjectKind::Line);

template <class V>
QVariant toVariant(const V& value)
{
    // An enumeration goes into the variant as a plain int to match the int values of the word
    // tables; HorizontalAlignment::Right becomes 2. Any other type is wrapped as it is.
    if constexpr (std::is_enum_v<V>)
        return static_cast<int>(value);
    else
        return QVariant::fromValue(value);
}

template <class V>
V fromVariant(const QVariant& value)
{
    // This is the reverse of toVariant. A variant that cannot convert gives toInt() == 0, so the
    // enum becomes its first enumerator.
    if constexpr (std::is_enum_v<V>)
        return static_cast<V>(value.toInt());
    else
        return value.value<V>();
}

// A member of the owner, read and stored as it is.
template <class Owner, class V>
PropertyAccess<Owner> member(V Owner::*field)
{
    // Both lambdas capture the member pointer by value, so one accessor serves every owner
    // instance.
    return {[field](const Owner& owner) { return toVariant(owner.*field); },
            [field](Owner& owner, const QVariant& value) { owner.*field = fromVariant<V>(value); }};
}

// The properties of a member that a file holds as a nested object, at the owner's level.
template <class Owner, class Inner>
QList<ReportProperty<Owner>> nested(const char* group, Inner Owner::*field, const QList<ReportProperty<Inner>>& inner,
                                    quint32 objectKinds = kEveryObjectKind)
{
    // Each inner entry is copied with the group name filled in, and its accessors are wrapped to
    // reach owner.*field first. For example, the font's "size" becomes "font.size" and reads
    // object.font.size.
    QList<ReportProperty<Owner>> lifted;
    for (const ReportProperty<Inner>& property : inner) {
        // The inner table must have no groups of its own, because each entry's group is replaced
        // here; nesting goes one level deep.
        Q_ASSERT(property.group == nullptr);
        // The kinds are intersected. The frame's "sides" (5) nested under kLinedObjects (7) stays
        // 5, so a line object shows the line width and colour but no sides. Font entries (all
        // kinds) under kTextObjects become 1.
        lifted.append({property.key, group, property.type,
                       {[field, get = property.access.get](const Owner& owner) { return get(owner.*field); },
                        [field, set = property.access.set](Owner& owner, const QVariant& value) {
                            set(owner.*field, value);
                        }},
                       property.presence, property.minimum, property.maximum, property.words, property.choiceCaptions,
                       property.caption, property.editorName, property.editing, property.unit, property.decimals,
                       property.objectKinds & objectKinds});
    }
    return lifted;
}

// An object's place: a line runs from its top left to its bottom right corner.
PropertyAccess<ReportObject> rectSide(qreal (QRectF::*get)() const, void (QRectF::*set)(qreal))
{
    // This accessor edits one side of an object's rectangle. moveLeft and moveTop shift the
    // rectangle and keep its size, while setWidth and setHeight keep the top left corner, so
    // editing x never resizes the object.
    return {[get](const ReportObject& object) { return QVariant((object.rect.*get)()); },
            [set](ReportObject& object, const QVariant& value) { (object.rect.*set)(value.toDouble()); }};
}

PropertyAccess<FrameLines> frameSides()
{
    return {[](const FrameLines& frame) {
                // The bits are 1, 2, 4 and 8 for left, top, right and bottom, in caption order; a
                // frame with left and bottom lines gives 9.
                return QVariant((frame.left ? 1 : 0) | (frame.top ? 2 : 0) | (frame.right ? 4 : 0) |
                                (frame.bottom ? 8 : 0));
            },
            [](FrameLines& frame, const QVariant& value) {
                // Bits above 8 are ignored, and each side is set from its own bit whatever it held
                // before.
                const int sides = value.toInt();
                frame.left = (sides & 1) != 0;
                frame.top = (sides & 2) != 0;
                frame.right = (sides & 4) != 0;
                frame.bottom = (sides & 8) != 0;
            }};
}

template <class V>
PropertyAccess<FrameLines> frameLine(V LineStyle::*field)
{
    // This works like member but reaches through frame.line, so the line style's fields sit in the
    // flat frame table that ObjectProperties nests once.
    return {[field](const FrameLines& frame) { return toVariant(frame.line.*field); },
            [field](FrameLines& frame, const QVariant& value) { frame.line.*field = fromVariant<V>(value); }};
}

QList<ReportProperty<DisplayFormat>> formatProperties()
{
    // This returns a fresh list, not a static one. Only the object table lifts it, and that table
    // is built once.
    return {
        {.key = "kind", .type = T::Choice, .access = member(&DisplayFormat::kind), .words = kFormatKindWords,
         .choiceCaptions = kFormatKindCaptions, .caption = QT_TRANSLATE_NOOP("ReportProperties", "Format"),
         .editorName = "cbFormat"},
        {.key = "pattern", .type = T::Text, .access = member(&DisplayFormat::pattern),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Format pattern"), .editorName = "edtFormatPattern"},
    };
}

QList<ReportProperty<BandOptions>> bandOptionProperties()
{
    // Band options carry no objectKinds mask, and BandProperties nests them with the default
    // kEveryObjectKind.
    return {
        {.key = "stretch", .type = T::Boolean, .access = member(&BandOptions::stretch),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Stretch"), .editorName = "cbStretch"},
        {.key = "keepTogether", .type = T::Boolean, .access = member(&BandOptions::keepTogether),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Keep together"), .editorName = "cbKeepTogether"},
        {.key = "startNewPage", .type = T::Boolean, .access = member(&BandOptions::startNewPage),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Start a new page"), .editorName = "cbStartNewPage"},
        {.key = "printOnFirstPage", .type = T::Boolean, .access = member(&BandOptions::printOnFirstPage),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Print on the first page"), .editorName = "cbPrintOnFirstPage"},
        {.key = "printOnLastPage", .type = T::Boolean, .access = member(&BandOptions::printOnLastPage),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Print on the last page"), .editorName = "cbPrintOnLastPage"},
        {.key = "repeatHeader", .type = T::Boolean, .access = member(&BandOptions::repeatHeader),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Repeat the header on every page"),
         .editorName = "cbRepeatHeader"},
        {.key = "hideIfEmpty", .type = T::Boolean, .access = member(&BandOptions::hideIfEmpty),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Hide when there are no rows"), .editorName = "cbHideIfEmpty"},
    };
}

}  // namespace

const QList<ReportProperty<FontSpec>>& FontProperties()
{
    // The table is built on the first call; C++ makes that initialisation of a local static
    // thread-safe. Font sizes range from 1 to frf::kMaxFontSize points.
    static const QList<ReportProperty<FontSpec>> table{
        {.key = "family", .type = T::Text, .access = member(&FontSpec::family),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Font"), .editorName = "edtFont"},
        {.key = "size", .type = T::Number, .access = member(&FontSpec::size), .minimum = 1,
         .maximum = frf::kMaxFontSize, .caption = QT_TRANSLATE_NOOP("ReportProperties", "Font size"),
         .editorName = "edtFontSize", .unit = PropertyUnit::Point},
        {.key = "bold", .type = T::Boolean, .access = member(&FontSpec::bold),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Bold"), .editorName = "cbBold"},
        {.key = "italic", .type = T::Boolean, .access = member(&FontSpec::italic),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Italic"), .editorName = "cbItalic"},
        {.key = "underline", .type = T::Boolean, .access = member(&FontSpec::underline),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Underline"), .editorName = "cbUnderline"},
    };
    return table;
}

const QList<ReportProperty<FrameLines>>& FrameProperties()
{
    // "sides" has no caption or editor of its own, because each flag's caption and check box come
    // from kFrameSideCaptions. Line width runs from 0 (the default minimum) to 100 mm with two
    // decimals.
    static const QList<ReportProperty<FrameLines>> table{
        // A line object draws with the frame's line but has no sides.
        {.key = "sides", .type = T::Flags, .access = frameSides(), .words = frf::kFrameSides,
         .choiceCaptions = kFrameSideCaptions, .objectKinds = kFilledObjects},
        {.key = "width", .type = T::Number, .access = frameLine(&LineStyle::width), .maximum = 100,
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Line width"), .editorName = "edtLineWidth",
         .unit = PropertyUnit::Millimetre, .decimals = 2},
        {.key = "color", .type = T::Colour, .access = frameLine(&LineStyle::color),
         .caption = QT_TRANSLATE_NOOP("ReportProperties", "Line colour"), .editorName = "edtLineColor"},
    };
    return table;
}

const QList<ReportProperty<ReportObject>>& ObjectProperties()
{
    // An immediately invoked lambda builds the list, because the nested lists must be appended in
    // place. Append order is the member order in a file and the order the designer shows.
    static const QList<ReportProperty<ReportObject>> table = [] {
        QList<ReportProperty<ReportObject>> properties{
            {.key = "kind", .type = T::Choice, .access = member(&ReportObject::kind),
             .presence = PropertyPresence::Required, .words = kObjectKindWords, .choiceCaptions = kObjectKindCaptions,
             .editing = PropertyEditing::Hidden},
            {.key = "name", .type = T::Text, .access = member(&ReportObject::name),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Name"), .editorName = "edtName",
             .editing = PropertyEditing::Own},
            {.key = "x", .type = T::Number, .access = rectSide(&QRectF::x, &QRectF::moveLeft),
             .presence = PropertyPresence::Written, .maximum = kMaxLength,
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Left"), .editorName = "edtLeft",
             .unit = PropertyUnit::Millimetre},
            {.key = "y", .type = T::Number, .access = rectSide(&QRectF::y, &QRectF::moveTop),
             .presence = PropertyPresence::Written, .maximum = kMaxLength,
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Top"), .editorName = "edtTop",
             .unit = PropertyUnit::Millimetre},
            {.key = "width", .type = T::Number, .access = rectSide(&QRectF::width, &QRectF::setWidth),
             .presence = PropertyPresence::Written, .maximum = kMaxLength,
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Width"), .editorName = "edtWidth",
             .unit = PropertyUnit::Millimetre},
            {.key = "height", .type = T::Number, .access = rectSide(&QRectF::height, &QRectF::setHeight),
             .presence = PropertyPresence::Written, .maximum = kMaxLength,
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Height"), .editorName = "edtHeight",
             .unit = PropertyUnit::Millimetre},
            {.key = "text", .type = T::Template, .access = member(&ReportObject::text),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Text"), .editorName = "edtText",
             .objectKinds = kTextObjects},
            {.key = "wordWrap", .type = T::Boolean, .access = member(&ReportObject::wordWrap),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Word wrap"), .editorName = "cbWordWrap",
             .objectKinds = kTextObjects},
            {.key = "stretch", .type = T::Boolean, .access = member(&ReportObject::stretch),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Stretch"), .editorName = "cbStretch",
             .objectKinds = kTextObjects},
            {.key = "shrink", .type = T::Boolean, .access = member(&ReportObject::shrink),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Shrink to fit"), .editorName = "cbShrink",
             .objectKinds = kTextObjects},
            {.key = "align", .type = T::Choice, .access = member(&ReportObject::align), .words = kAlignmentWords,
             .choiceCaptions = kAlignmentCaptions, .caption = QT_TRANSLATE_NOOP("ReportProperties", "Alignment"),
             .editorName = "cbAlign", .objectKinds = kTextObjects},
            {.key = "verticalAlign", .type = T::Choice, .access = member(&ReportObject::verticalAlign),
             .words = kVerticalAlignmentWords, .choiceCaptions = kVerticalAlignmentCaptions,
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Vertical alignment"), .editorName = "cbVerticalAlign",
             .objectKinds = kTextObjects},
        };
        // This calls FontProperties, whose own static is built first if needed. Font entries then
        // appear only for text objects.
        properties << nested("font", &ReportObject::font, FontProperties(), kTextObjects);
        // The text colour sits between the font and format groups so that a file and the designer
        // keep that order.
        properties << ReportProperty<ReportObject>{
            .key = "textColor", .type = T::Colour, .access = member(&ReportObject::textColor),
            .caption = QT_TRANSLATE_NOOP("ReportProperties", "Text colour"), .editorName = "edtTextColor",
            .objectKinds = kTextObjects};
        properties << nested("format", &ReportObject::format, formatProperties(), kTextObjects);
        // Frame entries reach text, rectangle and line objects (mask 7). Their own masks narrow
        // "sides" further, as lifted above.
        properties << nested("frame", &ReportObject::frame, FrameProperties(), kLinedObjects);
        // "embedded" has no object-kind mask and no caption: it is hidden, and it is read and
        // written only as Base64 data.
        properties << QList<ReportProperty<ReportObject>>{
            {.key = "fill", .type = T::Colour, .access = member(&ReportObject::fill),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Fill"), .editorName = "edtFill",
             .objectKinds = kFilledObjects},
            {.key = "picture", .type = T::Expression, .access = member(&ReportObject::pictureExpression),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "File name"), .editorName = "edtPicture",
             .objectKinds = kPictureObjects},
            {.key = "embedded", .type = T::Data, .access = member(&ReportObject::embeddedPicture),
             .editing = PropertyEditing::Hidden},
            {.key = "fit", .type = T::Choice, .access = member(&ReportObject::fit), .words = kPictureFitWords,
             .choiceCaptions = kPictureFitCaptions, .caption = QT_TRANSLATE_NOOP("ReportProperties", "Size"),
             .editorName = "cbFit", .objectKinds = kPictureObjects},
            {.key = "centre", .type = T::Boolean, .access = member(&ReportObject::centre),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Centre"), .editorName = "cbCentre",
             .objectKinds = kPictureObjects},
        };
        // The finished list is copied into the static once; later calls return the same table.
        return properties;
    }();
    return table;
}

const QList<ReportProperty<ReportBand>>& BandProperties()
{
    // Band kind is Required, so a file must give it. Name, data set and child band use the panel's
    // own editors, because their values are checked against the rest of the report.
    static const QList<ReportProperty<ReportBand>> table = [] {
        QList<ReportProperty<ReportBand>> properties{
            {.key = "kind", .type = T::Choice, .access = member(&ReportBand::kind),
             .presence = PropertyPresence::Required, .words = kBandKindWords, .choiceCaptions = kBandKindCaptions,
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Kind"), .editorName = "cbKind"},
            {.key = "name", .type = T::Text, .access = member(&ReportBand::name),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Name"), .editorName = "edtName",
             .editing = PropertyEditing::Own},
            {.key = "height", .type = T::Number, .access = member(&ReportBand::height),
             .presence = PropertyPresence::Written, .maximum = kMaxLength,
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Height"), .editorName = "edtHeight",
             .unit = PropertyUnit::Millimetre},
            {.key = "dataSet", .type = T::Text, .access = member(&ReportBand::dataSet),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Data set"), .editorName = "cbDataSet",
             .editing = PropertyEditing::Own},
            {.key = "group", .type = T::Expression, .access = member(&ReportBand::groupExpression),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Group condition"), .editorName = "edtGroup"},
            {.key = "child", .type = T::Text, .access = member(&ReportBand::child),
             .caption = QT_TRANSLATE_NOOP("ReportProperties", "Child band"), .editorName = "cbChild",
             .editing = PropertyEditing::Own},
        };
        // Band options sit in a nested "options" object, giving keys such as "options.stretch".
        properties << nested("options", &ReportBand::options, bandOptionProperties());
        return properties;
    }();
    return table;
}

QString PropertyCaption(const char* caption)
{
    // The context "ReportProperties" matches the one given to QT_TRANSLATE_NOOP in the tables, so
    // a lookup finds only the translations made for these captions.
    return QCoreApplication::translate("ReportProperties", caption);
}

QString ChoiceCaptionOf(std::span<const JsonChoice<int>> words, std::span<const ChoiceCaption> captions, int value)
{
    // Words and captions are walked together by index, stopping at the shorter list. The first
    // word whose value matches supplies its caption; in the alignment tables, value 1 gives the
    // translated "Centre".
    for (std::size_t i = 0; i < words.size() && i < captions.size(); ++i) {
        if (words[i].value == value)
            return PropertyCaption(captions[i].caption);
    }
    // The result is empty when no word carries the value, or when the caption list ends before the
    // matching word.
    return {};
}
