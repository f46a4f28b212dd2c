#pragma once

// The language the program shows. English (United Kingdom, locale id 2057) is built in;
// any other language comes from translation files beside the program or in its data
// directory, named after the language's three-letter abbreviation (KnownLanguages()):
//
//   RK<abbr>.qm          the program's own texts ("RKDEU.qm")
//   RKReports<abbr>.qm   the report engine's texts (its messages on reading and preparing reports)
//
// Either file is optional: a language is offered when one of them exists, and a part
// whose file is missing (or unreadable) keeps the built-in texts, without a message.
// The database and exchange-file vocabulary is never translated: it is stored.
//
// Threads: the user-interface thread only. Installing a translator sends every window a
// LanguageChange event, which is where windows put their translated captions back.

#include "settings/LocaleIds.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTranslator;

class Languages
{
public:
    // The single instance, created on first use. It owns the installed translators and
    // removes them when it goes (after the application object is gone, that is a no-op).
    static Languages& instance();

    ~Languages();
    Languages(const Languages&) = delete;
    Languages& operator=(const Languages&) = delete;

    // The directories searched for translation files, first match wins: the program's
    // directory, its "translations" folder, the installed share/rollkeeper/translations,
    // then "translations" in each of the user's and the system's data directories.
    static QStringList defaultSearchPath();
    QStringList searchPath() const;
    void setSearchPath(const QStringList& directories);

    static QString programFileName(const QString& abbreviation);  // "RK" + abbr + ".qm"
    static QString reportFileName(const QString& abbreviation);   // "RKReports" + abbr + ".qm"

    // The full path of a file in the search path, or an empty text.
    QString findFile(const QString& fileName) const;

    // The names of the languages that have a program or a report file, plus the built-in
    // language. Not sorted.
    QStringList availableLanguageNames() const;

    // Lookups in KnownLanguages(); names are compared without regard to case.
    static std::optional<KnownLanguage> languageNamed(const QString& name);
    static std::optional<KnownLanguage> languageWithId(int localeId);
    static QString builtInLanguageName();

    // Goes back to the built-in texts, then, for any language but the built-in one, loads
    // its report and program files when they exist (and Qt's own texts for the language
    // when the program file loaded, so standard buttons match). An id that is not a known
    // language leaves the built-in texts.
    // The default QLocale follows the texts: the language's locale when its program file
    // loaded, else the system's, so dates read in the language the windows speak.
    void switchLanguage(int localeId);

    // The id last switched to (the built-in language until the first switch), and which
    // of its files are in effect.
    int currentLocaleId() const { return m_localeId; }
    bool programTranslationLoaded() const { return m_program != nullptr; }
    bool reportTranslationLoaded() const { return m_report != nullptr; }

private:
    Languages();
    void unloadAll();
    std::unique_ptr<QTranslator> load(const QString& path) const;

    QStringList m_searchPath;
    int m_localeId = kBuiltInLocaleId;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_report;
    std::unique_ptr<QTranslator> m_qt;
};

// The main window's language switch: Languages::instance().switchLanguage(localeId).
void SwitchLanguage(int localeId);
