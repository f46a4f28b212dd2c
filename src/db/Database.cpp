#include "Database.h"

#include "db/Columns.h"
#include "db/DatabaseErrors.h"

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
    const char* stage = "Error while opening database connection: ";
    try {
        m_connection.open(FileName, access);
        stage = "Error while opening roll table: ";
        m_rolls.open();
        stage = "Error while opening frame table: ";
        m_frames.open();
    } catch (const EDatabaseError& error) {
        CloseDatabase();
        RethrowWithStage(error, QLatin1String(stage));
    } catch (const ERKError& error) {
        CloseDatabase();
        throw EDatabaseError(QLatin1String(stage) + error.describe());
    }
    return true;
}

void Database::CloseDatabase()
{
    m_frames.cancel();
    m_rolls.cancel();
    m_frames.close();
    m_rolls.close();
    m_connection.close();
}
