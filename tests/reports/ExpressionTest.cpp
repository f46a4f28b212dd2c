/*
 * Tests the report expression language and text templates end to end. Each case parses an
 * expression or a bracketed text for the object "Memo1", evaluates it against SampleContext, and
 * compares either the result as C-locale text or the fault message. SampleContext answers field
 * and variable lookups from fixed values and turns each aggregate into its name and number, so no
 * database is needed. faultOf reduces a thrown EExpressionError to its message and marks any
 * message that does not name the line and column the error carries. Parameterised suites cover
 * values, the limits of 64-bit whole numbers, dates and faults; single tests cover formats,
 * nesting depth and very long operator chains.
 */
#include "reports/expressions/Expression.h"
#include "reports/ReportErrors.h"
#include "reports/expressions/ReportFunctions.h"
#include "reports/expressions/ReportValue.h"
#include "reports/expressions/TextTemplate.h"

#include <QDate>
#include <QHash>

#include <gtest/gtest.h>

namespace {

// Fields and variables of one roll and frame, as a report's data would give them.
class SampleContext : public ExpressionContext
{
public:
    // Looks the path up by its parts joined with dots and lower-cased, so DB.Frames.Lens and
    // db.frames.lens find the same entry. An absent name returns false before value is assigned.
    bool field(const QStringList& path, QVariant& value) override
    {
        const auto found = fields.constFind(path.join(QLatin1Char('.')).toLower());
        if (found == fields.cend())
            return false;
        value = *found;
        return true;
    }
    // Knows only PAGE#, in any case, and gives 3 for it; every other name reports as unknown.
    bool variable(const QString& name, QVariant& value) override
    {
        if (name.compare(QLatin1String("PAGE#"), Qt::CaseInsensitive) != 0)
            return false;
        value = qint64(3);
        return true;
    }
    // Returns the aggregate's name and number, e.g. SUM#0, in place of a count, so a test sees
    // which nodes the parser made and how it numbered them.
    QVariant aggregate(const ExpressionNode& node) override { return QStringLiteral("%1#%2").arg(node.name).arg(node.id); }
    // Only counts the calls; no page is made.
    void newPageNow() override { ++newPages; }

    // Keys are lower case because field() lower-cases the path it looks up. The comment holds a
    // null QVariant, which the cases below expect to read as empty text and as 0 in a sum.
    QHash<QString, QVariant> fields{
        {QStringLiteral("frdbrolls.rollnumber"), qint64(41)},
        {QStringLiteral("frdbrolls.photographer"), QStringLiteral("Ann")},
        {QStringLiteral("frdbrolls.comment"), QVariant()},
        {QStringLiteral("db.frames.lens"), QStringLiteral("50mm f/1.4")},
        {QStringLiteral("db.frames.date"), QDate(2024, 5, 17)},
    };
    int newPages = 0;
};

// Each call gets a fresh context, so no state carries from one case to the next. The result is
// rendered with QLocale::c(), so numbers use a dot as the decimal separator whatever the machine's
// locale.
QString evaluated(const QString& text)
{
    SampleContext context;
    return ToText(Expression::parse(text, QStringLiteral("Memo1")).evaluate(context), QLocale::c());
}

// The message, which must name the same line and column as the error carries for an
// editor to mark.
QString faultOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const EExpressionError& error) {
        // The place the message must contain. With a line above 0 it is "line L, column C: ";
        // otherwise it is ", column C: ", which matches the "Memo1, column 10: " form of a
        // one-line text.
        const QString place = error.line() > 0 ? QStringLiteral("line %1, column %2: ").arg(error.line()).arg(error.column())
                                               : QStringLiteral(", column %1: ").arg(error.column());
        // A message that does not name the error's own line and column comes back with those
        // numbers put in front, so the expected string no longer matches and the mismatch shows.
        if (!error.message().contains(place))
            return QStringLiteral("(line %1, column %2) ").arg(error.line()).arg(error.column()) + error.message();
        return error.message();
    }
    // Returned when run() throws nothing, so a case that expects a fault fails on this text
    // instead of passing.
    return QStringLiteral("(no fault)");
}

// One evaluation case: an expression and the C-locale text its value must render as.
struct Case
{
    const char* expression;
    const char* value;
};

class Evaluates : public ::testing::TestWithParam<Case>
{
};

TEST_P(Evaluates, ToItsValue)
{
    // The expression is streamed on failure because the test names are only indices.
    EXPECT_EQ(evaluated(QString::fromUtf8(GetParam().expression)).toStdString(), GetParam().value)
        << GetParam().expression;
}

// Worked values: "-7 MOD 3" keeps the sign of the left operand, giving -1. 3037000499 squared fits
// in 64 bits, while 3037000500 squared, in the fault list, does not. 2024-05-17 minus 2024-05-01
// is 16 days, and adding 15 days lands on 2024-06-01. Subtracting -2.9 moves the date 2 days,
// dropping the fraction.
INSTANTIATE_TEST_SUITE_P(
    Expressions, Evaluates,
    ::testing::Values(
        // Fields, quoted or not, and variables; names ignore case.
        Case{R"(frDBRolls."RollNumber")", "41"}, Case{"FRDBROLLS.rollnumber", "41"},
        Case{"DB.Frames.Lens", "50mm f/1.4"}, Case{"page#", "3"}, Case{R"(frDBRolls."Comment")", ""},
        // Arithmetic: whole numbers stay whole, division gives real numbers.
        Case{"1 + 2 * 3", "7"}, Case{"(1 + 2) * 3", "9"}, Case{"7 / 2", "3.5"}, Case{"7 DIV 2", "3"},
        Case{"-7 MOD 3", "-1"}, Case{"- -2", "2"}, Case{"2.5 * 2", "5"}, Case{"0.1 + 0.2", "0.3"},
        // At the ends of the whole numbers: exact up to them (one past them is a fault,
        // below); next to a real number they compute as real numbers.
        Case{"9223372036854775806 + 1", "9223372036854775807"},
        Case{"-9223372036854775807 - 1", "-9223372036854775808"},
        Case{"-(-9223372036854775807)", "9223372036854775807"},
        Case{"3037000499 * 3037000499", "9223372030926249001"},
        Case{"-4611686018427387904 * 2", "-9223372036854775808"},
        Case{"(-9223372036854775807 - 1) DIV 1", "-9223372036854775808"},
        Case{"(-9223372036854775807 - 1) MOD -1", "0"},
        Case{"(-9223372036854775807 - 1) / -1", "9.22337203685478e+18"},
        Case{"9223372036854775807 + 1.0", "9.22337203685478e+18"},
        Case{"-9223372036854775807 - 2.0", "-9.22337203685478e+18"},
        Case{"3037000500 * 3037000500.0", "9.22337203700025e+18"},
        Case{"-9223372036854775807 * -2.0", "1.84467440737096e+19"},
        Case{"9.5 DIV 2", "4"}, Case{"-9.5 MOD 4", "-1"},
        Case{"frDBRolls.RollNumber + 1", "42"}, Case{"frDBRolls.Comment + 1", "1"},
        // Texts join with anything; quotes doubled inside stand for themselves.
        Case{"'Roll ' + frDBRolls.RollNumber", "Roll 41"}, Case{"'it''s'", "it's"}, Case{R"("say ""hi""")", "say \"hi\""},
        // Comparisons and logic.
        Case{"1 < 2", "True"}, Case{"2 <= 1", "False"}, Case{"'abc' <> 'abd'", "True"}, Case{"10 = 10.0", "True"},
        Case{"'b' > 'a'", "True"}, Case{"NOT 1 = 2 AND (0 OR 1)", "True"},
        Case{"frDBRolls.Comment = ''", "True"},
        // IF evaluates only the branch it takes.
        Case{"IF(frDBRolls.RollNumber > 40, 'late', 1 / 0)", "late"}, Case{"if(0, 1, 'no')", "no"},
        // Dates: days apart, days added.
        Case{"DB.Frames.Date - STRTODATE('2024-05-01')", "16"},
        Case{"FORMATDATETIME('yyyy-MM-dd', DB.Frames.Date + 15)", "2024-06-01"},
        Case{"FORMATDATETIME('yyyy-MM-dd', DB.Frames.Date - -2.9)", "2024-05-19"},
        Case{"FORMATDATETIME('yyyy-MM-dd', DB.Frames.Date + 2913036)", "9999-12-31"},
        Case{"FORMATDATETIME('yyyy-MM-dd', DB.Frames.Date - 739022)", "0001-01-01"},
        Case{"YEAROF(DB.Frames.Date) * 100 + MONTHOF(DB.Frames.Date)", "202405"},
        Case{"DAYOF('2024-02-29')", "29"},
        // Texts and numbers.
        Case{"UPPERCASE(frDBRolls.Photographer)", "ANN"}, Case{"lowercase('ABC')", "abc"},
        Case{"TRIM('  a b  ')", "a b"}, Case{"LENGTH(DB.Frames.Lens)", "10"}, Case{"COPY('Nikon F100', 7, 4)", "F100"},
        Case{"COPY('abc', 0, 99)", "abc"}, Case{"POS('F', 'Nikon F100')", "7"}, Case{"POS('x', 'abc')", "0"},
        Case{"INT(-2.7)", "-2"}, Case{"FRAC(2.25)", "0.25"}, Case{"ROUND(2.5)", "3"}, Case{"ROUND(2.345, 2)", "2.35"},
        Case{"ABS(-4)", "4"}, Case{"MAXNUM(3, 8)", "8"}, Case{"MINNUM(3, 8)", "3"}, Case{"STRTOINT('12')", "12"},
        Case{"FORMATFLOAT('#,##0.00', 1234567.891)", "1,234,567.89"}, Case{"FORMATFLOAT('0.##', 2.5)", "2.5"},
        Case{"FORMATFLOAT('0.0 mm', 35)", "35.0 mm"}, Case{"FORMATFLOAT('000', 7)", "7"},
        Case{"STR(12) + STR(3)", "123"},
        // Aggregates are the context's to count; each has its number in the expression.
        Case{"SUM(frDBRolls.RollNumber) + COUNT(MasterData1) + MAX(1, MasterData1)", "SUM#0COUNT#1MAX#2"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

// The message shared by every whole-number overflow case; its ends are those of a signed 64-bit
// integer.
#define WHOLE_OVERFLOW "the whole number would lie outside -9223372036854775808 to 9223372036854775807"

// A text object's text and the whole fault message its expansion must throw.
struct FaultCase
{
    const char* text;   // a text object's text, with its expressions in brackets
    const char* fault;
};

class TextFault : public ::testing::TestWithParam<FaultCase>
{
};

// A fault names the object and the column (and the line in a text of several lines)
// where it lies in the object's text.
TEST_P(TextFault, NamesTheObjectAndTheColumn)
{
    // Parse and expand both run inside faultOf, so a fault at either stage is caught. Expand gets
    // an empty format and the C locale.
    const QString fault = faultOf([] {
        SampleContext context;
        TextTemplate::parse(QString::fromUtf8(GetParam().text), QStringLiteral("Memo1"))
            .expand(context, {}, QLocale::c());
    });
    EXPECT_EQ(fault.toStdString(), GetParam().fault) << GetParam().text;
}

// Columns count from 1 at the start of the object's text, brackets included. In "Roll [1 +]" the
// "]" at column 10 is where the expression ends too early. Overflows point at the operator: column
// 22 is the "+" after the 19 digits in "[9223372036854775807 + 1]", and column 2 is the unary
// minus in the last case.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextFault,
    ::testing::Values(
        FaultCase{"Roll [1 +]", "Memo1, column 10: the expression ends too early"},
        FaultCase{"Roll [1 + * 2]", "Memo1, column 11: unexpected \"*\""},
        FaultCase{"Roll [(1 + 2]", "Memo1, column 13: expected \")\""},
        FaultCase{"[1 2]", "Memo1, column 4: unexpected \"2\""},
        FaultCase{"Roll [frDBRolls.RollNumber", "Memo1, column 6: \"[\" is not closed by \"]\""},
        FaultCase{"[]", "Memo1, column 2: empty expression"},
        FaultCase{"['open]", "Memo1, column 2: the text in quotes is not closed"},
        FaultCase{"[1 + 'open] ]", "Memo1, column 6: the text in quotes is not closed"},
        FaultCase{"[1 ; 2]", "Memo1, column 4: unexpected \";\""},
        FaultCase{"[frDBRolls.]", "Memo1, column 12: expected a field name"},
        FaultCase{"[SUM(1, 2)]", "Memo1, column 9: expected the name of a data band"},
        FaultCase{"Roll\nno [frDBRolls.Nothing]", "Memo1, line 2, column 5: unknown name frDBRolls.Nothing"},
        FaultCase{"[1 + NOSUCH(2)]", "Memo1, column 6: unknown function NOSUCH"},
        FaultCase{"[UPPERCASE()]", "Memo1, column 2: UPPERCASE takes 1 arguments"},
        FaultCase{"[ROUND(1, 2, 3)]", "Memo1, column 2: ROUND takes 1-2 arguments"},
        FaultCase{"[1 + 10 / (5 - 5)]", "Memo1, column 9: division by zero"},
        FaultCase{"['a' - 'b']", "Memo1, column 6: texts can only be joined with +"},
        // Dates stay within the years a date field holds; whole-number division stays
        // within the whole numbers.
        FaultCase{"[DATE-(-9223372036854775807-1)]", "Memo1, column 6: the date would lie outside the years 1 to 9999"},
        FaultCase{"[DB.Frames.Date + 9223372036854775807]",
                  "Memo1, column 17: the date would lie outside the years 1 to 9999"},
        FaultCase{"[DB.Frames.Date + 2913037]", "Memo1, column 17: the date would lie outside the years 1 to 9999"},
        FaultCase{"[DB.Frames.Date - 739023]", "Memo1, column 17: the date would lie outside the years 1 to 9999"},
        FaultCase{"[DB.Frames.Date - 9223372036854775807 * 10.0]",
                  "Memo1, column 17: the date would lie outside the years 1 to 9999"},
        FaultCase{"[9223372036854775807 * 10.0 DIV 3]",
                  "Memo1, column 29: DIV and MOD take whole numbers of at most 19 digits"},
        FaultCase{"[7 MOD (0 - 9223372036854775807 * 10.0)]",
                  "Memo1, column 4: DIV and MOD take whole numbers of at most 19 digits"},
        // Whole numbers one past their ends, by each operator, told at the operator.
        FaultCase{"[9223372036854775807 + 1]", "Memo1, column 22: " WHOLE_OVERFLOW},
        FaultCase{"[frDBRolls.RollNumber + 9223372036854775807]", "Memo1, column 23: " WHOLE_OVERFLOW},
        FaultCase{"[-9223372036854775807 - 2]", "Memo1, column 23: " WHOLE_OVERFLOW},
        FaultCase{"[1 - (-9223372036854775807 - 1)]", "Memo1, column 4: " WHOLE_OVERFLOW},
        FaultCase{"[3037000500 * 3037000500]", "Memo1, column 13: " WHOLE_OVERFLOW},
        FaultCase{"[-4611686018427387904 * -2]", "Memo1, column 23: " WHOLE_OVERFLOW},
        FaultCase{"[(-9223372036854775807 - 1) DIV -1]", "Memo1, column 29: " WHOLE_OVERFLOW},
        FaultCase{"[-(-9223372036854775807 - 1)]", "Memo1, column 2: " WHOLE_OVERFLOW}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::to_string(info.index); });

}  // namespace

// One text mixes plain words with four expressions. A Number format given to expand changes only
// the numbers, so 41 and 3.5 become 41.00 and 3.50, while Ann and the quoted "[x]" stay as they
// are. The "]" inside quotes does not end its expression.
TEST(TextTemplate, ExpandsEveryExpressionInItsFormat)
{
    SampleContext context;
    const TextTemplate text = TextTemplate::parse(
        QStringLiteral("Roll [frDBRolls.RollNumber] by [frDBRolls.Photographer] ['[x]'], [7 / 2]"),
        QStringLiteral("Memo1"));
    EXPECT_EQ(text.expand(context, {}, QLocale::c()), QStringLiteral("Roll 41 by Ann [x], 3.5"));
    EXPECT_EQ(text.expand(context, {FormatKind::Number, QStringLiteral("0.00")}, QLocale::c()),
              QStringLiteral("Roll 41.00 by Ann [x], 3.50"));
    // A date field with a Date format renders in that pattern. An empty object name is accepted by
    // parse.
    EXPECT_EQ(TextTemplate::parse(QStringLiteral("[DB.Frames.Date]"), {})
                  .expand(context, {FormatKind::Date, QStringLiteral("dd.MM.yyyy")}, QLocale::c()),
              QStringLiteral("17.05.2024"));
    // A text without brackets parses to no expressions.
    EXPECT_FALSE(TextTemplate::parse(QStringLiteral("plain"), {}).hasExpressions());
}

TEST(Expression, DeepNestingIsAFaultNotACrash)
{
    // 5000 nested brackets must fail while parsing, at column 201, the 201st opening bracket,
    // rather than recursing that deep.
    const QString deep = QString(5000, QLatin1Char('(')) + QStringLiteral("1") + QString(5000, QLatin1Char(')'));
    EXPECT_EQ(faultOf([&] { Expression::parse(deep, QStringLiteral("Memo1")); }).toStdString(),
              "Memo1, column 201: the expression is nested too deeply");
    // A run of 5000 unary minuses must also fault; only the presence of a fault is checked, not
    // its text.
    const QString negations = QString(5000, QLatin1Char('-')) + QStringLiteral("1");
    EXPECT_NE(faultOf([&] { Expression::parse(negations, QStringLiteral("Memo1")); }), QStringLiteral("(no fault)"));
}

// A run of operators is a flat chain, not a tree as deep as the run is long: a hundred
// thousand terms are parsed, evaluated and freed without a deep recursion (which ran off
// the end of the stack at a few thousand).
TEST(Expression, AHundredThousandTermsEvaluate)
{
    // A chain holds kTerms-1 copies of term, each followed by op, then last. The subtraction chain
    // gives 41 minus 99998 times 41, minus 0, which is -4099877. The 99999 factors of -1, times 1,
    // give -1.
    struct Chain
    {
        const char* term;
        const char* op;
        const char* last;  // the final term, in place of the last `term`
        const char* value;
    };
    const Chain chains[] = {
        {"1", "+", "1", "100000"},         {"-1", "*", "1", "-1"},
        {"frDBRolls.RollNumber", "-", "0", "-4099877"},
        {"1", " AND ", "0", "False"},      {"0", " OR ", "1", "True"},
        {"''", "+", "'a'", "a"},
    };
    constexpr int kTerms = 100000;
    // Each chain is wrapped in brackets as a text template and expanded with a fresh context.
    for (const Chain& chain : chains) {
        QString text = QStringLiteral("[");
        for (int i = 1; i < kTerms; ++i)
            text += QLatin1String(chain.term) + QLatin1String(chain.op);
        text += QLatin1String(chain.last) + QLatin1Char(']');
        SampleContext context;
        const QString value =
            TextTemplate::parse(text, QStringLiteral("Memo1")).expand(context, {}, QLocale::c());
        EXPECT_EQ(value.toStdString(), chain.value) << chain.term << chain.op;
    }
    // The last of many operators is still told at its own column.
    const QString sum = QStringLiteral("[") + QStringLiteral("1+").repeated(kTerms) + QStringLiteral("1/0]");
    EXPECT_EQ(faultOf([&] {
                  SampleContext context;
                  TextTemplate::parse(sum, QStringLiteral("Memo1")).expand(context, {}, QLocale::c());
              }).toStdString(),
              "Memo1, column 200003: division by zero");
}

// With the German locale the pattern's "," and "." stand for grouping and decimals and print as
// "." and ",". In the C locale, 2.5 with the pattern "0" prints as 3.
TEST(ReportValue, NumbersInPatternsUseTheLocalesSeparators)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(FormatNumber(1234.5, QStringLiteral("#,##0.00"), german), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormatNumber(1234.5, QStringLiteral("0.0"), german), QStringLiteral("1234,5"));
    EXPECT_EQ(FormatNumber(2.5, QStringLiteral("0"), QLocale::c()), QStringLiteral("3"));
}
