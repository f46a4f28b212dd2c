// Every property of the report's tables, one by one: set away from its default it is
// written under its name and reads back as it was; at its default it is left out; a value
// of the wrong type is refused naming the property.

#include "reports/model/FrfFile.h"
#include "reports/ReportErrors.h"
#include "reports/model/ReportProperties.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A value of the property's type that is not its default.
template <class Owner>
QVariant otherValue(const ReportProperty<Owner>& property)
{
    const QVariant fallback = property.access.get(Owner());
    switch (property.type) {
    case PropertyType::Boolean: return !fallback.toBool();
    case PropertyType::Number:
        return fallback.toDouble() + 1.25 <= property.maximum ? fallback.toDouble() + 1.25 : property.minimum;
    case PropertyType::Text:
    case PropertyType::Template:
    case PropertyType::Expression:
        // A child band must exist: the report below has one of this name.
        return QLatin1String(property.key) == QLatin1String("child") ? QStringLiteral("Tail") : QStringLiteral("Head");
    case PropertyType::Colour: return QVariant::fromValue(QColor(0x12, 0x34, 0x56, 0x78));
    case PropertyType::Choice:
        return property.words.back().value != fallback.toInt() ? property.words.back().value
                                                                : property.words.front().value;
    // Some flags but not the first: "tb" of "ltrb".
    case PropertyType::Flags: return property.words[1].value | property.words.back().value;
    case PropertyType::Data: return QByteArray("\x89PNG\r\n", 6);
    }
    return {};
}

// A JSON value no property of that type takes, and what the reader says of it.
std::pair<QJsonValue, const char*> wrongValue(PropertyType type)
{
    switch (type) {
    case PropertyType::Boolean: return {QJsonValue(1), "expected true or false"};
    case PropertyType::Number: return {QJsonValue(QStringLiteral("1")), "expected a number"};
    default: return {QJsonValue(true), "expected a text in quotes"};
    }
}

template <class Owner>
QString pathOf(const ReportProperty<Owner>& property)
{
    return property.group != nullptr ? QLatin1String(property.group) + QLatin1Char('.') + QLatin1String(property.key)
                                     : QLatin1String(property.key);
}

// A band, a text object on it, and a child band "Tail" the first may name.
Report twoBands()
{
    Report report;
    ReportBand band;
    band.objects.append(ReportObject());
    report.bands.append(band);
    ReportBand tail;
    tail.kind = BandKind::Child;
    tail.name = QStringLiteral("Tail");
    report.bands.append(tail);
    return report;
}

// The object of the file that holds the property: the first band's or its object's, or
// their nested object.
QJsonObject holderOf(const QByteArray& bytes, bool onObject, const char* group)
{
    const QJsonObject band = QJsonDocument::fromJson(bytes)["bands"][0].toObject();
    const QJsonObject owner = onObject ? band["objects"][0].toObject() : band;
    return group != nullptr ? owner[QLatin1String(group)].toObject() : owner;
}

// The property's member of the file: the band's or its object's, in its nested object.
QJsonObject withMember(const QJsonObject& top, bool onObject, const char* group, const QString& key,
                       const QJsonValue& value)
{
    QJsonArray bands = top.value(QStringLiteral("bands")).toArray();
    QJsonObject band = bands[0].toObject();
    QJsonArray objects = band.value(QStringLiteral("objects")).toArray();
    QJsonObject owner = onObject ? objects[0].toObject() : band;
    if (group != nullptr) {
        QJsonObject nested = owner.value(QLatin1String(group)).toObject();
        nested[key] = value;
        owner[QLatin1String(group)] = nested;
    } else {
        owner[key] = value;
    }
    if (onObject) {
        objects[0] = owner;
        band[QStringLiteral("objects")] = objects;
    } else {
        band = owner;
    }
    bands[0] = band;
    QJsonObject changed = top;
    changed[QStringLiteral("bands")] = bands;
    return changed;
}

template <class Owner>
void checkEveryProperty(const QList<ReportProperty<Owner>>& table, Owner& (*ownerIn)(Report&), bool onObject)
{
    ASSERT_FALSE(table.isEmpty());
    for (const ReportProperty<Owner>& property : table) {
        const QString path = pathOf(property);
        SCOPED_TRACE(path.toStdString());
        const QString key = QLatin1String(property.key);

        // At its default: left out unless it is always written.
        Report report = twoBands();
        EXPECT_EQ(holderOf(SerializeReport(report), onObject, property.group).contains(key),
                  property.presence != PropertyPresence::Optional);

        // Set: written under its name, read back as it was, written again the same.
        property.access.set(ownerIn(report), otherValue(property));
        ASSERT_FALSE(report == twoBands());
        const QByteArray bytes = SerializeReport(report);
        EXPECT_TRUE(holderOf(bytes, onObject, property.group).contains(key)) << bytes.toStdString();
        Report read = ParseReport(bytes);
        EXPECT_EQ(property.access.get(ownerIn(read)), otherValue(property));
        EXPECT_EQ(read, report);
        EXPECT_EQ(SerializeReport(read), bytes);

        // A value of the wrong type is refused, naming the property.
        const auto [value, fault] = wrongValue(property.type);
        const QJsonObject top = QJsonDocument::fromJson(bytes).object();
        const QByteArray wrong =
            QJsonDocument(withMember(top, onObject, property.group, key, value)).toJson();
        try {
            ParseReport(wrong, QStringLiteral("Wrong.frf"));
            ADD_FAILURE() << "read: " << wrong.toStdString();
        } catch (const EReportFileError& error) {
            const QString expected = QStringLiteral("property \"%1\": %2").arg(path, QLatin1String(fault));
            EXPECT_TRUE(error.message().endsWith(expected)) << error.message().toStdString();
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Wrong.frf: band "))) << error.message().toStdString();
        }
    }
}

ReportBand& firstBand(Report& report)
{
    return report.bands[0];
}

ReportObject& firstObject(Report& report)
{
    return report.bands[0].objects[0];
}

}  // namespace

TEST(ReportProperties, EveryBandPropertyIsWrittenReadAndChecked)
{
    checkEveryProperty(BandProperties(), &firstBand, false);
}

TEST(ReportProperties, EveryObjectPropertyIsWrittenReadAndChecked)
{
    checkEveryProperty(ObjectProperties(), &firstObject, true);
}

// What the designer needs of each entry: a caption and an editor's name for whatever it
// shows, a caption for every choice, and no two editors of one name on one selection.
TEST(ReportProperties, EveryShownPropertyHasACaptionAndAnEditor)
{
    const auto check = [](const auto& table, quint32 kind) {
        QStringList editors;
        for (const auto& property : table) {
            if (property.editing == PropertyEditing::Hidden || (property.objectKinds & kind) == 0)
                continue;
            SCOPED_TRACE(property.key);
            EXPECT_EQ(property.choiceCaptions.size(), property.words.size());
            if (property.type == PropertyType::Flags) {
                for (const ChoiceCaption& flag : property.choiceCaptions) {
                    EXPECT_NE(flag.caption, nullptr);
                    editors << QLatin1String(flag.editorName);
                }
                continue;
            }
            EXPECT_NE(property.caption, nullptr);
            EXPECT_NE(property.editorName, nullptr);
            for (const ChoiceCaption& choice : property.choiceCaptions)
                EXPECT_NE(choice.caption, nullptr);
            editors << QLatin1String(property.editorName);
        }
        EXPECT_EQ(editors.removeDuplicates(), 0) << editors.join(QLatin1Char(' ')).toStdString();
    };
    check(BandProperties(), kEveryObjectKind);
    for (const ObjectKind kind : {ObjectKind::Text, ObjectKind::Line, ObjectKind::Rectangle, ObjectKind::Picture})
        check(ObjectProperties(), ObjectKindBit(kind));
}
