#pragma once

// The data of a report over a database file, without a window: the rolls in roll order
// as "frDBRolls" and "DB.Rolls", the current roll's frames in frame order as "frDBFrames"
// and "DB.Frames", and the report's queries on "DB.DB".
//
// Everything is read through one DatabaseReader: a read-only connection holding one read
// transaction, so the whole report sees one snapshot of the file, an add running meanwhile
// is never blocked, and nothing the report does can change the file. A query that
// would is refused (EQueryRefused).
//
// Owned by the thread that runs the report. Opening fails with the reader's
// EDatabaseError; reading rows passes database errors through.

#include "db/DatabaseReader.h"
#include "reports/data/ReportData.h"

#include <memory>

// A stored value as a report sees it: the days of the "Date" columns, stored as
// "YYYY-MM-DD", as dates, so that reports format and compute them; everything else as it is.
QVariant ReportFieldValue(const QString& column, const QVariant& stored);

class DatabaseReportSource : public ReportDataSource
{
public:
    explicit DatabaseReportSource(const QString& fileName);
    ~DatabaseReportSource() override;

    QStringList dataSetNames() const override;
    ReportDataSet* dataSet(const QString& name) override;
    using ReportDataSource::runQuery;
    std::unique_ptr<ReportDataSet> runQuery(const QString& database, const QString& sql,
                                            const QueryBounds& bounds) override;
    QStringList queryFields(const QString& database, const QString& sql) override;

    // The name by which reports address the file's connection.
    static QString databaseName() { return QStringLiteral("DB.DB"); }
    // Throws EReportDataError unless the name is that one.
    static void checkDatabaseName(const QString& database);

private:
    class TableSet;
    DatabaseReader m_reader;
    std::unique_ptr<TableSet> m_rolls;
    std::unique_ptr<TableSet> m_frames;
};
