/*
 * Fills a tree widget with what an expression can name and keeps a label below it showing the
 * description of the current item. Each leaf stores the text it inserts and its description in
 * item data roles. Groups store neither, so insertText gives an empty string for them and
 * activating a group emits nothing. showReport clears and rebuilds the whole tree, but only when
 * the report's queries or variables differ from those last shown, or when setQueryFields has
 * cleared m_filled. A rebuild calls the QueryFields callback once for each query.
 */
#include "app/reports/DesignerDataTree.h"

#include "db/Columns.h"
#include "reports/expressions/ReportFunctions.h"
#include "reports/ReportTexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QVBoxLayout>

namespace {

// What an item inserts (UserRole) and what it tells below the tree (UserRole + 1).
constexpr int kInsertRole = Qt::UserRole;
constexpr int kDescriptionRole = Qt::UserRole + 1;

// A group item is shown and read aloud by its caption, and stores under UserRole + 2 a name that
// is never translated. It sets no insert text, so insertText finds nothing on it.
QTreeWidgetItem* group(QTreeWidgetItem* parent, const QString& caption, const QString& name)
{
    auto* item = new QTreeWidgetItem(parent, {caption});
    item->setData(0, Qt::AccessibleTextRole, caption);
    item->setData(0, Qt::UserRole + 2, name);
    return item;
}

// A leaf that inserts `insert`. Its tooltip is the description, or the insert text when there is
// none: fields get no description, so their tooltip is the expression they insert.
QTreeWidgetItem* entry(QTreeWidgetItem* parent, const QString& caption, const QString& insert,
                       const QString& description = {})
{
    auto* item = new QTreeWidgetItem(parent, {caption});
    item->setData(0, kInsertRole, insert);
    item->setData(0, kDescriptionRole, description);
    item->setToolTip(0, description.isEmpty() ? insert : description);
    return item;
}

// A field as an expression names it: the set, a point and the field in quotes.
QString fieldText(const QString& set, const QString& field)
{
    // For example, set frDBRolls and field ID give frDBRolls."ID". The quotes let a field name
    // hold characters an expression would otherwise split on.
    return QStringLiteral("%1.\"%2\"").arg(set, field);
}

// Names only needs to be iterable with items convertible to QString, so both the column-name
// tables and a QStringList from the query callback fit. The group is captioned and named by the
// set itself.
template <class Names>
void addFields(QTreeWidgetItem* parent, const QString& set, const Names& names)
{
    QTreeWidgetItem* item = group(parent, set, set);
    for (const auto& name : names)
        entry(item, QString(name), fieldText(set, QString(name)));
}

}  // namespace

// The tree takes all spare height (stretch 1), and the description label sits under it at its
// natural height.
DesignerDataTree::DesignerDataTree(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("tvData"));
    m_tree->setAccessibleName(tr("Data"));
    m_tree->setHeaderLabel(tr("Data"));
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("lblDescription"));
    m_description->setWordWrap(true);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_description);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &DesignerDataTree::showDescription);
    // Activation (a double click or Enter) asks for insertion only when the item has insert text,
    // which leaves groups out.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString text = insertText(item);
        if (!text.isEmpty())
            Q_EMIT insertRequested(text);
    });
    // This fills the tree once and sets m_filled. A later report with no queries and no variables
    // then matches the empty lists and is not rebuilt, and the tree already shows exactly that.
    showReport(Report());
}

QString DesignerDataTree::insertText(const QTreeWidgetItem* item)
{
    return item == nullptr ? QString() : item->data(0, kInsertRole).toString();
}

void DesignerDataTree::showDescription()
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    // With no current item, or on a group, the text is empty, which clears the label.
    const QString text = item == nullptr ? QString() : item->data(0, kDescriptionRole).toString();
    m_description->setText(text);
    m_description->setAccessibleName(text);
}

void DesignerDataTree::showReport(const Report& report)
{
    // clear() below deletes every item, including the current one. Skipping the rebuild when
    // nothing it depends on changed is what keeps that item alive.
    if (m_filled && report.queries == m_queries && report.variables == m_variables)
        return;
    m_filled = true;
    m_queries = report.queries;
    m_variables = report.variables;
    m_tree->clear();
    auto* root = m_tree->invisibleRootItem();

    QTreeWidgetItem* sets = group(root, tr("Data sets"), QStringLiteral("DataSets"));
    // Each table appears twice, under each of its names, with the same column list.
    addFields(sets, QStringLiteral("frDBRolls"), kRollColumnNames);
    addFields(sets, QStringLiteral("frDBFrames"), kFrameColumnNames);
    addFields(sets, QStringLiteral("DB.Rolls"), kRollColumnNames);
    addFields(sets, QStringLiteral("DB.Frames"), kFrameColumnNames);
    sets->setExpanded(true);

    QTreeWidgetItem* queries = group(root, tr("Queries"), QStringLiteral("Queries"));
    for (const ReportQuery& query : report.queries)
        addFields(queries, query.name, m_queryFields ? m_queryFields(query) : QStringList());

    QTreeWidgetItem* variables = group(root, tr("Variables"), QStringLiteral("Variables"));
    // The engine's variables insert their own name. The report's variables below also insert their
    // name, and describe themselves by their expression.
    entry(variables, QStringLiteral("PAGE#"), QStringLiteral("PAGE#"), tr("The number of the page"));
    entry(variables, QStringLiteral("TOTALPAGES"), QStringLiteral("TOTALPAGES"),
          tr("The number of pages (in a report prepared twice)"));
    entry(variables, QStringLiteral("LINE#"), QStringLiteral("LINE#"), tr("The number of the row in its data band"));
    for (const ReportVariable& variable : report.variables)
        entry(variables, variable.name, variable.name, variable.expression);

    // Every function under its category, in the order the libraries list them.
    QTreeWidgetItem* functions = group(root, tr("Functions"), QStringLiteral("Functions"));
    QMap<QString, QTreeWidgetItem*> categories;
    // A category group is made on first use: QMap's operator[] inserts a null pointer for a new
    // key, and that null triggers the creation. Categories therefore appear in the order their
    // first function is met.
    auto categoryItem = [&](const QString& category) {
        QTreeWidgetItem*& item = categories[category];
        if (item == nullptr)
            item = group(functions, category, category);
        return item;
    };
    QList<const ReportFunctionLibrary*> libraries{&StandardReportFunctions()};
    libraries << RegisteredFunctionLibraries();
    for (const ReportFunctionLibrary* library : libraries)
        for (const ReportFunction& function : library->functions()) {
            // The description's text before the first slash is the call template. For example,
            // "SUM(<X>, <Band>)/The sum …" gives "SUM(<X>, <Band>)". A description with no slash
            // is used whole.
            const QString call = function.description.section(QLatin1Char('/'), 0, 0);
            // A function that takes no arguments inserts its bare name with empty parentheses
            // rather than a template.
            const QString insert = function.maxArguments == 0 ? function.name + QStringLiteral("()") : call;
            entry(categoryItem(function.category), function.name, insert, function.description);
        }
    // The aggregates come from no library and are added here by hand, into the aggregates
    // category. That category is created here if no library function has used it yet. Their
    // descriptions keep the same template/text form.
    QTreeWidgetItem* aggregates = categoryItem(RKText(rktext::CategoryAggregates));
    entry(aggregates, QStringLiteral("SUM"), QStringLiteral("SUM(<X>, <Band>)"),
          tr("SUM(<X>, <Band>)/The sum of X over the rows of a data band"));
    entry(aggregates, QStringLiteral("COUNT"), QStringLiteral("COUNT(<Band>)"),
          tr("COUNT(<Band>)/The number of rows of a data band"));
    entry(aggregates, QStringLiteral("AVG"), QStringLiteral("AVG(<X>, <Band>)"),
          tr("AVG(<X>, <Band>)/The average of X over the rows of a data band"));
    entry(aggregates, QStringLiteral("MIN"), QStringLiteral("MIN(<X>, <Band>)"),
          tr("MIN(<X>, <Band>)/The smallest X in the rows of a data band"));
    entry(aggregates, QStringLiteral("MAX"), QStringLiteral("MAX(<X>, <Band>)"),
          tr("MAX(<X>, <Band>)/The largest X in the rows of a data band"));
}
