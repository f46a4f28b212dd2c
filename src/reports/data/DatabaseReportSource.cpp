#include "reports/data/DatabaseReportSource.h"

#include "db/Columns.h"
#include "db/Sqlite.h"
#include "reports/data/ReadOnlyQuery.h"
#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace {

bool isDayColumn(const QString& column)
{
    return column == ColumnName(RollColumn::Date);
}

// A day stored as "YYYY-MM-DD" as a date; an empty one as null.
QVariant storedDay(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QString)
        return stored;
    const QString day = stored.toString();
    return day.isEmpty() ? QVariant() : QVariant(QDate::fromString(day, Qt::ISODate));
}

}  // namespace

// One table's rows through a statement: all rolls, or the frames of the rolls set's
// current roll. A field is read out of the statement when it is first asked for on a row
// and kept until the set moves: a report reads a few of the many columns, and converting
// all of them was a third of preparing a long report.
class DatabaseReportSource::TableSet : public ReportDataSet
{
public:
    TableSet(sqlite3* db, QStringList fields, const QString& sql, const TableSet* master)
        : m_fields(std::move(fields))
        , m_statement(db, sql)
        , m_master(master)
        , m_row(m_fields.size())
        , m_read(m_fields.size(), false)
        , m_lastDays(m_fields.size())
        , m_lastTexts(m_fields.size())
    {
        for (const QString& field : m_fields)
            m_day.push_back(isDayColumn(field));
    }

    QStringList fieldNames() const override { return m_fields; }

    bool first() override
    {
        m_statement.reset();
        if (m_master) {
            const QVariant rollNumber = m_master->value(0);
            if (rollNumber.isNull()) {
                m_onRow = false;
                return false;
            }
            m_statement.bindInteger(1, rollNumber.toLongLong());
        }
        return step();
    }

    bool next() override { return m_onRow && step(); }

    QVariant value(int field) const override
    {
        if (!m_onRow || field < 0 || field >= m_fields.size())
            return {};
        if (!m_read[field]) {
            // Texts repeat from row to row (a roll's camera and film, its frames' lens): a
            // field keeps the text read last with its bytes, and bytes equal to those are
            // not converted again. A day's text is kept beside the day made of it.
            LastText& last = m_lastTexts[field];
            if (m_day[field]) {
                m_statement.readValue(field, last.value, last.bytes);
                m_row[field] = day(field, last.value);
            } else {
                m_statement.readValue(field, m_row[field], last.bytes);
            }
            m_read[field] = true;
        }
        return m_row[field];
    }

private:

    // The frames of a roll mostly share its day: the text read last is not read again.
    QVariant day(int field, const QVariant& stored) const
    {
        LastDay& last = m_lastDays[field];
        if (!last.read || stored.typeId() != QMetaType::QString || last.stored.typeId() != QMetaType::QString ||
            stored.toString() != last.stored.toString()) {
            last.day = storedDay(stored);
            last.stored = stored;
            last.read = true;
        }
        return last.day;
    }

    bool step()
    {
        std::fill(m_read.begin(), m_read.end(), false);
        m_onRow = m_statement.step();
        return m_onRow;
    }

    QStringList m_fields;
    SqlStatement m_statement;
    const TableSet* m_master;
    bool m_onRow = false;
    mutable QVariantList m_row;
    mutable std::vector<bool> m_read;
    std::vector<bool> m_day;  // the fields that hold days
    struct LastDay
    {
        bool read = false;
        QVariant stored;
        QVariant day;
    };
    mutable std::vector<LastDay> m_lastDays;  // for each field, the day read last
    struct LastText
    {
        QVariant value;  // a day's text; the other fields' is in m_row
        QByteArray bytes;
    };
    mutable std::vector<LastText> m_lastTexts;  // for each field, the text read last
};

namespace {

template <std::size_t N>
QStringList names(const std::array<QLatin1StringView, N>& columns)
{
    QStringList list;
    for (const QLatin1StringView column : columns)
        list << QString(column);
    return list;
}

QString selectAll(QLatin1StringView table, const QStringList& columns)
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted << QuoteIdentifier(column);
    return QStringLiteral("SELECT %1 FROM %2").arg(quoted.join(QStringLiteral(", ")), QuoteIdentifier(table));
}

bool isOneOf(const QString& name, const char* first, const char* second)
{
    return name.compare(QLatin1String(first), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String(second), Qt::CaseInsensitive) == 0;
}

}  // namespace

QVariant ReportFieldValue(const QString& column, const QVariant& stored)
{
    return isDayColumn(column) ? storedDay(stored) : stored;
}

DatabaseReportSource::DatabaseReportSource(const QString& fileName) : m_reader(fileName)
{
    sqlite3* db = m_reader.connection().handle();
    const QStringList rollFields = names(kRollColumnNames);
    const QStringList frameFields = names(kFrameColumnNames);
    m_rolls = std::make_unique<TableSet>(
        db, rollFields,
        selectAll(kRollsTable, rollFields) + QStringLiteral(" ORDER BY %1").arg(QuoteIdentifier(ColumnName(RollColumn::RollNumber))),
        nullptr);
    m_frames = std::make_unique<TableSet>(
        db, frameFields,
        selectAll(kFramesTable, frameFields) + QStringLiteral(" WHERE %1 = ?1 ORDER BY %2")
                                                   .arg(QuoteIdentifier(ColumnName(FrameColumn::RollNumber)),
                                                        QuoteIdentifier(ColumnName(FrameColumn::FrameNumber))),
        m_rolls.get());
}

// The statements go before the reader's connection closes.
DatabaseReportSource::~DatabaseReportSource()
{
    m_frames.reset();
    m_rolls.reset();
}

QStringList DatabaseReportSource::dataSetNames() const
{
    return {QStringLiteral("frDBRolls"), QStringLiteral("frDBFrames"), QStringLiteral("DB.Rolls"),
            QStringLiteral("DB.Frames")};
}

ReportDataSet* DatabaseReportSource::dataSet(const QString& name)
{
    if (isOneOf(name, "frDBRolls", "DB.Rolls"))
        return m_rolls.get();
    if (isOneOf(name, "frDBFrames", "DB.Frames"))
        return m_frames.get();
    return nullptr;
}

void DatabaseReportSource::checkDatabaseName(const QString& database)
{
    if (database.compare(databaseName(), Qt::CaseInsensitive) != 0)
        throw EReportDataError(RKText(rktext::UnknownDatabase).arg(database, databaseName()));
}

std::unique_ptr<ReportDataSet> DatabaseReportSource::runQuery(const QString& database, const QString& sql,
                                                              const QueryBounds& bounds)
{
    checkDatabaseName(database);
    return RunReadOnlyQuery(m_reader.connection().handle(), sql, bounds);
}

QStringList DatabaseReportSource::queryFields(const QString& database, const QString& sql)
{
    checkDatabaseName(database);
    return ReadOnlyQueryFields(m_reader.connection().handle(), sql);
}
