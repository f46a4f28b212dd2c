#pragma once

// A thin layer over the SQLite C API used by the rest of the database layer: one owned
// prepared statement, and the translation of SQLite result codes into the error kinds
// of DatabaseErrors.h. A statement belongs to the thread that uses its connection.

#include "db/DatabaseErrors.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

// Throws the error kind that matches a failed SQLite call. The message is the context
// (what was being done, may be empty) followed by SQLite's own explanation.
[[noreturn]] void ThrowSqliteError(sqlite3* db, int resultCode, const QString& context = {});

// A table or column name in double quotes, safe to put into SQL.
QString QuoteIdentifier(const QString& name);

// Runs SQL that returns no rows (one or more statements). Throws on failure.
void ExecuteSql(sqlite3* db, const QString& sql);

class SqlStatement
{
public:
    SqlStatement(sqlite3* db, const QString& sql);  // throws EDatabaseError on bad SQL
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Parameters are 1-based, as in SQLite. A null QVariant binds NULL; integers bind as
    // integers; everything else binds as text.
    void bind(int index, const QVariant& value);
    void bindInteger(int index, int64_t value);
    void bindText(int index, const QString& text);
    void bindNull(int index);

    // Runs one step: true when a row is ready, false when the statement is done.
    // Throws the matching error kind on failure; the statement is reset then.
    bool step();
    void reset();  // ready to run again; bindings stay

    int columnCount() const;
    bool isNull(int column) const;
    int64_t integer(int column) const;
    QString text(int column) const;
    // The same into a string of the caller's: a reader of many rows that keeps its
    // strings from row to row reuses their memory instead of allocating each value anew.
    void readText(int column, QString& into) const;
    // The value's UTF-8 bytes, valid until the next step, reset or read of the column.
    QByteArrayView utf8(int column) const;
    QVariant value(int column) const;  // null, qint64 or QString
    // value() into a value of the caller's, who keeps it from row to row with `bytes`, the
    // UTF-8 of the text it holds: a text of the same bytes leaves it as it is rather than
    // converting them again, since a column's texts mostly repeat from row to row.
    void readValue(int column, QVariant& into, QByteArray& bytes) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// One integer from a query such as "PRAGMA user_version"; 0 when it returns no row.
int64_t QueryInteger(sqlite3* db, const QString& sql);
