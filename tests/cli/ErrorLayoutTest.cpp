// Every command family prints a failure the same way: one line on stderr in the
// failure's own words, naming the file ("Can't open FILE: reason"), with no error kind
// ("ESettingsError - "), no prefix said twice and no line break after a colon.

#include "CliRunner.h"

#include "TestSupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Checks the shared failure layout: a Failure exit code, text that begins with the expected words,
// exactly one newline so the message is a single terminated line, and no carriage return.
void expectOneLine(const CliRun& run, const QString& start)
{
    EXPECT_EQ(run.exitCode, cli::Failure);
    EXPECT_TRUE(run.err.startsWith(start)) << qPrintable(run.err);
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << qPrintable(run.err);
    EXPECT_FALSE(run.err.contains(QLatin1Char('\r'))) << qPrintable(run.err);
    // Rejects an error-kind word such as "ESettingsError - ", meaning a capital E, then letters,
    // then space-dash-space.
    EXPECT_FALSE(run.err.contains(QRegularExpression(QStringLiteral("\\bE[A-Za-z]+ - "))))
        << qPrintable(run.err);
    // "Can't open" must appear exactly once when the expected start holds it, and never otherwise,
    // which catches a prefix printed twice.
    EXPECT_EQ(run.err.count(QStringLiteral("Can't open")), start.startsWith(QStringLiteral("Can't open")) ? 1 : 0)
        << qPrintable(run.err);
    // A settings failure has to appear in its own words, not behind a generic lead-in.
    EXPECT_FALSE(run.err.contains(QStringLiteral("Couldn't read the settings"))) << qPrintable(run.err);
}

class ErrorLayout : public testing::Test
{
protected:
    // Builds the fixtures every case uses: a valid settings file, a database made through the CLI
    // itself, an exchange file for import, a text file with a database extension, and a directory
    // with that extension.
    void SetUp() override
    {
        rktest::writeFile(settings, "[Program]\r\nPhotographer=Ann\r\n");
        // ASSERT stops the test here if the database can't be created, because every case below
        // relies on it.
        ASSERT_EQ(RunCli({QStringLiteral("db"), QStringLiteral("create"), database}).exitCode, cli::Success);
        rktest::writeFile(exchangeFile, "100\t\tc\r\n\r\n");
        rktest::writeFile(notADatabase, "not a database, but long enough to be taken for one's header by nobody");
        QDir(dir.path()).mkdir(QStringLiteral("folder.rkdb"));
    }

    // One command of each family that reads the settings file.
    QList<QStringList> settingsReaders() const
    {
        const QString image = rktest::resourcePath(QStringLiteral("demo/sample-memory.bin"));
        return {
            {QStringLiteral("camera"), QStringLiteral("data-size")},
            {QStringLiteral("camera"), QStringLiteral("custom-settings"), QStringLiteral("read")},
            {QStringLiteral("camera"), QStringLiteral("presets"), QStringLiteral("list")},
            {QStringLiteral("download")},
            {QStringLiteral("decode"), image},
            {QStringLiteral("download"), QStringLiteral("--from-image"), image, QStringLiteral("--db"), database},
            {QStringLiteral("import"), QStringLiteral("--db"), database, exchangeFile},
            {QStringLiteral("import"), QStringLiteral("--db"), database, QStringLiteral("--yes"), exchangeFile},
        };
    }

    // One command of each family that opens a database file, given the file.
    QList<QStringList> databaseOpeners(const QString& file) const
    {
        const QString image = rktest::resourcePath(QStringLiteral("demo/sample-memory.bin"));
        return {
            {QStringLiteral("db"), QStringLiteral("rolls"), file},
            {QStringLiteral("db"), QStringLiteral("frames"), file, QStringLiteral("--roll"), QStringLiteral("1")},
            {QStringLiteral("export"), QStringLiteral("--db"), file, QStringLiteral("--format"), QStringLiteral("csv"),
             QStringLiteral("--rolls"), QStringLiteral("all"), QStringLiteral("--out"), dir.path(QStringLiteral("x.csv"))},
            {QStringLiteral("import"), QStringLiteral("--db"), file, exchangeFile},
            {QStringLiteral("import"), QStringLiteral("--db"), file, QStringLiteral("--yes"), exchangeFile},
            {QStringLiteral("download"), QStringLiteral("--from-image"), image, QStringLiteral("--db"), file},
        };
    }

    // Declared first because members initialize in declaration order, and the path members below
    // call dir.path().
    rktest::TempDir dir;
    QString settings = dir.path(QStringLiteral("Rollkeeper.ini"));
    QString database = dir.path(QStringLiteral("a.rkdb"));
    QString exchangeFile = dir.path(QStringLiteral("50.txt"));
    QString notADatabase = dir.path(QStringLiteral("notes.rkdb"));
};

TEST_F(ErrorLayout, ABadSettingsFileIsOneLineNamingIt)
{
    const QString binary = dir.path(QStringLiteral("binary.ini"));
    // The length 12 is passed so that the three NUL bytes after the 9 characters of "[Program]"
    // are kept; without it the array would end at the first NUL.
    rktest::writeFile(binary, QByteArray("[Program]\0\0\0", 12));
    const QString longName = dir.path(QStringLiteral("long.ini"));
    // The photographer name is 256 characters long, and commands that store it must reject it with
    // the setting's own message.
    rktest::writeFile(longName, "[Program]\r\nPhotographer=" + QByteArray(256, 'x') + "\r\n");
    struct Case
    {
        QString file;
        QString start;
        bool everyCommand;  // the Photographer setting is read only by those that store it
    };
    // The first case passes the temporary directory itself as the settings file.
    const Case cases[] = {
        {dir.path(), QStringLiteral("Can't open %1: is a directory").arg(QDir::toNativeSeparators(dir.path())), true},
        {binary, QStringLiteral("Can't open %1: holds NUL characters").arg(QDir::toNativeSeparators(binary)), true},
        {longName, QStringLiteral("The Photographer setting in %1 is longer").arg(QDir::toNativeSeparators(longName)),
         false},
    };
    for (const Case& c : cases) {
        for (const QStringList& command : settingsReaders()) {
            // Only import, decode and download --from-image store a photographer, so only these
            // commands meet the too-long name.
            const bool storesPhotographer = command.first() == QLatin1String("import")
                                            || command.first() == QLatin1String("decode")
                                            || command.contains(QStringLiteral("--from-image"));
            if (!c.everyCommand && !storesPhotographer)
                continue;
            SCOPED_TRACE(qPrintable(c.file + QLatin1Char(' ') + command.join(QLatin1Char(' '))));
            // --settings and its file are placed ahead of the command words.
            expectOneLine(RunCli(QStringList{QStringLiteral("--settings"), c.file} + command), c.start);
        }
    }
}

TEST_F(ErrorLayout, ADatabaseThatCannotBeOpenedIsOneLineNamingIt)
{
    struct Case
    {
        QString file;
        const char* reason;
    };
    // Each reason is matched as a substring, after the "Can't open FILE: " start has been checked.
    const Case cases[] = {
        {notADatabase, "file is not a database"},
        {dir.path(QStringLiteral("folder.rkdb")), "It is a directory"},
        {dir.path(QStringLiteral("none.rkdb")), "The file does not exist"},
    };
    for (const Case& c : cases) {
        for (const QStringList& command : databaseOpeners(c.file)) {
            SCOPED_TRACE(qPrintable(command.join(QLatin1Char(' '))));
            // The valid settings file from SetUp is passed so that only the database can cause the
            // failure.
            const CliRun run = RunCli(QStringList{QStringLiteral("--settings"), settings} + command);
            expectOneLine(run, QStringLiteral("Can't open %1: ").arg(QDir::toNativeSeparators(c.file)));
            EXPECT_TRUE(run.err.contains(QLatin1String(c.reason))) << qPrintable(run.err);
        }
    }
}

}  // namespace
