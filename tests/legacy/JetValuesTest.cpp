/*
 * Tests the decoders for values stored in Jet databases: day numbers, Jet 4 and Jet 3 text, and
 * the file header. Parameterized suites pair each stored value with the result it should decode
 * to, and mdbtest writes whole files for the header cases.
 */
#include "legacy/JetValues.h"

#include "MdbWriter.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct DateCase
{
    double stored;
    const char* day;  // empty: no day
};

class JetDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(JetDateTest, GivesTheStoredDay)
{
    // A day is compared only when the returned QDate is valid, so an empty day string in a case
    // means no day.
    const QDate day = JetDateToDay(GetParam().stored);
    EXPECT_EQ(day.isValid() ? day.toString(Qt::ISODate) : QString(), QString::fromLatin1(GetParam().day));
}

// Day 0 is 1899-12-30 and each whole day adds one. The fraction never changes the day, so before
// the epoch -1.25 and -1.75 stay on 1899-12-29 instead of rounding down. Years 100 through 9999
// decode, while year 99, 1e12, NaN and infinity give no day.
INSTANTIATE_TEST_SUITE_P(
    Days, JetDateTest,
    testing::Values(DateCase{0, "1899-12-30"}, DateCase{1, "1899-12-31"},
                    DateCase{37758, "2003-05-17"}, DateCase{37758.75, "2003-05-17"},
                    // Before the epoch the fraction still counts forward from the day.
                    DateCase{-1, "1899-12-29"}, DateCase{-1.25, "1899-12-29"},
                    DateCase{-1.75, "1899-12-29"}, DateCase{mdbtest::JetDate(1895, 3, 1), "1895-03-01"},
                    DateCase{mdbtest::JetDate(100, 1, 1), "0100-01-01"},
                    DateCase{mdbtest::JetDate(9999, 12, 31), "9999-12-31"},
                    DateCase{mdbtest::JetDate(99, 12, 31), ""}, DateCase{1e12, ""},
                    DateCase{std::numeric_limits<double>::quiet_NaN(), ""},
                    DateCase{std::numeric_limits<double>::infinity(), ""}));

struct TextCase
{
    QByteArray stored;
    QString text;
};

class Jet4TextTest : public testing::TestWithParam<TextCase> {};

TEST_P(Jet4TextTest, DecodesUnicodeStorage)
{
    EXPECT_EQ(DecodeJet4Text(GetParam().stored), GetParam().text);
}

// Without the FF FE marker the bytes are read as UTF-16LE pairs. With the marker each byte is one
// character until a zero byte switches to pairs and back. A trailing incomplete pair is dropped,
// as the last two cases show.
INSTANTIATE_TEST_SUITE_P(
    Storage, Jet4TextTest,
    testing::Values(TextCase{QByteArray(), QString()},
                    TextCase{QByteArray("A\0\x41\x01", 4), QStringLiteral("AŁ")},
                    TextCase{QByteArray("\xff\xfeM\xfcller"), QStringLiteral("Müller")},
                    // A zero byte switches to two-byte characters and back.
                    TextCase{QByteArray("\xff\xfe" "a\0\x41\x01\0b", 8), QStringLiteral("aŁb")},
                    TextCase{QByteArray("\xff\xfe" "a\0\x41", 5), QStringLiteral("a")},
                    TextCase{QByteArray("A\0B", 3), QStringLiteral("A")}));

TEST(Jet3Text, DecodesTheCodePageGiven)
{
    QStringDecoder windows1252("windows-1252");
    QStringDecoder windows1250("windows-1250");
    // The same bytes give different text under windows-1252 and windows-1250, so the decoder the
    // caller passes decides the result.
    EXPECT_EQ(DecodeJet3Text("\x80 \xb9", windows1252), QStringLiteral("€ ¹"));
    EXPECT_EQ(DecodeJet3Text("\x80 \xb9", windows1250), QStringLiteral("€ ą"));
}

struct HeaderCase
{
    mdbtest::JetVersion written;
    const char* password;
};

class JetHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(JetHeaderTest, TellsVersionAndPassword)
{
    mdbtest::File file;
    file.Version = GetParam().written;
    file.Password = QString::fromLatin1(GetParam().password);
    const auto header = ReadJetHeader(mdbtest::WriteFile(file));
    ASSERT_TRUE(header.has_value());
    // Both written versions must map to the reader's own JetVersion values, and HasPassword
    // follows whether a password was written.
    EXPECT_EQ(header->Version, GetParam().written == mdbtest::JetVersion::Jet3 ? JetVersion::Jet3 : JetVersion::Jet4);
    EXPECT_EQ(header->HasPassword, !file.Password.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, JetHeaderTest,
                         testing::Values(HeaderCase{mdbtest::JetVersion::Jet3, ""},
                                         HeaderCase{mdbtest::JetVersion::Jet3, "secret"},
                                         HeaderCase{mdbtest::JetVersion::Jet4, ""},
                                         HeaderCase{mdbtest::JetVersion::Jet4, "secret"}));

TEST(JetHeader, RefusesWhatIsNoJetDatabase)
{
    QByteArray ace = mdbtest::WriteFile({});
    ace[0x14] = 2;  // Access 2007
    // An empty buffer, 4096 bytes of 'x', a file with the changed version byte and a header cut to
    // 0x40 bytes are all refused.
    for (const QByteArray& bytes : {QByteArray(), QByteArray(4096, 'x'), ace,
                                    mdbtest::WriteFile({}).first(0x40)})
        EXPECT_FALSE(ReadJetHeader(bytes).has_value());
}

}  // namespace
