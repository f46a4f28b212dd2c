#pragma once

// The texts of a prepared page as records, for the exports that write tables (CSV,
// Excel) or flowing text (ODT): one record for each printed band that holds text, its
// texts from left to right (top to bottom when they share a column), the lines of a text
// joined by a line break. A page at a time: the records of a long report would take more
// room than the report itself.

#include "reports/PreparedReport.h"

#include <QList>
#include <QStringList>

QList<QStringList> ExportRecords(const PreparedPage& page);

// The objects of a page by the band that printed them, bands in the order they were
// printed, each band's objects as a record orders its texts. Texts only; with
// withPictures also the pictures that were loaded.
QList<QList<const PreparedObject*>> PrintedBands(const PreparedPage& page, bool withPictures = false);
