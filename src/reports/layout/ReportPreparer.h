#pragma once

// Preparing a report: running its bands over its data and cutting the result into pages.
//
//   report title, then on every page the page header (and the data bands' headers that
//   repeat), the master rows with their group headers and footers and each row's details,
//   the master footer, and so on for each further master data band; the report summary;
//   the page footer at the bottom of every page.
//
// A band that does not fit moves whole to the next page (or column); only a band taller
// than a whole page is cut, every text of it between the same two lines; a master row that
// keeps together moves with its details to the next page when they would be cut. NEWPAGENOW
// ends the page at once and goes on below the next page's header and the headers that
// repeat. With doublePass the report
// is prepared twice so that TOTALPAGES knows the number of pages, and the report-wide
// aggregates of the report title and of master headers show the first pass's totals.
//
// Runs on the thread that owns the data; moves the data sets' cursors. A syntax error
// throws EExpressionError before anything is prepared; an expression that fails on a
// row, a data set the report names that the data does not offer, or a query that fails
// throw as they come (EExpressionError, EReportDataError); a query stops within the
// data's bounds (EQueryLimit), or at once with EReportCancelled when the data's cancel
// flag is set. A missing or unreadable picture file is an empty frame, never a failure.

#include "reports/model/PreparedReport.h"
#include "reports/data/ReportData.h"
#include "reports/model/ReportModel.h"

#include <memory>

// fileName: the file the report was loaded from (empty for one never saved); a fault of
// an expression names it with the band and the object.
PreparedReport PrepareReport(const Report& report, ReportData& data, const QString& fileName = {});

// The same preparation a piece at a time, so that a window can show the first pages of a
// long report and let it be cancelled (by deleting the preparation) without a thread:
// each step() finishes at least one more page, of the counting pass first when there are
// two. Between steps nothing may move the data sets' cursors. Throws as PrepareReport.
class ReportPreparation
{
public:
    // Compiles the report and opens its queries. fileName as for PrepareReport.
    ReportPreparation(const Report& report, ReportData& data, const QString& fileName = {});
    ~ReportPreparation();
    ReportPreparation(const ReportPreparation&) = delete;
    ReportPreparation& operator=(const ReportPreparation&) = delete;

    // Prepares on; false once the report is prepared.
    bool step();
    // Still counting the pages: nothing of the report is there yet.
    bool counting() const;
    // The pages of the pass under way that are finished and will not change.
    qsizetype pagesDone() const;
    // The number of pages the report will have once the counting pass has told it; -1
    // before, and for a report prepared in one pass until it is prepared.
    qsizetype totalPages() const;
    // The report as far as it is prepared (the last of its pages may yet change).
    const PreparedReport& report() const;
    PreparedReport take();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
