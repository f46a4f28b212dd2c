/*
 * Checks ReadBoundedFile, which fills a buffer with a whole file only when the file holds no more
 * bytes than a limit. Otherwise it returns false with a message naming the path, the limit and a
 * description given by the caller. readBounded gathers the flag, data and message of one call into
 * a Read. The cases cover the exact boundary, a missing path, paths that are not regular files, a
 * sparse file far over the limit, and a file that reports a smaller size than it holds.
 */
#include "model/BoundedFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct Read
{
    bool ok = false;
    QByteArray data;
    QString error;
};

// Wraps one call so that each test can check the flag, data and message together.
Read readBounded(const QString& path, qint64 limit)
{
    Read read;
    read.ok = ReadBoundedFile(path, limit, QStringLiteral("a test file"), read.data, read.error);
    return read;
}

}  // namespace

TEST(BoundedFile, ReadsAFileUpToTheLimitAndRefusesOneByteMore)
{
    rktest::TempDir dir;
    const QString path = dir.path(QStringLiteral("data.bin"));
    rktest::writeFile(path, QByteArray(1000, 'x'));
    const Read fits = readBounded(path, 1000);
    EXPECT_TRUE(fits.ok) << fits.error.toStdString();
    EXPECT_EQ(fits.data, QByteArray(1000, 'x'));

    // One byte over the limit: no data comes back. The message states the limit as "999 bytes"
    // here, where the sparse-file case states "64 MiB".
    const Read over = readBounded(path, 999);
    EXPECT_FALSE(over.ok);
    EXPECT_TRUE(over.data.isEmpty());
    EXPECT_EQ(over.error, QStringLiteral("Can't open %1: is larger than 999 bytes, too large for a test file")
                              .arg(QDir::toNativeSeparators(path)));

    const Read absent = readBounded(dir.path(QStringLiteral("absent")), 10);
    EXPECT_FALSE(absent.ok);
    EXPECT_TRUE(absent.error.startsWith(QStringLiteral("Can't open ")));
}

TEST(BoundedFile, RefusesWhatIsNoFileWithoutReadingIt)
{
    rktest::TempDir dir;
    for (const rktest::NotAFile& notAFile : rktest::notAFilePaths(dir)) {
        // The limit is large, so a refusal here comes from what the path is and not from its size.
        const Read read = readBounded(notAFile.path, 64 * 1024 * 1024);
        EXPECT_FALSE(read.ok) << notAFile.what;
        EXPECT_TRUE(read.error.startsWith(QStringLiteral("Can't open %1: is ").arg(QDir::toNativeSeparators(notAFile.path))))
            << read.error.toStdString();
    }
}

TEST(BoundedFile, ASparseFileOverTheLimitIsRefusedAtOnce)
{
    rktest::TempDir dir;
    const QString path = dir.path(QStringLiteral("sparse.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file reports 1.5 GiB, which is far over the 64 MiB limit checked below.
    ASSERT_TRUE(file.resize(qint64(1536) * 1024 * 1024));  // holes: no disk space used
    file.close();
    const Read read = readBounded(path, 64 * 1024 * 1024);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.error.endsWith(QStringLiteral("is larger than 64 MiB, too large for a test file")))
        << read.error.toStdString();
}

TEST(BoundedFile, AReportedSizeIsNotBelieved)
{
    // Files of /proc report a size of 0 and hold more.
    const QString path = QStringLiteral("/proc/self/status");
    if (!QFile::exists(path) || QFileInfo(path).size() != 0)
        GTEST_SKIP() << "no file here under-reports its size";
    // The file reports a size of 0, yet a limit of 16 must still refuse it, so the check has to
    // count the bytes actually read.
    EXPECT_FALSE(readBounded(path, 16).ok);
    const Read whole = readBounded(path, 1024 * 1024);
    EXPECT_TRUE(whole.ok) << whole.error.toStdString();
    // The whole read holds more than the 16 bytes that were refused.
    EXPECT_GT(whole.data.size(), 16);
}
