/*
 * Defines how report expression values, held as QVariant, are converted, computed, compared and
 * turned into text. The conversions accept values of any kind. Compute chooses one rule from the
 * kinds of both operands, checking texts first, then dates, then whole numbers with overflow
 * checks, then real numbers, and it throws EExpressionError on a fault instead of returning a
 * wrong value. Compare and Negate are built on order and Compute. FormatValue sends a value to
 * FormatNumber or to a date pattern, falls back to ToText, and caches day texts per thread in
 * dayText.
 */
#include "reports/expressions/ReportValue.h"

#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QtNumeric>

#include <cmath>
#include <limits>

namespace {

int typeOf(const QVariant& value)
{
    return value.typeId();
}

bool isText(const QVariant& value)
{
    return typeOf(value) == QMetaType::QString;
}

// A plain date becomes its midnight, so it compares with a date and time on one scale.
QDateTime toDateTime(const QVariant& value)
{
    if (typeOf(value) == QMetaType::QDate)
        return value.toDate().startOfDay();
    return value.toDateTime();
}

// Compares two values of any types: -1, 0 or 1.
int order(const QVariant& left, const QVariant& right)
{
    // Only two nulls are equal here; a null beside a number counts as 0 below, because
    // IsWholeNumber holds for null and ToInteger turns it into 0.
    if (left.isNull() && right.isNull())
        return 0;
    if (IsDateLike(left) && IsDateLike(right)) {
        const QDateTime a = toDateTime(left), b = toDateTime(right);
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    if ((IsNumber(left) || left.isNull()) && (IsNumber(right) || right.isNull())) {
        // Two whole numbers compare as 64-bit integers, so values beyond a double's exact range
        // still order correctly. If either side is real, both become doubles, and a NaN is neither
        // less nor greater, which yields 0.
        if (IsWholeNumber(left) && IsWholeNumber(right)) {
            const qint64 a = ToInteger(left), b = ToInteger(right);
            return a < b ? -1 : (b < a ? 1 : 0);
        }
        const double a = ToNumber(left), b = ToNumber(right);
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    // Any other mix, such as a date beside a number or beside a text, compares as C-locale texts,
    // code unit by code unit and with case.
    const int compared = QString::compare(ToText(left, QLocale::c()), ToText(right, QLocale::c()));
    return compared < 0 ? -1 : (compared > 0 ? 1 : 0);
}

// Whole-number arithmetic that stops at the ends of the whole numbers: a sum of roll
// numbers that silently turned into a rounded real number would print a wrong total.
template <class Operation>
QVariant exact(Operation operation, qint64 a, qint64 b)
{
    qint64 result = 0;
    // The overflow helpers return true when the result does not fit, and only then is the error
    // thrown.
    if (operation(a, b, &result))
        throw EExpressionError(RKText(rktext::WholeNumberOverflow));
    return QVariant(result);
}

// An operand of DIV and MOD, which work on whole numbers: a real number is cut to its
// whole part, and one beyond the whole numbers is a fault rather than a wrong quotient.
qint64 wholeOperand(const QVariant& value)
{
    if (IsWholeNumber(value))
        return ToInteger(value);
    const double number = std::trunc(ToNumber(value));
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!(number >= -kLimit && number < kLimit))
        throw EExpressionError(RKText(rktext::TooLargeForDivMod));
    return static_cast<qint64>(number);
}

// A date or date and time moved by a number of days (a real number by its whole days).
// The result stays within the years a date field holds; a move beyond them is a fault,
// not a date the rest of the report cannot show.
QVariant moveDate(const QVariant& date, const QVariant& by, ValueOperator op)
{
    // The result keeps the kind of the input: a date stays a date, and a date and time keeps its
    // time of day.
    const bool isDay = typeOf(date) == QMetaType::QDate;
    const QDate day = isDay ? date.toDate() : date.toDateTime().date();
    // An invalid date gives an invalid value of the same kind, not an error.
    if (!day.isValid())
        return isDay ? QVariant(QDate()) : QVariant(QDateTime());
    qint64 days = 0;
    if (IsWholeNumber(by)) {
        days = ToInteger(by);
    } else {
        const double number = std::trunc(ToNumber(by));
        // A size of 1e15 or more, and NaN, fail here before the cast to a whole number.
        if (!(std::abs(number) < 1e15))
            throw EExpressionError(RKText(rktext::DateOutOfRange));
        days = static_cast<qint64>(number);
    }
    // The bounds are Julian day numbers, and the target is tested against them after an
    // overflow-checked add or subtract; for example, the last allowed day plus 1 exceeds last and
    // throws.
    static const qint64 first = QDate(1, 1, 1).toJulianDay();
    static const qint64 last = QDate(9999, 12, 31).toJulianDay();
    qint64 target = 0;
    const bool overflow = op == ValueOperator::Add ? qAddOverflow(day.toJulianDay(), days, &target)
                                                   : qSubOverflow(day.toJulianDay(), days, &target);
    if (overflow || target < first || target > last)
        throw EExpressionError(RKText(rktext::DateOutOfRange));
    // The checked distance goes through addDays, so a date and time keeps its time of day.
    const qint64 move = target - day.toJulianDay();
    return isDay ? QVariant(day.addDays(move)) : QVariant(date.toDateTime().addDays(move));
}

}  // namespace

// Booleans count as numbers, so true + 1 is 2.
bool IsNumber(const QVariant& value)
{
    switch (typeOf(value)) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Null counts as whole, so null plus a whole number is whole arithmetic with null as 0; Double and
// Float are the only real kinds.
bool IsWholeNumber(const QVariant& value)
{
    return value.isNull() || (IsNumber(value) && typeOf(value) != QMetaType::Double && typeOf(value) != QMetaType::Float);
}

bool IsDateLike(const QVariant& value)
{
    return typeOf(value) == QMetaType::QDate || typeOf(value) == QMetaType::QDateTime;
}

double ToNumber(const QVariant& value)
{
    // Text is trimmed and parsed in C form with a point as the decimal mark; text that does not
    // parse gives 0.
    if (isText(value)) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? number : 0;
    }
    // A date gives its count of days from the fixed day in the code, and any time of day is
    // dropped.
    if (IsDateLike(value))
        return static_cast<double>(QDate(1899, 12, 30).daysTo(toDateTime(value).date()));
    return value.toDouble();
}

qint64 ToInteger(const QVariant& value)
{
    if (IsWholeNumber(value))
        return value.toLongLong();
    const double number = std::trunc(ToNumber(value));
    // A real number is cut toward zero; one outside this range, or NaN, gives 0 instead of
    // reaching the cast.
    if (!(number > -9.2e18 && number < 9.2e18))
        return 0;
    return static_cast<qint64>(number);
}

// Text is true when it is not empty, so "0" and "False" are both true; a date is true when it is
// valid; anything else is true when its number is not 0.
bool ToBoolean(const QVariant& value)
{
    if (isText(value))
        return !value.toString().isEmpty();
    if (IsDateLike(value))
        return toDateTime(value).isValid();
    return ToNumber(value) != 0;
}

namespace {

// A day in the locale's short form, or by a pattern. The rows of a report mostly show the
// day of the row before, and formatting a day was a tenth of preparing a long report.
QString dayText(QDate day, const QLocale& locale, const QString& pattern)
{
    struct LastDay
    {
        QDate day;
        QLocale locale;
        QString pattern;
        QString text;
    };
    // Each thread has its own cache. The starting entry never gives a stale text, because an
    // invalid day is always formatted again.
    thread_local LastDay last{QDate(), QLocale::c(), QString(), QString()};
    // Any difference in day, pattern or locale formats the day again; an empty pattern means the
    // locale's short form.
    if (day != last.day || !day.isValid() || pattern != last.pattern || locale != last.locale) {
        last = {day, locale, pattern,
                pattern.isEmpty() ? locale.toString(day, QLocale::ShortFormat) : locale.toString(day, pattern)};
    }
    return last.text;
}

}  // namespace

QString ToText(const QVariant& value, const QLocale& locale)
{
    switch (typeOf(value)) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString:
        return *static_cast<const QString*>(value.constData());
    case QMetaType::Bool:
        // Booleans print as "True" or "False" in any locale.
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // A whole real number below 1e15 prints like an integer, in plain C digits with no
        // separators: 3.0 prints "3".
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        // Other real numbers print with up to 15 significant digits in the locale, with group
        // separators removed: 1234.5 in a comma-decimal locale gives "1234,5".
        return locale.toString(number, 'g', 15).remove(locale.groupSeparator());
    }
    case QMetaType::QDate:
        return dayText(value.toDate(), locale, {});
    case QMetaType::QTime:
        return locale.toString(value.toTime(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return locale.toString(value.toDateTime(), QLocale::ShortFormat);
    default:
        // Integers, unsigned ones included, print through toLongLong in plain digits.
        if (IsNumber(value))
            return QString::number(value.toLongLong());
        return value.toString();
    }
}

QString ToSystemText(const QVariant& value)
{
    // Making the system locale is dearer than joining two short texts.
    if (isText(value))
        return *static_cast<const QString*>(value.constData());
    // Null returns an empty text without building the system locale.
    return typeOf(value) == QMetaType::UnknownType ? QString() : ToText(value, QLocale::system());
}

QVariant Compute(ValueOperator op, const QVariant& left, const QVariant& right)
{
    // For Add, a text on either side joins both values as system-locale texts: "No. " + 5 gives
    // "No. 5".
    if (op == ValueOperator::Add && (isText(left) || isText(right)))
        return ToSystemText(left) + ToSystemText(right);
    // Any other operator on two texts fails; one text beside a number is read as a number further
    // down.
    if (isText(left) && isText(right))
        throw EExpressionError(RKText(rktext::TextsDoNotCompute));
    // Only a date on the left moves; a number plus a date falls through to real arithmetic on the
    // date's day count.
    if (IsDateLike(left) && !IsDateLike(right) && (op == ValueOperator::Add || op == ValueOperator::Subtract))
        return moveDate(left, right, op);
    // Two dates subtract to whole days, counted from right to left, so a later day minus an
    // earlier one is positive, and the time of day is ignored.
    if (IsDateLike(left) && IsDateLike(right) && op == ValueOperator::Subtract)
        return QVariant(static_cast<qint64>(toDateTime(right).date().daysTo(toDateTime(left).date())));

    // Add, Subtract and Multiply on whole numbers stay whole and throw on overflow; Divide falls
    // through to real division, so 7 / 2 gives 3.5.
    if (IsWholeNumber(left) && IsWholeNumber(right)) {
        const qint64 a = ToInteger(left), b = ToInteger(right);
        switch (op) {
        case ValueOperator::Add:
            return exact([](qint64 x, qint64 y, qint64* r) { return qAddOverflow(x, y, r); }, a, b);
        case ValueOperator::Subtract:
            return exact([](qint64 x, qint64 y, qint64* r) { return qSubOverflow(x, y, r); }, a, b);
        case ValueOperator::Multiply:
            return exact([](qint64 x, qint64 y, qint64* r) { return qMulOverflow(x, y, r); }, a, b);
        default:
            break;
        }
    }
    switch (op) {
    case ValueOperator::Add:
        return QVariant(ToNumber(left) + ToNumber(right));
    case ValueOperator::Subtract:
        return QVariant(ToNumber(left) - ToNumber(right));
    case ValueOperator::Multiply:
        return QVariant(ToNumber(left) * ToNumber(right));
    case ValueOperator::Divide:
        // The check uses the converted divisor, so dividing by a text "0" or by null also throws.
        if (ToNumber(right) == 0)
            throw EExpressionError(RKText(rktext::DivisionByZero));
        return QVariant(ToNumber(left) / ToNumber(right));
    case ValueOperator::IntegerDivide:
    case ValueOperator::Modulo: {
        // C++ division cuts toward zero, and the remainder takes the sign of the left operand: -7
        // DIV 2 is -3, and -7 MOD 2 is -1.
        const qint64 a = wholeOperand(left), b = wholeOperand(right);
        if (b == 0)
            throw EExpressionError(RKText(rktext::DivisionByZero));
        // The one quotient beyond the whole numbers; its remainder is 0.
        if (a == std::numeric_limits<qint64>::min() && b == -1) {
            if (op == ValueOperator::IntegerDivide)
                throw EExpressionError(RKText(rktext::WholeNumberOverflow));
            return QVariant(qint64(0));
        }
        return QVariant(op == ValueOperator::Modulo ? a % b : a / b);
    }
    }
    // Only reached for an operator value the switch does not name; the result is null.
    return {};
}

void ComputeInto(ValueOperator op, QVariant& left, const QVariant& right)
{
    if (op == ValueOperator::Add && isText(left)) {
        // The text stands in the value itself: appending parts it from the field it came
        // from once, with room to spare for the parts that follow.
        static_cast<QString*>(left.data())->append(ToSystemText(right));
        return;
    }
    // Every other case replaces left with the result of Compute.
    left = Compute(op, left, right);
}

bool Compare(Comparison comparison, const QVariant& left, const QVariant& right)
{
    // All six comparisons share order, so Equal follows the same kind rules: the text "1" and the
    // number 1 are equal, because both compare as the text "1".
    const int compared = order(left, right);
    switch (comparison) {
    case Comparison::Equal: return compared == 0;
    case Comparison::NotEqual: return compared != 0;
    case Comparison::Less: return compared < 0;
    case Comparison::LessOrEqual: return compared <= 0;
    case Comparison::Greater: return compared > 0;
    case Comparison::GreaterOrEqual: return compared >= 0;
    }
    return false;
}

QVariant Negate(const QVariant& value)
{
    // Subtracting from a whole 0 makes negating the smallest whole number an overflow error, and
    // makes negating a text a real number.
    return Compute(ValueOperator::Subtract, QVariant(qint64(0)), value);
}

QString FormatNumber(double number, const QString& pattern, const QLocale& locale)
{
    // The digit run starts at the first 0 or #. Without one, an empty pattern or a non-finite
    // number goes to ToText, and any other pattern is returned as literal text.
    const qsizetype first = pattern.indexOf(QRegularExpression(QStringLiteral("[0#]")));
    if (first < 0 || !std::isfinite(number))
        return pattern.isEmpty() || !std::isfinite(number) ? ToText(QVariant(number), locale) : pattern;
    qsizetype last = first;
    // The run then takes every following 0, #, comma and point; the text before and after the run
    // is kept as prefix and suffix.
    while (last + 1 < pattern.size() && QStringLiteral("0#,.").contains(pattern[last + 1]))
        ++last;
    const QString digits = pattern.mid(first, last - first + 1);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString decimals = point < 0 ? QString() : digits.mid(point + 1);
    // Both 0 and # after the point count as shown decimals, but only the 0 ones must stay. For
    // example, "#,##0.0#" with 1234.5 in an English locale gives shown 2, forced 1 and grouping,
    // and the text "1,234.50" becomes "1,234.5".
    const int shown = static_cast<int>(decimals.count(QLatin1Char('0')) + decimals.count(QLatin1Char('#')));
    const int forced = static_cast<int>(decimals.count(QLatin1Char('0')));
    const bool grouped = digits.left(point < 0 ? digits.size() : point).contains(QLatin1Char(','));

    QLocale numbers = locale;
    // A comma before the point turns grouping on; without one, the locale's group separators are
    // left out.
    numbers.setNumberOptions(grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    QString text = numbers.toString(number, 'f', shown);
    // Optional decimals ("#") go when they are zeros.
    if (shown > forced && text.contains(locale.decimalPoint())) {
        int optional = shown - forced;
        while (optional-- > 0 && text.endsWith(locale.zeroDigit()))
            text.chop(1);
        if (text.endsWith(locale.decimalPoint()))
            text.chop(locale.decimalPoint().size());
    }
    return pattern.left(first) + text + pattern.mid(last + 1);
}

QString FormatValue(const QVariant& value, const DisplayFormat& format, const QLocale& locale)
{
    // Each format applies only to values of its own kind; a number format on a text or a date, or
    // no format at all, gives ToText.
    switch (format.kind) {
    case FormatKind::None:
        break;
    case FormatKind::Number:
        if (IsNumber(value))
            return FormatNumber(ToNumber(value), format.pattern, locale);
        break;
    case FormatKind::Date:
        if (IsDateLike(value) || typeOf(value) == QMetaType::QTime) {
            if (format.pattern.isEmpty())
                return ToText(value, locale);
            // A date with a pattern goes through the per-thread day cache; times and dates with
            // times are formatted directly.
            if (typeOf(value) == QMetaType::QDate)
                return dayText(value.toDate(), locale, format.pattern);
            if (typeOf(value) == QMetaType::QTime)
                return locale.toString(value.toTime(), format.pattern);
            return locale.toString(value.toDateTime(), format.pattern);
        }
        break;
    }
    return ToText(value, locale);
}
