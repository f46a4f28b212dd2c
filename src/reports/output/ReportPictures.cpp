#include "reports/output/ReportPictures.h"

#include "reports/ReportTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <cmath>
#include <optional>

namespace {

// A picture the reader cannot decode at a smaller size is read whole and then made
// smaller. Qt refuses images over 128 MB by default, which a scan of 7200 × 4800 dots
// already is; such a read may take up to this much, for that one picture at a time.
constexpr int kWholeReadLimitMb = 512;

// The pictures remembered per thread, in bytes; past it the cache starts afresh. At 300
// dpi a thumbnail of 36 × 24 mm takes half a megabyte.
constexpr qsizetype kRememberedBytes = 64 * 1024 * 1024;

struct PictureKey
{
    QString path;
    qint64 fileSize = 0;
    qint64 modified = 0;
    QSize size;
    PictureFit fit = PictureFit::Fit;

    bool operator==(const PictureKey&) const = default;
};

size_t qHash(const PictureKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.fileSize, key.modified, key.size.width(), key.size.height(),
                      static_cast<int>(key.fit));
}

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// The dots the object is drawn with at the reading resolution.
QSize drawnDots(const QSizeF& millimetres)
{
    const double scale = kPictureDpi / 25.4;
    return QSize(qMax(1, static_cast<int>(std::ceil(millimetres.width() * scale))),
                 qMax(1, static_cast<int>(std::ceil(millimetres.height() * scale))));
}

// The size to read a picture of `stored` dots (as the file holds it, before it is turned
// upright) at, for the object that shows it; the stored size when that is not larger. A
// picture shown at its own size is read whole: how large it is drawn depends on the
// resolution the file states, which only reading tells.
QSize sizeToRead(const QImageReader& reader, const QSize& stored, const QSizeF& millimetres, PictureFit fit)
{
    if (fit == PictureFit::Original)
        return stored;
    QSize box = drawnDots(millimetres);
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        box.transpose();
    const QSize target = stored.scaled(box, fit == PictureFit::Fit ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    if (target.width() >= stored.width() && target.height() >= stored.height())
        return stored;
    return target.boundedTo(stored).expandedTo(QSize(1, 1));
}

// Raises the reader's limit for one whole read and sets it back.
class WholeReadLimit
{
public:
    WholeReadLimit()
        : m_before(QImageReader::allocationLimit())
    {
        if (m_before > 0 && m_before < kWholeReadLimitMb)
            QImageReader::setAllocationLimit(kWholeReadLimitMb);
    }
    ~WholeReadLimit() { QImageReader::setAllocationLimit(m_before); }
    WholeReadLimit(const WholeReadLimit&) = delete;
    WholeReadLimit& operator=(const WholeReadLimit&) = delete;

private:
    int m_before;
};

ReportPicture read(const QString& fileName, const QSizeF& millimetres, PictureFit fit)
{
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    QImage picture;
    if (stored.isValid()) {
        const QSize target = sizeToRead(reader, stored, millimetres, fit);
        if (target != stored)
            reader.setScaledSize(target);
        std::optional<WholeReadLimit> limit;
        if (target == stored || !reader.supportsOption(QImageIOHandler::ScaledSize))
            limit.emplace();
        picture = reader.read();
    }
    if (picture.isNull())
        return {{}, RKText(rktext::ReportPictureUnreadable).arg(shown(fileName), reader.errorString())};
    return {picture, {}};
}

}  // namespace

ReportPicture ReadReportPicture(const QString& fileName, const QSizeF& millimetres, PictureFit fit)
{
    const QFileInfo file(fileName);
    if (!file.exists())
        return {{}, RKText(rktext::ReportPictureMissing).arg(shown(fileName))};
    // Never open what is no regular file: a FIFO would wait for a writer for ever.
    if (!file.isFile())
        return {{}, RKText(rktext::ReportPictureNotAFile).arg(shown(fileName))};

    thread_local QHash<PictureKey, QImage> remembered;
    thread_local qsizetype rememberedBytes = 0;
    PictureKey key{file.absoluteFilePath(), file.size(), file.lastModified().toMSecsSinceEpoch(), drawnDots(millimetres),
                   fit};
    if (const auto found = remembered.constFind(key); found != remembered.cend())
        return {*found, {}};
    ReportPicture picture = read(fileName, millimetres, fit);
    if (picture.picture.isNull())
        return picture;
    if (rememberedBytes + picture.picture.sizeInBytes() > kRememberedBytes) {
        remembered.clear();
        rememberedBytes = 0;
    }
    rememberedBytes += picture.picture.sizeInBytes();
    remembered.insert(std::move(key), picture.picture);
    return picture;
}
