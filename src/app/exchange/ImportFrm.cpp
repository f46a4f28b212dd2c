#include "app/exchange/ImportFrm.h"

#include "ui_ImportFrm.h"

#include "app/Help.h"
#include "app/exchange/ImportEditFrm.h"
#include "app/widgets/FileDialogRunner.h"
#include "app/widgets/MessageBox.h"
#include "app/widgets/TextFit.h"
#include "db/Columns.h"
#include "db/Table.h"
#include "exchange/FileFilters.h"
#include "exchange/FieldReader.h"
#include "exchange/ImportFiles.h"
#include "exchange/TextFile.h"
#include "model/Errors.h"

#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int kFileColumn = 0;
constexpr int kRollNumberColumn = 1;
// The index of the roll in the roll set a row of the roll-set type stands for.
constexpr int kRollIndexRole = Qt::UserRole + 1;

// Compares names as people read them: runs of digits by their value ("roll9" before
// "roll10"), the rest without regard to case.
int compareNames(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a.at(endA).isDigit())
                ++endA;
            while (endB < b.size() && b.at(endB).isDigit())
                ++endB;
            QStringView digitsA = QStringView(a).sliced(i, endA - i);
            QStringView digitsB = QStringView(b).sliced(j, endB - j);
            while (digitsA.size() > 1 && digitsA.front() == QLatin1Char('0'))
                digitsA = digitsA.sliced(1);
            while (digitsB.size() > 1 && digitsB.front() == QLatin1Char('0'))
                digitsB = digitsB.sliced(1);
            if (digitsA.size() != digitsB.size())
                return digitsA.size() < digitsB.size() ? -1 : 1;
            if (const int order = digitsA.compare(digitsB); order != 0)
                return order;
            i = endA;
            j = endB;
            continue;
        }
        if (const int order = QStringView(a).sliced(i, 1).compare(QStringView(b).sliced(j, 1), Qt::CaseInsensitive);
            order != 0)
            return order;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Equal when read so: the exact text decides, so the order is total.
    return a.compare(b);
}

// The list is kept in the order of its first column's text.
class FileRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override
    {
        return compareNames(text(kFileColumn), other.text(kFileColumn)) < 0;
    }
};

// A row that breaks the import rule keeps its colour while selected too, a shade darker,
// so the user sees what is wrong with the rows being edited or deleted. A file name too
// long for its column loses folders from its middle, never the name itself: the rows
// mostly share their leading folders and differ in the name.
class ImportRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == kFileColumn && !index.data(kRollIndexRole).isValid()) {
            option->text = ElidedPath(option->fontMetrics, option->text,
                                      option->rect.width() - CellTextMargins(option->widget) - 1);
        }
        const QVariant background = index.data(Qt::BackgroundRole);
        if (!background.isValid() || !option->state.testFlag(QStyle::State_Selected))
            return;
        option->backgroundBrush = background.value<QBrush>().color().darker(130);
        option->state &= ~QStyle::State_Selected;
    }
};

// Only the numbers of the list count: "12" is a roll number, "12a" or an empty text none.
std::optional<int32_t> rowRollNumber(const QString& text)
{
    if (text.isEmpty() || text.back().isSpace())
        return std::nullopt;
    return StrictInteger(text);
}

}  // namespace

TImportForm::TImportForm(QWidget* parent)
    : CentredDialog(parent)
    , m_ui(std::make_unique<Ui::TImportForm>())
{
    m_ui->setupUi(this);
    setProperty("helpContext", helpcontext::ImportExport);
    QTreeWidget* list = m_ui->lvFiles;
    list->setItemDelegate(new ImportRowDelegate(list));
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // The file name takes what the roll number column leaves.
    header->setSectionResizeMode(kFileColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kRollNumberColumn, QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // 70 pixels, or what its caption and a roll number need in the desktop's font.
    header->resizeSection(kRollNumberColumn,
                          FittedSectionWidth(header, kRollNumberColumn, 70, {QStringLiteral("99999")}));
    // Names are cut by the delegate, keeping the file name; anything else in the middle.
    list->setTextElideMode(Qt::ElideMiddle);
    list->headerItem()->setTextAlignment(kRollNumberColumn, Qt::AlignCenter);

    pmFileListView = new QMenu(this);
    pmFileListView->setObjectName(QStringLiteral("pmFileListView"));
    pmiAdd = pmFileListView->addAction(tr("Add"), this, &TImportForm::btnAddFilesClick);
    pmiAdd->setObjectName(QStringLiteral("pmiAdd"));
    pmiEdit = pmFileListView->addAction(tr("Edit"), this, &TImportForm::btnEditClick);
    pmiEdit->setObjectName(QStringLiteral("pmiEdit"));
    pmiDelete = pmFileListView->addAction(tr("Delete"), this, &TImportForm::btnDeleteClick);
    pmiDelete->setObjectName(QStringLiteral("pmiDelete"));

    connect(m_ui->btnAddFiles, &QPushButton::clicked, this, &TImportForm::btnAddFilesClick);
    connect(m_ui->btnEdit, &QPushButton::clicked, this, &TImportForm::btnEditClick);
    connect(m_ui->btnDelete, &QPushButton::clicked, this, &TImportForm::btnDeleteClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnImport, &QPushButton::clicked, this, &QDialog::accept);
    connect(list, &QTreeWidget::itemSelectionChanged, this, &TImportForm::lvFilesChange);
    connect(list, &QTreeWidget::itemDoubleClicked, this, &TImportForm::btnEditClick);
    connect(list, &QWidget::customContextMenuRequested, this, &TImportForm::popupMenu);

    lvFilesChange();
    m_ui->btnAddFiles->setFocus();
}

TImportForm::~TImportForm() = default;

void TImportForm::setFormType(TImportFormType type)
{
    if (type == m_formType)
        return;
    m_formType = type;
    applyFormTexts();
    UpdateImportButton();
}

void TImportForm::applyFormTexts()
{
    const bool files = m_formType == iftImport;
    const QString caption = files ? tr("Import files") : tr("Add rolls");
    setWindowTitle(caption);
    setAccessibleName(caption);
    const QString label = files ? tr("Files to import") : tr("Rolls to add");
    m_ui->lblFilesToImport->setText(label);
    m_ui->lblFilesToImport->setAccessibleName(label);
    m_ui->lvFiles->setAccessibleName(label);
    m_ui->lvFiles->headerItem()->setText(kFileColumn, files ? tr("File name") : tr("Rolls"));
    m_ui->btnAddFiles->setVisible(files);
    pmiAdd->setVisible(files);
    m_ui->btnDelete->setVisible(files);
    pmiDelete->setVisible(files);
}

void TImportForm::setRollTable(DbTable* table)
{
    m_rollTable = table;
    ShowExistingRolls(m_ui->dblcbRolls, table);
    UpdateImportButton();
}

void TImportForm::setRollSet(const TRKRollSet& rollSet)
{
    m_rollSet = rollSet;
    m_ui->lvFiles->clear();
    for (int i = 0; i < m_rollSet.Rolls.size(); ++i) {
        const int32_t number = m_rollSet.Rolls.at(i).RollNumber;
        QTreeWidgetItem* row =
            addRow(tr("Roll number %1, %2 frames").arg(number).arg(CountFramesOfRoll(m_rollSet, number)),
                   QString::number(number));
        row->setData(kFileColumn, kRollIndexRole, i);
    }
    m_ui->lvFiles->sortItems(kFileColumn, Qt::AscendingOrder);
    UpdateImportButton();
}

TRKRollSet TImportForm::RollSet() const
{
    TRKRollSet renumbered = m_rollSet;
    for (const QTreeWidgetItem* row : rows()) {
        const QVariant index = row->data(kFileColumn, kRollIndexRole);
        const std::optional<int32_t> number = rowRollNumber(row->text(kRollNumberColumn));
        if (!index.isValid() || !number)
            continue;
        const int32_t old = m_rollSet.Rolls.at(index.toInt()).RollNumber;
        renumbered.Rolls[index.toInt()].RollNumber = *number;
        for (qsizetype f = 0; f < m_rollSet.Frames.size(); ++f) {
            if (m_rollSet.Frames.at(f).RollNumber == old)
                renumbered.Frames[f].RollNumber = *number;
        }
    }
    return renumbered;
}

QStringList TImportForm::ImportFileNames() const
{
    QStringList names;
    for (const QTreeWidgetItem* row : rows())
        names << row->text(kFileColumn);
    return names;
}

int32_t TImportForm::ImportRollNumber(const QString& fileName) const
{
    const QTreeWidgetItem* row = findRow(fileName);
    if (row == nullptr)
        return -1;
    return rowRollNumber(row->text(kRollNumberColumn)).value_or(-1);
}

QStringList TImportForm::importFilters()
{
    // The first filter names every pattern it matches: the file dialog reads the patterns
    // from the text, separated by spaces.
    return {tr("All known file types") + QStringLiteral(" (*.sdf *.txt *.nkn)"),
            tr("Nikon PhotoSecretary Files (*.txt)"), tr("SoftTALK files (*.sdf)"),
            tr("Nikon F90 files (*.nkn)")};
}

void TImportForm::btnAddFilesClick()
{
    if (m_formType != iftImport)
        return;
    QFileDialog ImportDialog(this, tr("Add files to list"));
    ImportDialog.setObjectName(QStringLiteral("ImportDialog"));
    ImportDialog.setAcceptMode(QFileDialog::AcceptOpen);
    ImportDialog.setFileMode(QFileDialog::ExistingFiles);
    ImportDialog.setDefaultSuffix(QStringLiteral("sdf"));
    ImportDialog.setNameFilters(importFilters());
    const FileDialogChoice choice = RunFileDialog(ImportDialog);
    if (choice.Files.isEmpty())
        return;
    try {
        for (const QString& file : choice.Files)
            addFile(QDir::toNativeSeparators(file));
    } catch (const ERKError& error) {
        // The files before the one that failed stay listed.
        ShowErrorMessage(this, error.message());
    }
    m_ui->lvFiles->sortItems(kFileColumn, Qt::AscendingOrder);
    UpdateImportButton();
}

void TImportForm::addFile(const QString& fileName)
{
    if (findRow(fileName) != nullptr)
        return;
    const SourceFile source = LoadSourceFile(fileName);
    const TExchangeFormat format = DetectFormat(source.Data);
    if (format == efUnrecognised)
        return;
    addRow(fileName, QString::number(ProposedRollNumber(source, format)));
}

QTreeWidgetItem* TImportForm::addRow(const QString& caption, const QString& rollNumber)
{
    auto* row = new FileRow(m_ui->lvFiles, {caption, rollNumber});
    row->setTextAlignment(kRollNumberColumn, Qt::AlignCenter);
    // The whole name, wherever the column cuts it.
    row->setToolTip(kFileColumn, caption);
    return row;
}

QTreeWidgetItem* TImportForm::findRow(const QString& caption) const
{
    for (QTreeWidgetItem* row : rows()) {
        if (row->text(kFileColumn) == caption)
            return row;
    }
    return nullptr;
}

QList<QTreeWidgetItem*> TImportForm::rows() const
{
    QList<QTreeWidgetItem*> all;
    const QTreeWidget* list = m_ui->lvFiles;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        all << list->topLevelItem(i);
    return all;
}

void TImportForm::btnEditClick()
{
    QTreeWidgetItem* row = nullptr;
    for (QTreeWidgetItem* candidate : rows()) {
        if (candidate->isSelected()) {
            row = candidate;
            break;
        }
    }
    if (row == nullptr)
        return;

    TImportEditForm edit(this);
    edit.setFileName(row->text(kFileColumn));
    try {
        const QVariant rollIndex = row->data(kFileColumn, kRollIndexRole);
        // A row of the roll-set type names no file: the roll number it had in the set
        // stands in for the one a file would propose.
        const int32_t proposed = rollIndex.isValid()
                                     ? m_rollSet.Rolls.at(rollIndex.toInt()).RollNumber
                                     : ReadFileRollNumber(row->text(kFileColumn));
        edit.setRealRollNumber(QString::number(proposed));
    } catch (const ERKError& error) {
        ShowErrorMessage(this, error.message());
        return;
    }
    edit.setImportRollNumber(row->text(kRollNumberColumn));
    edit.setRollTable(m_rollTable);
    if (RunDialog(edit) == QDialog::Accepted) {
        row->setText(kRollNumberColumn, edit.importRollNumber());
        UpdateImportButton();
    }
    m_ui->lvFiles->viewport()->update();
}

void TImportForm::btnDeleteClick()
{
    const QList<QTreeWidgetItem*> all = rows();
    for (auto row = all.crbegin(); row != all.crend(); ++row) {
        if ((*row)->isSelected())
            delete *row;
    }
    UpdateImportButton();
    m_ui->lvFiles->viewport()->update();
}

void TImportForm::lvFilesChange()
{
    const bool selected = !m_ui->lvFiles->selectedItems().isEmpty();
    m_ui->btnEdit->setEnabled(selected);
    m_ui->btnDelete->setEnabled(selected);
    pmiEdit->setEnabled(selected);
    pmiDelete->setEnabled(selected);
    UpdateImportButton();
}

void TImportForm::UpdateImportButton()
{
    const QList<QTreeWidgetItem*> all = rows();
    QList<ImportRow> importRows;
    for (const QTreeWidgetItem* row : all)
        importRows.append({row->text(kFileColumn), rowRollNumber(row->text(kRollNumberColumn))});
    DbTable* rolls = m_rollTable;
    const QList<ImportRowProblem> problems = CheckImportRule(importRows, [rolls](int32_t number) {
        const QString field = ColumnName(RollColumn::RollNumber);
        return rolls != nullptr && rolls->isOpen() && rolls->lookup(field, {number}, field).isValid();
    });
    m_ui->btnImport->setEnabled(ImportAllowed(problems));

    for (qsizetype i = 0; i < all.size(); ++i) {
        QColor colour;
        // The order of the rule's problems is the order in which the colours override
        // each other: a number of 0 or less, then one used twice, then one stored.
        if (m_formType == iftImport && importRows.at(i).RollNumber) {
            switch (problems.at(i)) {
            case ImportRowProblem::NoValidRollNumber:
            case ImportRowProblem::RollNumberInDatabase: colour = Qt::red; break;
            case ImportRowProblem::DuplicateRollNumber: colour = Qt::cyan; break;
            default: break;
            }
        }
        for (int column : {kFileColumn, kRollNumberColumn}) {
            all.at(i)->setData(column, Qt::BackgroundRole, colour.isValid() ? QVariant(QBrush(colour)) : QVariant());
            all.at(i)->setData(column, Qt::ForegroundRole, colour.isValid() ? QVariant(QBrush(Qt::black)) : QVariant());
        }
    }
}

void TImportForm::popupMenu(const QPoint& position)
{
    pmFileListView->popup(m_ui->lvFiles->viewport()->mapToGlobal(position));
}
