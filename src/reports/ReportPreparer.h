#pragma once

// Preparing a report: running its bands over its data and cutting the result into pages.
//
//   report title, then on every page the page header (and the data bands' headers that
//   repeat), the master rows with their group headers and footers and each row's details,
//   the master footer, and so on for each further master data band; the report summary;
//   the page footer at the bottom of every page.
//
// A band that does not fit moves to the next page; a stretching band that is taller than
// what is left continues on the next page, its texts cut between lines; a master row that
// keeps together moves with its details to the next page when they would be cut. NEWPAGENOW
// ends the page at once and goes on at the top of the next one. With doublePass the report
// is prepared twice so that TOTALPAGES knows the number of pages, and the report-wide
// aggregates of the report title and of master headers show the first pass's totals.
//
// Runs on the thread that owns the data; moves the data sets' cursors. A syntax error
// throws EExpressionError before anything is prepared; an expression that fails on a
// row, a data set the report names that the data does not offer, or a query that fails
// throw as they come (EExpressionError, EReportDataError). A missing or unreadable picture
// file is an empty frame, never a failure.

#include "reports/PreparedReport.h"
#include "reports/ReportData.h"
#include "reports/ReportModel.h"

PreparedReport PrepareReport(const Report& report, ReportData& data);
