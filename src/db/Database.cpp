/*
 * Wires one connection to a roll table and a frame table, opens the three in that order and closes
 * them in reverse. The frame table is the detail of the roll table on the roll number, so it is
 * set up after its master.
 */
#include "Database.h"

#include "db/Columns.h"
#include "db/DatabaseErrors.h"
#include "db/DbTexts.h"

#include <QFileInfo>

Database::Database()
{
    m_rolls.setConnection(&m_connection);
    m_rolls.setTableName(kRollsTable);
    m_rolls.setSort(ColumnName(RollColumn::RollNumber));
    m_frames.setConnection(&m_connection);
    m_frames.setTableName(kFramesTable);
    m_frames.setSort(QString(ColumnName(FrameColumn::RollNumber)) + u';' + ColumnName(FrameColumn::FrameNumber));
    m_frames.setMaster(&m_rolls, ColumnName(FrameColumn::RollNumber));
}

Database::~Database()
{
    CloseDatabase();
}

bool Database::OpenDatabase(DbAccess access)
{
    if (m_connection.isOpen() || !QFileInfo::exists(FileName))
        return false;
    // stage always names the step about to run, so a throw reports the step that failed.
    const char* stage = rktext::OpeningConnectionFailed;
    try {
        m_connection.open(FileName, access);
        stage = rktext::OpeningRollTableFailed;
        m_rolls.open();
        stage = rktext::OpeningFrameTableFailed;
        m_frames.open();
    } catch (const ERKError& error) {
        CloseDatabase();
        error.rethrowWithStage(RKText(stage));
    } catch (...) {
        // Nothing stays open, whatever stopped the open.
        CloseDatabase();
        throw;
    }
    return true;
}

void Database::CloseDatabase()
{
    // Pending edits of both tables are dropped before either closes, and the frame table, as the
    // detail, closes before its master.
    m_frames.cancel();
    m_rolls.cancel();
    m_frames.close();
    m_rolls.close();
    m_connection.close();
}
