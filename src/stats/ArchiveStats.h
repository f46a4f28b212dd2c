#pragma once

// Statistics of an archive: how many rolls and frames per year and month, which focal
// lengths, apertures, shutter speeds, film speeds, modes, flash settings and
// compensations a photographer used, how much each lens was used and how often wide open,
// and how full the rolls are, over all of it or a part chosen by date, camera,
// photographer, lens and roll numbers.
//
// The rows are read once (ArchiveRows, one snapshot); every statistic and every filter
// change is then counted in memory. Values are ordered as what they stand for
// (ValueKeys.h), never as text, and texts that name no value are counted apart, each
// under its own text, after the values.
//
// An ArchiveStats is a value; its const functions may be called from any thread.

#include "stats/ArchiveRows.h"
#include "stats/ValueKeys.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

enum class Statistic {
    RollsPerYear, FramesPerYear, RollsPerMonth, FramesPerMonth, FocalLength, Aperture, ShutterSpeed, ISO,
    ExposureMode, MeterMode, FlashType, FlashMode, ExposureComp, FlashComp, FramesPerLens, FocalAperturePairs,
    WideOpenPerLens, FramesPerRoll,
};
inline constexpr std::array<Statistic, 18> AllStatistics{
    Statistic::RollsPerYear, Statistic::FramesPerYear, Statistic::RollsPerMonth, Statistic::FramesPerMonth,
    Statistic::FocalLength, Statistic::Aperture, Statistic::ShutterSpeed, Statistic::ISO,
    Statistic::ExposureMode, Statistic::MeterMode, Statistic::FlashType, Statistic::FlashMode,
    Statistic::ExposureComp, Statistic::FlashComp, Statistic::FramesPerLens, Statistic::FocalAperturePairs,
    Statistic::WideOpenPerLens, Statistic::FramesPerRoll,
};

// The statistic's title ("Apertures") and what its counts count ("Frames", "Rolls").
QString StatisticTitle(Statistic statistic);
QString StatisticUnit(Statistic statistic);
// True for the statistics whose counts are rolls.
bool CountsRolls(Statistic statistic);

// Which rolls and frames count. Empty or unset members do not filter. Texts match
// regardless of case; a lens also without its "mm" ("28-105" is "28-105mm").
struct StatsFilter
{
    QDate From, To;  // a frame's day (its roll's when it has none), both ends included
    QString CameraType, Photographer, Lens;
    std::optional<int32_t> FirstRoll, LastRoll;

    bool isEmpty() const;
    friend bool operator==(const StatsFilter&, const StatsFilter&) = default;
};

struct StatsBin
{
    QString Label;
    qint64 Count = 0;
    qint64 Of = 0;         // WideOpenPerLens: the frames taken with the lens; otherwise 0
    bool Unknown = false;  // a text that names no value ("UNKNOWN", "-", "(none)"), counted apart
};

struct Distribution
{
    Statistic Kind = Statistic::FramesPerYear;
    QList<StatsBin> Bins;  // values in their order, then the unknown texts

    qint64 total() const;
    qint64 unknown() const;
};

// The rolls and frames behind a bin.
struct StatsSelection
{
    QList<int32_t> Rolls;
    QList<std::pair<int32_t, int32_t>> Frames;  // roll and frame numbers
};

class ArchiveStats
{
public:
    ArchiveStats() = default;
    explicit ArchiveStats(ArchiveRows rows);
    // Reads a database file through a snapshot of its own. Throws EDatabaseError.
    static ArchiveStats read(const QString& fileName);

    const ArchiveRows& rows() const { return m_rows; }

    Distribution compute(Statistic statistic, const StatsFilter& filter = {}) const;
    StatsSelection selection(Statistic statistic, const QString& binLabel, const StatsFilter& filter = {}) const;

    // What the filter's fields can be set to, sorted; empty texts left out.
    QStringList cameraTypes() const;
    QStringList photographers() const;
    QStringList lenses() const;  // in lens order
    std::pair<QDate, QDate> dateRange() const;

    // How many "Most used focal length and aperture" lists.
    static constexpr int kTopPairs = 20;

private:
    struct Keys
    {
        std::vector<ValueKey> ShutterSpeed, Aperture, Focal, ISO, ExposureComp, FlashComp, ExposureMode,
            MeterMode, FlashType, FlashMode, Lens;
        std::vector<int> ApertureCode, WideOpenCode;  // by aperture / by frame
        // Each frame's and each roll's month as an index into Months, the first days of
        // the months the archive holds (an invalid date for no date): the calendar is
        // asked once per month met, not once per frame and statistic.
        std::vector<QDate> Months;
        std::vector<int> FrameMonth, RollMonth;
    };

    bool rollPasses(const ArchiveRoll& roll, const StatsFilter& filter) const;
    bool framePasses(const ArchiveFrame& frame, const StatsFilter& filter) const;
    // The roll counts when it passes and, with a date or lens filter, one of its frames does.
    bool rollCounts(int roll, const StatsFilter& filter) const;
    // The label of the bin a frame or a roll falls in; nullopt where it falls in none.
    std::optional<ValueKey> frameKey(Statistic statistic, int frame) const;
    std::optional<ValueKey> rollKey(Statistic statistic, int roll, const StatsFilter& filter) const;
    const std::vector<ValueKey>& keysOfColumn(Statistic statistic) const;
    ValueKey pairKey(int focalId, int apertureId) const;

    ArchiveRows m_rows;
    Keys m_keys;
};
