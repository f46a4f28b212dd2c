/*
 * Tests the refusal of an output path that would overwrite an input. The first test builds inputs,
 * links and companion files in a temporary folder, then checks each output name against
 * OutputFileConflict's message and CheckOutputFile's EOutputIsInput. The second test shows that an
 * OpenInput protects its database only while it exists, with no list of inputs passed.
 */
#include "model/OutputFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// The path is built from UTF-16 so that non-Latin names reach the file system intact.
std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

}  // namespace

// Every way a name can reach the input, and the names that must stay free.
TEST(OutputFile, IsRefusedWhenItReachesAnInputByAnyName)
{
    rktest::TempDir dir;
    const QString archive = dir.path(QStringLiteral("A.rkdb"));
    const QString report = dir.path(QStringLiteral("sheet.frf"));
    rktest::writeFile(archive, "database");
    rktest::writeFile(report, "report");
    rktest::writeFile(dir.path(QStringLiteral("other.pdf")), "old");
    // The hard link, the file symlink and the folder symlink "alias" each give another name that
    // leads to the database.
    std::filesystem::create_hard_link(fsPath(archive), fsPath(dir.path(QStringLiteral("hard.pdf"))));
    std::filesystem::create_symlink(fsPath(archive), fsPath(dir.path(QStringLiteral("soft.pdf"))));
    std::filesystem::create_directory_symlink(fsPath(dir.path({})), fsPath(dir.path(QStringLiteral("alias"))));
    // Only the -shm companion is created; the -wal and -journal names below must be refused
    // although no such file exists.
    rktest::writeFile(archive + QStringLiteral("-shm"), "index");

    // Only a Database input has SQLite companions; a File input conflicts only with itself.
    const QList<InputFile> inputs{{archive, InputKind::Database}, {report, InputKind::File}};
    enum class Why { Free, Database, Companion, Input };
    const std::pair<const char*, Why> cases[] = {
        {"A.rkdb", Why::Database},
        {"sub/../A.rkdb", Why::Database},
        {"alias/A.rkdb", Why::Database},  // through a linked folder
        {"hard.pdf", Why::Database},
        {"soft.pdf", Why::Database},
        {"A.rkdb-wal", Why::Companion},  // not there yet
        {"A.rkdb-shm", Why::Companion},
        {"alias/A.rkdb-journal", Why::Companion},
        {"sheet.frf", Why::Input},
        {"sheet.frf-wal", Why::Free},  // a report has no journal
        {"other.pdf", Why::Free},      // replacing an unrelated file is the caller's --force
        {"new.pdf", Why::Free},
        {"A.rkdb.pdf", Why::Free},
        {"missing/A.rkdb", Why::Free},
    };
    // "sub" must exist for "sub/../A.rkdb" to lead back to the database, while "missing" is left
    // absent.
    QDir().mkpath(dir.path(QStringLiteral("sub")));
    for (const auto& [name, why] : cases) {
        const QString output = dir.path(QString::fromUtf8(name));
        const std::optional<QString> conflict = OutputFileConflict(output, inputs);
        if (why == Why::Free) {
            EXPECT_FALSE(conflict) << name << ": " << conflict.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(conflict) << name;
        // The expected reason depends on the case, and the path in the message is cleaned and in
        // native separators.
        const QString reason = why == Why::Database    ? QStringLiteral("is the same file as the database %1")
                               : why == Why::Companion ? QStringLiteral("is a file SQLite keeps beside the database %1")
                                                       : QStringLiteral("is the same file as the input %1");
        EXPECT_EQ(*conflict, QStringLiteral("Can't write %1: %2; nothing was written")
                                 .arg(QDir::toNativeSeparators(QDir::cleanPath(output)),
                                      reason.arg(QDir::toNativeSeparators(why == Why::Input ? report : archive))))
            << name;
        EXPECT_THROW(CheckOutputFile(output, inputs), EOutputIsInput) << name;
    }
    // None of the refused outputs may have changed the database's bytes.
    EXPECT_EQ(rktest::readFile(archive), QByteArray("database"));
}

// A database the process holds open is protected without any caller naming it, for as
// long as it is open.
TEST(OutputFile, AnOpenInputIsProtectedWhileItIsOpen)
{
    rktest::TempDir dir;
    const QString archive = dir.path(QStringLiteral("open.rkdb"));
    rktest::writeFile(archive, "database");
    {
        // While this OpenInput exists, the database and its -wal companion are refused by the call
        // that takes no input list.
        const OpenInput open(archive, InputKind::Database);
        EXPECT_TRUE(OutputFileConflict(archive));
        EXPECT_TRUE(OutputFileConflict(archive + QStringLiteral("-wal")));
        EXPECT_FALSE(OutputFileConflict(dir.path(QStringLiteral("report.pdf"))));
    }
    EXPECT_FALSE(OutputFileConflict(archive));
    // ":memory:" names no file, so it is never refused.
    const OpenInput memory(QStringLiteral(":memory:"), InputKind::Database);
    EXPECT_FALSE(OutputFileConflict(QStringLiteral(":memory:")));
}
