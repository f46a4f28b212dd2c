/*
 * Provides gtest matchers and printers for TRKRoll, TRKFrame and TRKRollSet. Each record type has
 * one list of named fields. RecordMatcher receives that list with the expected record, the
 * Ignoring value and whole-record equality. recordText prints a record from the same list, so a
 * failure message shows the fields that were compared. valueText renders texts, times and dates
 * for those messages.
 */
#include "RecordMatchers.h"

namespace rktest {

std::string valueText(const QString& text)
{
    // Line breaks and tabs shown, so that "a\r\nb" and "a\nb" differ on the screen too.
    QString shown = text;
    // The backslash is escaped first, so the backslashes added for \r, \n and \t are not doubled.
    // A literal backslash followed by n then shows differently from a line break.
    shown.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return '"' + shown.toStdString() + '"';
}

std::string valueText(const QDateTime& time)
{
    // Milliseconds are shown so that times differing only in them differ on screen; an invalid
    // time shows as "(none)".
    return time.isValid() ? time.toString(Qt::ISODateWithMs).toStdString() : "(none)";
}

std::string valueText(const QDate& day)
{
    return day.isValid() ? day.toString(Qt::ISODate).toStdString() : "(none)";
}

namespace {

const std::vector<RecordField<TRKRoll>>& rollFields()
{
    // The list is built once, on first use, and its order is the order in which fields are
    // printed.
    static const std::vector<RecordField<TRKRoll>> fields{
        recordField("RollNumber", &TRKRoll::RollNumber), recordField("ISO", &TRKRoll::ISO),
        recordField("Photographer", &TRKRoll::Photographer), recordField("CameraType", &TRKRoll::CameraType),
        recordField("Comment", &TRKRoll::Comment),       recordField("Date", &TRKRoll::Date)};
    return fields;
}

const std::vector<RecordField<TRKFrame>>& frameFields()
{
    static const std::vector<RecordField<TRKFrame>> fields{
        recordField("RecordingMode", &TRKFrame::RecordingMode),
        recordField("RollNumber", &TRKFrame::RollNumber),
        recordField("FrameNumber", &TRKFrame::FrameNumber),
        recordField("ShutterSpeed", &TRKFrame::ShutterSpeed),
        recordField("Aperture", &TRKFrame::Aperture),
        recordField("Focal", &TRKFrame::Focal),
        recordField("FlashType", &TRKFrame::FlashType),
        recordField("LensMinFocal", &TRKFrame::LensMinFocal),
        recordField("LensMaxFocal", &TRKFrame::LensMaxFocal),
        recordField("MaxApertureAtMin", &TRKFrame::MaxApertureAtMin),
        recordField("MaxApertureAtMax", &TRKFrame::MaxApertureAtMax),
        recordField("ExposureValueDiff", &TRKFrame::ExposureValueDiff),
        recordField("ExposureComp", &TRKFrame::ExposureComp),
        recordField("FlashComp", &TRKFrame::FlashComp),
        recordField("ExposureMode", &TRKFrame::ExposureMode),
        recordField("MeterMode", &TRKFrame::MeterMode),
        recordField("FlashMode", &TRKFrame::FlashMode),
        recordField("MultipleExposure", &TRKFrame::MultipleExposure),
        recordField("Comment", &TRKFrame::Comment),
        recordField("Date", &TRKFrame::Date)};
    return fields;
}

// Gives RecordMatcher a plain function pointer for each record type's operator==.
template <typename Record>
bool equal(const Record& a, const Record& b)
{
    return a == b;
}

}  // namespace

::testing::Matcher<const TRKRoll&> RollIs(const TRKRoll& expected, Ignoring ignoring)
{
    // MakeMatcher takes ownership of the RecordMatcher created here.
    return ::testing::MakeMatcher(new RecordMatcher<TRKRoll>(expected, rollFields(), ignoring, &equal<TRKRoll>));
}

::testing::Matcher<const TRKFrame&> FrameIs(const TRKFrame& expected, Ignoring ignoring)
{
    return ::testing::MakeMatcher(new RecordMatcher<TRKFrame>(expected, frameFields(), ignoring, &equal<TRKFrame>));
}

::testing::Matcher<const QList<TRKFrame>&> FramesAre(const QList<TRKFrame>& expected, Ignoring ignoring)
{
    return recordsAre(expected, [&](const TRKFrame& frame) { return FrameIs(frame, ignoring); });
}

::testing::Matcher<const TRKRollSet&> RollSetIs(const TRKRollSet& expected)
{
    // Rolls are matched one by one with nothing ignored, and frames through FramesAre with its
    // default; a failure names the field, "Rolls" or "Frames".
    return ::testing::AllOf(
        ::testing::Field("Rolls", &TRKRollSet::Rolls,
                         recordsAre(expected.Rolls, [](const TRKRoll& roll) { return RollIs(roll); })),
        ::testing::Field("Frames", &TRKRollSet::Frames, FramesAre(expected.Frames)));
}

}  // namespace rktest

// Prints the record the same way the matcher's messages do, so gtest's expected and actual values
// read alike.
void PrintTo(const TRKRoll& roll, std::ostream* out)
{
    *out << rktest::recordText(roll, rktest::rollFields());
}

void PrintTo(const TRKFrame& frame, std::ostream* out)
{
    *out << rktest::recordText(frame, rktest::frameFields());
}

// Prints the two counts first, then each roll and each frame on an indented line of its own.
void PrintTo(const TRKRollSet& set, std::ostream* out)
{
    *out << set.Rolls.size() << " rolls, " << set.Frames.size() << " frames";
    for (const TRKRoll& roll : set.Rolls)
        *out << "\n  " << rktest::recordText(roll, rktest::rollFields());
    for (const TRKFrame& frame : set.Frames)
        *out << "\n  " << rktest::recordText(frame, rktest::frameFields());
}
