#include "model/BoundedFile.h"

#include "model/FileTexts.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace {

// 64 KiB, 64 MiB: the limits are powers of two, so say them as such.
QString sizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes / 1024);
    return RKText(rktext::SizeBytes).arg(bytes);
}

// Why a path that exists cannot be read as a file; empty for a regular file (or a link
// to one). Asked before opening, because opening a FIFO for reading already blocks.
QString notAFile(const QString& fileName)
{
    std::error_code error;
    const auto status = std::filesystem::status(fileName.toStdU16String(), error);
    if (error)
        return {};  // opening the file says why better
    switch (status.type()) {
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::not_found: return {};
    case std::filesystem::file_type::directory: return RKText(rktext::ReasonDirectory);
    case std::filesystem::file_type::fifo: return RKText(rktext::ReasonPipe);
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block: return RKText(rktext::ReasonDevice);
    case std::filesystem::file_type::socket: return RKText(rktext::ReasonSocket);
    default: return RKText(rktext::ReasonNotRegular);
    }
}

}  // namespace

bool ReadBoundedFile(const QString& fileName, qint64 limit, const QString& kind, QByteArray& data,
                     QString& error)
{
    data.clear();
    const QString shownName = QDir::toNativeSeparators(fileName);
    const auto fail = [&](const char* format, const QString& reason) {
        data.clear();
        error = RKText(format).arg(shownName, reason);
        return false;
    };
    const auto tooLarge = [&] {
        return fail(rktext::CantOpen, RKText(rktext::ReasonTooLarge).arg(sizeText(limit), kind));
    };

    if (const QString reason = notAFile(fileName); !reason.isEmpty())
        return fail(rktext::CantOpen, reason);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(rktext::CantOpen, file.errorString());
    // The path may have been swapped for something else since it was looked at.
    if (file.isSequential())
        return fail(rktext::CantOpen, RKText(rktext::ReasonNotRegular));
    // A size above the limit is refused at once; a smaller one is not believed either.
    if (file.size() > limit)
        return tooLarge();

    std::array<char, 64 * 1024> buffer;
    while (data.size() <= limit) {
        const qint64 wanted = std::min<qint64>(buffer.size(), limit + 1 - data.size());
        const qint64 got = file.read(buffer.data(), wanted);
        if (got < 0)
            return fail(rktext::CantRead, file.errorString());
        if (got == 0)
            break;
        data.append(buffer.data(), got);
    }
    if (data.size() > limit)
        return tooLarge();
    return true;
}
