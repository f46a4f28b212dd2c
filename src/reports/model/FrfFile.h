#pragma once

// Report files (.frf): a report layout as versioned JSON text, UTF-8, objects' members in
// a fixed order and every default left out, so that two versions of a report compare
// line by line.
//
// Reading checks everything: a file that is not JSON, not a report, of a newer version,
// or holds a value of the wrong type or range, a name used twice or a child band that
// does not exist throws EReportFileError whose message names the file, the band or
// object (by name, or by number when it has none) and the property. Nothing is returned
// half-read. Saving replaces a file atomically; a failure leaves the old file and throws
// EReportFileError. Any thread; no state.

#include "reports/model/ReportModel.h"

#include <QByteArray>
#include <QString>

// The largest report file read: room for many embedded pictures.
inline constexpr qint64 kMaxReportFileSize = 64 * 1024 * 1024;

Report ParseReport(const QByteArray& bytes, const QString& fileName = {});
Report LoadReport(const QString& fileName);

QByteArray SerializeReport(const Report& report);
void SaveReport(const Report& report, const QString& fileName);
