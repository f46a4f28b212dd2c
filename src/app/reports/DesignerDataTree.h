#pragma once

// The designer's data tree: what an expression can name. The fields of the active view's
// tables (under both of their names, frDBRolls and DB.Rolls, frDBFrames and DB.Frames)
// and of the report's queries, the variables (the engine's and the report's own), and
// every report function grouped by its category, with its description text.
//
// A double click (or Enter) on a field, variable or function asks for its text to be
// inserted where the user edits an expression. User-interface thread only.

#include "reports/model/ReportModel.h"

#include <QStringList>
#include <QTreeWidget>

#include <functional>

class QLabel;

class DesignerDataTree : public QWidget
{
    Q_OBJECT

public:
    // The fields of a query, or an empty list when they cannot be known (no database
    // at hand, or the query fails); null: queries show no fields.
    using QueryFields = std::function<QStringList(const ReportQuery& query)>;

    explicit DesignerDataTree(QWidget* parent = nullptr);

    void setQueryFields(QueryFields fields)
    {
        m_queryFields = std::move(fields);
        m_filled = false;
    }
    // Fills the tree for a report (its queries and variables); nothing happens when they
    // are those shown, so that an item chosen from the tree lives on past the change it makes.
    void showReport(const Report& report);

    QTreeWidget* tree() const { return m_tree; }
    // The text an item inserts into an expression; empty for a group.
    static QString insertText(const QTreeWidgetItem* item);

Q_SIGNALS:
    void insertRequested(const QString& text);

private:
    void showDescription();

    QTreeWidget* m_tree = nullptr;
    QLabel* m_description = nullptr;
    QueryFields m_queryFields;
    bool m_filled = false;
    QList<ReportQuery> m_queries;
    QList<ReportVariable> m_variables;
};
