// Statistics of a large archive: 2,000 rolls of 36 frames over twenty years, with the
// values a camera writes (every column through the frame value conversions). Prints:
//   stats_read_ms     reading the archive's snapshot into memory
//   stats_all_ms      from the file to every statistic counted (reading included)
//   stats_filter_ms   one filter change: every statistic counted again under a new filter
//   stats_selection_ms the rolls and frames behind one bar
//   stats_read_one_connection_ms  the same read as stats_read_ms with every frame read
//                     on one connection, where the program reads the two halves of the
//                     rolls on two connections at once
// Each as wall time, with the processor time beside it (*_cpu_ms).

#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "model/FrameTexts.h"
#include "stats/ArchiveStats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

constexpr int RollCount = 2000;
constexpr int FramesPerRoll = 36;

void fillArchive(const QString& fileName)
{
    CreateDatabaseFile(kNativeDatabaseFormat, fileName);
    DbConnection db;
    db.open(fileName);
    db.beginTransaction();
    QRandomGenerator random(2026);
    const std::pair<uint8_t, uint8_t> lenses[] = {{47, 47}, {66, 66}, {41, 78}, {56, 121}, {83, 83}, {35, 47}};
    const char* photographers[] = {"Ansel Adams", "Vivian Maier", "Saul Leiter"};
    SqlStatement roll(db.handle(), QStringLiteral("INSERT INTO Rolls (RollNumber, Photographer, CameraType, ISO, Date) "
                                                  "VALUES (?, ?, ?, ?, ?)"));
    SqlStatement frame(db.handle(), QStringLiteral(
        "INSERT INTO Frames (RollNumber, FrameNumber, ShutterSpeed, Aperture, Lens, Focal, MaxAperture, ExposureMode, "
        "MeterMode, ExposureComp, FlashType, FlashMode, FlashComp, Date) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int r = 1; r <= RollCount; ++r) {
        const QDate day = QDate(2004, 1, 1).addDays(r * 3);
        roll.bindInteger(1, r);
        roll.bindText(2, QString::fromLatin1(photographers[r % 3]));
        roll.bindText(3, r % 5 == 0 ? QStringLiteral("F5") : QStringLiteral("F100"));
        roll.bindText(4, ISOToText(uint8_t(13 + r % 10)));
        roll.bindText(5, day.toString(Qt::ISODate));
        roll.step();
        roll.reset();
        const auto [shortest, longest] = lenses[r % 6];
        for (int f = 1; f <= FramesPerRoll; ++f) {
            const uint8_t focal = uint8_t(shortest + random.bounded(longest - shortest + 1));
            frame.bindInteger(1, r);
            frame.bindInteger(2, f);
            frame.bindText(3, ShutterSpeedToText(uint8_t(random.bounded(80))));
            frame.bindText(4, ApertureToText(uint8_t(6 + random.bounded(50))));
            frame.bindText(5, LensToText(shortest, longest));
            frame.bindText(6, FocalToText(focal) + QStringLiteral("mm"));
            frame.bindText(7, MaxApertureToText(uint8_t(6 + r % 12), uint8_t(12 + r % 12)));
            frame.bindText(8, ExposureModeToText(uint8_t(1 + random.bounded(4)), f == 36));
            frame.bindText(9, MeterModeToText(uint8_t(1 + random.bounded(3))));
            frame.bindText(10, EVToText(uint8_t(int8_t(random.bounded(13)) - 6)));
            frame.bindText(11, FlashTypeToText(uint8_t(1 + random.bounded(3))));
            frame.bindText(12, FlashModeToText(uint8_t(random.bounded(6))));
            frame.bindText(13, EVToText(uint8_t(int8_t(random.bounded(7)) - 3)));
            frame.bindText(14, day.addDays(f % 3).toString(Qt::ISODate));
            frame.step();
            frame.reset();
        }
    }
    db.commit();
}

class Stopwatch
{
public:
    Stopwatch() { m_wall.start(); }
    void print(const char* name)
    {
        const double cpu = static_cast<double>(std::clock() - m_cpu) * 1000.0 / CLOCKS_PER_SEC;
        std::printf("%s_ms=%.1f\n%s_cpu_ms=%.1f\n", name, static_cast<double>(m_wall.nsecsElapsed()) / 1e6, name, cpu);
        m_wall.restart();
        m_cpu = std::clock();
    }

private:
    QElapsedTimer m_wall;
    std::clock_t m_cpu = std::clock();
};

qint64 countAll(const ArchiveStats& stats, const StatsFilter& filter)
{
    qint64 counted = 0;
    for (const Statistic statistic : AllStatistics)
        counted += stats.compute(statistic, filter).total();
    return counted;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("archive.rkdb"));
    fillArchive(file);

    Stopwatch all;
    Stopwatch read;
    const ArchiveStats stats = ArchiveStats::read(file);
    read.print("stats_read");
    qint64 counted = countAll(stats, {});
    all.print("stats_all");

    StatsFilter filter;
    filter.From = QDate(2008, 1, 1);
    filter.To = QDate(2015, 12, 31);
    filter.Lens = QStringLiteral("28-105mm");
    Stopwatch change;
    counted += countAll(stats, filter);
    change.print("stats_filter");

    Stopwatch selection;
    const StatsSelection behind = stats.selection(Statistic::Aperture, QStringLiteral("f5.6"));
    selection.print("stats_selection");
    Stopwatch oneConnection;
    const ArchiveStats serial(ArchiveRows::read(file, FrameReading::OneConnection));
    oneConnection.print("stats_read_one_connection");

    std::printf("stats_frames=%lld\nstats_counted=%lld\nstats_selected_frames=%lld\n",
                static_cast<long long>(stats.rows().Frames.size()), static_cast<long long>(counted),
                static_cast<long long>(behind.Frames.size()));
    return 0;
}
