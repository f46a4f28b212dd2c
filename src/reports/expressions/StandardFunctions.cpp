// The functions every report has: texts, numbers, dates and IF. Numbers and dates are
// shown with the system's regional settings at the moment of the call.

#include "reports/expressions/ReportFunctions.h"

#include "reports/ReportTexts.h"
#include "reports/expressions/ReportValue.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

using Arguments = const QVariantList&;

QString text(const QVariant& value)
{
    return ToSystemText(value);
}

QVariant whole(qint64 number)
{
    return QVariant(number);
}

// A date and time gives its date. A text is read first as an ISO date and then in the system's
// short date format, both trimmed. Any other value goes through QVariant::toDate. A text that fits
// neither format gives an invalid QDate.
QDate dateOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.typeId() == QMetaType::QString) {
        const QDate iso = QDate::fromString(value.toString().trimmed(), Qt::ISODate);
        return iso.isValid() ? iso : QLocale::system().toDate(value.toString().trimmed(), QLocale::ShortFormat);
    }
    return value.toDate();
}

// Rounds half away from zero at `decimals` places; negative places round to tens or hundreds.
// Example: rounded(1.25, 1) scales to 12.5, rounds to 13 and gives 1.3; rounded(1234.5, -2) scales
// to 12.345, rounds to 12 and gives 1200. Places are bounded to -15..15 to keep the scale within
// range.
double rounded(double number, qint64 decimals)
{
    const double scale = std::pow(10.0, static_cast<double>(qBound(qint64(-15), decimals, qint64(15))));
    return std::round(number * scale) / scale;
}

class StandardFunctions : public ReportFunctionLibrary
{
public:
    StandardFunctions()
    {
        const QString texts = RKText(rktext::CategoryText);
        const QString numbers = RKText(rktext::CategoryNumbers);
        const QString dates = RKText(rktext::CategoryDateAndTime);
        const QString interpreter = RKText(rktext::CategoryInterpreter);
        using Call = std::function<QVariant(Arguments)>;
        // Adapts a function of the arguments alone to the library's call, which also passes an
        // ExpressionContext that these functions ignore. min and max bound the number of
        // arguments; the description is the call's signature, then "/" and an optional
        // explanation.
        auto define = [this](const char* name, const QString& category, const char* description, int min, int max,
                             Call call) {
            add({QLatin1String(name), category, QLatin1String(description), min, max,
                 [call](Arguments arguments, ExpressionContext&) { return call(arguments); }});
        };

        // IF is evaluated lazily by the evaluator (only the branch taken); this entry
        // lists it and serves a caller that has evaluated both already.
        define("IF", interpreter, "IF(<Condition>, <Value if true>, <Value if false>)/", 3, 3,
               [](Arguments a) { return ToBoolean(a[0]) ? a[1] : a[2]; });

        define("UPPERCASE", texts, "UPPERCASE(<Text>)/", 1, 1, [](Arguments a) { return QVariant(text(a[0]).toUpper()); });
        define("LOWERCASE", texts, "LOWERCASE(<Text>)/", 1, 1, [](Arguments a) { return QVariant(text(a[0]).toLower()); });
        define("TRIM", texts, "TRIM(<Text>)/", 1, 1, [](Arguments a) { return QVariant(text(a[0]).trimmed()); });
        // Counts the characters of the shown text: a number such as 12.5 is measured as the system
        // shows it ("12.5" or "12,5"), giving 4.
        define("LENGTH", texts, "LENGTH(<Text>)/", 1, 1, [](Arguments a) { return whole(text(a[0]).size()); });
        define("COPY", texts, "COPY(<Text>, <From>, <Count>)/Characters from position From (1 the first)", 3, 3,
               [](Arguments a) {
                   const QString source = text(a[0]);
                   // From is bounded to 1..length+1 and Count to 0..length, so bad positions give
                   // a shorter text and no failure. Example: COPY('Report', 0, 3) starts at 1 and
                   // gives "Rep"; COPY('Report', 9, 2) starts at 7 and gives "".
                   const qint64 from = qBound<qint64>(1, ToInteger(a[1]), source.size() + 1);
                   const qint64 count = qBound<qint64>(0, ToInteger(a[2]), source.size());
                   return QVariant(source.mid(from - 1, count));
               });
        define("POS", texts, "POS(<Part>, <Text>)/Position of Part in Text (1 the first, 0 none)", 2, 2,
               [](Arguments a) { return whole(text(a[1]).indexOf(text(a[0])) + 1); });
        define("STR", texts, "STR(<Value>)/", 1, 1, [](Arguments a) { return QVariant(text(a[0])); });

        define("INT", numbers, "INT(<Number>)/", 1, 1, [](Arguments a) { return whole(ToInteger(a[0])); });
        define("FRAC", numbers, "FRAC(<Number>)/", 1, 1, [](Arguments a) {
            const double number = ToNumber(a[0]);
            // Keeps the sign and always gives a real number: -2.75 gives -2.75 - (-2) = -0.75.
            return QVariant(number - std::trunc(number));
        });
        define("ROUND", numbers, "ROUND(<Number>, <Decimals>)/", 1, 2, [](Arguments a) {
            const qint64 decimals = a.size() > 1 ? ToInteger(a[1]) : 0;
            // With 0 decimals, a whole number comes back unchanged (null as 0), never passing
            // through a double.
            if (decimals <= 0 && IsWholeNumber(a[0]) && decimals == 0)
                return a[0].isNull() ? whole(0) : whole(ToInteger(a[0]));
            const double number = rounded(ToNumber(a[0]), decimals);
            // With 0 or fewer decimals, a result inside the whole-number range is returned as a
            // whole number: ROUND(1234.5, -2) gives 1200. Other results stay real.
            return decimals <= 0 && std::abs(number) < 9e18 ? whole(static_cast<qint64>(number)) : QVariant(number);
        });
        define("ABS", numbers, "ABS(<Number>)/", 1, 1, [](Arguments a) {
            // Goes through Compare and Negate so a whole number stays whole under the operators'
            // rules. A null value gives whole 0; a value not below 0 comes back with its own type.
            return Compare(Comparison::Less, a[0], whole(0)) ? Negate(a[0]) : (a[0].isNull() ? whole(0) : a[0]);
        });
        define("MAXNUM", numbers, "MAXNUM(<Number>, <Number>)/", 2, 2,
               [](Arguments a) { return Compare(Comparison::Less, a[0], a[1]) ? a[1] : a[0]; });
        define("MINNUM", numbers, "MINNUM(<Number>, <Number>)/", 2, 2,
               [](Arguments a) { return Compare(Comparison::Greater, a[0], a[1]) ? a[1] : a[0]; });
        define("STRTOINT", numbers, "STRTOINT(<Text>)/", 1, 1, [](Arguments a) { return whole(ToInteger(a[0])); });
        define("STRTOFLOAT", numbers, "STRTOFLOAT(<Text>)/", 1, 1, [](Arguments a) {
            bool ok = false;
            // Reads the number in the system's regional settings first ("1,5" where "," is the
            // decimal separator); failing that, ToNumber decides, which gives 0 for a text that is
            // no number.
            const double number = QLocale::system().toDouble(text(a[0]).trimmed(), &ok);
            return QVariant(ok ? number : ToNumber(a[0]));
        });
        define("FORMATFLOAT", numbers, "FORMATFLOAT(<Pattern>, <Number>)/Pattern such as '#,##0.00'", 2, 2,
               [](Arguments a) { return QVariant(FormatNumber(ToNumber(a[1]), text(a[0]), QLocale::system())); });

        // DATE, TIME and NOW read the clock at each call, so two calls in one report may differ.
        define("DATE", dates, "DATE()/Today", 0, 0, [](Arguments) { return QVariant(QDate::currentDate()); });
        define("TIME", dates, "TIME()/", 0, 0, [](Arguments) { return QVariant(QTime::currentTime()); });
        define("NOW", dates, "NOW()/", 0, 0, [](Arguments) { return QVariant(QDateTime::currentDateTime()); });
        define("DAYOF", dates, "DAYOF(<Date>)/", 1, 1, [](Arguments a) { return whole(dateOf(a[0]).day()); });
        define("MONTHOF", dates, "MONTHOF(<Date>)/", 1, 1, [](Arguments a) { return whole(dateOf(a[0]).month()); });
        define("YEAROF", dates, "YEAROF(<Date>)/", 1, 1, [](Arguments a) { return whole(dateOf(a[0]).year()); });
        define("STRTODATE", dates, "STRTODATE(<Text>)/", 1, 1, [](Arguments a) {
            // The argument is first shown as text, so even a date goes through its shown form. A
            // text that is no date gives null rather than an invalid date.
            const QDate date = dateOf(QVariant(text(a[0])));
            return date.isValid() ? QVariant(date) : QVariant();
        });
        define("DATETOSTR", dates, "DATETOSTR(<Date>)/", 1, 1, [](Arguments a) {
            return QVariant(QLocale::system().toString(dateOf(a[0]), QLocale::ShortFormat));
        });
        define("FORMATDATETIME", dates, "FORMATDATETIME(<Pattern>, <Date>)/Pattern such as 'dd.MM.yyyy'", 2, 2,
               [](Arguments a) {
                   DisplayFormat format{FormatKind::Date, text(a[0])};
                   // A text is turned into a date first, so that FormatValue applies the date
                   // pattern instead of showing the text unformatted.
                   const QVariant value = a[1].typeId() == QMetaType::QString ? QVariant(dateOf(a[1])) : a[1];
                   return QVariant(FormatValue(value, format, QLocale::system()));
               });
    }
};

}  // namespace

const ReportFunctionLibrary& StandardReportFunctions()
{
    // Built on the first call and kept for the program's run; the language initialises it once
    // even when first calls meet.
    static const StandardFunctions library;
    return library;
}
