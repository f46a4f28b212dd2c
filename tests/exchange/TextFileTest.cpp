/*
 * Tests the text helpers the exchange readers and writers share: Windows-1252 encoding and
 * decoding, the choice between UTF-8 and Windows-1252 when reading, line splitting, and writing
 * one file or a set of files. Writes replace existing files. A failed write throws EFileError and
 * leaves no stray file, and for a set it leaves no file changed. On Unix the mode of new and
 * replaced files is checked too.
 */
#include "exchange/ExchangeErrors.h"
#include "exchange/TextFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

// Without the codec every exchange file would be read and written wrongly; this must
// fail loudly rather than let the other tests pass on ASCII data alone.
TEST(ExchangeTextFile, Windows1252CodecIsAvailable)
{
    ASSERT_TRUE(Windows1252Available())
        << "Qt has no windows-1252 codec: install a Qt built with ICU";
    EXPECT_EQ(DecodeWindows1252("\x80\xE9\x9F"), QString::fromUtf8("€éŸ"));
}

TEST(ExchangeTextFile, EncodesWindows1252AndMarksWhatItCannotHold)
{
    EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("Café €5")), QByteArray("Caf\xE9 \x80" "5"));
    // Each character Windows-1252 cannot hold becomes one '?', including a character outside the
    // Basic Multilingual Plane that takes two UTF-16 units.
    EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("a\u3042b\U0001F600c")), QByteArray("a?b?c"));
}

TEST(ExchangeTextFile, ReadsUtf8WhereTheBytesSaySoAndWindows1252Otherwise)
{
    const struct
    {
        QByteArray data;
        QString text;
    } cases[] = {
        {"plain", QStringLiteral("plain")},
        {"J\xC3\xBCrgen \xE2\x82\xAC", QStringLiteral(u"Jürgen €")},           // valid UTF-8
        {"\xEF\xBB\xBF" "100\t\t", QStringLiteral("100\t\t")},                 // UTF-8 byte order mark
        {"J\xFCrgen \x80", QStringLiteral(u"Jürgen €")},                          // Windows-1252
        {"\xC3\xBC and \xFC", QStringLiteral(u"Ã¼ and ü")},                        // not valid UTF-8
    };
    // Text that is valid UTF-8 is decoded as UTF-8, with a leading byte order mark removed.
    // Otherwise the whole text is read as Windows-1252, so in the last case the valid pair
    // "\xC3\xBC" also becomes two characters.
    for (const auto& c : cases)
        EXPECT_EQ(DecodeExchangeText(c.data), c.text) << c.data.toStdString();
}

TEST(ExchangeTextFile, SplitsLinesAtCrLfLfAndCrCrLf)
{
    const struct
    {
        QByteArray data;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\r\nb\r\n", {"a", "b"}},  // a SoftTALK comment line
        {"\r\n\r\nx", {"", "", "x"}},
        {"a\rb\r\n", {"a\rb"}},        // a lone CR is part of the line
    };
    // A line ends at LF, with one or two CRs right before it removed, so CR CR LF ends a line like
    // CRLF. A final terminator adds no empty line, and a CR not before an LF stays in the text.
    for (const auto& c : cases)
        EXPECT_EQ(SplitTextLines(c.data), c.lines) << c.data.toStdString();
}

TEST(ExchangeTextFile, WritesReplacingAndReportsFailures)
{
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("out.txt"));
    WriteTextFile(file, QStringLiteral("old"));
    WriteTextFile(file, QString::fromUtf8("n\u00e9w\r\n"));
    // The second write replaces the first, and é is written as the Windows-1252 byte E9.
    EXPECT_EQ(rktest::readFile(file), QByteArray("n\xE9w\r\n"));
    EXPECT_EQ(LoadSourceFile(file).Data, QByteArray("n\xE9w\r\n"));

    // A missing parent directory makes the write throw.
    EXPECT_THROW(WriteTextFile(dir.path(QStringLiteral("missing/out.txt")), QStringLiteral("x")),
                 EFileError);
    EXPECT_THROW(LoadSourceFile(dir.path(QStringLiteral("absent.txt"))), EFileError);

    // A name taken by a directory: nothing is replaced and nothing is left behind.
    QDir(dir.path()).mkdir(QStringLiteral("taken.txt"));
    EXPECT_THROW(WriteTextFile(dir.path(QStringLiteral("taken.txt")), QStringLiteral("x")), EFileError);
    // Only out.txt remains, so the failed write left no temporary file beside the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("out.txt")}));
}

TEST(ExchangeTextFile, ASetOfFilesIsWrittenWholeOrNotAtAll)
{
    rktest::TempDir dir;
    const QString first = dir.path(QStringLiteral("x_Rolls.csv"));
    const QString second = dir.path(QStringLiteral("x_Frames.csv"));
    rktest::writeFile(first, "old rolls");
    QDir(dir.path()).mkdir(QStringLiteral("x_Frames.csv"));  // the second name is blocked
    // The second name is taken by a directory, so writing the set fails.
    EXPECT_THROW(WriteTextFiles({{first, QStringLiteral("new rolls")}, {second, QStringLiteral("new frames")}}),
                 EFileError);
    // The first file keeps its old content, although it comes first in the set.
    EXPECT_EQ(rktest::readFile(first), QByteArray("old rolls"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("x_Rolls.csv")}));

    QDir(dir.path()).rmdir(QStringLiteral("x_Frames.csv"));
    // With the directory removed, both files are written.
    WriteTextFiles({{first, QStringLiteral("new rolls")}, {second, QStringLiteral("new frames")}});
    EXPECT_EQ(rktest::readFile(first), QByteArray("new rolls"));
    EXPECT_EQ(rktest::readFile(second), QByteArray("new frames"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no part or backup file stays
}

#ifdef Q_OS_UNIX
TEST(ExchangeTextFile, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode)
{
    rktest::TempDir dir;
    const auto modeOf = [](const QString& path) {
        struct stat status{};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        return status.st_mode & 07777;
    };
    const QString fresh = dir.path(QStringLiteral("fresh.txt"));
    const QString kept = dir.path(QStringLiteral("kept.txt"));
    // With umask 027, a new file gets 0666 & ~027 = 0640, as the first expectation shows.
    const mode_t oldMask = ::umask(027);
    WriteTextFile(fresh, QStringLiteral("x"));
    WriteTextFile(kept, QStringLiteral("x"));
    ::chmod(QFile::encodeName(kept).constData(), 0604);
    WriteTextFile(kept, QStringLiteral("y"));
    ::umask(oldMask);
    EXPECT_EQ(modeOf(fresh), 0640u);
    EXPECT_EQ(modeOf(kept), 0604u);
    EXPECT_EQ(rktest::readFile(kept), QByteArray("y"));
}
#endif
