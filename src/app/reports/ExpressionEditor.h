#pragma once

// The expression editor: a text object's text (literal text with expressions in
// "[...]") or a single expression (a group's condition, a picture's file name, a
// variable), checked by the report engine's own parser as it is typed. A fault is told
// in the engine's words and its place marked in the text; OK takes only a text that
// parses. The data tree beside it inserts fields, variables and
// functions at the cursor.
//
// Modal; user-interface thread only.

#include "reports/model/ReportModel.h"

#include <QDialog>

#include <memory>

class DesignerDataTree;

namespace Ui {
class ExpressionEditor;
}

enum class ExpressionKind {
    Template,              // a text object's text
    Expression,            // one expression, never empty
    OptionalExpression     // one expression, or nothing
};

// The engine's verdict on a text: ok, or the fault's message and where it lies (line
// from 1, column from 1).
struct ExpressionCheck
{
    bool ok = true;
    QString message;
    int line = 1;
    int column = 1;
};
ExpressionCheck CheckExpression(const QString& text, ExpressionKind kind, const QString& owner);

class ExpressionEditor : public QDialog
{
    Q_OBJECT

public:
    ExpressionEditor(const QString& text, ExpressionKind kind, const QString& owner, const Report& report,
                     QWidget* parent = nullptr);
    ~ExpressionEditor() override;

    QString text() const;
    void setText(const QString& text);
    const ExpressionCheck& check() const { return m_check; }
    DesignerDataTree* dataTree() const;
    void setQueryFields(std::function<QStringList(const ReportQuery&)> fields);

private:
    void recheck();
    void insert(const QString& text);

    ExpressionKind m_kind;
    QString m_owner;
    Report m_report;
    std::unique_ptr<Ui::ExpressionEditor> m_ui;
    ExpressionCheck m_check;
};
