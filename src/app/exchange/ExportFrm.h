#pragma once

// The export window: chooses rolls of the open database, a file type and a file name (or
// a pattern in which "%n" stands for the roll number), and exports through the core's
// ExportRolls as often as the user presses Export. Export is enabled only while at least
// one roll is chosen and the file name has both a directory part and a file part.
//
// The tables are the database view's own (those its dsRolls and dsFrames show), not
// owned by the window. While the window fills its roll list and while an export runs,
// the tables' bound controls (the view's included) are held still; the tables end on the
// rows they stood on. Errors of an export are shown in a message box and leave the window
// open.
//
// Modal, on the user-interface thread.

#include "app/widgets/CentredDialog.h"
#include "app/widgets/FileDialogRunner.h"
#include "exchange/ExchangeFormat.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class DbTable;

namespace Ui {
class TExportForm;
}

class TExportForm : public CentredDialog
{
    Q_OBJECT

public:
    explicit TExportForm(QWidget* parent = nullptr);
    ~TExportForm() override;

    // Setting it fills the roll list from the table, first roll to last.
    void setRollTable(DbTable* table);
    DbTable* RollTable() const { return m_rollTable; }
    // The frame table, the detail of the roll table.
    void setFrameTable(DbTable* table) { m_frameTable = table; }
    DbTable* FrameTable() const { return m_frameTable; }

    // The items of the file type list (and the filters of ExportDialog), in their order.
    static QStringList fileTypes();
    // The format of an item of fileTypes(); efUnrecognised for any other text.
    static TExchangeFormat formatOfFileType(const QString& fileType);

public Q_SLOTS:
    void btnChooseFileClick();
    void cbFileTypeChange();
    void btnExportClick();
    void UpdateExportButton();

private:
    void fillRollList();

    std::unique_ptr<Ui::TExportForm> m_ui;
    QPointer<DbTable> m_rollTable;
    QPointer<DbTable> m_frameTable;
};
