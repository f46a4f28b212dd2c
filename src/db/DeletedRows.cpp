#include "db/DeletedRows.h"

#include "db/Columns.h"
#include "db/Sqlite.h"

DeletedRows::DeletedRows(sqlite3* db)
{
    SqlStatement tables(db, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN (?1, ?2)"));
    tables.bindText(1, QString(kDeletedRollsTable));
    tables.bindText(2, QString(kDeletedFramesTable));
    if (!tables.step() || tables.integer(0) != 2)
        return;
    const QString rolls = QuoteIdentifier(kDeletedRollsTable);
    const QString frames = QuoteIdentifier(kDeletedFramesTable);
    const QString roll = QuoteIdentifier(ColumnName(FrameColumn::RollNumber));
    const QString frame = QuoteIdentifier(ColumnName(FrameColumn::FrameNumber));
    m_any = std::make_unique<SqlStatement>(
        db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1) OR EXISTS (SELECT 1 FROM %2)").arg(rolls, frames));
    m_roll = std::make_unique<SqlStatement>(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1").arg(rolls, roll));
    m_frame = std::make_unique<SqlStatement>(
        db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1 AND %3 = ?2").arg(frames, roll, frame));
    m_frameCount =
        std::make_unique<SqlStatement>(db, QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?1").arg(frames, roll));
}

DeletedRows::~DeletedRows() = default;

bool DeletedRows::any()
{
    if (!m_any)
        return false;
    const bool found = m_any->step() && m_any->integer(0) != 0;
    m_any->reset();
    return found;
}

bool DeletedRows::rollDeleted(int32_t rollNumber)
{
    return answer(m_roll.get(), {rollNumber});
}

bool DeletedRows::frameDeleted(int32_t rollNumber, int32_t frameNumber)
{
    return answer(m_frame.get(), {rollNumber, frameNumber});
}

int DeletedRows::deletedFrames(int32_t rollNumber)
{
    if (!m_frameCount)
        return 0;
    m_frameCount->bindInteger(1, rollNumber);
    const int count = m_frameCount->step() ? static_cast<int>(m_frameCount->integer(0)) : 0;
    m_frameCount->reset();
    return count;
}

bool DeletedRows::answer(SqlStatement* query, std::initializer_list<int32_t> numbers)
{
    if (!query)
        return false;
    int index = 0;
    for (const int32_t number : numbers)
        query->bindInteger(++index, number);
    const bool found = query->step();
    query->reset();
    return found;
}
