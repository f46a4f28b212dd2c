// Takes the screenshots of the windows for the documentation, on a real display (run it
// under xvfb-run; scripts/screenshots does). Usage: app_screenshots OUTPUT_FOLDER [LOCALE_ID]
// (LOCALE_ID: the language the windows speak, 1031 for German; the built-in English when left out)

#include "AppTestSupport.h"
#include "SaneTestBackend.h"

#include "app/AboutFrm.h"
#include "app/views/BaseView.h"
#include "app/Languages.h"
#include "app/MainFrm.h"
#include "app/RecentMenuItem.h"
#include "app/reports/ReportDesignerFrm.h"
#include "app/reports/ReportPreviewFrm.h"
#include "app/Startup.h"
#include "camera/ShootingData.h"
#include "db/DatabaseAdder.h"
#include "db/Schema.h"
#include "sim/MemoryImage.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

bool save(const QPixmap& picture, const QString& file)
{
    if (!picture.save(file)) {
        QTextStream(stderr) << "could not write " << file << "\n";
        return false;
    }
    QTextStream(stdout) << file << "\n";
    return true;
}

// The screen's picture of everything the program shows, cut to the windows.
QPixmap screenOf(const QList<QWidget*>& windows)
{
    QRect area;
    for (const QWidget* window : windows)
        area = area.united(window->frameGeometry());
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// An archive holding the demo camera's rolls, added as a download adds them.
QString demoArchive(const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("Archive 2004.rkdb"));
    TRKRollSet rolls;
    if (!DecodeShootingData(f100sim::demoMemoryImage(), rolls, QStringLiteral("A. Photographer"), nullptr,
                            QDate(2004, 5, 1)))
        return {};
    CreateDatabaseFile(kNativeDatabaseFormat, file);
    Database database;
    database.FileName = file;
    database.OpenDatabase();
    DatabaseAdder adder(database);
    QEventLoop loop;
    QObject::connect(&adder, &DatabaseAdder::done, &loop, &QEventLoop::quit);
    if (!adder.AddRollSet(rolls, -1, -1))
        return {};
    loop.exec();
    return file;
}

}  // namespace

// ExchangeScreenshots.cpp
bool TakeExchangeScreenshots(QWidget* parent, const QDir& output, const QDir& work);

// pictures/ScanScreenshots.cpp
bool TakeScanScreenshots(QWidget* parent, const QDir& output);
bool TakeStatsScreenshots(TMainForm* form, const QDir& output, const QDir& work, TBaseView* demoView);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rollkeeper"));
    // The program's scanners: SANE's test backend, set up before the program starts SANE.
    SaneTestBackend scanners(1, {QStringLiteral("mode Color"), QStringLiteral("test-picture \"Color pattern\"")});
    if (argc < 2 || argc > 3 || QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QTextStream(stderr) << "usage: app_screenshots OUTPUT_FOLDER [LOCALE_ID] (on a display)\n";
        return 2;
    }
    const int localeId = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    const QString settings = dir.filePath(QStringLiteral("Rollkeeper.ini"));
    {
        Settings store(settings, IniFile());
        store.writeShowSplashScreen(false);
        if (localeId != 0)
            store.writeLanguage(localeId);
        store.writeMainRect(WindowRect{.top = 10, .bottom = 80, .left = 10, .right = 400});
        store.writeToDisk();
    }
    StartupOptions options;
    options.settingsFile = settings;
    options.demo = true;
    Startup startup(options);
    if (!startup.start(false))
        return 1;
    TMainForm* form = startup.mainForm();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;
    QTest::qWait(1500);  // the demo database's window opens at the first activation
    for (TTemplate* child : form->childWindows().windows())
        child->move(form->frameGeometry().left(), form->frameGeometry().bottom() + 12);
    QTest::qWait(300);

    bool ok = save(form->grab(), output.filePath(QStringLiteral("main-window.png")));

    QList<QWidget*> shown{form};
    for (TTemplate* child : form->childWindows().windows())
        shown.append(child);
    QMenu* tools = form->menu(QStringLiteral("mmiTools"));
    form->menu(QStringLiteral("mmiTools"))->popup(form->mapToGlobal(QPoint(90, 24)));
    QTest::qWait(500);
    shown.append(tools);
    ok = save(screenOf(shown), output.filePath(QStringLiteral("main-window-tools-menu.png"))) && ok;
    tools->close();

    {
        // Gone before the main window, its parent, is destroyed.
        TAboutForm about(form);
        about.show();
        if (!QTest::qWaitForWindowExposed(&about))
            return 1;
        QTest::qWait(300);
        ok = save(about.grab(), output.filePath(QStringLiteral("about.png"))) && ok;
    }

    // The camera settings windows, read from the demo camera.
    for (const auto& [kind, file] : {std::pair{0, "custom-settings.png"}, std::pair{1, "data-settings.png"}}) {
        form->ShowCameraWindow(kind);
        QWidget* window = form->childWindows().windows().last();
        if (!QTest::qWaitForWindowExposed(window))
            return 1;
        QTest::qWait(300);
        ok = save(window->grab(), output.filePath(QLatin1String(file))) && ok;
    }
    ok = TakeExchangeScreenshots(form, output, QDir(dir.path())) && ok;
    ok = TakeScanScreenshots(form, output) && ok;

    // The database view on an archive, with its detail panels and with the lists alone.
    const QString archive = demoArchive(dir);
    if (archive.isEmpty() || !form->OpenDatabaseFile(archive))
        return 1;
    auto* view = form->childWindows().windows().last();
    view->setGeometry(form->frameGeometry().left(), form->frameGeometry().bottom() + 12, 1100, 640);
    if (!QTest::qWaitForWindowExposed(view))
        return 1;
    QTest::qWait(300);
    ok = save(view->grab(), output.filePath(QStringLiteral("database-view.png"))) && ok;
    view->ExecuteCommand(ChildCommand::ViewRollDetails);
    view->ExecuteCommand(ChildCommand::ViewFrameDetails);
    QTest::qWait(300);
    ok = save(view->grab(), output.filePath(QStringLiteral("database-view-details-hidden.png"))) && ok;

    // The Reports menu, and the preview of the roll sheet with its thumbnails and a hit
    // of a find.
    form->SetActiveChild(view);
    // The reports that come with the program lie beside it, not beside this tool.
    form->setReportFolders({QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../src/app/reports"))});
    QMenu* reports = form->menu(QStringLiteral("mmiReports"));
    reports->popup(form->mapToGlobal(QPoint(90, 24)));
    QTest::qWait(500);
    ok = save(screenOf({form, reports}), output.filePath(QStringLiteral("reports-menu.png"))) && ok;
    reports->close();
    for (TRecentMenuItem* entry : form->reportEntries())
        if (entry->FileName.endsWith(QLatin1String("Roll sheet.frf")))
            entry->trigger();
    form->RunReport(TMainForm::ReportRun::Preview);
    if (form->reportPreviews().isEmpty())
        return 1;
    TReportPreviewForm* preview = form->reportPreviews().constFirst();
    preview->setGeometry(form->frameGeometry().left() + 40, form->frameGeometry().bottom() + 40, 1100, 760);
    if (!QTest::qWaitForWindowExposed(preview))
        return 1;
    // The preview opens at once and prepares beside the window: shown once it is done.
    if (!QTest::qWaitFor([preview] { return !preview->isPreparing(); }, 60000))
        return 1;
    QTest::qWait(300);
    if (preview->findText(QStringLiteral("1/125")) == 0)
        preview->findText(QStringLiteral("Roll"));
    QTest::qWait(300);
    ok = save(preview->grab(), output.filePath(QStringLiteral("report-preview.png"))) && ok;
    preview->close();

    // The designer on the roll sheet, its data band selected with its properties.
    bool designed = false;
    {
        DialogAnswers answers;
        answers.setNextAnswerTo<TReportDesignerForm>([&](TReportDesignerForm& designer) {
            designer.setGeometry(form->frameGeometry().left() + 40, form->frameGeometry().bottom() + 40, 1180, 780);
            designer.show();
            if (QTest::qWaitForWindowExposed(&designer)) {
                const QList<ReportBand>& bands = designer.report().bands;
                for (int band = 0; band < bands.size(); ++band)
                    if (bands[band].kind == BandKind::MasterData)
                        designer.document().setSelection({band, {}});
                QTest::qWait(300);
                designed = save(designer.grab(), output.filePath(QStringLiteral("report-designer.png")));
            }
            designer.hide();
            return int(QDialog::Rejected);
        });
        form->RunReport(TMainForm::ReportRun::Design);
    }
    ok = designed && ok;

    ok = TakeStatsScreenshots(form, output, QDir(dir.path()), qobject_cast<TBaseView*>(view)) && ok;

    // A download from the demo camera, caught while its memory comes in; the answer
    // that it holds nothing new goes to no box.
    const MessageHandler boxes = SetMessageHandler([](MessageIcon, const QString&) { return true; });
    auto* database = qobject_cast<TBaseView*>(view);
    view->ExecuteCommand(ChildCommand::DownloadShootingData);
    // The demo camera answers at full speed: a few steps of the animation, no more.
    QTest::qWait(250);
    ok = save(view->grab(), output.filePath(QStringLiteral("database-view-downloading.png"))) && ok;
    if (!QTest::qWaitFor([database] { return !database->Downloading() && !database->Adding(); }, 60000))
        return 1;
    SetMessageHandler(boxes);

    form->close();
    startup.finish();
    return ok ? 0 : 1;
}
