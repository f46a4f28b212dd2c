// The row buffer of a table object and the posting of inserts and updates.

#include "Table.h"

#include "db/Connection.h"
#include "db/DbTexts.h"
#include "db/Sqlite.h"
#include "model/DayText.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

// The days a Date column holds: four-digit years.
bool storableDay(QDate day)
{
    return day.isValid() && day.year() >= 1 && day.year() <= 9999;
}

}  // namespace

const QString& DbField::name() const
{
    return m_table->m_columns.at(m_index).Name;
}

ColumnKind DbField::kind() const
{
    return m_table->m_columns.at(m_index).Kind;
}

QVariant DbField::value() const
{
    const DbTable::TRow* row = m_table->visibleRow();
    return row ? row->at(m_index) : QVariant();
}

bool DbField::isNull() const
{
    return value().isNull();
}

QString DbField::asString() const
{
    const QVariant v = value();
    return v.isNull() ? QString() : v.toString();
}

int32_t DbField::asInteger() const
{
    const QVariant v = value();
    bool ok = false;
    const qlonglong number = v.toLongLong(&ok);
    return ok ? static_cast<int32_t>(number) : 0;
}

QDateTime DbField::asDateTime() const
{
    const QDate day = QDate::fromString(asString(), kDayFormat);
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

void DbField::setValue(const QVariant& value)
{
    m_table->setBufferValue(m_index, m_table->normalized(m_index, value));
}

// A text for a text column, or a 32-bit number for a number column, is already in the
// form the column stores: it goes into the buffer as it is. The adder sets seventeen
// values per frame, and the round trip of each through QVariant and normalized() cost
// a tenth of the add.
void DbField::setString(const QString& text)
{
    if (kind() == ColumnKind::Text)
        m_table->setBufferValue(m_index, QVariant(text));
    else
        setValue(QVariant(text));
}

void DbField::setInteger(int32_t value)
{
    if (kind() == ColumnKind::Integer)
        m_table->setBufferValue(m_index, QVariant::fromValue<qint64>(value));
    else
        setValue(QVariant::fromValue<qint64>(value));
}

void DbField::setDateTime(const QDateTime& dateTime)
{
    // A day for a Date column, as setString and setInteger take their own kinds.
    const QDate day = dateTime.date();
    if (kind() == ColumnKind::Date && dateTime.isValid() && storableDay(day))
        m_table->setBufferValue(m_index, QVariant(DayText(day)));
    else
        setValue(dateTime.isValid() ? QVariant(day) : QVariant());
}

void DbField::clear()
{
    m_table->setBufferValue(m_index, QVariant());
}

DbField DbTable::field(const QString& name)
{
    return DbField(this, requiredColumn(name));
}

QStringList DbTable::fieldNames() const
{
    QStringList names;
    for (const Column& column : m_columns)
        names << column.Name;
    return names;
}

const DbTable::TRow* DbTable::visibleRow() const
{
    if (m_state == DbState::Edit || m_state == DbState::Insert)
        return &m_buffer;
    return m_current >= 0 ? &m_rows.at(m_current) : nullptr;
}

// Brings a value into the form the column stores: qint64 for numbers, "YYYY-MM-DD" for
// dates, QString for texts. What cannot be stored is refused here, before the database.
QVariant DbTable::normalized(int index, const QVariant& value) const
{
    if (value.isNull())
        return {};
    const Column& column = m_columns.at(index);
    switch (column.Kind) {
    case ColumnKind::Integer: {
        bool ok = isNumber(value);
        qlonglong number = value.toLongLong();
        if (!ok) {
            const QString text = value.toString().trimmed();
            if (text.isEmpty())
                return {};
            number = text.toLongLong(&ok);
        }
        if (!ok || number < INT32_MIN || number > INT32_MAX)
            throw EValueRejected(
                RKText(rktext::NotWholeNumber).arg(m_tableName, column.Name, value.toString()));
        return QVariant::fromValue<qint64>(number);
    }
    case ColumnKind::Date: {
        QDate day;
        if (value.typeId() == QMetaType::QDate)
            day = value.toDate();
        else if (value.typeId() == QMetaType::QDateTime)
            day = value.toDateTime().date();
        else if (value.toString().trimmed().isEmpty())
            return {};
        else
            day = QDate::fromString(value.toString().trimmed(), kDayFormat);
        if (!storableDay(day))
            throw EValueRejected(
                RKText(rktext::NotADay).arg(m_tableName, column.Name, value.toString()));
        return DayText(day);  // yyyy-MM-dd, made without QLocale's formatter
    }
    case ColumnKind::Text:
        return value.toString();
    }
    return {};
}

void DbTable::setBufferValue(int index, QVariant value)
{
    if (m_state != DbState::Edit && m_state != DbState::Insert)
        throw EDatabaseError(QStringLiteral("Table %1 is not in insert or edit state").arg(m_tableName));
    m_buffer[index] = std::move(value);
    m_modified[index] = true;
}

void DbTable::insert()
{
    if (!isOpen())
        throw EDatabaseError(QStringLiteral("Table %1 is not open").arg(m_tableName));
    prepareToMove();
    // In the memory of the row posted before, when the buffer holds it: an add inserts
    // thousands of rows, each otherwise two new lists.
    m_buffer.fill(QVariant(), m_columns.size());
    m_modified.fill(false, m_columns.size());
    // A detail row belongs to the master's current row from the start.
    if (m_detailIndex >= 0) {
        const QVariant value = masterValue();
        if (!value.isNull()) {
            m_buffer[m_detailIndex] = value;
            m_modified[m_detailIndex] = true;
        }
    }
    m_state = DbState::Insert;
    notifyDetails();
    notifyControls();
}

void DbTable::edit()
{
    if (m_state == DbState::Edit || m_state == DbState::Insert)
        return;
    if (m_state == DbState::Inactive || m_current < 0)
        throw EDatabaseError(QStringLiteral("Table %1 has no current row to edit").arg(m_tableName));
    m_buffer = m_original = m_rows.at(m_current);
    m_modified = QList<bool>(m_columns.size(), false);
    m_state = DbState::Edit;
}

void DbTable::post()
{
    if (m_state == DbState::Insert)
        postInsert();
    else if (m_state == DbState::Edit)
        postEdit();
}

void DbTable::cancel()
{
    if (m_state != DbState::Edit && m_state != DbState::Insert)
        return;
    const bool wasInsert = m_state == DbState::Insert;
    m_state = DbState::Browse;
    m_buffer.clear();
    if (wasInsert)
        notifyDetails();
    notifyControls();
}

void DbTable::postInsert()
{
    // An adder posts thousands of rows with the same fields set: build their SQL once.
    if (m_modified != m_insertFields || m_insertSql.isEmpty()) {
        QStringList columns;
        for (int i = 0; i < m_columns.size(); ++i) {
            if (m_modified.at(i))
                columns << QuoteIdentifier(m_columns.at(i).Name);
        }
        m_insertSql = columns.isEmpty()
                          ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(m_tableName))
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(QuoteIdentifier(m_tableName), columns.join(QLatin1Char(',')),
                                     QStringLiteral("?,").repeated(columns.size()).chopped(1));
        m_insertFields = m_modified;
        m_insertStatement = nullptr;
    }
    // Kept at hand besides the cache of statements: finding it there by its SQL, hashed
    // anew for each row, cost more than setting the row's numbers.
    if (!m_insertStatement || m_statementGeneration != m_connection->generation())
        m_insertStatement = &this->statement(m_insertSql);
    SqlStatement& statement = *m_insertStatement;
    int parameter = 1;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_modified.at(i))
            statement.bind(parameter++, m_buffer.at(i));
    }
    try {
        statement.step();
    } catch (const EDatabaseError&) {
        rethrowRefusal(m_buffer);
    }
    statement.reset();

    m_state = DbState::Browse;
    if (m_openMode == DbOpenMode::InsertOnly) {
        replaceRows([this] {
            // The row posted before goes back to the buffer, for the next insert to fill.
            if (m_rows.size() == 1)
                m_rows.first().swap(m_buffer);
            else
                m_rows = {std::move(m_buffer)};
            m_current = 0;
        });
    } else {
        const int row = sortedPosition(m_buffer);
        Q_EMIT rowAboutToBeInserted(row);
        m_rows.insert(row, std::move(m_buffer));
        Q_EMIT rowInserted(row);
        m_current = row;
        Q_EMIT currentRowChanged(m_current);
    }
    m_buffer.clear();
    m_eof = false;
    notifyDetails();
    notifyControls();
}

void DbTable::postEdit()
{
    QStringList assignments;
    QStringList conditions;
    QVariantList values;
    QVariantList originals;
    for (int index : keyIndexes()) {
        conditions << QuoteIdentifier(m_columns.at(index).Name) + QStringLiteral(" = ?");
        originals << m_original.at(index);
    }
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_modified.at(i))
            continue;
        assignments << QuoteIdentifier(m_columns.at(i).Name) + QStringLiteral(" = ?");
        values << m_buffer.at(i);
        // Optimistic locking: the update applies only while the field still holds what
        // this table read, so a change made meanwhile by another connection survives.
        conditions << QuoteIdentifier(m_columns.at(i).Name) + QStringLiteral(" IS ?");
        originals << m_original.at(i);
    }
    if (assignments.isEmpty()) {
        m_state = DbState::Browse;
        m_buffer.clear();
        return;
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(QuoteIdentifier(m_tableName), assignments.join(QLatin1Char(',')),
                                 conditions.join(QStringLiteral(" AND ")));
    SqlStatement& statement = this->statement(sql);
    int parameter = 1;
    for (const QVariant& value : std::as_const(values))
        statement.bind(parameter++, value);
    for (const QVariant& value : std::as_const(originals))
        statement.bind(parameter++, value);
    try {
        statement.step();
    } catch (const EDatabaseError&) {
        rethrowRefusal(m_buffer);
    }
    statement.reset();
    if (sqlite3_changes(m_connection->handle()) == 0)
        throw EDatabaseError(RKText(rktext::RowChangedElsewhere).arg(m_tableName));

    m_state = DbState::Browse;
    // The row moves with its old values first, then takes the new ones, so that a model
    // sees a plain move followed by a change of the moved row.
    const int from = m_current;
    const int to = sortedPosition(m_buffer, from);
    if (to != from) {
        Q_EMIT rowAboutToBeMoved(from, to);
        m_rows.move(from, to);
        m_current = to;
        Q_EMIT rowMoved(from, to);
    }
    m_rows[to] = std::move(m_buffer);
    m_buffer.clear();
    Q_EMIT rowChanged(to);
    notifyDetails();
    notifyControls();
}

void DbTable::removeRow(int row)
{
    if (!isOpen() || row < 0 || row >= rowCount())
        throw EDatabaseError(QStringLiteral("Table %1 has no row %2 to delete").arg(m_tableName).arg(row));
    // The edit of the row being deleted goes with it; another pending edit is kept.
    if (m_state == DbState::Edit && row == m_current)
        cancel();
    row = prepareToMoveKeeping(row);
    if (row < 0)
        return;
    deleteFromDatabase(m_rows.at(row));

    Q_EMIT rowAboutToBeRemoved(row);
    m_rows.removeAt(row);
    Q_EMIT rowRemoved(row);
    if (row < m_current) {
        --m_current;
    } else if (row == m_current) {
        m_current = std::min(row, rowCount() - 1);
        m_eof = m_rows.isEmpty();
        Q_EMIT currentRowChanged(m_current);
        notifyDetails();
        notifyScroll();
    }
    notifyControls();
}

void DbTable::deleteFromDatabase(const TRow& row)
{
    QStringList conditions;
    for (int index : keyIndexes())
        conditions << QuoteIdentifier(m_columns.at(index).Name) + QStringLiteral(" = ?");
    SqlStatement& statement = this->statement(
        QStringLiteral("DELETE FROM %1 WHERE %2")
            .arg(QuoteIdentifier(m_tableName), conditions.join(QStringLiteral(" AND "))));
    int parameter = 1;
    for (const QVariant& value : keyOf(row))
        statement.bind(parameter++, value);
    try {
        statement.step();
    } catch (const ERelationshipViolation& error) {
        throw ERelationshipViolation(
            RKText(rktext::RowStillReferred).arg(m_tableName, describeKey(row), error.message()));
    }
    statement.reset();
}

QString DbTable::describeKey(const TRow& row) const
{
    QStringList parts;
    for (int index : keyIndexes()) {
        const QVariant& value = row.at(index);
        parts << m_columns.at(index).Name + QLatin1Char(' ')
                     + (value.isNull() ? RKText(rktext::EmptyKey) : value.toString());
    }
    return parts.join(QStringLiteral(", "));
}

// Called inside a catch block: says which row was refused, in the kind SQLite gave.
void DbTable::rethrowRefusal(const TRow& row)
{
    try {
        throw;
    } catch (const EKeyViolation&) {
        throw EKeyViolation(RKText(rktext::KeyTaken).arg(m_tableName, describeKey(row)));
    } catch (const ERelationshipViolation& error) {
        if (m_hasForeignKey)
            throw ERelationshipViolation(
                RKText(rktext::RowRefersToNothing)
                    .arg(m_tableName, describeKey(row), error.message()));
        throw ERelationshipViolation(
            RKText(rktext::RowStillReferred)
                .arg(m_tableName, describeKey(m_original), error.message()));
    }
}
