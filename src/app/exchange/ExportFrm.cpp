/*
 * Fills a roll list from the roll table, builds the export file name from a file type and a save
 * dialog, and hands the selected roll numbers to ExportRolls. The combo box items, the dialog's
 * filters and the format mapping all come from fileTypes(), so their positions must stay in step.
 * UpdateExportButton runs whenever the selection, the file name or the roll list changes, and
 * cbFileTypeChange rewrites the name's extension when the type changes. The tables are held
 * through QPointer and read only when used, so a destroyed table reads as null.
 */
#include "app/exchange/ExportFrm.h"

#include "ui_ExportFrm.h"

#include "app/Help.h"
#include "app/widgets/FileDialogRunner.h"
#include "app/widgets/MessageBox.h"
#include "app/widgets/TextFit.h"
#include "db/Columns.h"
#include "db/Table.h"
#include "exchange/ExportRolls.h"

#include <QDir>
#include <QHeaderView>

#include <algorithm>

namespace {

// The roll number column's text is what btnExportClick reads back with toInt, so the list must
// hold it as plain digits.
constexpr int kRollNumberColumn = 0;
constexpr int kCommentColumn = 1;

// The position after the last directory separator of a file name; 0 without one.
qsizetype fileNameStart(const QString& fileName)
{
    qsizetype separator = fileName.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    // On Windows a backslash or a drive colon also ends the directory part: for "C:\out\a.txt" the
    // last backslash is at 6, so the name starts at 7; for "C:a.txt" the colon gives 2.
    separator = std::max({separator, fileName.lastIndexOf(QLatin1Char('\\')),
                          fileName.lastIndexOf(QLatin1Char(':'))});
#endif
    // With no separator lastIndexOf gives -1, so the result is 0.
    return separator + 1;
}

// The file name with its extension (from the last dot of its file part) replaced.
QString changeFileExt(const QString& fileName, const QString& extension)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot before the file part belongs to a directory: in "/a.b/c" the dot at 2 lies before the
    // start 5, so the extension is appended, giving "/a.b/c.csv".
    if (dot >= fileNameStart(fileName))
        return fileName.left(dot) + extension;
    return fileName + extension;
}

// ".txt" from "Nikon PhotoSecretary Files (*.txt)": the text between the brackets
// without its "*".
QString extensionOf(const QString& fileType)
{
    // For "CSV files (*.csv)" the brackets are at 10 and 16, so mid(11, 5) gives "*.csv" and
    // removing the star leaves ".csv".
    const qsizetype open = fileType.indexOf(QLatin1Char('('));
    const qsizetype close = fileType.indexOf(QLatin1Char(')'), open + 1);
    if (open < 0 || close < 0)
        return {};
    return fileType.mid(open + 1, close - open - 1).remove(QLatin1Char('*'));
}

}  // namespace

TExportForm::TExportForm(QWidget* parent)
    : CentredDialog(parent)
    , m_ui(std::make_unique<Ui::TExportForm>())
{
    // Must come first: everything below reaches into the widgets it creates.
    m_ui->setupUi(this);
    setProperty("helpContext", helpcontext::ImportExport);
    QHeaderView* header = m_ui->lvRolls->header();
    header->setSectionsMovable(false);
    // 75 pixels, or what its caption and a roll number need in the desktop's font.
    header->resizeSection(kRollNumberColumn,
                          FittedSectionWidth(header, kRollNumberColumn, 75, {QStringLiteral("99999")}));
    // The comment takes what the roll number leaves.
    header->setStretchLastSection(true);
    // The items are added and the first is chosen before any signal is connected, so setup never
    // rewrites the file name.
    m_ui->cbFileType->addItems(fileTypes());
    m_ui->cbFileType->setCurrentIndex(0);

    connect(m_ui->lvRolls, &QTreeWidget::itemSelectionChanged, this, &TExportForm::UpdateExportButton);
    connect(m_ui->edtFileName, &QLineEdit::textChanged, this, &TExportForm::UpdateExportButton);
    connect(m_ui->cbFileType, &QComboBox::currentIndexChanged, this, &TExportForm::cbFileTypeChange);
    connect(m_ui->btnChooseFile, &QPushButton::clicked, this, &TExportForm::btnChooseFileClick);
    connect(m_ui->btnExport, &QPushButton::clicked, this, &TExportForm::btnExportClick);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Run once so that Export starts disabled: the name is empty and nothing is selected.
    UpdateExportButton();
}

TExportForm::~TExportForm() = default;

QStringList TExportForm::fileTypes()
{
    return {tr("Nikon PhotoSecretary Files (*.txt)"), tr("SoftTALK files (*.sdf)"),
            tr("CSV files (*.csv)")};
}

TExchangeFormat TExportForm::formatOfFileType(const QString& fileType)
{
    const QStringList types = fileTypes();
    // The position in fileTypes() picks the format, so the order there and in this switch must
    // match; the translated text is compared exactly.
    switch (types.indexOf(fileType)) {
    case 0: return efPhotoSecretary;
    case 1: return efSoftTALK;
    case 2: return efCSV;
    default: return efUnrecognised;
    }
}

void TExportForm::setRollTable(DbTable* table)
{
    m_rollTable = table;
    fillRollList();
}

void TExportForm::fillRollList()
{
    DbTable* rolls = m_rollTable;
    const ControlsDisabledScope held(rolls);
    QTreeWidget* list = m_ui->lvRolls;
    list->clear();
    // A missing or closed table leaves the list empty.
    if (rolls == nullptr || !rolls->isOpen())
        return;
    // Read by position: the cursor, and with it the view, stays where it is.
    const int number = rolls->columnIndex(ColumnName(RollColumn::RollNumber));
    const int comment = rolls->columnIndex(ColumnName(RollColumn::Comment));
    QList<QTreeWidgetItem*> items;
    // Rows go in the table's row order, so the list shows the rolls as the table holds them.
    for (int row = 0; row < rolls->rowCount(); ++row) {
        items << new QTreeWidgetItem(
            QStringList{rolls->value(row, number).toString(), rolls->value(row, comment).toString()});
    }
    list->addTopLevelItems(items);
    // The rebuilt list has no selection, so Export is worked out again.
    UpdateExportButton();
}

void TExportForm::UpdateExportButton()
{
    const QString fileName = m_ui->edtFileName->text();
    const qsizetype start = fileNameStart(fileName);
    // "C:\out\x.txt" gives start 7 and is named; "x.txt" gives 0 (no directory) and "C:\out\"
    // gives 7, its full length (no file), so neither is.
    const bool named = start > 0 && start < fileName.size();
    m_ui->btnExport->setEnabled(named && !m_ui->lvRolls->selectedItems().isEmpty());
}

void TExportForm::cbFileTypeChange()
{
    const QString fileName = m_ui->edtFileName->text();
    // An empty name stays empty rather than becoming only an extension such as ".csv".
    if (fileName.isEmpty())
        return;
    m_ui->edtFileName->setText(changeFileExt(fileName, extensionOf(m_ui->cbFileType->currentText())));
}

void TExportForm::btnChooseFileClick()
{
    QFileDialog ExportDialog(this, tr("Export"));
    ExportDialog.setObjectName(QStringLiteral("ExportDialog"));
    ExportDialog.setAcceptMode(QFileDialog::AcceptSave);
    ExportDialog.setFileMode(QFileDialog::AnyFile);
    ExportDialog.setNameFilters(fileTypes());
    // With no current type (-1) the dialog keeps its default filter.
    if (m_ui->cbFileType->currentIndex() >= 0)
        ExportDialog.selectNameFilter(m_ui->cbFileType->currentText());
    const QString current = m_ui->edtFileName->text();
    if (!current.isEmpty()) {
        // "C:\out\a.txt" splits into the directory "C:\out\" and the file "a.txt"; a bare "a.txt"
        // sets only the file.
        const QString directory = current.left(fileNameStart(current));
        if (!directory.isEmpty())
            ExportDialog.setDirectory(directory);
        ExportDialog.selectFile(current.mid(fileNameStart(current)));
    }
    const FileDialogChoice choice = RunFileDialog(ExportDialog);
    if (choice.Files.isEmpty())
        return;
    // Setting the type first may fire cbFileTypeChange on the old name; the chosen file set just
    // after replaces that text.
    const int type = m_ui->cbFileType->findText(choice.NameFilter);
    if (type >= 0)
        m_ui->cbFileType->setCurrentIndex(type);
    // Only the first chosen file is used.
    m_ui->edtFileName->setText(QDir::toNativeSeparators(choice.Files.constFirst()));
}

void TExportForm::btnExportClick()
{
    DbTable* rolls = m_rollTable;
    DbTable* frames = m_frameTable;
    QList<int32_t> rollNumbers;
    const QTreeWidget* list = m_ui->lvRolls;
    // Selected rows in list order; a text that is not a number gives 0 from toInt.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->isSelected())
            rollNumbers << list->topLevelItem(i)->text(kRollNumberColumn).toInt();
    }
    // A table deleted since it was set reads as null through its QPointer, which ends the export
    // without a message.
    if (rollNumbers.isEmpty() || rolls == nullptr || frames == nullptr)
        return;

    const TExchangeFormat format = formatOfFileType(m_ui->cbFileType->currentText());
    if (format == efUnrecognised) {
        ShowErrorMessage(this, tr("Unknown file type"));
        return;
    }

    bool exported = false;
    {
        // Frames are held before rolls and released in the reverse order.
        const ControlsDisabledScope holdFrames(frames);
        const ControlsDisabledScope holdRolls(rolls);
        try {
            exported = ExportRolls(m_ui->edtFileName->text(), format, rollNumbers, *frames, *rolls).Success;
        } catch (const EExportFailed& error) {
            // Its message is meant for the user as it stands ("Could not create the
            // directory ...").
            ShowErrorMessage(this, error.message());
        } catch (const ERKError& error) {
            ShowErrorMessage(this, error.describe());
        }
    }
    // Only a Success result is reported; a caught error has already shown its own message.
    if (exported)
        ShowInformation(this, tr("Data exported successfully"));
}
