// Linked scans are outside data: the structural check that refuses a damaged scan before
// its metadata is rewritten walks JPEG segments, PNG chunks, WebP's RIFF chunks and a
// TIFF's directories in whatever bytes a file holds. It must end on every input with the
// same answer each time.

#include "pictures/PictureIntegrity.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool raw = false;
    const QString damage = PictureStructureDamage(bytes, &raw);
    bool again = false;
    if (PictureStructureDamage(bytes, &again) != damage || again != raw)
        std::abort();
    return 0;
}
