/*
 * Checks expression text with the report engine's own parsers and hosts the modal dialog that
 * edits it. The constructor builds the generated form, fills the data tree from the report and
 * connects every text change to recheck. Recheck stores the verdict in m_check, which check()
 * returns, enables OK only on success and marks the faulting character. Items chosen in the data
 * tree go through insert, which puts them at the cursor. setQueryFields hands a field lister to
 * the tree and rebuilds it from the dialog's own copy of the report.
 */
#include "app/reports/ExpressionEditor.h"

#include "ui_ExpressionEditor.h"

#include "app/reports/DesignerDataTree.h"
#include "app/widgets/DialogButtons.h"
#include "reports/expressions/Expression.h"
#include "reports/ReportErrors.h"
#include "reports/expressions/TextTemplate.h"

#include <QPushButton>
#include <QTextBlock>

// A template always goes to the template parser and an Expression always to the expression parser;
// an OptionalExpression is parsed only when it has non-blank text, so blank text passes as
// "nothing".
ExpressionCheck CheckExpression(const QString& text, ExpressionKind kind, const QString& owner)
{
    ExpressionCheck check;
    try {
        if (kind == ExpressionKind::Template)
            TextTemplate::parse(text, owner);
        else if (kind == ExpressionKind::Expression || !text.trimmed().isEmpty())
            Expression::parse(text, owner);
    } catch (const EExpressionError& error) {
        check.ok = false;
        check.message = error.message();
        // Line and column are clamped to at least 1, so recheck's "line - 1" and "column - 1"
        // never go negative; a parser position of 0 marks the first line or character.
        check.line = qMax(1, error.line());
        check.column = qMax(1, error.column());
    }
    return check;
}

ExpressionEditor::ExpressionEditor(const QString& text, ExpressionKind kind, const QString& owner,
                                   const Report& report, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_owner(owner)
    , m_report(report)
    , m_ui(std::make_unique<Ui::ExpressionEditor>())
{
    m_ui->setupUi(this);
    // The title names the owner, so an edit of a text object with the name "Memo1" shows "Text of
    // Memo1".
    setWindowTitle(kind == ExpressionKind::Template ? tr("Text of %1").arg(owner) : tr("Expression of %1").arg(owner));
    setAccessibleName(windowTitle());
    m_ui->edtExpression->setAccessibleName(kind == ExpressionKind::Template ? tr("Text") : tr("Expression"));
    // The text gets the larger share of the width.
    m_ui->splitter->setStretchFactor(0, 3);
    m_ui->splitter->setStretchFactor(1, 2);

    // The tree is shown from the report passed in; setQueryFields shows it again from m_report,
    // the editor's own copy.
    m_ui->dataTree->showReport(report);
    connect(m_ui->dataTree, &DesignerDataTree::insertRequested, this, &ExpressionEditor::insert);

    SetUpOkCancel(m_ui->btnsDialog, this);

    // Connected before setText, so loading the initial text is checked too; setText also calls
    // recheck itself, so the verdict is set even where no change signal fires.
    connect(m_ui->edtExpression, &QPlainTextEdit::textChanged, this, &ExpressionEditor::recheck);
    setText(text);
}

ExpressionEditor::~ExpressionEditor() = default;

DesignerDataTree* ExpressionEditor::dataTree() const
{
    return m_ui->dataTree;
}

QString ExpressionEditor::text() const
{
    return m_ui->edtExpression->toPlainText();
}

void ExpressionEditor::setText(const QString& text)
{
    m_ui->edtExpression->setPlainText(text);
    // With the cursor at the end, typing continues the existing text.
    m_ui->edtExpression->moveCursor(QTextCursor::End);
    recheck();
}

void ExpressionEditor::setQueryFields(std::function<QStringList(const ReportQuery&)> fields)
{
    m_ui->dataTree->setQueryFields(std::move(fields));
    m_ui->dataTree->showReport(m_report);
}

void ExpressionEditor::recheck()
{
    m_check = CheckExpression(text(), m_kind, m_owner);
    // OK follows the verdict, so accept can only happen while the text parses.
    m_ui->btnsDialog->button(QDialogButtonBox::Ok)->setEnabled(m_check.ok);
    QList<QTextEdit::ExtraSelection> marks;
    if (m_check.ok) {
        m_ui->lblCheck->setText(tr("The expression is correct."));
    } else {
        m_ui->lblCheck->setText(m_check.message);
        // The character at the fault, underlined in red; at the end, the last one.
        const QTextBlock block = m_ui->edtExpression->document()->findBlockByNumber(m_check.line - 1);
        if (block.isValid()) {
            QTextCursor cursor(block);
            // block.length() counts the block's separator, so "a+b" has length 4 and its last
            // character sits at 2; a fault at column 10 gives min(9, 2) = 2 and marks "b", so a
            // fault past the end marks the last character.
            const int at = qMin(m_check.column - 1, qMax(0, block.length() - 2));
            cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, at);
            cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
            QTextEdit::ExtraSelection mark;
            mark.cursor = cursor;
            mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            mark.format.setUnderlineColor(Qt::red);
            mark.format.setBackground(QColor(255, 220, 220));
            marks << mark;
        }
    }
    // The label's accessible name follows its text, so assistive tools read the current verdict.
    m_ui->lblCheck->setAccessibleName(m_ui->lblCheck->text());
    // An empty list clears the mark of an earlier fault once the text parses.
    m_ui->edtExpression->setExtraSelections(marks);
}

void ExpressionEditor::insert(const QString& text)
{
    // In a text object's text a name stands in brackets, unless the cursor is inside some.
    QString inserted = text;
    if (m_kind == ExpressionKind::Template) {
        const QString before = m_ui->edtExpression->toPlainText().left(m_ui->edtExpression->textCursor().position());
        // Counting brackets before the cursor: "Total [Sum(" has one "[" and no "]", so the name
        // goes in bare; "[A] and " has one of each, so it goes in as "[name]".
        if (before.count(QLatin1Char('[')) <= before.count(QLatin1Char(']')))
            inserted = QLatin1Char('[') + text + QLatin1Char(']');
    }
    m_ui->edtExpression->insertPlainText(inserted);
    // Focus goes back to the text, so typing continues after a click in the tree.
    m_ui->edtExpression->setFocus();
}
