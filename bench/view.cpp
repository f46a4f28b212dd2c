// The database view on a 20-year archive: 2,000 rolls of 36 frames (72,000 frames), on
// the offscreen platform. Prints
//   view_open_ms=        from opening the file to the view shown with both lists filled
//                        (median of a few opens);
//   view_roll_switch_ms= the median of 200 roll changes made as a click makes them (the
//                        list's current row), each until the frame list and the detail
//                        panels show the new roll.

#include "app/BaseView.h"
#include "app/MainFrm.h"
#include "db/Columns.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "db/Table.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRolls = 2000;
constexpr int kFramesPerRoll = 36;
constexpr int kOpens = 5;
constexpr int kSwitches = 200;

void createArchive(const QString& file)
{
    CreateDatabaseFile(kNativeDatabaseFormat, file);
    DbConnection connection;
    connection.open(file);
    DbTable rolls;
    DbTable frames;
    for (auto [table, name] : {std::pair{&rolls, kRollsTable}, std::pair{&frames, kFramesTable}}) {
        table->setConnection(&connection);
        table->setTableName(QString(name));
        table->setOpenMode(DbOpenMode::InsertOnly);
        table->open();
    }
    const auto set = [](DbTable& table, auto column, const QVariant& value) {
        table.field(QString(ColumnName(column))).setValue(value);
    };
    connection.beginTransaction();
    for (int roll = 1; roll <= kRolls; ++roll) {
        const QDate day = QDate(2004, 1, 1).addDays(roll * 3);
        rolls.insert();
        set(rolls, RollColumn::RollNumber, roll);
        set(rolls, RollColumn::Photographer, QStringLiteral("Photographer %1").arg(roll % 7));
        set(rolls, RollColumn::CameraType, QStringLiteral("F100"));
        set(rolls, RollColumn::ISO, QStringLiteral("400"));
        set(rolls, RollColumn::Comment, QStringLiteral("Roll %1 of the archive").arg(roll));
        set(rolls, RollColumn::Date, day.toString(Qt::ISODate));
        rolls.post();
        for (int frame = 1; frame <= kFramesPerRoll; ++frame) {
            frames.insert();
            set(frames, FrameColumn::RollNumber, roll);
            set(frames, FrameColumn::FrameNumber, frame);
            set(frames, FrameColumn::ShutterSpeed, QStringLiteral("1/250"));
            set(frames, FrameColumn::Aperture, QStringLiteral("5.6"));
            set(frames, FrameColumn::Focal, QStringLiteral("50"));
            set(frames, FrameColumn::ExposureMode, QStringLiteral("Aperture priority"));
            set(frames, FrameColumn::MeterMode, QStringLiteral("Matrix"));
            set(frames, FrameColumn::Date, day.toString(Qt::ISODate));
            set(frames, FrameColumn::Comment, QStringLiteral("frame %1").arg(frame));
            frames.post();
        }
    }
    connection.commit();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("archive.rkdb"));
    createArchive(file);
    std::unique_ptr<Settings> settings = Settings::open(dir.filePath(QStringLiteral("Rollkeeper.ini")));
    settings->writePort(QStringLiteral("/dev/null"));
    settings->writeShowSplashScreen(false);
    settings->writeConfirmRollChange(false);
    TMainForm form(*settings);
    form.setDemoPort(QStringLiteral("/dev/null"));

    std::vector<double> opens;
    TBaseView* view = nullptr;
    for (int run = 0; run < kOpens; ++run) {
        if (view != nullptr) {
            view->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QElapsedTimer clock;
        clock.start();
        if (!form.OpenDatabaseFile(file))
            return 1;
        view = qobject_cast<TBaseView*>(form.childWindows().windows().last());
        QCoreApplication::processEvents();
        auto* rolls = view->findChild<QTreeView*>(QStringLiteral("lvRolls"));
        auto* frames = view->findChild<QTreeView*>(QStringLiteral("lvFrames"));
        if (rolls->model()->rowCount() != kRolls || frames->model()->rowCount() != kFramesPerRoll) {
            std::fprintf(stderr, "the lists are not filled\n");
            return 1;
        }
        opens.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    auto* rolls = view->findChild<QTreeView*>(QStringLiteral("lvRolls"));
    std::vector<double> switches;
    for (int i = 0; i < kSwitches; ++i) {
        // Rolls spread over the archive, so the frames are never the ones just shown.
        const int row = (i * 997) % kRolls;
        QElapsedTimer clock;
        clock.start();
        rolls->setCurrentIndex(rolls->model()->index(row, 0));
        QCoreApplication::processEvents();
        switches.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (view->database().rolls().recNo() != row) {
            std::fprintf(stderr, "roll %d did not become current\n", row);
            return 1;
        }
    }
    view->close();
    std::printf("view_open_ms=%.1f\nview_roll_switch_ms=%.2f\n", median(opens), median(switches));
    return 0;
}
