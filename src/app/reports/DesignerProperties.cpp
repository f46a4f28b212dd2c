/*
 * Builds the designer's properties panel: a form of editors for the report, the selected band or
 * the single selected object, built again whenever the selection changes. Each editor is tied to
 * an Access, a get and set pair working on a Report; an edit copies the document's report, applies
 * set to the copy and hands it to the document as one undoable change named after the caption.
 * Each editor also adds a refresher that reads its value back, and refresh runs them all on every
 * report change, so undo or a refused value shows what the document holds.
 */
#include "app/reports/DesignerProperties.h"

#include "app/widgets/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The leading space keeps the suffix apart from the number in a spin box; a unit with no suffix
// falls through to an empty string.
QString unitSuffix(PropertyUnit unit)
{
    switch (unit) {
    case PropertyUnit::None: break;
    case PropertyUnit::Millimetre: return DesignerProperties::tr(" mm");
    case PropertyUnit::Point: return DesignerProperties::tr(" pt");
    }
    return {};
}

// Finds the table's entry keyed "kind" and gives the caption of the choice with that value, or an
// empty string when the table has no such entry.
template <class Owner>
QString kindCaption(const QList<ReportProperty<Owner>>& table, int kind)
{
    const ReportProperty<Owner>* property = FindProperty(table, QStringLiteral("kind"));
    return property != nullptr ? ChoiceCaptionOf(property->words, property->choiceCaptions, kind) : QString();
}

// Whether following children from `band` (named `name`) would come back to it.
bool childLoops(const Report& report, const QString& name, const QString& child)
{
    // Walks the chain of children starting at child. It stops with true on reaching name, compared
    // without case, or after more steps than there are bands, which also catches a loop that never
    // passes name. Example: A's child is B, B's child is A, name is C, child is A: steps 0 to 2
    // visit A, B, A, and step 3 exceeds the two bands, giving true.
    QString next = child;
    for (qsizetype steps = 0; !next.isEmpty(); ++steps) {
        if (next.compare(name, Qt::CaseInsensitive) == 0 || steps > report.bands.size())
            return true;
        // A name no band has, or a band with no child, ends the chain with an empty name and so
        // false.
        const ReportBand* band = report.band(next);
        next = band ? band->child : QString();
    }
    return false;
}

}  // namespace

QString BandKindCaption(BandKind kind)
{
    return kindCaption(BandProperties(), int(kind));
}

QString ObjectKindCaption(ObjectKind kind)
{
    return kindCaption(ObjectProperties(), int(kind));
}

// The heading is bold, the form sits in its own host widget, and the stretch below keeps the rows
// at the top of the panel.
DesignerProperties::DesignerProperties(DesignerDocument& document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("pnlProperties"));
    setAccessibleName(tr("Properties"));
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblSelection"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    layout->addWidget(m_heading);
    auto* host = new QWidget(this);
    m_form = new QFormLayout(host);
    m_form->setContentsMargins(0, 0, 0, 0);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addWidget(host);
    layout->addStretch(1);

    // A selection change needs a new set of editors; a report change only needs their values read
    // again, so the editors, and what has been typed into them, survive it.
    connect(&m_document, &DesignerDocument::selectionChanged, this, &DesignerProperties::rebuild);
    connect(&m_document, &DesignerDocument::reportChanged, this, &DesignerProperties::refresh);
    // Builds the editors for the current selection, which also fills them through refresh.
    rebuild();
}

// text is both input and result: it changes only when the dialog is accepted, and the return value
// tells whether it was. The owner names what the expression belongs to.
bool DesignerProperties::editExpression(QString& text, ExpressionKind kind, const QString& owner)
{
    ExpressionEditor editor(text, kind, owner, m_document.report(), this);
    if (queryFields)
        editor.setQueryFields(queryFields);
    if (RunDialog(editor) != QDialog::Accepted)
        return false;
    text = editor.text();
    return true;
}

QWidget* DesignerProperties::editor(const QString& objectName) const
{
    // Finds only the current editors by name, because rebuild clears the names of the old ones
    // before their deferred deletion runs.
    return findChild<QWidget*>(objectName);
}

DesignerProperties::Access DesignerProperties::objectAccess(std::function<QVariant(const ReportObject&)> get,
                                                            std::function<void(ReportObject&, const QVariant&)> set) const
{
    // Indexes are captured when the editors are built, not pointers, so the accessors work on any
    // copy of the report, including the copy commit makes.
    const int band = m_document.selection().band;
    const int object = m_document.selection().objects.value(0, -1);
    // Checks the indexes against the report given, so on a report where the band or object is gone
    // get gives an invalid QVariant and set does nothing.
    auto valid = [band, object](const Report& report) {
        return band >= 0 && band < report.bands.size() && object >= 0 && object < report.bands[band].objects.size();
    };
    return {[=](const Report& report) { return valid(report) ? get(report.bands[band].objects[object]) : QVariant(); },
            [=](Report& report, const QVariant& value) {
                if (valid(report))
                    set(report.bands[band].objects[object], value);
            }};
}

DesignerProperties::Access DesignerProperties::bandAccess(std::function<QVariant(const ReportBand&)> get,
                                                          std::function<void(ReportBand&, const QVariant&)> set) const
{
    // Same scheme as objectAccess, for the selected band alone.
    const int band = m_document.selection().band;
    return {[=](const Report& report) {
                return band >= 0 && band < report.bands.size() ? get(report.bands[band]) : QVariant();
            },
            [=](Report& report, const QVariant& value) {
                if (band >= 0 && band < report.bands.size())
                    set(report.bands[band], value);
            }};
}

void DesignerProperties::commit(const Access& access, const QVariant& value, const QString& caption)
{
    // The whole report is copied, changed and handed over, so one edit is one undoable step named
    // "Change" plus the caption.
    Report report = m_document.report();
    access.set(report, value);
    m_document.change(report, tr("Change %1").arg(caption));
    // A refused value (a name used twice) shows the value kept.
    refresh();
}

bool DesignerProperties::nameIsFree(const QString& name) const
{
    // Band and object names share one space and are compared without case. The selection's own
    // name is skipped: a selected band with no objects is not compared with its own name, and a
    // single selected object not with its own. Example: with band Header selected, "header" is
    // free; with an object of that band selected, it is not.
    const DesignerSelection& selection = m_document.selection();
    const Report& report = m_document.report();
    for (int band = 0; band < report.bands.size(); ++band) {
        if (band != selection.band || !selection.objects.isEmpty())
            if (report.bands[band].name.compare(name, Qt::CaseInsensitive) == 0)
                return false;
        for (int object = 0; object < report.bands[band].objects.size(); ++object) {
            // Counts as self only when exactly one object is selected.
            const bool self = band == selection.band && selection.objects.size() == 1 && selection.objects[0] == object;
            if (!self && report.bands[band].objects[object].name.compare(name, Qt::CaseInsensitive) == 0)
                return false;
        }
    }
    return true;
}

void DesignerProperties::rebuild()
{
    // The editors go later: a rebuild may come from one of their own signals.
    while (m_form->rowCount() > 0) {
        // takeRow removes the row from the layout without deleting its widgets; each layout item
        // is deleted here and each widget later.
        const QFormLayout::TakeRowResult row = m_form->takeRow(0);
        for (QLayoutItem* item : {row.labelItem, row.fieldItem}) {
            if (item == nullptr)
                continue;
            if (QWidget* widget = item->widget()) {
                // Gone for those who look editors up by name, at once.
                widget->setObjectName(QString());
                for (QWidget* inner : widget->findChildren<QWidget*>())
                    inner->setObjectName(QString());
                // Hidden at once, so the old editor disappears even though its deletion waits for
                // the event loop.
                widget->hide();
                widget->deleteLater();
            }
            delete item;
        }
    }
    // The refreshers hold pointers to the old editors, so they are dropped before new ones are
    // added and refresh never touches a widget waiting to be deleted.
    m_refreshers.clear();
    const DesignerSelection& selection = m_document.selection();
    // Nothing selected shows the report; a band alone shows that band; one object shows that
    // object; several objects get only a count in the heading and no editors.
    if (selection.isEmpty())
        buildReport();
    else if (selection.objects.isEmpty())
        buildBand();
    else if (selection.objects.size() == 1)
        buildObject();
    else
        m_heading->setText(tr("%n objects", nullptr, int(selection.objects.size())));
    m_heading->setAccessibleName(m_heading->text());
    // Fills the editors just built with the report's values.
    refresh();
}

void DesignerProperties::refresh()
{
    for (const auto& refresher : m_refreshers)
        refresher();
}

void DesignerProperties::addRow(const QString& caption, QWidget* editor, const char* objectName)
{
    // The object name lets editor() look the editor up; the accessible name repeats the caption.
    editor->setObjectName(QLatin1String(objectName));
    editor->setAccessibleName(caption);
    m_form->addRow(caption, editor);
}

void DesignerProperties::addLine(const char* objectName, const QString& caption, const Access& access,
                                 std::optional<ExpressionKind> expression)
{
    auto* edit = new QLineEdit;
    QWidget* field = edit;
    // Copied now because m_owner is replaced on the next rebuild, while the lambdas below must
    // keep the owner this row was built for.
    const QString owner = m_owner;
    if (expression) {
        field = new QWidget;
        auto* row = new QHBoxLayout(field);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(edit, 1);
        auto* more = new QToolButton;
        more->setText(QStringLiteral("..."));
        more->setObjectName(QLatin1String(objectName) + QStringLiteral("Editor"));
        more->setAccessibleName(tr("Edit %1").arg(caption));
        more->setToolTip(more->accessibleName());
        row->addWidget(more);
        // The accepted text from the expression editor is committed directly, without the
        // unchanged-text check that leaving the field makes.
        connect(more, &QToolButton::clicked, this, [this, edit, access, caption, expression, owner] {
            QString text = edit->text();
            if (editExpression(text, *expression, owner))
                commit(access, text, caption);
        });
        // Checked as typed: a fault turns the text red and tells itself in the tool tip.
        connect(edit, &QLineEdit::textChanged, edit, [edit, expression, owner](const QString& text) {
            const ExpressionCheck check = CheckExpression(text, *expression, owner);
            // A default palette puts back the normal text colour once the text checks.
            QPalette colours;
            if (!check.ok)
                colours.setColor(QPalette::Text, Qt::red);
            edit->setPalette(colours);
            edit->setToolTip(check.ok ? QString() : check.message);
            // The fault message is also kept as a dynamic property on the edit, cleared to an
            // empty variant when the text checks.
            edit->setProperty("expressionFault", check.ok ? QVariant() : QVariant(check.message));
        });
    }
    edit->setObjectName(QLatin1String(objectName));
    edit->setAccessibleName(caption);
    m_form->addRow(caption, field);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, access, caption, objectName] {
        const QString text = edit->text();
        // Leaving the field without a change commits nothing, so no empty undo step is made.
        if (text == access.get(m_document.report()).toString())
            return;
        // Only the name row refuses an empty name or one already used; the error is shown and
        // refresh puts the stored name back.
        if (qstrcmp(objectName, "edtName") == 0 && (!nameIsFree(text) || text.trimmed().isEmpty())) {
            ShowErrorMessage(this, text.trimmed().isEmpty() ? tr("A name may not be empty.")
                                                            : tr("The name \"%1\" is already used.").arg(text));
            refresh();
            return;
        }
        commit(access, text, caption);
    });
    // The text is set only when it differs, so a refresh leaves the text and cursor of an
    // unchanged field alone; a new text shows from its start.
    m_refreshers << [this, edit, access] {
        const QString text = access.get(m_document.report()).toString();
        if (edit->text() != text) {
            edit->setText(text);
            edit->setCursorPosition(0);
        }
    };
}

void DesignerProperties::addNumber(const char* objectName, const QString& caption, const Access& access,
                                   double minimum, double maximum, int decimals, const QString& suffix)
{
    auto* spin = new QDoubleSpinBox;
    spin->setRange(minimum, maximum);
    spin->setDecimals(decimals);
    spin->setSuffix(suffix);
    // Without keyboard tracking, valueChanged fires when typing ends or an arrow is used, not on
    // every keystroke, so a typed number becomes one undo step.
    spin->setKeyboardTracking(false);
    addRow(caption, spin, objectName);
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this, access, caption](double value) {
        // Both sides get 1 added because qFuzzyCompare fails for values at zero; with it, a stored
        // 0 and a shown 0 compare as qFuzzyCompare(1, 1), equal, and nothing is committed.
        if (!qFuzzyCompare(1 + value, 1 + access.get(m_document.report()).toDouble()))
            commit(access, value, caption);
    });
    m_refreshers << [this, spin, access] {
        // Signals are blocked so setting the value from the report does not commit it back as a
        // change.
        const QSignalBlocker blocker(spin);
        spin->setValue(access.get(m_document.report()).toDouble());
    };
}

void DesignerProperties::addCheck(const char* objectName, const QString& caption, const Access& access)
{
    // The caption is on the box itself, so the form's label stays empty.
    auto* check = new QCheckBox(caption);
    check->setObjectName(QLatin1String(objectName));
    check->setAccessibleName(caption);
    m_form->addRow(QString(), check);
    // toggled commits every change; the refresher blocks signals, so only the user's clicks get
    // here.
    connect(check, &QCheckBox::toggled, this, [this, access, caption](bool on) { commit(access, on, caption); });
    m_refreshers << [this, check, access] {
        const QSignalBlocker blocker(check);
        check->setChecked(access.get(m_document.report()).toBool());
    };
}

void DesignerProperties::addColour(const char* objectName, const QString& caption, const Access& access)
{
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(tr("none"));
    addRow(caption, edit, objectName);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, access, caption] {
        const QString text = edit->text().trimmed();
        // An empty text or "none" means no colour, stored as an invalid QColor.
        const bool none = text.isEmpty() || text == QLatin1String("none");
        const QColor colour = none ? QColor() : QColor::fromString(text);
        // Text that QColor cannot read is refused with a message, and refresh puts the stored
        // colour back.
        if (!none && !colour.isValid()) {
            ShowErrorMessage(this, tr("\"%1\" is not a colour. Give one as #rrggbb, as #aarrggbb with its opacity "
                                      "first, or by its name.")
                                       .arg(text));
            refresh();
            return;
        }
        // An equal colour still refreshes, so a text such as a colour name is rewritten in the
        // form ColourName gives.
        if (colour != access.get(m_document.report()).value<QColor>())
            commit(access, QVariant::fromValue(colour), caption);
        else
            refresh();
    });
    m_refreshers << [this, edit, access] {
        const QColor colour = access.get(m_document.report()).value<QColor>();
        // An invalid colour shows as an empty field, which shows the placeholder.
        const QString text = colour.isValid() ? ColourName(colour) : QString();
        if (edit->text() != text)
            edit->setText(text);
    };
}

void DesignerProperties::addChoice(const char* objectName, const QString& caption, const Access& access,
                                   const QList<QPair<QString, int>>& choices)
{
    auto* combo = new QComboBox;
    // The panel's width, not the longest choice's, sets the editor's.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Room for eight characters sets the editor's minimum width.
    combo->setMinimumContentsLength(8);
    for (const auto& [text, value] : choices)
        combo->addItem(text, value);
    addRow(caption, combo, objectName);
    // activated fires only for the user's choice, not for setCurrentIndex, so the refresher's own
    // selection is never committed.
    connect(combo, &QComboBox::activated, this,
            [this, combo, access, caption](int index) { commit(access, combo->itemData(index), caption); });
    m_refreshers << [this, combo, access] {
        const QSignalBlocker blocker(combo);
        // A stored value no item has gives findData -1, which leaves the box with no current item.
        combo->setCurrentIndex(combo->findData(access.get(m_document.report()).toInt()));
    };
}

void DesignerProperties::addEditableChoice(const char* objectName, const QString& caption, const Access& access,
                                           const QStringList& items)
{
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    combo->addItems(items);
    // Typed text is not added to the list; it is only committed as the value.
    combo->setInsertPolicy(QComboBox::NoInsert);
    addRow(caption, combo, objectName);
    // Typed text arrives through the line edit and picked items through activated; both compare
    // with the stored value, so the same value reached both ways is committed once.
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, combo, access, caption] {
        if (combo->currentText() != access.get(m_document.report()).toString())
            commit(access, combo->currentText(), caption);
    });
    connect(combo, &QComboBox::activated, this, [this, combo, access, caption] {
        if (combo->currentText() != access.get(m_document.report()).toString())
            commit(access, combo->currentText(), caption);
    });
    m_refreshers << [this, combo, access] {
        const QSignalBlocker blocker(combo);
        combo->setCurrentText(access.get(m_document.report()).toString());
    };
}

void DesignerProperties::addTable(const char* objectName, const QString& caption, const QStringList& headers,
                                  const TableAccess& access, const char* addName, const QString& addCaption,
                                  const char* removeName, const QString& removeCaption)
{
    // The label, the table and the button row each take a whole row of the form.
    auto* table = new QTableWidget(0, int(headers.size()));
    table->setObjectName(QLatin1String(objectName));
    table->setAccessibleName(caption);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setMinimumHeight(110);
    auto* label = new QLabel(caption);
    m_form->addRow(label);
    m_form->addRow(table);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto* add = new QPushButton(addCaption);
    add->setObjectName(QLatin1String(addName));
    add->setAccessibleName(addCaption);
    auto* remove = new QPushButton(removeCaption);
    remove->setObjectName(QLatin1String(removeName));
    remove->setAccessibleName(removeCaption);
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch(1);
    m_form->addRow(buttons);

    // Reads the table as shown, with an empty string for a cell that has no item.
    auto rowsOf = [table] {
        QList<QStringList> rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
            rows << cells;
        }
        return rows;
    };
    // Every row needs a name in the first cell, trimmed, that no other row has, compared
    // case-folded. Any failure shows a message and refresh rebuilds the table from the report;
    // otherwise all rows are stored as one change.
    auto store = [this, access, caption](const QList<QStringList>& rows) {
        QSet<QString> names;
        for (const QStringList& cells : rows) {
            const QString name = cells.value(0).trimmed();
            if (name.isEmpty() || names.contains(name.toCaseFolded())) {
                ShowErrorMessage(this, name.isEmpty() ? tr("A name may not be empty.")
                                                      : tr("The name \"%1\" is already used.").arg(name));
                refresh();
                return;
            }
            names.insert(name.toCaseFolded());
        }
        Report report = m_document.report();
        access.store(report, rows);
        m_document.change(report, tr("Change %1").arg(caption));
        refresh();
    };
    // Each edited cell stores the whole table; the refresher blocks the table's signals, so its
    // own setItem calls do not store back.
    connect(table, &QTableWidget::itemChanged, this, [rowsOf, store] { store(rowsOf()); });
    connect(add, &QPushButton::clicked, this, [this, rowsOf, store, access] {
        QList<QStringList> rows = rowsOf();
        // The new row's values come from the accessor, so the name it proposes can be checked by
        // store like any other.
        rows << access.newRow(m_document.report());
        store(rows);
    });
    connect(remove, &QPushButton::clicked, this, [table, rowsOf, store] {
        QList<QStringList> rows = rowsOf();
        const int current = table->currentRow();
        // With no current row, currentRow gives -1 and nothing is removed.
        if (current < 0 || current >= rows.size())
            return;
        rows.removeAt(current);
        store(rows);
    });
    m_refreshers << [this, table, access, rowsOf] {
        const QList<QStringList> rows = access.rows(m_document.report());
        // An unchanged table keeps its items instead of having them all replaced.
        if (rows == rowsOf())
            return;
        const QSignalBlocker blocker(table);
        table->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                table->setItem(r, c, new QTableWidgetItem(rows[r].value(c)));
    };
}

void DesignerProperties::buildReport()
{
    // The owner given to expression checks and the expression editor for rows of the report.
    m_owner = tr("the report");
    m_heading->setText(tr("Report"));
    addLine("edtTitle", tr("Title"),
            {[](const Report& r) { return QVariant(r.title); }, [](Report& r, const QVariant& v) { r.title = v.toString(); }});
    addCheck("cbDoublePass", tr("Prepare twice (for the total of pages)"),
             {[](const Report& r) { return QVariant(r.doublePass); },
              [](Report& r, const QVariant& v) { r.doublePass = v.toBool(); }});
    // A new row's name is free among the list's (and the data sets', for a query).
    auto freeName = [](const QStringList& used, const QString& stem) {
        // Counts up from 1 until the stem and number are not in use, compared without case.
        // Example: with Variable1 and Variable2 used, it gives Variable3.
        for (int number = 1;; ++number) {
            const QString name = stem + QString::number(number);
            if (!used.contains(name, Qt::CaseInsensitive))
                return name;
        }
    };
    addTable("tblVariables", tr("Variables"), {tr("Name"), tr("Expression")},
             {[](const Report& r) {
                  QList<QStringList> rows;
                  for (const ReportVariable& variable : r.variables)
                      rows << QStringList{variable.name, variable.expression};
                  return rows;
              },
              [](Report& r, const QList<QStringList>& rows) {
                  // Names are trimmed on storing; expressions are kept as typed.
                  r.variables.clear();
                  for (const QStringList& cells : rows)
                      r.variables << ReportVariable{cells.value(0).trimmed(), cells.value(1)};
              },
              [freeName](const Report& r) {
                  QStringList used;
                  for (const ReportVariable& variable : r.variables)
                      used << variable.name;
                  return QStringList{freeName(used, QStringLiteral("Variable")), QStringLiteral("0")};
              }},
             "btnAddVariable", tr("Add variable"), "btnRemoveVariable", tr("Remove variable"));
    addTable("tblQueries", tr("Queries"), {tr("Name"), tr("SQL")},
             {[](const Report& r) {
                  QList<QStringList> rows;
                  for (const ReportQuery& query : r.queries)
                      rows << QStringList{query.name, query.sql};
                  return rows;
              },
              [](Report& r, const QList<QStringList>& rows) {
                  QList<ReportQuery> queries;
                  // Rows are matched to the old queries by position: row i keeps the other fields
                  // of the query at i, and rows beyond the old count start from a default query.
                  for (int i = 0; i < rows.size(); ++i) {
                      // A query keeps the database it names; a new one reads the active view's.
                      ReportQuery query = i < r.queries.size() ? r.queries[i] : ReportQuery();
                      query.name = rows[i].value(0).trimmed();
                      query.sql = rows[i].value(1);
                      queries << query;
                  }
                  r.queries = queries;
              },
              [freeName](const Report& r) {
                  // The two fixed data set names count as used, so a new query never takes either.
                  QStringList used{QStringLiteral("frDBRolls"), QStringLiteral("frDBFrames")};
                  for (const ReportQuery& query : r.queries)
                      used << query.name;
                  return QStringList{freeName(used, QStringLiteral("Query")), QStringLiteral("SELECT * FROM Rolls")};
              }},
             "btnAddQuery", tr("Add query"), "btnRemoveQuery", tr("Remove query"));
}

void DesignerProperties::buildBand()
{
    const ReportBand* band = m_document.selectedBand();
    // Expressions of this band's rows are checked with the band's name as owner.
    m_owner = band->name;
    m_heading->setText(tr("Band %1").arg(band->name));
    // Keeps the heading on the band's current name after a rename or undo.
    m_refreshers << [this] {
        if (const ReportBand* shown = m_document.selectedBand())
            m_heading->setText(tr("Band %1").arg(shown->name));
    };
    const int index = m_document.selection().band;
    // Hidden properties get no editor, ByType ones one by their type; of the rest only name,
    // dataSet and child get an editor here.
    for (const ReportProperty<ReportBand>& property : BandProperties()) {
        if (property.editing == PropertyEditing::Hidden)
            continue;
        const Access access = bandAccess(property.access.get, property.access.set);
        if (property.editing == PropertyEditing::ByType) {
            addProperty(property, access);
            continue;
        }
        const QString caption = PropertyCaption(property.caption);
        const QLatin1String key(property.key);
        if (key == QLatin1String("name")) {
            // A renamed band stays the child of the bands it followed.
            addLine(property.editorName, caption,
                    {access.get, [index, set = access.set](Report& r, const QVariant& v) {
                         // Guards against a report where the band is gone.
                         if (index >= r.bands.size())
                             return;
                         // The old name is read before the setter replaces it.
                         const QString old = r.bands[index].name;
                         set(r, v.toString().trimmed());
                         // Bands whose child was the old name, compared without case, get the new
                         // name. Example: renaming Detail to Rows turns a child "detail" into
                         // "Rows". An empty old name is skipped, since an empty child means no
                         // child.
                         for (ReportBand& other : r.bands)
                             if (!old.isEmpty() && other.child.compare(old, Qt::CaseInsensitive) == 0)
                                 other.child = r.bands[index].name;
                     }});
        } else if (key == QLatin1String("dataSet")) {
            // An empty entry for no data set, then fixed names, then the report's queries as they
            // are now; a query added later appears at the next rebuild.
            QStringList sets{QString(), QStringLiteral("frDBRolls"), QStringLiteral("frDBFrames"),
                             QStringLiteral("DB.Rolls"), QStringLiteral("DB.Frames")};
            for (const ReportQuery& query : m_document.report().queries)
                sets << query.name;
            addEditableChoice(property.editorName, caption,
                              {access.get, [set = access.set](Report& r, const QVariant& v) {
                                   set(r, v.toString().trimmed());
                               }},
                              sets);
        } else if (key == QLatin1String("child")) {
            // Only bands that exist and do not lead back to this one can follow it.
            QStringList children{QString()};
            // The band itself is always left out, since its own name ends the walk at once, as are
            // bands without a name.
            for (const ReportBand& other : m_document.report().bands)
                if (!other.name.isEmpty() && !childLoops(m_document.report(), band->name, other.name))
                    children << other.name;
            QList<QPair<QString, int>> choices;
            for (int i = 0; i < children.size(); ++i)
                choices.append({children[i].isEmpty() ? tr("(none)") : children[i], i});
            addChoice(property.editorName, caption,
                      {[children, get = access.get](const Report& r) {
                           // The stored child is shown by its index in the list; a name not found
                           // exactly there gives -1, shown as the first entry, "(none)".
                           return QVariant(int(qMax<qsizetype>(0, children.indexOf(get(r).toString()))));
                       },
                       [children, set = access.set](Report& r, const QVariant& v) {
                           set(r, children.value(v.toInt()));
                       }},
                      choices);
        }
    }
}

void DesignerProperties::buildObject()
{
    // rebuild calls this only with exactly one object selected, so the first is the one shown.
    const ReportObject* object = m_document.selectedObjects().constFirst();
    m_owner = object->name;
    m_heading->setText(tr("%1 %2").arg(ObjectKindCaption(object->kind), object->name));
    // Keeps the heading on the object's current name and kind after changes or undo.
    m_refreshers << [this] {
        const QList<const ReportObject*> shown = m_document.selectedObjects();
        if (shown.size() == 1)
            m_heading->setText(tr("%1 %2").arg(ObjectKindCaption(shown[0]->kind), shown[0]->name));
    };
    for (const ReportProperty<ReportObject>& property : ObjectProperties()) {
        // objectKinds is a mask with a bit per kind; a property whose mask lacks this object's
        // kind gets no editor.
        if (property.editing == PropertyEditing::Hidden || (property.objectKinds & ObjectKindBit(object->kind)) == 0)
            continue;
        const Access access = objectAccess(property.access.get, property.access.set);
        // Of the properties not edited by type, only the name gets an editor, with its text
        // trimmed.
        if (property.editing == PropertyEditing::ByType)
            addProperty(property, access);
        else if (QLatin1String(property.key) == QLatin1String("name"))
            addLine(property.editorName, PropertyCaption(property.caption),
                    {access.get, [set = access.set](Report& r, const QVariant& v) { set(r, v.toString().trimmed()); }});
    }
}

template <class Owner>
void DesignerProperties::addProperty(const ReportProperty<Owner>& property, const Access& access)
{
    // A property without a caption gets an empty label.
    const QString caption = property.caption != nullptr ? PropertyCaption(property.caption) : QString();
    switch (property.type) {
    case PropertyType::Boolean:
        addCheck(property.editorName, caption, access);
        break;
    case PropertyType::Number:
        addNumber(property.editorName, caption, access, property.minimum, property.maximum, property.decimals,
                  unitSuffix(property.unit));
        break;
    case PropertyType::Text:
        addLine(property.editorName, caption, access);
        break;
    case PropertyType::Template:
        addLine(property.editorName, caption, access, ExpressionKind::Template);
        break;
    case PropertyType::Expression:
        addLine(property.editorName, caption, access, ExpressionKind::OptionalExpression);
        break;
    case PropertyType::Colour:
        addColour(property.editorName, caption, access);
        break;
    case PropertyType::Choice: {
        QList<QPair<QString, int>> choices;
        // Each choice is captioned from the property's choice captions and carries its word's
        // value as item data.
        for (const JsonChoice<int>& word : property.words)
            choices.append({ChoiceCaptionOf(property.words, property.choiceCaptions, word.value), word.value});
        addChoice(property.editorName, caption, access, choices);
        break;
    }
    case PropertyType::Flags:
        // A check box for each flag.
        for (std::size_t i = 0; i < property.words.size() && i < property.choiceCaptions.size(); ++i) {
            const int flag = property.words[i].value;
            addCheck(property.choiceCaptions[i].editorName, PropertyCaption(property.choiceCaptions[i].caption),
                     {[get = access.get, flag](const Report& r) { return QVariant((get(r).toInt() & flag) != 0); },
                      [get = access.get, set = access.set, flag](Report& r, const QVariant& v) {
                          const int flags = get(r).toInt();
                          set(r, v.toBool() ? flags | flag : flags & ~flag);
                      }});
        }
        break;
    // Data properties get no editor in the panel.
    case PropertyType::Data:
        break;
    }
}
