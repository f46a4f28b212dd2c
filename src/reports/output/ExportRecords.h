#pragma once

// The texts of a prepared report as records, for the exports that write tables (CSV,
// Excel): one record for each printed band that holds text, its texts from left to right
// (top to bottom when they share a column), each text as the value it showed, its lines
// joined again (the wrap is the page's, not the value's). The page's own header and footer
// and the headers printed again on every page are no records; a band cut at a page end is
// one record, on the page where it starts. A page at a time: the records of a long report
// would take more room than the report itself.

#include "reports/model/PreparedReport.h"

#include <QList>
#include <QStringList>

// The records of the bands that start on the page `index` of the report.
QList<QStringList> ExportRecords(const PreparedReport& report, qsizetype index);

// The objects of a page by the band that printed them, bands in the order they were
// printed, each band's objects as a record orders its texts. Texts only; with
// withPictures also the pictures that were loaded.
QList<QList<const PreparedObject*>> PrintedBands(const PreparedPage& page, bool withPictures = false);
