/*
 * Turns the rows of an archive into the distributions its statistics show, and lists the rolls and
 * frames behind any one bin of them. The constructor works out once, per dictionary text, the
 * label and order each column's values show under, and per frame its wide-open code and its month,
 * so compute counts filtered rows by small integers and only then gathers the counts under labels
 * through Tally. A filter is judged two ways: FrameFilter precomputes per count which rolls and
 * lenses pass, while rollPasses, framePasses and rollCounts judge one row at a time for selection.
 * Both ways carry the same rules, so a change to one belongs in the other, or a bin's count and
 * its selection drift apart.
 */
#include "stats/ArchiveStats.h"

#include "stats/StatsTexts.h"

#include <QCalendar>
#include <QHash>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// Used by lensWithoutUnit so lens texts compare with or without their unit.
const QLatin1StringView Millimetres(rktext::Millimetres);

// The label of a text left empty.
ValueKey shownKey(ValueKey key)
{
    // Only the label changes; Known and Order stay as KeyOfText gave them, so whether such a bin
    // sorts among the known values or last is still KeyOfText's choice.
    if (key.Label.isEmpty())
        key.Label = RKText(rktext::StatNoValue);
    return key;
}

// One key per dictionary index, in index order, so a frame's column value indexes the result
// directly, as m_keys.Focal[frame.Focal]. Two texts may yield the same label; Tally later merges
// their counts into one bin.
std::vector<ValueKey> keysOf(const TextDictionary& texts, ValueColumn column)
{
    std::vector<ValueKey> keys;
    keys.reserve(size_t(texts.size()));
    for (const QString& text : texts.texts())
        keys.push_back(shownKey(KeyOfText(column, text)));
    return keys;
}

// Applied to the filter's lens and to the archive's alike, so either may carry the trailing
// Millimetres text; when it does, two characters are chopped and the rest is not trimmed again.
QString lensWithoutUnit(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.endsWith(Millimetres, Qt::CaseInsensitive) ? trimmed.chopped(2) : trimmed;
}

// Order is the year itself, so Tally sorts years ascending; an invalid date goes to the unknown
// StatNoDate bin.
ValueKey yearKey(QDate day)
{
    if (!day.isValid())
        return {false, 0, RKText(rktext::StatNoDate)};
    return {true, double(day.year()), QString::number(day.year())};
}

// Order is year × 12 + month, so March 2021 gives 24255 and months sort in calendar order; the
// label pads to four and two digits, as 2021-03.
ValueKey monthKey(QDate day)
{
    if (!day.isValid())
        return {false, 0, RKText(rktext::StatNoDate)};
    return {true, day.year() * 12.0 + day.month(),
            QStringLiteral("%1-%2").arg(day.year(), 4, 10, QLatin1Char('0')).arg(day.month(), 2, 10, QLatin1Char('0'))};
}

// Days as indexes into a list of the months they fall in. Days come by roll, and a
// roll's days mostly lie in one month, so the month found last is tried first.
class MonthIndex
{
public:
    // Each new month's first day is appended to the caller's vector, which must outlive this
    // object; the index returned is a position in that vector.
    explicit MonthIndex(std::vector<QDate>& months) : m_months(months) {}

    // A day inside [m_first, m_last] costs two comparisons. Otherwise the month's bounds come from
    // the calendar: 2021-03-15 with julian day J gives m_first = J − 14 and m_last = m_first + 30.
    // An invalid day maps to the one undated entry without touching the cached range.
    int of(QDate day)
    {
        if (!day.isValid())
            return indexOf(QDate());
        const qint64 julian = day.toJulianDay();
        if (julian < m_first || julian > m_last) {
            const QCalendar::YearMonthDay parts = m_calendar.partsFromDate(day);
            m_first = julian - parts.day + 1;
            m_last = m_first + m_calendar.daysInMonth(parts.month, parts.year) - 1;
            m_index = indexOf(QDate::fromJulianDay(m_first));
        }
        return m_index;
    }

private:
    // The key is the julian day of the month's first day; an invalid date takes the lowest qint64,
    // which no real first day reaches, so undated rows share one entry holding an invalid date,
    // later labelled StatNoDate.
    int indexOf(QDate first)
    {
        const qint64 key = first.isValid() ? first.toJulianDay() : std::numeric_limits<qint64>::min();
        const auto found = m_indexes.constFind(key);
        if (found != m_indexes.constEnd())
            return found.value();
        m_months.push_back(first);
        return *m_indexes.insert(key, int(m_months.size() - 1));
    }

    std::vector<QDate>& m_months;
    QHash<qint64, int> m_indexes;  // by the julian day of the month's first day
    QCalendar m_calendar;          // Gregorian, as QDate's own year() and month()
    // First after last is an empty range that every julian day falls outside, so the first valid
    // day always computes its month.
    qint64 m_first = 1, m_last = 0;
    int m_index = -1;
};

// Bins gathered by label, then put in value order with the unknown texts last.
class Tally
{
public:
    // Bins merge by label alone: the first key seen for a label decides its Order and whether it
    // is unknown, and later keys only add to Count and Of. The months of 2021, added through
    // yearKey, thus land in one 2021 bin. compute passes Of only for WideOpenPerLens, as the
    // number the count is out of.
    void add(const ValueKey& key, qint64 count = 1, qint64 of = 0)
    {
        auto found = m_index.constFind(key.Label);
        if (found == m_index.constEnd()) {
            found = m_index.insert(key.Label, int(m_bins.size()));
            m_bins.push_back({{key.Label, 0, 0, !key.Known}, key.Order});
        }
        m_bins[found.value()].Bin.Count += count;
        m_bins[found.value()].Bin.Of += of;
    }

    // Known bins come first in ascending Order, then unknown bins by label; the sort is stable, so
    // known bins of equal Order keep the order they were first added in. Rvalue-qualified: the
    // bins are moved out and the Tally is spent.
    QList<StatsBin> sorted() &&
    {
        std::stable_sort(m_bins.begin(), m_bins.end(), [](const Entry& a, const Entry& b) {
            if (a.Bin.Unknown != b.Bin.Unknown)
                return b.Bin.Unknown;
            if (a.Bin.Unknown)
                return a.Bin.Label < b.Bin.Label;
            return a.Order < b.Order;
        });
        QList<StatsBin> bins;
        bins.reserve(qsizetype(m_bins.size()));
        for (Entry& entry : m_bins)
            bins.append(std::move(entry.Bin));
        return bins;
    }

private:
    // Order travels beside the bin only for sorting, as StatsBin holds none.
    struct Entry
    {
        StatsBin Bin;
        double Order = 0;
    };
    std::vector<Entry> m_bins;
    QHash<QString, int> m_index;
};

}  // namespace

// A value outside the enumeration falls through the switch to an empty string.
QString StatisticTitle(Statistic statistic)
{
    switch (statistic) {
    case Statistic::RollsPerYear: return RKText(rktext::StatRollsPerYear);
    case Statistic::FramesPerYear: return RKText(rktext::StatFramesPerYear);
    case Statistic::RollsPerMonth: return RKText(rktext::StatRollsPerMonth);
    case Statistic::FramesPerMonth: return RKText(rktext::StatFramesPerMonth);
    case Statistic::FocalLength: return RKText(rktext::StatFocalLength);
    case Statistic::Aperture: return RKText(rktext::StatAperture);
    case Statistic::ShutterSpeed: return RKText(rktext::StatShutterSpeed);
    case Statistic::ISO: return RKText(rktext::StatISO);
    case Statistic::ExposureMode: return RKText(rktext::StatExposureMode);
    case Statistic::MeterMode: return RKText(rktext::StatMeterMode);
    case Statistic::FlashType: return RKText(rktext::StatFlashType);
    case Statistic::FlashMode: return RKText(rktext::StatFlashMode);
    case Statistic::ExposureComp: return RKText(rktext::StatExposureComp);
    case Statistic::FlashComp: return RKText(rktext::StatFlashComp);
    case Statistic::FramesPerLens: return RKText(rktext::StatFramesPerLens);
    case Statistic::FocalAperturePairs: return RKText(rktext::StatFocalAperturePairs);
    case Statistic::WideOpenPerLens: return RKText(rktext::StatWideOpenPerLens);
    case Statistic::FramesPerRoll: return RKText(rktext::StatFramesPerRoll);
    }
    return {};
}

// These four count rolls and every other statistic counts frames, which decides the unit shown and
// which branch compute and selection take.
bool CountsRolls(Statistic statistic)
{
    return statistic == Statistic::RollsPerYear || statistic == Statistic::RollsPerMonth
           || statistic == Statistic::ISO || statistic == Statistic::FramesPerRoll;
}

QString StatisticUnit(Statistic statistic)
{
    return RKText(CountsRolls(statistic) ? rktext::StatUnitRolls : rktext::StatUnitFrames);
}

bool StatsFilter::isEmpty() const
{
    return *this == StatsFilter();
}

// Sums every bin, unknown ones included; for WideOpenPerLens this is the wide-open frames, not all
// frames used.
qint64 Distribution::total() const
{
    qint64 sum = 0;
    for (const StatsBin& bin : Bins)
        sum += bin.Count;
    return sum;
}

// Only bins flagged Unknown count, so total() − unknown() is the count of rows with a known value.
qint64 Distribution::unknown() const
{
    qint64 sum = 0;
    for (const StatsBin& bin : Bins)
        sum += bin.Unknown ? bin.Count : 0;
    return sum;
}

ArchiveStats::ArchiveStats(ArchiveRows rows) : m_rows(std::move(rows))
{
    // The keys depend only on the dictionaries, not on any filter, so every later compute and
    // selection reuses them.
    m_keys.ShutterSpeed = keysOf(m_rows.ShutterSpeeds, ValueColumn::ShutterSpeed);
    m_keys.Aperture = keysOf(m_rows.Apertures, ValueColumn::Aperture);
    m_keys.Focal = keysOf(m_rows.Focals, ValueColumn::Focal);
    m_keys.ISO = keysOf(m_rows.ISOs, ValueColumn::ISO);
    m_keys.ExposureComp = keysOf(m_rows.ExposureComps, ValueColumn::ExposureComp);
    m_keys.FlashComp = keysOf(m_rows.FlashComps, ValueColumn::FlashComp);
    m_keys.ExposureMode = keysOf(m_rows.ExposureModes, ValueColumn::ExposureMode);
    m_keys.MeterMode = keysOf(m_rows.MeterModes, ValueColumn::MeterMode);
    m_keys.FlashType = keysOf(m_rows.FlashTypes, ValueColumn::FlashType);
    m_keys.FlashMode = keysOf(m_rows.FlashModes, ValueColumn::FlashMode);
    m_keys.Lens = keysOf(m_rows.Lenses, ValueColumn::Lens);
    // ApertureCode is indexed like the Apertures dictionary; a negative code marks an aperture
    // that cannot be compared, and WideOpenPerLens leaves such frames out.
    for (const QString& text : m_rows.Apertures.texts())
        m_keys.ApertureCode.push_back(ApertureCode(text));
    // A lens's widest opening depends on the focal length it was used at: worked out once
    // for each combination the archive holds, which is a few hundred at most. Frames of a
    // roll repeat their lens, so the last combination is tried first.
    QHash<quint64, int> wideOpen;
    // All ones stands for no combination yet, so the first frame always looks up its code.
    quint64 lastCombination = ~quint64(0);
    int lastCode = -1;
    m_keys.WideOpenCode.reserve(size_t(m_rows.Frames.size()));
    for (const ArchiveFrame& frame : m_rows.Frames) {
        // Focal sits from bit 42, lens from bit 21, max aperture from bit 0; combinations stay
        // distinct while the lens and max aperture indexes stay below 2^21.
        const quint64 combination = quint64(frame.Focal) << 42 | quint64(frame.Lens) << 21 | quint64(frame.MaxAperture);
        if (combination != lastCombination) {
            auto found = wideOpen.constFind(combination);
            // MaxApertureCodeAt takes the texts, not the indexes, and runs once per distinct
            // combination; its result, negative ones included, is cached as it comes.
            if (found == wideOpen.constEnd())
                found = wideOpen.insert(combination, MaxApertureCodeAt(m_rows.Focals.text(frame.Focal),
                                                                       m_rows.Lenses.text(frame.Lens),
                                                                       m_rows.MaxApertures.text(frame.MaxAperture)));
            lastCombination = combination;
            lastCode = found.value();
        }
        // WideOpenCode runs parallel to Frames: entry i belongs to frame i.
        m_keys.WideOpenCode.push_back(lastCode);
    }
    // Frames are indexed before rolls, so months enter m_keys.Months in the order frames first
    // meet them; FrameMonth and RollMonth index the same vector.
    MonthIndex months(m_keys.Months);
    m_keys.FrameMonth.reserve(size_t(m_rows.Frames.size()));
    for (const ArchiveFrame& frame : m_rows.Frames)
        m_keys.FrameMonth.push_back(months.of(frame.Date));
    m_keys.RollMonth.reserve(size_t(m_rows.Rolls.size()));
    for (const ArchiveRoll& roll : m_rows.Rolls)
        m_keys.RollMonth.push_back(months.of(roll.Date));
}

// Reads with the automatic choice of connections and builds the keys in one step.
ArchiveStats ArchiveStats::read(const QString& fileName)
{
    return ArchiveStats(ArchiveRows::read(fileName));
}

// Roll bounds are inclusive. The filter's camera type and photographer are trimmed, the archive's
// texts are not, and case is ignored; an empty filter text passes every roll.
bool ArchiveStats::rollPasses(const ArchiveRoll& roll, const StatsFilter& filter) const
{
    if (filter.FirstRoll && roll.Number < *filter.FirstRoll)
        return false;
    if (filter.LastRoll && roll.Number > *filter.LastRoll)
        return false;
    if (!filter.CameraType.isEmpty()
        && m_rows.CameraTypes.text(roll.CameraType).compare(filter.CameraType.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    if (!filter.Photographer.isEmpty()
        && m_rows.Photographers.text(roll.Photographer).compare(filter.Photographer.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    return true;
}

// Both date bounds are inclusive, and a frame without a date fails once either bound is set. The
// roll's own conditions come last, so this alone decides whether a frame counts;
// FrameFilter::passes applies the same rules.
bool ArchiveStats::framePasses(const ArchiveFrame& frame, const StatsFilter& filter) const
{
    if (filter.From.isValid() && (!frame.Date.isValid() || frame.Date < filter.From))
        return false;
    if (filter.To.isValid() && (!frame.Date.isValid() || frame.Date > filter.To))
        return false;
    if (!filter.Lens.isEmpty()
        && lensWithoutUnit(m_rows.Lenses.text(frame.Lens)).compare(lensWithoutUnit(filter.Lens), Qt::CaseInsensitive) != 0)
        return false;
    return rollPasses(m_rows.Rolls[frame.Roll], filter);
}

// Decides for one roll what compute's roll branch works out for all: with no date or lens filter a
// passing roll counts outright; otherwise it needs a passing frame, or, having no frames at all,
// no lens filter and its own date inside the bounds.
bool ArchiveStats::rollCounts(int index, const StatsFilter& filter) const
{
    const ArchiveRoll& roll = m_rows.Rolls[index];
    if (!rollPasses(roll, filter))
        return false;
    // Without a date or lens filter every frame of a passing roll passes, so its frames need not
    // be looked at.
    if (!filter.From.isValid() && !filter.To.isValid() && filter.Lens.isEmpty())
        return true;
    if (roll.FrameCount == 0) {
        // A roll without frames is dated by itself alone, and holds no lens.
        return filter.Lens.isEmpty() && roll.Date.isValid() && (!filter.From.isValid() || roll.Date >= filter.From)
               && (!filter.To.isValid() || roll.Date <= filter.To);
    }
    for (int i = roll.FirstFrame; i < roll.FirstFrame + roll.FrameCount; ++i) {
        if (framePasses(m_rows.Frames[i], filter))
            return true;
    }
    return false;
}

// Year and month keys are made here from the frame's date, not through FrameMonth; they give the
// same labels, as compute builds them from each month's first day, which shares the year and
// month.
std::optional<ValueKey> ArchiveStats::frameKey(Statistic statistic, int index) const
{
    const ArchiveFrame& frame = m_rows.Frames[index];
    switch (statistic) {
    case Statistic::FramesPerYear: return yearKey(frame.Date);
    case Statistic::FramesPerMonth: return monthKey(frame.Date);
    case Statistic::FocalLength: return m_keys.Focal[frame.Focal];
    case Statistic::Aperture: return m_keys.Aperture[frame.Aperture];
    case Statistic::ShutterSpeed: return m_keys.ShutterSpeed[frame.ShutterSpeed];
    case Statistic::ExposureMode: return m_keys.ExposureMode[frame.ExposureMode];
    case Statistic::MeterMode: return m_keys.MeterMode[frame.MeterMode];
    case Statistic::FlashType: return m_keys.FlashType[frame.FlashType];
    case Statistic::FlashMode: return m_keys.FlashMode[frame.FlashMode];
    case Statistic::ExposureComp: return m_keys.ExposureComp[frame.ExposureComp];
    case Statistic::FlashComp: return m_keys.FlashComp[frame.FlashComp];
    case Statistic::FramesPerLens: return m_keys.Lens[frame.Lens];
    case Statistic::FocalAperturePairs: return pairKey(frame.Focal, frame.Aperture);
    case Statistic::WideOpenPerLens: {
        const ValueKey& lens = m_keys.Lens[frame.Lens];
        const int aperture = m_keys.ApertureCode[frame.Aperture];
        // The same three exclusions compute makes before counting, so selection never offers a
        // frame the bin left out; whether the frame was wide open is left to selection.
        if (!lens.Known || aperture < 0 || m_keys.WideOpenCode[index] < 0)
            return std::nullopt;
        return lens;
    }
    default: return std::nullopt;
    }
}

// Each of the four roll statistics returns a key, which selection relies on when it dereferences
// the result. FramesPerRoll counts the roll's passing frames: a 36-frame roll with 12 frames at
// the filtered lens falls under 12.
std::optional<ValueKey> ArchiveStats::rollKey(Statistic statistic, int index, const StatsFilter& filter) const
{
    const ArchiveRoll& roll = m_rows.Rolls[index];
    switch (statistic) {
    case Statistic::RollsPerYear: return yearKey(roll.Date);
    case Statistic::RollsPerMonth: return monthKey(roll.Date);
    case Statistic::ISO: return m_keys.ISO[roll.ISO];
    case Statistic::FramesPerRoll: {
        int frames = 0;
        for (int i = roll.FirstFrame; i < roll.FirstFrame + roll.FrameCount; ++i)
            frames += framePasses(m_rows.Frames[i], filter) ? 1 : 0;
        return ValueKey{true, double(frames), QString::number(frames)};
    }
    default: return std::nullopt;
    }
}

namespace {

// A filter made ready for one count over the archive: which rolls and which lenses pass,
// worked out once, so that a frame is judged by two lookups and its day.
class FrameFilter
{
public:
    // The caller's roll test runs once per roll here. m_lenses is filled only when the filter
    // names a lens, one entry per lens dictionary index; left empty, every lens passes.
    FrameFilter(const ArchiveRows& rows, const StatsFilter& filter,
                const std::function<bool(const ArchiveRoll&)>& rollPasses)
        : m_from(filter.From)
        , m_to(filter.To)
    {
        m_rolls.reserve(size_t(rows.Rolls.size()));
        for (const ArchiveRoll& roll : rows.Rolls)
            m_rolls.push_back(rollPasses(roll));
        if (!filter.Lens.isEmpty()) {
            const QString wanted = lensWithoutUnit(filter.Lens);
            for (const QString& lens : rows.Lenses.texts())
                m_lenses.push_back(lensWithoutUnit(lens).compare(wanted, Qt::CaseInsensitive) == 0);
        }
    }

    // Same rules as framePasses, ordered so the two table lookups come before the dates. The
    // tables must come from the same ArchiveRows as the frame, as its Roll and Lens index them.
    bool passes(const ArchiveFrame& frame) const
    {
        if (!m_rolls[size_t(frame.Roll)])
            return false;
        if (!m_lenses.empty() && !m_lenses[size_t(frame.Lens)])
            return false;
        if (m_from.isValid() && (!frame.Date.isValid() || frame.Date < m_from))
            return false;
        return !m_to.isValid() || (frame.Date.isValid() && frame.Date <= m_to);
    }
    bool rollPasses(int roll) const { return m_rolls[size_t(roll)]; }

private:
    // char rather than bool, so each entry is a plain byte and not one of vector<bool>'s packed
    // bits.
    std::vector<char> m_rolls, m_lenses;
    QDate m_from, m_to;
};

// The column of a frame that a statistic of one column counts, with its keys.
int ArchiveFrame::*columnOf(Statistic statistic)
{
    // The pointer to member lets compute count any of these columns with one loop; nullptr sends
    // the other statistics to branches of their own. Each case must name the column whose keys
    // keysOfColumn returns.
    switch (statistic) {
    case Statistic::FocalLength: return &ArchiveFrame::Focal;
    case Statistic::Aperture: return &ArchiveFrame::Aperture;
    case Statistic::ShutterSpeed: return &ArchiveFrame::ShutterSpeed;
    case Statistic::ExposureMode: return &ArchiveFrame::ExposureMode;
    case Statistic::MeterMode: return &ArchiveFrame::MeterMode;
    case Statistic::FlashType: return &ArchiveFrame::FlashType;
    case Statistic::FlashMode: return &ArchiveFrame::FlashMode;
    case Statistic::ExposureComp: return &ArchiveFrame::ExposureComp;
    case Statistic::FlashComp: return &ArchiveFrame::FlashComp;
    case Statistic::FramesPerLens: return &ArchiveFrame::Lens;
    default: return nullptr;
    }
}

}  // namespace

// The default returns Lens, which is right for FramesPerLens, the one case columnOf handles beyond
// those listed.
const std::vector<ValueKey>& ArchiveStats::keysOfColumn(Statistic statistic) const
{
    switch (statistic) {
    case Statistic::FocalLength: return m_keys.Focal;
    case Statistic::Aperture: return m_keys.Aperture;
    case Statistic::ShutterSpeed: return m_keys.ShutterSpeed;
    case Statistic::ExposureMode: return m_keys.ExposureMode;
    case Statistic::MeterMode: return m_keys.MeterMode;
    case Statistic::FlashType: return m_keys.FlashType;
    case Statistic::FlashMode: return m_keys.FlashMode;
    case Statistic::ExposureComp: return m_keys.ExposureComp;
    case Statistic::FlashComp: return m_keys.FlashComp;
    default: return m_keys.Lens;
    }
}

Distribution ArchiveStats::compute(Statistic statistic, const StatsFilter& filter) const
{
    // Counted first by the numbers the rows hold (a column's text, a year, a month) and
    // only then gathered under their labels: a label is made once per value, not per row.
    Distribution distribution;
    distribution.Kind = statistic;
    // Built once per call, for roll statistics too, since they use its roll table.
    const FrameFilter frames(m_rows, filter, [&](const ArchiveRoll& roll) { return rollPasses(roll, filter); });
    // Whether any frame-level condition is set; without one, a passing roll's passing frames are
    // all its frames.
    const bool byFrames = filter.From.isValid() || filter.To.isValid() || !filter.Lens.isEmpty();
    Tally tally;

    if (CountsRolls(statistic)) {
        // A roll counts when it passes and, under a date or lens filter, one of its frames does.
        // Without a date or lens filter every frame of a passing roll passes.
        std::vector<int> passing(size_t(m_rows.Rolls.size()), 0);
        // passing[r] ends as the number of frames of roll r that pass, the value FramesPerRoll
        // counts under.
        if (byFrames) {
            for (const ArchiveFrame& frame : m_rows.Frames)
                passing[size_t(frame.Roll)] += frames.passes(frame) ? 1 : 0;
        } else {
            for (int roll = 0; roll < m_rows.Rolls.size(); ++roll)
                passing[size_t(roll)] = frames.rollPasses(roll) ? m_rows.Rolls[roll].FrameCount : 0;
        }
        // Keyed by an ISO dictionary index, a passing-frame count or a month index, by statistic;
        // RollsPerYear counts by month too and merges months into years in Tally.
        QHash<int, qint64> byValue;
        for (int roll = 0; roll < m_rows.Rolls.size(); ++roll) {
            const ArchiveRoll& each = m_rows.Rolls[roll];
            if (!frames.rollPasses(roll))
                continue;
            // Same rule as rollCounts: a roll with frames but none passing is left out, and a
            // frameless roll counts only without a lens filter and with its own date in bounds,
            // then under FramesPerRoll as 0.
            if (byFrames && passing[size_t(roll)] == 0) {
                // A roll without frames is dated by itself alone, and holds no lens.
                const bool dated = each.Date.isValid() && (!filter.From.isValid() || each.Date >= filter.From)
                                   && (!filter.To.isValid() || each.Date <= filter.To);
                if (each.FrameCount > 0 || !filter.Lens.isEmpty() || !dated)
                    continue;
            }
            switch (statistic) {
            case Statistic::ISO: ++byValue[each.ISO]; break;
            case Statistic::FramesPerRoll: ++byValue[passing[size_t(roll)]]; break;
            default: ++byValue[m_keys.RollMonth[size_t(roll)]]; break;
            }
        }
        // QHash visits values in no set order; Tally sorts by Order, and unknown bins by label,
        // afterwards.
        for (auto value = byValue.cbegin(); value != byValue.cend(); ++value) {
            const int key = value.key();
            switch (statistic) {
            case Statistic::ISO: tally.add(m_keys.ISO[size_t(key)], value.value()); break;
            case Statistic::FramesPerRoll: tally.add({true, double(key), QString::number(key)}, value.value()); break;
            case Statistic::RollsPerYear: tally.add(yearKey(m_keys.Months[size_t(key)]), value.value()); break;
            default: tally.add(monthKey(m_keys.Months[size_t(key)]), value.value()); break;
            }
        }
        distribution.Bins = std::move(tally).sorted();
        return distribution;
    }

    // One slot per dictionary index, and only slots above zero are added, so values no passing
    // frame holds make no bin.
    if (int ArchiveFrame::*column = columnOf(statistic)) {
        const std::vector<ValueKey>& keys = keysOfColumn(statistic);
        std::vector<qint64> counts(keys.size(), 0);
        for (const ArchiveFrame& frame : m_rows.Frames) {
            if (frames.passes(frame))
                ++counts[size_t(frame.*column)];
        }
        for (size_t id = 0; id < counts.size(); ++id) {
            if (counts[id] > 0)
                tally.add(keys[id], counts[id]);
        }
    } else if (statistic == Statistic::FramesPerYear || statistic == Statistic::FramesPerMonth) {
        const bool byYear = statistic == Statistic::FramesPerYear;
        // Counted by month even for years, and the year bins gathered from months in Tally.
        std::vector<qint64> counts(m_keys.Months.size(), 0);
        for (int index = 0; index < m_rows.Frames.size(); ++index) {
            if (frames.passes(m_rows.Frames[index]))
                ++counts[size_t(m_keys.FrameMonth[size_t(index)])];
        }
        // The months of a year fall in one bin of the year's label.
        for (size_t month = 0; month < counts.size(); ++month) {
            if (counts[month] > 0)
                tally.add(byYear ? yearKey(m_keys.Months[month]) : monthKey(m_keys.Months[month]), counts[month]);
        }
    } else if (statistic == Statistic::FocalAperturePairs) {
        // Flat table of focal index × aperture count + aperture index: with 5 apertures, focal 2
        // and aperture 3 go to slot 13, and 13 / 5 = 2, 13 % 5 = 3 recover them.
        const size_t apertures = m_keys.Aperture.size();
        std::vector<qint64> counts(m_keys.Focal.size() * apertures, 0);
        for (const ArchiveFrame& frame : m_rows.Frames) {
            if (frames.passes(frame))
                ++counts[size_t(frame.Focal) * apertures + size_t(frame.Aperture)];
        }
        for (size_t pair = 0; pair < counts.size(); ++pair) {
            if (counts[pair] > 0)
                tally.add(pairKey(int(pair / apertures), int(pair % apertures)), counts[pair]);
        }
    } else if (statistic == Statistic::WideOpenPerLens) {
        // used counts comparable frames per lens, wideOpen those among them whose aperture code is
        // at most the lens's code at that focal length; the bin's Count is the second and Of the
        // first.
        std::vector<qint64> wideOpen(m_keys.Lens.size(), 0), used(m_keys.Lens.size(), 0);
        for (int index = 0; index < m_rows.Frames.size(); ++index) {
            const ArchiveFrame& frame = m_rows.Frames[index];
            const int aperture = m_keys.ApertureCode[size_t(frame.Aperture)];
            const int widest = m_keys.WideOpenCode[size_t(index)];
            // Frames with an uncomparable aperture, a negative wide-open code or an unknown lens
            // count neither as used nor as wide open.
            if (aperture < 0 || widest < 0 || !m_keys.Lens[size_t(frame.Lens)].Known || !frames.passes(frame))
                continue;
            ++used[size_t(frame.Lens)];
            wideOpen[size_t(frame.Lens)] += aperture <= widest ? 1 : 0;
        }
        for (size_t lens = 0; lens < used.size(); ++lens) {
            if (used[lens] > 0)
                tally.add(m_keys.Lens[lens], wideOpen[lens], used[lens]);
        }
    }
    distribution.Bins = std::move(tally).sorted();
    if (statistic == Statistic::FocalAperturePairs) {
        // The most used pairs, most used first; the pairs of unknown values stay one bin.
        QList<StatsBin>& bins = distribution.Bins;
        // pairKey gives every unknown pair one label, hence one bin. stable_partition keeps the
        // known bins in Order, so equal counts stay in focal-then-aperture order after the stable
        // sort; at most kTopPairs known bins are kept, the unknown bin after them.
        const auto firstUnknown = std::stable_partition(bins.begin(), bins.end(), [](const StatsBin& bin) { return !bin.Unknown; });
        std::stable_sort(bins.begin(), firstUnknown, [](const StatsBin& a, const StatsBin& b) { return a.Count > b.Count; });
        const qsizetype known = firstUnknown - bins.begin();
        if (known > kTopPairs)
            bins.remove(kTopPairs, known - kTopPairs);
    }
    return distribution;
}

// Order is focal order × 256 + aperture order, so pairs sort by focal and then by aperture while
// aperture orders stay below 256: focal 50 with aperture 2.8 gives 12802.8. An unknown side makes
// the whole pair unknown.
ValueKey ArchiveStats::pairKey(int focalId, int apertureId) const
{
    const ValueKey& focal = m_keys.Focal[size_t(focalId)];
    const ValueKey& aperture = m_keys.Aperture[size_t(apertureId)];
    if (!focal.Known || !aperture.Known)
        return {false, 0, RKText(rktext::Unknown)};
    return {true, focal.Order * 256 + aperture.Order, RKText(rktext::StatPair).arg(focal.Label, aperture.Label)};
}

// For roll statistics each counted roll with this label brings its passing frames; for frame
// statistics each passing frame with this label comes, and its roll once, since Frames run by roll
// and a frame's roll is either the last appended or new.
StatsSelection ArchiveStats::selection(Statistic statistic, const QString& binLabel, const StatsFilter& filter) const
{
    StatsSelection selection;
    if (CountsRolls(statistic)) {
        for (int roll = 0; roll < m_rows.Rolls.size(); ++roll) {
            if (!rollCounts(roll, filter) || rollKey(statistic, roll, filter)->Label != binLabel)
                continue;
            const ArchiveRoll& chosen = m_rows.Rolls[roll];
            selection.Rolls.append(chosen.Number);
            for (int i = chosen.FirstFrame; i < chosen.FirstFrame + chosen.FrameCount; ++i) {
                if (framePasses(m_rows.Frames[i], filter))
                    selection.Frames.append({chosen.Number, m_rows.Frames[i].Number});
            }
        }
        return selection;
    }
    for (int frame = 0; frame < m_rows.Frames.size(); ++frame) {
        const ArchiveFrame& chosen = m_rows.Frames[frame];
        if (!framePasses(chosen, filter))
            continue;
        const std::optional<ValueKey> key = frameKey(statistic, frame);
        if (!key || key->Label != binLabel)
            continue;
        // These bins are labelled by lens, yet their Count holds only wide-open frames, so frames
        // stopped down past the widest code are dropped; negative codes were already excluded by
        // frameKey.
        if (statistic == Statistic::WideOpenPerLens && m_keys.ApertureCode[chosen.Aperture] > m_keys.WideOpenCode[frame])
            continue;
        const int32_t roll = m_rows.Rolls[chosen.Roll].Number;
        if (selection.Rolls.isEmpty() || selection.Rolls.constLast() != roll)
            selection.Rolls.append(roll);
        selection.Frames.append({roll, chosen.Number});
    }
    return selection;
}

namespace {

// Blank texts are left out; case is ignored first, and exact comparison breaks ties, so AB comes
// before ab on every call.
QStringList sortedTexts(const TextDictionary& dictionary)
{
    QStringList texts;
    for (const QString& text : dictionary.texts()) {
        if (!text.trimmed().isEmpty())
            texts.append(text);
    }
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return texts;
}

}  // namespace

QStringList ArchiveStats::cameraTypes() const
{
    return sortedTexts(m_rows.CameraTypes);
}

QStringList ArchiveStats::photographers() const
{
    return sortedTexts(m_rows.Photographers);
}

// Only known lenses, ordered by their key's Order and then by label, as KeyOfText shaped the
// labels rather than the raw texts.
QStringList ArchiveStats::lenses() const
{
    std::vector<std::pair<double, QString>> known;
    for (size_t id = 0; id < m_keys.Lens.size(); ++id) {
        if (m_keys.Lens[id].Known)
            known.emplace_back(m_keys.Lens[id].Order, m_keys.Lens[id].Label);
    }
    std::sort(known.begin(), known.end());
    QStringList lenses;
    for (const auto& [order, label] : known)
        lenses.append(label);
    return lenses;
}

// Over frames alone, whose Date already falls back to the roll's, so rolls without frames do not
// widen the range; without a dated frame both dates stay invalid.
std::pair<QDate, QDate> ArchiveStats::dateRange() const
{
    QDate first, last;
    for (const ArchiveFrame& frame : m_rows.Frames) {
        if (!frame.Date.isValid())
            continue;
        if (!first.isValid() || frame.Date < first)
            first = frame.Date;
        if (!last.isValid() || frame.Date > last)
            last = frame.Date;
    }
    return {first, last};
}
