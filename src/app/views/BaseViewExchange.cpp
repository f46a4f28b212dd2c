// The view's import and export commands: the windows collect what the user wants, the
// core reads and writes the files, and an import goes to the adder like a download.
#include "app/views/BaseView.h"

#include "app/exchange/ExportFrm.h"
#include "app/exchange/ImportFrm.h"
#include "app/ChildHost.h"
#include "app/widgets/MessageBox.h"
#include "db/AddDataThread.h"
#include "db/Database.h"
#include "exchange/ImportFiles.h"
#include "settings/Settings.h"

#include <memory>

void TBaseView::ImportFiles()
{
    if (Adding() || Downloading()) {
        ShowInformation(this, tr("Please wait until current operation is complete"));
        return;
    }
    QList<ImportRow> rows;
    {
        const auto window = std::make_unique<TImportForm>(this);
        window->setRollTable(&m_database->rolls());
        if (window->exec() != QDialog::Accepted)
            return;
        for (const QString& file : window->ImportFileNames())
            rows.append({file, window->ImportRollNumber(file)});
    }
    if (rows.isEmpty())
        return;

    TRKRollSet rollSet;
    try {
        // All files or none: a file that cannot be read ends the import before the add.
        rollSet = ReadImportFiles(rows, host()->settings().readPhotographer());
    } catch (const ERKError& error) {
        ShowErrorMessage(this, error.describe());
        return;
    }
    // Stored whole or not at all: nothing would tell a later import which rows of its
    // files were missing.
    AddRollSet(rollSet, -1, -1, AddCommit::AllOrNothing);
}

void TBaseView::OpenExportWindow()
{
    DbTable& frames = m_database->frames();
    DbTable& rolls = m_database->rolls();
    DbBookmark frameMark = frames.bookmark();
    DbBookmark rollMark = rolls.bookmark();
    // Back on the rows the user stood on, also when the window failed; the roll first,
    // since the frame table follows it.
    const auto restore = [&] {
        if (rolls.isOpen() && rolls.bookmarkValid(rollMark))
            rolls.gotoBookmark(rollMark);
        if (frames.isOpen() && frames.bookmarkValid(frameMark))
            frames.gotoBookmark(frameMark);
        DbTable::freeBookmark(rollMark);
        DbTable::freeBookmark(frameMark);
    };
    try {
        TExportForm window(this);
        window.setRollTable(&rolls);
        window.setFrameTable(&frames);
        window.exec();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
