/*
 * Maps locales to Windows locale ids through one fixed table. LocaleIdFor tries the exact language
 * and territory, then the first table row of the same language, then the built-in id;
 * KnownLanguages turns the same table, in table order, into entries with a QLocale, an English
 * name and the file abbreviation.
 */
#include "LocaleIds.h"

#include <iterator>

namespace {

// One row of the table: a Qt language and territory, the Windows id stored in the settings, and
// the abbreviation.
struct LocaleIdEntry
{
    QLocale::Language language;
    QLocale::Territory territory;
    int id;
    // The three letters Windows uses for the locale (LOCALE_SABBREVLANGNAME): they name
    // the language files, so files made for the older Windows programs keep their names.
    const char* abbreviation;
};

// The first entry of each language is its main locale.
constexpr LocaleIdEntry kLocaleIds[] = {
    {QLocale::English, QLocale::UnitedKingdom, 2057, "ENG"},
    {QLocale::English, QLocale::UnitedStates, 1033, "ENU"},
    {QLocale::English, QLocale::Australia, 3081, "ENA"},
    {QLocale::English, QLocale::Canada, 4105, "ENC"},
    {QLocale::German, QLocale::Germany, 1031, "DEU"},
    {QLocale::German, QLocale::Switzerland, 2055, "DES"},
    {QLocale::German, QLocale::Austria, 3079, "DEA"},
    {QLocale::French, QLocale::France, 1036, "FRA"},
    {QLocale::French, QLocale::Belgium, 2060, "FRB"},
    {QLocale::French, QLocale::Canada, 3084, "FRC"},
    {QLocale::French, QLocale::Switzerland, 4108, "FRS"},
    {QLocale::Dutch, QLocale::Netherlands, 1043, "NLD"},
    {QLocale::Dutch, QLocale::Belgium, 2067, "NLB"},
    {QLocale::Italian, QLocale::Italy, 1040, "ITA"},
    {QLocale::Spanish, QLocale::Spain, 3082, "ESN"},
    {QLocale::Spanish, QLocale::Mexico, 2058, "ESM"},
    {QLocale::Portuguese, QLocale::Portugal, 2070, "PTG"},
    {QLocale::Portuguese, QLocale::Brazil, 1046, "PTB"},
    {QLocale::Swedish, QLocale::Sweden, 1053, "SVE"},
    {QLocale::Danish, QLocale::Denmark, 1030, "DAN"},
    {QLocale::NorwegianBokmal, QLocale::Norway, 1044, "NOR"},
    {QLocale::Finnish, QLocale::Finland, 1035, "FIN"},
    {QLocale::Polish, QLocale::Poland, 1045, "PLK"},
    {QLocale::Czech, QLocale::Czechia, 1029, "CSY"},
    {QLocale::Hungarian, QLocale::Hungary, 1038, "HUN"},
    {QLocale::Russian, QLocale::Russia, 1049, "RUS"},
    {QLocale::Japanese, QLocale::Japan, 1041, "JPN"},
};

}  // namespace

int LocaleIdFor(const QLocale& locale)
{
    // The first pass needs both language and territory to match, so English in Canada gives 4105.
    for (const LocaleIdEntry& entry : kLocaleIds) {
        if (entry.language == locale.language() && entry.territory == locale.territory())
            return entry.id;
    }
    // Reached only when no row has the locale's territory for its language: German in Luxembourg
    // gives 1031, the first German row.
    for (const LocaleIdEntry& entry : kLocaleIds) {
        if (entry.language == locale.language())
            return entry.id;
    }
    // A language with no row at all, such as Greek, gets English (United Kingdom).
    return kBuiltInLocaleId;
}

QList<KnownLanguage> KnownLanguages()
{
    QList<KnownLanguage> languages;
    languages.reserve(qsizetype(std::size(kLocaleIds)));
    for (const LocaleIdEntry& entry : kLocaleIds) {
        const QLocale locale(entry.language, entry.territory);
        // Qt names languages and territories in English, so the name does not follow the program's
        // language.
        languages.append({entry.id, locale,
                          QLocale::languageToString(entry.language) + QLatin1String(" (")
                              + QLocale::territoryToString(entry.territory) + QLatin1Char(')'),
                          QString::fromLatin1(entry.abbreviation)});
    }
    return languages;
}

int SystemLocaleId()
{
    // Whatever locale the system reports, the result is an id from the table.
    return LocaleIdFor(QLocale::system());
}
