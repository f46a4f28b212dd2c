/*
 * Tests the hand-made reader and writer of stored days against Qt's ISO date form. Each case must
 * give the same QDate, or the same text, that QDate::fromString or QDate::toString with
 * Qt::ISODate gives.
 */
#include "model/DayText.h"

#include <gtest/gtest.h>

// The stored day is made and read by hand for speed; Qt's ISO form is what it must give.
TEST(DayText, ReadsEveryTextAsQtReadsAnISODay)
{
    // The cases mix valid days, impossible days (2003-02-29, month 13 or 0), trailing characters,
    // other separators, unpadded fields, signs and an empty text.
    for (const char* text : {"2004-07-09", "0001-01-01", "9999-12-31", "2004-02-29", "2003-02-29", "2004-13-01",
                             "2004-00-10", "2004-02-30", "0000-01-01", "2004-07-09x", "2004-07-09 ", "2004/07/09",
                             "2004-7-9", "+004-07-09", " 004-07-09", "2004-07-0a", "20040709", "", "2004-07-09T12:00",
                             "\xc3\xa9\x30\x30\x34-07-09"}) {
        const QByteArray utf8(text);
        EXPECT_EQ(DayFromText(utf8), QDate::fromString(QString::fromUtf8(utf8), Qt::ISODate)) << text;
    }
    // A null view must give an invalid day, as the empty text does.
    EXPECT_FALSE(DayFromText(QByteArrayView()).isValid());
}

TEST(DayText, WritesEveryDayAsQtWritesAnISODay)
{
    // These days include years below four digits, negative and five-digit years and a null QDate,
    // all of which must match Qt's own text.
    for (const QDate day : {QDate(2004, 7, 9), QDate(1, 1, 1), QDate(12, 3, 7), QDate(999, 12, 31),
                            QDate(9999, 12, 31), QDate(2004, 2, 29), QDate(-5, 1, 1), QDate(10000, 1, 1), QDate()}) {
        EXPECT_EQ(DayText(day), day.toString(Qt::ISODate)) << day.toString().toStdString();
        QString text = QStringLiteral("x");
        // AppendDayText adds the day after text that is already there, without replacing it.
        AppendDayText(text, day);
        EXPECT_EQ(text, QStringLiteral("x") + day.toString(Qt::ISODate));
    }
}
