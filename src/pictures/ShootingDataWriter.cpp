// Writing the shooting data into a copy of the picture, checking the copy, and putting
// it in the picture's place.

#include "pictures/Exiv2Support.h"
#include "pictures/FileOwnership.h"
#include "pictures/PictureIntegrity.h"
#include "pictures/PictureTexts.h"

#include "model/OutputFile.h"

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

std::filesystem::path FileSystemPath(const QString& fileName)
{
    return std::filesystem::path(fileName.toStdU16String());
}

QString RenameOver(const QString& copy, const QString& target)
{
    std::error_code error;
    // One rename: readers see the old file or the new one, never a part of either.
    std::filesystem::rename(FileSystemPath(copy), FileSystemPath(target), error);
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

// What a picture or sidecar holds, and what it would hold with our items.
struct Merged
{
    Exiv2::ExifData Exif;
    Exiv2::XmpData Xmp;
    bool UpToDate = false;  // it holds every item already, and all the standard asks
};

Merged MergeInto(Exiv2::Image& image, const QString& fileName, const ShootingMetadata& ours, bool exif,
                 const QSize& pixels)
{
    Merged merged{image.exifData(), image.xmpData()};
    bool upToDate = HoldsAll(merged.Xmp, ours.Xmp);
    MergeXmp(merged.Xmp, ours.Xmp);
    if (exif) {
        upToDate = upToDate && HoldsAll(merged.Exif, ours.Exif);
        MergeExif(merged.Exif, ours.Exif);
        const bool added = AddRequiredExif(merged.Exif, FactsOf(image, fileName, pixels));
        // A PNG written by an earlier version keeps its Exif in a text chunk that
        // standard readers skip: it moves to eXIf.
        const bool moves = image.imageType() == Exiv2::ImageType::png && PngHoldsRawProfileExif(fileName);
        upToDate = upToDate && !added && !moves;
    }
    merged.UpToDate = upToDate;
    return merged;
}

}  // namespace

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
    outcome.Target = outcome.Picture;
    const ShootingDataTags tags = ShootingDataTagsOf(frame.Roll, frame.Frame);
    outcome.Tags = tags.Tags;
    outcome.LeftOut = tags.LeftOut;
    auto fail = [&](const QString& reason) {
        outcome.Status = MetadataStatus::Failed;
        outcome.Reason = reason;
        return outcome;
    };
    const bool inPicture = !m_options.Sidecar;
    if (!inPicture) {
        const Sidecar sidecar = sidecarOf(outcome.Picture);
        outcome.Target = sidecar.File;
        outcome.SharedName = sidecar.SharedName;
        if (!sidecar.Refused.isEmpty())
            return fail(sidecar.Refused);
    }

    const QFileInfo picture(outcome.Picture);
    if (!picture.exists()) {
        outcome.Status = MetadataStatus::Skipped;
        outcome.Reason = RKText(rktext::PictureMissing);
        return outcome;
    }
    // A sidecar only has to sit beside a picture; a picture itself has to be one exiv2
    // writes.
    const int type = picture.isFile() ? ImageTypeOf(outcome.Picture) : Exiv2::ImageType::none;
    const bool accepted = inPicture ? IsWritableType(type)
                                    : type != Exiv2::ImageType::none || QImageReader(outcome.Picture).canRead();
    if (!accepted)
        return fail(RKText(inPicture ? rktext::NotWritablePicture : rktext::NotAPicture));
    // A link is followed: the data goes where the picture is, and the link stays a link.
    const QFileInfo linked(outcome.Target);
    const QString targetFile = linked.isSymLink() && linked.exists() ? linked.canonicalFilePath() : outcome.Target;
    const QFileInfo target(targetFile);
    // Without its owner's write permission a file stays as it is, also for root, who
    // could rename over it.
    if (target.exists()
        && (!target.isFile() || !target.isWritable() || !(target.permissions() & QFileDevice::WriteOwner)))
        return fail(RKText(rktext::PictureReadOnly));
    // A picture is written over itself; a sidecar never over its picture or another of
    // the batch. Neither is ever the open database, whatever a link or another spelling
    // makes it look like. (Of the batch, only a picture the target's path leads to can be
    // the same file: another name of it would be a hard link, refused below.)
    QList<InputFile> inputs;
    if (!inPicture) {
        inputs << InputFile{outcome.Picture, InputKind::File};
        const QString other = m_pictures.value(target.canonicalFilePath());
        if (!other.isEmpty())
            inputs << InputFile{other, InputKind::File};
    }
    const auto conflict = [&] { return OutputFileConflict(targetFile, inputs); };
    if (const std::optional<QString> refused = conflict())
        return fail(*refused);
    // The rename would leave the other names with the old file. Writing into the file
    // itself would keep them, but a crash halfway would then damage the only copy, and
    // a second name is often a backup's snapshot that must not change: such files are
    // refused, and a sidecar still serves them.
    std::error_code linkError;
    const auto links = target.exists() ? std::filesystem::hard_link_count(FileSystemPath(targetFile), linkError) : 1;
    if (!linkError && links > 1)
        return fail(RKText(rktext::HardLinked).arg(links));
    PictureData before;
    if (inPicture) {
        before = CheckPictureData(targetFile);
        if (!before.Damage.isEmpty())
            return fail(RKText(rktext::PictureDamaged).arg(before.Damage));
    }
    if (m_options.DryRun) {
        if (target.exists())
            MarkUnchanged(targetFile, outcome.Tags);
        outcome.Status = MetadataStatus::Listed;
        return outcome;
    }

    const std::lock_guard held(Exiv2Lock());
    try {
        const ShootingMetadata ours = ShootingMetadataOf(frame.Roll, frame.Frame);
        if (target.exists()) {
            auto current = Exiv2::ImageFactory::open(targetFile.toStdString());
            current->readMetadata();
            if (MergeInto(*current, targetFile, ours, inPicture, before.Size).UpToDate) {
                outcome.Status = MetadataStatus::Unchanged;
                return outcome;
            }
        }
        CopyBeside copy(targetFile);
        const QString copied = copy.make(target.exists() ? targetFile : QString());
        if (!copied.isEmpty())
            return fail(RKText(rktext::CopyFailed).arg(QDir::toNativeSeparators(outcome.Target), copied));
        const std::string copyName = copy.fileName().toStdString();
        {
            auto image = target.exists() ? Exiv2::ImageFactory::open(copyName)
                                         : Exiv2::ImageFactory::create(Exiv2::ImageType::xmp, copyName);
            image->readMetadata();
            const Merged merged = MergeInto(*image, copy.fileName(), ours, inPicture, before.Size);
            const bool png = image->imageType() == Exiv2::ImageType::png;
            // exiv2 would put a PNG's Exif into a text chunk; it goes into eXIf below.
            if (inPicture)
                image->setExifData(png ? Exiv2::ExifData() : merged.Exif);
            image->setXmpData(merged.Xmp);
            image->writeMetadata();
            if (png && inPicture) {
                const QString failed = WritePngExif(copy.fileName(), merged.Exif);
                if (!failed.isEmpty())
                    return fail(RKText(rktext::MetadataFailure).arg(failed));
            }
        }
        // Read back as a new file: the same kind of picture, decoding to the same pixels,
        // carrying every item.
        auto check = Exiv2::ImageFactory::open(copyName);
        check->readMetadata();
        bool same = inPicture ? check->imageType() == type : check->imageType() == Exiv2::ImageType::xmp;
        same = same && HoldsAll(check->xmpData(), ours.Xmp) && (!inPicture || HoldsAll(check->exifData(), ours.Exif));
        if (inPicture) {
            const PictureData after = CheckPictureData(copy.fileName());
            same = same && after.Damage.isEmpty() && after.Decoded == before.Decoded && after.Digest == before.Digest;
        }
        if (!same)
            return fail(RKText(rktext::CopyNotChecked));
        // The replacement keeps the original's owner, group and permissions; a new sidecar
        // gets a file's usual ones, not those of a temporary file.
        if (target.exists()) {
            const QString kept = KeepOwnership(targetFile, copy.fileName());
            if (!kept.isEmpty())
                return fail(RKText(rktext::OwnershipNotKept).arg(kept));
        } else {
            QFile::setPermissions(copy.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
        if (const std::optional<QString> refused = conflict())
            return fail(*refused);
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
