/*
 * Turns the regional settings of a locale into the values report expressions read, and registers
 * each one as a report function with no arguments, beside NEWPAGENOW. The currency formats come
 * from formatting 1 and -1 with the locale and reducing the text to a shape with currencyShape;
 * the shape is then matched against a fixed table, and the table index is the code returned. The
 * separators come from scanning the locale's short formats. The constructor only stores the
 * functions: each call computes its value from QLocale::system() at that moment.
 */
#include "reports/expressions/FunctionLibrary.h"

#include "reports/expressions/Expression.h"
#include "reports/ReportTexts.h"

#include <QLocale>

#include <array>

namespace {

// A currency amount of the locale reduced to its shape: the symbol as "$", the number as
// "1", any kind of space as " ".
QString currencyShape(const QLocale& locale, double amount)
{
    // The symbol is replaced first, so the digit scan below sees only the amount; a locale without
    // a symbol keeps its text as it is and then matches no table shape.
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    QString text = locale.toCurrencyString(amount);
    if (!symbol.isEmpty())
        text.replace(symbol, QStringLiteral("$"));
    // Everything from the first digit to the last, separators included, becomes one "1": "$1.00"
    // gives "$1", and "1,00 $" gives "1 $".
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isDigit()) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first >= 0)
        text.replace(first, last - first + 1, QStringLiteral("1"));
    // A no-break space counts as a space here, so it compares equal to the plain space in the
    // tables.
    QString shape;
    for (const QChar c : text) {
        if (c.isSpace())
            shape += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Format)  // direction marks
            shape += c;
    }
    return shape;
}

// The first character of a format that separates its fields.
QString separatorIn(const QString& format, QChar after, const QString& fallback)
{
    // With no anchor the scan starts at the front; with one it starts at the anchor's first
    // occurrence in either case, and a format without the anchor yields the fallback. "dd.MM.yyyy"
    // gives "."; "h:mm AP" gives ":"; a format of only letters, spaces and quotes gives the
    // fallback.
    qsizetype i = after.isNull() ? 0 : format.indexOf(after, 0, Qt::CaseInsensitive);
    if (i < 0)
        return fallback;
    for (; i < format.size(); ++i) {
        const QChar c = format[i];
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return QString(c);
    }
    return fallback;
}

// Empty for an empty text, otherwise only its first character.
QString firstCharacter(const QString& text)
{
    return text.left(1);
}

using Value = std::function<QVariant(const QLocale&)>;

}  // namespace

namespace regional {

// Counts the digits after the last decimal point in the locale's currency text for 1: "$1.00"
// gives 2, and a text without the locale's point gives 0.
int CurrencyDecimals(const QLocale& locale)
{
    const QString text = locale.toCurrencyString(1.0);
    const qsizetype point = text.lastIndexOf(locale.decimalPoint());
    if (point < 0)
        return 0;
    int decimals = 0;
    for (qsizetype i = point + locale.decimalPoint().size(); i < text.size() && text[i].isDigit(); ++i)
        ++decimals;
    return decimals;
}

int CurrencyFormat(const QLocale& locale)
{
    // The index in the table is the code returned, in the order the header lists; a shape that
    // matches none gives 0.
    static const std::array<const char*, 4> shapes{"$1", "1$", "$ 1", "1 $"};
    const QString shape = currencyShape(locale, 1.0);
    for (int code = 0; code < static_cast<int>(shapes.size()); ++code) {
        if (shape == QLatin1String(shapes[code]))
            return code;
    }
    return 0;
}

int NegativeCurrencyFormat(const QLocale& locale)
{
    static const std::array<const char*, 16> shapes{"($1)", "-$1",  "$-1",  "$1-",  "(1$)",  "-1$",
                                                    "1-$",  "1$-",  "-1 $", "-$ 1", "1 $-",  "$ 1-",
                                                    "$ -1", "1- $", "($ 1)", "(1 $)"};
    // The locale's minus sign and the Unicode minus both become "-" before matching, so "−$1.00"
    // becomes "-$1", which is code 1, and "($1.00)" becomes "($1)", which is code 0. A shape
    // outside the table gives 1.
    QString shape = currencyShape(locale, -1.0);
    shape.replace(locale.negativeSign(), QStringLiteral("-"));
    shape.replace(QChar(0x2212), QLatin1Char('-'));
    for (int code = 0; code < static_cast<int>(shapes.size()); ++code) {
        if (shape == QLatin1String(shapes[code]))
            return code;
    }
    return 1;
}

QString DateSeparator(const QLocale& locale)
{
    return separatorIn(locale.dateFormat(QLocale::ShortFormat), QChar(), QStringLiteral("/"));
}

QString TimeSeparator(const QLocale& locale)
{
    // The scan starts at the hour letter, so any text before it is skipped; a format with no 'h'
    // gives ":".
    return separatorIn(locale.timeFormat(QLocale::ShortFormat), QLatin1Char('h'), QStringLiteral(":"));
}

}  // namespace regional

TRKFunctionLibrary::TRKFunctionLibrary()
{
    const QString dateAndTime = RKText(rktext::CategoryDateAndTime);
    // Every regional function goes in the date-and-time category, the currency ones included. Its
    // description is the name, "()" and "/" with no explanation after it, and its argument counts
    // stay at the default 0.
    auto addRegional = [this, &dateAndTime](const char* name, Value value) {
        ReportFunction function;
        function.name = QLatin1String(name);
        function.category = dateAndTime;
        function.description = function.name + QStringLiteral("()/");
        // The arguments and the context are ignored; the value lambda is captured by copy because
        // the call outlives this constructor.
        function.call = [value](const QVariantList&, ExpressionContext&) { return value(QLocale::system()); };
        add(std::move(function));
    };
    // Regional whole numbers are returned as 64-bit integers, which the arithmetic treats as
    // whole.
    auto whole = [](int number) { return QVariant(qint64(number)); };

    addRegional("CURRENCYDECIMALS", [whole](const QLocale& l) { return whole(regional::CurrencyDecimals(l)); });
    addRegional("CURRENCYFORMAT", [whole](const QLocale& l) { return whole(regional::CurrencyFormat(l)); });
    addRegional("CURRENCYSTRING", [](const QLocale& l) { return QVariant(l.currencySymbol(QLocale::CurrencySymbol)); });
    addRegional("DATESEPARATOR", [](const QLocale& l) { return QVariant(regional::DateSeparator(l)); });
    addRegional("DECIMALSEPARATOR", [](const QLocale& l) { return QVariant(firstCharacter(l.decimalPoint())); });
    addRegional("LONGDATEFORMAT", [](const QLocale& l) { return QVariant(l.dateFormat(QLocale::LongFormat)); });
    addRegional("NEGCURRFORMAT", [whole](const QLocale& l) { return whole(regional::NegativeCurrencyFormat(l)); });

    // Functions are kept in the order they are added, so in the library's list NEWPAGENOW stands
    // between NEGCURRFORMAT and SHORTDATEFORMAT.
    ReportFunction newPage;
    newPage.name = QStringLiteral("NEWPAGENOW");
    newPage.category = RKText(rktext::CategoryInterpreter);
    newPage.description = QStringLiteral("NEWPAGENOW()/Starts new page immediately");
    newPage.call = [](const QVariantList&, ExpressionContext& context) {
        // Asks the context for a page break and returns 0 as the function's value.
        context.newPageNow();
        return QVariant(qint64(0));
    };
    add(std::move(newPage));

    addRegional("SHORTDATEFORMAT", [](const QLocale& l) { return QVariant(l.dateFormat(QLocale::ShortFormat)); });
    addRegional("SHORTTIMEFORMAT", [](const QLocale& l) { return QVariant(l.timeFormat(QLocale::ShortFormat)); });
    addRegional("THOUSANDSEPARATOR", [](const QLocale& l) { return QVariant(firstCharacter(l.groupSeparator())); });
    addRegional("TIMEAMSTRING", [](const QLocale& l) { return QVariant(l.amText()); });
    addRegional("TIMEPMSTRING", [](const QLocale& l) { return QVariant(l.pmText()); });
    addRegional("TIMESEPARATOR", [](const QLocale& l) { return QVariant(regional::TimeSeparator(l)); });
}
