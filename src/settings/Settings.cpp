/*
 * Keeps the program's settings as one IniFile in memory, opened from a located file, and turns its
 * text values into typed values with defaults. Every read takes m_lock shared and every change
 * takes it exclusive, so the document may be used from several threads; changes stay in memory
 * until writeToDisk copies the document and saves the copy. Integers and booleans are stored as
 * decimal text, booleans as "0" and "1", and a value that does not read as an integer falls back
 * to the accessor's default.
 */
#include "Settings.h"

#include "settings/LocaleIds.h"
#include "settings/SettingsError.h"
#include "settings/SettingsTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Every section and key name of the file lives here and nowhere else.
const QString kProgram = QStringLiteral("Program");
const QString kMain = QStringLiteral("Main");
const QString kDatabase = QStringLiteral("Database");
const QString kPresets = QStringLiteral("CustomSettings.F100");
const QString kRecentFiles = QStringLiteral("RecentFiles");

const QString kShowSplashScreen = QStringLiteral("ShowSplashScreen");
const QString kSaveWindowPositions = QStringLiteral("SaveWindowPositions");
const QString kShowHint = QStringLiteral("ShowHint");
const QString kPort = QStringLiteral("Port");
const QString kPhotographer = QStringLiteral("Photographer");
const QString kStartupAction = QStringLiteral("StartupAction");
const QString kStartupFilename = QStringLiteral("StartupFilename");
const QString kAccess97CodePage = QStringLiteral("Access97CodePage");
const QString kLanguage = QStringLiteral("Language");
const QString kCanEditAllFields = QStringLiteral("CanEditAllFields");
const QString kLastActiveReport = QStringLiteral("LastActiveReport");
const QString kViewRollDetails = QStringLiteral("ViewRollDetails");
const QString kViewFrameDetails = QStringLiteral("ViewFrameDetails");
const QString kConfirmRollChange = QStringLiteral("ConfirmRollChange");
const QString kConfirmFrameChange = QStringLiteral("ConfirmFrameChange");
const QString kTop = QStringLiteral("Top");
const QString kHeight = QStringLiteral("Height");  // holds the bottom edge
const QString kLeft = QStringLiteral("Left");
const QString kWidth = QStringLiteral("Width");  // holds the right edge
const QString kMaximized = QStringLiteral("Maximized");
const QString kTopPanel = QStringLiteral("TopPanel");
const QString kLvRollsWidth = QStringLiteral("lvRollsWidth");
const QString kLvFramesWidth = QStringLiteral("lvFramesWidth");
const QString kRecentFilePrefix = QStringLiteral("File");

const QString kDefaultPhotographer = QStringLiteral("Insert your name here");
// Returned for a panel or list width that the file does not hold.
constexpr int kNotStoredSize = -1;

std::optional<int> toInteger(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool isNumber = false;
    // Base 10 only: "12" and "-3" read, while "0x10", "12abc" and an empty text give nullopt, and
    // so the caller's default.
    const int number = text->toInt(&isNumber, 10);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

QString Settings::locateFile(const QString& explicitFile)
{
    // A given file is used as it is, whether it exists or not.
    if (!explicitFile.isEmpty())
        return explicitFile;
    const QString fileName = QLatin1String(kFileName);
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    // A settings file beside the program takes precedence over the per-user configuration folder.
    if (QFileInfo::exists(beside))
        return beside;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(fileName);
}

std::unique_ptr<Settings> Settings::open(const QString& explicitFile)
{
    const QString fileName = locateFile(explicitFile);
    // A missing file gives an empty document; one that cannot be read or decoded throws
    // ESettingsError from load.
    return std::make_unique<Settings>(fileName, IniFile::load(fileName));
}

Settings::Settings(QString fileName, IniFile document)
    : m_fileName(std::move(fileName))
    , m_document(std::move(document))
{
}

QString Settings::fileName() const
{
    return m_fileName;
}

void Settings::writeToDisk()
{
    // m_saveLock lets one save run at a time; the copy is taken after it is held, so a save that
    // starts later never writes an older state over a newer one.
    const std::lock_guard saving(m_saveLock);
    IniFile snapshot;
    {
        const std::shared_lock reading(m_lock);
        // Copied under the shared lock alone, so changes can go on while the file is being
        // written.
        snapshot = m_document;
    }
    snapshot.save(m_fileName);
}

// --- typed access -------------------------------------------------------------------

std::optional<QString> Settings::read(const QString& section, const QString& key) const
{
    const std::shared_lock reading(m_lock);
    return m_document.value(section, key);
}

void Settings::write(const QString& section, const QString& key, const QString& value)
{
    const std::unique_lock writing(m_lock);
    // setValue checks section, key and value first and throws before any change, so a refused
    // write leaves the document whole.
    m_document.setValue(section, key, value);
}

QString Settings::readString(const QString& section, const QString& key,
                             const QString& fallback) const
{
    return read(section, key).value_or(fallback);
}

int Settings::readInteger(const QString& section, const QString& key, int fallback) const
{
    return toInteger(read(section, key)).value_or(fallback);
}

bool Settings::readBoolean(const QString& section, const QString& key, bool fallback) const
{
    const std::optional<int> number = toInteger(read(section, key));
    // Any non-zero integer is true; "yes" or "true" is no integer and gives the default.
    return number ? *number != 0 : fallback;
}

void Settings::writeInteger(const QString& section, const QString& key, int value)
{
    write(section, key, QString::number(value));
}

void Settings::writeBoolean(const QString& section, const QString& key, bool value)
{
    write(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// --- section Program ----------------------------------------------------------------

bool Settings::readShowSplashScreen() const { return readBoolean(kProgram, kShowSplashScreen, true); }
void Settings::writeShowSplashScreen(bool value) { writeBoolean(kProgram, kShowSplashScreen, value); }
bool Settings::readSaveWindowPositions() const { return readBoolean(kProgram, kSaveWindowPositions, true); }
void Settings::writeSaveWindowPositions(bool value) { writeBoolean(kProgram, kSaveWindowPositions, value); }
bool Settings::readShowHint() const { return readBoolean(kProgram, kShowHint, true); }
void Settings::writeShowHint(bool value) { writeBoolean(kProgram, kShowHint, value); }
QString Settings::readPort() const { return readString(kProgram, kPort, QString()); }
void Settings::writePort(const QString& value) { write(kProgram, kPort, value); }
QString Settings::readPhotographer() const
{
    // Checked here, where the value comes from: a longer name would be refused with the
    // first roll of a download or an import, and blamed on the data.
    const QString name = readString(kProgram, kPhotographer, kDefaultPhotographer);
    // The length is counted in UTF-16 code units; the default name is checked the same way.
    if (name.size() > kMaxPhotographerLength)
        throw ESettingsError(RKText(rktext::PhotographerTooLong)
                                 .arg(QDir::toNativeSeparators(fileName()))
                                 .arg(kMaxPhotographerLength));
    return name;
}
void Settings::writePhotographer(const QString& value) { write(kProgram, kPhotographer, value); }

int Settings::readStartupAction() const
{
    const int action = readInteger(kProgram, kStartupAction, 1);
    // A missing or non-numeric value gives 1; any number other than 1 or 2, such as 5, gives 0.
    return action == 1 || action == 2 ? action : 0;
}

void Settings::writeStartupAction(int value)
{
    // Stored with the same rule, so a value written here reads back as 0, 1 or 2.
    writeInteger(kProgram, kStartupAction, value == 1 || value == 2 ? value : 0);
}

QString Settings::readStartupFilename() const { return readString(kProgram, kStartupFilename, QString()); }
void Settings::writeStartupFilename(const QString& value) { write(kProgram, kStartupFilename, value); }
QString Settings::readAccess97CodePage() const
{
    // Read as text with no check; a missing value gives Windows-1252.
    return readString(kProgram, kAccess97CodePage, QStringLiteral("windows-1252"));
}

int Settings::readLanguage() const
{
    const std::optional<int> id = toInteger(read(kProgram, kLanguage));
    // A negative or non-numeric value follows the system's locale; any non-negative id is kept,
    // even one that is not in the table of known languages.
    return id && *id >= 0 ? *id : SystemLocaleId();
}

void Settings::writeLanguage(int value) { writeInteger(kProgram, kLanguage, value); }
bool Settings::readCanEditAllFields() const { return readBoolean(kProgram, kCanEditAllFields, false); }
void Settings::writeCanEditAllFields(bool value) { writeBoolean(kProgram, kCanEditAllFields, value); }
QString Settings::readLastActiveReport() const { return readString(kProgram, kLastActiveReport, QString()); }
void Settings::writeLastActiveReport(const QString& value) { write(kProgram, kLastActiveReport, value); }
bool Settings::readViewRollDetails() const { return readBoolean(kProgram, kViewRollDetails, true); }
void Settings::writeViewRollDetails(bool value) { writeBoolean(kProgram, kViewRollDetails, value); }
bool Settings::readViewFrameDetails() const { return readBoolean(kProgram, kViewFrameDetails, true); }
void Settings::writeViewFrameDetails(bool value) { writeBoolean(kProgram, kViewFrameDetails, value); }
bool Settings::readConfirmRollChange() const { return readBoolean(kProgram, kConfirmRollChange, false); }
void Settings::writeConfirmRollChange(bool value) { writeBoolean(kProgram, kConfirmRollChange, value); }
bool Settings::readConfirmFrameChange() const { return readBoolean(kProgram, kConfirmFrameChange, false); }
void Settings::writeConfirmFrameChange(bool value) { writeBoolean(kProgram, kConfirmFrameChange, value); }

// --- window rectangles and database views -------------------------------------------

std::optional<WindowRect> Settings::readRect(const QString& section) const
{
    const std::shared_lock reading(m_lock);
    // All four edges are read under one lock, so a rectangle being written is never read half old,
    // half new.
    const auto edge = [&](const QString& key) {
        return toInteger(m_document.value(section, key)).value_or(0);
    };
    const WindowRect rect{edge(kTop), edge(kHeight), edge(kLeft), edge(kWidth)};
    // Bottom and right both 0 means no rectangle is stored; a missing edge counts as 0, so one
    // with only top and left stored is none.
    if (rect.bottom == 0 && rect.right == 0)
        return std::nullopt;
    return rect;
}

void Settings::writeRect(const QString& section, const WindowRect& rect)
{
    const std::unique_lock writing(m_lock);
    // The four keys are set under one exclusive lock, and appended in this order when the section
    // lacks them.
    m_document.setValue(section, kTop, QString::number(rect.top));
    m_document.setValue(section, kHeight, QString::number(rect.bottom));
    m_document.setValue(section, kLeft, QString::number(rect.left));
    m_document.setValue(section, kWidth, QString::number(rect.right));
}

std::optional<WindowRect> Settings::readMainRect() const { return readRect(kMain); }
void Settings::writeMainRect(const WindowRect& rect) { writeRect(kMain, rect); }
std::optional<WindowRect> Settings::readDatabaseRect() const { return readRect(kDatabase); }
void Settings::writeDatabaseRect(const WindowRect& rect) { writeRect(kDatabase, rect); }

bool Settings::readMaximized() const { return readBoolean(kDatabase, kMaximized, false); }
void Settings::writeMaximized(bool value) { writeBoolean(kDatabase, kMaximized, value); }
// Without a stored value this is kNotStoredSize, -1.
int Settings::readTopPanel() const { return readInteger(kDatabase, kTopPanel, kNotStoredSize); }
void Settings::writeTopPanel(int value) { writeInteger(kDatabase, kTopPanel, value); }
int Settings::readLvRollsWidth() const { return readInteger(kDatabase, kLvRollsWidth, kNotStoredSize); }
void Settings::writeLvRollsWidth(int value) { writeInteger(kDatabase, kLvRollsWidth, value); }
int Settings::readLvFramesWidth() const { return readInteger(kDatabase, kLvFramesWidth, kNotStoredSize); }
void Settings::writeLvFramesWidth(int value) { writeInteger(kDatabase, kLvFramesWidth, value); }

void Settings::readColumnLayout(const QString& listName, QList<ListColumnLayout>& columns) const
{
    // With no stored layout the text is empty and ApplyColumnLayout leaves every column as
    // designed.
    ApplyColumnLayout(readString(kDatabase, listName, QString()), columns);
}

void Settings::writeColumnLayout(const QString& listName, const QList<ListColumnLayout>& columns)
{
    // The list name is the key, so it must pass IniFile::isValidKey or the write throws.
    write(kDatabase, listName, EncodeColumnLayout(columns));
}

// --- presets ------------------------------------------------------------------------

QStringList Settings::presetNames() const
{
    const std::shared_lock reading(m_lock);
    // Preset names in file order, each once; a preset stored twice reads as its first value.
    return m_document.keys(kPresets);
}

QString Settings::readPreset(const QString& name) const { return readString(kPresets, name, QString()); }
// A name with "=" or a line break, spaces around it, or one starting with ";", "#" or "[", is
// refused with ESettingsError.
void Settings::writePreset(const QString& name, const QString& text) { write(kPresets, name, text); }

void Settings::deletePreset(const QString& name)
{
    const std::unique_lock writing(m_lock);
    m_document.removeKey(kPresets, name);
}

// --- recent files -------------------------------------------------------------------

QStringList Settings::readRecentFiles() const
{
    QStringList lines;
    {
        const std::shared_lock reading(m_lock);
        // Only the lines are copied under the lock; parsing and sorting them need none.
        lines = m_document.keyLines(kRecentFiles);
    }
    struct Entry
    {
        std::optional<int> number;  // entries without one go last, in file order
        QString path;
    };
    QList<Entry> entries;
    for (const QString& line : std::as_const(lines)) {
        // Any pair whose key starts with "file" in any case counts, such as "FILE2" or "FileX".
        if (line.left(4).toUpper() != QLatin1String("FILE"))
            continue;
        // An empty entry ("File3=") is kept like the path of a file that no longer exists:
        // the menu shows no entry for it, but it keeps its place, so the list written back
        // holds what was read.
        const qsizetype equals = line.indexOf(u'=');
        // keyLines holds only pair lines, so the "=" is there; "File10=C:\a" gives number 10 and
        // path "C:\a", and "FileX=d" gives no number.
        entries.append(Entry{toInteger(line.mid(4, equals - 4).trimmed()), line.mid(equals + 1).trimmed()});
    }
    // Numbered entries go by number, unnumbered ones after them, and ties keep file order:
    // File2=b, File10=c, File1=a, FileX=d read as a, b, c, d.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.number && b.number)
            return *a.number < *b.number;
        return a.number.has_value() && !b.number.has_value();
    });
    QStringList files;
    for (const Entry& entry : std::as_const(entries))
        files.append(entry.path);
    return files;
}

void Settings::writeRecentFiles(const QStringList& files)
{
    const std::unique_lock writing(m_lock);
    IniFile changed = m_document;  // all or nothing: a path that cannot be stored throws
    // The section is rebuilt rather than edited, so it moves to the end of the file, its comments
    // and other lines are not kept, and entries are numbered from File0 in list order.
    changed.eraseSection(kRecentFiles);
    for (qsizetype number = 0; number < files.size(); ++number)
        changed.setValue(kRecentFiles, kRecentFilePrefix + QString::number(number), files.at(number));
    // Moved in only after every path was stored.
    m_document = std::move(changed);
}
