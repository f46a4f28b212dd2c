// Start-up and shutdown around the event loop, and the command line.

#include "AppTestSupport.h"
#include "../reports/RunReports.h"
#include "DbFixture.h"
#include "TestSupport.h"

#include "app/CommandLine.h"
#include "app/MainFrm.h"
#include "app/Startup.h"
#include "app/reports/DesignerDataTree.h"
#include "app/reports/ExpressionEditor.h"
#include "app/reports/ReportPreviewFrm.h"
#include "app/views/BaseView.h"
#include "app/WindowFrame.h"
#include "reports/expressions/ReportFunctions.h"
#include "db/Schema.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots in declaration order; each test builds its own settings in a
// QTemporaryDir and drives one Startup from start to finish. The only state shared between tests
// is m_data and the environment variable set from it.
class StartupTest : public QObject
{
    Q_OBJECT

    // The demo database is made in the data folder of the tests only.
    QTemporaryDir m_data;

private Q_SLOTS:
    // Runs once before any test, so every demo run in this process creates its database under
    // m_data; the shutdown test checks the recent files against that path.
    void initTestCase() { qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit()); }
    void commandLine_data();
    void commandLine();
    void shutdownStoresPositionRecentFilesAndSettings_data();
    void shutdownStoresPositionRecentFilesAndSettings();
    void settingsThatCannotBeWrittenAreReported();
    void unreadableSettingsEndTheProgram();
    void commandLineFileIsStoredWithItsFullPath();
    void reportsKnowTheProgramsOwnFunctions();
};

// Rows where parsed is false leave the other columns empty, because commandLine returns before it
// reads them.
void StartupTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("file");
    // No arguments still parse, giving defaults: no settings file, no demo and no database file.
    QTest::newRow("nothing") << QStringList{} << true << QString() << false << QString();
    QTest::newRow("everything") << QStringList{"--settings", "my.ini", "--demo", "rolls.rkdb"} << true
                                << "my.ini" << true << "rolls.rkdb";
    // The file may come before the options, and the --settings=value form is accepted as well as a
    // separate value.
    QTest::newRow("file first") << QStringList{"rolls.rkdb", "--settings=a.ini"} << true << "a.ini" << false
                                << "rolls.rkdb";
    // An unknown option, --settings with no value and a second file name are all rejected.
    QTest::newRow("unknown option") << QStringList{"--port", "x"} << false << QString() << false << QString();
    QTest::newRow("settings without file") << QStringList{"--settings"} << false << QString() << false << QString();
    QTest::newRow("two files") << QStringList{"a.rkdb", "b.rkdb"} << false << QString() << false << QString();
}

// ParseCommandLine returns an empty optional on failure and puts the reason in error. The output
// text is collected but not checked here.
void StartupTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, parsed);
    QString output;
    QString error;
    const std::optional<StartupOptions> options = ParseCommandLine(arguments, &output, &error);
    QCOMPARE(options.has_value(), parsed);
    // For rejected input, only a non-empty error text is required.
    if (!parsed) {
        QVERIFY(!error.isEmpty());
        return;
    }
    // QTEST compares against the current row's column of that name.
    QTEST(options->settingsFile, "settings");
    QTEST(options->demo, "demo");
    QTEST(options->file, "file");
}

// Each row runs the whole start and shutdown, once with window positions saved and once without.
void StartupTest::shutdownStoresPositionRecentFilesAndSettings_data()
{
    QTest::addColumn<bool>("savePositions");
    QTest::newRow("positions saved") << true;
    QTest::newRow("positions not saved") << false;
}

void StartupTest::shutdownStoresPositionRecentFilesAndSettings()
{
    QFETCH(bool, savePositions);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Rollkeeper.ini"));
    const QString database = dir.filePath(QStringLiteral("a.rkdb"));
    {
        Settings store(file, IniFile());
        store.writeShowSplashScreen(false);
        store.writeSaveWindowPositions(savePositions);
        store.writeMainRect(WindowRect{.top = 50, .bottom = 90, .left = 60, .right = 400});
        store.writeToDisk();
    }
    StartupOptions options;
    options.settingsFile = file;
    options.demo = true;
    Startup startup(options);
    QVERIFY(startup.start());
    QVERIFY(startup.mainForm()->isVisible());
    // The demo's port serves this run's camera requests, and goes nowhere else.
    const QString demoPort = startup.mainForm()->demoPort();
    QVERIFY(!demoPort.isEmpty());
    // The demo's port must not reach the settings file; readPort is expected empty after shutdown.
    QCOMPARE(startup.mainForm()->cameraRequest().port, demoPort);
    // The demo database opens at the first activation.
    QTRY_COMPARE(startup.mainForm()->childWindows().count(), 1);
    const QString demoDatabase = startup.mainForm()->recentFiles().value(0);
    QVERIFY2(demoDatabase.startsWith(m_data.path()), qPrintable(demoDatabase));
    {
        // Collects any message raised while creating the database, so none is left shown.
        CaughtMessages messages;
        QVERIFY(startup.mainForm()->CreateDatabase(database));
    }
    // The move makes the live bounds differ from the stored 60/50 rect, so the two rows expect
    // different results.
    startup.mainForm()->move(70, 80);
    // Taken before close so the expected rect matches what shutdown stores.
    const QRect bounds = startup.mainForm()->boundsRect();
    QVERIFY(startup.mainForm()->close());
    QCOMPARE(startup.finish(), 0);

    const std::unique_ptr<Settings> written = Settings::open(file);
    // The most recent file comes first: the database created here, then the demo database opened
    // at start-up.
    QCOMPARE(written->readRecentFiles(), (QStringList{database, demoDatabase}));
    QVERIFY(written->readPort().isEmpty());
    const std::optional<WindowRect> rect = written->readMainRect();
    QVERIFY(rect.has_value());
    // Bounds are turned into edges: for example, top 80 with height 40 gives bottom 120. Without
    // saving, the rect written before start must come back unchanged.
    if (savePositions)
        QCOMPARE(*rect, (WindowRect{.top = bounds.top(), .bottom = bounds.top() + bounds.height(),
                                    .left = bounds.left(), .right = bounds.left() + bounds.width()}));
    else
        QCOMPARE(*rect, (WindowRect{.top = 50, .bottom = 90, .left = 60, .right = 400}));
}

// A settings path that is writable at start but blocked at shutdown makes finish return 1. It must
// also show exactly one message that names the file.
void StartupTest::settingsThatCannotBeWrittenAreReported()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Rollkeeper.ini"));
    StartupOptions options;
    options.settingsFile = file;
    options.demo = true;
    Startup startup(options);
    QVERIFY(startup.start(false));
    // A folder takes the file's name while the program runs.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Rollkeeper.ini")));
    CaughtMessages messages;
    QVERIFY(startup.mainForm()->close());
    // The exit code comes from the failed save, even though the window closed normally.
    QCOMPARE(startup.finish(), 1);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.at(0).startsWith(QStringLiteral("The settings could not be saved: ")),
             qPrintable(messages.texts.at(0)));
    QVERIFY2(messages.texts.at(0).contains(file), qPrintable(messages.texts.at(0)));
}

// A folder given as the settings file makes start fail before any main window exists, with exit
// code 1 and one message.
void StartupTest::unreadableSettingsEndTheProgram()
{
    QTemporaryDir dir;
    StartupOptions options;
    options.settingsFile = dir.path();  // a folder, not a file
    Startup startup(options);
    CaughtMessages messages;
    QVERIFY(!startup.start(false));
    QCOMPARE(startup.exitCode(), 1);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(startup.mainForm() == nullptr);
}

// "rollkeeper rolls.rkdb" in one folder; the next start, from any folder, must find
// that file again through the recent files and the start-up action.
void StartupTest::commandLineFileIsStoredWithItsFullPath()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Rollkeeper.ini"));
    {
        Settings store(settings, IniFile());
        store.writePort(QStringLiteral("/dev/null"));
        store.writeShowSplashScreen(false);
        store.writeStartupAction(1);
        store.writeToDisk();
    }
    // NewOnly creates a new file for this test.
    CreateDatabaseFile(kNativeDatabaseFormat, dir.filePath(QStringLiteral("rolls.rkdb")), CreateMode::NewOnly);
    // The canonical path resolves symbolic links in the temporary path, so the stored names must
    // be in that same form to compare equal.
    const QString fullPath = QFileInfo(dir.filePath(QStringLiteral("rolls.rkdb"))).canonicalFilePath();
    const QString started = QDir::currentPath();
    // The relative name rolls.rkdb resolves only while this folder is current.
    QDir::setCurrent(dir.path());
    StartupOptions options;
    options.settingsFile = settings;
    options.file = QStringLiteral("rolls.rkdb");
    CaughtMessages messages;
    Startup startup(options);
    // The result is kept and the folder restored before QVERIFY, because a failed QVERIFY returns
    // at once and would leave later tests in this folder.
    const bool running = startup.start(false);
    // The file opens at the first activation, after the program may have left that folder.
    QDir::setCurrent(started);
    QVERIFY(running);
    QTRY_COMPARE(startup.mainForm()->childWindows().count(), 1);
    // No messages means the relative name was found after the folder changed back.
    QCOMPARE(messages.texts, QStringList());
    QVERIFY(startup.mainForm()->close());
    QCOMPARE(startup.finish(), 0);

    const std::unique_ptr<Settings> written = Settings::open(settings);
    QCOMPARE(written->readRecentFiles(), QStringList{fullPath});
    QCOMPARE(written->readStartupFilename(), fullPath);
}

// From start-up to its end the program's own functions are there for every report: a
// preview of one that calls all fourteen shows their values, and NEWPAGENOW its page.
void StartupTest::reportsKnowTheProgramsOwnFunctions()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Rollkeeper.ini"));
    {
        Settings store(settings, IniFile());
        store.writePort(QStringLiteral("/dev/null"));  // no question for a camera's port
        store.writeShowSplashScreen(false);
        store.writeToDisk();
    }
    // A database with a single roll, numbered 1, to report on.
    rktest::RollRows roll;
    roll.roll.RollNumber = 1;
    const QString database = dir.filePath(QStringLiteral("rolls.rkdb"));
    rktest::createDatabase(database, {roll});
    // Functions.frf is the only report in the folder later passed to setReportFolders.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("reports")));
    rktest::writeFile(dir.filePath(QStringLiteral("reports/Functions.frf")), rktest::programFunctionsReport());

    StartupOptions options;
    options.settingsFile = settings;
    options.file = database;
    CaughtMessages messages;
    {
        Startup startup(options);
        QVERIFY(startup.start(false));
        // The program's own functions are registered once start succeeds.
        QVERIFY(FindReportFunction(QStringLiteral("CURRENCYSTRING")) != nullptr);
        TMainForm* form = startup.mainForm();
        QTRY_COMPARE(form->childWindows().count(), 1);
        auto* view = qobject_cast<TBaseView*>(form->childWindows().windows().constFirst());
        QVERIFY(view && QTest::qWaitForWindowExposed(view));
        // The report runs against the active child's database.
        form->SetActiveChild(view);
        form->setReportFolders({dir.filePath(QStringLiteral("reports"))});

        form->RunReport(TMainForm::ReportRun::Preview);
        QCOMPARE(form->reportPreviews().count(), 1);
        TReportPreviewForm* preview = form->reportPreviews().constFirst();
        QTRY_VERIFY_WITH_TIMEOUT(!preview->isPreparing(), 30000);
        QCOMPARE(messages.texts, QStringList());
        // NEWPAGENOW forces the second page; its first object holds the text placed after the
        // break.
        QCOMPARE(preview->pageCount(), 2);
        QStringList first;
        // Each object's lines are joined with spaces and must match the expected texts in order.
        for (const PreparedObject& object : preview->report().pages[0].objects)
            first << object.lines.join(QLatin1Char(' '));
        QCOMPARE(first, rktest::programFunctionTexts());
        QCOMPARE(preview->report().pages[1].objects.value(0).lines, QStringList{QStringLiteral("After the new page")});
        preview->close();

        // The designer lists them and its expression check knows them.
        DesignerDataTree tree;
        tree.showReport(Report());
        QTreeWidget* list = tree.tree();
        QCOMPARE(list->findItems(QStringLiteral("NEWPAGENOW"), Qt::MatchExactly | Qt::MatchRecursive).count(), 1);
        QCOMPARE(list->findItems(QStringLiteral("CURRENCYSTRING"), Qt::MatchExactly | Qt::MatchRecursive).count(), 1);
        ExpressionEditor editor(QString(), ExpressionKind::Expression, QStringLiteral("Text1"), Report());
        auto* edit = editor.findChild<QPlainTextEdit*>(QStringLiteral("edtExpression"));
        QVERIFY(edit);
        // The OK button must stay enabled, so both calls pass the editor's expression check.
        QTest::keyClicks(edit, QStringLiteral("CURRENCYSTRING() + TIMESEPARATOR()"));
        QVERIFY(editor.findChild<QPushButton*>(QStringLiteral("btnOK"))->isEnabled());

        QVERIFY(form->close());
        QCOMPARE(startup.finish(), 0);
    }
    // Once Startup is gone, the lookup must find nothing.
    QVERIFY(FindReportFunction(QStringLiteral("CURRENCYSTRING")) == nullptr);
    WindowFrame::SetMarginsSource({});
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
