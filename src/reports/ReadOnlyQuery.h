#pragma once

// A report's own SQL query, run so that it can only read: one statement, which SQLite's
// authorizer lets do nothing but SELECT, read columns and call functions. A write, a DDL
// statement, a PRAGMA, ATTACH, or BEGIN/COMMIT (which would end the caller's snapshot) is
// refused with EQueryRefused before anything runs. The connection should be read-only
// as well (DbAccess::ReadOnly); this check also keeps a query from changing it.
//
// Runs on the connection's thread; the rows are read whole into memory. Failures of the
// query itself (a syntax error, an unknown table) throw EReportDataError.

#include "reports/ReportData.h"

#include <memory>

struct sqlite3;

std::unique_ptr<ReportDataSet> RunReadOnlyQuery(sqlite3* db, const QString& sql);
