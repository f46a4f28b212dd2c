#pragma once

// The designer's property panel: the properties of what is selected (one object, one
// band, or, with nothing selected, the report), each with an editor that changes the
// report as one undoable step when an edit is finished. A band's and an object's editors
// are those of the report's property table (reports/ReportProperties.h), in its order.
// Expressions are checked by the engine's parser as they are typed, and their "..."
// button opens the expression editor. Several objects selected show only how many they
// are.
//
// User-interface thread only.

#include "app/reports/DesignerDocument.h"
#include "app/reports/ExpressionEditor.h"
#include "reports/model/ReportProperties.h"

#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QFormLayout;
class QLabel;

// The captions of the kinds, as the designer shows them.
QString BandKindCaption(BandKind kind);
QString ObjectKindCaption(ObjectKind kind);

class DesignerProperties : public QWidget
{
    Q_OBJECT

public:
    explicit DesignerProperties(DesignerDocument& document, QWidget* parent = nullptr);

    // Opens the expression editor (ExpressionEditor, run through RunDialog, which tests
    // answer with DialogAnswers) on a text; false when it is cancelled.
    bool editExpression(QString& text, ExpressionKind kind, const QString& owner);

    // The fields of a report's query, for the expression editor's data tree.
    std::function<QStringList(const ReportQuery& query)> queryFields;

    // The editor of a property by its object name, or null.
    QWidget* editor(const QString& objectName) const;

private:
    struct Access
    {
        std::function<QVariant(const Report&)> get;
        std::function<void(Report&, const QVariant&)> set;
    };
    Access objectAccess(std::function<QVariant(const ReportObject&)> get,
                        std::function<void(ReportObject&, const QVariant&)> set) const;
    Access bandAccess(std::function<QVariant(const ReportBand&)> get,
                      std::function<void(ReportBand&, const QVariant&)> set) const;

    // The editor of a property of the report's table, by its type.
    template <class Owner>
    void addProperty(const ReportProperty<Owner>& property, const Access& access);

    void rebuild();
    void refresh();
    void buildReport();
    void buildBand();
    void buildObject();
    void commit(const Access& access, const QVariant& value, const QString& caption);
    // The name's checks: not empty for a band used as a child, never used twice.
    bool nameIsFree(const QString& name) const;

    void addRow(const QString& caption, QWidget* editor, const char* objectName);
    void addLine(const char* objectName, const QString& caption, const Access& access,
                 std::optional<ExpressionKind> expression = std::nullopt);
    void addNumber(const char* objectName, const QString& caption, const Access& access, double minimum,
                   double maximum, int decimals, const QString& suffix);
    void addCheck(const char* objectName, const QString& caption, const Access& access);
    // "#rrggbb", "#aarrggbb" or a colour's name; empty for none.
    void addColour(const char* objectName, const QString& caption, const Access& access);
    void addChoice(const char* objectName, const QString& caption, const Access& access,
                   const QList<QPair<QString, int>>& choices);
    // A list of rows (the report's variables, its queries): a table whose first column
    // is a name that must be given and not used twice, and buttons that add and remove
    // rows.
    struct TableAccess
    {
        std::function<QList<QStringList>(const Report&)> rows;
        std::function<void(Report&, const QList<QStringList>&)> store;
        std::function<QStringList(const Report&)> newRow;
    };
    void addTable(const char* objectName, const QString& caption, const QStringList& headers,
                  const TableAccess& access, const char* addName, const QString& addCaption, const char* removeName,
                  const QString& removeCaption);
    void addEditableChoice(const char* objectName, const QString& caption, const Access& access,
                           const QStringList& items);

    DesignerDocument& m_document;
    QFormLayout* m_form = nullptr;
    QLabel* m_heading = nullptr;
    QList<std::function<void()>> m_refreshers;
    QString m_owner;  // the name expressions' faults are told under
};
