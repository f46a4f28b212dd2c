#include "model/DayText.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int number(QByteArrayView digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

char16_t* writeDigits(char16_t* out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = static_cast<char16_t>(u'0' + value % 10);
    return out + width;
}

}  // namespace

char16_t* WriteDayText(char16_t* out, QDate day)
{
    // One conversion from the day number, where year(), month() and day() make one each.
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    if (!day.isValid() || year < 1 || year > 9999)
        return out;
    out = writeDigits(out, year, 4);
    *out++ = u'-';
    out = writeDigits(out, month, 2);
    *out++ = u'-';
    return writeDigits(out, dayOfMonth, 2);
}

void AppendDayText(QString& out, QDate day)
{
    char16_t text[kDayTextLength];
    const char16_t* end = WriteDayText(text, day);
    out.append(reinterpret_cast<const QChar*>(text), end - text);
}

QString DayText(QDate day)
{
    QString text;
    AppendDayText(text, day);
    return text;
}

QDate DayFromText(QByteArrayView utf8)
{
    // The stored form itself is read directly; anything else Qt's ISO reading accepts
    // (other separators, text after the day) takes its own way.
    const bool stored = utf8.size() == kDayTextLength && utf8[4] == '-' && utf8[7] == '-'
                        && isDigit(utf8[0]) && isDigit(utf8[1]) && isDigit(utf8[2]) && isDigit(utf8[3])
                        && isDigit(utf8[5]) && isDigit(utf8[6]) && isDigit(utf8[8]) && isDigit(utf8[9]);
    if (!stored)
        return utf8.isEmpty() ? QDate() : QDate::fromString(QString::fromUtf8(utf8), Qt::ISODate);
    const int year = number(utf8.first(4));
    if (year < 1)
        return {};
    return QDate(year, number(utf8.sliced(5, 2)), number(utf8.sliced(8, 2)));
}
