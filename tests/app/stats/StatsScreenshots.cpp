// The statistics window for the documentation: on the demo camera's archive, and on an
// archive of 2,000 rolls over twenty years with the rolls behind a bar held in the
// view's lists.

#include "app/MainFrm.h"
#include "app/stats/StatsChartView.h"
#include "app/stats/StatsFrm.h"
#include "app/views/BaseView.h"
#include "db/Database.h"
#include "db/DatabaseAdder.h"
#include "db/Schema.h"

#include <QDir>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>

namespace {

// 2,000 rolls of 36 detailed frames, a roll every three or four days from 2005 on, taken
// with five lenses by three photographers, in every exposure mode. Focal lengths and
// apertures are the camera's codes: 5 mm times 2 to the code/24, f 2 to the code/12.
TRKRollSet largeRollSet()
{
    // Lens limits in the camera's codes. By the formula above, the {80, 80, 6} lens is 5 ×
    // 2^(80/24) ≈ 50 mm at f 2^(6/12) ≈ 1.4.
    struct Lens
    {
        uint8_t minFocal, maxFocal, maxAperture;
    };
    // 50mm f1.4, 35mm f2, 85mm f1.8, 28-105mm f3.5, 20mm f2.8.
    const Lens lenses[] = {{80, 80, 6}, {67, 67, 12}, {98, 98, 10}, {60, 105, 22}, {48, 48, 18}};
    const QString photographers[] = {QStringLiteral("Ann Archer"), QStringLiteral("Ben Bell"),
                                     QStringLiteral("Cleo Clark")};
    // A fixed seed makes every run build the same archive, so screenshots repeat exactly.
    QRandomGenerator random(2005);
    TRKRollSet set;
    for (int roll = 1; roll <= 2000; ++roll) {
        TRKRoll r;
        r.RollNumber = roll;
        r.ISO = uint8_t(13 + roll % 7);
        r.Photographer = photographers[roll % 3];
        r.CameraType = QStringLiteral("F100");
        // Integer arithmetic gives 3, 7 and 10 days for rolls 1 to 3, steps of three or four days.
        // Roll 2000 falls 7,000 days on, in 2024.
        r.Date = QDateTime(QDate(2005, 1, 3).addDays(roll * 7 / 2), QTime(10, 0));
        set.Rolls.append(r);
        // The lens changes every 40 rolls and with the roll's photographer (roll % 3). Roll 1 uses
        // (0 + 1) % 5 = the 35mm lens, and roll 40 uses (1 + 1) % 5 = the 85mm lens.
        const Lens& lens = lenses[(roll / 40 + roll % 3) % 5];
        for (int frame = 1; frame <= 36; ++frame) {
            TRKFrame f;
            f.RecordingMode = 1;
            f.RollNumber = roll;
            f.FrameNumber = uint8_t(frame);
            f.ShutterSpeed = uint8_t(30 + random.bounded(30));
            // A random step above the lens's widest aperture, with the bound kept at least 1. The
            // step is multiplied by zero on every fourth frame, so frames 4, 8, … 36 are wide
            // open. For the zoom (22) values run 22 to 39.
            f.Aperture = uint8_t(lens.maxAperture + random.bounded(std::max(1, 40 - lens.maxAperture)) * (frame % 4 != 0));
            // A prime lens has min equal to max, so the bound is 1 and the focal length is fixed.
            f.Focal = uint8_t(lens.minFocal + random.bounded(lens.maxFocal - lens.minFocal + 1));
            f.LensMinFocal = lens.minFocal;
            f.LensMaxFocal = lens.maxFocal;
            f.MaxApertureAtMin = lens.maxAperture;
            f.MaxApertureAtMax = lens.maxAperture;
            f.ExposureMode = uint8_t(1 + random.bounded(4));
            f.MeterMode = uint8_t(1 + random.bounded(3));
            f.FlashType = uint8_t(1 + random.bounded(3));
            // Frames 1 to 11 are dated on the roll's day, 12 to 23 a day later, 24 to 35 two days
            // later and 36 three days later.
            f.Date = r.Date.addDays(frame / 12);
            set.Frames.append(f);
        }
    }
    return set;
}

QString largeArchive(const QDir& work)
{
    const QString file = work.filePath(QStringLiteral("Archive 2005-2024.rkdb"));
    CreateDatabaseFile(kNativeDatabaseFormat, file);
    Database database;
    database.FileName = file;
    database.OpenDatabase();
    DatabaseAdder adder(database);
    QEventLoop loop;
    // Connected before the add starts; the loop then runs until the adder reports it is done.
    QObject::connect(&adder, &DatabaseAdder::done, &loop, &QEventLoop::quit);
    // An add that does not start returns an empty name, and the caller stops there.
    if (!adder.AddRollSet(largeRollSet(), -1, -1))
        return {};
    loop.exec();
    return file;
}

bool saveShot(const QPixmap& picture, const QString& file)
{
    if (!picture.save(file)) {
        QTextStream(stderr) << "could not write " << file << "\n";
        return false;
    }
    // Each written path is printed on standard output, and failures go to standard error.
    QTextStream(stdout) << file << "\n";
    return true;
}

StatsFrm* openStatistics(TMainForm* form, TBaseView* view, const QRect& place)
{
    form->SetActiveChild(view);
    // The view is made active first, then opens its statistics window. Null is returned when no
    // window appears or it is never exposed.
    view->ShowStatistics();
    StatsFrm* window = view->statisticsWindow();
    if (window == nullptr)
        return nullptr;
    window->setGeometry(place);
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

}  // namespace

bool TakeStatsScreenshots(TMainForm* form, const QDir& output, const QDir& work, TBaseView* demoView)
{
    if (demoView == nullptr)
        return false;
    // Below the main window's frame, 1040 × 600, the same place for both archives.
    const QRect place(form->frameGeometry().left() + 20, form->frameGeometry().bottom() + 20, 1040, 600);
    StatsFrm* demo = openStatistics(form, demoView, place);
    if (demo == nullptr)
        return false;
    demo->setStatistic(Statistic::ShutterSpeed);
    QTest::qWait(300);
    // The pause gives the chart time to draw before the grab.
    bool ok = saveShot(demo->grab(), output.filePath(QStringLiteral("statistics.png")));
    demo->close();

    const QString file = largeArchive(work);
    if (file.isEmpty() || !form->OpenDatabaseFile(file))
        return false;
    // The view just opened is the last child window.
    auto* view = qobject_cast<TBaseView*>(form->childWindows().windows().last());
    if (view == nullptr)
        return false;
    view->setGeometry(form->frameGeometry().left(), form->frameGeometry().bottom() + 12, 1100, 640);
    if (!QTest::qWaitForWindowExposed(view))
        return false;
    StatsFrm* large = openStatistics(form, view, place);
    if (large == nullptr)
        return false;
    large->setStatistic(Statistic::FramesPerMonth);
    QTest::qWait(300);
    // saveShot is called before the && so every shot is still attempted after an earlier failure,
    // while ok keeps any failure.
    ok = saveShot(large->grab(), output.filePath(QStringLiteral("statistics-2000-rolls-months.png"))) && ok;
    large->setStatistic(Statistic::FocalLength);
    QTest::qWait(300);
    ok = saveShot(large->grab(), output.filePath(QStringLiteral("statistics-2000-rolls.png"))) && ok;
    // A bar clicked: the view's lists hold to its rolls and frames.
    large->setStatistic(Statistic::FramesPerLens);
    QTest::qWait(300);
    // Holds the view's lists to the second bin's rolls and frames, so the last two shots show both
    // the window and the held view.
    large->showBinInView(1);
    QTest::qWait(300);
    ok = saveShot(large->grab(), output.filePath(QStringLiteral("statistics-lenses.png"))) && ok;
    ok = saveShot(view->grab(), output.filePath(QStringLiteral("statistics-shown-in-view.png"))) && ok;
    view->close();
    return ok;
}
