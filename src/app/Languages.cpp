#include "app/Languages.h"

#include "model/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace {

// Qt's own captions of the standard buttons (the message boxes' Yes, No, Retry and Ignore,
// the About box's OK), by the contexts Qt asks for them in. Qt's translations are an
// optional package that many systems lack; listed here, the program's translation carries
// them, so a German window never asks its question with English buttons.
[[maybe_unused]] constexpr const char* kQtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
    // The GNOME desktop's own words for some of them.
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Save"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Close"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "Close without Saving"),
};

// The same for Qt's own file dialog, which the open, import, export and picture dialogs
// are where the desktop has no dialog of its own.
[[maybe_unused]] constexpr const char* kQtFileDialogTexts[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"),
    QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Find Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Save As"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Choose"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Rename"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directory:"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "All files (*)"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directories"),
    QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"),
    QT_TRANSLATE_NOOP("QFileDialog", "Could not delete directory."),
    QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?"),
    QT_TRANSLATE_NOOP("QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."),
    QT_TRANSLATE_NOOP("QFileDialog",
                      "%1\nDirectory not found.\nPlease verify the correct directory name was given."),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Type"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};
// The type of a folder in the dialog's detail view, asked for with a comment.
[[maybe_unused]] constexpr struct
{
    const char* source;
    const char* comment;
} kQtFolderText = QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms");

}  // namespace

Languages& Languages::instance()
{
    static Languages languages;
    return languages;
}

Languages::Languages() : m_searchPath(defaultSearchPath()) {}

Languages::~Languages()
{
    unloadAll();
}

QStringList Languages::defaultSearchPath()
{
    QStringList directories{QDir::cleanPath(QCoreApplication::applicationDirPath())};
    directories += ProgramFileFolders(QStringLiteral("translations"));
    for (const QString& dataDir : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
        directories.append(dataDir + QLatin1String("/translations"));
    return directories;
}

QStringList Languages::searchPath() const
{
    return m_searchPath;
}

void Languages::setSearchPath(const QStringList& directories)
{
    m_searchPath = directories;
}

QString Languages::programFileName(const QString& abbreviation)
{
    return QLatin1String("RK") + abbreviation + QLatin1String(".qm");
}

QString Languages::reportFileName(const QString& abbreviation)
{
    return QLatin1String("RKReports") + abbreviation + QLatin1String(".qm");
}

QString Languages::findFile(const QString& fileName) const
{
    for (const QString& directory : m_searchPath) {
        if (directory.isEmpty())
            continue;
        const QFileInfo file(QDir(directory), fileName);
        if (file.isFile())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return QString();
}

QStringList Languages::availableLanguageNames() const
{
    QStringList names;
    for (const KnownLanguage& language : KnownLanguages()) {
        if (!findFile(reportFileName(language.abbreviation)).isEmpty()
            || !findFile(programFileName(language.abbreviation)).isEmpty())
            names.append(language.name);
    }
    if (!names.contains(builtInLanguageName(), Qt::CaseInsensitive))
        names.append(builtInLanguageName());
    return names;
}

std::optional<KnownLanguage> Languages::languageNamed(const QString& name)
{
    for (const KnownLanguage& language : KnownLanguages()) {
        if (language.name.compare(name, Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

std::optional<KnownLanguage> Languages::languageWithId(int localeId)
{
    for (const KnownLanguage& language : KnownLanguages()) {
        if (language.localeId == localeId)
            return language;
    }
    return std::nullopt;
}

QString Languages::builtInLanguageName()
{
    return languageWithId(kBuiltInLocaleId)->name;
}

void Languages::unloadAll()
{
    for (std::unique_ptr<QTranslator>* translator : {&m_program, &m_report, &m_qt}) {
        if (*translator && QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

std::unique_ptr<QTranslator> Languages::load(const QString& path) const
{
    if (path.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // A damaged file is treated as a missing one: that part keeps the built-in texts. A
    // sound file that translates nothing yet (a language begun) is loaded all the same;
    // Qt has nothing of it to install.
    if (!translator->load(path))
        return nullptr;
    if (!translator->isEmpty() && !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

void Languages::switchLanguage(int localeId)
{
    unloadAll();
    m_localeId = localeId;
    // Dates and numbers in the system's form while the texts are the built-in ones.
    QLocale::setDefault(QLocale::system());
    if (localeId == kBuiltInLocaleId)
        return;
    const std::optional<KnownLanguage> language = languageWithId(localeId);
    if (!language)
        return;
    m_report = load(findFile(reportFileName(language->abbreviation)));
    m_program = load(findFile(programFileName(language->abbreviation)));
    if (m_program) {
        // The lists and date pickers write days as the language does ("13.12.26"). The
        // translators' LanguageChange events are handled after this, so the windows
        // redraw their dates in the new form with their new texts.
        QLocale::setDefault(language->locale);
        // Qt's own texts (standard buttons, file dialogs) when the system has them; the
        // last installed translator is asked first, so ours still win.
        auto qtTexts = std::make_unique<QTranslator>();
        if (qtTexts->load(language->locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::removeTranslator(m_program.get());
            QCoreApplication::installTranslator(qtTexts.get());
            QCoreApplication::installTranslator(m_program.get());
            m_qt = std::move(qtTexts);
        }
    }
}

void SwitchLanguage(int localeId)
{
    Languages::instance().switchLanguage(localeId);
}
