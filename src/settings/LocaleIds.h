#pragma once

// Languages are stored as Windows locale ids (2057 is English, United Kingdom), so that
// settings files move between this program and older Windows ones unchanged.

#include <QList>
#include <QLocale>
#include <QString>

// The program's built-in language: English (United Kingdom).
constexpr int kBuiltInLocaleId = 2057;

// The locale id of a locale among the languages the program knows: the exact language
// and country when listed, else the language's main locale, else the built-in language.
int LocaleIdFor(const QLocale& locale);

// LocaleIdFor(QLocale::system()).
int SystemLocaleId();

// One language of the list the program knows, standing in for the system's list of
// languages that the settings were first written against.
struct KnownLanguage
{
    int localeId;
    QLocale locale;
    QString name;          // in English, "German (Germany)"; the same in every language
    QString abbreviation;  // three letters, "DEU"; names the language's files
};

// Every language the program knows, main locales first within each language.
QList<KnownLanguage> KnownLanguages();
