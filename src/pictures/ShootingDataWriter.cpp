// Writing the shooting data into a copy of the picture, checking the copy, and putting
// it in the picture's place; the database side of picking the frames.

#include "pictures/Exiv2Support.h"
#include "pictures/PictureTexts.h"

#include "db/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>

#include <filesystem>
#include <set>

namespace {

bool IsWritableType(int type)
{
    // DNG is a TIFF to exiv2.
    static const std::set<int> kTypes{Exiv2::ImageType::jpeg, Exiv2::ImageType::tiff, Exiv2::ImageType::png,
                                      Exiv2::ImageType::webp};
    return kTypes.count(type) > 0;
}

int ImageTypeOf(const QString& fileName)
{
    const std::lock_guard held(Exiv2Lock());
    try {
        return Exiv2::ImageFactory::getType(fileName.toStdString());
    } catch (const Exiv2::AnyError&) {
        return Exiv2::ImageType::none;
    }
}

// Ours replaces every item of the same key, and the fields of a structure of that key.
void MergeExif(Exiv2::ExifData& target, const Exiv2::ExifData& ours)
{
    for (const Exiv2::Exifdatum& datum : ours) {
        for (auto it = target.findKey(Exiv2::ExifKey(datum.key())); it != target.end();
             it = target.findKey(Exiv2::ExifKey(datum.key())))
            target.erase(it);
    }
    for (const Exiv2::Exifdatum& datum : ours)
        target.add(datum);
}

void MergeXmp(Exiv2::XmpData& target, const Exiv2::XmpData& ours)
{
    for (const Exiv2::Xmpdatum& datum : ours) {
        const std::string key = datum.key();
        for (auto it = target.begin(); it != target.end();) {
            const std::string& other = it->key();
            const bool same = other == key
                              || (other.size() > key.size() && other.compare(0, key.size(), key) == 0
                                  && (other[key.size()] == '/' || other[key.size()] == '['));
            it = same ? target.erase(it) : it + 1;
        }
    }
    for (const Exiv2::Xmpdatum& datum : ours)
        target.add(datum);
}

// Every item of ours is in the file read back, Exif ones with the same value.
bool CarriesData(const Exiv2::Image& image, const ShootingMetadata& ours, bool exif)
{
    if (exif) {
        for (const Exiv2::Exifdatum& datum : ours.Exif) {
            const auto found = image.exifData().findKey(Exiv2::ExifKey(datum.key()));
            if (found == image.exifData().end() || found->toString() != datum.toString())
                return false;
        }
    }
    for (const Exiv2::Xmpdatum& datum : ours.Xmp) {
        if (image.xmpData().findKey(Exiv2::XmpKey(datum.key())) == image.xmpData().end())
            return false;
    }
    return true;
}

// The items the file holds with the same value already. A file that cannot be read
// marks none: all of it would be written.
void MarkUnchanged(const QString& fileName, QList<PictureTag>& tags)
{
    const std::lock_guard held(Exiv2Lock());
    try {
        auto image = Exiv2::ImageFactory::open(fileName.toStdString());
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const Exiv2::XmpData& xmp = image->xmpData();
        for (PictureTag& tag : tags) {
            const std::string key = tag.Key.toStdString();
            if (tag.Key.startsWith(QLatin1String("Exif."))) {
                const auto found = exif.findKey(Exiv2::ExifKey(key));
                tag.Unchanged = found != exif.end() && FromStd(found->print(&exif)) == tag.Value;
            } else {
                const auto found = xmp.findKey(Exiv2::XmpKey(key));
                tag.Unchanged = found != xmp.end() && FromStd(found->print()) == tag.Value;
            }
        }
    } catch (const Exiv2::AnyError&) {
    }
}

QString RenameOver(const QString& copy, const QString& target)
{
    std::error_code error;
    // One rename: readers see the old file or the new one, never a part of either.
    std::filesystem::rename(std::filesystem::path(copy.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    return error ? QString::fromLocal8Bit(error.message().c_str()) : QString();
}

// A copy of `source` (or an empty file) beside `target`, named so that a folder listing
// shows whose it is; removed when the object goes unless kept.
class CopyBeside
{
public:
    explicit CopyBeside(const QString& target)
        : m_file(QFileInfo(target).dir().filePath(QStringLiteral(".%1.XXXXXX.rk-tmp").arg(QFileInfo(target).fileName())))
    {
    }

    QString make(const QString& source)
    {
        if (!m_file.open())
            return m_file.errorString();
        if (!source.isEmpty()) {
            QFile in(source);
            if (!in.open(QIODevice::ReadOnly))
                return in.errorString();
            while (!in.atEnd()) {
                const QByteArray block = in.read(1 << 20);
                if (block.isEmpty() && in.error() != QFileDevice::NoError)
                    return in.errorString();
                if (m_file.write(block) != block.size())
                    return m_file.errorString();
            }
        }
        if (!m_file.flush())
            return m_file.errorString();
        m_file.close();
        return {};
    }

    QString fileName() const { return m_file.fileName(); }
    void keep() { m_file.setAutoRemove(false); }

private:
    QTemporaryFile m_file;
};

}  // namespace

QList<int32_t> StoredRollNumbers(DatabaseReader& reader)
{
    QList<int32_t> numbers;
    SqlStatement query(reader.connection().handle(),
                       QStringLiteral("SELECT RollNumber FROM Rolls ORDER BY RollNumber"));
    while (query.step())
        numbers << int32_t(query.integer(0));
    return numbers;
}

QList<ShootingDataFrame> FramesWithPictures(DatabaseReader& reader, const QList<int32_t>& rollNumbers)
{
    QList<ShootingDataFrame> result;
    StoredRoll roll;
    QList<StoredFrame> frames;
    for (const int32_t number : rollNumbers) {
        if (!reader.readRoll(number, roll, frames))
            continue;
        for (const StoredFrame& frame : frames) {
            if (!frame.PictureFileName.isEmpty())
                result << ShootingDataFrame{roll, frame};
        }
    }
    return result;
}

QString SidecarFileName(const QString& picture)
{
    const QFileInfo info(picture);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".xmp"));
}

QString MetadataStatusName(MetadataStatus status)
{
    switch (status) {
    case MetadataStatus::Written: return QStringLiteral("written");
    case MetadataStatus::Listed: return QStringLiteral("dry run");
    case MetadataStatus::Skipped: return QStringLiteral("skipped");
    case MetadataStatus::Failed: return QStringLiteral("failed");
    }
    return {};
}

ShootingDataWriter::ShootingDataWriter(MetadataWriteOptions options)
    : replaceFile(&RenameOver)
    , m_options(options)
{
}

MetadataOutcome ShootingDataWriter::write(const ShootingDataFrame& frame) const
{
    MetadataOutcome outcome;
    outcome.RollNumber = frame.Frame.RollNumber;
    outcome.FrameNumber = frame.Frame.FrameNumber;
    outcome.Picture = frame.Frame.PictureFileName;
    outcome.Target = m_options.Sidecar ? SidecarFileName(outcome.Picture) : outcome.Picture;
    const ShootingDataTags tags = ShootingDataTagsOf(frame.Roll, frame.Frame);
    outcome.Tags = tags.Tags;
    outcome.LeftOut = tags.LeftOut;
    auto fail = [&](const QString& reason) {
        outcome.Status = MetadataStatus::Failed;
        outcome.Reason = reason;
        return outcome;
    };

    const QFileInfo picture(outcome.Picture);
    if (!picture.exists()) {
        outcome.Status = MetadataStatus::Skipped;
        outcome.Reason = RKText(rktext::PictureMissing);
        return outcome;
    }
    // A sidecar only has to sit beside a picture; a picture itself has to be one exiv2
    // writes.
    const int type = picture.isFile() ? ImageTypeOf(outcome.Picture) : Exiv2::ImageType::none;
    const bool accepted = m_options.Sidecar ? type != Exiv2::ImageType::none || QImageReader(outcome.Picture).canRead()
                                            : IsWritableType(type);
    if (!accepted)
        return fail(RKText(m_options.Sidecar ? rktext::NotAPicture : rktext::NotWritablePicture));
    // A link is followed: the data goes where the picture is, and the link stays a link.
    const QFileInfo linked(outcome.Target);
    const QString targetFile = linked.isSymLink() && linked.exists() ? linked.canonicalFilePath() : outcome.Target;
    const QFileInfo target(targetFile);
    // Without its owner's write permission a file stays as it is, also for root, who
    // could rename over it.
    if (target.exists()
        && (!target.isFile() || !target.isWritable() || !(target.permissions() & QFileDevice::WriteOwner)))
        return fail(RKText(rktext::PictureReadOnly));
    if (m_options.DryRun) {
        if (target.exists())
            MarkUnchanged(targetFile, outcome.Tags);
        outcome.Status = MetadataStatus::Listed;
        return outcome;
    }

    const std::lock_guard held(Exiv2Lock());
    try {
        const ShootingMetadata ours = ShootingMetadataOf(frame.Roll, frame.Frame);
        CopyBeside copy(targetFile);
        const QString copied = copy.make(target.exists() ? targetFile : QString());
        if (!copied.isEmpty())
            return fail(RKText(rktext::CopyFailed).arg(QDir::toNativeSeparators(outcome.Target), copied));
        const std::string copyName = copy.fileName().toStdString();
        {
            auto image = target.exists() ? Exiv2::ImageFactory::open(copyName)
                                         : Exiv2::ImageFactory::create(Exiv2::ImageType::xmp, copyName);
            image->readMetadata();
            if (!m_options.Sidecar)
                MergeExif(image->exifData(), ours.Exif);
            MergeXmp(image->xmpData(), ours.Xmp);
            image->writeMetadata();
        }
        // Read back as a new file: the same kind of picture, a picture Qt still reads
        // when it read the original, carrying every item.
        auto check = Exiv2::ImageFactory::open(copyName);
        check->readMetadata();
        const bool sameKind = m_options.Sidecar ? check->imageType() == Exiv2::ImageType::xmp
                                                : check->imageType() == ImageTypeOf(outcome.Picture);
        bool readable = true;
        if (!m_options.Sidecar && QImageReader(outcome.Picture).canRead()) {
            QImageReader reader(copy.fileName());
            readable = reader.canRead() && reader.size() == QImageReader(outcome.Picture).size();
        }
        if (!sameKind || !readable || !CarriesData(*check, ours, !m_options.Sidecar))
            return fail(RKText(rktext::CopyNotChecked));
        // The replacement keeps the original's permissions; a new sidecar gets a file's
        // usual ones, not those of a temporary file.
        QFile::setPermissions(copy.fileName(), target.exists() ? target.permissions()
                                                               : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                     | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const QString replaced = replaceFile(copy.fileName(), targetFile);
        if (!replaced.isEmpty())
            return fail(RKText(rktext::ReplaceFailed).arg(replaced));
        copy.keep();  // it is the target now
    } catch (const Exiv2::AnyError& error) {
        return fail(RKText(rktext::MetadataFailure).arg(FromStd(error.what())));
    } catch (const std::exception& error) {
        return fail(RKText(rktext::MetadataFailure).arg(QString::fromLocal8Bit(error.what())));
    }
    outcome.Status = MetadataStatus::Written;
    return outcome;
}

QList<MetadataOutcome> WriteShootingData(const ShootingDataWriter& writer, const QList<ShootingDataFrame>& frames,
                                         const std::function<bool(int done, int total)>& progress)
{
    QList<MetadataOutcome> outcomes;
    const int total = int(frames.size());
    for (int i = 0; i < total; ++i) {
        if (progress && !progress(i, total))
            return outcomes;
        outcomes << writer.write(frames.at(i));
    }
    if (progress)
        progress(total, total);
    return outcomes;
}
