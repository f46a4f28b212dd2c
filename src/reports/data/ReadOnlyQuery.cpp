#include "reports/data/ReadOnlyQuery.h"

#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"

#include <sqlite3.h>

#include <algorithm>
#include <new>

namespace {

// SQLite asks the progress handler after this many steps of its engine: often enough
// that Cancel stops a query at once, seldom enough to cost nothing.
constexpr int kStepsPerCall = 1000;

struct Authorizer
{
    int refused = 0;  // the first action refused, 0 for none
};

int authorize(void* data, int action, const char*, const char*, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        break;
    }
    Authorizer* authorizer = static_cast<Authorizer*>(data);
    if (authorizer->refused == 0)
        authorizer->refused = action;
    return SQLITE_DENY;
}

// The action a refused query tried, in SQL's words.
QString actionName(int action)
{
    switch (action) {
    case SQLITE_INSERT: return QStringLiteral("INSERT");
    case SQLITE_UPDATE: return QStringLiteral("UPDATE");
    case SQLITE_DELETE: return QStringLiteral("DELETE");
    case SQLITE_PRAGMA: return QStringLiteral("PRAGMA");
    case SQLITE_TRANSACTION: return QStringLiteral("BEGIN, COMMIT, ROLLBACK");
    case SQLITE_SAVEPOINT: return QStringLiteral("SAVEPOINT");
    case SQLITE_ATTACH: return QStringLiteral("ATTACH");
    case SQLITE_DETACH: return QStringLiteral("DETACH");
    case SQLITE_ALTER_TABLE: return QStringLiteral("ALTER TABLE");
    case SQLITE_REINDEX: return QStringLiteral("REINDEX");
    case SQLITE_ANALYZE: return QStringLiteral("ANALYZE");
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE: return QStringLiteral("VIRTUAL TABLE");
    default: break;
    }
    if (action >= SQLITE_CREATE_INDEX && action <= SQLITE_CREATE_VIEW)
        return QStringLiteral("CREATE");
    if (action >= SQLITE_DROP_INDEX && action <= SQLITE_DROP_VIEW)
        return QStringLiteral("DROP");
    return QStringLiteral("SQL %1").arg(action);
}

// The first words of a statement, in upper case, past spaces and comments; they end at
// anything that is no word (a quote, a bracket).
QStringList leadingWords(const QString& sql, int count)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n && words.size() < count) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype start = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_')))
                ++i;
            words << sql.mid(start, i - start).toUpper();
        } else {
            break;
        }
    }
    return words;
}

// The kind of statement a query is, as SQL names it ("CREATE TEMP TABLE", "VACUUM
// INTO"), when its first words tell one that is no reading; empty otherwise. The
// authorizer alone would name what the statement does first: CREATE TEMP TABLE inserts
// into the schema table, VACUUM asks nothing.
QString statementKind(const QString& sql)
{
    const QStringList words = leadingWords(sql, 5);
    if (words.isEmpty())
        return {};
    const QString& first = words.first();
    if (first == QLatin1String("CREATE") || first == QLatin1String("DROP")) {
        QStringList kind{first};
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString& word = words[i];
            if (word == QLatin1String("TEMP") || word == QLatin1String("TEMPORARY")) {
                kind << QStringLiteral("TEMP");
            } else if (word == QLatin1String("UNIQUE") || word == QLatin1String("VIRTUAL")) {
                kind << word;
            } else {
                kind << word;
                break;
            }
        }
        return kind.join(QLatin1Char(' '));
    }
    if (first == QLatin1String("VACUUM"))
        return words.mid(1, 2).contains(QLatin1String("INTO")) ? QStringLiteral("VACUUM INTO") : first;
    if (first == QLatin1String("ALTER"))
        return QStringLiteral("ALTER TABLE");
    static const QStringList plain{"INSERT", "REPLACE", "UPDATE", "DELETE", "PRAGMA", "ATTACH", "DETACH", "REINDEX",
                                   "ANALYZE", "BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"};
    return plain.contains(first) ? first : QString();
}

[[noreturn]] void refuse(const QString& sql, const Authorizer& authorizer)
{
    QString kind = statementKind(sql);
    if (kind.isEmpty())
        kind = authorizer.refused != 0 ? actionName(authorizer.refused) : QStringLiteral("SQL");
    throw EQueryRefused(RKText(rktext::QueryRefused).arg(kind));
}

// Why a query was stopped while it ran.
enum class Stop { None, Cancelled, Memory, Work };

// What the progress handler watches while one query runs.
struct Watch
{
    const QueryBounds& bounds;
    sqlite3_int64 memoryAtStart = sqlite3_memory_used();
    qint64 held = 0;  // bytes of the rows read so far
    qint64 calls = 0;
    Stop stop = Stop::None;

    bool beyondMemory() const { return held + std::max<sqlite3_int64>(0, sqlite3_memory_used() - memoryAtStart) > bounds.bytes; }
};

int watchProgress(void* data)
{
    Watch& watch = *static_cast<Watch*>(data);
    if (watch.bounds.cancelled && watch.bounds.cancelled->load(std::memory_order_relaxed))
        watch.stop = Stop::Cancelled;
    else if (watch.beyondMemory())
        watch.stop = Stop::Memory;
    else if (++watch.calls > watch.bounds.steps / kStepsPerCall)
        watch.stop = Stop::Work;
    return watch.stop == Stop::None ? 0 : 1;
}

qint64 megabytes(qint64 bytes)
{
    return std::max<qint64>(1, bytes >> 20);
}

[[noreturn]] void stopWith(Stop stop, const QueryBounds& bounds)
{
    switch (stop) {
    case Stop::Cancelled: throw EReportCancelled(RKText(rktext::ReportCancelled));
    case Stop::Work: throw EQueryLimit(RKText(rktext::QueryTooMuchWork).arg(bounds.steps / 1'000'000));
    case Stop::Memory:
    case Stop::None: break;
    }
    throw EQueryLimit(RKText(rktext::QueryTooMuchMemory).arg(megabytes(bounds.bytes)));
}

// Holds the authorizer, and for a query that runs its bounds, on the connection while a
// statement is prepared and run (SQLite prepares a statement again when the schema
// changed), and takes them away whatever happens.
class QueryScope
{
public:
    QueryScope(sqlite3* db, Authorizer& authorizer, Watch* watch = nullptr) : m_db(db), m_watched(watch != nullptr)
    {
        sqlite3_set_authorizer(db, authorize, &authorizer);
        if (watch) {
            sqlite3_progress_handler(db, kStepsPerCall, watchProgress, watch);
            // No value longer than the memory a query may hold: SQLite refuses to make it
            // (randomblob(9e8) would take 900 MB at once, before any handler is asked).
            const int longest = int(std::min<qint64>(watch->bounds.bytes, sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1)));
            m_length = sqlite3_limit(db, SQLITE_LIMIT_LENGTH, std::max(1, longest));
        }
    }
    ~QueryScope()
    {
        if (m_watched) {
            sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, m_length);
            sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
        }
        sqlite3_set_authorizer(m_db, nullptr, nullptr);
    }
    QueryScope(const QueryScope&) = delete;
    QueryScope& operator=(const QueryScope&) = delete;

private:
    sqlite3* m_db;
    bool m_watched;
    int m_length = 0;
};

struct Finalizer
{
    sqlite3_stmt* statement = nullptr;
    ~Finalizer() { sqlite3_finalize(statement); }
};

[[noreturn]] void failWith(sqlite3* db)
{
    throw EReportDataError(QString::fromUtf8(sqlite3_errmsg(db)));
}

// Prepares the query's one statement and checks that it only reads; refuses it otherwise.
void prepareReading(sqlite3* db, const QString& sql, const QByteArray& text, const Authorizer& authorizer,
                    Finalizer& query)
{
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v3(db, text.constData(), static_cast<int>(text.size()), 0, &query.statement, &tail);
    if (authorizer.refused != 0)
        refuse(sql, authorizer);
    if (rc != SQLITE_OK)
        failWith(db);
    if (!query.statement)
        throw EReportDataError(RKText(rktext::EmptyExpression));
    // Whatever follows must be nothing but spaces, semicolons and comments.
    const qsizetype rest = tail - text.constData();
    Finalizer following;
    rc = sqlite3_prepare_v3(db, tail, static_cast<int>(text.size() - rest), 0, &following.statement, nullptr);
    if (following.statement || rc != SQLITE_OK)
        throw EQueryRefused(RKText(rktext::QueryNotOneStatement).arg(QString::fromUtf8(text.left(rest)).size() + 1));
    if (!sqlite3_stmt_readonly(query.statement))
        refuse(sql, authorizer);
}

QStringList fieldsOf(sqlite3_stmt* statement)
{
    QStringList fields;
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column)
        fields << QString::fromUtf8(sqlite3_column_name(statement, column));
    return fields;
}

// A value as a report reads it, and what holding it costs.
QVariant columnValue(sqlite3_stmt* statement, int column, qint64& bytes)
{
    bytes += qint64(sizeof(QVariant));
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const int length = sqlite3_column_bytes(statement, column);
        bytes += 2 * qint64(length) + 32;
        return QVariant(QString::fromUtf8(text, length));
    }
    case SQLITE_BLOB: {
        const int length = sqlite3_column_bytes(statement, column);
        bytes += qint64(length) + 32;
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)), length));
    }
    default:
        return {};
    }
}

}  // namespace

std::unique_ptr<ReportDataSet> RunReadOnlyQuery(sqlite3* db, const QString& sql, const QueryBounds& bounds)
{
    if (bounds.cancelled && bounds.cancelled->load())
        throw EReportCancelled(RKText(rktext::ReportCancelled));
    Authorizer authorizer;
    Watch watch{bounds};
    const QueryScope scope(db, authorizer, &watch);
    const QByteArray text = sql.toUtf8();
    Finalizer query;
    prepareReading(db, sql, text, authorizer, query);

    const QStringList fields = fieldsOf(query.statement);
    const int columns = int(fields.size());
    QList<QVariantList> rows;
    int rc = SQLITE_OK;
    try {
        while ((rc = sqlite3_step(query.statement)) == SQLITE_ROW) {
            if (rows.size() >= bounds.rows)
                throw EQueryLimit(RKText(rktext::QueryTooManyRows).arg(bounds.rows));
            QVariantList row;
            row.reserve(columns);
            qint64 bytes = qint64(sizeof(QVariantList));
            for (int column = 0; column < columns; ++column)
                row.append(columnValue(query.statement, column, bytes));
            watch.held += bytes;
            if (watch.beyondMemory())
                stopWith(Stop::Memory, bounds);
            rows.append(std::move(row));
        }
    } catch (const std::bad_alloc&) {
        // The bounds keep a query far below what the machine has; should it still run out,
        // the report fails and the program goes on.
        stopWith(Stop::Memory, bounds);
    }
    if (authorizer.refused != 0)
        refuse(sql, authorizer);
    if (watch.stop != Stop::None)
        stopWith(watch.stop, bounds);
    if (rc == SQLITE_TOOBIG)
        throw EQueryLimit(RKText(rktext::QueryValueTooLarge).arg(megabytes(bounds.bytes)));
    if (rc == SQLITE_NOMEM)
        stopWith(Stop::Memory, bounds);
    if (rc != SQLITE_DONE)
        failWith(db);
    return std::make_unique<ListDataSet>(fields, std::move(rows));
}

QStringList ReadOnlyQueryFields(sqlite3* db, const QString& sql)
{
    Authorizer authorizer;
    const QueryScope scope(db, authorizer);
    const QByteArray text = sql.toUtf8();
    Finalizer query;
    prepareReading(db, sql, text, authorizer, query);
    return fieldsOf(query.statement);
}
