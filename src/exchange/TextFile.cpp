#include "exchange/TextFile.h"

#include "exchange/ExchangeErrors.h"
#include "model/BoundedFile.h"
#include "model/FileTexts.h"
#include "model/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr char Codec[] = "windows-1252";

// format: rktext::CantCreate or rktext::CantWrite.
QString fileErrorText(const char* format, const QString& fileName, const QString& reason)
{
    return RKText(format).arg(QDir::toNativeSeparators(fileName), reason);
}

// Asked of every value an export writes and of each whole file: Qt's own test, which
// looks at many characters at a time, rather than a loop over single characters.
bool isAscii(const QString& text)
{
    return QtPrivate::isAscii(QStringView(text));
}

std::filesystem::path fsPath(const QString& fileName)
{
    return std::filesystem::path(fileName.toStdU16String());
}

// A file being written beside its target, removed unless it was renamed into place.
struct PartFile
{
    QString Target;
    QString Part;
    QString Backup;  // a link to the file the target replaces, while a set is committed
    bool Existed = false;

    ~PartFile()
    {
        std::error_code ignored;
        if (!Part.isEmpty())
            std::filesystem::remove(fsPath(Part), ignored);
        if (!Backup.isEmpty())
            std::filesystem::remove(fsPath(Backup), ignored);
    }
};

// A name beside the target that no one else uses: two exports to the same name at once
// must not write into each other's part file.
QString uniqueName(const QString& target, const char* kind)
{
    return QStringLiteral("%1.%2-%3").arg(target, QLatin1String(kind)).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// Writes the bytes to a new part file of the target, with the mode the target will keep.
void writePart(PartFile& file, const QByteArray& bytes)
{
    QFile part;
    for (int attempt = 0; attempt < 100 && !part.isOpen(); ++attempt) {
        file.Part = uniqueName(file.Target, "rk-part");
        part.setFileName(file.Part);
        // NewOnly: created with 0666 & ~umask, and never a file that appeared meanwhile.
        if (!part.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !QFileInfo::exists(file.Part)) {
            file.Part.clear();
            throw EFileError(fileErrorText(rktext::CantCreate, file.Target, part.errorString()));
        }
    }
    if (!part.isOpen()) {
        file.Part.clear();
        throw EFileError(fileErrorText(rktext::CantCreate, file.Target, RKText(rktext::ReasonNoTemporaryName)));
    }
    const bool written = part.write(bytes) == bytes.size() && part.flush();
    const QString writeError = part.errorString();
    part.close();
    if (!written)
        throw EFileError(fileErrorText(rktext::CantWrite, file.Target, writeError));
    if (file.Existed) {
        std::error_code error;
        const auto mode = std::filesystem::status(fsPath(file.Target), error).permissions();
        if (!error)
            std::filesystem::permissions(fsPath(file.Part), mode, error);
    }
}

// Keeps the file a target replaces reachable, so that a set can be put back when a
// later file of it cannot be renamed into place.
void keepBackup(PartFile& file)
{
    if (!file.Existed)
        return;
    file.Backup = uniqueName(file.Target, "rk-old");
    std::error_code error;
    std::filesystem::create_hard_link(fsPath(file.Target), fsPath(file.Backup), error);
    if (error)  // a file system without hard links
        std::filesystem::copy_file(fsPath(file.Target), fsPath(file.Backup), error);
    if (error) {
        file.Backup.clear();
        throw EFileError(fileErrorText(rktext::CantWrite, file.Target, QString::fromStdString(error.message())));
    }
}

// Puts back what the renamed files of a set replaced; new files are removed again. A
// backup that cannot be renamed back stays beside the target rather than be lost.
void restore(std::vector<PartFile>& files, size_t renamed)
{
    for (size_t i = 0; i < renamed; ++i) {
        std::error_code ignored;
        if (files[i].Backup.isEmpty()) {
            std::filesystem::remove(fsPath(files[i].Target), ignored);
        } else {
            std::filesystem::rename(fsPath(files[i].Backup), fsPath(files[i].Target), ignored);
            files[i].Backup.clear();
        }
    }
}

}  // namespace

SourceFile LoadSourceFile(const QString& fileName)
{
    SourceFile source;
    QString error;
    if (!ReadBoundedFile(fileName, MaxExchangeFileSize, RKText(rktext::ExchangeFileKind), source.Data, error))
        throw EFileError(error);
    source.FileName = fileName;
    source.Modified = QFileInfo(fileName).lastModified();
    return source;
}

bool Windows1252Available()
{
    return QStringDecoder(Codec).isValid() && QStringEncoder(Codec).isValid();
}

QString DecodeWindows1252(const QByteArray& bytes)
{
    QStringDecoder decoder(Codec);
    if (!decoder.isValid())
        throw EFileError(QStringLiteral("This build of Qt cannot decode Windows-1252 text"));
    return decoder(bytes);
}

QByteArray EncodeWindows1252(const QString& text)
{
    // Most text is plain ASCII, which is the same in Windows-1252.
    if (isAscii(text))
        return text.toLatin1();
    QStringEncoder encoder(Codec);
    if (!encoder.isValid())
        throw EFileError(QStringLiteral("This build of Qt cannot encode Windows-1252 text"));
    QByteArray bytes = encoder(text);
    if (!encoder.hasError())
        return bytes;
    // Rare: some character has no Windows-1252 byte. Encode one character at a time so
    // that exactly those become "?".
    bytes.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder single(Codec);
        const QByteArray one = single(QStringView(text).mid(i, length));
        bytes += single.hasError() ? QByteArray("?") : one;
        i += length - 1;
    }
    return bytes;
}

bool Windows1252CanHold(const QString& text)
{
    if (isAscii(text))
        return true;
    QStringEncoder encoder(Codec);
    if (!encoder.isValid())
        throw EFileError(QStringLiteral("This build of Qt cannot encode Windows-1252 text"));
    const QByteArray bytes = encoder(text);  // encodes only once converted
    return !encoder.hasError();
}

QString DecodeExchangeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(3));
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? DecodeWindows1252(bytes) : text;
}

QStringList SplitTextLines(const QByteArray& bytes)
{
    const QString text = DecodeExchangeText(bytes);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        while (end > start && text.at(end - 1) == QLatin1Char('\r'))
            --end;
        lines << text.mid(start, end - start);
        start = next;
    }
    return lines;
}

void WriteTextFiles(const QList<TextFileContent>& contents)
{
    // Every file is written beside its target and renamed over it, so a failed write never
    // leaves a cut file in place of a good one. Not synced to disk: an export of thousands
    // of rolls must not wait for the disk once per file.
    std::vector<PartFile> files(contents.size());
    for (qsizetype i = 0; i < contents.size(); ++i) {
        PartFile& file = files[i];
        file.Target = contents[i].FileName;
        const QFileInfo info(file.Target);
        if (info.isDir())
            throw EFileError(fileErrorText(rktext::CantCreate, file.Target, RKText(rktext::ReasonDirectory)));
        if (const std::optional<QString> conflict = OutputFileConflict(file.Target))
            throw EFileError(*conflict);
        file.Existed = info.exists();
        writePart(file, EncodeWindows1252(contents[i].Text));
    }
    if (files.size() > 1) {
        for (PartFile& file : files)
            keepBackup(file);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        std::filesystem::rename(fsPath(files[i].Part), fsPath(files[i].Target), error);
        if (error) {
            restore(files, i);
            throw EFileError(fileErrorText(rktext::CantWrite, files[i].Target, QString::fromStdString(error.message())));
        }
        files[i].Part.clear();
    }
}

void WriteTextFile(const QString& fileName, const QString& text)
{
    WriteTextFiles({{fileName, text}});
}
