// A report run on its own, without the main window: the report in memory and when it is
// read again, a preview and a print prepared beside the window over a snapshot of the
// view's file with the view given back as it was, and the designer holding the view and
// leaving its report in memory.

#include "AppTestSupport.h"
#include "ReportRunFixtures.h"
#include "ReportTestFiles.h"
#include "TestSupport.h"

#include "DbFixture.h"

#include "app/ChildHost.h"
#include "app/reports/DesignerDocument.h"
#include "app/reports/ReportDesignerFrm.h"
#include "app/reports/ReportPreviewFrm.h"
#include "app/reports/ReportPrintProgress.h"
#include "app/reports/ReportSession.h"
#include "app/views/DatabaseWindow.h"
#include "db/Database.h"
#include "db/Table.h"
#include "settings/Settings.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The least a window needs to hold children.
class Host : public QWidget, public ChildHost
{
public:
    explicit Host(Settings& settings) : m_settings(settings) {}
    QWidget* ownerWindow() override { return this; }
    Settings& settings() const override { return m_settings; }
    CameraRequest cameraRequest() const override { return CameraRequest(m_settings); }
    const HelpOpener& helpOpener() const override { return m_helpOpener; }
    bool OpenDatabaseFile(const QString&) override { return false; }
    void AddChild(TTemplate*) override {}
    void RemoveChild(TTemplate*) override {}
    void SetActiveChild(TTemplate*) override {}

private:
    Settings& m_settings;
    HelpOpener m_helpOpener;
};

// A database window over a file of the test's: its tables, and how deep it is held quiet.
class View : public DatabaseWindow
{
public:
    View(Host* host, const QString& file) : DatabaseWindow(host)
    {
        setObjectName(QStringLiteral("BaseView"));
        FileName = file;
        m_database.FileName = file;
    }
    bool OpenDatabase() override { return m_database.OpenDatabase(); }
    DbTable* rollTable() const override { return m_database.isOpen() ? &m_database.rolls() : nullptr; }
    DbTable* frameTable() const override { return m_database.isOpen() ? &m_database.frames() : nullptr; }
    void SuspendDataSets() override
    {
        ++suspended;
        m_database.rolls().beginQuiet();
        m_database.frames().beginQuiet();
    }
    void ResumeDataSets() override
    {
        --suspended;
        m_database.rolls().endQuiet();
        m_database.frames().endQuiet();
    }

    int suspended = 0;

private:
    mutable Database m_database;
};

using rktest::pageTexts;

}  // namespace

class ReportSessionTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<Host> m_host;
    View* m_view = nullptr;
    QString m_report;

    // The view's roll, as its table is.
    int currentRoll() const { return m_view->rollTable()->field(QStringLiteral("RollNumber")).asInteger(); }

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TempSettings>();
        m_host = std::make_unique<Host>(m_store->settings());
        const QString file = m_store->path(QStringLiteral("archive.rkdb"));
        rktest::createDatabase(file, rktest::rollsWithFrames(1, 3, 1));
        m_view = new View(m_host.get(), file);
        QVERIFY(m_view->OpenDatabase());
        m_view->rollTable()->next();
        m_report = m_store->path(QStringLiteral("Rolls.frf"));
        rktest::writeFile(m_report, rktest::rollsReport());
    }
    void cleanup()
    {
        m_host.reset();
        m_store.reset();
    }

    // Loaded, the report stays in memory; unchanged, a run reads its file again, and a
    // file that is not there leaves the report empty.
    void theReportInMemory()
    {
        ReportSession session;
        QCOMPARE(session.inMemoryFileName(), DesignerDocument::untitledName());
        QVERIFY(!session.load(m_store->path(QStringLiteral("missing.frf")), m_host.get()));
        QVERIFY(session.load(m_report, m_host.get()));
        QCOMPARE(session.report().bands.count(), 3);
        QCOMPARE(session.inMemoryFileName(), m_report);
        session.reloadUnlessModified(m_store->path(QStringLiteral("missing.frf")), m_host.get());
        QVERIFY(session.report().bands.isEmpty());
        QCOMPARE(session.loadedFrom(), QString());

        const QString broken = m_store->path(QStringLiteral("Broken.frf"));
        rktest::writeFile(broken, "{ not a report");
        CaughtMessages messages;
        QVERIFY(!session.load(broken, m_host.get()));
        QCOMPARE(messages.texts.count(), 1);
        QVERIFY2(messages.texts.constFirst().contains(broken), qPrintable(messages.texts.constFirst()));
    }

    // The preview opens at once and prepares over the view's file, titled by it; the view
    // is given back (its name, its roll, its lists) before the preparation ends.
    void previewPreparesBesideTheViewGivenBack()
    {
        ReportSession session;
        QVERIFY(session.load(m_report, m_host.get()));
        QPointer<TReportPreviewForm> preview = session.preview(*m_view, m_host.get());
        QVERIFY(preview != nullptr);
        QCOMPARE(m_view->objectName(), QStringLiteral("BaseView"));
        QCOMPARE(m_view->suspended, 0);
        QCOMPARE(currentRoll(), 2);
        QTRY_VERIFY(!preview->isPreparing());
        QCOMPARE(preview->report().title, QStringLiteral("archive"));
        const QStringList texts = pageTexts(preview->report());
        QVERIFY(texts.contains(QStringLiteral("Roll 3 P3")));
        QVERIFY(texts.contains(QStringLiteral("Frame 1 1/10")));

        // The preview's Design asks the session's owner for the designer.
        QSignalSpy designs(&session, &ReportSession::designRequested);
        preview->action(QStringLiteral("tbDesign"))->trigger();
        QTRY_COMPARE(designs.count(), 1);
    }

    // A print prepares beside the window, then runs the print dialog and prints.
    void printPreparesThenPrints()
    {
        ReportSession session;
        QVERIFY(session.load(m_report, m_host.get()));
        const QString pdf = m_store->path(QStringLiteral("printed.pdf"));
        TestDialogAnswers answers;
        answers.setNextPrintToPdf(pdf);
        QPointer<ReportPrintProgress> printing = session.print(*m_view, m_host.get());
        QVERIFY(printing != nullptr);
        QCOMPARE(answers.pending(), 1);
        QSignalSpy finished(printing.data(), &ReportPrintProgress::finished);
        QTRY_COMPARE(answers.pending(), 0);
        QTRY_VERIFY(printing.isNull());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.constFirst().constFirst().toBool(), true);
        // Printed a few pages at a time, every page once: the title's page and a page a roll.
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        const QString content = QString::fromLatin1(printed.readAll());
        QCOMPARE(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 4);
        QCOMPARE(m_view->suspended, 0);
    }

    // Cancel once the print dialog is answered drops the print under way: nothing more
    // is drawn, nothing is told, and the window goes.
    void cancelWhilePrintingDropsThePrint()
    {
        ReportSession session;
        QVERIFY(session.load(m_report, m_host.get()));
        QPointer<ReportPrintProgress> printing;
        TestDialogAnswers answers;
        answers.setNextPrint([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_store->path(QStringLiteral("dropped.pdf")));
            // Comes before the first pages are drawn.
            QTimer::singleShot(0, printing.data(), [&] {
                QVERIFY(printing->isVisible());
                QTest::mouseClick(printing->findChild<QPushButton*>(QStringLiteral("btnCancelPrepare")), Qt::LeftButton);
            });
            return true;
        });
        CaughtMessages messages;
        printing = session.print(*m_view, m_host.get());
        QVERIFY(printing != nullptr);
        QSignalSpy finished(printing.data(), &ReportPrintProgress::finished);
        QTRY_VERIFY(printing.isNull());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.constFirst().constFirst().toBool(), false);
        QCOMPARE(messages.texts, QStringList());
    }

    // The designer runs with the view held (named "DB", its tables quiet), its preview
    // prepared beside it with the layout's warnings; what it leaves is the report in
    // memory, and the view is given back.
    void designHoldsTheViewAndLeavesItsReport()
    {
        ReportSession session;
        QVERIFY(session.load(m_report, m_host.get()));
        TestDialogAnswers answers;
        rktest::answerDesigner(answers, [&](TReportDesignerForm& designer) {
            QCOMPARE(m_view->objectName(), QStringLiteral("DB"));
            QCOMPARE(m_view->suspended, 1);
            QVERIFY(rktest::designedAndPreviewed(designer, QStringLiteral("Designed report"))
                        .contains(QStringLiteral("Designed report")));
            QCOMPARE(m_view->suspended, 1);
        });
        session.design(*m_view, m_host.get());
        QCOMPARE(answers.pending(), 0);
        QVERIFY(session.isModified());
        QCOMPARE(session.report().bands[0].objects[0].text, QStringLiteral("Designed report"));
        QCOMPARE(session.loadedFrom(), m_report);
        QCOMPARE(m_view->objectName(), QStringLiteral("BaseView"));
        QCOMPARE(m_view->suspended, 0);
        QCOMPARE(currentRoll(), 2);
        // Changed in memory, it is not read again from its file.
        session.reloadUnlessModified(m_report, m_host.get());
        QCOMPARE(session.report().bands[0].objects[0].text, QStringLiteral("Designed report"));
    }
};

QTEST_MAIN(ReportSessionTest)
#include "ReportSessionTest.moc"
