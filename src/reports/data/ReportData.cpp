/*
 * ReportData is what one report run sees of a ReportDataSource. It hides the source's data sets
 * whose names match the disabled wildcard patterns, runs the report's queries into sets it keeps
 * under their own names, and resolves dotted field paths to values of the current row. openQueries
 * clears the field cache along with the query sets, because cached entries point at sets it
 * replaces. field() finds each path by the address of the caller's QStringList and checks the
 * names too, so that a path at a reused address is not mistaken for an old one.
 */
#include "reports/data/ReportData.h"

#include "reports/ReportErrors.h"
#include "reports/model/ReportModel.h"
#include "reports/ReportTexts.h"

#include <QRegularExpression>

// Scans a fresh copy of fieldNames() on every call; with names differing only in case the first
// wins, so fields {"Id", "Lens"} and "LENS" give 1.
int ReportDataSet::fieldIndex(const QString& name) const
{
    const QStringList names = fieldNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// The cursor starts at row 0, so a set can be read before first() is called.
ListDataSet::ListDataSet(QStringList fields, QList<QVariantList> rows)
    : m_fields(std::move(fields))
    , m_rows(std::move(rows))
{
}

bool ListDataSet::first()
{
    // On an empty set the cursor stays at 0, which is already past the end, so value() gives null.
    m_row = 0;
    return !m_rows.isEmpty();
}

bool ListDataSet::next()
{
    // The cursor never goes beyond the row count: with 2 rows, next() from 0 gives 1 (true), then
    // 2 (false), and stays at 2 (false) however often it is called again.
    if (m_row < m_rows.size())
        ++m_row;
    return m_row < m_rows.size();
}

QVariant ListDataSet::value(int field) const
{
    // Rows may be shorter than the field list; a missing cell, a negative index or a row past the
    // end all give a null QVariant.
    if (m_row >= m_rows.size() || field < 0 || field >= m_rows[m_row].size())
        return {};
    return m_rows[m_row][field];
}

ReportData::ReportData(ReportDataSource& source, QStringList disabledDataSets)
    : m_source(source)
    , m_disabled(std::move(disabledDataSets))
{
    // Made once: a report asks for its detail data set on every master row.
    for (const QString& pattern : std::as_const(m_disabled)) {
        // "*" and "?" as wildcards over the whole name; the "." of "DB.Rolls" is no path.
        QString expression = QRegularExpression::escape(pattern);
        // escape() turns "*" into "\*" and "?" into "\?", which are then turned back into
        // wildcards: "B*" becomes "B.*", while "." and every other character stay literal.
        expression.replace(QLatin1String("\\*"), QLatin1String(".*")).replace(QLatin1String("\\?"), QLatin1String("."));
        // Anchored, so the pattern must cover the whole name: "B*" hides "bRolls" but not
        // "DB.Rolls". DotMatchesEverything lets "*" span line breaks too.
        m_disabledMatchers.append(QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                                     QRegularExpression::CaseInsensitiveOption |
                                                         QRegularExpression::DotMatchesEverythingOption));
    }
}

QString ReportData::connectionOf(const ReportQuery& query) const
{
    // A connection set for the run overrides the one each query names; when it is empty, the
    // query's own is used.
    return m_connection.isEmpty() ? query.database : m_connection;
}

void ReportData::openQueries(const Report& report)
{
    // Cached fields hold raw pointers into the query sets being replaced, so the cache is dropped
    // first, and the sequential guess is reset with it.
    m_foundFields.clear();
    m_foundIndex.clear();
    m_nextField = 0;
    m_queries.clear();
    // Queries run in report order. When one throws, the ones before it stay in m_queries and the
    // error goes on through rethrowWithStage with a text naming the query.
    for (const ReportQuery& query : report.queries) {
        try {
            m_queries.append(
                {query.name, std::shared_ptr<ReportDataSet>(m_source.runQuery(connectionOf(query), query.sql, m_bounds))});
        } catch (const EReportDataError& error) {
            error.rethrowWithStage(RKText(rktext::QueryFailed).arg(query.name));
        }
    }
}

QStringList ReportData::queryFields(const ReportQuery& query)
{
    QStringList fields;
    try {
        // Unlike openQueries, this passes no bounds of the run to the source.
        fields = m_source.queryFields(connectionOf(query), query.sql);
    } catch (const EReportDataError& error) {
        error.rethrowWithStage(RKText(rktext::QueryFailed).arg(query.name));
    }
    return fields;
}

bool ReportData::isDisabled(const QString& name) const
{
    // Any one matching pattern hides the name; with no patterns nothing is hidden.
    for (const QRegularExpression& matcher : m_disabledMatchers) {
        if (matcher.match(name).hasMatch())
            return true;
    }
    return false;
}

ReportDataSet* ReportData::dataSet(const QString& name)
{
    // Queries are searched before the source and are never checked against the patterns, so a
    // query shadows a source set of the same name; of two queries with one name, the first wins.
    for (const auto& [queryName, query] : m_queries) {
        if (queryName.compare(name, Qt::CaseInsensitive) == 0)
            return query.get();
    }
    return isDisabled(name) ? nullptr : m_source.dataSet(name);
}

QStringList ReportData::dataSetNames() const
{
    QStringList names;
    // Source names are filtered and query names appended as they are, so a name both have can
    // appear twice.
    for (const QString& name : m_source.dataSetNames()) {
        if (!isDisabled(name))
            names << name;
    }
    for (const auto& query : m_queries)
        names << query.first;
    return names;
}

bool ReportData::field(const QStringList& path, QVariant& value)
{
    // A path needs at least a data set part and a field part; a single name is never a field here.
    if (path.size() < 2)
        return false;
    auto isPath = [&path](const FoundField& field) { return field.address == &path && field.path == path; };
    // The guess is the entry after the one read last. If a row reads A, B, C into entries 0, 1, 2,
    // the next row's A misses at 3, is found through the hash at 0, and then B and C hit 1 and 2
    // with no hash lookup.
    std::size_t at = m_nextField;
    if (at >= m_foundFields.size() || !isPath(m_foundFields[at])) {
        const auto indexed = m_foundIndex.constFind(&path);
        // A hash hit whose names differ (another path at the same address) falls through to a new
        // entry, and the insert below points the address at it.
        if (indexed != m_foundIndex.cend() && isPath(m_foundFields[*indexed])) {
            at = *indexed;
        } else {
            FoundField field;
            field.address = &path;
            field.path = path;
            // Every part but the last names the set: {"DB", "Frames", "Lens"} looks up "DB.Frames"
            // and field "Lens". An unknown set or field is cached as well, so its lookup is not
            // repeated on every row.
            field.set = dataSet(path.mid(0, path.size() - 1).join(QLatin1Char('.')));
            field.index = field.set ? field.set->fieldIndex(path.last()) : -1;
            at = m_foundFields.size();
            m_foundFields.push_back(std::move(field));
            m_foundIndex.insert(&path, at);
        }
    }
    // Set even when the field is not found, so that the next read is guessed in order.
    m_nextField = at + 1;
    const FoundField& found = m_foundFields[at];
    if (!found.set || found.index < 0)
        return false;
    // Only the set and index are cached; the value is read from the set's current row on every
    // call.
    value = found.set->value(found.index);
    return true;
}
