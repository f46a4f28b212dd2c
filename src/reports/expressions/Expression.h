#pragma once

// Report expressions: what stands inside "[...]" in a text object, a group's condition,
// a picture's file name, a variable's definition.
//
//   fields      frDBRolls."RollNumber", DB.Frames.Lens, Query1."Count"
//   variables   PAGE#, TOTALPAGES, LINE#, DATE, TIME, the report's own variables
//   operators   + - * / DIV MOD, = <> < <= > >=, AND OR NOT, ( )
//   literals    12, 2.5, 'text' ('' inside for a quote), "text"
//   calls       IF(c, a, b), UPPERCASE(s), FORMATFLOAT('0.00', x), CURRENCYSTRING(), ...
//   aggregates  SUM(x), SUM(x, MasterData1), COUNT(MasterData1), AVG, MIN, MAX
//
// Names of functions, variables and keywords ignore case. A parsed expression is an
// immutable tree, cheap to copy and safe to evaluate from any thread with a context of
// that thread. Parsing fails with EExpressionError naming the owner (the object) and
// the column of the fault.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

enum class AggregateKind { Sum, Count, Average, Minimum, Maximum };

struct ReportFunction;

struct ExpressionNode
{
    enum class Kind { Literal, Name, Call, Aggregate, Unary, Binary, And, Or, Not, Comparison };
    Kind kind = Kind::Literal;
    int position = 0;  // where the node starts, counted from 0 in the expression
    QVariant literal;
    QStringList path;   // Name: the dotted parts (one part: a variable or a function)
    QString name;       // Call: the function, upper case
    // Call, Name of one part: the standard function of that name, found once when parsed
    // rather than by name on every row; null for the program's functions, which come and
    // go with their libraries and are looked up when called.
    const ReportFunction* standard = nullptr;
    int op = 0;         // Comparison or the unary sign
    AggregateKind aggregate = AggregateKind::Sum;
    QString band;       // Aggregate: the data band whose rows count, or empty
    int id = -1;        // Aggregate: its number within the expression's owner
    std::vector<std::unique_ptr<ExpressionNode>> children;

    // Binary, And, Or: a chain of two or more operands combined from left to right, the
    // operator before children[i] being links[i - 1]; position is the first operator's.
    // A chain stays flat however long it is, so that a sum of a hundred thousand terms is
    // built, evaluated and destroyed without going a hundred thousand calls deep.
    struct Link
    {
        int op = 0;        // Binary: the ValueOperator
        int position = 0;  // where the operator stands
    };
    std::vector<Link> links;
};

// What an expression needs of the running report. Each lookup returns false when it
// does not know the name; the evaluator then tries the next kind of name.
class ExpressionContext
{
public:
    virtual ~ExpressionContext() = default;
    virtual bool field(const QStringList& path, QVariant& value) = 0;
    virtual bool variable(const QString& name, QVariant& value) = 0;
    // The current value of an aggregate (a node of kind Aggregate).
    virtual QVariant aggregate(const ExpressionNode& node) = 0;
    // Ends the page now and goes on at the top of a new one.
    virtual void newPageNow() = 0;
    // Something the user should know that does not stop the report.
    virtual void warn(const QString& /*warning*/) {}
};

class Expression
{
public:
    Expression() = default;
    // owner names the expression's object in messages; column is where the expression
    // starts in the owner's text (for the messages' columns), line its line there.
    static Expression parse(const QString& text, const QString& owner, int column = 1, int line = 0);

    bool isEmpty() const { return !m_root; }
    const QString& text() const { return m_text; }
    const QString& owner() const { return m_owner; }
    // Throws EExpressionError naming the owner and the column for what fails (an
    // unknown name, a division by zero).
    QVariant evaluate(ExpressionContext& context) const;
    // A part of this expression's tree alone (an aggregate's argument).
    QVariant evaluate(const ExpressionNode& node, ExpressionContext& context) const;
    // The aggregates inside, in the order of their ids, for the preparer to count.
    QList<const ExpressionNode*> aggregates() const;

    // A fault at a character of the expression (counted from 0), told at its column in
    // the owner's text.
    [[noreturn]] void fail(int position, const QString& reason) const;

private:
    QString m_text;
    QString m_owner;
    int m_line = 0;
    int m_start = 1;
    std::shared_ptr<const ExpressionNode> m_root;
};

// The message of a fault at a line (0: a text of one line) and column of an owner.
QString ExpressionFaultText(const QString& owner, int line, int column, const QString& reason);
