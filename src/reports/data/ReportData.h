#pragma once

// The data a report reads, through an interface of the engine's own, so that the same
// report runs on a database view's tables in the program and on a database file from
// the command line.
//
// A data source offers named data sets. For a database these are the report data sets
// "frDBRolls" and "frDBFrames" and the view's tables "DB.Rolls" and "DB.Frames" (each
// pair one and the same cursor), the frames following the current roll; and the
// report's own queries, run read-only on "DB.DB".
//
// Data sets and sources belong to the thread that runs the report. Failures throw
// EReportDataError (EQueryRefused for a query that would change the database, EQueryLimit
// for one that goes beyond its bounds, EReportCancelled for one stopped by its run).

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <memory>
#include <vector>

struct Report;
struct ReportQuery;

// How far one report query may go. A query stops with EQueryLimit, naming the bound, when
// it gives more rows, holds more memory (its rows, and what SQLite takes for it beyond
// what it held before) or makes more steps of SQLite's engine than these allow; a single
// value is never larger than the memory allowed. The defaults leave room for any report
// of a large archive (a query of every frame of 2,000 rolls is 72,000 rows) while a
// runaway query (a recursion without end, a cross join of cross joins) stops long before
// it could take the program down: a query that gives no rows ends after its steps, some
// 20 seconds of SQLite's work on a desktop machine. Once the flag `cancelled` is set (from
// any thread), a running query stops at once with EReportCancelled.
struct QueryBounds
{
    qint64 rows = 1'000'000;
    qint64 bytes = qint64(256) << 20;
    qint64 steps = 1'000'000'000;
    const std::atomic_bool* cancelled = nullptr;
};

// Rows with named fields, walked forward from the first. A detail data set starts again
// at its first row for the master's current row whenever first() is called.
class ReportDataSet
{
public:
    virtual ~ReportDataSet() = default;
    virtual QStringList fieldNames() const = 0;
    // To the first row; false when there is none.
    virtual bool first() = 0;
    // To the next row; false, past the last, when there is none.
    virtual bool next() = 0;
    // A field of the current row: null, a whole or real number, a text, a date. Null
    // past the last row.
    virtual QVariant value(int field) const = 0;

    // The field's index, ignoring case; -1 when there is no such field.
    int fieldIndex(const QString& name) const;
};

// Rows held in memory: the rows of a query, and the sets of tests.
class ListDataSet : public ReportDataSet
{
public:
    ListDataSet(QStringList fields, QList<QVariantList> rows);
    QStringList fieldNames() const override { return m_fields; }
    bool first() override;
    bool next() override;
    QVariant value(int field) const override;

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
    qsizetype m_row = 0;
};

class ReportDataSource
{
public:
    virtual ~ReportDataSource() = default;
    virtual QStringList dataSetNames() const = 0;
    // The data set of that name (ignoring case), owned by the source; null when unknown.
    virtual ReportDataSet* dataSet(const QString& name) = 0;
    // Runs a report's query on the database named (the view's connection, "DB.DB") and
    // returns its rows. Refuses anything but reading with EQueryRefused, before anything
    // is run; stops within the bounds (EQueryLimit, EReportCancelled); any other failure
    // throws EReportDataError.
    virtual std::unique_ptr<ReportDataSet> runQuery(const QString& database, const QString& sql,
                                                    const QueryBounds& bounds) = 0;
    std::unique_ptr<ReportDataSet> runQuery(const QString& database, const QString& sql)
    {
        return runQuery(database, sql, QueryBounds());
    }
    // The fields the query would give, as cheaply as the source can tell them (a database
    // prepares the statement and runs nothing). Fails as runQuery.
    virtual QStringList queryFields(const QString& database, const QString& sql)
    {
        return runQuery(database, sql)->fieldNames();
    }
};

// What one report run sees of a source: its data sets less the disabled ones (patterns
// such as "B*", matched against the whole name ignoring case, which hide the data sets of
// the other open views), and the report's queries under their own names, which no
// pattern hides (they are the report's, not another view's).
class ReportData
{
public:
    ReportData(ReportDataSource& source, QStringList disabledDataSets = {});

    // Every query runs on this connection, whatever the report names ("DB.DB" for a run
    // on a database; empty: the one each query names).
    void setQueryConnection(const QString& database) { m_connection = database; }
    void setQueryBounds(const QueryBounds& bounds) { m_bounds = bounds; }
    // The run stops once this flag is set (from any thread): a query that runs stops at
    // once with EReportCancelled. The flag must outlive the data.
    void stopWhen(const std::atomic_bool& cancelled) { m_bounds.cancelled = &cancelled; }

    // Runs every query of the report, in order. A query that fails, goes beyond its
    // bounds or is refused throws with a message that names it.
    void openQueries(const Report& report);
    // The fields of the query as the run would run it; fails as openQueries.
    QStringList queryFields(const ReportQuery& query);

    bool isDisabled(const QString& name) const;
    // A data set of the source or a query; null when unknown or disabled.
    ReportDataSet* dataSet(const QString& name);
    // The names a report may use, disabled ones left out.
    QStringList dataSetNames() const;

    // A field named by its data set and its name ("frDBRolls"."RollNumber",
    // "DB"."Frames"."Lens"); false when no visible data set has it.
    bool field(const QStringList& path, QVariant& value);

private:
    QString connectionOf(const ReportQuery& query) const;

    ReportDataSource& m_source;
    QStringList m_disabled;
    QList<QRegularExpression> m_disabledMatchers;  // one for each pattern of m_disabled
    QString m_connection;
    QueryBounds m_bounds;
    QList<QPair<QString, std::shared_ptr<ReportDataSet>>> m_queries;
    // Where each field path was found: a report reads the same few fields on every row,
    // and finding one by its names each time cost a tenth of preparing a long report.
    // Found by the address of the path an expression holds (hashing the names was as
    // slow again), and the names compared, so that another path at the same place is
    // never taken for it. The sets and their fields stay until the queries are opened again.
    // Each row reads its fields in the order the row before did: the one after the field
    // read last is looked at first, and the index is asked only when it is another.
    struct FoundField
    {
        const QStringList* address = nullptr;
        QStringList path;
        ReportDataSet* set = nullptr;
        int index = -1;
    };
    std::vector<FoundField> m_foundFields;
    QHash<const QStringList*, std::size_t> m_foundIndex;
    std::size_t m_nextField = 0;
};
