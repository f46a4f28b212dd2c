/*
 * Tests Settings, which reads and writes the program's named values on top of an IniFile and saves
 * them with writeToDisk. settingsFrom builds one with no file name, for checks that stay in
 * memory; the other tests use a temporary folder. The cases pin down each value's default and how
 * empty, out-of-range or non-numeric stored text falls back. They also fix how rectangles, recent
 * files, presets and column layouts are laid out in the file, and where the file is looked for.
 */
#include "settings/LocaleIds.h"
#include "settings/Settings.h"
#include "settings/SettingsError.h"

#include "QStringPrinter.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<Settings> settingsFrom(const QByteArray& text)
{
    // No file name is given; the tests that use this only read and write in memory.
    return std::make_unique<Settings>(QString(), IniFile::parse(text));
}

TEST(Settings, MissingFileGivesEveryDefault)
{
    const rktest::TempDir dir;
    // The file does not exist, so every read below returns its default.
    const auto settings = Settings::open(dir.path(QStringLiteral("Rollkeeper.ini")));
    EXPECT_TRUE(settings->readShowSplashScreen());
    EXPECT_TRUE(settings->readSaveWindowPositions());
    EXPECT_TRUE(settings->readShowHint());
    EXPECT_EQ(settings->readPort(), QString());
    EXPECT_EQ(settings->readPhotographer(), QStringLiteral("Insert your name here"));
    EXPECT_EQ(settings->readStartupAction(), 1);
    EXPECT_EQ(settings->readStartupFilename(), QString());
    // The default language is the system's id rather than a fixed number.
    EXPECT_EQ(settings->readLanguage(), SystemLocaleId());
    EXPECT_FALSE(settings->readCanEditAllFields());
    EXPECT_EQ(settings->readLastActiveReport(), QString());
    EXPECT_TRUE(settings->readViewRollDetails());
    EXPECT_TRUE(settings->readViewFrameDetails());
    EXPECT_FALSE(settings->readConfirmRollChange());
    EXPECT_FALSE(settings->readConfirmFrameChange());
    EXPECT_EQ(settings->readMainRect(), std::nullopt);
    EXPECT_EQ(settings->readDatabaseRect(), std::nullopt);
    EXPECT_FALSE(settings->readMaximized());
    EXPECT_EQ(settings->readTopPanel(), -1);
    EXPECT_EQ(settings->readLvRollsWidth(), -1);
    EXPECT_EQ(settings->readLvFramesWidth(), -1);
    EXPECT_TRUE(settings->presetNames().isEmpty());
    EXPECT_TRUE(settings->readRecentFiles().isEmpty());
}

TEST(Settings, StoredNumbersAndTheirReadings)
{
    // One stored text is used for all four keys. Startup action accepts 0 to 2 and reads 0 for
    // other numbers. The flags read true for any non-zero number, as with 7 and -3. Text that is
    // empty, not an integer or beyond int gives each key's default.
    const struct
    {
        const char* stored;
        int startupAction;
        bool confirmRollChange;  // default false
        bool viewRollDetails;    // default true
        int topPanel;
    } cases[] = {
        {"0", 0, false, false, 0},
        {"1", 1, true, true, 1},
        {"2", 2, true, true, 2},
        {"7", 0, true, true, 7},
        {"-3", 0, true, true, -3},
        {" 2 ", 2, true, true, 2},
        {"", 1, false, true, -1},
        {"two", 1, false, true, -1},
        {"1.5", 1, false, true, -1},
        {"99999999999", 1, false, true, -1},
    };
    // The " 2 " row shows that spaces around a number do not stop it being read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const QByteArray value(c.stored);
        const auto settings =
            settingsFrom("[Program]\nStartupAction=" + value + "\nConfirmRollChange=" + value
                         + "\nViewRollDetails=" + value + "\n[Database]\nTopPanel=" + value);
        EXPECT_EQ(settings->readStartupAction(), c.startupAction);
        EXPECT_EQ(settings->readConfirmRollChange(), c.confirmRollChange);
        EXPECT_EQ(settings->readViewRollDetails(), c.viewRollDetails);
        EXPECT_EQ(settings->readTopPanel(), c.topPanel);
    }
}

TEST(Settings, LanguageNeverReadsNegative)
{
    // Language must be a non-negative number; otherwise the system locale id is used.
    EXPECT_EQ(settingsFrom("[Program]\nLanguage=1031\n")->readLanguage(), 1031);
    EXPECT_EQ(settingsFrom("[Program]\nLanguage=-1\n")->readLanguage(), SystemLocaleId());
    EXPECT_EQ(settingsFrom("[Program]\nLanguage=German\n")->readLanguage(), SystemLocaleId());
}

TEST(Settings, OnlyStartupActionsZeroToTwoAreWritten)
{
    const auto settings = settingsFrom("");
    // 7 and -1 come back as 0, as an out-of-range stored value does.
    for (const auto& [written, read] : {std::pair{2, 2}, {7, 0}, {-1, 0}, {1, 1}}) {
        settings->writeStartupAction(written);
        EXPECT_EQ(settings->readStartupAction(), read);
    }
}

TEST(Settings, RectangleWithoutBottomAndRightIsNotStored)
{
    // A rectangle is read only when Height or Width is non-zero. A Top that does not parse reads
    // as 0. WindowRect's fields are top, height, left, width in that order.
    const struct
    {
        const char* section;
        std::optional<WindowRect> expected;
    } cases[] = {
        {"[Main]\nTop=100\nLeft=50\nHeight=0\nWidth=0\n", std::nullopt},
        {"[Main]\nTop=100\nLeft=50\n", std::nullopt},
        {"[Main]\nTop=100\nLeft=50\nHeight=0\nWidth=640\n", WindowRect{100, 0, 50, 640}},
        {"[Main]\nTop=10\nHeight=480\nLeft=20\nWidth=640\n", WindowRect{10, 480, 20, 640}},
        {"[Main]\nTop=x\nHeight=480\nLeft=20\nWidth=640\n", WindowRect{0, 480, 20, 640}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        EXPECT_EQ(settingsFrom(c.section)->readMainRect(), c.expected);
    }
}

TEST(Settings, RectangleKeysAreWrittenTopHeightLeftWidth)
{
    const rktest::TempDir dir;
    // Starts from an empty IniFile, so the written file holds only the rectangle.
    Settings settings(dir.path(QStringLiteral("r.ini")), IniFile());
    settings.writeDatabaseRect(WindowRect{10, 480, 20, 640});
    settings.writeToDisk();
    EXPECT_EQ(rktest::readFile(settings.fileName()),
              QByteArray("[Database]\r\nTop=10\r\nHeight=480\r\nLeft=20\r\nWidth=640\r\n"));
    EXPECT_EQ(settings.readDatabaseRect(), (WindowRect{10, 480, 20, 640}));
    // Writing the database rectangle leaves the main one unset.
    EXPECT_EQ(settings.readMainRect(), std::nullopt);
}

TEST(Settings, RecentFilesReadRule)
{
    // Keys named File with a number count, matched ignoring case and ordered by number. "Recent1"
    // and the commented line do not count, and "Files" is read after the numbered ones. Only the
    // first '=' splits a line, so "C:\x=y.mdb" stays whole, and empty values keep their place.
    const struct
    {
        const char* section;
        QStringList expected;
    } cases[] = {
        {"[RecentFiles]\nFile0=a.rkdb\nRecent1=b.rkdb\nfile2=c.rkdb\n",
         {QStringLiteral("a.rkdb"), QStringLiteral("c.rkdb")}},
        {"[RecentFiles]\nFILE2=C:\\x=y.mdb\nFile1=b\n; File0=comment\nFiles=z\n",
         {QStringLiteral("b"), QStringLiteral("C:\\x=y.mdb"), QStringLiteral("z")}},
        {"[recentfiles]\nFile0=\nFile1=kept\n", {QString(), QStringLiteral("kept")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        EXPECT_EQ(settingsFrom(c.section)->readRecentFiles(), c.expected);
    }
}

// An empty entry keeps its place in the list and is written back where it was.
TEST(Settings, EmptyRecentFileEntriesAreKeptAndWrittenBack)
{
    const struct
    {
        const char* section;
        QStringList expected;
        const char* written;
    } cases[] = {
        {"[RecentFiles]\nFile0=/a.rkdb\nFile1=\nFile2=/c.rkdb\n",
         {QStringLiteral("/a.rkdb"), QString(), QStringLiteral("/c.rkdb")},
         "[RecentFiles]\r\nFile0=/a.rkdb\r\nFile1=\r\nFile2=/c.rkdb\r\n"},
        {"[RecentFiles]\nFile0=/a.rkdb\nFile1=/b.rkdb\nFile2=\n",
         {QStringLiteral("/a.rkdb"), QStringLiteral("/b.rkdb"), QString()},
         "[RecentFiles]\r\nFile0=/a.rkdb\r\nFile1=/b.rkdb\r\nFile2=\r\n"},
        {"[RecentFiles]\nFile0=\nFile1=\n", {QString(), QString()},
         "[RecentFiles]\r\nFile0=\r\nFile1=\r\n"},
        // Numbers with gaps are closed up: the keys count the list's positions.
        {"[RecentFiles]\nFile3=\nFile7=/h.rkdb\n", {QString(), QStringLiteral("/h.rkdb")},
         "[RecentFiles]\r\nFile0=\r\nFile1=/h.rkdb\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const rktest::TempDir dir;
        // A fresh temporary file per case, so writeToDisk has a place to write and each case reads
        // only its own output.
        Settings settings(dir.path(QStringLiteral("Rollkeeper.ini")), IniFile::parse(c.section));
        const QStringList files = settings.readRecentFiles();
        EXPECT_EQ(files, c.expected);
        // Writing back what was read numbers the keys from File0, so File3 and File7 become File0
        // and File1.
        settings.writeRecentFiles(files);
        settings.writeToDisk();
        EXPECT_EQ(rktest::readFile(settings.fileName()), QByteArray(c.written));
    }
}

TEST(Settings, TwelveRecentFilesKeepTheirNumericOrder)
{
    QByteArray section = "[RecentFiles]\n";
    QStringList expected;
    for (int i = 0; i < 12; ++i)
        expected.append(QStringLiteral("/rolls/%1.rkdb").arg(i));
    // Keys are given out of order. Numeric ordering puts File10 after File9, where text ordering
    // would put it after File1.
    for (int i : {10, 2, 11, 0, 9, 1, 3, 4, 5, 6, 7, 8})
        section += QStringLiteral("File%1=/rolls/%1.rkdb\n").arg(i).toUtf8();
    const auto settings = settingsFrom(section);
    EXPECT_EQ(settings->readRecentFiles(), expected);

    // Writing replaces the whole list.
    settings->writeRecentFiles({QStringLiteral("/new.rkdb"), QStringLiteral("/rolls/0.rkdb")});
    EXPECT_EQ(settings->readRecentFiles(),
              (QStringList{QStringLiteral("/new.rkdb"), QStringLiteral("/rolls/0.rkdb")}));

    // A path the file cannot hold is refused and the old list stays.
    EXPECT_THROW(settings->writeRecentFiles({QStringLiteral("/a"), QStringLiteral("/b\nc")}),
                 ESettingsError);
    // The two entries from the earlier write remain, so the refused list changed nothing.
    EXPECT_EQ(settings->readRecentFiles().size(), 2);
}

TEST(Settings, PresetsKeepFileOrder)
{
    const auto settings = settingsFrom("[CustomSettings.F100]\nWedding=1100000000000000000000\n"
                                       "Birds=0000000000000000000001\n");
    // A new name is appended after the presets already in the file.
    settings->writePreset(QStringLiteral("Astro"), QStringLiteral("0101010101010101010101"));
    // "birds" matches "Birds" ignoring case, so it replaces that value in place and keeps the
    // stored spelling.
    settings->writePreset(QStringLiteral("birds"), QStringLiteral("1111111111111111111111"));
    EXPECT_EQ(settings->presetNames(), (QStringList{QStringLiteral("Wedding"), QStringLiteral("Birds"),
                                                   QStringLiteral("Astro")}));
    EXPECT_EQ(settings->readPreset(QStringLiteral("BIRDS")), QStringLiteral("1111111111111111111111"));

    settings->deletePreset(QStringLiteral("wedding"));
    EXPECT_EQ(settings->presetNames(), (QStringList{QStringLiteral("Birds"), QStringLiteral("Astro")}));
    // An absent preset reads as an empty string.
    EXPECT_EQ(settings->readPreset(QStringLiteral("Wedding")), QString());
    // A name with '=' cannot be stored as a key and is refused.
    EXPECT_THROW(settings->writePreset(QStringLiteral("a=b"), QStringLiteral("0")), ESettingsError);
}

TEST(Settings, EveryValueSurvivesTheDiskAlongWithUnknownLines)
{
    const rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("Rollkeeper.ini"));
    // Hand-written lines, a key Settings does not read and an unrelated section must survive the
    // rewrite.
    rktest::writeFile(file, "; mine\n[Program]\nFutureOption=on\n[Other]\nx=1\n");
    {
        // This instance is written and destroyed before the file is opened again, so the second
        // one reads only what reached the disk.
        const auto settings = Settings::open(file);
        settings->writeShowSplashScreen(false);
        settings->writeSaveWindowPositions(false);
        settings->writeShowHint(false);
        settings->writePort(QStringLiteral("/dev/ttyUSB0"));
        settings->writePhotographer(QStringLiteral(u"Zoë"));
        settings->writeStartupAction(2);
        settings->writeStartupFilename(QStringLiteral("/home/zoe/rolls.rkdb"));
        settings->writeLanguage(1031);
        settings->writeCanEditAllFields(true);
        settings->writeLastActiveReport(QStringLiteral("Contact sheet"));
        settings->writeViewRollDetails(false);
        settings->writeViewFrameDetails(false);
        settings->writeConfirmRollChange(true);
        settings->writeConfirmFrameChange(true);
        settings->writeMainRect(WindowRect{1, 2, 3, 4});
        settings->writeMaximized(true);
        settings->writeTopPanel(120);
        settings->writeLvRollsWidth(300);
        settings->writeLvFramesWidth(400);
        settings->writeColumnLayout(QStringLiteral("lvRolls"),
                                    {ListColumnLayout{QStringLiteral("Roll"), Qt::AlignRight, 45}});
        settings->writeToDisk();
    }
    const auto settings = Settings::open(file);
    EXPECT_FALSE(settings->readShowSplashScreen());
    EXPECT_FALSE(settings->readSaveWindowPositions());
    EXPECT_FALSE(settings->readShowHint());
    EXPECT_EQ(settings->readPort(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(settings->readPhotographer(), QStringLiteral(u"Zoë"));
    EXPECT_EQ(settings->readStartupAction(), 2);
    EXPECT_EQ(settings->readStartupFilename(), QStringLiteral("/home/zoe/rolls.rkdb"));
    EXPECT_EQ(settings->readLanguage(), 1031);
    EXPECT_TRUE(settings->readCanEditAllFields());
    EXPECT_EQ(settings->readLastActiveReport(), QStringLiteral("Contact sheet"));
    EXPECT_FALSE(settings->readViewRollDetails());
    EXPECT_FALSE(settings->readViewFrameDetails());
    EXPECT_TRUE(settings->readConfirmRollChange());
    EXPECT_TRUE(settings->readConfirmFrameChange());
    EXPECT_EQ(settings->readMainRect(), (WindowRect{1, 2, 3, 4}));
    EXPECT_TRUE(settings->readMaximized());
    EXPECT_EQ(settings->readTopPanel(), 120);
    EXPECT_EQ(settings->readLvRollsWidth(), 300);
    EXPECT_EQ(settings->readLvFramesWidth(), 400);
    // The list starts with other values, and reading replaces its caption, alignment and width
    // with the stored layout.
    QList<ListColumnLayout> columns{ListColumnLayout{QStringLiteral("R"), Qt::AlignLeft, 10}};
    settings->readColumnLayout(QStringLiteral("lvRolls"), columns);
    EXPECT_EQ(columns.first().caption, QStringLiteral("Roll"));
    EXPECT_EQ(columns.first().alignment, Qt::AlignRight);
    EXPECT_EQ(columns.first().width, 45);

    const QByteArray text = rktest::readFile(file);
    // The unknown key stays first in [Program] and the new keys follow it, with a false flag
    // written as 0.
    EXPECT_TRUE(text.startsWith("; mine\r\n[Program]\r\nFutureOption=on\r\nShowSplashScreen=0\r\n"));
    EXPECT_TRUE(text.contains("[Other]\r\nx=1\r\n"));
}

TEST(Settings, UnreadableFileThrows)
{
    const rktest::TempDir dir;
    // A directory cannot be opened as the settings file.
    EXPECT_THROW(Settings::open(dir.path()), ESettingsError);
}

TEST(Settings, LocatesExplicitThenBesideTheProgramThenConfigDir)
{
    // Test mode points writable locations at a separate test folder, so the user's real
    // configuration is not touched.
    QStandardPaths::setTestModeEnabled(true);
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Rollkeeper.ini"));
    // The search prefers a file beside the program, so none may exist there before the test.
    ASSERT_FALSE(QFile::exists(beside));
    const QString config = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                               .filePath(QStringLiteral("Rollkeeper.ini"));

    EXPECT_EQ(Settings::locateFile(QStringLiteral("/tmp/mine.ini")), QStringLiteral("/tmp/mine.ini"));
    // With no explicit path and no file beside the program, the path in the configuration folder
    // is returned.
    EXPECT_EQ(Settings::locateFile(QString()), config);
    rktest::writeFile(beside, "");
    EXPECT_EQ(Settings::locateFile(QString()), beside);
    // An explicit path still wins once a file exists beside the program.
    EXPECT_EQ(Settings::locateFile(QStringLiteral("/tmp/mine.ini")), QStringLiteral("/tmp/mine.ini"));
    // Removed so that later runs start without the file beside the program.
    QFile::remove(beside);
}

}  // namespace
