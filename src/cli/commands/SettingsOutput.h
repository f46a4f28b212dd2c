#pragma once

// A camera settings record as the commands print it, one field after another in the
// order of its field table (CustomSettingFields(), DataSettingFields()).

#include "cli/Command.h"

#include <QJsonObject>
#include <QLatin1String>
#include <QString>

#include <optional>

namespace cli {

// The record as JSON: each field's value under its name.
template <typename Record, typename Fields>
QJsonObject SettingsJson(const Record& record, const Fields& fields)
{
    QJsonObject object;
    for (const auto& field : fields)
        object.insert(QLatin1String(field.Name), record.*field.Member);
    return object;
}

// The record as text, "Name = value" a line, followed by " (meaning)" where
// meaningOf(field, number, value) gives one; the fields are numbered from 1.
template <typename Record, typename Fields, typename Meaning>
void PrintSettings(const Record& record, const Fields& fields, Meaning meaningOf,
                   CliContext& context)
{
    int number = 0;
    for (const auto& field : fields) {
        const int value = record.*field.Member;
        context.out << field.Name << " = " << value;
        if (const std::optional<QString> meaning = meaningOf(field, ++number, value))
            context.out << " (" << *meaning << ")";
        context.out << "\n";
    }
}

}  // namespace cli
