#pragma once

// The texts of a prepared report as records, for the exports that write tables (CSV,
// Excel): one record for each printed band that holds text, its texts from left to right
// (top to bottom when they share a column), the lines of a text joined by a line break.

#include "reports/PreparedReport.h"

#include <QList>
#include <QStringList>

QList<QStringList> ExportRecords(const PreparedReport& report);
