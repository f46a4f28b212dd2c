/*
 * Checks that TRKFunctionLibrary offers fourteen argument-free functions, each with a name,
 * category and description. While a FunctionLibraryRegistration lives, expressions evaluate them
 * against QLocale::system() and the regional helpers. Once it is gone, they fail as unknown
 * functions. Expressions are parsed once and evaluated through a stub context, so lookup happens
 * at evaluation time. A parameterised suite checks the regional helpers against named locales.
 */
#include "reports/expressions/Expression.h"
#include "reports/expressions/FunctionLibrary.h"
#include "reports/ReportErrors.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// A context with no fields, variables or aggregates, so a name in a test expression can only
// resolve to a function; it records only how often NEWPAGENOW asked for a new page.
class PageContext : public ExpressionContext
{
public:
    // Every field and variable lookup answers false, and every aggregate answers an empty
    // QVariant.
    bool field(const QStringList&, QVariant&) override { return false; }
    bool variable(const QString&, QVariant&) override { return false; }
    QVariant aggregate(const ExpressionNode&) override { return {}; }
    void newPageNow() override { ++newPages; }
    int newPages = 0;
};

// Parses as if the text came from object "Memo1" and evaluates at once, so each call sees
// whichever library is registered at that moment; any EExpressionError reaches the caller.
QVariant call(const QString& text, PageContext& context)
{
    return Expression::parse(text, QStringLiteral("Memo1")).evaluate(context);
}

}  // namespace

// The designer lists these names, categories and descriptions, in this order.
TEST(TRKFunctionLibrary, OffersItsFourteenFunctions)
{
    const TRKFunctionLibrary library;
    QStringList listed;
    // The expected list pins the order that functions() returns, not just its contents.
    for (const ReportFunction& function : library.functions()) {
        listed << function.name + QLatin1Char('|') + function.category + QLatin1Char('|') + function.description;
        // Every function takes exactly zero arguments.
        EXPECT_EQ(function.minArguments, 0);
        EXPECT_EQ(function.maxArguments, 0);
    }
    const QStringList expected{
        "CURRENCYDECIMALS|Date and time|CURRENCYDECIMALS()/",
        "CURRENCYFORMAT|Date and time|CURRENCYFORMAT()/",
        "CURRENCYSTRING|Date and time|CURRENCYSTRING()/",
        "DATESEPARATOR|Date and time|DATESEPARATOR()/",
        "DECIMALSEPARATOR|Date and time|DECIMALSEPARATOR()/",
        "LONGDATEFORMAT|Date and time|LONGDATEFORMAT()/",
        "NEGCURRFORMAT|Date and time|NEGCURRFORMAT()/",
        "NEWPAGENOW|Interpreter|NEWPAGENOW()/Starts new page immediately",
        "SHORTDATEFORMAT|Date and time|SHORTDATEFORMAT()/",
        "SHORTTIMEFORMAT|Date and time|SHORTTIMEFORMAT()/",
        "THOUSANDSEPARATOR|Date and time|THOUSANDSEPARATOR()/",
        "TIMEAMSTRING|Date and time|TIMEAMSTRING()/",
        "TIMEPMSTRING|Date and time|TIMEPMSTRING()/",
        "TIMESEPARATOR|Date and time|TIMESEPARATOR()/",
    };
    EXPECT_EQ(listed, expected);
}

// Registered, the functions answer from the system's regional settings as they are at
// the call; unregistered, a report no longer knows them.
TEST(TRKFunctionLibrary, AnswersFromTheSystemsRegionalSettingsWhileRegistered)
{
    PageContext context;
    {
        const TRKFunctionLibrary library;
        // The registration is scoped to this block; leaving it unregisters the library, which the
        // throw after the block relies on.
        const FunctionLibraryRegistration registration(library);
        const QLocale system = QLocale::system();
        EXPECT_EQ(call(QStringLiteral("CURRENCYSTRING()"), context).toString(), system.currencySymbol());
        // Mixed case still finds DECIMALSEPARATOR, and only the first character of the locale's
        // separator is compared.
        EXPECT_EQ(call(QStringLiteral("DecimalSeparator()"), context).toString(), system.decimalPoint().left(1));
        // A bare name without parentheses is still called as a function.
        EXPECT_EQ(call(QStringLiteral("THOUSANDSEPARATOR"), context).toString(), system.groupSeparator().left(1));
        EXPECT_EQ(call(QStringLiteral("LONGDATEFORMAT()"), context).toString(), system.dateFormat(QLocale::LongFormat));
        EXPECT_EQ(call(QStringLiteral("SHORTDATEFORMAT()"), context).toString(), system.dateFormat(QLocale::ShortFormat));
        EXPECT_EQ(call(QStringLiteral("SHORTTIMEFORMAT()"), context).toString(), system.timeFormat(QLocale::ShortFormat));
        EXPECT_EQ(call(QStringLiteral("TIMEAMSTRING()"), context).toString(), system.amText());
        EXPECT_EQ(call(QStringLiteral("TIMEPMSTRING()"), context).toString(), system.pmText());
        // The integer-valued functions are compared as long long with the regional helpers for the
        // same locale.
        EXPECT_EQ(call(QStringLiteral("CURRENCYDECIMALS()"), context).toLongLong(), regional::CurrencyDecimals(system));
        EXPECT_EQ(call(QStringLiteral("CURRENCYFORMAT()"), context).toLongLong(), regional::CurrencyFormat(system));
        EXPECT_EQ(call(QStringLiteral("NEGCURRFORMAT()"), context).toLongLong(), regional::NegativeCurrencyFormat(system));
        EXPECT_EQ(call(QStringLiteral("DATESEPARATOR()"), context).toString(), regional::DateSeparator(system));
        EXPECT_EQ(call(QStringLiteral("TIMESEPARATOR()"), context).toString(), regional::TimeSeparator(system));

        EXPECT_EQ(context.newPages, 0);
        // NEWPAGENOW answers 0 and calls newPageNow() on the context exactly once.
        EXPECT_EQ(call(QStringLiteral("NEWPAGENOW()"), context).toLongLong(), 0);
        EXPECT_EQ(context.newPages, 1);
    }
    // The same text that worked inside the block now throws, since no library is registered.
    EXPECT_THROW(call(QStringLiteral("NEWPAGENOW()"), context), EExpressionError);
}

// An expression finds the program's functions when it runs, not when it was read: one
// read before the library is registered runs its functions while the library is, and
// fails as a call of an unknown function once it is gone, as an unknown name always does.
TEST(TRKFunctionLibrary, ExpressionsReadBeforehandFindTheFunctionsRegisteredWhenTheyRun)
{
    PageContext context;
    // All three are parsed with no library registered, so parsing does not reject names it cannot
    // find yet.
    const Expression call = Expression::parse(QStringLiteral("UPPERCASE('a') + CURRENCYSTRING()"), QStringLiteral("Memo1"));
    const Expression name = Expression::parse(QStringLiteral("'a' + DATESEPARATOR"), QStringLiteral("Memo1"));
    const Expression unknown = Expression::parse(QStringLiteral("UPPERCASE('a') + NOSUCHFUNCTION()"), QStringLiteral("Memo1"));
    // Yields the error message, or the "(no failure)" sentinel when evaluation succeeds.
    const auto failure = [&](const Expression& expression) {
        try {
            expression.evaluate(context);
        } catch (const EExpressionError& error) {
            return error.message();
        }
        return QStringLiteral("(no failure)");
    };
    const QString unknownCall = failure(unknown);
    EXPECT_TRUE(unknownCall.contains(QStringLiteral("unknown function NOSUCHFUNCTION"))) << qPrintable(unknownCall);
    // Before registration, UPPERCASE still works but CURRENCYSTRING is reported unknown.
    EXPECT_TRUE(failure(call).contains(QStringLiteral("unknown function CURRENCYSTRING"))) << qPrintable(failure(call));
    {
        const TRKFunctionLibrary library;
        const FunctionLibraryRegistration registration(library);
        const QLocale system = QLocale::system();
        // The same parsed expression now succeeds, e.g. "A" followed by the system currency
        // symbol.
        EXPECT_EQ(call.evaluate(context).toString(), QStringLiteral("A") + system.currencySymbol());
        EXPECT_EQ(name.evaluate(context).toString(), QStringLiteral("a") + regional::DateSeparator(system));
        // Registering a library does not change the failure of a name it does not define.
        EXPECT_EQ(failure(unknown), unknownCall);
    }
    // After unregistering, an expression parsed earlier fails with the same message as one parsed
    // fresh.
    EXPECT_EQ(failure(call), failure(Expression::parse(QStringLiteral("UPPERCASE('a') + CURRENCYSTRING()"), QStringLiteral("Memo1"))));
    EXPECT_TRUE(failure(call).contains(QStringLiteral("unknown function CURRENCYSTRING"))) << qPrintable(failure(call));
    // The bare name fails too, though its message is not pinned.
    EXPECT_NE(failure(name), QStringLiteral("(no failure)"));
}

// One locale name with the values the five regional helpers should give for it.
struct RegionalCase
{
    const char* locale;
    int currencyDecimals, currencyFormat, negativeCurrencyFormat;
    const char* dateSeparator;
    const char* timeSeparator;
};

class RegionalSettings : public ::testing::TestWithParam<RegionalCase>
{
};

TEST_P(RegionalSettings, ReadFromTheLocalesFormats)
{
    const RegionalCase& expected = GetParam();
    const QLocale locale(QString::fromLatin1(expected.locale));
    // On mismatch, the locale's formatted currency string is printed to show the format behind the
    // value.
    EXPECT_EQ(regional::CurrencyDecimals(locale), expected.currencyDecimals) << locale.toCurrencyString(1.0).toStdString();
    EXPECT_EQ(regional::CurrencyFormat(locale), expected.currencyFormat) << locale.toCurrencyString(1.0).toStdString();
    EXPECT_EQ(regional::NegativeCurrencyFormat(locale), expected.negativeCurrencyFormat)
        << locale.toCurrencyString(-1.0).toStdString();
    EXPECT_EQ(regional::DateSeparator(locale).toStdString(), expected.dateSeparator);
    EXPECT_EQ(regional::TimeSeparator(locale).toStdString(), expected.timeSeparator);
}

// Instances are named after their locale string, e.g. "RegionalSettings/en_US".
INSTANTIATE_TEST_SUITE_P(Locales, RegionalSettings,
                         ::testing::Values(RegionalCase{"en_US", 2, 0, 0, "/", ":"},
                                           RegionalCase{"de_DE", 2, 3, 8, ".", ":"},
                                           RegionalCase{"fr_FR", 2, 3, 15, "/", ":"},
                                           RegionalCase{"ja_JP", 0, 0, 0, "/", ":"},
                                           RegionalCase{"fi_FI", 2, 3, 8, ".", "."}),
                         [](const ::testing::TestParamInfo<RegionalCase>& info) {
                             return std::string(info.param.locale);
                         });
