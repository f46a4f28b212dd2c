/*
 * DbTable keeps an in-memory copy of one table's rows, read through SQLite, with a current row and
 * the navigation, search and bookmark calls a form uses. open() reads the columns, loads the rows
 * in sort order and selects the first row; each later move first posts pending edits through
 * prepareToMove(). A detail table follows the current row of its master: each reload or move of
 * the master calls followMaster() on every detail, which reloads only the rows whose linking field
 * equals the master's value. Prepared statements are cached by their SQL text and dropped when the
 * connection's generation changes.
 */
#include "Table.h"

#include "db/Connection.h"
#include "db/Sqlite.h"

#include <algorithm>

namespace {

// Null sorts first; numbers by value; texts by their code units, as SQLite's BINARY.
int compareValues(const QVariant& a, const QVariant& b)
{
    // Null sorts before any value and equals null: a null against 5 gives 0 - 1 = -1.
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    // Only two 64-bit integers, which is what value() reads, compare as numbers; an integer
    // against a text compares as text, so 10 sorts before 9 then.
    if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong) {
        const qint64 x = a.toLongLong();
        const qint64 y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
}

}  // namespace

DbTable::DbTable(QObject* parent) : QObject(parent) {}

DbTable::~DbTable()
{
    // The link is undone from both sides, so neither a master nor a detail keeps a pointer to a
    // destroyed table.
    if (m_master)
        m_master->m_details.removeAll(this);
    for (DbTable* detail : std::as_const(m_details))
        detail->m_master = nullptr;
}

void DbTable::setConnection(DbConnection* connection)
{
    m_connection = connection;
}

void DbTable::setTableName(const QString& name)
{
    m_tableName = name;
}

void DbTable::setSort(const QString& fieldNames)
{
    m_sort = fieldNames;
}

void DbTable::setMaster(DbTable* master, const QString& masterField)
{
    // Taking the table out of the old master's list before adding it to the new one keeps it in at
    // most one list, even when the same master is set twice.
    if (m_master)
        m_master->m_details.removeAll(this);
    m_master = master;
    m_masterField = masterField;
    if (m_master)
        m_master->m_details.append(this);
}

void DbTable::setOpenMode(DbOpenMode mode)
{
    m_openMode = mode;
}

void DbTable::open()
{
    if (isOpen())
        return;
    if (!m_connection || !m_connection->isOpen())
        throw EDatabaseError(QStringLiteral("Table %1: the connection is not open").arg(m_tableName));
    readColumns();
    // An unknown sort or master field throws here, before any row is loaded.
    m_sortIndexes = columnIndexes(m_sort);
    m_detailIndex = m_master ? requiredColumn(m_masterField) : -1;
    // The state is Browse during the load and goes back to Inactive if it throws, so a failed open
    // leaves the table closed with an empty set.
    m_state = DbState::Browse;
    try {
        replaceRows([this] {
            loadRows();
            m_current = m_rows.isEmpty() ? -1 : 0;
        });
    } catch (...) {
        m_state = DbState::Inactive;
        throw;
    }
    m_eof = m_rows.isEmpty();
    // Details are told only after the set and current row are final, since they read the master's
    // current row.
    notifyDetails();
    Q_EMIT afterOpen();
    notifyScroll();
    notifyControls();
}

void DbTable::close()
{
    if (!isOpen())
        return;
    m_state = DbState::Inactive;
    replaceRows([this] {
        m_rows.clear();
        m_current = -1;
    });
    m_buffer.clear();
    m_eof = true;
    // Dropping the statements finalizes them; the next open prepares them again.
    m_statements.clear();
    m_insertStatement = nullptr;
    // Each detail reloads against a closed master, whose value is null, and so is left empty.
    notifyDetails();
    notifyControls();
}

void DbTable::refresh()
{
    if (!isOpen())
        return;
    // Pending edits are posted before the reload, so they are part of what is read back.
    prepareToMove();
    const QVariantList key = m_current >= 0 ? keyOf(m_rows.at(m_current)) : QVariantList();
    const int previous = m_current;
    replaceRows([&] {
        loadRows();
        m_current = key.isEmpty() ? -1 : findRow(keyIndexes(), key);
        // When the old current row is gone, the same position is kept within the new range:
        // position 5 of a set now holding 3 rows becomes 2.
        if (m_current < 0 && !m_rows.isEmpty())
            m_current = std::clamp(previous, 0, rowCount() - 1);
    });
    m_eof = m_rows.isEmpty();
    notifyDetails();
    Q_EMIT afterRefresh();
    notifyScroll();
    notifyControls();
}

void DbTable::readColumns()
{
    m_columns.clear();
    const TableDef* def = FindTableDef(m_tableName);
    SqlStatement info(m_connection->handle(),
                       QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(m_tableName)));
    while (info.step()) {
        // The table_info row gives the name in column 1, the declared type in 2 and the place in
        // the primary key in 5 (0 when not part of it).
        Column column{info.text(1), ColumnKind::Text, static_cast<int>(info.integer(5))};
        if (info.text(2).contains(QLatin1String("INT"), Qt::CaseInsensitive))
            column.Kind = ColumnKind::Integer;
        // A column the program's schema knows takes its kind from there, which is how a Date
        // column is told from text.
        for (const ColumnDef& known : def ? def->Columns : QList<ColumnDef>()) {
            if (known.Name == column.Name)
                column.Kind = known.Kind;
        }
        m_columns.append(column);
    }
    if (m_columns.isEmpty())
        throw EDatabaseError(QStringLiteral("The database has no table %1").arg(m_tableName));
    SqlStatement foreignKeys(m_connection->handle(),
                              QStringLiteral("SELECT count(*) FROM pragma_foreign_key_list(?)"));
    foreignKeys.bindText(1, m_tableName);
    m_hasForeignKey = foreignKeys.step() && foreignKeys.integer(0) > 0;
}

void DbTable::loadRows()
{
    m_rows.clear();
    // An insert-only table starts empty; locate() and lookup() query for single rows.
    if (m_openMode == DbOpenMode::InsertOnly)
        return;
    if (!m_master) {
        m_rows = queryRows({}, {}, -1);
        return;
    }
    // A detail whose master has no usable value loads nothing rather than every row.
    const QVariant value = masterValue();
    if (!value.isNull())
        m_rows = queryRows({m_detailIndex}, {value}, -1);
}

QList<DbTable::TRow> DbTable::queryRows(const QList<int>& fields, const QVariantList& values,
                                          int limit)
{
    QStringList columns;
    for (const Column& column : std::as_const(m_columns))
        columns << QuoteIdentifier(column.Name);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1Char(',')),
                                                          QuoteIdentifier(m_tableName));
    QStringList conditions;
    for (int field : fields)
        conditions << QuoteIdentifier(m_columns.at(field).Name) + QStringLiteral(" = ?");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    QStringList order;
    for (int index : std::as_const(m_sortIndexes))
        order << QuoteIdentifier(m_columns.at(index).Name);
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QLatin1Char(','));
    if (limit >= 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);

    // The statement is cached by its SQL text, so a query of the same shape is prepared only once
    // and needs the reset below, on failure too, before it is run again.
    SqlStatement& query = statement(sql);
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bind(static_cast<int>(i + 1), values.at(i));
    QList<TRow> rows;
    try {
        while (query.step()) {
            TRow row;
            row.reserve(m_columns.size());
            for (int column = 0; column < m_columns.size(); ++column)
                row.append(query.value(column));
            rows.append(std::move(row));
        }
    } catch (...) {
        query.reset();
        throw;
    }
    query.reset();
    return rows;
}

// Replaces the whole set (and the current row) inside the reset pair. A load that fails
// leaves the set empty, and still closes the pair, so a model is never left half reset.
void DbTable::replaceRows(const std::function<void()>& load)
{
    Q_EMIT rowsAboutToReset();
    try {
        // The load runs between the two signals, so a view's model sees one reset for the whole
        // exchange.
        load();
    } catch (...) {
        m_rows.clear();
        m_current = -1;
        m_eof = true;
        Q_EMIT rowsReset();
        Q_EMIT currentRowChanged(m_current);
        throw;
    }
    Q_EMIT rowsReset();
    Q_EMIT currentRowChanged(m_current);
}

int DbTable::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // Field names match without regard to case.
        if (m_columns.at(i).Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int DbTable::requiredColumn(const QString& name) const
{
    const int index = columnIndex(name);
    if (index < 0)
        throw EDatabaseError(QStringLiteral("Table %1 has no field %2").arg(m_tableName, name));
    return index;
}

QString DbTable::columnName(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns.at(column).Name : QString();
}

ColumnKind DbTable::columnKind(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns.at(column).Kind : ColumnKind::Text;
}

QVariant DbTable::value(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return m_rows.at(row).at(column);
}

QList<int> DbTable::columnIndexes(const QString& names) const
{
    QList<int> indexes;
    // Field names are separated by semicolons, empty parts skipped and spaces trimmed; each
    // unknown name throws.
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        indexes << requiredColumn(name.trimmed());
    return indexes;
}

int DbTable::findRow(const QList<int>& fields, const QVariantList& values) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        bool match = true;
        for (qsizetype i = 0; match && i < fields.size(); ++i)
            match = compareValues(m_rows.at(row).at(fields.at(i)), values.at(i)) == 0
                    && m_rows.at(row).at(fields.at(i)).isNull() == values.at(i).isNull();
        if (match)
            return row;
    }
    return -1;
}

int DbTable::compareRows(const TRow& a, const TRow& b) const
{
    for (int index : m_sortIndexes) {
        // The first sort field that differs decides; rows equal on every sort field compare as 0.
        if (const int order = compareValues(a.at(index), b.at(index)))
            return order;
    }
    return 0;
}

// Where the row goes in the sorted set, after the rows that sort equal to it. With
// skipped >= 0 that row of the set is left out, as for an edited row that may move: the
// answer is then its position once it has been taken out.
int DbTable::sortedPosition(const TRow& row, int skipped) const
{
    const int count = rowCount() - (skipped >= 0 ? 1 : 0);
    const auto rowAt = [&](int i) -> const TRow& {
        return m_rows.at(skipped >= 0 && i >= skipped ? i + 1 : i);
    };
    int low = 0;
    int high = count;
    // An upper-bound search: for sort values 1, 3, 3, 5 and a new row of 3, the answer is 3, after
    // both 3s. With skipped 1 the search runs over the three other rows and returns 2.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (compareRows(row, rowAt(middle)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

QList<int> DbTable::keyIndexes() const
{
    QList<int> indexes;
    // Key columns are taken by their primary-key position 1, 2, … until a position has no column:
    // positions 0, 2, 1 give the indexes 2, 1.
    for (int position = 1; indexes.size() < m_columns.size(); ++position) {
        const auto column = std::find_if(m_columns.cbegin(), m_columns.cend(),
                                         [position](const Column& c) { return c.KeyPosition == position; });
        if (column == m_columns.cend())
            break;
        indexes << static_cast<int>(column - m_columns.cbegin());
    }
    // Without a primary key every column together serves as the key.
    if (indexes.isEmpty()) {
        for (int i = 0; i < m_columns.size(); ++i)
            indexes << i;
    }
    return indexes;
}

QVariantList DbTable::keyOf(const TRow& row) const
{
    QVariantList key;
    for (int index : keyIndexes())
        key << row.at(index);
    return key;
}

void DbTable::prepareToMove()
{
    post();
    // Details post too, so no edit of a detail is left pending when the master's current row
    // changes and the details reload.
    for (DbTable* detail : std::as_const(m_details))
        detail->post();
}

// Posts as prepareToMove does and tells where the given row of the set is afterwards
// (-1 when it no longer is), since posting an edit may move rows.
int DbTable::prepareToMoveKeeping(int row)
{
    if (row < 0 || row >= rowCount()) {
        prepareToMove();
        return -1;
    }
    // The key is taken before posting, since a post may reorder or remove rows and the index would
    // then point elsewhere.
    const QVariantList key = keyOf(m_rows.at(row));
    prepareToMove();
    return findRow(keyIndexes(), key);
}

bool DbTable::seek(int row)
{
    row = prepareToMoveKeeping(row);
    if (row < 0)
        return false;
    moveTo(row);
    return true;
}

void DbTable::moveTo(int row)
{
    // The row signal is emitted only on a real change, but details, scroll and controls are told
    // on every move.
    const bool changed = row != m_current;
    m_current = row;
    m_eof = false;
    if (changed)
        Q_EMIT currentRowChanged(m_current);
    notifyDetails();
    notifyScroll();
    notifyControls();
}

void DbTable::first()
{
    prepareToMove();
    // On an empty set only the end flag is set; the current row stays as it was.
    if (m_rows.isEmpty())
        m_eof = true;
    else
        moveTo(0);
}

void DbTable::last()
{
    prepareToMove();
    if (m_rows.isEmpty())
        m_eof = true;
    else
        moveTo(rowCount() - 1);
}

void DbTable::next()
{
    prepareToMove();
    // At the last row next() sets the end flag and stays where it is.
    if (m_current + 1 < rowCount())
        moveTo(m_current + 1);
    else
        m_eof = true;
}

void DbTable::prior()
{
    prepareToMove();
    // At the first row nothing changes; no flag marks the start.
    if (m_current > 0)
        moveTo(m_current - 1);
}

QVariantList DbTable::searchValues(const QList<int>& fields, const QVariantList& values) const
{
    if (fields.isEmpty() || fields.size() != values.size())
        throw EDatabaseError(
            QStringLiteral("A search in %1 needs one value for each field").arg(m_tableName));
    QVariantList normal;
    // Each value is passed through normalized() for its field before comparing, so a search value
    // matches the form the rows hold.
    for (qsizetype i = 0; i < fields.size(); ++i)
        normal << normalized(fields.at(i), values.at(i));
    return normal;
}

bool DbTable::locate(const QString& fieldNames, const QVariantList& values)
{
    const QList<int> fields = columnIndexes(fieldNames);
    const QVariantList normal = searchValues(fields, values);
    prepareToMove();
    int row = findRow(fields, normal);
    // An insert-only table holds at most the rows earlier found, so a miss is asked of the
    // database, and a found row becomes the whole set.
    if (row < 0 && m_openMode == DbOpenMode::InsertOnly) {
        QList<TRow> found = queryRows(fields, normal, 1);
        if (!found.isEmpty()) {
            replaceRows([&] {
                m_rows = std::move(found);
                m_current = 0;
            });
            row = 0;
        }
    }
    if (row < 0)
        return false;
    moveTo(row);
    return true;
}

QVariant DbTable::lookup(const QString& keyFields, const QVariantList& keyValues,
                          const QString& resultField)
{
    const QList<int> fields = columnIndexes(keyFields);
    const int result = requiredColumn(resultField);
    const QVariantList normal = searchValues(fields, keyValues);
    // Unlike locate(), lookup() neither posts nor moves, and a row found by query in insert-only
    // mode is not kept.
    const int row = findRow(fields, normal);
    if (row >= 0)
        return m_rows.at(row).at(result);
    if (m_openMode == DbOpenMode::InsertOnly && isOpen()) {
        const QList<TRow> found = queryRows(fields, normal, 1);
        if (!found.isEmpty())
            return found.first().at(result);
    }
    return {};
}

DbBookmark DbTable::bookmark() const
{
    if (m_current < 0)
        return {};
    // The bookmark holds the key values, not a position, so it still finds the row after a reload
    // that changes its place.
    return {keyOf(m_rows.at(m_current))};
}

bool DbTable::bookmarkValid(const DbBookmark& bookmark) const
{
    return !bookmark.isNull() && isOpen() && findRow(keyIndexes(), bookmark.Key) >= 0;
}

void DbTable::gotoBookmark(const DbBookmark& bookmark)
{
    prepareToMove();
    const int row = bookmark.isNull() ? -1 : findRow(keyIndexes(), bookmark.Key);
    if (row < 0)
        throw EDatabaseError(QStringLiteral("The bookmarked row is no longer in table %1").arg(m_tableName));
    moveTo(row);
}

void DbTable::enableControls()
{
    // The count never drops below zero, and one deferred controlsChanged is emitted when it
    // reaches zero with a change pending.
    if (m_disableCount > 0)
        --m_disableCount;
    if (m_disableCount == 0 && m_controlsPending) {
        m_controlsPending = false;
        Q_EMIT controlsChanged();
    }
}

void DbTable::notifyScroll()
{
    Q_EMIT afterScroll();
}

void DbTable::notifyControls()
{
    // While controls are disabled, changes are only recorded, so many moves end in one
    // notification.
    if (m_disableCount > 0)
        m_controlsPending = true;
    else
        Q_EMIT controlsChanged();
}

QVariant DbTable::masterValue() const
{
    // A master that is inserting has a row not yet in the database, so its details show nothing.
    if (!m_master || !m_master->isOpen() || m_master->m_state == DbState::Insert
        || m_master->m_current < 0)
        return {};
    const int index = m_master->requiredColumn(m_masterField);
    return m_master->m_rows.at(m_master->m_current).at(index);
}

void DbTable::followMaster()
{
    if (!isOpen())
        return;
    // The detail's own pending edits are posted before its rows are replaced.
    post();
    replaceRows([this] {
        loadRows();
        m_current = m_rows.isEmpty() ? -1 : 0;
    });
    m_eof = m_rows.isEmpty();
    // This cascades: a detail's own details follow its new first row.
    notifyDetails();
    notifyScroll();
    notifyControls();
}

void DbTable::notifyDetails()
{
    for (DbTable* detail : std::as_const(m_details))
        detail->followMaster();
}

SqlStatement& DbTable::statement(const QString& sql)
{
    if (!m_connection || !m_connection->isOpen())
        throw EDatabaseError(QStringLiteral("Table %1: the connection is closed").arg(m_tableName));
    // A different generation of the connection makes every cached statement stale, the insert
    // statement among them, so all are dropped and prepared again on demand.
    if (m_statementGeneration != m_connection->generation()) {
        m_statements.clear();
        m_insertStatement = nullptr;
        m_statementGeneration = m_connection->generation();
    }
    auto& cached = m_statements[sql];
    if (!cached)
        cached = std::make_shared<SqlStatement>(m_connection->handle(), sql);
    return *cached;
}
