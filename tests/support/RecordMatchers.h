#pragma once

// Matchers that compare records (rolls and frames as the readers decode them, rows as
// the database stores them) field by field, and on a mismatch name each field that
// differs with both values, instead of dumping two records' bytes:
//
//   EXPECT_THAT(set.Frames.first(), rktest::FrameIs(expected));
//   EXPECT_THAT(back.Frames, rktest::StoredFramesAre(before.Frames, {"Date"}));
//
// A list of ignored field names leaves out what a format does not carry; an unknown
// name fails the test, so a typo cannot hide a field. The record types print readably
// in GoogleTest's messages once this header is included.

#include "model/DataStructures.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <gmock/gmock.h>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace rktest {

std::string valueText(const QString& text);
std::string valueText(const QDateTime& time);
std::string valueText(const QDate& day);
inline std::string valueText(bool value) { return value ? "true" : "false"; }
template <std::integral Number>
std::string valueText(Number number)
{
    return std::to_string(+number);  // a byte prints as a number, not a character
}

// One field of a record: its name, whether two records agree on it, and its value as text.
template <typename Record>
struct RecordField
{
    const char* name;
    std::function<bool(const Record&, const Record&)> same;
    std::function<std::string(const Record&)> text;
};

template <typename Record, typename Value>
RecordField<Record> recordField(const char* name, Value Record::*member)
{
    return {name, [member](const Record& a, const Record& b) { return a.*member == b.*member; },
            [member](const Record& record) { return valueText(record.*member); }};
}

// "{Name=value, ...}" over every field.
template <typename Record>
std::string recordText(const Record& record, const std::vector<RecordField<Record>>& fields)
{
    std::string text = "{";
    for (const RecordField<Record>& field : fields)
        text += (text.size() > 1 ? ", " : "") + std::string(field.name) + '=' + field.text(record);
    return text + '}';
}

template <typename Record>
class RecordMatcher : public ::testing::MatcherInterface<const Record&>
{
public:
    // whole: the record type's own equality where it has one, so that a field added to
    // the type but not to the field list still makes records differ.
    RecordMatcher(const Record& expected, const std::vector<RecordField<Record>>& fields,
                  std::initializer_list<const char*> ignoring,
                  std::function<bool(const Record&, const Record&)> whole = {})
        : m_expected(expected)
        , m_fields(fields)
        , m_whole(ignoring.size() == 0 ? std::move(whole) : nullptr)
    {
        for (const char* name : ignoring) {
            bool known = false;
            for (const RecordField<Record>& field : fields)
                known = known || std::string(field.name) == name;
            if (!known)
                ADD_FAILURE() << "a matcher is told to ignore field " << name << ", which the record has not";
            m_ignored.emplace_back(name);
        }
    }

    bool MatchAndExplain(const Record& actual, ::testing::MatchResultListener* listener) const override
    {
        std::string differences;
        for (const RecordField<Record>& field : m_fields) {
            if (ignored(field.name) || field.same(actual, m_expected))
                continue;
            differences += (differences.empty() ? "" : "; ") + std::string(field.name) + " is "
                           + field.text(actual) + ", expected " + field.text(m_expected);
        }
        if (differences.empty() && m_whole && !m_whole(actual, m_expected))
            differences = "a field the matcher does not list (add it to the record's field list)";
        if (!differences.empty())
            *listener << "differs: " << differences;
        return differences.empty();
    }

    void DescribeTo(std::ostream* out) const override
    {
        *out << "is " << recordText(m_expected, m_fields);
        if (!m_ignored.empty()) {
            *out << " ignoring";
            for (const std::string& name : m_ignored)
                *out << ' ' << name;
        }
    }

    void DescribeNegationTo(std::ostream* out) const override
    {
        *out << "not ";
        DescribeTo(out);
    }

private:
    bool ignored(const char* name) const
    {
        for (const std::string& ignoredName : m_ignored) {
            if (ignoredName == name)
                return true;
        }
        return false;
    }

    Record m_expected;
    std::vector<RecordField<Record>> m_fields;
    std::vector<std::string> m_ignored;
    std::function<bool(const Record&, const Record&)> m_whole;
};

// The elements in order, each by its record matcher: a failure names the element's index.
template <typename Record, typename MakeMatcher>
auto recordsAre(const QList<Record>& expected, MakeMatcher make)
{
    std::vector<::testing::Matcher<const Record&>> matchers;
    for (const Record& record : expected)
        matchers.push_back(make(record));
    return ::testing::ElementsAreArray(matchers);
}

using Ignoring = std::initializer_list<const char*>;

// Rolls and frames as the readers, the camera and the adder hand them on.
::testing::Matcher<const TRKRoll&> RollIs(const TRKRoll& expected, Ignoring ignoring = {});
::testing::Matcher<const TRKFrame&> FrameIs(const TRKFrame& expected, Ignoring ignoring = {});
::testing::Matcher<const QList<TRKFrame>&> FramesAre(const QList<TRKFrame>& expected, Ignoring ignoring = {});
// Every roll and every frame, in order.
::testing::Matcher<const TRKRollSet&> RollSetIs(const TRKRollSet& expected);

}  // namespace rktest

// GoogleTest finds these by the records' namespace.
void PrintTo(const TRKRoll& roll, std::ostream* out);
void PrintTo(const TRKFrame& frame, std::ostream* out);
void PrintTo(const TRKRollSet& set, std::ostream* out);
