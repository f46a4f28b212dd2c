#pragma once

// What one run of a report on a database sees, decided here alone, so that a report runs
// alike in the program (on the active view's file) and on the command line (on the file
// it is given):
//
// - the source's data sets less those of the program's other open views, whose window
//   names begin with "B" while the active one is "DB" (the pattern "B*");
// - the report's own queries under their own names, a query named "Best" as well;
// - every query run on the run's connection, "DB.DB" (the database the run is on),
//   whatever connection the report file names.
//
// The data belongs to the thread that runs the report, as its source does.

#include "reports/data/ReportData.h"

// The window name by which a report reaches the database it runs on ("DB.Rolls", "DB.DB").
QString ReportRunViewName();
// The connection every query of a run reads.
QString ReportRunConnection();

ReportData ReportRunData(ReportDataSource& source);
