/*
 * A recursive-descent parser turns expression text into an ExpressionNode tree. Parser keeps one
 * token of lookahead in m_token, which advance() reads from offset m_next. Precedence runs from
 * OR, the loosest, through AND, NOT, comparison, addition and multiplication down to signs and
 * primaries. parseChain gathers operators of one level into flat chain nodes, and DepthGuard
 * bounds the true nesting. Faults go through Expression::fail, which turns character positions
 * into the owner's line and column, and aggregates get ids in the order they are parsed.
 */
#include "reports/expressions/Expression.h"

#include "reports/ReportErrors.h"
#include "reports/expressions/ReportFunctions.h"
#include "reports/ReportTexts.h"
#include "reports/expressions/ReportValue.h"

#include <optional>

namespace {

using Node = ExpressionNode;
using NodePtr = std::unique_ptr<ExpressionNode>;

// Deeper nesting than any report needs; it keeps the recursion of a hostile text off
// the end of the stack. Only brackets, calls, signs and NOT nest: a run of operators of
// one precedence is a flat chain, however long.
constexpr int kMaxDepth = 200;

struct Token
{
    // One lexical unit: QuotedName is text in double quotes, and position is the offset in the
    // expression where the token starts.
    enum class Kind { End, Number, Text, QuotedName, Name, Symbol };
    Kind kind = Kind::End;
    QString text;     // names upper case in `upper`, symbols as written
    QString upper;
    QVariant value;
    int position = 0;
};

class Parser
{
public:
    Parser(const Expression& expression, const QString& text) : m_expression(expression), m_text(text)
    {
        // Reads the first token, so that m_token always holds the current lookahead.
        advance();
    }

    NodePtr parseAll()
    {
        // Empty or all-blank text fails before any parsing.
        if (m_token.kind == Token::Kind::End)
            fail(m_token.position, RKText(rktext::EmptyExpression));
        NodePtr root = parseOr();
        // Text left over after a complete expression fails at the first extra token: "1 2" fails
        // at "2".
        if (m_token.kind != Token::Kind::End)
            failUnexpected();
        return root;
    }

    int aggregates() const { return m_aggregates; }

private:
    [[noreturn]] void fail(int position, const QString& reason) const { m_expression.fail(position, reason); }

    [[noreturn]] void failUnexpected() const
    {
        if (m_token.kind == Token::Kind::End)
            fail(m_token.position, RKText(rktext::UnexpectedEnd));
        // m_length covers the whole token, so "<>" is quoted with both characters.
        fail(m_token.position, RKText(rktext::UnexpectedToken).arg(m_text.mid(m_token.position, qMax(1, m_length))));
    }

    bool isSymbol(const char* symbol) const
    {
        return m_token.kind == Token::Kind::Symbol && m_token.text == QLatin1String(symbol);
    }
    bool isKeyword(const char* keyword) const
    {
        return m_token.kind == Token::Kind::Name && m_token.upper == QLatin1String(keyword);
    }
    void expect(const char* symbol)
    {
        if (!isSymbol(symbol)) {
            if (m_token.kind == Token::Kind::End)
                fail(m_token.position, RKText(rktext::ExpectedToken).arg(QStringLiteral("\"%1\"").arg(QLatin1String(symbol))));
            failUnexpected();
        }
        advance();
    }

    void advance()
    {
        const qsizetype size = m_text.size();
        qsizetype i = m_next;
        // Whitespace is skipped first, so the End token's position is the text length.
        while (i < size && m_text[i].isSpace())
            ++i;
        m_token = Token();
        m_token.position = static_cast<int>(i);
        // Reset to 1 so that a fault raised while the token is read quotes one character.
        m_length = 1;
        if (i >= size) {
            m_next = i;
            return;
        }
        const QChar c = m_text[i];
        if (c.isDigit()) {
            qsizetype end = i;
            while (end < size && m_text[end].isDigit())
                ++end;
            bool real = false;
            // A decimal part is taken only when a digit follows the dot, so "3.x" is the number 3
            // followed by the symbol "."; numbers never carry a sign, and "-3" is a unary minus.
            if (end + 1 < size && m_text[end] == QLatin1Char('.') && m_text[end + 1].isDigit()) {
                real = true;
                for (++end; end < size && m_text[end].isDigit();)
                    ++end;
            }
            const QString digits = m_text.mid(i, end - i);
            bool whole = false;
            // Whole numbers become qint64; when toLongLong fails, e.g. on twenty nines, whole
            // stays false and the digits become a double, as a real always does.
            const qint64 number = real ? 0 : digits.toLongLong(&whole);
            m_token.kind = Token::Kind::Number;
            m_token.value = whole ? QVariant(number) : QVariant(digits.toDouble());
            m_next = end;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quote doubled inside stands for itself.
            QString text;
            qsizetype end = i + 1;
            // Runs to the matching quote; a doubled quote adds one quote, so 'it''s' gives it's,
            // and reaching the end first fails at the opening quote.
            for (;; ++end) {
                if (end >= size)
                    fail(static_cast<int>(i), RKText(rktext::UnclosedText));
                if (m_text[end] == c) {
                    if (end + 1 < size && m_text[end + 1] == c) {
                        text += c;
                        ++end;
                        continue;
                    }
                    break;
                }
                text += m_text[end];
            }
            // Double-quoted text becomes a QuotedName: a literal where a value stands, a part of
            // the path after a dot.
            m_token.kind = c == QLatin1Char('"') ? Token::Kind::QuotedName : Token::Kind::Text;
            m_token.value = text;
            m_token.text = text;
            m_next = end + 1;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype end = i;
            // Names may hold digits, underscores and '#', so PAGE# and LINE# are single names, but
            // they cannot begin with a digit or '#'.
            while (end < size && (m_text[end].isLetterOrNumber() || m_text[end] == QLatin1Char('_') ||
                                  m_text[end] == QLatin1Char('#')))
                ++end;
            m_token.kind = Token::Kind::Name;
            m_token.text = m_text.mid(i, end - i);
            // The upper-case copy serves keywords and function names; the text as written becomes
            // the parts of a path.
            m_token.upper = m_token.text.toUpper();
            m_next = end;
        } else {
            static const char* const twoCharacter[] = {"<>", "<=", ">="};
            m_token.kind = Token::Kind::Symbol;
            for (const char* symbol : twoCharacter) {
                // Two-character operators are tried first, so "<=" is not split into "<" and "=".
                if (QStringView(m_text).mid(i, 2) == QLatin1String(symbol)) {
                    m_token.text = QLatin1String(symbol);
                    m_next = i + 2;
                    m_length = 2;
                    return;
                }
            }
            // Any other character fails at once, at its own position.
            if (!QStringLiteral("+-*/=<>(),.").contains(c))
                fail(static_cast<int>(i), RKText(rktext::UnexpectedToken).arg(c));
            m_token.text = c;
            m_next = i + 1;
        }
        // For numbers, texts and names the length is the whole token, used when a fault quotes it.
        m_length = static_cast<int>(m_next - i);
    }

    NodePtr make(Node::Kind kind, int position)
    {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->position = position;
        return node;
    }

    NodePtr combine(Node::Kind kind, int op, NodePtr left, NodePtr right, int position)
    {
        // Builds a node of exactly two children, used for comparisons.
        NodePtr node = make(kind, position);
        node->op = op;
        node->children.push_back(std::move(left));
        node->children.push_back(std::move(right));
        return node;
    }

    // Operands of one precedence joined by its operators, as one flat chain node (or the
    // single operand alone). operatorHere() tells the operator at the current token, or
    // nothing where the chain ends.
    template <class Operand, class Operator>
    NodePtr parseChain(Node::Kind kind, Operand operand, Operator operatorHere)
    {
        // For a + b - c, the chain node is made at the first operator with children a, b, c and
        // links (Add at "+"), (Subtract at "-"); a lone operand is returned unwrapped.
        NodePtr first = operand();
        NodePtr chain;
        for (std::optional<int> op = operatorHere(); op; op = operatorHere()) {
            const int at = m_token.position;
            advance();
            if (!chain) {
                chain = make(kind, at);
                chain->children.push_back(std::move(first));
            }
            // Each link keeps its own operator's position, so the evaluator can report a failure
            // at the right operator.
            chain->links.push_back({*op, at});
            chain->children.push_back(operand());
        }
        return chain ? std::move(chain) : std::move(first);
    }

    struct DepthGuard
    {
        DepthGuard(Parser& parser, int position) : parser(parser)
        {
            // Counts the current nesting and fails past kMaxDepth at the position where the
            // too-deep part begins; the destructor gives the level back on the way out.
            if (++parser.m_depth > kMaxDepth)
                parser.fail(position, RKText(rktext::TooDeep));
        }
        ~DepthGuard() { --parser.m_depth; }
        Parser& parser;
    };

    NodePtr parseOr()
    {
        // Every bracket and every argument goes through parseOr, so this one guard counts them
        // all: "((1))" reaches depth 3.
        const DepthGuard guard(*this, m_token.position);
        return parseChain(Node::Kind::Or, [this] { return parseAnd(); },
                          [this] { return isKeyword("OR") ? std::optional<int>(0) : std::nullopt; });
    }

    NodePtr parseAnd()
    {
        return parseChain(Node::Kind::And, [this] { return parseNot(); },
                          [this] { return isKeyword("AND") ? std::optional<int>(0) : std::nullopt; });
    }

    NodePtr parseNot()
    {
        // NOT binds looser than a comparison, so NOT a = b is NOT (a = b); NOT NOT x nests.
        if (isKeyword("NOT")) {
            const DepthGuard guard(*this, m_token.position);
            NodePtr node = make(Node::Kind::Not, m_token.position);
            advance();
            node->children.push_back(parseNot());
            return node;
        }
        return parseComparison();
    }

    NodePtr parseComparison()
    {
        NodePtr left = parseAdditive();
        // At most one comparison is taken: in a < b < c the second "<" is left over and fails in
        // parseAll or at the closing bracket.
        static const std::pair<const char*, Comparison> comparisons[] = {
            {"=", Comparison::Equal},       {"<>", Comparison::NotEqual},         {"<", Comparison::Less},
            {"<=", Comparison::LessOrEqual}, {">", Comparison::Greater}, {">=", Comparison::GreaterOrEqual}};
        for (const auto& [symbol, comparison] : comparisons) {
            // Each token holds a whole operator, so "<" never matches the token "<=" and the order
            // of the table does not matter.
            if (isSymbol(symbol)) {
                const int at = m_token.position;
                advance();
                return combine(Node::Kind::Comparison, static_cast<int>(comparison), std::move(left),
                               parseAdditive(), at);
            }
        }
        return left;
    }

    NodePtr parseAdditive()
    {
        return parseChain(Node::Kind::Binary, [this] { return parseMultiplicative(); },
                          [this]() -> std::optional<int> {
                              if (isSymbol("+"))
                                  return static_cast<int>(ValueOperator::Add);
                              if (isSymbol("-"))
                                  return static_cast<int>(ValueOperator::Subtract);
                              return std::nullopt;
                          });
    }

    NodePtr parseMultiplicative()
    {
        return parseChain(Node::Kind::Binary, [this] { return parseUnary(); },
                          [this]() -> std::optional<int> {
                              if (isSymbol("*"))
                                  return static_cast<int>(ValueOperator::Multiply);
                              if (isSymbol("/"))
                                  return static_cast<int>(ValueOperator::Divide);
                              // DIV and MOD are words at the level of "*" and "/", so 7 DIV 2 * 3
                              // folds from the left to 9.
                              if (isKeyword("DIV"))
                                  return static_cast<int>(ValueOperator::IntegerDivide);
                              if (isKeyword("MOD"))
                                  return static_cast<int>(ValueOperator::Modulo);
                              return std::nullopt;
                          });
    }

    NodePtr parseUnary()
    {
        // A sign binds tighter than "*", so -a * b is (-a) * b, and "- -1" nests two unary nodes.
        if (isSymbol("-") || isSymbol("+")) {
            const DepthGuard guard(*this, m_token.position);
            NodePtr node = make(Node::Kind::Unary, m_token.position);
            node->op = isSymbol("-") ? -1 : 1;
            advance();
            node->children.push_back(parseUnary());
            return node;
        }
        return parsePrimary();
    }

    NodePtr parsePrimary()
    {
        const int at = m_token.position;
        switch (m_token.kind) {
        case Token::Kind::Number:
        case Token::Kind::Text:
        case Token::Kind::QuotedName: {
            // A quoted name standing alone is a literal, so "Lens" is the text Lens, not a field.
            NodePtr node = make(Node::Kind::Literal, at);
            node->literal = m_token.value;
            advance();
            return node;
        }
        case Token::Kind::Name:
            return parseName();
        case Token::Kind::Symbol:
            if (isSymbol("(")) {
                advance();
                // Brackets make no node of their own; the inner tree is returned as it is.
                NodePtr inner = parseOr();
                expect(")");
                return inner;
            }
            break;
        case Token::Kind::End:
            break;
        }
        // Anything else at the start of an operand, such as ")" or ",", fails here.
        failUnexpected();
    }

    NodePtr parseName()
    {
        const int at = m_token.position;
        const Token first = m_token;
        advance();
        // A name followed directly by "(" is a call, or an aggregate.
        if (isSymbol("("))
            return parseCall(first, at);
        NodePtr node = make(Node::Kind::Name, at);
        node->path << first.text;
        while (isSymbol(".")) {
            advance();
            // Parts after a dot may be bare or quoted, as in DB.Frames."Lens"; the first part is
            // always a bare name.
            if (m_token.kind != Token::Kind::Name && m_token.kind != Token::Kind::QuotedName) {
                if (m_token.kind == Token::Kind::End)
                    fail(m_token.position, RKText(rktext::ExpectedToken).arg(RKText(rktext::AFieldName)));
                failUnexpected();
            }
            node->path << m_token.text;
            advance();
        }
        // Only a one-part name can be a function without arguments, so only then is the standard
        // function looked up; null when there is none.
        if (node->path.size() == 1)
            node->standard = StandardReportFunctions().find(first.text);
        return node;
    }

    NodePtr parseCall(const Token& name, int at)
    {
        static const std::pair<const char*, AggregateKind> aggregates[] = {
            {"SUM", AggregateKind::Sum},     {"COUNT", AggregateKind::Count}, {"AVG", AggregateKind::Average},
            {"MIN", AggregateKind::Minimum}, {"MAX", AggregateKind::Maximum}};
        advance();  // "("
        for (const auto& [word, kind] : aggregates) {
            // Matched on the upper-case name before ordinary functions, so sum(x) is an aggregate
            // too, and no program function can take these names.
            if (name.upper == QLatin1String(word))
                return parseAggregate(kind, name.upper, at);
        }
        NodePtr node = make(Node::Kind::Call, at);
        node->name = name.upper;
        // Unknown names are accepted here and are only rejected when the call is evaluated.
        node->standard = StandardReportFunctions().find(name.upper);
        // F() has no children.
        if (!isSymbol(")")) {
            node->children.push_back(parseOr());
            while (isSymbol(",")) {
                advance();
                node->children.push_back(parseOr());
            }
        }
        expect(")");
        return node;
    }

    // SUM(x), SUM(x, Band), COUNT(), COUNT(Band): the band is a name, not a value.
    NodePtr parseAggregate(AggregateKind kind, const QString& word, int at)
    {
        NodePtr node = make(Node::Kind::Aggregate, at);
        node->aggregate = kind;
        node->name = word;
        // Ids count from 0 within one expression and are taken before the arguments, so in
        // SUM(SUM(x)) the outer one is 0 and the inner one 1.
        node->id = m_aggregates++;
        auto bandName = [&] {
            // The band must be a bare name; a quoted name or any other expression fails.
            if (m_token.kind != Token::Kind::Name)
                fail(m_token.position, RKText(rktext::ExpectedToken).arg(RKText(rktext::ABandName)));
            node->band = m_token.text;
            advance();
        };
        // COUNT takes only an optional band and no value; the other aggregates take a value and
        // then an optional band.
        if (kind == AggregateKind::Count) {
            if (!isSymbol(")"))
                bandName();
        } else {
            node->children.push_back(parseOr());
            if (isSymbol(",")) {
                advance();
                bandName();
            }
        }
        expect(")");
        return node;
    }

    const Expression& m_expression;
    const QString& m_text;
    Token m_token;
    qsizetype m_next = 0;
    int m_length = 1;
    int m_depth = 0;
    int m_aggregates = 0;
};

// Visits a node before its children and the children from left to right, which is the order the
// ids were given in.
void collectAggregates(const ExpressionNode& node, QList<const ExpressionNode*>& found)
{
    if (node.kind == ExpressionNode::Kind::Aggregate)
        found.append(&node);
    for (const auto& child : node.children)
        collectAggregates(*child, found);
}

}  // namespace

QString ExpressionFaultText(const QString& owner, int line, int column, const QString& reason)
{
    // A line above 0 selects the message that names the line.
    if (line > 0)
        return RKText(rktext::ExpressionFaultOnLine).arg(owner).arg(line).arg(column).arg(reason);
    return RKText(rktext::ExpressionFault).arg(owner).arg(column).arg(reason);
}

Expression Expression::parse(const QString& text, const QString& owner, int column, int line)
{
    Expression expression;
    // Filled in before parsing, because the parser's faults go through this object's fail(), which
    // reads text, owner, line and start.
    expression.m_text = text;
    expression.m_owner = owner;
    expression.m_line = line;
    expression.m_start = column;
    Parser parser(expression, text);
    // A fault throws out of here, so no half-parsed Expression is ever returned.
    expression.m_root = parser.parseAll();
    return expression;
}

void Expression::fail(int position, const QString& reason) const
{
    // Positions count from the expression's start; a line break inside it starts the
    // columns again.
    const QStringView before = QStringView(m_text).left(qBound(0, position, static_cast<int>(m_text.size())));
    const qsizetype lastBreak = before.lastIndexOf(QLatin1Char('\n'));
    int line = m_line;
    // Without a line break, the column is the start plus the offset: an expression at column 5
    // with a fault at offset 3 reports column 8.
    int column = m_start + position;
    if (lastBreak >= 0) {
        line = qMax(1, m_line) + static_cast<int>(before.count(QLatin1Char('\n')));
        column = static_cast<int>(position - lastBreak);
    }
    throw EExpressionError(ExpressionFaultText(m_owner, line, column, reason), line, column);
}

QList<const ExpressionNode*> Expression::aggregates() const
{
    QList<const ExpressionNode*> found;
    // An empty expression has no aggregates.
    if (m_root)
        collectAggregates(*m_root, found);
    return found;
}
