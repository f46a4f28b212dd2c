#pragma once

// Rows as the database stores them (and an export reads them), compared field by field
// as RecordMatchers.h compares the readers' records.

#include "RecordMatchers.h"

#include "db/DatabaseReader.h"

namespace rktest {

::testing::Matcher<const StoredRoll&> StoredRollIs(const StoredRoll& expected, Ignoring ignoring = {});
::testing::Matcher<const StoredFrame&> StoredFrameIs(const StoredFrame& expected, Ignoring ignoring = {});
::testing::Matcher<const QList<StoredFrame>&> StoredFramesAre(const QList<StoredFrame>& expected,
                                                              Ignoring ignoring = {});

}  // namespace rktest

void PrintTo(const StoredRoll& roll, std::ostream* out);
void PrintTo(const StoredFrame& frame, std::ostream* out);
