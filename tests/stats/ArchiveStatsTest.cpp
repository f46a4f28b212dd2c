// Statistics over an archive with known counts: each statistic alone and under each
// filter, the rolls and frames behind a bin, and an empty archive.

#include "stats/ArchiveStats.h"

#include "DbFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using rktest::RollRows;

// Builds a frame from the given texts; meter and flash default to empty, and every other
// StoredFrame field keeps its default.
StoredFrame frame(int roll, int number, const char* shutter, const char* aperture, const char* lens, const char* focal,
                  const char* maxAperture, const char* mode, const char* meter = "", const char* flash = "")
{
    StoredFrame made;
    made.RollNumber = roll;
    made.FrameNumber = number;
    made.ShutterSpeed = QString::fromUtf8(shutter);
    made.Aperture = QString::fromUtf8(aperture);
    made.Lens = QString::fromUtf8(lens);
    made.Focal = QString::fromUtf8(focal);
    made.MaxAperture = QString::fromUtf8(maxAperture);
    made.ExposureMode = QString::fromUtf8(mode);
    made.MeterMode = QString::fromUtf8(meter);
    made.FlashType = QString::fromUtf8(flash);
    return made;
}

StoredRoll roll(int number, const char* photographer, const char* camera, const char* iso, QDate date)
{
    StoredRoll made;
    made.RollNumber = number;
    made.Photographer = QString::fromUtf8(photographer);
    made.CameraType = QString::fromUtf8(camera);
    made.ISO = QString::fromUtf8(iso);
    made.Date = date;
    return made;
}

// Roll 1 (2001, Ann, F100, 100): three frames on a 28-105mm zoom, one of them wide open.
// Roll 2 (2002, Bob, F100, 400): a 50mm lens wide open and stopped down, a frame the
// camera could not read. Roll 3 (no date, ann, F90X): simple frames without dates.
// Roll 4 (2002): no frames.
QList<RollRows> archive()
{
    // Frame 3, at f3.5 on an f3.5-f4.5 lens, and roll 2's first frame, at f1.4 on an f1.4 lens,
    // are the wide-open frames behind the WideOpenPerLens bins 1/3 and 1/2.
    RollRows one{roll(1, "Ann", "F100", "100", QDate(2001, 5, 10)),
                 {frame(1, 1, "1/250", "f5.6", "28-105mm", "50mm", "f3.5-f4.5", "Program", "Matrix", "OFF"),
                  frame(1, 2, "1/125", "f4", "28-105mm", "28mm", "f3.5-f4.5", "Aperture priority", "Spot", "TTL"),
                  frame(1, 3, "1/1000", "f3.5", "28-105mm", "28mm", "f3.5-f4.5", "Aperture priority", "Spot", "TTL")}};
    RollRows two{roll(2, "Bob", "F100", "400", QDate(2002, 1, 20)),
                 {frame(2, 1, "30\"", "f1.4", "50mm", "50mm", "f1.4", "Manual", "Centre", "OFF"),
                  frame(2, 2, "BULB", "f2", "50mm", "50mm", "f1.4", "Manual + ME", "Centre", "OFF"),
                  frame(2, 3, "Invalid", "UNKNOWN", "-", "-", "UNKNOWN", "Manual", "Centre", "UNKNOWN")}};
    // Roll 3's lowercase photographer and its empty lens, maximum aperture, meter and exposure
    // mode feed the "(none)" bins and the separate "ann" entry.
    RollRows three{roll(3, "ann", "F90X", "UNKNOWN", QDate()),
                   {frame(3, 1, "1/60", "f8", "", "35", "", "ME", "", "OFF"),
                    frame(3, 2, "1/60", "f8", "", "35", "", "", "", "OFF")}};
    // Roll 4 has no frames, so it counts per year, per month and as the 0 bin of FramesPerRoll,
    // but it appears in no frame statistic.
    RollRows four{roll(4, "Bob", "F100", "", QDate(2002, 3, 1)), {}};
    return {one, two, three, four};
}

// Renders each bin as label=count, adds /Of when Of is positive, and puts ? before unknown bins,
// giving for example "?UNKNOWN=1" or "28-105mm=1/3".
QString bins(const Distribution& distribution)
{
    QStringList shown;
    for (const StatsBin& bin : distribution.Bins) {
        QString text = bin.Label + QLatin1Char('=') + QString::number(bin.Count);
        if (bin.Of > 0)
            text += QLatin1Char('/') + QString::number(bin.Of);
        shown << (bin.Unknown ? QLatin1Char('?') + text : text);
    }
    return shown.join(QLatin1Char(' '));
}

class ArchiveStatsTest : public testing::Test
{
protected:
    // Each test gets a fresh database built from archive() and read once into stats.
    void SetUp() override
    {
        rktest::createDatabase(file, archive());
        stats = ArchiveStats::read(file);
    }

    rktest::TempDir dir;
    // This member is declared after dir, so dir already exists when its path is taken.
    QString file = dir.path(QStringLiteral("stats.rkdb"));
    ArchiveStats stats;
};

}  // namespace

TEST_F(ArchiveStatsTest, EachStatisticCountsWhatTheArchiveHolds)
{
    // Bins are expected in the order compute gives them. For FramesPerYear, 2001 has roll 1's
    // three frames and 2002 has roll 2's three, since roll 4 adds none. Roll 3's two undated
    // frames fall under "(no date)".
    const std::pair<Statistic, const char*> cases[] = {
        {Statistic::RollsPerYear, "2001=1 2002=2 ?(no date)=1"},
        {Statistic::FramesPerYear, "2001=3 2002=3 ?(no date)=2"},
        {Statistic::RollsPerMonth, "2001-05=1 2002-01=1 2002-03=1 ?(no date)=1"},
        {Statistic::FramesPerMonth, "2001-05=3 2002-01=3 ?(no date)=2"},
        {Statistic::ShutterSpeed, "BULB=1 30\"=1 1/60=2 1/125=1 1/250=1 1/1000=1 ?Invalid=1"},
        {Statistic::Aperture, "f1.4=1 f2=1 f3.5=1 f4=1 f5.6=1 f8=2 ?UNKNOWN=1"},
        {Statistic::FocalLength, "28mm=2 35mm=2 50mm=3 ?-=1"},
        {Statistic::ISO, "100=1 400=1 ?(none)=1 ?UNKNOWN=1"},
        {Statistic::ExposureMode, "Program=1 Aperture priority=2 Manual=2 Manual + ME=1 ME=1 ?(none)=1"},
        {Statistic::MeterMode, "Matrix=1 Centre=3 Spot=2 ?(none)=2"},
        {Statistic::FlashType, "OFF=5 TTL=2 ?UNKNOWN=1"},
        {Statistic::FramesPerLens, "28-105mm=3 50mm=2 ?(none)=2 ?-=1"},
        {Statistic::WideOpenPerLens, "28-105mm=1/3 50mm=1/2"},
        {Statistic::FramesPerRoll, "0=1 2=1 3=2"},
    };
    for (const auto& [statistic, expected] : cases)
        EXPECT_EQ(bins(stats.compute(statistic)).toStdString(), expected) << qPrintable(StatisticTitle(statistic));

    // The 8 frames form 7 pairs. The first pair is roll 3's focal "35", shown with its unit as in
    // the FocalLength bin, at f8 twice, and total includes the one unknown pair.
    const Distribution pairs = stats.compute(Statistic::FocalAperturePairs);
    ASSERT_EQ(pairs.Bins.size(), 7);
    EXPECT_EQ(pairs.Bins.first().Label, QStringLiteral("35mm at f8"));
    EXPECT_EQ(pairs.Bins.first().Count, 2);
    // Only the last bin is rendered, which checks that the unknown pair comes after every known
    // pair.
    EXPECT_EQ(bins({Statistic::FocalAperturePairs, {pairs.Bins.last()}}), QStringLiteral("?UNKNOWN=1"));
    EXPECT_EQ(pairs.total(), 8);
    EXPECT_EQ(pairs.unknown(), 1);
}

TEST_F(ArchiveStatsTest, FiltersChooseTheRollsAndFramesThatCount)
{
    // Applies a setter to a default StatsFilter, so each case sets only the fields it tests.
    const auto filter = [](auto set) {
        StatsFilter made;
        set(made);
        return made;
    };
    // "f100" and "ANN" show that camera and photographer match whatever the case, and "28-105"
    // matches without the lens's unit. The 2002 dates remove roll 1 and the undated roll 3. From
    // 2002-01-15 on, only roll 2's shutter speeds remain.
    const struct
    {
        const char* what;
        StatsFilter filter;
        Statistic statistic;
        const char* expected;
    } cases[] = {
        {"camera", filter([](StatsFilter& f) { f.CameraType = QStringLiteral("f100"); }), Statistic::FramesPerYear,
         "2001=3 2002=3"},
        {"camera, rolls", filter([](StatsFilter& f) { f.CameraType = QStringLiteral("F100"); }), Statistic::RollsPerYear,
         "2001=1 2002=2"},
        {"photographer", filter([](StatsFilter& f) { f.Photographer = QStringLiteral("ANN"); }), Statistic::FramesPerRoll,
         "2=1 3=1"},
        {"lens without its unit", filter([](StatsFilter& f) { f.Lens = QStringLiteral("28-105"); }),
         Statistic::FocalLength, "28mm=2 50mm=1"},
        {"lens, rolls", filter([](StatsFilter& f) { f.Lens = QStringLiteral("50mm"); }), Statistic::RollsPerYear,
         "2002=1"},
        {"dates", filter([](StatsFilter& f) { f.From = QDate(2002, 1, 1); f.To = QDate(2002, 12, 31); }),
         Statistic::FramesPerYear, "2002=3"},
        {"dates, rolls", filter([](StatsFilter& f) { f.From = QDate(2002, 1, 1); f.To = QDate(2002, 12, 31); }),
         Statistic::RollsPerYear, "2002=2"},
        {"from only", filter([](StatsFilter& f) { f.From = QDate(2002, 1, 15); }), Statistic::ShutterSpeed,
         "BULB=1 30\"=1 ?Invalid=1"},
        {"roll range", filter([](StatsFilter& f) { f.FirstRoll = 2; f.LastRoll = 3; }), Statistic::Aperture,
         "f1.4=1 f2=1 f8=2 ?UNKNOWN=1"},
        {"nothing left", filter([](StatsFilter& f) { f.CameraType = QStringLiteral("F5"); }), Statistic::Aperture, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(bins(stats.compute(each.statistic, each.filter)).toStdString(), each.expected) << each.what;
}

TEST_F(ArchiveStatsTest, ABinLeadsToTheRollsAndFramesBehindIt)
{
    // 1/60 occurs only in frames 1 and 2 of roll 3, so the selection is that roll and both of its
    // frames.
    const StatsSelection speed = stats.selection(Statistic::ShutterSpeed, QStringLiteral("1/60"));
    EXPECT_EQ(speed.Rolls, QList<int32_t>({3}));
    EXPECT_EQ(speed.Frames, (QList<std::pair<int32_t, int32_t>>{{3, 1}, {3, 2}}));

    // A per-roll bin selects roll 4 even though it has no frames; Frames holds roll 2's three
    // frames.
    const StatsSelection year = stats.selection(Statistic::RollsPerYear, QStringLiteral("2002"));
    EXPECT_EQ(year.Rolls, QList<int32_t>({2, 4}));
    EXPECT_EQ(year.Frames.size(), 3);

    // Of the three 28-105mm frames, only frame 3 of roll 1 was shot wide open.
    const StatsSelection wideOpen = stats.selection(Statistic::WideOpenPerLens, QStringLiteral("28-105mm"));
    EXPECT_EQ(wideOpen.Frames, (QList<std::pair<int32_t, int32_t>>{{1, 3}}));

    // Selections obey the filter too: Bob shot no frames on the 28-105mm lens, and f16 occurs
    // nowhere.
    StatsFilter bob;
    bob.Photographer = QStringLiteral("Bob");
    EXPECT_TRUE(stats.selection(Statistic::FramesPerLens, QStringLiteral("28-105mm"), bob).Frames.isEmpty());
    EXPECT_TRUE(stats.selection(Statistic::Aperture, QStringLiteral("f16")).Rolls.isEmpty());
}

TEST_F(ArchiveStatsTest, TheFilterBarIsOfferedWhatTheArchiveHolds)
{
    // The photographer list keeps "Ann" and "ann" apart, the lens list leaves out "-" and empty
    // lenses, and the date range ends at roll 2's date, not at roll 4's 2002-03-01.
    EXPECT_EQ(stats.cameraTypes(), QStringList({"F100", "F90X"}));
    EXPECT_EQ(stats.photographers(), QStringList({"Ann", "ann", "Bob"}));
    EXPECT_EQ(stats.lenses(), QStringList({"28-105mm", "50mm"}));
    EXPECT_EQ(stats.dateRange(), std::make_pair(QDate(2001, 5, 10), QDate(2002, 1, 20)));
}

TEST(ArchiveStats, AnEmptyArchiveHasEmptyStatistics)
{
    // An archive with no rolls must give no bins and a zero total for every statistic, and an
    // invalid first date in its range.
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("empty.rkdb"));
    rktest::createDatabase(file, {});
    const ArchiveStats stats = ArchiveStats::read(file);
    for (const Statistic statistic : AllStatistics) {
        EXPECT_TRUE(stats.compute(statistic).Bins.isEmpty()) << qPrintable(StatisticTitle(statistic));
        EXPECT_EQ(stats.compute(statistic).total(), 0);
    }
    EXPECT_FALSE(stats.dateRange().first.isValid());
}
