/*
 * Finds and loads the picture files of frames. The masks come from the formats QImageReader reads,
 * and the dialog filters, the extension test and the frame search all take only the text from a
 * mask's last dot. FindFramePicture looks in a folder for a name that starts with the frame number
 * padded with up to three zeros. LoadPicture reads one plain file scaled down to fit a size and
 * turns each failure into a message in Error rather than throwing.
 */
#include "pictures/PictureFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <new>

namespace {

// The picture texts are those of the database view, which shows them: they keep its
// translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(TBaseView)
};

// "*.jpg" gives ".jpg"; a mask without a dot gives empty text.
QString maskExtension(const QString& mask)
{
    const qsizetype dot = mask.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : mask.mid(dot);
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

QStringList PictureFileMasks()
{
    QStringList masks;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        masks << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    masks.sort();
    masks.removeDuplicates();
    return masks;
}

QStringList PictureDialogFilters()
{
    const QStringList masks = PictureFileMasks();
    // The first filter lists every mask, followed by one filter per mask, such as "JPG files
    // (*.jpg)".
    QStringList filters{Texts::tr("All pictures (%1)").arg(masks.join(QLatin1Char(' ')))};
    for (const QString& mask : masks)
        filters << Texts::tr("%1 files (%2)").arg(maskExtension(mask).mid(1).toUpper(), mask);
    return filters;
}

bool IsPictureFileName(const QString& fileName)
{
    // The whole extension must be a picture type's: a bare substring test would take
    // ".jp" or "." for pictures.
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name with no dot, or one ending in a dot like "scan.", is never a picture.
    if (dot < 0 || dot == name.size() - 1)
        return false;
    const QString extension = name.mid(dot);
    const QStringList masks = PictureFileMasks();
    return std::any_of(masks.cbegin(), masks.cend(), [&](const QString& mask) {
        return maskExtension(mask).compare(extension, Qt::CaseInsensitive) == 0;
    });
}

QStringList BatchMasks(const QString& joinedMasks)
{
    QStringList masks = joinedMasks.split(QLatin1Char(';'));
    // The stable case-insensitive sort places masks that differ only in case next to each other,
    // and the loop keeps the first of each. For example, "*.JPG;*.jpg;;*.png" gives "*.JPG" and
    // "*.png", and the empty mask is dropped.
    std::stable_sort(masks.begin(), masks.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QStringList result;
    for (const QString& mask : masks) {
        if (mask.trimmed().isEmpty())
            continue;
        if (!result.isEmpty() && result.constLast().compare(mask, Qt::CaseInsensitive) == 0)
            continue;
        result << mask;
    }
    return result;
}

QString FindFramePicture(const QString& directory, int frameNumber, const QStringList& masks)
{
    QDir dir(directory);
    const QString number = QString::number(frameNumber);
    for (const QString& mask : masks) {
        const QString extension = maskExtension(mask);
        // Frame 7 tries "0007*", then "007*", "07*" and "7*", each followed by the mask's
        // extension, and returns the first accepted name.
        for (int zeros = 3; zeros >= 0; --zeros) {
            const QString pattern = QString(zeros, QLatin1Char('0')) + number + QLatin1Char('*') + extension;
            // Case does not matter, as on the systems whose cameras and scanners write
            // "DSC_0001.JPG".
            const QStringList names = dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System,
                                                    QDir::Name | QDir::IgnoreCase);
            for (const QString& name : names) {
                // For frames 0 to 9 with no padding zeros, a name whose second character is a
                // digit is skipped, so frame 1 does not take "12.jpg" through "1*". Frames above 9
                // and padded patterns accept the first name in case-insensitive name order.
                if (frameNumber > 9 || name.size() <= 1 || !isAsciiDigit(name.at(1)) || zeros > 0)
                    return QDir::cleanPath(dir.absolutePath()) + QLatin1Char('/') + name;
            }
        }
    }
    return {};
}

LoadedPicture LoadPicture(const QString& fileName, const QSize& maxSize)
{
    LoadedPicture result;
    // A FIFO or a device would block or never end; only plain files are read.
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        result.Error = Texts::tr("Could not open picture: ") + fileName;
        return result;
    }
    try {
        QImageReader reader(fileName);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        // Pictures are only scaled down, keeping their aspect ratio: a 4000×3000 picture in
        // 800×800 is read at 800×600. A size unknown before reading leaves the picture unscaled.
        if (size.isValid() && (size.width() > maxSize.width() || size.height() > maxSize.height()))
            reader.setScaledSize(size.scaled(maxSize, Qt::KeepAspectRatio));
        if (reader.read(&result.Image))
            return result;
        // A failed read leaves a null image, so the caller sees only Error.
        result.Image = QImage();
        switch (reader.error()) {
        case QImageReader::FileNotFoundError:
        case QImageReader::DeviceError:
            result.Error = Texts::tr("Could not open picture: ") + fileName;
            break;
        case QImageReader::UnsupportedFormatError:
        case QImageReader::InvalidDataError:
            result.Error = Texts::tr("Invalid Graphic: ") + reader.errorString();
            break;
        default:
            result.Error = Texts::tr("Exception: ") + QStringLiteral("QImageReader::UnknownError")
                + Texts::tr(" Error: ") + reader.errorString();
            break;
        }
    } catch (const std::bad_alloc& error) {
        // A picture too large for memory yields a message rather than ending the program.
        result.Image = QImage();
        result.Error = Texts::tr("Exception: ") + QStringLiteral("std::bad_alloc") + Texts::tr(" Error: ")
            + QString::fromLocal8Bit(error.what());
    }
    return result;
}
