#pragma once

// The import window's dialog for the roll number of one row: shows the file, the roll
// number the file proposes and the rolls already in the database, and takes the roll
// number to import the file as. Ok is enabled only while that text is wholly an integer
// (leading spaces allowed); whether the number can be imported is the import window's
// rule, which it works out again when the dialog is accepted.
//
// Modal, for one use, on the user-interface thread; the roll table is not owned.

#include "app/widgets/CentredDialog.h"
#include <QString>

#include <memory>

class QListView;
class DbTable;

namespace Ui {
class TImportEditForm;
}

class TImportEditForm : public CentredDialog
{
    Q_OBJECT

public:
    explicit TImportEditForm(QWidget* parent = nullptr);
    ~TImportEditForm() override;

    void setFileName(const QString& fileName);
    void setRealRollNumber(const QString& rollNumber);
    void setImportRollNumber(const QString& rollNumber);
    QString importRollNumber() const;
    void setRollTable(DbTable* table);

    // Whether a text converts wholly to an integer: leading spaces, an optional sign,
    // decimal digits within 32 bits, and nothing after them.
    static bool IsWholeInteger(const QString& text);

public Q_SLOTS:
    void edtImportRollNumberChange();

private:
    std::unique_ptr<Ui::TImportEditForm> m_ui;
};

// Lists the roll numbers of a roll table in a list view (the existing-rolls list of the
// import windows); an empty list without a table. The list follows the table.
void ShowExistingRolls(QListView* list, DbTable* table);
