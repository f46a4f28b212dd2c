#pragma once

// A report's own SQL query, run so that it can only read: one statement, which SQLite's
// authorizer lets do nothing but SELECT, read columns and call functions. A write, a DDL
// statement (CREATE TEMP TABLE too), a PRAGMA, ATTACH, VACUUM (INTO a file as well) or
// BEGIN/COMMIT (which would end the caller's snapshot) is refused with EQueryRefused,
// naming the kind of statement, before anything runs. The connection should be read-only
// as well (DbAccess::ReadOnly); this check also keeps a query from changing it.
//
// A query is bounded (QueryBounds): one that gives too many rows, needs too much memory
// or does not end stops with EQueryLimit, and one whose cancel flag is set from another
// thread stops at once with EReportCancelled. Nothing of a query that stopped is kept.
//
// Runs on the thread that uses the connection; the rows are read whole into memory.
// Failures of the query itself (a syntax error, an unknown table) throw EReportDataError.

#include "reports/data/ReportData.h"

#include <memory>

struct sqlite3;

std::unique_ptr<ReportDataSet> RunReadOnlyQuery(sqlite3* db, const QString& sql, const QueryBounds& bounds = {});
// The fields a query would give, from the statement alone: nothing of it runs. Refuses
// and fails as RunReadOnlyQuery does.
QStringList ReadOnlyQueryFields(sqlite3* db, const QString& sql);
