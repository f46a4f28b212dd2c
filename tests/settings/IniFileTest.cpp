/*
 * Exercises IniFile: parsing bytes in several encodings and line endings, case-insensitive lookup,
 * edits through setValue, removeKey and eraseSection, and writing through serialize and save. A
 * rewrite keeps every line it did not touch, comments and unknown keys included, and writes UTF-8
 * with CRLF line ends. Keys or values the line format cannot hold, and files that cannot be read,
 * raise ESettingsError. A failed save leaves the old file as it was.
 */
#include "settings/IniFile.h"
#include "settings/SettingsError.h"

#include "QStringPrinter.h"
#include "TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Holds what a rewrite must keep: a leading comment, spaces around '=', a '#' comment, blank
// lines, a line with no '=' and keys out of alphabetical order.
const QByteArray kHandEdited = "; Rollkeeper settings, edited by hand\n"
                               "[Program]\n"
                               "Port = COM1\n"
                               "# an old comment\n"
                               "UnknownKey=kept\n"
                               "\n"
                               "[Plugins]\n"
                               "Colour=blue\n"
                               "a line without equals sign\n"
                               "\n"
                               "[CustomSettings.F100]\n"
                               "Zebra=1100000000000000000000\n"
                               "alpha=0000000000000000000000\n";

TEST(IniFile, RewriteKeepsEverythingItDidNotChange)
{
    IniFile ini = IniFile::parse(kHandEdited);
    // "PROGRAM"/"port" matches "Port = COM1" ignoring case. The expected output keeps the file's
    // spelling "Port" but drops the spaces around '='.
    ini.setValue(QStringLiteral("PROGRAM"), QStringLiteral("port"), QStringLiteral("ttyUSB0"));
    // A new key goes after the section's last key line and before the blank line that follows it.
    ini.setValue(QStringLiteral("Program"), QStringLiteral("Photographer"), QStringLiteral("Ann"));
    // A section that does not exist yet is appended at the end, after a blank line.
    ini.setValue(QStringLiteral("RecentFiles"), QStringLiteral("File0"), QStringLiteral("/a.rkdb"));

    EXPECT_EQ(ini.serialize(), QByteArray("; Rollkeeper settings, edited by hand\r\n"
                                          "[Program]\r\n"
                                          "Port=ttyUSB0\r\n"
                                          "# an old comment\r\n"
                                          "UnknownKey=kept\r\n"
                                          "Photographer=Ann\r\n"
                                          "\r\n"
                                          "[Plugins]\r\n"
                                          "Colour=blue\r\n"
                                          "a line without equals sign\r\n"
                                          "\r\n"
                                          "[CustomSettings.F100]\r\n"
                                          "Zebra=1100000000000000000000\r\n"
                                          "alpha=0000000000000000000000\r\n"
                                          "\r\n"
                                          "[RecentFiles]\r\n"
                                          "File0=/a.rkdb\r\n"));
    // What was written reads back the same.
    const IniFile reread = IniFile::parse(ini.serialize());
    // Serializing the reparsed output gives the same bytes, so repeated load and save cycles are
    // stable.
    EXPECT_EQ(reread.serialize(), ini.serialize());
    // Keys come back in file order, not sorted, and the section name matches ignoring case.
    EXPECT_EQ(reread.keys(QStringLiteral("customsettings.f100")),
              (QStringList{QStringLiteral("Zebra"), QStringLiteral("alpha")}));
}

TEST(IniFile, SectionsAndKeysIgnoreCase)
{
    // The spaces around "Ann Smith" are not part of the value that is read.
    const IniFile ini = IniFile::parse("[Program]\nPhotographer = Ann Smith \n[main]\nTOP=5\n");
    const struct
    {
        const char* section;
        const char* key;
        // nullopt marks a key or section that is absent, as distinct from an empty value.
        std::optional<QString> expected;
    } cases[] = {
        {"Program", "Photographer", QStringLiteral("Ann Smith")},
        {"PROGRAM", "photographer", QStringLiteral("Ann Smith")},
        {"Main", "Top", QStringLiteral("5")},
        {"Main", "Photographer", std::nullopt},
        {"Database", "Top", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.value(QString::fromLatin1(c.section), QString::fromLatin1(c.key)),
                  c.expected);
    }
}

TEST(IniFile, ReadsUtf8AndFallsBackToWindows1252)
{
    // The UTF-16 rows give an explicit length of 26 because the zero bytes would otherwise end the
    // literal. The third row is not valid UTF-8, so it is read as Windows-1252, where 0xFC is ü
    // and 0x80 is €.
    const struct
    {
        QByteArray bytes;
        QString photographer;
    } cases[] = {
        {"[P]\nName=J\xc3\xbcrgen \xe2\x82\xac\n", QStringLiteral(u"Jürgen €")},
        {"\xef\xbb\xbf[P]\nName=J\xc3\xbcrgen\n", QStringLiteral(u"Jürgen")},  // byte order mark
        {"[P]\nName=J\xfcrgen \x80\n", QStringLiteral(u"Jürgen €")},            // ANSI file
        // "Unicode" as Windows editors save it, and its big-endian twin
        {QByteArray("\xff\xfe[\0P\0]\0\n\0N\0a\0m\0e\0=\0J\0\xfc\0\xac\x20", 26), QStringLiteral(u"Jü€")},
        {QByteArray("\xfe\xff\0[\0P\0]\0\n\0N\0a\0m\0e\0=\0J\0\xfc\x20\xac", 26), QStringLiteral(u"Jü€")},
    };
    for (const auto& c : cases) {
        const IniFile ini = IniFile::parse(c.bytes);
        EXPECT_EQ(ini.value(QStringLiteral("P"), QStringLiteral("Name")), c.photographer);
        // Always written back as UTF-8.
        EXPECT_TRUE(ini.serialize().contains(c.photographer.toUtf8()));
    }
}

TEST(IniFile, ByteOrderMarksAreNoText)
{
    // Some editors add a mark to a file that has one already.
    const QByteArray bom("\xef\xbb\xbf");
    // A UTF-16 mark followed by a U+FEFF character as the first text character; that character
    // must be dropped as well.
    const QString text = QStringLiteral(u"\uFEFF[P]\nName=J\n");
    // The bytes come from QString's native UTF-16 buffer, so they match the FF FE mark on a
    // little-endian machine.
    const QByteArray utf16Marks = QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    for (const QByteArray& bytes : {bom + "[P]\nName=J\n", bom + bom + "[P]\nName=J\n",
                                    bom + bom + bom + "[P]\nName=J\n", utf16Marks}) {
        const IniFile ini = IniFile::parse(bytes);
        EXPECT_EQ(ini.value(QStringLiteral("P"), QStringLiteral("Name")), QStringLiteral("J")) << bytes.toHex().constData();
        const QByteArray written = ini.serialize();
        // No mark is written, and reparsing the output reproduces it exactly.
        EXPECT_FALSE(written.startsWith(bom));
        EXPECT_EQ(IniFile::parse(written).serialize(), written);
    }
}

TEST(IniFile, ReadsAnyLineEnding)
{
    // Accepted line endings are CRLF, bare LF with no final line end, and bare CR. Each one is
    // written back as CRLF.
    for (const QByteArray& bytes : {QByteArray("[A]\r\nx=1\r\ny=2\r\n"), QByteArray("[A]\nx=1\ny=2"),
                                    QByteArray("[A]\rx=1\ry=2\r")}) {
        const IniFile ini = IniFile::parse(bytes);
        EXPECT_EQ(ini.keys(QStringLiteral("A")), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
        EXPECT_EQ(ini.serialize(), QByteArray("[A]\r\nx=1\r\ny=2\r\n"));
    }
}

TEST(IniFile, FirstDuplicateCountsAndAWriteDropsTheOthers)
{
    // "[A]" and "[a]" count as one section for lookup, and "k" and "K" in it are duplicates.
    IniFile ini = IniFile::parse("[A]\nk=1\nK=2\nother=3\n[a]\nk=4\n");
    EXPECT_EQ(ini.value(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("1"));
    // K=2 and the later k=4 are hidden, so each name is listed once.
    EXPECT_EQ(ini.keys(QStringLiteral("A")), (QStringList{QStringLiteral("k"), QStringLiteral("other")}));

    // Writing through "K" rewrites the first line with its own spelling "k" and drops the later
    // duplicates.
    ini.setValue(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("9"));
    EXPECT_EQ(ini.keyLines(QStringLiteral("A")),
              (QStringList{QStringLiteral("k=9"), QStringLiteral("other=3")}));

    ini.removeKey(QStringLiteral("a"), QStringLiteral("OTHER"));
    EXPECT_EQ(ini.keys(QStringLiteral("A")), QStringList{QStringLiteral("k")});

    ini.eraseSection(QStringLiteral("a"));  // both sections of that name
    EXPECT_TRUE(ini.sections().isEmpty());
}

TEST(IniFile, RefusesWhatTheLineFormatCannotHold)
{
    // Refused keys are those that would change how the line parses: containing '=', empty,
    // starting with a space, ';', '#' or '[', or holding a line break. Refused values are those
    // holding CR or LF.
    const struct
    {
        const char* key;
        const char* value;
    } cases[] = {
        {"a=b", "x"}, {"", "x"}, {" padded", "x"}, {";note", "x"}, {"#note", "x"}, {"[x]", "x"},
        {"two\nlines", "x"}, {"key", "two\nlines"}, {"key", "cr\rlf"},
    };
    // Each refused setValue must throw before changing anything, so the serialized text stays
    // equal to this snapshot.
    IniFile ini = IniFile::parse("[A]\nkey=old\n");
    const QByteArray before = ini.serialize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_THROW(ini.setValue(QStringLiteral("A"), QString::fromUtf8(c.key),
                                  QString::fromUtf8(c.value)),
                     ESettingsError);
        EXPECT_EQ(ini.serialize(), before);
    }
}

TEST(IniFile, MissingFileIsEmptyAndUnreadableFileThrows)
{
    const rktest::TempDir dir;
    // A file that does not exist loads as empty, with no error.
    EXPECT_TRUE(IniFile::load(dir.path(QStringLiteral("none.ini"))).sections().isEmpty());
    try {
        // A directory exists but cannot be read as a file, so load throws, and the message must
        // name the path.
        IniFile::load(dir.path());
        FAIL() << "a directory loaded as an ini file";
    } catch (const ESettingsError& error) {
        EXPECT_TRUE(error.message().contains(dir.path())) << error.message().toStdString();
    }
}

TEST(IniFile, RefusesWhatIsNoTextFile)
{
    const rktest::TempDir dir;
    QStringList refused;
    for (const rktest::NotAFile& notAFile : rktest::notAFilePaths(dir))
        refused << notAFile.path;
    const QString noMark = dir.path(QStringLiteral("utf16.ini"));  // UTF-16 without byte order mark
    // Zero bytes as UTF-16 has them, but with no byte order mark.
    rktest::writeFile(noMark, QByteArray("[\0P\0]\0\n\0", 8));
    const QString cutShort = dir.path(QStringLiteral("odd.ini"));
    // A UTF-16 mark followed by an odd count of bytes, three, which cannot form whole characters.
    rktest::writeFile(cutShort, QByteArray("\xff\xfe[\0P", 5));
    refused << noMark << cutShort;
    for (const QString& path : refused) {
        try {
            IniFile::load(path);
            ADD_FAILURE() << path.toStdString() << " loaded as settings";
        } catch (const ESettingsError& error) {
            // Every refusal shares the "Can't open <path>: " prefix; the text after it is not
            // checked.
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Can't open %1: ").arg(path))) << error.message().toStdString();
        }
    }
}

TEST(IniFile, SaveCreatesTheDirectory)
{
    const rktest::TempDir dir;
    // Neither directory level exists yet under the temporary folder.
    const QString file = dir.path(QStringLiteral("config/Rollkeeper/Rollkeeper.ini"));
    IniFile ini;
    ini.setValue(QStringLiteral("Program"), QStringLiteral("Port"), QStringLiteral("COM3"));
    ini.save(file);
    // A fresh IniFile writes only the section and the key, with CRLF line ends.
    EXPECT_EQ(rktest::readFile(file), QByteArray("[Program]\r\nPort=COM3\r\n"));
}

TEST(IniFile, FailedSaveNamesTheFileAndLeavesTheOldOne)
{
    const rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("Rollkeeper.ini"));
    rktest::writeFile(file, kHandEdited);
    // A regular file named "plain" means "plain/..." can never be created as a directory.
    rktest::writeFile(dir.path(QStringLiteral("plain")), "not a directory");

    IniFile ini = IniFile::parse(kHandEdited);
    // 200000 characters make the text far larger than the 4096-byte limit set below, so the write
    // fails partway.
    ini.setValue(QStringLiteral("Big"), QStringLiteral("Value"), QString(200000, u'x'));

    // A directory that cannot be created: nothing is written.
    const QString blocked = dir.path(QStringLiteral("plain/Rollkeeper.ini"));
    EXPECT_THROW(ini.save(blocked), ESettingsError);

#ifdef Q_OS_UNIX
    // The disk fills half-way through the write: a file size limit makes write() fail
    // after the first bytes, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    // The old limit is kept so it can be restored once the save has failed.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered. Past it the process would get SIGXFSZ, which is ignored
    // above, so write() returns an error instead.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    try {
        ini.save(file);
        ADD_FAILURE() << "a save that could not be completed succeeded";
    } catch (const ESettingsError& error) {
        EXPECT_TRUE(error.message().contains(file)) << error.message().toStdString();
    }
    // Restored before the file is read back and before later tests run.
    setrlimit(RLIMIT_FSIZE, &old);
    // The original file still holds exactly its old content.
    EXPECT_EQ(rktest::readFile(file), kHandEdited);
    // Exactly two files are expected, Rollkeeper.ini and "plain". Hidden entries are counted, so a
    // leftover dot-named temporary file would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "the unfinished file was left behind";
#endif
}

}  // namespace
