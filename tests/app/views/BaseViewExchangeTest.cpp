// The database view's import and export commands end to end: the windows driven as the
// user drives them, the files read, the roll set added, the tables back where they stood.

#include "AppTestSupport.h"

#include "DbFixture.h"

#include "app/views/BaseView.h"
#include "app/exchange/ExportFrm.h"
#include "app/exchange/ImportFrm.h"
#include "app/MainFrm.h"
#include "app/widgets/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Folder of the import fixtures, set at build time; copyFixture joins it to a fixture's name with
// a '/'.
const QString kFixtures = QStringLiteral(RK_EXCHANGE_FIXTURES);

// Two rolls that every test starts from: roll 3 with frames 1 and 2, and roll 12 with frames 1 to
// 3, each with the comment "roll N". Tests compare against these numbers, expecting {3, 12} when
// nothing was added and files roll3.sdf and roll12.sdf from an export of all rolls.
QList<rktest::RollRows> rollsThreeAndTwelve()
{
    QList<rktest::RollRows> rows;
    // Each pair is (roll number, number of frames), unpacked by the structured binding.
    for (const auto& [number, frames] : {std::pair{3, 2}, std::pair{12, 3}}) {
        rktest::RollRows roll;
        roll.roll.RollNumber = number;
        roll.roll.Comment = QStringLiteral("roll %1").arg(number);
        for (int frame = 1; frame <= frames; ++frame) {
            StoredFrame stored;
            stored.RollNumber = number;
            stored.FrameNumber = frame;
            roll.frames << stored;
        }
        rows << roll;
    }
    return rows;
}

}  // namespace

// Every test starts with fresh settings, a main window and the two-roll archive opened in a
// database view. The view is owned by the main window.
class BaseViewExchangeTest : public QObject
{
    Q_OBJECT

private:
    // Holds the settings and the folder that every test file is placed in. It is reset last, after
    // the main window that uses its settings.
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TMainForm> m_form;
    // Collects the texts of message boxes shown during a test body. Tests compare them to an empty
    // list when nothing may be said.
    std::unique_ptr<CaughtMessages> m_messages;
    TBaseView* m_view = nullptr;

    // Copies a fixture under a new name in the test folder and returns the copy's path in native
    // separators, the form a user picks in the import window.
    QString copyFixture(const QString& fixture, const QString& name) const
    {
        const QString path = m_store->path(name);
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(path);
        if (!QFile::copy(kFixtures + QLatin1Char('/') + fixture, path))
            qFatal("could not copy a fixture");
        return QDir::toNativeSeparators(path);
    }

    // Roll numbers as read from the database file itself, not from the view's tables, so only what
    // was written counts.
    QList<int> storedRolls() const
    {
        QList<int> rolls;
        for (const rktest::RollRows& roll : rktest::readDatabase(m_view->FileName))
            rolls << roll.roll.RollNumber;
        return rolls;
    }

    // Runs the view's import command with the files chosen in the import window, then
    // presses Import (or, when import is false, Cancel).
    void importThroughTheView(const QStringList& files, const std::function<void()>& beforeImport = {})
    {
        // Set only after every check in the window has passed. Checking it after ExecuteCommand
        // makes a window that never opened, or a failed QVERIFY inside the callback, fail the
        // test.
        bool driven = false;
        ModalAnswer answer([&](QWidget* window) {
            auto* form = qobject_cast<TImportForm*>(window);
            QVERIFY(form != nullptr);
            {
                // Scoped so that the file names answer only the Add Files press. The answers are
                // gone before beforeImport runs.
                DialogAnswers answers;
                answers.setNextFileNames(files);
                form->findChild<QPushButton*>(QStringLiteral("btnAddFiles"))->click();
            }
            // Runs after the files are listed and before Import is pressed. Tests use it to change
            // the disk behind the window's back.
            if (beforeImport)
                beforeImport();
            auto* import = form->findChild<QPushButton*>(QStringLiteral("btnImport"));
            QVERIFY(import->isEnabled());
            driven = true;
            import->click();
        });
        // Opens the import window modally and returns once it closes. The add itself may still be
        // running, which is why tests wait on Adding().
        m_view->ExecuteCommand(ChildCommand::Import);
        QVERIFY(driven);
    }

private Q_SLOTS:
    // Built fresh for each test, so no roll added by one test is seen by the next.
    void init()
    {
        m_store = std::make_unique<TempSettings>();
        m_form = std::make_unique<TMainForm>(m_store->settings());
        m_form->setDemoPort(QStringLiteral("/dev/null"));
        const QString file = m_store->path(QStringLiteral("archive.rkdb"));
        // The archive file must exist before the main window opens it.
        rktest::createDatabase(file, rollsThreeAndTwelve());
        QVERIFY(m_form->OpenDatabaseFile(file));
        // The view for the newly opened file is the last child window.
        m_view = qobject_cast<TBaseView*>(m_form->childWindows().windows().last());
        QVERIFY(m_view != nullptr);
        // Created only after the view is open, so texts holds just the messages of the test body.
        m_messages = std::make_unique<CaughtMessages>();
    }
    // Message capture ends first. The main window is destroyed only once the view has stopped
    // adding, and before the store whose settings it holds.
    void cleanup()
    {
        m_messages.reset();
        if (m_view != nullptr)
            QTRY_VERIFY(!m_view->Adding());
        m_form.reset();
        m_store.reset();
    }

    // The copy named b20.txt is stored as roll 20, clear of the archive's roll 3. Both files go in
    // as one set with no message.
    void twoFilesAreAddedAsOneRollSet()
    {
        const QString softTALK = copyFixture(QStringLiteral("roll7.sdf"), QStringLiteral("a.sdf"));
        const QString photoSecretary = copyFixture(QStringLiteral("roll3.txt"), QStringLiteral("b20.txt"));
        importThroughTheView({softTALK, photoSecretary});
        QTRY_VERIFY(!m_view->Adding());
        QCOMPARE(storedRolls(), (QList<int>{3, 7, 12, 20}));
        QCOMPARE(m_messages->texts, QStringList());
        // The PhotoSecretary file's four frames came with it (the SoftTALK file has none).
        const QList<rktest::RollRows> stored = rktest::readDatabase(m_view->FileName);
        // Index 3 is roll 20, the fourth of {3, 7, 12, 20}.
        QCOMPARE(stored.at(3).frames.size(), 4);
        QCOMPARE(stored.at(3).frames.at(3).RollNumber, 20);
        // The view shows them without being reopened.
        QCOMPARE(m_view->database().rolls().rowCount(), 4);
    }

    void aFileThatCannotBeReadAddsNothing()
    {
        const QString first = copyFixture(QStringLiteral("roll7.sdf"), QStringLiteral("a.sdf"));
        const QString second = copyFixture(QStringLiteral("roll3.txt"), QStringLiteral("b20.txt"));
        // Gone after it was listed, before the import reads it.
        importThroughTheView({first, second}, [&] { QVERIFY(QFile::remove(second)); });
        // One message, naming the file that vanished. Adding() is already false without waiting,
        // and neither file's roll is stored.
        QCOMPARE(m_messages->texts.size(), 1);
        QVERIFY2(m_messages->texts.first().contains(second), qPrintable(m_messages->texts.first()));
        QVERIFY(!m_view->Adding());
        QCOMPARE(storedRolls(), (QList<int>{3, 12}));
    }

    // Roll 20 is taken in the file after the window has checked it, so the add fails.
    void anAddThatFailsStoresNoneOfTheImport()
    {
        const QString first = copyFixture(QStringLiteral("roll7.sdf"), QStringLiteral("a.sdf"));
        const QString second = copyFixture(QStringLiteral("roll3.txt"), QStringLiteral("b20.txt"));
        // Another program takes roll 20 after the window checked it.
        importThroughTheView({first, second}, [&] {
            // Writes through its own connection to the file, outside the view's tables.
            rktest::runSql(m_view->FileName, "INSERT INTO Rolls (RollNumber) VALUES (20)");
        });
        QTRY_VERIFY(!m_view->Adding());
        QCOMPARE(m_messages->texts.size(), 1);
        // Roll 7 came first and was written, but goes with the rest.
        QCOMPARE(storedRolls(), (QList<int>{3, 12, 20}));
    }

    // Cancel closes the window before any file is read: nothing is said and nothing is added.
    void cancelledImportAddsNothing()
    {
        ModalAnswer answer([](QWidget* window) {
            window->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
        m_view->ExecuteCommand(ChildCommand::Import);
        QVERIFY(!m_view->Adding());
        QCOMPARE(storedRolls(), (QList<int>{3, 12}));
    }

    // Relies on the first add still running when ExecuteCommand returns. While it runs, Import is
    // disabled and executing it does nothing.
    void busyViewOpensNoImportWindow()
    {
        importThroughTheView({copyFixture(QStringLiteral("roll7.sdf"), QStringLiteral("a.sdf"))});
        QVERIFY(m_view->Adding());
        QCOMPARE(m_view->CommandState(ChildCommand::Import), ChildCommandState::Disabled);
        // No window opens (a modal one would wait here for ever), and nothing is said.
        m_view->ExecuteCommand(ChildCommand::Import);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(m_messages->texts, QStringList());
    }

    // The cursor is placed on roll 12, frame 2 before exporting every roll. Afterwards both tables
    // must be back on those rows with their controls enabled.
    void exportLeavesTheViewOnItsRows()
    {
        DbTable& rolls = m_view->database().rolls();
        DbTable& frames = m_view->database().frames();
        // locate takes the key field names joined by ';' with one value per field.
        QVERIFY(rolls.locate(QStringLiteral("RollNumber"), {12}));
        QVERIFY(frames.locate(QStringLiteral("RollNumber;FrameNumber"), {12, 2}));
        const QString out = m_store->path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        bool driven = false;
        ModalAnswer answer([&](QWidget* window) {
            auto* form = qobject_cast<TExportForm*>(window);
            QVERIFY(form != nullptr);
            form->findChild<QTreeWidget*>(QStringLiteral("lvRolls"))->selectAll();
            form->findChild<QLineEdit*>(QStringLiteral("edtFileName"))
                ->setText(QDir::toNativeSeparators(out + QStringLiteral("/roll.sdf")));
            // The second file type in the list. The check below expects it to write .sdf files.
            form->findChild<QComboBox*>(QStringLiteral("cbFileType"))->setCurrentIndex(1);
            form->findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
            driven = true;
            // Close ends the modal window, so ExecuteCommand can return.
            form->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
        });
        m_view->ExecuteCommand(ChildCommand::Export);
        QVERIFY(driven);
        QCOMPARE(m_messages->texts, QStringList{QStringLiteral("Data exported successfully")});
        // One file per roll, named after its number. entryList sorts by name, so roll12.sdf comes
        // before roll3.sdf.
        QCOMPARE(QDir(out).entryList(QDir::Files), (QStringList{QStringLiteral("roll12.sdf"), QStringLiteral("roll3.sdf")}));
        QCOMPARE(rolls.field(QStringLiteral("RollNumber")).asInteger(), 12);
        QCOMPARE(frames.field(QStringLiteral("FrameNumber")).asInteger(), 2);
        QVERIFY(!rolls.controlsDisabled());
        QVERIFY(!frames.controlsDisabled());
    }
};

// Creates the application, runs every private slot of the test class and returns the result.
QTEST_MAIN(BaseViewExchangeTest)
#include "BaseViewExchangeTest.moc"
