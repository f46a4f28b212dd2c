/*
 * Evaluator walks a parsed tree recursively against an ExpressionContext, living for a single
 * evaluate call with the expression kept for located failures. A single name is tried as a
 * variable, then as a function with no arguments, then as a field. Binary chains fold from left to
 * right, and AND and OR stop at the first operand that decides them. Failures from value
 * operations and functions are passed on through Expression::fail at the node's or operator's
 * position, so the message carries the column.
 */
#include "reports/expressions/Expression.h"

#include "reports/ReportErrors.h"
#include "reports/expressions/ReportFunctions.h"
#include "reports/ReportTexts.h"
#include "reports/expressions/ReportValue.h"

namespace {

using Node = ExpressionNode;

class Evaluator
{
public:
    Evaluator(const Expression& expression, ExpressionContext& context) : m_expression(expression), m_context(context)
    {
    }

    QVariant evaluate(const Node& node)
    {
        switch (node.kind) {
        case Node::Kind::Literal:
            return node.literal;
        case Node::Kind::Name:
            return name(node);
        case Node::Kind::Call:
            return call(node);
        case Node::Kind::Aggregate:
            return m_context.aggregate(node);
        case Node::Kind::Unary: {
            const QVariant value = evaluate(*node.children[0]);
            // op is -1 for a minus sign; a plus sign returns the operand unchanged, without
            // converting it, so +'a' is 'a'.
            return node.op < 0 ? located(node.position, [&] { return Negate(value); }) : value;
        }
        case Node::Kind::Binary: {
            // The value accumulates in place: for 10 - 2 - 3 the children are 10, 2, 3 with links
            // Subtract, Subtract, giving 8 and then 5.
            QVariant value = evaluate(*node.children[0]);
            for (std::size_t i = 1; i < node.children.size(); ++i) {
                const QVariant right = evaluate(*node.children[i]);
                const Node::Link& link = node.links[i - 1];
                // Each step's failure is told at that step's own operator, not at the start of the
                // chain.
                located(link.position, [&] { ComputeInto(static_cast<ValueOperator>(link.op), value, right); });
            }
            return value;
        }
        // Both stop at the first operand that decides them, as "a AND b" skips b when a is false.
        case Node::Kind::And:
            for (const auto& child : node.children) {
                if (!ToBoolean(evaluate(*child)))
                    return false;
            }
            return true;
        case Node::Kind::Or:
            for (const auto& child : node.children) {
                if (ToBoolean(evaluate(*child)))
                    return true;
            }
            return false;
        case Node::Kind::Not:
            return !ToBoolean(evaluate(*node.children[0]));
        case Node::Kind::Comparison: {
            const QVariant left = evaluate(*node.children[0]);
            const QVariant right = evaluate(*node.children[1]);
            // A comparison node always has exactly two children, since the parser builds at most
            // one comparison per operand.
            return Compare(static_cast<Comparison>(node.op), left, right);
        }
        }
        // Reached only for a kind outside the enumeration; gives null.
        return {};
    }

private:
    // A value's own failure (a division by zero) told at the operator.
    template <class F>
    auto located(int position, F compute) -> decltype(compute())
    {
        // Turns an EExpressionError from the computation into one at the given position; fail
        // never returns, so there is no return after the catch.
        try {
            return compute();
        } catch (const EExpressionError& error) {
            m_expression.fail(position, error.message());
        }
    }

    // A single name is a variable, else a function without arguments (DATE), else a
    // field of the context; dotted names are fields.
    QVariant name(const Node& node)
    {
        QVariant value;
        if (node.path.size() == 1) {
            // Variables come first, so a report variable hides a standard function of the same
            // name.
            if (m_context.variable(node.path[0], value))
                return value;
            // A function needing arguments is skipped here, and the name falls through to the
            // field lookup.
            if (const ReportFunction* function = functionOf(node, node.path[0]); function && function->minArguments == 0)
                return function->call({}, m_context);
        }
        // A one-part path also reaches the context; ReportData::field rejects paths shorter than
        // two parts.
        if (m_context.field(node.path, value))
            return value;
        m_expression.fail(node.position, RKText(rktext::UnknownName).arg(node.path.join(QLatin1Char('.'))));
    }

    // The standard library is searched first, so a function found there when parsed is
    // the one a lookup now would find.
    static const ReportFunction* functionOf(const Node& node, const QString& name)
    {
        // The standard function cached at parse time is used when there is one; otherwise the name
        // is looked up now, since the program's functions can change between parse and evaluation.
        return node.standard ? node.standard : FindReportFunction(name);
    }

    QVariant call(const Node& node)
    {
        const ReportFunction* function = functionOf(node, node.name);
        // Unknown functions are caught here rather than when parsed, for the same reason.
        if (!function)
            m_expression.fail(node.position, RKText(rktext::UnknownFunction).arg(node.name));
        const int count = static_cast<int>(node.children.size());
        if (count < function->minArguments || count > function->maxArguments) {
            // The allowed count is shown as "2", or as a range such as "1-3".
            const QString allowed = function->minArguments == function->maxArguments
                                        ? QString::number(function->minArguments)
                                        : QStringLiteral("%1-%2").arg(function->minArguments).arg(function->maxArguments);
            m_expression.fail(node.position, RKText(rktext::WrongArgumentCount).arg(node.name, allowed));
        }
        // IF evaluates only the chosen branch, with the argument count already checked, so IF(X =
        // 0, 0, 1 / X) does not divide by zero.
        if (node.name == QLatin1String("IF"))
            return evaluate(*node.children[ToBoolean(evaluate(*node.children[0])) ? 1 : 2]);
        QVariantList arguments;
        // Every other function receives all its arguments evaluated first, in order.
        for (const auto& child : node.children)
            arguments.append(evaluate(*child));
        try {
            return function->call(arguments, m_context);
        } catch (const EExpressionError& error) {
            m_expression.fail(node.position, error.message());
        }
    }

    const Expression& m_expression;
    ExpressionContext& m_context;
};

}  // namespace

QVariant Expression::evaluate(ExpressionContext& context) const
{
    // An empty expression evaluates to null.
    if (!m_root)
        return {};
    return Evaluator(*this, context).evaluate(*m_root);
}

QVariant Expression::evaluate(const ExpressionNode& node, ExpressionContext& context) const
{
    // The node must belong to this expression's tree, so that its positions refer to this text.
    return Evaluator(*this, context).evaluate(node);
}
