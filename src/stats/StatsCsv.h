#pragma once

// A distribution as CSV: a header row (the statistic's title, what it counts, and for
// the lenses used wide open the frames taken with each lens), then one row per bin in
// the distribution's order, unknown values last as they come. Fields are quoted as
// RFC 4180 has it (a shutter speed of 30" keeps its quote), lines end in CR LF, and the
// text is UTF-8 without a byte order mark.
//
// A pure function: no I/O; the caller writes the bytes where the user chose.

#include "stats/ArchiveStats.h"

#include <QByteArray>

QByteArray DistributionCsv(const Distribution& distribution);
