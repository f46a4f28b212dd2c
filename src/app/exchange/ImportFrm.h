#pragma once

// The import window: collects the exchange files to import and the roll number each is
// to be imported as, shows which rows break the import rule (a roll number above 0, used
// by no other row and by no roll of the database) and allows Import only when none does.
// It decides nothing about the database: the caller reads the list (ImportFileNames,
// ImportRollNumber) after an accepted exec() and imports it through the core.
//
// The roll-set type (iftShootingData) lists the rolls of a roll set instead of files,
// with the same roll number editing and the same rule, so that rolls can be renumbered
// before they are added; RollSet() gives the set with the numbers of the list.
//
// Modal, for one use, on the user-interface thread. The roll table (a database view's,
// the one its dsRolls shows) is not owned; the window looks roll numbers up in it and
// lists them without moving its cursor.

#include "app/widgets/CentredDialog.h"
#include "app/widgets/FileDialogRunner.h"
#include "model/DataStructures.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <functional>

class QMenu;
class QTreeWidgetItem;
class DbTable;

namespace Ui {
class TImportForm;
}

enum TImportFormType { iftImport, iftShootingData };

class TImportForm : public CentredDialog
{
    Q_OBJECT

public:
    explicit TImportForm(QWidget* parent = nullptr);
    ~TImportForm() override;

    TImportFormType FormType() const { return m_formType; }
    void setFormType(TImportFormType type);

    // Copies the set and lists its rolls afresh, one row per roll.
    void setRollSet(const TRKRollSet& rollSet);
    // The set given, each roll and its frames numbered as the list says now.
    TRKRollSet RollSet() const;

    // The rolls already in the database; nullptr: none.
    DbTable* RollTable() const { return m_rollTable; }
    void setRollTable(DbTable* table);

    // The first column of every row (the full file names), in the order of the list.
    QStringList ImportFileNames() const;
    // The roll number of the row with that first column; -1 when no row has it or its
    // roll number is not a number.
    int32_t ImportRollNumber(const QString& fileName) const;

    // The filters of ImportDialog, in their order.
    static QStringList importFilters();

public Q_SLOTS:
    void btnAddFilesClick();
    void btnEditClick();
    void btnDeleteClick();
    void lvFilesChange();

private:
    void addFile(const QString& fileName);
    QTreeWidgetItem* addRow(const QString& caption, const QString& rollNumber);
    QTreeWidgetItem* findRow(const QString& caption) const;
    QList<QTreeWidgetItem*> rows() const;
    // Works out the import rule: Import's state and each row's colour.
    void UpdateImportButton();
    void applyFormTexts();
    void popupMenu(const QPoint& position);

    std::unique_ptr<Ui::TImportForm> m_ui;
    QMenu* pmFileListView = nullptr;
    QAction* pmiAdd = nullptr;
    QAction* pmiEdit = nullptr;
    QAction* pmiDelete = nullptr;
    TImportFormType m_formType = iftImport;
    TRKRollSet m_rollSet;
    QPointer<DbTable> m_rollTable;
};
