#include "app/reports/ExpressionEditor.h"

#include "app/reports/DesignerDataTree.h"
#include "reports/Expression.h"
#include "reports/ReportErrors.h"
#include "reports/TextTemplate.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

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
{
    setObjectName(QStringLiteral("ExpressionEditor"));
    setWindowTitle(kind == ExpressionKind::Template ? tr("Text of %1").arg(owner) : tr("Expression of %1").arg(owner));
    setAccessibleName(windowTitle());

    edtExpression = new QPlainTextEdit(this);
    edtExpression->setObjectName(QStringLiteral("edtExpression"));
    edtExpression->setAccessibleName(kind == ExpressionKind::Template ? tr("Text") : tr("Expression"));
    edtExpression->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lblCheck = new QLabel(this);
    lblCheck->setObjectName(QStringLiteral("lblCheck"));
    lblCheck->setWordWrap(true);
    lblCheck->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_data = new DesignerDataTree(this);
    m_data->showReport(report);
    connect(m_data, &DesignerDataTree::insertRequested, this, &ExpressionEditor::insert);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    m_buttons->button(QDialogButtonBox::Ok)->setAccessibleName(m_buttons->button(QDialogButtonBox::Ok)->text());
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    m_buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(m_buttons->button(QDialogButtonBox::Cancel)->text());
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(edtExpression, 1);
    leftLayout->addWidget(lblCheck);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(m_data);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_buttons);
    resize(720, 420);

    connect(edtExpression, &QPlainTextEdit::textChanged, this, &ExpressionEditor::recheck);
    setText(text);
}

QString ExpressionEditor::text() const
{
    return edtExpression->toPlainText();
}

void ExpressionEditor::setText(const QString& text)
{
    edtExpression->setPlainText(text);
    edtExpression->moveCursor(QTextCursor::End);
    recheck();
}

void ExpressionEditor::setQueryFields(std::function<QStringList(const ReportQuery&)> fields)
{
    m_data->setQueryFields(std::move(fields));
    m_data->showReport(m_report);
}

void ExpressionEditor::recheck()
{
    m_check = CheckExpression(text(), m_kind, m_owner);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_check.ok);
    QList<QTextEdit::ExtraSelection> marks;
    if (m_check.ok) {
        lblCheck->setText(tr("The expression is correct."));
    } else {
        lblCheck->setText(m_check.message);
        // The character at the fault, underlined in red; at the end, the last one.
        const QTextBlock block = edtExpression->document()->findBlockByNumber(m_check.line - 1);
        if (block.isValid()) {
            QTextCursor cursor(block);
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
    lblCheck->setAccessibleName(lblCheck->text());
    edtExpression->setExtraSelections(marks);
}

void ExpressionEditor::insert(const QString& text)
{
    // In a text object's text a name stands in brackets, unless the cursor is inside some.
    QString inserted = text;
    if (m_kind == ExpressionKind::Template) {
        const QString before = edtExpression->toPlainText().left(edtExpression->textCursor().position());
        if (before.count(QLatin1Char('[')) <= before.count(QLatin1Char(']')))
            inserted = QLatin1Char('[') + text + QLatin1Char(']');
    }
    edtExpression->insertPlainText(inserted);
    edtExpression->setFocus();
}
