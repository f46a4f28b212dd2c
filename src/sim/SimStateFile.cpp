/*
 * Reads and writes the simulated camera's state file. saveStateFile turns the four custom-settings
 * bytes, the data-settings byte and the memory image into upper-case hex lines. loadStateFile
 * parses them back through parseHexBytes, checking each key's length and checking the image with
 * checkMemoryImage. It fills a separate TSimState and copies it out only after all three keys have
 * been seen.
 */
#include "sim/SimStateFile.h"

#include "sim/MemoryImage.h"

#include "model/BoundedFile.h"

#include <QSaveFile>

#include <cctype>

namespace f100sim {

namespace {

QByteArray hexOf(const QByteArray& bytes)
{
    return bytes.toHex().toUpper();
}

}  // namespace

bool parseHexBytes(QByteArray text, QByteArray* bytes)
{
    // Spaces are removed before the length check, so "3B 0A" counts as four digits, which is two
    // bytes.
    text.replace(' ', QByteArray());
    if (text.size() % 2 != 0)
        return false;
    for (char c : text) {
        // QByteArray::fromHex skips characters that are not hex digits, so each one is checked
        // first: a stray letter then fails the line instead of being dropped.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    *bytes = QByteArray::fromHex(text);
    return true;
}

bool saveStateFile(const QString& path, const TSimState& state, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Couldn't create \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    QByteArray text = "# Simulated F100: custom settings B1-B4, data settings byte, memory image\n";
    text += "custom=" + hexOf(QByteArray(reinterpret_cast<const char*>(state.CustomSettings.data()), 4)) + '\n';
    text += "data=" + hexOf(QByteArray(1, static_cast<char>(state.DataSettings))) + '\n';
    text += "image=" + hexOf(state.Image) + '\n';
    file.write(text);
    // commit() replaces the file only if every write went through, so a failure of the unchecked
    // write() above shows up here.
    if (!file.commit()) {
        *error = QStringLiteral("Couldn't write \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool loadStateFile(const QString& path, TSimState* state, QString* error)
{
    QByteArray contents;
    if (!ReadBoundedFile(path, kMaxStateFileSize, QStringLiteral("a state file"), contents, *error))
        return false;
    TSimState loaded;
    bool haveCustom = false;
    bool haveData = false;
    bool haveImage = false;
    int lineNumber = 0;
    // lineNumber counts blank and comment lines too, so an error names the line as an editor
    // numbers it.
    for (const QByteArray& rawLine : contents.split('\n')) {
        ++lineNumber;
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // With no '=' equals is -1; the line is then rejected below before key is used.
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals).trimmed();
        QByteArray value;
        const auto fail = [&](const QString& what) {
            *error = QStringLiteral("%1, line %2: %3").arg(path).arg(lineNumber).arg(what);
            return false;
        };
        // An empty value parses as zero bytes, which the size checks of custom and data then
        // reject.
        if (equals < 0 || !parseHexBytes(line.mid(equals + 1).trimmed(), &value))
            return fail(QStringLiteral("expected key=hex bytes"));
        if (key == "custom") {
            if (value.size() != 4)
                return fail(QStringLiteral("custom needs 4 bytes"));
            for (size_t i = 0; i < 4; ++i)
                loaded.CustomSettings[i] = static_cast<uint8_t>(value[static_cast<qsizetype>(i)]);
            haveCustom = true;
        } else if (key == "data") {
            if (value.size() != 1)
                return fail(QStringLiteral("data needs 1 byte"));
            loaded.DataSettings = static_cast<uint8_t>(value[0]);
            haveData = true;
        } else if (key == "image") {
            QString why;
            if (!checkMemoryImage(value, &why))
                return fail(why);
            loaded.Image = value;
            haveImage = true;
        } else {
            return fail(QStringLiteral("unknown key \"%1\"").arg(QString::fromLatin1(key)));
        }
    }
    // A key given twice is accepted and the later value wins; only a missing key fails here.
    if (!haveCustom || !haveData || !haveImage) {
        *error = QStringLiteral("%1: needs the keys custom, data and image").arg(path);
        return false;
    }
    *state = loaded;
    return true;
}

}  // namespace f100sim
