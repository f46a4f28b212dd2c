// "Write shooting data to pictures...": the view's part is to settle its edits, so that
// what is written is what the file holds, and to name its current roll.

#include "app/views/BaseView.h"

#include "app/pictures/MetadataWriteFrm.h"
#include "app/views/RecordPane.h"
#include "db/Columns.h"
#include "db/Database.h"

void TBaseView::WriteShootingDataToPictures()
{
    if (!m_database || !m_database->isOpen() || m_database->rolls().isEmpty())
        return;
    // The comment being typed belongs in the picture too; an edit the file refuses
    // stays, told, and nothing is written.
    const bool settled = PostOrCancelFrame() && PostOrCancelRoll();
    // A settled table takes edits again, as whenever its row is current.
    m_rollPane->enterEditState();
    m_framePane->enterEditState();
    if (!settled)
        return;
    const int32_t current = m_database->rolls().field(ColumnName(RollColumn::RollNumber)).asInteger();
    ::WriteShootingDataToPictures(this, m_database->FileName, current);
}
