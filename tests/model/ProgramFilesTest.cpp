#include "model/ProgramFiles.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Where a file sits, relative to a temporary root; the program runs from root/bin.
struct Layout
{
    const char* name;
    QStringList files;   // files that exist, relative to the root
    const char* found;   // what FindProgramFile gives, relative to the root; "" for nothing
};

class ProgramFilesLayout : public testing::TestWithParam<Layout>
{
};

TEST_P(ProgramFilesLayout, FindsTheFileOfTheProgramsOwnLayout)
{
    const Layout& layout = GetParam();
    rktest::TempDir root;
    for (const QString& file : layout.files) {
        ASSERT_TRUE(QDir(root.path()).mkpath(QFileInfo(root.path(file)).path()));
        rktest::writeFile(root.path(file), "{}");
    }
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString expected = *layout.found ? QDir::cleanPath(root.path(QString::fromLatin1(layout.found))) : QString();
    EXPECT_EQ(FindProgramFile(QStringLiteral("reports"), QStringLiteral("Roll sheet.frf"), root.path(QStringLiteral("bin"))),
              expected);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramFiles, ProgramFilesLayout,
    testing::Values(
        // A build: the files beside the program.
        Layout{"BuildTree", {QStringLiteral("bin/reports/Roll sheet.frf")}, "bin/reports/Roll sheet.frf"},
        // Installed in a prefix (or a package unpacked anywhere): PREFIX/share/rollkeeper.
        Layout{"InstalledPrefix", {QStringLiteral("share/rollkeeper/reports/Roll sheet.frf")},
               "share/rollkeeper/reports/Roll sheet.frf"},
        // A file beside the program overrides the installed one.
        Layout{"BesideFirst",
               {QStringLiteral("share/rollkeeper/reports/Roll sheet.frf"), QStringLiteral("bin/reports/Roll sheet.frf")},
               "bin/reports/Roll sheet.frf"},
        // Another kind's folder, or another program's share folder, is not looked in.
        Layout{"OtherFoldersIgnored",
               {QStringLiteral("bin/help/Roll sheet.frf"), QStringLiteral("share/other/reports/Roll sheet.frf"),
                QStringLiteral("share/rollkeeper/Roll sheet.frf")},
               ""}),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

TEST(ProgramFiles, FoldersAreCleanAndInSearchOrder)
{
    EXPECT_EQ(ProgramFileFolders(QStringLiteral("help"), QStringLiteral("/opt/rk/bin/")),
              (QStringList{QStringLiteral("/opt/rk/bin/help"), QStringLiteral("/opt/rk/share/rollkeeper/help")}));
}

}  // namespace
