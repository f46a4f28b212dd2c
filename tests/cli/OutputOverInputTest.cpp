// Every command that writes a file refuses to write it over one of its inputs, whatever
// name reaches it, and --force does not change that: the input stays byte for byte and
// the message names both paths.

#include "CliRunner.h"

#include "DbFixture.h"
#include "MdbFixtures.h"
#include "TestSupport.h"

#include "db/Connection.h"
#include "db/Schema.h"
#include "exchange/TextFile.h"
#include "pictures/PictureWriting.h"
#include "reports/model/JsonWriter.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <functional>

namespace {

struct OverInputCase
{
    const char* name;
    // The command line; %db, %mdb and %dir stand for the database, the Access archive and
    // the folder they are in.
    QStringList arguments;
    const char* victim;  // "db" or "mdb": the input the output would replace
    const char* target;  // the name the output reaches it by, within the folder
};

QStringList expand(const QStringList& arguments, const QString& db, const QString& mdb, const QString& dir)
{
    QStringList expanded;
    for (QString argument : arguments)
        expanded << argument.replace(QLatin1String("%db"), db).replace(QLatin1String("%mdb"), mdb).replace(
            QLatin1String("%dir"), dir);
    return expanded;
}

class OutputOverInput : public testing::TestWithParam<OverInputCase>
{
};

TEST_P(OutputOverInput, IsRefusedAndTheInputStaysAsItWas)
{
    rktest::DbFixture db;
    db.addRollsOneThreeFive();
    const QString dir = QFileInfo(db.file()).absolutePath();
    const QString mdb = QDir(dir).filePath(QStringLiteral("old.mdb"));
    mdbtest::File archive;
    archive.Version = mdbtest::JetVersion::Jet4;
    archive.Tables = {mdbtest::RollsTable(mdbtest::JetVersion::Jet4), mdbtest::FramesTable(mdbtest::JetVersion::Jet4)};
    rktest::writeFile(mdb, mdbtest::WriteFile(archive));
    // Other names of the same files.
    std::filesystem::create_symlink(db.file().toStdString(), QDir(dir).filePath(QStringLiteral("link.rkdb")).toStdString());
    std::filesystem::create_hard_link(mdb.toStdString(), QDir(dir).filePath(QStringLiteral("hard.mdb")).toStdString());

    const bool mdbVictim = QByteArray(GetParam().victim) == "mdb";
    const QString victim = mdbVictim ? mdb : db.file();
    const QByteArray before = rktest::readFile(victim);
    const CliRun run = RunCli(expand(GetParam().arguments, db.file(), mdb, dir));

    EXPECT_NE(run.exitCode, 0) << qPrintable(run.out);
    const QString target = QDir::toNativeSeparators(QDir(dir).filePath(QString::fromUtf8(GetParam().target)));
    EXPECT_TRUE(run.err.contains(QStringLiteral("Can't write %1: ").arg(target))) << qPrintable(run.err);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(victim))) << qPrintable(run.err);
    EXPECT_TRUE(run.err.contains(QStringLiteral("nothing was written"))) << qPrintable(run.err);
    EXPECT_EQ(rktest::readFile(victim), before);
    EXPECT_FALSE(run.out.contains(QStringLiteral("success"), Qt::CaseInsensitive)) << qPrintable(run.out);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OutputOverInput,
    testing::Values(
        OverInputCase{"ExportSoftTALK",
                      {"export", "--db", "%db", "--format", "softtalk", "--rolls", "1", "--out", "%db"},
                      "db", "archive.rkdb"},
        OverInputCase{"ExportThroughALink",
                      {"export", "--db", "%db", "--format", "photosecretary", "--rolls", "1", "--out", "%dir/link.rkdb"},
                      "db", "link.rkdb"},
        OverInputCase{"ExportIntoTheLog",
                      {"export", "--db", "%db", "--format", "softtalk", "--rolls", "1", "--out", "%db-wal"},
                      "db", "archive.rkdb-wal"},
        OverInputCase{"ConvertOntoItself", {"convert", "%mdb", "%mdb", "--force"}, "mdb", "old.mdb"},
        OverInputCase{"ConvertOntoAHardLink", {"convert", "%mdb", "%dir/hard.mdb", "--force"}, "mdb", "hard.mdb"},
        OverInputCase{"DownloadImageOverTheDatabase",
                      {"download", "--db", "%db", "--image-out", "%db"},
                      "db", "archive.rkdb"}),
    [](const testing::TestParamInfo<OverInputCase>& info) { return std::string(info.param.name); });

}  // namespace

// Each writer of files asks again before it replaces one, so a window or command that
// forgot to ask still cannot write over a database the program has open.
TEST(OutputOverOpenDatabase, EveryWriterRefusesIt)
{
    rktest::DbFixture db;
    db.addRollsOneThreeFive();
    DbConnection open;
    open.open(db.file());
    const QByteArray before = rktest::readFile(db.file());
    const std::pair<const char*, std::function<void(const QString&)>> writers[] = {
        {"exchange text", [](const QString& file) { WriteTextFile(file, QStringLiteral("text")); }},
        {"report output", [](const QString& file) { WriteFileAtomically(file, "%PDF-"); }},
        {"picture", [](const QString& file) { WritePicture(QImage(4, 4, QImage::Format_RGB32), file, "png"); }},
        {"settings", [](const QString& file) { IniFile().save(file); }},
        {"new database", [](const QString& file) { CreateDatabaseFile(kNativeDatabaseFormat, file, CreateMode::Replace); }},
    };
    for (const auto& [what, write] : writers) {
        for (const QString& target : {db.file(), db.file() + QStringLiteral("-journal")}) {
            try {
                write(target);
                ADD_FAILURE() << what << " wrote " << qPrintable(target);
            } catch (const ERKError& error) {
                EXPECT_TRUE(error.message().startsWith(QStringLiteral("Can't write %1: ").arg(QDir::toNativeSeparators(target))))
                    << what << ": " << qPrintable(error.message());
            }
        }
        EXPECT_EQ(rktest::readFile(db.file()), before) << what;
        EXPECT_FALSE(QFile::exists(db.file() + QStringLiteral("-journal"))) << what;
    }
}
