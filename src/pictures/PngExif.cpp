// Exif in a PNG where the PNG standard keeps it: an eXIf chunk before the image data.
// exiv2 0.27 reads that chunk but writes Exif as a text chunk "Raw profile type exif"
// (ImageMagick's old private form), which viewers that follow the standard ignore; so the
// writer gives exiv2 the XMP only and puts the Exif chunk in itself.

#include "pictures/Exiv2Support.h"

#include <QFile>

#include <zlib.h>

namespace {

constexpr qsizetype kSignature = 8;

quint32 BigEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | u[3];
}

void AppendBigEndian32(QByteArray& out, quint32 value)
{
    out.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
}

struct Chunk
{
    QByteArray Type;
    qsizetype Offset = 0;  // of the length field
    qsizetype Size = 0;    // the whole chunk: length, type, data and checksum
    QByteArrayView Data;
};

// The chunks of a whole PNG; empty when it is not one.
QList<Chunk> ChunksOf(const QByteArray& png)
{
    QList<Chunk> chunks;
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return chunks;
    qsizetype i = kSignature;
    while (i + 12 <= png.size()) {
        const quint32 length = BigEndian32(png.constData() + i);
        if (length > 0x7fffffffU || i + 12 + qsizetype(length) > png.size())
            return {};
        chunks << Chunk{png.mid(i + 4, 4), i, 12 + qsizetype(length),
                        QByteArrayView(png.constData() + i + 8, qsizetype(length))};
        i += 12 + length;
        if (chunks.constLast().Type == "IEND")
            break;
    }
    return chunks;
}

// A text chunk holding Exif in ImageMagick's form, as exiv2 0.27 writes it.
bool IsRawProfileExif(const Chunk& chunk)
{
    if (chunk.Type != "tEXt" && chunk.Type != "zTXt" && chunk.Type != "iTXt")
        return false;
    return chunk.Data.startsWith("Raw profile type exif") || chunk.Data.startsWith("Raw profile type APP1");
}

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

bool PngHoldsRawProfileExif(const QString& fileName)
{
    // The chunks are views into the bytes, which must outlive them.
    const QByteArray png = ReadAll(fileName);
    const QList<Chunk> chunks = ChunksOf(png);
    return std::any_of(chunks.cbegin(), chunks.cend(), IsRawProfileExif);
}

std::optional<PictureResolution> PngResolution(const QString& fileName)
{
    const QByteArray png = ReadAll(fileName);
    for (const Chunk& chunk : ChunksOf(png)) {
        // Pixels per metre, when the unit byte says metres.
        if (chunk.Type == "pHYs" && chunk.Data.size() == 9 && chunk.Data.at(8) == 1) {
            const quint32 x = BigEndian32(chunk.Data.data());
            const quint32 y = BigEndian32(chunk.Data.data() + 4);
            if (x > 0 && y > 0)
                return PictureResolution{Exiv2::URational(x, 100), Exiv2::URational(y, 100), 3};
        }
    }
    return std::nullopt;
}

QString WritePngExif(const QString& fileName, const Exiv2::ExifData& exif)
{
    const QByteArray png = ReadAll(fileName);
    const QList<Chunk> chunks = ChunksOf(png);
    if (chunks.isEmpty())
        return QFile(fileName).open(QIODevice::ReadOnly) ? QStringLiteral("not a PNG") : QFile(fileName).errorString();
    QByteArray exifChunk;
    if (!exif.empty()) {
        Exiv2::Blob tiff;
        Exiv2::ExifParser::encode(tiff, Exiv2::littleEndian, exif);
        const QByteArray body = QByteArray("eXIf") + QByteArray(reinterpret_cast<const char*>(tiff.data()), qsizetype(tiff.size()));
        AppendBigEndian32(exifChunk, quint32(tiff.size()));
        exifChunk += body;
        AppendBigEndian32(exifChunk, quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.constData()),
                                                   uInt(body.size()))));
    }
    // Before the first IDAT, which readers that stop at the image data require; the old
    // text form and any earlier eXIf go.
    QByteArray out = png.left(kSignature);
    for (const Chunk& chunk : chunks) {
        if (chunk.Type == "IDAT" && !exifChunk.isEmpty()) {
            out += exifChunk;
            exifChunk.clear();
        }
        if (chunk.Type != "eXIf" && !IsRawProfileExif(chunk))
            out += png.mid(chunk.Offset, chunk.Size);
    }
    out += png.mid(chunks.constLast().Offset + chunks.constLast().Size);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size() || !file.flush())
        return file.errorString();
    return {};
}
