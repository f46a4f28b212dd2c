/*
 * Derives, once per record type, the field lists for stored rolls and frames from the table's
 * column names, and hands them to RecordMatcher for the matchers and to recordText for the
 * printers. Text columns are found through StoredText, while the roll number, frame number and
 * date are matched by their column name. A column that fits none of these makes storedFields
 * throw. No whole-record equality is passed, so only the listed columns are compared.
 */
#include "StoredRecordMatchers.h"

#include "db/Columns.h"

#include <stdexcept>

namespace rktest {

namespace {

// Every stored column, named and ordered as the table holds them. A column the record
// holds in no way listed here stops the test program, rather than go unchecked.
template <typename Record, typename Column, size_t count>
std::vector<RecordField<Record>> storedFields(const std::array<QLatin1StringView, count>& names,
                                              int32_t Record::*rollNumber, QDate Record::*date,
                                              int32_t Record::*frameNumber = nullptr)
{
    std::vector<RecordField<Record>> fields;
    for (size_t position = 0; position < count; ++position) {
        // The position is cast to the column enum, so the names array must be in the enum's order.
        const auto column = static_cast<Column>(position);
        const char* name = names[position].data();  // literals: ended by a NUL
        // StoredText yields the record's QString member for a text column and null otherwise; only
        // then are the remaining columns tried by name.
        if (QString Record::*text = StoredText(column))
            fields.push_back(recordField(name, text));
        else if (names[position] == QLatin1StringView("RollNumber"))
            fields.push_back(recordField(name, rollNumber));
        else if (frameNumber && names[position] == QLatin1StringView("FrameNumber"))
            fields.push_back(recordField(name, frameNumber));
        else if (names[position] == QLatin1StringView("Date"))
            fields.push_back(recordField(name, date));
    }
    // Each column adds at most one field, so a short list means a column matched no branch. For
    // example, 12 names but 11 fields throws.
    if (fields.size() != count)
        throw std::logic_error("a stored column has no field in the test's matcher");
    return fields;
}

const std::vector<RecordField<StoredRoll>>& rollFields()
{
    // A function-local static is built on the first call; if storedFields throws, the static stays
    // unbuilt and the next call tries again.
    static const auto fields =
        storedFields<StoredRoll, RollColumn>(kRollColumnNames, &StoredRoll::RollNumber, &StoredRoll::Date);
    return fields;
}

const std::vector<RecordField<StoredFrame>>& frameFields()
{
    // Frames also bind FrameNumber, which the roll list leaves null.
    static const auto fields = storedFields<StoredFrame, FrameColumn>(
        kFrameColumnNames, &StoredFrame::RollNumber, &StoredFrame::Date, &StoredFrame::FrameNumber);
    return fields;
}

}  // namespace

::testing::Matcher<const StoredRoll&> StoredRollIs(const StoredRoll& expected, Ignoring ignoring)
{
    // MakeMatcher takes ownership of the new matcher.
    return ::testing::MakeMatcher(new RecordMatcher<StoredRoll>(expected, rollFields(), ignoring));
}

::testing::Matcher<const StoredFrame&> StoredFrameIs(const StoredFrame& expected, Ignoring ignoring)
{
    return ::testing::MakeMatcher(new RecordMatcher<StoredFrame>(expected, frameFields(), ignoring));
}

::testing::Matcher<const QList<StoredFrame>&> StoredFramesAre(const QList<StoredFrame>& expected, Ignoring ignoring)
{
    // Capturing ignoring by reference holds because recordsAre calls the lambda for every element
    // before it returns.
    return recordsAre(expected, [&](const StoredFrame& frame) { return StoredFrameIs(frame, ignoring); });
}

}  // namespace rktest

// Printing uses the same field list as the matchers, so a printed row shows exactly the compared
// columns.
void PrintTo(const StoredRoll& roll, std::ostream* out)
{
    *out << rktest::recordText(roll, rktest::rollFields());
}

void PrintTo(const StoredFrame& frame, std::ostream* out)
{
    *out << rktest::recordText(frame, rktest::frameFields());
}
