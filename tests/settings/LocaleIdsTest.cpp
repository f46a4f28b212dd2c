/*
 * Checks the locale id lookup and the table of known languages. LocaleIdFor tries the exact
 * language and country, then the language alone, then a built-in value, which the cases show as
 * 2057. KnownLanguages entries must keep fixed names and abbreviations, with no repeated id or
 * name.
 */
#include "settings/LocaleIds.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

namespace {

TEST(LocaleIds, ExactLocaleThenLanguageThenBuiltIn)
{
    const struct
    {
        QLocale locale;
        int id;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 2057},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1033},
        {QLocale(QLocale::German, QLocale::Austria), 3079},
        {QLocale(QLocale::German, QLocale::Luxembourg), 1031},
        {QLocale(QLocale::English, QLocale::India), 2057},
        {QLocale(QLocale::Swahili, QLocale::Kenya), 2057},
        {QLocale::c(), 2057},
    };
    // German in Luxembourg has no exact entry and falls back to the German id 1031. Swahili and
    // the C locale get the built-in value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(LocaleIdFor(c.locale), c.id);
    }
}

// The names and abbreviations are what stored settings and language files are matched
// against, so they must not drift with Qt's locale data or the table's order.
TEST(LocaleIds, KnownLanguagesNameAndAbbreviation)
{
    const QList<KnownLanguage> languages = KnownLanguages();
    const struct
    {
        int id;
        const char* name;
        const char* abbreviation;
    } cases[] = {
        {2057, "English (United Kingdom)", "ENG"},
        {1033, "English (United States)", "ENU"},
        {1031, "German (Germany)", "DEU"},
        {3079, "German (Austria)", "DEA"},
        {1036, "French (France)", "FRA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto found = std::find_if(languages.begin(), languages.end(),
                                        [&](const KnownLanguage& l) { return l.localeId == c.id; });
        ASSERT_NE(found, languages.end());
        EXPECT_EQ(found->name, QLatin1String(c.name));
        EXPECT_EQ(found->abbreviation, QLatin1String(c.abbreviation));
        // Each entry's own locale must map back to its id, so the table and the lookup agree.
        EXPECT_EQ(LocaleIdFor(found->locale), c.id);
    }
    QSet<int> ids;
    QSet<QString> names;
    for (const KnownLanguage& language : languages) {
        ids.insert(language.localeId);
        // Names are compared lowercased, so two entries that differ only in case count as
        // duplicates.
        names.insert(language.name.toLower());
    }
    // Equal sizes mean that no id and no name occurs twice.
    EXPECT_EQ(ids.size(), languages.size());
    EXPECT_EQ(names.size(), languages.size());
}

}  // namespace
