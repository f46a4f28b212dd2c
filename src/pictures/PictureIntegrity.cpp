// The structure of each format and the decode of its pixels, for PictureData.

#include "pictures/PictureIntegrity.h"

#include "pictures/Exiv2Support.h"
#include "pictures/PictureTexts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <zlib.h>

namespace {

quint32 BigEndian32(const uchar* p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

quint32 LittleEndian32(const uchar* p)
{
    return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
}

QString EndsEarly()
{
    return RKText(rktext::DamageEndsEarly);
}

// Segments up to the end-of-image marker; after each start-of-scan the entropy-coded data
// runs to the next marker that is neither a stuffed 0xFF nor a restart marker (a
// progressive picture has many scans, each with its tables between them).
QString JpegDamage(const uchar* d, qint64 n)
{
    bool scanned = false;
    qint64 i = 2;
    for (;;) {
        // Stray bytes before a marker are skipped, as decoders do.
        while (i < n && d[i] != 0xFF)
            ++i;
        while (i < n && d[i] == 0xFF)
            ++i;
        if (i >= n)
            return EndsEarly();
        const uchar marker = d[i++];
        if (marker == 0xD9)
            return scanned ? QString() : RKText(rktext::DamageNoImageData);
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue;
        if (i + 2 > n)
            return EndsEarly();
        const qint64 length = d[i] << 8 | d[i + 1];
        if (length < 2)
            return RKText(rktext::DamageBadStructure);
        if (i + length > n)
            return EndsEarly();
        i += length;
        if (marker != 0xDA)
            continue;
        scanned = true;
        for (;;) {
            if (i + 1 >= n)
                return EndsEarly();
            if (d[i] == 0xFF) {
                const uchar next = d[i + 1];
                if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
                    break;
                i += next == 0xFF ? 1 : 2;
            } else {
                ++i;
            }
        }
    }
}

// Every chunk whole and matching its checksum, up to IEND, with image data before it.
QString PngDamage(const uchar* d, qint64 n)
{
    bool imageData = false;
    qint64 i = 8;
    for (;;) {
        if (i + 12 > n)
            return EndsEarly();
        const quint32 length = BigEndian32(d + i);
        if (length > 0x7fffffffU)
            return RKText(rktext::DamageBadStructure);
        if (i + 12 + qint64(length) > n)
            return EndsEarly();
        const uchar* type = d + i + 4;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, uInt(4 + length));
        if (crc != BigEndian32(type + 4 + length))
            return RKText(rktext::DamageChecksum).arg(QString::fromLatin1(reinterpret_cast<const char*>(type), 4));
        const QByteArray name(reinterpret_cast<const char*>(type), 4);
        imageData = imageData || name == "IDAT";
        if (name == "IEND")
            return imageData ? QString() : RKText(rktext::DamageNoImageData);
        i += 12 + length;
    }
}

// The RIFF container as long as it says, and each chunk in it whole.
QString WebpDamage(const uchar* d, qint64 n)
{
    if (n < 12)
        return EndsEarly();
    const qint64 end = 8 + qint64(LittleEndian32(d + 4));
    if (end > n)
        return EndsEarly();
    qint64 i = 12;
    while (i < end) {
        if (i + 8 > end)
            return EndsEarly();
        const qint64 size = LittleEndian32(d + i + 4);
        const qint64 next = i + 8 + size;
        if (next > end)
            return EndsEarly();
        i = next + (size & 1);  // a pad byte after an odd size
    }
    return {};
}

// The strips and tiles of every directory exiv2 finds lie within the file.
QString TiffDamage(const uchar* d, qint64 n, bool& raw)
{
    const std::lock_guard held(Exiv2Lock());
    PrepareExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(d, long(n));
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        raw = exif.findKey(Exiv2::ExifKey("Exif.Image.DNGVersion")) != exif.end();
        for (const Exiv2::Exifdatum& offsets : exif) {
            const std::string tag = offsets.tagName();
            if (tag != "StripOffsets" && tag != "TileOffsets")
                continue;
            const std::string counts = "Exif." + offsets.groupName() + '.'
                                       + (tag == "StripOffsets" ? "StripByteCounts" : "TileByteCounts");
            const auto sizes = exif.findKey(Exiv2::ExifKey(counts));
            if (sizes == exif.end() || sizes->count() != offsets.count())
                return RKText(rktext::DamageBadStructure);
            for (long k = 0; k < offsets.count(); ++k) {
                if (qint64(offsets.toLong(k)) + qint64(sizes->toLong(k)) > n)
                    return EndsEarly();
            }
        }
    } catch (const Exiv2::AnyError&) {
        return RKText(rktext::DamageBadStructure);
    }
    return {};
}

QByteArray PixelDigest(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint64 header[] = {image.width(), image.height(), qint64(image.format())};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(header), sizeof header));
    // A line's padding is not the picture's.
    const qsizetype lineBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), lineBytes));
    return hash.result();
}

}  // namespace

QString PictureStructureDamage(QByteArrayView bytes, bool* raw)
{
    const auto* d = reinterpret_cast<const uchar*>(bytes.data());
    const qint64 n = bytes.size();
    bool isRaw = false;
    QString damage;
    static const uchar kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF)
        damage = JpegDamage(d, n);
    else if (n >= 8 && std::equal(kPng, kPng + 8, d))
        damage = PngDamage(d, n);
    else if (n >= 12 && std::equal(d, d + 4, "RIFF") && std::equal(d + 8, d + 12, "WEBP"))
        damage = WebpDamage(d, n);
    else if (n > 0)
        damage = TiffDamage(d, n, isRaw);
    else
        damage = EndsEarly();
    if (raw != nullptr)
        *raw = isRaw;
    return damage;
}

PictureData CheckPictureData(const QString& fileName)
{
    PictureData result;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Damage = file.errorString();
        return result;
    }
    const qint64 n = file.size();
    const uchar* d = n > 0 ? file.map(0, n) : nullptr;
    if (n > 0 && d == nullptr) {
        result.Damage = file.errorString();
        return result;
    }
    bool raw = false;
    result.Damage = PictureStructureDamage(QByteArrayView(reinterpret_cast<const char*>(d), n), &raw);
    if (d != nullptr)
        file.unmap(const_cast<uchar*>(d));
    file.close();
    if (!result.Damage.isEmpty() || raw)
        return result;

    // A decoder that does not know the format (no WebP plugin installed) cannot tell; one
    // that knows it must read every pixel.
    QImageReader reader(fileName);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return result;
    const QSize size = reader.size();
    QImage image;
    try {
        if (!reader.read(&image)) {
            // Qt refuses pictures above its allocation limit: too large to check here,
            // not damaged (the structure was whole).
            const qint64 worstBytes = qint64(size.width()) * size.height() * 8;
            const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
            if (!size.isValid() || limit == 0 || worstBytes <= limit)
                result.Damage = RKText(rktext::DamageDoesNotDecode).arg(reader.errorString());
            return result;
        }
    } catch (const std::bad_alloc&) {
        return result;
    }
    result.Decoded = true;
    result.Size = image.size();
    result.Digest = PixelDigest(image);
    return result;
}
