// The database view on a 20-year archive: 2,000 rolls of 36 frames (72,000 frames), on
// the offscreen platform. Prints
//   view_open_ms=        from opening the file to the view shown with both lists filled
//                        (median of a few opens);
//   view_roll_switch_ms= the median of 200 roll changes made as a click makes them (the
//                        list's current row), each until the frame list and the detail
//                        panels show the new roll.
//
// With --accessible, the same with the platform's accessibility bridge on, as when a
// screen reader is connected; it also prints what serving a client costs in the program
// (accessible_first_answer_ms: the roll list's size and current cell;
// accessible_all_children_ms: every cell's name, role and state, as a client walking the
// tree asks) and whether the bridge was active; --serve SECONDS then keeps the view
// answering that long, for a client on the accessibility bus. --count counts the
// accessibility events by type (QAccessible::Event in hex) instead of passing them on,
// for the opens and for the roll changes. The bridge needs an AT-SPI bus with accessibility enabled: inside
// dbus-run-session, set the property IsEnabled of org.a11y.Status on org.a11y.Bus
// (/org/a11y/bus) to true with gdbus, then run
//   QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xvfb-run -a view --accessible
// (Without a bridge, QAccessible::setActive(true) leaves QAccessible::isActive() false
// with Qt 6.4, and the widgets send nothing.)

#include "app/views/BaseView.h"
#include "app/MainFrm.h"
#include "db/Columns.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "db/Table.h"
#include "settings/Settings.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <map>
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

// The accessibility events the widgets send, counted by type; the interface each one
// names is made, as the bridge makes it to pass the event on.
std::map<int, int> g_events;

void countEvent(QAccessibleEvent* event)
{
    ++g_events[int(event->type())];
    (void)event->accessibleInterface();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    // Offscreen unless told otherwise; Qt's accessibility needs a real platform (xcb).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool accessible = app.arguments().contains(QStringLiteral("--accessible"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("archive.rkdb"));
    createArchive(file);
    std::unique_ptr<Settings> settings = Settings::open(dir.filePath(QStringLiteral("Rollkeeper.ini")));
    settings->writePort(QStringLiteral("/dev/null"));
    settings->writeShowSplashScreen(false);
    settings->writeConfirmRollChange(false);
    TMainForm form(*settings);
    form.setDemoPort(QStringLiteral("/dev/null"));

    // The platform's bridge starts talking to the accessibility bus from the event loop.
    if (accessible) {
        QElapsedTimer wait;
        wait.start();
        while (!QAccessible::isActive() && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (app.arguments().contains(QStringLiteral("--count")))
            QAccessible::installUpdateHandler(countEvent);
    }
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
    if (accessible) {
        for (auto [type, count] : g_events)
            std::printf("accessible_open_event_0x%x=%d\n", type, count);
        g_events.clear();
        // What a client walking the roll list's accessible tree asks: every child's name,
        // role and state; and what a screen reader reading the list asks first: the
        // table's size and the current cell.
        QElapsedTimer clock;
        clock.start();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rolls);
        QAccessibleTableInterface* table = list->tableInterface();
        QAccessibleInterface* current = list->focusChild();
        const QString currentName = current != nullptr ? current->text(QAccessible::Name) : QString();
        std::printf("accessible_first_answer_ms=%.2f (rows %d, current \"%s\")\n",
                    double(clock.nsecsElapsed()) / 1e6, table ? table->rowCount() : -1, qPrintable(currentName));
        clock.restart();
        const int children = list->childCount();
        qint64 length = 0;
        for (int i = 0; i < children; ++i) {
            QAccessibleInterface* child = list->child(i);
            length += child->text(QAccessible::Name).size() + int(child->role()) + int(child->state().selected);
        }
        std::printf("accessible_all_children_ms=%.1f (%d children, %lld)\n", double(clock.nsecsElapsed()) / 1e6,
                    children, length);
        // A client of the accessibility bus (one walking the tree call by call) measures
        // from its side while the view keeps answering.
        const int serve = app.arguments().indexOf(QStringLiteral("--serve"));
        if (serve > 0 && serve + 1 < app.arguments().size()) {
            QElapsedTimer open;
            open.start();
            while (open.elapsed() < app.arguments().at(serve + 1).toInt() * 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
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
    if (accessible) {
        std::printf("accessible_active=%d\n", int(QAccessible::isActive()));
        for (auto [type, count] : g_events)
            std::printf("accessible_switch_event_0x%x=%d\n", type, count);
    }
    return 0;
}
