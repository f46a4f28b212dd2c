#include "model/Errors.h"

#include <gtest/gtest.h>

RK_DECLARE_ERROR(ETestError, ERKError)
RK_DECLARE_ERROR(ETestSubError, ETestError)

TEST(Errors, KindIsTheClassNameAndDescribeJoinsIt)
{
    try {
        throw ETestSubError(QStringLiteral("disk full"));
    } catch (const ETestError& error) {  // caught as its base kind
        EXPECT_EQ(error.kind(), QStringLiteral("ETestSubError"));
        EXPECT_EQ(error.message(), QStringLiteral("disk full"));
        EXPECT_EQ(error.describe(), QStringLiteral("ETestSubError - disk full"));
        EXPECT_STREQ(error.what(), "disk full");
    }
}

// A stage put before an error keeps its class, so a caller further up still catches the
// specific kind, and its reason, which a one-line message names.
TEST(Errors, StagedErrorKeepsItsClassKindAndReason)
{
    const QString stage = QStringLiteral("Error while reading: ");
    try {
        try {
            throw ETestSubError(QStringLiteral("disk full"));
        } catch (const ERKError& error) {
            error.rethrowWithStage(stage);
        }
    } catch (const ETestSubError& staged) {
        EXPECT_EQ(staged.kind(), QStringLiteral("ETestSubError"));
        EXPECT_EQ(staged.message(), QStringLiteral("Error while reading: ETestSubError - disk full"));
        EXPECT_EQ(staged.reason(), QStringLiteral("disk full"));
        EXPECT_STREQ(staged.what(), "Error while reading: ETestSubError - disk full");
        // A second stage goes before the first; the reason is still the failure itself.
        try {
            staged.rethrowWithStage(QStringLiteral("Outer: "));
        } catch (const ETestSubError& twice) {
            EXPECT_EQ(twice.message(), QStringLiteral("Outer: ETestSubError - ") + staged.message());
            EXPECT_EQ(twice.reason(), QStringLiteral("disk full"));
        }
        return;
    } catch (...) {
    }
    FAIL() << "the staged error lost its class";
}
