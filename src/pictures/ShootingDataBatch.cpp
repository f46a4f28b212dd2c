// The frames a write takes from the database, the names of their sidecars, and the run
// over all of them.

#include "pictures/ShootingDataWriter.h"

#include "pictures/PictureFiles.h"
#include "pictures/PictureTexts.h"

#include "db/Sqlite.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString AbsolutePath(const QString& picture)
{
    return QFileInfo(picture).absoluteFilePath();
}

// The folder and NAME two pictures must not share; letter case aside, since the folders
// of scans often sit on file systems that ignore it.
QString NameKey(const QFileInfo& picture)
{
    return picture.absolutePath() + u'/' + picture.completeBaseName().toCaseFolded();
}

// Whether another picture file of the folder has the NAME of `picture` (the same scan kept
// as TIFF and JPEG); a folder is listed once per batch.
bool FolderShares(const QFileInfo& picture, QHash<QString, QStringList>& listings)
{
    const QString folder = picture.absolutePath();
    auto listing = listings.find(folder);
    if (listing == listings.end())
        listing = listings.insert(folder, QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System));
    const QString name = picture.completeBaseName();
    return std::any_of(listing->cbegin(), listing->cend(), [&](const QString& other) {
        return other != picture.fileName() && QFileInfo(other).completeBaseName().compare(name, Qt::CaseInsensitive) == 0
               && IsPictureFileName(other);
    });
}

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

QString SidecarFileName(const QString& picture, bool withExtension)
{
    const QFileInfo info(picture);
    return info.dir().filePath((withExtension ? info.fileName() : info.completeBaseName()) + QStringLiteral(".xmp"));
}

QString MetadataStatusName(MetadataStatus status)
{
    switch (status) {
    case MetadataStatus::Written: return QStringLiteral("written");
    case MetadataStatus::Listed: return QStringLiteral("dry run");
    case MetadataStatus::Skipped: return QStringLiteral("skipped");
    case MetadataStatus::Failed: return QStringLiteral("failed");
    case MetadataStatus::Unchanged: return QStringLiteral("unchanged");
    }
    return {};
}

void ShootingDataWriter::setBatch(const QList<ShootingDataFrame>& frames)
{
    m_pictures.clear();
    m_shares.clear();
    QHash<QString, QStringList> byName;
    for (const ShootingDataFrame& frame : frames) {
        const QString& picture = frame.Frame.PictureFileName;
        m_pictures << picture;
        const QString path = AbsolutePath(picture);
        if (!m_shares.contains(path)) {
            m_shares.insert(path, {});
            byName[NameKey(QFileInfo(path))] << path;
        }
    }
    if (!m_options.Sidecar)
        return;
    QHash<QString, QStringList> listings;
    for (const QStringList& same : std::as_const(byName)) {
        for (const QString& path : same) {
            NameShare& share = m_shares[path];
            if (same.size() > 1)
                share.InBatch = same.at(same.at(0) == path ? 1 : 0);
            share.InFolder = m_options.Naming == SidecarNaming::Automatic && FolderShares(QFileInfo(path), listings);
        }
    }
}

ShootingDataWriter::Sidecar ShootingDataWriter::sidecarOf(const QString& picture) const
{
    const QString path = AbsolutePath(picture);
    NameShare share = m_shares.value(path);
    if (!m_shares.contains(path) && m_options.Naming == SidecarNaming::Automatic) {
        QHash<QString, QStringList> listing;
        share.InFolder = FolderShares(QFileInfo(path), listing);
    }
    Sidecar sidecar;
    switch (m_options.Naming) {
    case SidecarNaming::Extension:
        sidecar.File = SidecarFileName(picture, true);
        break;
    case SidecarNaming::Stem:
        sidecar.File = SidecarFileName(picture);
        if (!share.InBatch.isEmpty())
            sidecar.Refused = RKText(rktext::SidecarShared)
                                  .arg(QDir::toNativeSeparators(sidecar.File), QDir::toNativeSeparators(share.InBatch));
        break;
    case SidecarNaming::Automatic:
        sidecar.SharedName = !share.InBatch.isEmpty() || share.InFolder;
        sidecar.File = SidecarFileName(picture, sidecar.SharedName);
        break;
    }
    return sidecar;
}

QList<MetadataOutcome> WriteShootingData(const ShootingDataWriter& writer, const QList<ShootingDataFrame>& frames,
                                         const std::function<bool(int done, int total)>& progress)
{
    ShootingDataWriter batch = writer;
    batch.setBatch(frames);
    QList<MetadataOutcome> outcomes;
    const int total = int(frames.size());
    for (int i = 0; i < total; ++i) {
        if (progress && !progress(i, total))
            return outcomes;
        outcomes << batch.write(frames.at(i));
    }
    if (progress)
        progress(total, total);
    return outcomes;
}
