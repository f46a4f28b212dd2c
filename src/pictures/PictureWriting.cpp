/*
 * Turns a save dialog's chosen name and type into a QImageWriter format, then writes the picture
 * through a QSaveFile. AcquireFileTypes and ScanFileTypes build the dialog strings.
 * AcquireTargetFormat and ScanTargetFormat map a file name back to a format, and ScanTargetFormat
 * falls back to matching the chosen type against ScanFileTypes' own strings. WritePicture checks
 * the format and the target before it creates any file.
 */
#include "pictures/PictureWriting.h"
#include "model/OutputFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Gives tr() here the "SaneScanner" translation context, so every text in this file is looked up
// there.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SaneScanner)
};

struct FileType
{
    const char* description;
    const char* patterns;  // as a file dialog matches them
};

// The description is what the dialog shows; the patterns after it are what it filters by
// (Qt separates patterns by spaces, where the description lists them as the user knows them).
QString fileType(const QString& description, const char* patterns)
{
    // For example fileType("PNG files", "*.png") gives "PNG files (*.png)".
    return description + QStringLiteral(" (") + QLatin1String(patterns) + QLatin1Char(')');
}

QString extensionOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    // The dot is kept so the error text can show it: "scan.JPG" gives ".JPG", "scan." gives "."
    // and "scan" gives an empty text.
    return suffix.isEmpty() && !fileName.endsWith(QLatin1Char('.')) ? QString() : QLatin1Char('.') + suffix;
}

}  // namespace

QStringList AcquireFileTypes()
{
    return {
        fileType(Texts::tr("All images (*.bmp;*.png;*.gif;*.jpg;*.tif)"), "*.bmp *.png *.gif *.jpg *.tif"),
        fileType(Texts::tr("Bitmaps (*.bmp)"), "*.bmp"),
        fileType(Texts::tr("Portable network graphic images (*.png)"), "*.png"),
        fileType(Texts::tr("GIF images (*.gif)"), "*.gif"),
        fileType(Texts::tr("JPG images (*.jpg)"), "*.jpg"),
        fileType(Texts::tr("TIF images (*.tif)"), "*.tif"),
    };
}

QByteArray AcquireTargetFormat(const QString& fileName)
{
    const QString extension = extensionOf(fileName);
    static const std::pair<const char*, const char*> kFormats[] = {
        {".bmp", "bmp"}, {".png", "png"}, {".gif", "gif"}, {".jpg", "jpeg"}, {".tif", "tiff"}};
    // Only these exact extensions match, ignoring case: ".JPG" gives "jpeg", while ".jpeg" falls
    // through to the throw.
    for (const auto& [known, format] : kFormats) {
        if (extension.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return format;
    }
    throw EImageConvertException(Texts::tr("Unknown file format: ") + extension);
}

QStringList ScanFileTypes()
{
    return {fileType(Texts::tr("TIFF files"), "*.tif *.tiff"), fileType(Texts::tr("PNG files"), "*.png"),
            fileType(Texts::tr("BMP files"), "*.bmp")};
}

QByteArray ScanTargetFormat(const QString& fileName, const QString& chosenType)
{
    static const std::pair<const char*, const char*> kFormats[] = {
        {"tif", "tiff"}, {"tiff", "tiff"}, {"png", "png"}, {"bmp", "bmp"}};
    const QString suffix = QFileInfo(fileName).suffix();
    for (const auto& [known, format] : kFormats) {
        if (suffix.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return format;
    }
    const QStringList types = ScanFileTypes();
    // The chosen type must equal one of ScanFileTypes' strings as built in this run, translation
    // included. Index 1 is PNG and index 2 is BMP; index 0, or a text not found (-1), gives TIFF.
    const qsizetype chosen = types.indexOf(chosenType);
    return chosen == 1 ? "png" : chosen == 2 ? "bmp" : "tiff";
}

void WritePicture(const QImage& picture, const QString& fileName, const QByteArray& format)
{
    const auto failure = [&fileName](const QString& why) {
        return EPictureWriteError(Texts::tr("Couldn't save \"%1\": %2").arg(fileName, why));
    };
    // Checked before the save file is opened, so a format the writer lacks leaves the target
    // untouched.
    if (!QImageWriter::supportedImageFormats().contains(format))
        throw failure(Texts::tr("this program cannot write %1 pictures").arg(QString::fromLatin1(format).toUpper()));
    // The conflict's own text is thrown as it is, without the "Couldn't save" prefix.
    if (const std::optional<QString> conflict = OutputFileConflict(fileName))
        throw EPictureWriteError(*conflict);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw failure(file.errorString());
    QImageWriter writer(&file, format);
    if (format == "tiff")
        writer.setCompression(1);  // lossless LZW: a scan is large
    if (!writer.write(picture)) {
        // Marks the write as failed, so the temporary file is discarded and the target keeps its
        // old contents.
        file.cancelWriting();
        throw failure(writer.errorString());
    }
    // Only commit replaces the target; if it fails, the old file stays.
    if (!file.commit())
        throw failure(file.errorString());
}
