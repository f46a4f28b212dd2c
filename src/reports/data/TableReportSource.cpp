/*
 * The roll and frame tables of a view are offered as report data sets through TableSet, which
 * adapts a DbTable cursor to ReportDataSet. Both names of a pair return the same TableSet object,
 * so moving one moves the other. Report queries go to a DatabaseReader on the database file,
 * created at the first query that passes the name check and reused for the rest of the source's
 * life. runQuery and queryFields share that connection.
 */
#include "reports/data/TableReportSource.h"

#include "db/DatabaseReader.h"
#include "db/Table.h"
#include "reports/data/DatabaseReportSource.h"
#include "reports/data/ReadOnlyQuery.h"
#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"

class TableReportSource::TableSet : public ReportDataSet
{
public:
    explicit TableSet(DbTable& table) : m_table(table) {}

    QStringList fieldNames() const override { return m_table.fieldNames(); }

    bool first() override
    {
        // The table is moved first, and hasRow() then tells whether it landed on a row.
        m_table.first();
        return hasRow();
    }

    bool next() override
    {
        // Past the end the table is not moved again, so repeated calls keep returning false.
        if (!hasRow())
            return false;
        m_table.next();
        return hasRow();
    }

    QVariant value(int field) const override
    {
        // No row or a column outside the table gives null; otherwise the cell of the current
        // record passes through ReportFieldValue together with its column name.
        if (!hasRow() || field < 0 || field >= m_table.columnCount())
            return {};
        return ReportFieldValue(m_table.columnName(field), m_table.value(m_table.recNo(), field));
    }

private:
    // The table counts as having a row only when it is not at eof and its record number is not
    // negative.
    bool hasRow() const { return !m_table.eof() && m_table.recNo() >= 0; }

    DbTable& m_table;
};

TableReportSource::TableReportSource(DbTable& rolls, DbTable& frames, QString databaseFile)
    : m_rolls(std::make_unique<TableSet>(rolls))
    , m_frames(std::make_unique<TableSet>(frames))
    , m_databaseFile(std::move(databaseFile))
{
}

TableReportSource::~TableReportSource() = default;

QStringList TableReportSource::dataSetNames() const
{
    return {QStringLiteral("frDBRolls"), QStringLiteral("frDBFrames"), QStringLiteral("DB.Rolls"),
            QStringLiteral("DB.Frames")};
}

ReportDataSet* TableReportSource::dataSet(const QString& name)
{
    const auto is = [&name](const char* candidate) { return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0; };
    // Names ignore case, and both spellings of a pair give the same object.
    if (is("frDBRolls") || is("DB.Rolls"))
        return m_rolls.get();
    if (is("frDBFrames") || is("DB.Frames"))
        return m_frames.get();
    return nullptr;
}

sqlite3* TableReportSource::queryConnection(const QString& database)
{
    // The name is checked before the reader exists, so a name that fails the check never opens the
    // file.
    DatabaseReportSource::checkDatabaseName(database);
    // Created only once, so every query of a run sees the same connection.
    if (!m_reader)
        m_reader = std::make_unique<DatabaseReader>(m_databaseFile);
    return m_reader->connection().handle();
}

std::unique_ptr<ReportDataSet> TableReportSource::runQuery(const QString& database, const QString& sql,
                                                           const QueryBounds& bounds)
{
    return RunReadOnlyQuery(queryConnection(database), sql, bounds);
}

QStringList TableReportSource::queryFields(const QString& database, const QString& sql)
{
    // Field names come from ReadOnlyQueryFields on the same connection rather than from running
    // the query.
    return ReadOnlyQueryFields(queryConnection(database), sql);
}
