#pragma once

// The data of a report over a database view's own table objects, as the program runs a
// report on the active view: "frDBRolls" and "DB.Rolls" are the view's roll table,
// "frDBFrames" and "DB.Frames" its frame table, which as the roll table's detail always
// holds the current roll's frames. The report's queries ("DB.DB") run read-only on a
// snapshot of the view's file, taken at the first query and kept for the whole run.
//
// The report moves the tables' cursors: the caller holds the view quiet for the run
// (SuspendDataSets, ResumeDataSets) and returns the tables to their bookmarks afterwards.
// The tables and the source belong to the user-interface thread; the tables must outlive
// the source. Failures: EReportDataError, EQueryRefused; database errors pass through.

#include "reports/data/ReportData.h"

#include <memory>

class DatabaseReader;
struct sqlite3;
class DbTable;

class TableReportSource : public ReportDataSource
{
public:
    TableReportSource(DbTable& rolls, DbTable& frames, QString databaseFile);
    ~TableReportSource() override;

    QStringList dataSetNames() const override;
    ReportDataSet* dataSet(const QString& name) override;
    using ReportDataSource::runQuery;
    std::unique_ptr<ReportDataSet> runQuery(const QString& database, const QString& sql,
                                            const QueryBounds& bounds) override;
    QStringList queryFields(const QString& database, const QString& sql) override;

private:
    class TableSet;
    sqlite3* queryConnection(const QString& database);
    std::unique_ptr<TableSet> m_rolls;
    std::unique_ptr<TableSet> m_frames;
    QString m_databaseFile;
    std::unique_ptr<DatabaseReader> m_reader;
};
