// The Reports menu and a report run on the active database view: the entries of the
// report folders and of the last active report, Load... of a name already listed, and
// preview and print runs that reach only the active view and leave it as it was, also
// when the report fails.

#include "AppTestSupport.h"
#include "ReportRunFixtures.h"
#include "ReportTestFiles.h"
#include "../../reports/RunReports.h"
#include "TestSupport.h"

#include "DbFixture.h"

#include "app/MainFrm.h"
#include "app/RecentMenuItem.h"
#include "app/reports/DesignerDocument.h"
#include "app/reports/ReportDesignerFrm.h"
#include "app/reports/ReportPreviewFrm.h"
#include "app/reports/ReportPrintProgress.h"
#include "app/views/BaseView.h"
#include "app/WindowFrame.h"
#include "db/Database.h"
#include "reports/model/FrfFile.h"
#include "settings/Settings.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

QList<rktest::RollRows> rolls(int first, int count, int frames)
{
    return rktest::rollsWithFrames(first, count, frames);
}

using rktest::pageTexts;

}  // namespace

class ReportMenuTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TMainForm> m_form;
    QString m_folder;   // the program's report folder of the test
    QString m_other;    // a folder the menu does not list

    QString report(const QString& folder, const QString& name, const QByteArray& bytes = rktest::rollsReport())
    {
        const QString path = QDir(folder).filePath(name + QStringLiteral(".frf"));
        rktest::writeFile(path, bytes);
        return path;
    }

    void newForm()
    {
        m_form = std::make_unique<TMainForm>(m_store->settings());
        m_form->setReportFolders({m_folder});
    }

    QStringList captions() const
    {
        QStringList texts;
        for (TRecentMenuItem* entry : m_form->reportEntries())
            texts << entry->text() + (entry->isChecked() ? QStringLiteral(" *") : QString());
        return texts;
    }

    TBaseView* open(const QString& name, int first, int count = 3)
    {
        const QString file = m_store->path(name);
        rktest::createDatabase(file, rolls(first, count, 4));
        if (!m_form->OpenDatabaseFile(file))
            return nullptr;
        auto* view = qobject_cast<TBaseView*>(m_form->childWindows().windows().last());
        if (view == nullptr || !QTest::qWaitForWindowExposed(view))
            return nullptr;
        m_form->SetActiveChild(view);
        return view;
    }

    // A preview of a page for each of 60 rolls, run with the second roll selected, as it
    // opens; false when it does not open while it still prepares.
    bool runLongPreview(TBaseView*& view, TReportPreviewForm*& preview)
    {
        report(m_folder, QStringLiteral("Rolls"));
        newForm();
        view = open(QStringLiteral("long.rkdb"), 1, 60);
        if (view == nullptr)
            return false;
        select(view, "lvRolls", 1);
        m_form->RunReport(TMainForm::ReportRun::Preview);
        if (m_form->reportPreviews().count() != 1)
            return false;
        preview = m_form->reportPreviews().constFirst();
        return preview->isPreparing();
    }

    // The one preview open, once it has prepared its report; null when there is none or
    // it does not finish.
    TReportPreviewForm* preparedPreview() const
    {
        if (m_form->reportPreviews().count() != 1)
            return nullptr;
        QPointer<TReportPreviewForm> preview = m_form->reportPreviews().constFirst();
        if (!QTest::qWaitFor([&] { return preview.isNull() || !preview->isPreparing(); }))
            return nullptr;
        return preview.data();
    }

    // A view of one file and the current report's query that would not end for a long
    // while; null when the view does not open.
    TBaseView* openWithEndlessReport()
    {
        report(m_folder, QStringLiteral("Endless"),
               rktest::runawayQueryReport(QStringLiteral(
                   "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c")));
        newForm();
        return open(QStringLiteral("endless.rkdb"), 1);
    }

    // Stops a window's preparation as the user would: "Cancel", "Escape" or "closing".
    static void stopPreparing(QWidget* window, const QString& how)
    {
        if (how == QLatin1String("Cancel"))
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnCancelPrepare")), Qt::LeftButton);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close();
    }

    static void addWaysToStop()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("closing") << "closing";
    }

    static void select(TBaseView* view, const char* list, int row)
    {
        auto* tree = view->findChild<QTreeView*>(QLatin1String(list));
        tree->setCurrentIndex(tree->model()->index(row, 0));
    }

    static QPair<int, int> current(TBaseView* view)
    {
        return {view->database().rolls().field(QStringLiteral("RollNumber")).asInteger(),
                view->database().frames().field(QStringLiteral("FrameNumber")).asInteger()};
    }

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TempSettings>();
        m_folder = m_store->path(QStringLiteral("reports"));
        m_other = m_store->path(QStringLiteral("elsewhere"));
        QDir().mkpath(m_folder);
        QDir().mkpath(m_other);
    }
    void cleanup()
    {
        m_form.reset();
        m_store.reset();
        WindowFrame::SetMarginsSource({});
    }

    void entriesOfTheFolderAndTheLastReport_data()
    {
        QTest::addColumn<QString>("last");  // "": none; "B", "elsewhere", "missing"
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("current");
        QTest::newRow("none") << QString() << QStringList{"1 A *", "2 B"} << "A";
        QTest::newRow("listed") << "B" << QStringList{"1 A", "2 B *"} << "B";
        QTest::newRow("elsewhere") << "elsewhere" << QStringList{"1 A", "2 B", "3 C *"} << "C";
        QTest::newRow("missing") << "missing" << QStringList{"1 A *", "2 B"} << "A";
    }
    void entriesOfTheFolderAndTheLastReport()
    {
        QFETCH(QString, last);
        QFETCH(QStringList, entries);
        QFETCH(QString, current);
        report(m_folder, QStringLiteral("A"));
        report(m_folder, QStringLiteral("B"));
        const QString elsewhere = report(m_other, QStringLiteral("C"));
        if (last == QLatin1String("B"))
            m_store->settings().writeLastActiveReport(QDir(m_folder).filePath(QStringLiteral("B.frf")));
        else if (last == QLatin1String("elsewhere"))
            m_store->settings().writeLastActiveReport(elsewhere);
        else if (last == QLatin1String("missing"))
            m_store->settings().writeLastActiveReport(QDir(m_other).filePath(QStringLiteral("gone.frf")));
        newForm();
        QCOMPARE(captions(), entries);
        QCOMPARE(QFileInfo(m_form->reportFileName()).completeBaseName(), current);
    }

    void noReportLeavesTheFixedItems()
    {
        newForm();
        QMenu* reports = m_form->menu(QStringLiteral("mmiReports"));
        QCOMPARE(reports->actions().count(), 3);
        QVERIFY(m_form->reportFileName().isEmpty());
        // A new report can be designed from nothing.
        QVERIFY(m_form->action(QStringLiteral("mmiDesignReport"))->isEnabled());
    }

    void clickingAnEntryMakesItCurrent()
    {
        const QString a = report(m_folder, QStringLiteral("A"));
        const QString b = report(m_folder, QStringLiteral("B"));
        newForm();
        m_form->reportEntries().at(1)->trigger();
        QCOMPARE(captions(), (QStringList{"1 A", "2 B *"}));
        QCOMPARE(m_form->reportFileName(), b);
        QCOMPARE(m_store->settings().readLastActiveReport(), b);
        Q_UNUSED(a);
    }

    void loadOfAListedNameTakesTheEntry_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("lastWritten");
        QTest::newRow("same name elsewhere") << "b" << QStringList{"1 A", "2 B *"} << true;
        QTest::newRow("new name") << "D" << QStringList{"1 A", "2 B", "3 D *"} << false;
    }
    void loadOfAListedNameTakesTheEntry()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, entries);
        QFETCH(bool, lastWritten);
        report(m_folder, QStringLiteral("A"));
        const QString b = report(m_folder, QStringLiteral("B"));
        const QString file = report(m_other, chosen);
        newForm();
        QVERIFY(open(QStringLiteral("one.rkdb"), 1));
        QStringList filters;
        DialogAnswers answers;
        answers.setNextFileAnswer([&](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            return FileDialogChoice{{file}, filters.value(0)};
        });
        m_form->action(QStringLiteral("mmiLoadReport"))->trigger();
        QCOMPARE(filters, QStringList{QStringLiteral("Rollkeeper report (*.frf)")});
        QCOMPARE(captions(), entries);
        // A listed name loads the entry's own file and remembers it; a new one is current
        // but not remembered.
        QCOMPARE(m_form->reportFileName(), lastWritten ? b : file);
        QCOMPARE(m_store->settings().readLastActiveReport(), lastWritten ? b : QString());
    }

    void previewReachesOnlyTheActiveViewAndKeepsIts()
    {
        report(m_folder, QStringLiteral("Rolls"));
        newForm();
        TBaseView* first = open(QStringLiteral("first.rkdb"), 1);
        TBaseView* second = open(QStringLiteral("second.rkdb"), 11);
        QVERIFY(first != nullptr && second != nullptr);
        select(second, "lvRolls", 1);
        select(second, "lvFrames", 2);
        QCOMPARE(current(second), qMakePair(12, 3));

        m_form->RunReport(TMainForm::ReportRun::Preview);
        TReportPreviewForm* preview = preparedPreview();
        QVERIFY(preview != nullptr);
        const QStringList texts = pageTexts(preview->report());
        QCOMPARE(preview->report().title, QStringLiteral("second"));
        QVERIFY(texts.contains(QStringLiteral("Roll 11 P11")));
        QVERIFY(texts.contains(QStringLiteral("Roll 13 P13")));
        QVERIFY(texts.contains(QStringLiteral("Frame 4 1/40")));
        QVERIFY(!texts.join(QLatin1Char('|')).contains(QStringLiteral("Roll 1 ")));
        // The title's page, then a page for each roll.
        QCOMPARE(preview->pageCount(), 4);

        // The view is as it was: its name, its roll and frame, its lists following again.
        QCOMPARE(second->objectName(), QStringLiteral("BaseView"));
        QCOMPARE(current(second), qMakePair(12, 3));
        QVERIFY(!second->database().rolls().isQuiet());
        QVERIFY(!second->database().frames().isQuiet());
        select(second, "lvRolls", 2);
        QCOMPARE(current(second).first, 13);
    }

    void failingReportLeavesTheViewWorking()
    {
        report(m_folder, QStringLiteral("Broken"), rktest::failingReport());
        newForm();
        TBaseView* view = open(QStringLiteral("one.rkdb"), 1);
        QVERIFY(view != nullptr);
        select(view, "lvRolls", 1);
        CaughtMessages messages;
        m_form->RunReport(TMainForm::ReportRun::Preview);
        QTRY_COMPARE(messages.texts.count(), 1);
        QVERIFY2(messages.texts.constFirst().contains(QStringLiteral("NoSuchColumn")), qPrintable(messages.texts.constFirst()));
        QTRY_VERIFY(m_form->reportPreviews().isEmpty());
        QCOMPARE(view->objectName(), QStringLiteral("BaseView"));
        QVERIFY(!view->database().rolls().isQuiet());
        QCOMPARE(current(view).first, 2);
        select(view, "lvRolls", 2);
        QCOMPARE(current(view).first, 3);
    }

    // A report of many pages opens at once and is prepared beside the window: the other
    // windows stay usable, and the view can move on meanwhile without changing the report.
    void longReportShowsItsFirstPagesWhileItPrepares()
    {
        TBaseView* view = nullptr;
        TReportPreviewForm* preview = nullptr;
        QVERIFY(runLongPreview(view, preview));
        QVERIFY(preview->findChild<QPushButton*>(QStringLiteral("btnCancelPrepare"))->isVisible());
        QCOMPARE(preview->windowModality(), Qt::NonModal);
        QVERIFY(!view->database().rolls().isQuiet());
        QCOMPARE(view->objectName(), QStringLiteral("BaseView"));
        select(view, "lvRolls", 4);
        QCOMPARE(current(view).first, 5);
        select(view, "lvRolls", 1);

        QTRY_VERIFY(!preview->isPreparing());
        // The title's page, then a page for each roll.
        QCOMPARE(preview->pageCount(), 61);
        QVERIFY(pageTexts(preview->report()).contains(QStringLiteral("Roll 60 P60")));
        QCOMPARE(pageTexts(preview->report()).filter(QStringLiteral("Frame 1 ")).count(), 60);
        QCOMPARE(preview->currentPage(), 0);
        QVERIFY(!preview->findChild<QPushButton*>(QStringLiteral("btnCancelPrepare"))->isVisible());
        QCOMPARE(view->objectName(), QStringLiteral("BaseView"));
        QVERIFY(!view->database().rolls().isQuiet());
        QCOMPARE(current(view).first, 2);
    }

    // Cancel (and closing the window) stops the preparation: the preview goes, the view is
    // as it was and follows its lists again.
    void cancelStopsPreparingAndLeavesTheViewWorking_data()
    {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("Cancel") << false;
        QTest::newRow("closing the preview") << true;
    }
    void cancelStopsPreparingAndLeavesTheViewWorking()
    {
        QFETCH(bool, byClosing);
        TBaseView* view = nullptr;
        TReportPreviewForm* running = nullptr;
        QVERIFY(runLongPreview(view, running));
        QPointer<TReportPreviewForm> preview = running;
        if (byClosing)
            preview->close();
        else
            QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("btnCancelPrepare")), Qt::LeftButton);
        QCOMPARE(view->objectName(), QStringLiteral("BaseView"));
        QVERIFY(!view->database().rolls().isQuiet());
        QVERIFY(!view->database().frames().isQuiet());
        QCOMPARE(current(view).first, 2);
        QTRY_VERIFY(preview.isNull());
        select(view, "lvRolls", 2);
        QCOMPARE(current(view).first, 3);
    }

    // The view the report reads gone while the preview prepares: the preparation stops
    // before it reads again, and the preview goes.
    void viewGoneWhilePreparingEndsThePreview()
    {
        TBaseView* view = nullptr;
        TReportPreviewForm* running = nullptr;
        QVERIFY(runLongPreview(view, running));
        QPointer<TReportPreviewForm> preview = running;
        delete view;
        QTRY_VERIFY(preview.isNull());
        QVERIFY(m_form->childWindows().windows().isEmpty());
    }

    void printRunsThePrintDialog()
    {
        report(m_folder, QStringLiteral("Rolls"));
        newForm();
        QVERIFY(open(QStringLiteral("one.rkdb"), 1));
        const QString pdf = m_store->path(QStringLiteral("printed.pdf"));
        TestDialogAnswers answers;
        answers.setNextPrintToPdf(pdf);
        m_form->RunReport(TMainForm::ReportRun::Print);
        QTRY_COMPARE(answers.pending(), 0);
        QTRY_VERIFY(m_form->findChildren<ReportPrintProgress*>().isEmpty());
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY(m_form->reportPreviews().isEmpty());
    }

    // A print is prepared beside the window, whose event loop goes on running meanwhile
    // (a timer fires, the view moves to another roll), with its progress and Cancel; a
    // query that would not end stops at once by Cancel, Escape or closing, and nothing is
    // printed or told.
    void printPreparesWhileTheWindowAnswers_data() { addWaysToStop(); }
    void printPreparesWhileTheWindowAnswers()
    {
        QFETCH(QString, how);
        TBaseView* view = openWithEndlessReport();
        QVERIFY(view);
        CaughtMessages messages;
        // No print dialog is answered: one that ran would fail the test.
        TestDialogAnswers answers;
        m_form->RunReport(TMainForm::ReportRun::Print);
        const QList<ReportPrintProgress*> prints = m_form->findChildren<ReportPrintProgress*>();
        QCOMPARE(prints.count(), 1);
        QPointer<ReportPrintProgress> printing = prints.constFirst();
        QVERIFY(printing->isPreparing());
        QVERIFY(QTest::qWaitForWindowExposed(printing));
        QCOMPARE(printing->windowModality(), Qt::NonModal);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start(10);
        QTRY_VERIFY(ticks >= 5);
        select(view, "lvRolls", 1);
        QCOMPARE(current(view).first, 2);
        QVERIFY(printing->isPreparing());
        QVERIFY(printing->findChild<QPushButton*>(QStringLiteral("btnCancelPrepare"))->isVisible());

        stopPreparing(printing, how);
        QTRY_VERIFY(printing.isNull());
        QCOMPARE(messages.texts, QStringList());
        select(view, "lvRolls", 2);
        QCOMPARE(current(view).first, 3);
    }

    // The designed report saved under a new name gets a checked entry; the current report
    // and the last active one stay, and the next preview, the report being unmodified,
    // shows the current report again.
    void designOfANewReportSavedUnderANewName_data()
    {
        QTest::addColumn<bool>("withReport");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("no report") << false << QStringList{"1 Designed *"};
        QTest::newRow("a current report") << true << QStringList{"1 Rolls", "2 Designed *"};
    }
    void designOfANewReportSavedUnderANewName()
    {
        QFETCH(bool, withReport);
        QFETCH(QStringList, entries);
        const QString rolls = withReport ? report(m_folder, QStringLiteral("Rolls")) : QString();
        newForm();
        TBaseView* view = open(QStringLiteral("one.rkdb"), 1);
        QVERIFY(view != nullptr);
        select(view, "lvRolls", 1);
        const QString designed = QDir(m_other).filePath(QStringLiteral("Designed.frf"));
        TestDialogAnswers answers;
        rktest::answerDesigner(answers, [&](TReportDesignerForm& designer) {
            // The view is held for the run, under the name reports reach it by.
            QCOMPARE(view->objectName(), QStringLiteral("DB"));
            QCOMPARE(designer.fileName(), rolls);
            QCOMPARE(designer.report().bands.count(), withReport ? 3 : 0);
            designer.addBand(BandKind::ReportTitle);
            QVERIFY(designer.saveAs());
        });
        answers.setNextFileNames({designed});
        m_form->action(QStringLiteral("mmiDesignReport"))->trigger();
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(captions(), entries);
        QCOMPARE(m_form->reportFileName(), rolls);
        QVERIFY(m_store->settings().readLastActiveReport().isEmpty());
        QCOMPARE(m_form->reportInMemoryFileName(), designed);
        QVERIFY(!m_form->reportInMemoryModified());
        QCOMPARE(view->objectName(), QStringLiteral("BaseView"));
        QCOMPARE(current(view).first, 2);

        m_form->RunReport(TMainForm::ReportRun::Preview);
        QCOMPARE(m_form->reportInMemoryFileName(), withReport ? rolls : DesignerDocument::untitledName());
        if (withReport) {
            TReportPreviewForm* preview = preparedPreview();
            QVERIFY(preview != nullptr);
            QVERIFY(pageTexts(preview->report()).contains(QStringLiteral("Rolls report")));
        }
    }

    // The designer saves the report with its own title; a run shows the view's caption.
    void designKeepsTheReportsOwnTitle()
    {
        QByteArray titled = rktest::rollsReport();
        titled.replace("\"version\": 1,", "\"version\": 1, \"title\": \"Roll sheet\",");
        const QString sheet = report(m_folder, QStringLiteral("Sheet"), titled);
        QCOMPARE(LoadReport(sheet).title, QStringLiteral("Roll sheet"));
        newForm();
        QVERIFY(open(QStringLiteral("rolls.rkdb"), 1));
        const QString saved = QDir(m_other).filePath(QStringLiteral("Saved.frf"));
        TestDialogAnswers answers;
        rktest::answerDesigner(answers, [&](TReportDesignerForm& designer) {
            QCOMPARE(designer.report().title, QStringLiteral("Roll sheet"));
            QVERIFY(designer.saveAs());
        });
        answers.setNextFileNames({saved});
        m_form->action(QStringLiteral("mmiDesignReport"))->trigger();
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(LoadReport(saved).title, QStringLiteral("Roll sheet"));
        m_form->RunReport(TMainForm::ReportRun::Preview);
        TReportPreviewForm* preview = preparedPreview();
        QVERIFY(preview != nullptr);
        QCOMPARE(preview->report().title, QStringLiteral("rolls"));
    }

    // Changes left unsaved in the designer are what the next run shows; the file is untouched.
    void unsavedDesignIsWhatTheNextPreviewShows()
    {
        const QString rolls = report(m_folder, QStringLiteral("Rolls"));
        newForm();
        QVERIFY(open(QStringLiteral("one.rkdb"), 1));
        TestDialogAnswers answers;
        rktest::answerDesigner(answers, [](TReportDesignerForm& designer) {
            Report changed = designer.report();
            changed.bands[0].objects[0].text = QStringLiteral("Designed report");
            designer.document().change(changed, QStringLiteral("text"));
        });
        m_form->action(QStringLiteral("mmiDesignReport"))->trigger();
        QCOMPARE(answers.pending(), 0);
        QVERIFY(m_form->reportInMemoryModified());
        QCOMPARE(captions(), QStringList{"1 Rolls *"});
        m_form->RunReport(TMainForm::ReportRun::Preview);
        TReportPreviewForm* preview = preparedPreview();
        QVERIFY(preview != nullptr);
        QVERIFY(pageTexts(preview->report()).contains(QStringLiteral("Designed report")));
        QCOMPARE(LoadReport(rolls), ParseReport(rktest::rollsReport()));
    }

    // The designer previews the report as designed, over itself; the preview of a run
    // offers the designer, and shows the report again as designed.
    void previewAndDesignLeadToEachOther()
    {
        report(m_folder, QStringLiteral("Rolls"));
        newForm();
        QVERIFY(open(QStringLiteral("one.rkdb"), 1));
        TestDialogAnswers answers;
        QStringList designedTexts;
        rktest::answerDesigner(answers, [&](TReportDesignerForm& designer) {
            designedTexts = rktest::designedAndPreviewed(designer, QStringLiteral("Designed report"));
        });
        m_form->RunReport(TMainForm::ReportRun::Preview);
        QCOMPARE(m_form->reportPreviews().count(), 1);
        QAction* design = m_form->reportPreviews().constFirst()->action(QStringLiteral("tbDesign"));
        QVERIFY(design != nullptr && design->isVisible());
        design->trigger();
        QTRY_COMPARE(answers.pending(), 0);
        QVERIFY(designedTexts.contains(QStringLiteral("Designed report")));
        QTRY_COMPARE(m_form->reportPreviews().count(), 1);
        TReportPreviewForm* again = preparedPreview();
        QVERIFY(again != nullptr);
        QVERIFY(pageTexts(again->report()).contains(QStringLiteral("Designed report")));
    }

    // A report's query named "Best" is its own, not another view's data set: it runs on
    // the view's file as on the command line.
    void queryNamedBestRunsAsOnTheCommandLine()
    {
        report(m_folder, QStringLiteral("Best"), rktest::bestQueryReport());
        newForm();
        QVERIFY(open(QStringLiteral("best.rkdb"), 1, 2));
        CaughtMessages messages;
        m_form->RunReport(TMainForm::ReportRun::Preview);
        QCOMPARE(m_form->reportPreviews().count(), 1);
        TReportPreviewForm* preview = m_form->reportPreviews().constFirst();
        QTRY_VERIFY(!preview->isPreparing());
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(pageTexts(preview->report()), QStringList{QStringLiteral("Best frame 4 of 8")});
    }

    // A query that would not end for a long while stops at once when the preview is
    // cancelled, by its button, Escape or closing it; no failure is shown.
    void cancelStopsARunningQuery_data() { addWaysToStop(); }
    void cancelStopsARunningQuery()
    {
        QFETCH(QString, how);
        TBaseView* view = openWithEndlessReport();
        QVERIFY(view);
        CaughtMessages messages;
        m_form->RunReport(TMainForm::ReportRun::Preview);
        QCOMPARE(m_form->reportPreviews().count(), 1);
        QPointer<TReportPreviewForm> preview = m_form->reportPreviews().constFirst();
        QVERIFY(preview->isPreparing());
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QTest::qWait(50);
        stopPreparing(preview, how);
        QTRY_VERIFY(preview.isNull() || !preview->isVisible());
        QCOMPARE(messages.texts, QStringList());
        select(view, "lvRolls", 1);
        QCOMPARE(current(view).first, 2);
    }

    void noReadyViewNoRun_data()
    {
        QTest::addColumn<bool>("withView");
        QTest::newRow("no view") << false;
        QTest::newRow("view without rolls") << true;
    }
    void noReadyViewNoRun()
    {
        QFETCH(bool, withView);
        report(m_folder, QStringLiteral("Rolls"));
        newForm();
        if (withView) {
            QVERIFY(m_form->OpenDatabaseFile(m_store->newDatabase(QStringLiteral("empty.rkdb"))));
            m_form->SetActiveChild(m_form->childWindows().windows().last());
            QVERIFY(!m_form->action(QStringLiteral("mmiPrintPreview"))->isEnabled());
        }
        // No print dialog is answered: one that ran would fail the test.
        TestDialogAnswers answers;
        m_form->RunReport(TMainForm::ReportRun::Print);
        m_form->RunReport(TMainForm::ReportRun::Preview);
        QVERIFY(m_form->reportPreviews().isEmpty());
    }
};

QTEST_MAIN(ReportMenuTest)
#include "ReportMenuTest.moc"
