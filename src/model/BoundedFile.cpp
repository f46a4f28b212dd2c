#include "model/BoundedFile.h"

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
    return QStringLiteral("%1 bytes").arg(bytes);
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
    case std::filesystem::file_type::directory: return QStringLiteral("is a directory");
    case std::filesystem::file_type::fifo: return QStringLiteral("is a pipe (FIFO), not a file");
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block: return QStringLiteral("is a device, not a file");
    case std::filesystem::file_type::socket: return QStringLiteral("is a socket, not a file");
    default: return QStringLiteral("is not a regular file");
    }
}

}  // namespace

bool ReadBoundedFile(const QString& fileName, qint64 limit, const QString& kind, QByteArray& data,
                     QString& error)
{
    data.clear();
    const QString shownName = QDir::toNativeSeparators(fileName);
    const auto fail = [&](const char* action, const QString& reason) {
        data.clear();
        error = QStringLiteral("Can't %1 %2: %3").arg(QLatin1String(action), shownName, reason);
        return false;
    };
    const auto tooLarge = [&] {
        return fail("open", QStringLiteral("is larger than %1, too large for %2").arg(sizeText(limit), kind));
    };

    if (const QString reason = notAFile(fileName); !reason.isEmpty())
        return fail("open", reason);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail("open", file.errorString());
    // The path may have been swapped for something else since it was looked at.
    if (file.isSequential())
        return fail("open", QStringLiteral("is not a regular file"));
    // A size above the limit is refused at once; a smaller one is not believed either.
    if (file.size() > limit)
        return tooLarge();

    std::array<char, 64 * 1024> buffer;
    while (data.size() <= limit) {
        const qint64 wanted = std::min<qint64>(buffer.size(), limit + 1 - data.size());
        const qint64 got = file.read(buffer.data(), wanted);
        if (got < 0)
            return fail("read", file.errorString());
        if (got == 0)
            break;
        data.append(buffer.data(), got);
    }
    if (data.size() > limit)
        return tooLarge();
    return true;
}
