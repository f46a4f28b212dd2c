/*
 * Resolves paths against directories fixed by the build and reads or writes whole files, throwing
 * std::runtime_error on failure. It also supplies a temporary directory and a list of paths that
 * exist but are not regular files.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace rktest {

QString fixturePath(const QString& relative)
{
    // QDir::filePath returns an absolute relative argument unchanged, so only relative names are
    // joined to the fixtures folder.
    return QDir(QStringLiteral(RK_FIXTURES_DIR)).filePath(relative);
}

QString resourcePath(const QString& relative)
{
    return QDir(QStringLiteral(RK_RESOURCES_DIR)).filePath(relative);
}

QString binaryPath(const QString& relative)
{
    return QDir(QStringLiteral(RK_BINARY_DIR)).filePath(relative);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read test file " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

TempDir::TempDir()
{
    // Throwing here means no TempDir exists whose path points at nothing.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary directory");
}

QList<NotAFile> notAFilePaths(const TempDir& dir)
{
    // The directory is listed on every system; the device and the FIFO are added only on Unix.
    QList<NotAFile> paths{{"directory", dir.path()}};
#ifdef Q_OS_UNIX
    paths.append({"device", QStringLiteral("/dev/zero")});
    const QString fifo = dir.path(QStringLiteral("fifo"));
    // A failed mkfifo is accepted when the path already exists, so a second call on the same
    // directory still succeeds.
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0 && !QFile::exists(fifo))
        throw std::runtime_error("cannot create a FIFO");
    paths.append({"FIFO", fifo});
#endif
    return paths;
}

}  // namespace rktest
