/*
 * Splits a text object's text into literal parts and bracketed expressions once, then rebuilds the
 * text at each printing. parse walks the text, using closingBracket to find the "]" matching each
 * "[" and locate to turn an index into the line and column given in errors and to each parsed
 * Expression. expand joins literals with the formatted values of the expressions. expressions
 * lists the parsed expressions in text order.
 */
#include "reports/expressions/TextTemplate.h"

#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"
#include "reports/expressions/ReportValue.h"

namespace {

struct Location
{
    int line;    // 0 when the text has one line
    int column;  // 1-based
};

Location locate(const QString& text, qsizetype index)
{
    const bool lines = text.contains(QLatin1Char('\n'));
    const QStringView before = QStringView(text).left(index);
    const qsizetype lastBreak = before.lastIndexOf(QLatin1Char('\n'));
    // The column counts from the last line break before index; with none, lastIndexOf gives -1, so
    // index 0 is column 1. Line stays 0 for a one-line text; otherwise it counts the breaks before
    // index, plus one.
    return {lines ? static_cast<int>(before.count(QLatin1Char('\n'))) + 1 : 0, static_cast<int>(index - lastBreak)};
}

// Where the expression that starts after the "[" at `open` ends: the index of its "]".
qsizetype closingBracket(const QString& text, qsizetype open, const QString& owner)
{
    // depth counts "[" opened inside the expression. A quote of either kind hides brackets until
    // the same quote character returns. Example: for "[a[1]]" with open 0, index 2 raises depth to
    // 1, index 4 lowers it to 0, and index 5 is returned.
    int depth = 0;
    QChar quote;
    qsizetype quoteStart = 0;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            quoteStart = i;
        } else if (c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char(']')) {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    // An open quote is the likelier fault: it hid the "]".
    const Location at = locate(text, quote.isNull() ? open : quoteStart);
    throw EExpressionError(ExpressionFaultText(owner, at.line, at.column,
                                               RKText(quote.isNull() ? rktext::UnclosedBracket : rktext::UnclosedText)),
                           at.line, at.column);
}

}  // namespace

TextTemplate TextTemplate::parse(const QString& text, const QString& owner)
{
    TextTemplate result;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('['), start);
        if (open < 0) {
            // The rest after the last "]", or the whole text when it has no "[", becomes one
            // literal; an empty text gives no parts.
            result.m_parts.append({text.mid(start), {}});
            break;
        }
        // No empty literal is kept between adjacent expressions.
        if (open > start)
            result.m_parts.append({text.mid(start, open - start), {}});
        const qsizetype close = closingBracket(text, open, owner);
        // The position is that of the expression's first character after "[", so errors inside it
        // point into the whole text.
        const Location at = locate(text, open + 1);
        result.m_parts.append({{}, Expression::parse(text.mid(open + 1, close - open - 1), owner, at.column, at.line)});
        start = close + 1;
    }
    return result;
}

bool TextTemplate::hasExpressions() const
{
    for (const Part& part : m_parts) {
        if (!part.expression.isEmpty())
            return true;
    }
    return false;
}

QString TextTemplate::expand(ExpressionContext& context, const DisplayFormat& format, const QLocale& locale) const
{
    // Most texts in a long report are one field: its value is the text, not a part of one.
    if (m_parts.size() == 1 && !m_parts[0].expression.isEmpty())
        return FormatValue(m_parts[0].expression.evaluate(context), format, locale);
    QString text;
    for (const Part& part : m_parts) {
        if (part.expression.isEmpty())
            text += part.literal;
        else
            text += FormatValue(part.expression.evaluate(context), format, locale);
    }
    return text;
}

// The pointers point into this template's parts and stay valid only while the template is
// unchanged and alive.
QList<const Expression*> TextTemplate::expressions() const
{
    QList<const Expression*> found;
    for (const Part& part : m_parts) {
        if (!part.expression.isEmpty())
            found.append(&part.expression);
    }
    return found;
}
