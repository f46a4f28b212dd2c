/*
 * Runs one SQL statement on an SQLite connection so that it can only read, and returns all of its
 * rows in memory as a ListDataSet. RunReadOnlyQuery installs an authorizer through AuthorizerScope
 * for the whole prepare-and-step sequence, prepares the text, makes sure nothing but empty text
 * follows the first statement, and asks SQLite whether the statement is read-only. The Authorizer
 * struct records the first refused action, so that refuse can name it in EQueryRefused. Other
 * SQLite failures become EReportDataError carrying the connection's message. A Finalizer releases
 * each prepared statement on every way out, throws included.
 */
#include "reports/ReadOnlyQuery.h"

#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"

#include <sqlite3.h>

namespace {

// Shared between authorize and RunReadOnlyQuery through the authorizer's user-data pointer.
struct Authorizer
{
    int refused = 0;  // the first action refused, 0 for none
};

// Allows the four reading actions and denies every other one, which makes the prepare (or a
// re-prepare during a step) fail. Only the first denied action is kept, so a later denial does not
// replace the one the message names.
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
    // Relies on SQLite numbering its CREATE codes contiguously from CREATE_INDEX to CREATE_VIEW,
    // and its DROP codes from DROP_INDEX to DROP_VIEW. For example, SQLITE_CREATE_TABLE falls into
    // the first range and gives "CREATE".
    if (action >= SQLITE_CREATE_INDEX && action <= SQLITE_CREATE_VIEW)
        return QStringLiteral("CREATE");
    if (action >= SQLITE_DROP_INDEX && action <= SQLITE_DROP_VIEW)
        return QStringLiteral("DROP");
    return QStringLiteral("SQL %1").arg(action);
}

// Keeps the authorizer in place while a statement is prepared and run (SQLite prepares a
// statement again when the schema changed) and takes it away whatever happens.
class AuthorizerScope
{
public:
    // The destructor removes the authorizer, so that later statements on the same connection run
    // without this check. Copying is deleted because a copy would remove it a second time.
    AuthorizerScope(sqlite3* db, Authorizer& authorizer) : m_db(db) { sqlite3_set_authorizer(db, authorize, &authorizer); }
    ~AuthorizerScope() { sqlite3_set_authorizer(m_db, nullptr, nullptr); }
    AuthorizerScope(const AuthorizerScope&) = delete;
    AuthorizerScope& operator=(const AuthorizerScope&) = delete;

private:
    sqlite3* m_db;
};

struct Finalizer
{
    sqlite3_stmt* statement = nullptr;
    // SQLite treats finalizing a null statement as a no-op, so a Finalizer that never received a
    // statement is harmless.
    ~Finalizer() { sqlite3_finalize(statement); }
};

[[noreturn]] void refuse(const Authorizer& authorizer)
{
    throw EQueryRefused(RKText(rktext::QueryRefused).arg(actionName(authorizer.refused)));
}

[[noreturn]] void failWith(sqlite3* db)
{
    throw EReportDataError(QString::fromUtf8(sqlite3_errmsg(db)));
}

// NULL and any unlisted type become an invalid QVariant. Text and blobs are read by byte count, so
// embedded zero bytes are kept. The pointer is fetched before the byte count, the order in which
// SQLite reports the size of the converted value.
QVariant columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                          sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return {};
    }
}

}  // namespace

std::unique_ptr<ReportDataSet> RunReadOnlyQuery(sqlite3* db, const QString& sql)
{
    Authorizer authorizer;
    const AuthorizerScope scope(db, authorizer);
    const QByteArray text = sql.toUtf8();
    Finalizer query;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v3(db, text.constData(), static_cast<int>(text.size()), 0, &query.statement, &tail);
    // Checked before rc because a denial also makes the prepare fail, and the refusal gives the
    // more specific message.
    if (authorizer.refused != 0)
        refuse(authorizer);
    if (rc != SQLITE_OK)
        failWith(db);
    // A successful prepare without a statement means the text held only spaces or comments.
    if (!query.statement)
        throw EReportDataError(RKText(rktext::EmptyExpression));
    // Whatever follows must be nothing but spaces, semicolons and comments.
    const qsizetype rest = tail - text.constData();
    Finalizer following;
    // Spaces, semicolons and comments prepare to no statement with SQLITE_OK. For "SELECT 1;
    // SELECT 2", rest is 9 and the message names character 10. The offset is converted from UTF-8
    // so that a multibyte character counts once.
    rc = sqlite3_prepare_v3(db, tail, static_cast<int>(text.size() - rest), 0, &following.statement, nullptr);
    if (following.statement || rc != SQLITE_OK)
        throw EQueryRefused(RKText(rktext::QueryNotOneStatement).arg(QString::fromUtf8(text.left(rest)).size() + 1));
    // A second judgement besides the authorizer: SQLite's own verdict on whether the statement
    // could write.
    if (!sqlite3_stmt_readonly(query.statement))
        refuse(authorizer);

    QStringList fields;
    const int columns = sqlite3_column_count(query.statement);
    for (int column = 0; column < columns; ++column)
        fields << QString::fromUtf8(sqlite3_column_name(query.statement, column));
    QList<QVariantList> rows;
    // A step can re-prepare the statement after a schema change, still under the authorizer, so a
    // refusal is checked here as well, before rc.
    while ((rc = sqlite3_step(query.statement)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row.append(columnValue(query.statement, column));
        rows.append(row);
    }
    if (authorizer.refused != 0)
        refuse(authorizer);
    if (rc != SQLITE_DONE)
        failWith(db);
    return std::make_unique<ListDataSet>(fields, rows);
}
