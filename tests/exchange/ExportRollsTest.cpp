/*
 * Tests ExportRollsFrom and its helpers against an in-memory source holding the golden rolls.
 * TMemorySource answers hasRoll and readRoll from two maps keyed by roll number, so each test
 * exports without a database and compares the written files with the golden fixtures. The cases
 * cover file-name patterns, refusal when a roll is missing, directories that exist or cannot be
 * made, exports that fail part way, Windows-1252 replacement warnings and the exact text of CSV
 * lines.
 */
#include "exchange/ExchangeErrors.h"
#include "exchange/ExportRolls.h"

#include "ExportFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

namespace {

// The golden rolls, handed out as the database would.
class TMemorySource : public ExportSource
{
public:
    // Fills the maps from GoldenRolls, so every test starts with rolls 3, 12 and 7.
    TMemorySource()
    {
        for (const rktest::RollRows& roll : GoldenRolls())
            add(roll.roll, roll.frames);
    }

    bool hasRoll(int32_t rollNumber) override { return m_rolls.contains(rollNumber); }

    // An unknown number returns false and leaves roll and frames untouched.
    bool readRoll(int32_t rollNumber, TExportRoll& roll, QList<TExportFrame>& frames) override
    {
        if (!m_rolls.contains(rollNumber))
            return false;
        roll = m_rolls.value(rollNumber);
        frames = m_frames.value(rollNumber);
        return true;
    }

    // Adding a roll number already held replaces both its roll and its frames, since QMap::insert
    // overwrites.
    void add(const TExportRoll& roll, const QList<TExportFrame>& frames)
    {
        m_rolls.insert(roll.RollNumber, roll);
        m_frames.insert(roll.RollNumber, frames);
    }

private:
    // Both maps use the roll number as key and are filled together by add, so a number is in one
    // map exactly when it is in the other.
    QMap<int32_t, TExportRoll> m_rolls;
    QMap<int32_t, QList<TExportFrame>> m_frames;
};

// Compares whole file contents byte for byte with the fixture of that name under exchange/, naming
// the fixture on a mismatch.
void expectGolden(const QString& written, const QString& golden)
{
    EXPECT_EQ(rktest::readFile(written), rktest::readFile(rktest::fixturePath(QStringLiteral("exchange/") + golden)))
        << golden.toStdString();
}

}  // namespace

TEST(ExchangeExport, SoftTALKFilesMatchTheGoldenFiles)
{
    rktest::TempDir dir;
    TMemorySource source;
    // With three rolls and one name, each roll gets its own file with its number put before the
    // extension, listed in Files in the order the rolls were asked for.
    const ExportResult result = ExportRollsFrom(dir.path(QStringLiteral("roll.sdf")), efSoftTALK, {3, 12, 7}, source);
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Files, QStringList({dir.path(QStringLiteral("roll3.sdf")), dir.path(QStringLiteral("roll12.sdf")),
                                         dir.path(QStringLiteral("roll7.sdf"))}));
    for (const char* name : {"roll3.sdf", "roll12.sdf", "roll7.sdf"})
        expectGolden(dir.path(QString::fromLatin1(name)), QString::fromLatin1(name));
}

TEST(ExchangeExport, PhotoSecretaryFilesMatchTheGoldenFilesInCreatedDirectories)
{
    rktest::TempDir dir;
    TMemorySource source;
    // The %n in the path is replaced by each roll number, and the directories it names are
    // created.
    const ExportResult result =
        ExportRollsFrom(dir.path(QStringLiteral("out/%n/data.txt")), efPhotoSecretary, {3, 12}, source);
    EXPECT_TRUE(result.Success);
    expectGolden(dir.path(QStringLiteral("out/3/data.txt")), QStringLiteral("roll3.txt"));
    expectGolden(dir.path(QStringLiteral("out/12/data.txt")), QStringLiteral("roll12.txt"));
}

TEST(ExchangeExport, CSVFilesMatchTheGoldenFiles)
{
    rktest::TempDir dir;
    TMemorySource source;
    // Each CSV export writes two files, the given name with _Rolls and with _Frames put before the
    // extension.
    const ExportResult result = ExportRollsFrom(dir.path(QStringLiteral("rolls.csv")), efCSV, {3, 12}, source);
    EXPECT_TRUE(result.Success);
    expectGolden(dir.path(QStringLiteral("rolls_Rolls.csv")), QStringLiteral("rolls_Rolls.csv"));
    expectGolden(dir.path(QStringLiteral("rolls_Frames.csv")), QStringLiteral("rolls_Frames.csv"));

    // "%n" stays as typed in both names.
    const ExportResult kept = ExportRollsFrom(dir.path(QStringLiteral("r%n.csv")), efCSV, {3, 12}, source);
    EXPECT_EQ(kept.Files, QStringList({dir.path(QStringLiteral("r%n_Rolls.csv")), dir.path(QStringLiteral("r%n_Frames.csv"))}));
}

TEST(ExchangeExport, FileNamePatterns)
{
    // Traced: with two rolls, roll 3 of "/out/rolls.txt" goes to "/out/rolls3.txt"; the number
    // goes before the last dot of the file name only, so "a.b.txt" gives "a.b5.txt" and the dot of
    // "/out.d" is ignored; one roll keeps "/out/roll.sdf" unchanged.
    const struct
    {
        const char* fileName;
        qsizetype rolls;
        int32_t roll;
        const char* written;
    } cases[] = {
        {"/out/roll.sdf", 1, 3, "/out/roll.sdf"},
        {"/out/rolls.txt", 2, 3, "/out/rolls3.txt"},
        {"/out/rolls.txt", 2, 12, "/out/rolls12.txt"},
        {"/out/r%N.txt", 2, 3, "/out/r33.txt"},  // no "%n" in its case: one is inserted
        {"/out/r%N.txt", 1, 3, "/out/r3.txt"},
        {"/out/%n/data.txt", 2, 12, "/out/12/data.txt"},
        {"/out.d/rolls", 2, 5, "/out.d/rolls5"},
        {"/out/a.b.txt", 2, 5, "/out/a.b5.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExportFileName(ExportFilePattern(QString::fromLatin1(c.fileName), c.rolls), c.roll),
                  QString::fromLatin1(c.written))
            << c.fileName;
    }
}

TEST(ExchangeExport, ARollListWithAMissingRollWritesNothingInEveryFormat)
{
    // A roll list with any unknown roll is refused before anything is written: each unknown number
    // is listed once, the message turns plural for several, and an empty list fails with its own
    // message, in every format.
    const struct
    {
        QList<int32_t> rolls;
        QList<int32_t> missing;
        const char* message;
    } cases[] = {
        {{3, 99}, {99}, "Roll 99 is not in the database; nothing was exported"},
        {{98, 7, 99, 98}, {98, 99}, "Rolls 98, 99 are not in the database; nothing was exported"},
        {{}, {}, "No roll to export; nothing was exported"},
    };
    for (const TExchangeFormat format : {efCSV, efSoftTALK, efPhotoSecretary}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(format) << " " << c.message);
            rktest::TempDir dir;
            TMemorySource source;
            const EExportFailed failure = ExportFailure(
                [&] { ExportRollsFrom(dir.path(QStringLiteral("r.txt")), format, c.rolls, source); });
            EXPECT_EQ(failure.result().MissingRolls, c.missing);
            EXPECT_EQ(failure.message(), QString::fromLatin1(c.message));
            EXPECT_TRUE(failure.result().Files.isEmpty());
            EXPECT_TRUE(QDir(dir.path()).isEmpty());
        }
    }
    TMemorySource source;
    // An unrecognised format does not throw here; it returns a result whose Success is false.
    EXPECT_FALSE(ExportRollsFrom(QStringLiteral("u.txt"), efUnrecognised, {3}, source).Success);
}

TEST(ExchangeExport, ANameThatIsADirectoryIsRefused)
{
    rktest::TempDir dir;
    TMemorySource source;
    const QString existing = dir.path(QStringLiteral("out"));
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    // A path that is an existing directory and one ending in a separator are both refused in every
    // format, with the native-separator path in the message, and nothing is created beside or
    // inside the existing directory.
    const struct
    {
        QString name;
        QString reason;
    } cases[] = {
        {existing, QStringLiteral("is a directory")},
        {dir.path(QStringLiteral("new/")), QStringLiteral("names a directory, not a file")},
    };
    for (const TExchangeFormat format : {efCSV, efSoftTALK, efPhotoSecretary}) {
        for (const auto& c : cases) {
            const EExportFailed failure = ExportFailure([&] { ExportRollsFrom(c.name, format, {3, 12}, source); });
            EXPECT_EQ(failure.message(), QStringLiteral("Can't create %1: %2").arg(QDir::toNativeSeparators(c.name), c.reason));
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("out")});
    EXPECT_TRUE(QDir(existing).isEmpty());
}

TEST(ExchangeExport, ADirectoryThatCannotBeCreatedStopsTheExport)
{
    rktest::TempDir dir;
    TMemorySource source;
    // A file named 12 stands where roll 12's directory must go: roll 3, exported first, keeps its
    // file and stays listed, and roll 7 after it is never reached.
    rktest::writeFile(dir.path(QStringLiteral("12")), "a file where a directory should be");
    const EExportFailed failure = ExportFailure(
        [&] { ExportRollsFrom(dir.path(QStringLiteral("%n/data.txt")), efPhotoSecretary, {3, 12, 7}, source); });
    EXPECT_EQ(failure.message(), QStringLiteral("Could not create the directory \"%1\", aborting export")
                                     .arg(QDir::toNativeSeparators(dir.path(QStringLiteral("12/")))));
    EXPECT_EQ(failure.result().Files, QStringList({dir.path(QStringLiteral("3/data.txt"))}));
    EXPECT_TRUE(QFile::exists(dir.path(QStringLiteral("3/data.txt"))));
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("7"))));
}

TEST(ExchangeExport, AFileThatCannotBeWrittenEndsTheExportAndKeepsWhatWasWritten)
{
    rktest::TempDir dir;
    TMemorySource source;
    // The CSV export creates no directory.
    const EExportFailed csv =
        ExportFailure([&] { ExportRollsFrom(dir.path(QStringLiteral("missing/r.csv")), efCSV, {3}, source); });
    // The failure names the _Rolls file, which is tried first of the two CSV names.
    EXPECT_TRUE(csv.message().startsWith(QStringLiteral("Can't create ") + QDir::toNativeSeparators(dir.path(QStringLiteral("missing/r_Rolls.csv")))))
        << csv.message().toStdString();

    // The second roll's name is taken by a directory: the first roll's file stays, listed.
    QDir(dir.path()).mkdir(QStringLiteral("r12.sdf"));
    const EExportFailed softTALK =
        ExportFailure([&] { ExportRollsFrom(dir.path(QStringLiteral("r.sdf")), efSoftTALK, {3, 12, 7}, source); });
    EXPECT_EQ(softTALK.result().Files, QStringList{dir.path(QStringLiteral("r3.sdf"))});
    EXPECT_EQ(softTALK.message(), QStringLiteral("Can't create %1: is a directory")
                                    .arg(QDir::toNativeSeparators(dir.path(QStringLiteral("r12.sdf")))));
    // Only r3.sdf is left as a file; nothing was written for roll 7 once roll 12 failed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("r3.sdf")});
}

TEST(ExchangeExport, CSVFilesAreWrittenBothOrNeither)
{
    rktest::TempDir dir;
    TMemorySource source;
    // With _Frames blocked by a directory, the old _Rolls file keeps its content, so neither CSV
    // file is replaced and none is listed.
    rktest::writeFile(dir.path(QStringLiteral("x_Rolls.csv")), "old");
    QDir(dir.path()).mkdir(QStringLiteral("x_Frames.csv"));
    const EExportFailed failure =
        ExportFailure([&] { ExportRollsFrom(dir.path(QStringLiteral("x.csv")), efCSV, {3}, source); });
    EXPECT_TRUE(failure.result().Files.isEmpty());
    EXPECT_EQ(rktest::readFile(dir.path(QStringLiteral("x_Rolls.csv"))), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("x_Rolls.csv")});
}

TEST(ExchangeExport, TextsWindows1252CannotHoldAreWrittenAsQuestionMarksWithAWarning)
{
    // Each warning names the roll, the frame where there is one, and the column, before the fixed
    // text.
    const auto warning = [](const char* where) {
        return QString::fromLatin1(where) + QStringLiteral(": characters that Windows-1252 cannot hold are written as \"?\"");
    };
    TMemorySource source;
    // The roll holds texts Windows-1252 cannot hold in the photographer, the frame comment and the
    // picture name, and an é, which it can hold, in the comment.
    rktest::RollRows roll{{5, QStringLiteral(u"\u5c71\u7530"), QStringLiteral("F100"), QStringLiteral("100"), QStringLiteral(u"Caf\u00e9"), {}},
                     {GoldenFrame(5, 1, {QStringLiteral("1/250")}, {}, QStringLiteral(u"\u5bcc\u58eb"), QStringLiteral(u"/p/\u5bcc.jpg"))}};
    source.add(roll.roll, roll.frames);
    const struct
    {
        TExchangeFormat format;
        const char* name;
        QStringList warnings;
        QByteArray written;  // a file of the export holds it
    } cases[] = {
        // Only what the format writes is named: PhotoSecretary leaves frame comments out,
        // and only CSV writes the photographer and the picture file.
        {efCSV, "x.csv", {warning("Roll 5, Photographer"), warning("Roll 5, frame 1, Comment"), warning("Roll 5, frame 1, PictureFileName")},
         "5;\"??\";\"F100\";\"100\";\"Caf\xE9\";"},
        {efSoftTALK, "x.sdf", {warning("Roll 5, frame 1, Comment")}, "\t??\t"},
        {efPhotoSecretary, "x.txt", {}, "100\t\tCaf\xE9\r\n"},
    };
    for (const auto& c : cases) {
        rktest::TempDir dir;
        const ExportResult result = ExportRollsFrom(dir.path(QString::fromLatin1(c.name)), c.format, {5}, source);
        ASSERT_TRUE(result.Success);
        EXPECT_EQ(result.Warnings, c.warnings) << c.name;
        // The first listed file is searched for the expected bytes, where each character
        // Windows-1252 cannot hold shows as one "?".
        EXPECT_TRUE(rktest::readFile(result.Files.first()).contains(c.written)) << c.name;
    }
}

// The CSV lines are written character by character into room taken beforehand: the
// extreme numbers, quotes at every place, empty and long texts and days outside the
// four-digit years must come out as the format writes them.
TEST(ExchangeExport, CSVLinesWriteEveryValueAsTheFormatSays)
{
    // Traced: the lone quote is written as four quotes, doubled inside quotes; the spaces around
    // the comment are trimmed and its CR LF becomes one space; and a year outside the four-digit
    // range leaves the date empty, so the line ends on the separator, while year 1 is padded to
    // 0001.
    TExportRoll roll{INT32_MIN, QStringLiteral("\""), QString(), QStringLiteral("\"\"a\"\""),
                     QStringLiteral("  line\r\nbreak \"x\"  "), QDate(-5, 1, 1)};
    EXPECT_EQ(CSVRollLine(roll), QStringLiteral("-2147483648;\"\"\"\";\"\";\"\"\"\"\"a\"\"\"\"\";\"line break \"\"x\"\"\";"));
    roll.RollNumber = INT32_MAX;
    roll.Date = QDate(1, 2, 3);
    EXPECT_TRUE(CSVRollLine(roll).startsWith(QStringLiteral("2147483647;")));
    EXPECT_TRUE(CSVRollLine(roll).endsWith(QStringLiteral(";0001-02-03")));

    // 300 quotes come out as 600 between the outer quotes, a comment of a lone CR as an empty
    // quoted text, the frame number -1 as written, and the year 10000 date as an empty field.
    const QString longText(300, QLatin1Char('"'));
    TExportFrame frame = GoldenFrame(0, -1, {longText, QStringLiteral("f\u00e9")}, QDate(10000, 1, 1),
                                     QStringLiteral("\r"), QStringLiteral("p\""));
    const QString doubled(600, QLatin1Char('"'));
    EXPECT_EQ(CSVFrameLine(frame), QStringLiteral("0;-1;\"") + doubled
                                       + QStringLiteral("\";\"f\u00e9\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";;\"\";\"p\"\"\""));
}
