#pragma once

// The values of report expressions: QVariants holding nothing (null), a bool, a whole
// number (qint64), a real number (double), a text, a date, a time or a date and time.
// Field values arrive in the same types from the data sets.
//
// The operators follow what a report writer expects: numbers compute as numbers (whole
// numbers stay whole until they divide by "/" or meet a real number), a text with anything
// joins as text, a date plus or minus a number moves by days, and a null value counts as
// 0 or "" next to a number or a text. Pure functions; any thread. A failure (text minus
// text, division by zero, whole-number +, -, *, DIV or negation beyond the whole numbers,
// a date moved beyond the years 1 to 9999, DIV or MOD of a number beyond the whole numbers)
// throws EExpressionError with the reason only; the caller adds where it happened.

#include "reports/model/ReportModel.h"

#include <QLocale>
#include <QVariant>

enum class ValueOperator { Add, Subtract, Multiply, Divide, IntegerDivide, Modulo };
enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

bool IsNumber(const QVariant& value);
bool IsWholeNumber(const QVariant& value);
bool IsDateLike(const QVariant& value);

double ToNumber(const QVariant& value);  // a text that is no number counts as 0
qint64 ToInteger(const QVariant& value);
bool ToBoolean(const QVariant& value);   // true, a number other than 0, a text other than ""
// As a report shows a value without a format: whole numbers plainly, real numbers in up
// to 15 significant digits with the locale's decimal separator, dates in the locale's
// short format, null as "".
QString ToText(const QVariant& value, const QLocale& locale);
// The same in the system's regional settings, which are asked for only when the value
// needs them: a text shows as it is.
QString ToSystemText(const QVariant& value);

QVariant Compute(ValueOperator op, const QVariant& left, const QVariant& right);
// left = Compute(op, left, right), a text joined onto a text growing where it stands: a
// chain such as "a + ' ' + b + ' ' + c" makes one text rather than a new one at each step.
void ComputeInto(ValueOperator op, QVariant& left, const QVariant& right);
bool Compare(Comparison comparison, const QVariant& left, const QVariant& right);
QVariant Negate(const QVariant& value);

// A number in a pattern such as "0", "0.00", "#,##0.###" (decimals after the point, a ","
// before it groups thousands, "0" forces a digit, "#" shows one only when needed);
// the locale gives the separators. Text outside the digits is kept ("0.0 mm").
QString FormatNumber(double number, const QString& pattern, const QLocale& locale);
// A value as a text object's format shows it; a value the format does not fit (a text in
// a number format) is shown without it.
QString FormatValue(const QVariant& value, const DisplayFormat& format, const QLocale& locale);
