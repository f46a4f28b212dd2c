/*
 * Covers the checks that decide whether a list of import rows may go ahead, and the reading of
 * those rows' files into one TRKRollSet. The rule tests pass an in-memory predicate for roll
 * numbers already stored. The reading test writes small text files to a temporary directory.
 */
#include "exchange/ExchangeErrors.h"
#include "exchange/ImportFiles.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using P = ImportRowProblem;

ImportRow row(std::optional<int32_t> number, const char* file = "f")
{
    return ImportRow{QString::fromLatin1(file), number};
}

}  // namespace

TEST(ExchangeImportRule, EveryRowNeedsANewUniqueRollNumberAboveZero)
{
    // Only roll number 5 counts as already stored.
    const auto inDatabase = [](int32_t number) { return number == 5; };
    // An empty list is never allowed. A duplicate is flagged on every row that has it, and the
    // duplicate problem takes precedence over one already in the database.
    const struct
    {
        const char* name;
        QList<ImportRow> rows;
        QList<P> problems;
        bool allowed;
    } cases[] = {
        {"empty list", {}, {}, false},
        {"one good row", {row(3)}, {P::None}, true},
        {"no roll number", {row(std::nullopt), row(3)}, {P::NoValidRollNumber, P::None}, false},
        {"zero and negative", {row(0), row(-1)}, {P::NoValidRollNumber, P::NoValidRollNumber}, false},
        {"duplicates", {row(3), row(4), row(3)}, {P::DuplicateRollNumber, P::None, P::DuplicateRollNumber}, false},
        {"in the database", {row(5), row(6)}, {P::RollNumberInDatabase, P::None}, false},
        {"duplicate wins over database", {row(5), row(5)}, {P::DuplicateRollNumber, P::DuplicateRollNumber}, false},
    };
    for (const auto& c : cases) {
        const QList<P> problems = CheckImportRule(c.rows, inDatabase);
        EXPECT_EQ(problems, c.problems) << c.name;
        EXPECT_EQ(ImportAllowed(problems), c.allowed) << c.name;
    }
    EXPECT_EQ(ImportRowProblemText(P::RollNumberInDatabase), QStringLiteral("roll number already in the database"));
    EXPECT_EQ(ImportRowProblemText(P::DuplicateRollNumber), QStringLiteral("duplicate roll number"));
    EXPECT_EQ(ImportRowProblemText(P::NoValidRollNumber), QStringLiteral("no valid roll number"));
}

TEST(ExchangeImportRule, FilesAreReadInListOrderIntoOneSetOrNotAtAll)
{
    rktest::TempDir dir;
    const QString first = dir.path(QStringLiteral("a.txt"));
    const QString second = dir.path(QStringLiteral("b.txt"));
    const QString unrecognised = dir.path(QStringLiteral("c.txt"));
    rktest::writeFile(first, "100\t\tfirst\r\n\r\n");
    rktest::writeFile(second, "200\t\tsecond\r\n\r\n\r\n");
    rktest::writeFile(unrecognised, "hello\r\n");

    // Files are read in row order: b.txt as roll 8 before a.txt as roll 4. c.txt, which no reader
    // recognises, adds nothing and raises nothing. b.txt, with two lines after its roll line,
    // yields two frames.
    const TRKRollSet set = ReadImportFiles(
        {ImportRow{second, 8}, ImportRow{unrecognised, 9}, ImportRow{first, 4}}, QStringLiteral("Me"));
    ASSERT_EQ(set.Rolls.size(), 2);
    EXPECT_EQ(set.Rolls.at(0).RollNumber, 8);
    EXPECT_EQ(set.Rolls.at(1).RollNumber, 4);
    EXPECT_EQ(set.Rolls.at(1).Photographer, QStringLiteral("Me"));
    EXPECT_EQ(CountFramesOfRoll(set, 8), 2);
    EXPECT_EQ(CountFramesOfRoll(set, 4), 1);

    // A missing file fails the whole call with EFileError, so even the file already read yields no
    // set.
    EXPECT_THROW(ReadImportFiles({ImportRow{first, 4}, ImportRow{dir.path(QStringLiteral("gone.txt")), 5}},
                                 QStringLiteral("Me")),
                 EFileError);
}
