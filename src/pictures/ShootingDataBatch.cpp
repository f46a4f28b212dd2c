// The frames a write takes from the database, the names of their sidecars, and the run
// over all of them.

#include "pictures/ShootingDataWriter.h"

#include "pictures/PictureFiles.h"
#include "pictures/PictureTexts.h"

#include "db/Sqlite.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Made absolute, but links are not followed. setBatch and sidecarOf both key m_shares by this
// form, so a picture is looked up the way it was stored.
QString AbsolutePath(const QString& picture)
{
    return QFileInfo(picture).absoluteFilePath();
}

// The folder and NAME two pictures must not share; letter case aside, since the folders
// of scans often sit on file systems that ignore it.
QString NameKey(const QFileInfo& picture)
{
    // completeBaseName keeps all but the last suffix, so /scans/r1/F001.TIF and /scans/r1/f001.jpg
    // both give /scans/r1/f001, while F001.a.tif gives /scans/r1/f001.a.
    return picture.absolutePath() + u'/' + picture.completeBaseName().toCaseFolded();
}

// The picture files of folders by NAME, each folder listed once per batch: whether another
// picture file of its folder has the NAME of `picture` (the same scan kept as TIFF and JPEG).
class FolderNames
{
public:
    // The first query for a folder lists it and counts its picture files per case-folded NAME, and
    // later queries reuse that count. The picture's own entry is taken off only when its suffix
    // makes it a picture, since only then was it counted. With F001.tif and F001.jpg in the folder
    // the count is 2, and for F001.tif 2 - 1 = 1 shows a sharer.
    bool shared(const QFileInfo& picture)
    {
        const QString folder = picture.absolutePath();
        auto names = m_folders.find(folder);
        if (names == m_folders.end()) {
            names = m_folders.insert(folder, {});
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                // Built from the bare entry name; only its suffix and base name are read.
                const QFileInfo file(name);
                if (isPicture(file))
                    ++(*names)[file.completeBaseName().toCaseFolded()];
            }
        }
        const int others = names->value(picture.completeBaseName().toCaseFolded()) - (isPicture(picture) ? 1 : 0);
        return others > 0;
    }

private:
    bool isPicture(const QFileInfo& file)
    {
        // Filled on first use by cutting the leading "*." from each mask. The suffix is
        // lower-cased before the lookup, so IMG.JPG matches.
        if (m_extensions.isEmpty()) {
            for (const QString& mask : PictureFileMasks())
                m_extensions.insert(mask.mid(2));  // "*.jpg"
        }
        return m_extensions.contains(file.suffix().toLower());
    }

    QSet<QString> m_extensions;
    // Absolute folder, then case-folded NAME, to the number of picture files with it.
    QHash<QString, QHash<QString, int>> m_folders;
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

// Rolls that readRoll cannot read and frames with no picture file name are passed over. The result
// keeps the order of rollNumbers, then of each roll's frames.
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

// With the extension, F001.tif gives F001.tif.xmp; without it, F001.xmp, in the picture's own
// folder.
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

// Each distinct absolute path is taken once, and m_shares doubles as the set of paths seen.
// m_pictures maps a canonical path, when it resolves, to the picture's text as given. byName
// groups the paths that share a folder and NAME. Without sidecars the shares stay empty.
void ShootingDataWriter::setBatch(const QList<ShootingDataFrame>& frames)
{
    m_pictures.clear();
    m_shares.clear();
    QHash<QString, QStringList> byName;
    for (const ShootingDataFrame& frame : frames) {
        const QString& picture = frame.Frame.PictureFileName;
        const QString path = AbsolutePath(picture);
        if (!m_shares.contains(path)) {
            const QString canonical = QFileInfo(path).canonicalFilePath();
            if (!canonical.isEmpty())
                m_pictures.insert(canonical, picture);
            m_shares.insert(path, {});
            byName[NameKey(QFileInfo(path))] << path;
        }
    }
    if (!m_options.Sidecar)
        return;
    FolderNames folders;
    for (const QStringList& same : std::as_const(byName)) {
        for (const QString& path : same) {
            NameShare& share = m_shares[path];
            // Each path names one other of its group: the first gets the second, every other path
            // the first. For F1.tif and F1.jpg, each names the other.
            if (same.size() > 1)
                share.InBatch = same.at(same.at(0) == path ? 1 : 0);
            // Asked only in Automatic naming. One FolderNames serves the whole loop, so each
            // folder is listed once.
            share.InFolder = m_options.Naming == SidecarNaming::Automatic && folders.shared(QFileInfo(path));
        }
    }
}

// A picture outside the batch has no batch sharer, though in Automatic naming its folder is still
// checked. For F001.tif and F001.jpg, Stem naming gives F001.xmp and refuses it, while Automatic
// gives F001.tif.xmp and F001.jpg.xmp.
ShootingDataWriter::Sidecar ShootingDataWriter::sidecarOf(const QString& picture) const
{
    const QString path = AbsolutePath(picture);
    NameShare share = m_shares.value(path);
    if (!m_shares.contains(path) && m_options.Naming == SidecarNaming::Automatic)
        share.InFolder = FolderNames().shared(QFileInfo(path));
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
    // The batch tables are filled on a copy, so the caller's writer is left as it was.
    ShootingDataWriter batch = writer;
    batch.setBatch(frames);
    QList<MetadataOutcome> outcomes;
    const int total = int(frames.size());
    for (int i = 0; i < total; ++i) {
        // Before each frame, progress is given the count done so far. False stops the run with
        // only the outcomes written, and the closing total, total call is then never made.
        if (progress && !progress(i, total))
            return outcomes;
        outcomes << batch.write(frames.at(i));
    }
    if (progress)
        progress(total, total);
    return outcomes;
}
