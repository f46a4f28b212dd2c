#pragma once

// The properties of a report's bands and objects, each described once: its name in a .frf
// file, its type and range, how it is read from and stored into the model, and how the
// designer shows it. The file reader and writer and the designer's property panel walk
// these tables, so a new property is one entry here, its member in ReportModel.h and the
// code where it takes effect.
//
// A property's default is its value in a default-constructed owner: the member
// initializers of ReportModel.h say it once, for the model, the reader (an absent
// property), the writer (a default is left out) and a new object in the designer.
//
// The tables are built on first use and never change; any thread may read them.

#include "reports/model/JsonReading.h"
#include "reports/model/ReportModel.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <cstring>
#include <functional>
#include <span>

enum class PropertyType {
    Boolean,     // true or false
    Number,      // from minimum to maximum
    Text,        // any text
    Template,    // a text with expressions inside "[...]"
    Expression,  // one expression, or nothing
    Colour,      // "#rrggbb", "#aarrggbb" or "none" in a file; a QColor in the model
    Choice,      // one of the words; the model's enumerator as an int
    Flags,       // some of the words (letters), written together in their order; a bit mask
    Data,        // bytes, as Base64 in a file
};

// Optional: a file may leave it out and then has the default, which the writer leaves out.
// Written: as Optional, but always written (an object's place). Required: a file must give it.
enum class PropertyPresence { Optional, Written, Required };

// How the designer's panel edits a property: with the editor of its type; not at all; or
// with an editor of the panel's own, for values checked against the rest of the report
// (names, data sets, child bands).
enum class PropertyEditing { ByType, Hidden, Own };

enum class PropertyUnit { None, Millimetre, Point };

// The caption of a choice (or flag), in the order of the property's words.
struct ChoiceCaption
{
    const char* caption;                // translatable (PropertyCaption)
    const char* editorName = nullptr;  // a flag's own check box
};

// The object kinds a property is shown for, as bits.
constexpr quint32 ObjectKindBit(ObjectKind kind)
{
    return 1u << static_cast<int>(kind);
}
inline constexpr quint32 kEveryObjectKind = ~0u;

// Reads a property from its owner and stores it. Enumerations pass as int, flags as their
// bit mask, colours as QColor.
template <class Owner>
struct PropertyAccess
{
    std::function<QVariant(const Owner&)> get;
    std::function<void(Owner&, const QVariant&)> set;
};

template <class Owner>
struct ReportProperty
{
    const char* key = nullptr;    // the member in a file
    const char* group = nullptr;  // the nested object holding it ("font" for "font.size"), or none
    PropertyType type = PropertyType::Text;
    PropertyAccess<Owner> access{};
    PropertyPresence presence = PropertyPresence::Optional;
    double minimum = 0;  // Number
    double maximum = 0;
    std::span<const JsonChoice<int>> words{};        // Choice, Flags
    std::span<const ChoiceCaption> choiceCaptions{};  // as many as words; a flag's caption is its own

    const char* caption = nullptr;     // translatable (PropertyCaption); none for a hidden property
    const char* editorName = nullptr;  // the object name of the panel's editor
    PropertyEditing editing = PropertyEditing::ByType;
    PropertyUnit unit = PropertyUnit::None;
    int decimals = 1;
    quint32 objectKinds = kEveryObjectKind;  // an object's property: the kinds it is shown for
};

// In the order of a file's members (the designer shows them in the same order).
const QList<ReportProperty<ReportObject>>& ObjectProperties();
const QList<ReportProperty<ReportBand>>& BandProperties();
// The nested objects that a saved prepared report writes the same way.
const QList<ReportProperty<FontSpec>>& FontProperties();
const QList<ReportProperty<FrameLines>>& FrameProperties();

// The members a file may give in the nested object `group`, or (none) at the top.
template <class Owner>
QStringList PropertyKeys(const QList<ReportProperty<Owner>>& table, const char* group = nullptr)
{
    QStringList keys;
    for (const ReportProperty<Owner>& property : table) {
        const bool inGroup = group != nullptr && property.group != nullptr && std::strcmp(group, property.group) == 0;
        const char* key = group != nullptr ? (inGroup ? property.key : nullptr)
                                           : (property.group != nullptr ? property.group : property.key);
        if (key != nullptr && !keys.contains(QLatin1String(key)))
            keys << QLatin1String(key);
    }
    return keys;
}

// The property of that key (with its group: "font.size"), or null.
template <class Owner>
const ReportProperty<Owner>* FindProperty(const QList<ReportProperty<Owner>>& table, const QString& path)
{
    for (const ReportProperty<Owner>& property : table) {
        const QString name = property.group != nullptr
                                 ? QLatin1String(property.group) + QLatin1Char('.') + QLatin1String(property.key)
                                 : QLatin1String(property.key);
        if (name == path)
            return &property;
    }
    return nullptr;
}

// A caption translated. The captions have a context of their own: short words such as
// "Original" must not take the translations of the program's stored words.
QString PropertyCaption(const char* caption);
// The translated caption of a choice's value; empty when it has none.
QString ChoiceCaptionOf(std::span<const JsonChoice<int>> words, std::span<const ChoiceCaption> captions, int value);
