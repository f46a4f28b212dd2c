#pragma once

// A day in its stored form, "YYYY-MM-DD": the Date columns of the database and the CSV
// files hold it. Made and read here without QLocale's date formatter and parser, which
// cost more than the rest of a row when the adder writes or an export reads thousands of
// them; the results are exactly those of QDate::toString and QDate::fromString with
// Qt::ISODate. Pure functions, any thread.

#include <QByteArrayView>
#include <QDate>
#include <QString>

// The longest day text: QDate::toString(Qt::ISODate) writes four-digit years only.
inline constexpr qsizetype kDayTextLength = 10;

// Writes the day as QDate::toString(Qt::ISODate) gives it (nothing for an invalid day or
// a year outside 1 to 9999) at out, which has room for kDayTextLength characters, and
// returns the end of what it wrote.
char16_t* WriteDayText(char16_t* out, QDate day);
void AppendDayText(QString& out, QDate day);
QString DayText(QDate day);

// The day that QDate::fromString(text, Qt::ISODate) reads from the UTF-8 text; an
// invalid QDate when it reads none.
QDate DayFromText(QByteArrayView utf8);
