#pragma once

// The text of a text object: literal text with expressions inside "[...]", for example
//   "Roll [frDBRolls."RollNumber"], page [PAGE#] of [TOTALPAGES]".
// A "]" inside quotes or inside nested brackets does not end an expression. Parsing
// throws EExpressionError naming the object and the line and column of the fault;
// expanding evaluates each expression and shows its value in the object's format.
//
// Immutable once parsed; any thread with a context of that thread.

#include "reports/expressions/Expression.h"
#include "reports/model/ReportModel.h"

#include <QList>
#include <QLocale>
#include <QString>

class TextTemplate
{
public:
    TextTemplate() = default;
    static TextTemplate parse(const QString& text, const QString& owner);

    bool hasExpressions() const;
    QString expand(ExpressionContext& context, const DisplayFormat& format, const QLocale& locale) const;
    QList<const Expression*> expressions() const;

private:
    struct Part
    {
        QString literal;
        Expression expression;  // empty for a literal part
    };
    QList<Part> m_parts;
};
