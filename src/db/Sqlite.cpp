#include "Sqlite.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

QString sqliteMessage(sqlite3* db, int resultCode)
{
    // The connection's message belongs to its last call; when none is at hand (a failed
    // open) the generic text of the code is all there is.
    if (db && sqlite3_extended_errcode(db) == resultCode)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(resultCode));
}

[[noreturn]] void throwKind(int resultCode, const QString& message)
{
    switch (resultCode) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        throw EKeyViolation(message);
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        throw ERelationshipViolation(message);
    case SQLITE_CONSTRAINT_NOTNULL:
        throw ERequiredValueMissing(message);
    case SQLITE_CONSTRAINT_CHECK:
    case SQLITE_MISMATCH:
        throw EValueRejected(message);
    default:
        break;
    }
    switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw EDatabaseBusy(message);
    case SQLITE_READONLY:
        throw EDatabaseReadOnly(message);
    case SQLITE_FULL:
        throw EDiskFull(message);
    case SQLITE_CORRUPT:
        throw EDatabaseCorrupt(message);
    default:
        break;
    }
    throw EDatabaseError(message);
}

}  // namespace

void ThrowSqliteError(sqlite3* db, int resultCode, const QString& context)
{
    throwKind(resultCode, context + sqliteMessage(db, resultCode));
}

QString QuoteIdentifier(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\""))
           + QLatin1Char('"');
}

void ExecuteSql(sqlite3* db, const QString& sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    sqlite3_free(error);
    if (rc != SQLITE_OK)
        ThrowSqliteError(db, sqlite3_extended_errcode(db));
}

int64_t QueryInteger(sqlite3* db, const QString& sql)
{
    SqlStatement statement(db, sql);
    return statement.step() ? statement.integer(0) : 0;
}

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(db, utf8.constData(), static_cast<int>(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr);
    if (rc != SQLITE_OK)
        ThrowSqliteError(db, sqlite3_extended_errcode(db));
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(m_statement);
}

void SqlStatement::bind(int index, const QVariant& value)
{
    if (value.isNull()) {
        bindNull(index);
        return;
    }
    // The type asked once: a table binds every value of every row it posts through here.
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        bindInteger(index, value.toLongLong());
        break;
    case QMetaType::QString:  // bound where it is, not copied first
        bindText(index, *static_cast<const QString*>(value.constData()));
        break;
    default:
        bindText(index, value.toString());
        break;
    }
}

void SqlStatement::bindInteger(int index, int64_t value)
{
    sqlite3_bind_int64(m_statement, index, value);
}

void SqlStatement::bindText(int index, const QString& text)
{
    // UTF-16 in native byte order is what QString holds; SQLite converts once.
    sqlite3_bind_text16(m_statement, index, text.utf16(),
                        static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

void SqlStatement::bindNull(int index)
{
    sqlite3_bind_null(m_statement, index);
}

bool SqlStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const int code = sqlite3_extended_errcode(m_db);
    // The connection's message must be read before the reset replaces it.
    const QString message = sqliteMessage(m_db, code);
    sqlite3_reset(m_statement);
    throwKind(code, message);
}

void SqlStatement::reset()
{
    sqlite3_reset(m_statement);
}

int SqlStatement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

bool SqlStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

int64_t SqlStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString SqlStatement::text(int column) const
{
    // The file holds UTF-8: one conversion here, rather than SQLite's to UTF-16 into a
    // buffer of its own and a copy of that.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int bytes = sqlite3_column_bytes(m_statement, column);
    return data ? QString::fromUtf8(data, bytes) : QString();
}

void SqlStatement::readText(int column, QString& into) const
{
    const QByteArrayView bytes = utf8(column);
    if (bytes.isNull()) {  // NULL, read as a null string as text() reads it
        into = QString();
        return;
    }
    // Stored texts are nearly all ASCII: widened in place, in a buffer the string already
    // holds when it is as large. The rare other text takes the full UTF-8 conversion.
    into.resize(bytes.size());
    char16_t* out = reinterpret_cast<char16_t*>(into.data());
    unsigned char seen = 0;
    for (const char c : bytes) {
        seen |= static_cast<unsigned char>(c);
        *out++ = static_cast<unsigned char>(c);
    }
    if (seen >= 0x80)
        into = QString::fromUtf8(bytes);
}

QByteArrayView SqlStatement::utf8(int column) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return {data, data ? sqlite3_column_bytes(m_statement, column) : 0};
}

QVariant SqlStatement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(integer(column));
    default:
        return text(column);
    }
}

void SqlStatement::readValue(int column, QVariant& into, QByteArray& bytes) const
{
    // The column is looked up once and its type, text and length read off the value: a
    // long report reads hundreds of thousands, and each sqlite3_column_*() looks it up
    // again. The connection serves one thread at a time, as every statement does.
    sqlite3_value* value = sqlite3_column_value(m_statement, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        into = QVariant();
        bytes = QByteArray();
        return;
    case SQLITE_INTEGER:
        into = QVariant::fromValue<qint64>(sqlite3_value_int64(value));
        bytes = QByteArray();
        return;
    default: {
        const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const QByteArrayView text(data, data ? sqlite3_value_bytes(value) : 0);
        if (!text.isNull() && !bytes.isNull() && text == bytes && into.typeId() == QMetaType::QString)
            return;
        // Into the buffer the bytes already have when it is large enough.
        bytes.resize(text.size());
        std::copy(text.begin(), text.end(), bytes.begin());
        into = text.isNull() ? QString() : QString::fromUtf8(text);
    }
    }
}
