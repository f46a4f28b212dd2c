/*
 * Holds a settings file as a preamble of lines followed by sections of lines, each line kept with
 * its exact text and, for a "key=value" line, its trimmed key and value. load and parse turn bytes
 * into text with decodeText, then parseText splits it with splitLines and sorts each line into the
 * preamble or the latest section; serialize writes the stored texts back in the same order.
 * Lookups and edits go through findSection, which takes the first section whose name matches
 * without regard to case, and setValue rebuilds only the lines it changes, through pairLine.
 */
#include "IniFile.h"

#include "SettingsError.h"
#include "SettingsTexts.h"

#include "model/BoundedFile.h"
#include "model/FileTexts.h"
#include "model/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// A settings file is a few kilobytes; anything this large is not one, and reading it
// whole would only exhaust memory.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

bool sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The text of a settings file, or nullopt with the reason why it is none. Windows
// editors save "Unicode" text as UTF-16 with a byte order mark; read as 8-bit text it
// would hold no key the program knows, and the settings would silently be the defaults.
std::optional<QString> decodeText(QByteArray bytes, QString& problem)
{
    QString text;
    // FF FE starts little endian UTF-16, FE FF big endian; the two mark bytes themselves are not
    // decoded.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        text = utf16.decode(QByteArrayView(bytes).sliced(2));
        // An odd byte count leaves half a character at the end, which is reported as broken
        // UTF-16.
        if (utf16.hasError() || bytes.size() % 2 != 0) {
            problem = RKText(rktext::BrokenUtf16);
            return std::nullopt;
        }
    } else {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        if (utf8.hasError()) {
            // Tried only when the bytes are not valid UTF-8; Latin-1 stands in when the platform
            // has no Windows-1252 codec.
            QStringDecoder ansi("windows-1252", QStringDecoder::Flag::Stateless);
            text = ansi.isValid() ? ansi.decode(bytes) : QString::fromLatin1(bytes);
        }
    }
    // Editors that add a byte order mark to a file that has one already leave several;
    // none of them is text, and one kept would hide the first section header (and come
    // back as a mark that the next read drops, so every rewrite would change the file).
    qsizetype marks = 0;
    // Only marks at the very start are removed; one later in the text stays.
    while (marks < text.size() && text.at(marks) == QChar(QChar::ByteOrderMark))
        ++marks;
    text.remove(0, marks);
    // UTF-16 without a byte order mark, or no text at all.
    if (text.contains(QChar(u'\0'))) {
        problem = RKText(rktext::HoldsNul);
        return std::nullopt;
    }
    return text;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    // CR LF counts as one line end, a lone CR or LF as one each, so "a\r\n\r\nb" gives "a", "",
    // "b" and "a\nb\n" gives "a", "b" with no empty last line.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end is the last line; an empty text gives no lines at all.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool holdsLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// A section header is "[name]"; anything after the closing bracket is ignored.
std::optional<QString> sectionName(const QString& trimmed)
{
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    // "[ Main ] ; note" gives "Main"; "[]" gives an empty name, and "[Main" with no closing
    // bracket is no header.
    return trimmed.mid(1, close - 1).trimmed();
}

ESettingsError writeError(const QString& fileName, const QString& reason)
{
    return ESettingsError(RKText(rktext::CouldntWriteSettings).arg(QDir::toNativeSeparators(fileName), reason));
}

}  // namespace

IniFile IniFile::load(const QString& fileName)
{
    // Checked first so that a missing file is an empty document rather than an error; a later save
    // creates it.
    if (!QFileInfo::exists(fileName))
        return {};
    QByteArray bytes;
    QString error;
    // The size bound is applied while reading, before any decoding.
    if (!ReadBoundedFile(fileName, kMaxFileSize, RKText(rktext::SettingsFileKind), bytes, error))
        throw ESettingsError(error);
    QString problem;
    const std::optional<QString> text = decodeText(bytes, problem);
    if (!text)
        throw ESettingsError(RKText(rktext::CantOpen).arg(QDir::toNativeSeparators(fileName), problem));
    return parseText(*text);
}

IniFile IniFile::parse(const QByteArray& bytes)
{
    QString problem;
    const std::optional<QString> text = decodeText(bytes, problem);
    if (!text)
        throw ESettingsError(RKText(rktext::SettingsTextProblem).arg(problem));
    return parseText(*text);
}

IniFile IniFile::parseText(const QString& whole)
{
    IniFile document;
    // Lines before the first header go to the preamble, where value never looks.
    QList<Line>* target = &document.m_preamble;
    for (const QString& text : splitLines(whole)) {
        const QString trimmed = text.trimmed();
        if (const auto name = sectionName(trimmed)) {
            document.m_sections.append(Section{*name, text, {}});
            // Taken anew after each append, because appending a section may move the sections
            // before it in memory.
            target = &document.m_sections.last().lines;
            continue;
        }
        Line line;
        line.text = text;
        // A comment line is kept as Other even when it holds "=".
        const bool comment = trimmed.startsWith(u';') || trimmed.startsWith(u'#');
        const qsizetype equals = trimmed.indexOf(u'=');
        // A line whose trimmed text starts with "=" has no key and stays Other.
        if (!comment && equals > 0) {
            line.key = trimmed.left(equals).trimmed();
            line.value = trimmed.mid(equals + 1).trimmed();
            line.kind = line.key.isEmpty() ? LineKind::Other : LineKind::Pair;
        }
        target->append(line);
    }
    return document;
}

QByteArray IniFile::serialize() const
{
    QString text;
    // Every line, the last included, ends in CR LF, so a parsed file without a final line end
    // gains one when written back.
    const auto put = [&text](const QString& line) {
        text += line;
        text += QLatin1String("\r\n");
    };
    for (const Line& line : m_preamble)
        put(line.text);
    for (const Section& section : m_sections) {
        // The header is written as it was read, spaces and trailing text included; only sections
        // made by setValue get a plain "[name]".
        put(section.header);
        for (const Line& line : section.lines)
            put(line.text);
    }
    return text.toUtf8();
}

void IniFile::save(const QString& fileName) const
{
    // A settings file named like an open database (--settings A.rkdb) would replace it.
    if (const std::optional<QString> conflict = OutputFileConflict(fileName))
        throw ESettingsError(*conflict);
    const QString directory = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(directory))
        throw writeError(fileName, RKText(rktext::NoSettingsDirectory));
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw writeError(fileName, file.errorString());
    const QByteArray bytes = serialize();
    if (file.write(bytes) != bytes.size()) {
        // The reason is taken before cancelWriting, which discards the temporary file.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw writeError(fileName, reason);
    }
    if (!file.commit())
        throw writeError(fileName, file.errorString());
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section& section : m_sections) {
        // A name used by several sections is listed once, spelled as in its first section.
        if (!names.contains(section.name, Qt::CaseInsensitive))
            names.append(section.name);
    }
    return names;
}

bool IniFile::hasSection(const QString& section) const
{
    return findSection(section) != nullptr;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    if (const Section* found = findSection(section)) {
        for (const Line& line : found->lines) {
            if (line.kind == LineKind::Pair && sameName(line.key, key))
                return line.value;
        }
    }
    return std::nullopt;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // All checks come before any change, so a refused call leaves the document as it was.
    if (section.trimmed().isEmpty() || section.trimmed() != section || section.contains(u']')
        || holdsLineBreak(section))
        throw ESettingsError(QStringLiteral("\"%1\" cannot be a section name").arg(section));
    if (!isValidKey(key))
        throw ESettingsError(QStringLiteral("\"%1\" cannot be stored as a key: it must not be "
                                            "empty, hold \"=\" or a line break, start with "
                                            "\";\", \"#\" or \"[\", or have spaces around it")
                                 .arg(key));
    if (!isValidValue(value))
        throw ESettingsError(
            QStringLiteral("the value of \"%1\" cannot hold a line break").arg(key));

    Section* target = findSection(section);
    if (!target) {
        // A blank line before the new section, unless the file ends with one already.
        QList<Line>& tail = m_sections.isEmpty() ? m_preamble : m_sections.last().lines;
        // The last line of the file: the last line of the last section, or that section's header
        // when it has no lines, or the last preamble line; an empty document gives an empty text
        // and so no blank line.
        const QString lastText = !tail.isEmpty()        ? tail.last().text
                                 : m_sections.isEmpty() ? QString()
                                                        : m_sections.last().header;
        if (!lastText.trimmed().isEmpty())
            tail.append(Line{});
        m_sections.append(Section{section, QLatin1Char('[') + section + QLatin1Char(']'), {}});
        target = &m_sections.last();
    }

    QList<Line>& lines = target->lines;
    qsizetype lastPair = -1;
    qsizetype lastText = -1;
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        // The first matching pair gets the new value under its own spelling of the key; each later
        // match is removed, and i is stepped back so the line that moves into its place is not
        // skipped.
        if (line.kind == LineKind::Pair && sameName(line.key, key)) {
            if (replaced) {
                lines.removeAt(i--);
                continue;
            }
            line = pairLine(line.key, value);
            replaced = true;
        }
        if (line.kind == LineKind::Pair)
            lastPair = i;
        if (!line.text.trimmed().isEmpty())
            lastText = i;
    }
    if (!replaced)
        lines.insert((lastPair >= 0 ? lastPair : lastText) + 1, pairLine(key, value));
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    if (const Section* found = findSection(section)) {
        for (const Line& line : found->lines) {
            if (line.kind == LineKind::Pair && !names.contains(line.key, Qt::CaseInsensitive))
                names.append(line.key);
        }
    }
    return names;
}

QStringList IniFile::keyLines(const QString& section) const
{
    QStringList texts;
    if (const Section* found = findSection(section)) {
        for (const Line& line : found->lines) {
            if (line.kind == LineKind::Pair)
                texts.append(line.text.trimmed());
        }
    }
    return texts;
}

void IniFile::removeKey(const QString& section, const QString& key)
{
    if (Section* found = findSection(section)) {
        // Only the first section of that name is searched, but every matching key in it goes.
        found->lines.removeIf([&key](const Line& line) {
            return line.kind == LineKind::Pair && sameName(line.key, key);
        });
    }
}

void IniFile::eraseSection(const QString& section)
{
    // Unlike removeKey, every section of that name goes, not only the first.
    m_sections.removeIf([&section](const Section& s) { return sameName(s.name, section); });
}

bool IniFile::isValidKey(const QString& key)
{
    return !key.isEmpty() && key.trimmed() == key && !key.contains(u'=') && !holdsLineBreak(key)
        && !key.startsWith(u';') && !key.startsWith(u'#') && !key.startsWith(u'[');
}

bool IniFile::isValidValue(const QString& value)
{
    return !holdsLineBreak(value);
}

IniFile::Line IniFile::pairLine(const QString& key, const QString& value)
{
    // The value is trimmed and written without spaces around "=", so it reads back exactly as
    // stored.
    const QString trimmedValue = value.trimmed();
    return Line{LineKind::Pair, key + QLatin1Char('=') + trimmedValue, key, trimmedValue};
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    for (const Section& section : m_sections) {
        if (sameName(section.name, name))
            return &section;
    }
    return nullptr;
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    // The const overload does the search; the const_cast only takes back the constness that
    // std::as_const added, since this object is not const here.
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}
