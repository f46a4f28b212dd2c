// The conversion's reader of Access archives on any bytes: it reads them or throws its
// own error, and what it reads has the shape the conversion relies on.

#include "legacy/MdbArchive.h"
#include "legacy/MdbConversion.h"

#include "db/Columns.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkRows(const QList<QVariantList>& rows, int columns, int numbers)
{
    for (const QVariantList& row : rows) {
        check(row.size() == columns);
        for (int i = 0; i < columns; ++i) {
            const QVariant& value = row[i];
            if (value.isNull())
                continue;
            const int type = value.typeId();
            check(i < numbers ? type == QMetaType::LongLong
                              : type == QMetaType::QString || type == QMetaType::QDate);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const MdbArchive archive = ReadMdbArchiveContent(content, QStringLiteral("/fuzz/old.mdb"));
        checkRows(archive.Rolls, kRollColumnCount, 1);
        checkRows(archive.Frames, kFrameColumnCount, 2);
        const MdbCheck verdict = CheckMdbArchive(archive);
        check(verdict.RollOk.size() == archive.Rolls.size());
        check(verdict.FrameOk.size() == archive.Frames.size());
        // Rows a table counts but that were not read are never passed over in silence.
        check(archive.RollsState.Stored <= archive.Rolls.size() || verdict.Damaged);
        check(archive.FramesState.Stored <= archive.Frames.size() || verdict.Damaged);
    } catch (const EMdbError&) {
    }
    return 0;
}
