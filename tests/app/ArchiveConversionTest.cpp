// Opening an Access archive of the older Windows program converts it into a new database
// file, which then opens in a view: every way of opening a file, the rows the new
// database would refuse, and archives that cannot be converted.

#include "AppTestSupport.h"
#include "DbFixture.h"
#include "MdbFixtures.h"

#include "app/MainFrm.h"
#include "app/legacy/ConvertSummaryFrm.h"
#include "app/views/DatabaseWindow.h"
#include "settings/Settings.h"

#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace mdbtest;

// Each test function gets a fresh settings store, dialog answers and main window from init;
// cleanup destroys them in the reverse order, so the window goes before the store whose settings
// it was built on, and the dialog answers go first.
class ArchiveConversionTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TMainForm> m_form;
    QStringList m_suggested;  // the file each save dialog proposed
    QString m_answer;         // what the save dialog answers; empty: cancel
    std::unique_ptr<TestDialogAnswers> m_dialogs;

    TMainForm& form() { return *m_form; }
    // Replaces any earlier window with a new one on the same settings, so a test can change the
    // settings first and then get a window built from them, as the recent-files case does.
    void newForm()
    {
        m_form = std::make_unique<TMainForm>(m_store->settings());
        m_form->setDemoPort(QStringLiteral("/dev/null"));
    }
    // The conversion's next save dialog answers m_answer (as it is then).
    void expectSaveDialog()
    {
        // Any dialog not named ConvertDialog gets an empty choice; only the conversion's save
        // dialog is recorded and answered.
        m_dialogs->setNextFileAnswer([this](QFileDialog& dialog) -> FileDialogChoice {
            if (dialog.objectName() != QLatin1String("ConvertDialog"))
                return {};
            // Records the proposed file as the dialog's directory joined with the last path part
            // of its first selected file, e.g. directory /tmp/x and selection /tmp/x/Archive.rkdb
            // give /tmp/x/Archive.rkdb.
            m_suggested.append(QDir(dialog.directory()).filePath(dialog.selectedFiles().value(0).section(QLatin1Char('/'), -1)));
            // An empty m_answer gives no selected file, the cancel case; the lambda reads m_answer
            // when the dialog shows, not when it is set up.
            return {m_answer.isEmpty() ? QStringList{} : QStringList{m_answer}, {}};
        });
    }
    // Always the same name, Archive.MDB, in the store's directory, so a second call overwrites the
    // first archive.
    QString writeArchive(const File& file)
    {
        const QString path = m_store->path(QStringLiteral("Archive.MDB"));
        rktest::writeFile(path, WriteFile(file));
        return path;
    }
    // An archive holding a Rolls and a Frames table, both built for the given Jet version, Jet4
    // unless told otherwise.
    static File standard(mdbtest::JetVersion version = mdbtest::JetVersion::Jet4)
    {
        File file;
        file.Version = version;
        file.Tables = {RollsTable(version), FramesTable(version)};
        return file;
    }
    // Null unless the window has exactly one child and that child is a DatabaseWindow, so a second
    // view also fails the checks that use it.
    DatabaseWindow* onlyView()
    {
        return form().childWindows().count() == 1 ? qobject_cast<DatabaseWindow*>(form().childWindows().at(0)) : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TempSettings>();
        m_suggested.clear();
        // The default answer, Archive.rkdb in the archive's directory, is also the name the tests
        // expect the save dialog to propose.
        m_answer = m_store->path(QStringLiteral("Archive.rkdb"));
        m_dialogs = std::make_unique<TestDialogAnswers>();
        newForm();
    }
    void cleanup()
    {
        m_dialogs.reset();
        m_form.reset();
        m_store.reset();
    }

    void everyWayOfOpeningConverts_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("File Open") << "open";
        QTest::newRow("recent files") << "recent";
        QTest::newRow("command line") << "command line";
        QTest::newRow("drop on the main window") << "drop";
    }
    void everyWayOfOpeningConverts()
    {
        QFETCH(QString, way);
        const QString archive = writeArchive(standard());
        const QByteArray before = rktest::readFile(archive);
        CaughtMessages messages;
        expectSaveDialog();
        if (way == QLatin1String("open")) {
            QVERIFY(form().OpenDatabaseFile(archive));
        } else if (way == QLatin1String("recent")) {
            // The window is rebuilt after the settings hold the archive, and the test triggers the
            // first entry of the recent-files menu that the new window built.
            m_store->settings().writeRecentFiles({archive});
            newForm();
            form().menu(QStringLiteral("mmiRecent"))->actions().at(0)->trigger();
        } else if (way == QLatin1String("command line")) {
            // The file is only set here; the window is then shown and activated, and the view is
            // awaited below like in the other cases.
            form().setCommandLineFile(archive);
            form().show();
            form().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form()));
        } else {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(archive)});
            // The drag-enter event must be accepted before a drop counts, so the test checks that
            // before sending the drop itself.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&form(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&form(), &drop);
        }
        // QTRY_VERIFY polls through the event loop, so the cases where the file is opened later
        // than the call that started it still pass.
        QTRY_VERIFY(onlyView() != nullptr);
        QCOMPARE(onlyView()->FileName, m_answer);
        QCOMPARE(m_suggested, QStringList{m_answer});
        QCOMPARE(rktest::storedNumbers(m_answer), QStringLiteral("1:1-2 2:1 7:"));
        // The conversion writes only the new file: the archive keeps every byte it had.
        QCOMPARE(rktest::readFile(archive), before);
        // A clean conversion of the standard archive shows no message box at all.
        QCOMPARE(messages.texts, QStringList{});
    }

    // The summary names each refused row, and what a damaged archive lost; the user
    // converts the rest or nothing.
    void refusedRowsAreSummarised_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("stored");
        // The stored column is the expected result of storedNumbers on the new database; empty
        // means no database file is kept and no view opens.
        QTest::newRow("convert the rest") << "btnConvertRest" << false << "1:1-2 2:1 7:";
        QTest::newRow("convert nothing") << "btnConvertNothing" << false << "";
        QTest::newRow("damaged: convert the rest") << "btnConvertRest" << true << "1:1-20 2:5-18 7:";
        QTest::newRow("damaged: convert nothing") << "btnConvertNothing" << true << "";
    }
    void refusedRowsAreSummarised()
    {
        QFETCH(QString, button);
        QFETCH(bool, damaged);
        QFETCH(QString, stored);
        // A Jet3 archive plus one extra frame row, a copy of the first frame with its roll number
        // set to 9, a roll the file does not hold, so that row is refused.
        File file = standard(mdbtest::JetVersion::Jet3);
        QVariantList orphan = file.Tables[1].Rows[0];
        orphan[0] = 9;
        file.Tables[1].Rows.append(orphan);
        const QString archive = writeArchive(file);
        // The damaged case replaces the whole archive with a Jet4 file of many frames, so the
        // extra row above plays no part in it.
        if (damaged) {
            // The second of Frames' three data pages overwritten with zeros: 20 frames lost.
            const QByteArray good = WriteFile(ManyFramesFile(mdbtest::JetVersion::Jet4));
            rktest::writeFile(archive, WithPageZeroed(good, DataPages(good, 1).value(1)));
        }
        QStringList listed;
        QString summaryText;
        expectSaveDialog();
        // The summary's answer copies its problem list and summary label, clicks the button under
        // test, and returns the dialog's result.
        m_dialogs->setNextAnswerTo<ConvertSummaryFrm>([&](ConvertSummaryFrm& summary) {
            for (int i = 0; i < summary.problemList()->count(); ++i)
                listed.append(summary.problemList()->item(i)->text());
            if (auto* label = summary.findChild<QLabel*>(QStringLiteral("lblSummary")))
                summaryText = label->text();
            if (auto* chosen = summary.findChild<QPushButton*>(button))
                chosen->click();
            return summary.result();
        });
        form().OpenDatabaseFile(archive);
        // No answer left pending shows that both the save dialog and the summary were shown.
        QCOMPARE(m_dialogs->pending(), 0);
        if (damaged) {
            QCOMPARE(listed.mid(0, 2),
                     (QStringList{QStringLiteral("Frames: 20 rows could not be read"),
                                  QStringLiteral("Frames: page 9 of the file, one of its data pages, is damaged or missing")}));
            // Only the start of libmdb's own text is fixed, since the rest comes from the library.
            QVERIFY2(listed.value(2).startsWith(QLatin1String("Frames: libmdb reports \"warning: page 9")),
                     qPrintable(listed.value(2)));
            QCOMPARE(summaryText, QStringLiteral("\"Archive.MDB\" is damaged: 0 of its 3 rolls and 20 of its 54 frames "
                                                 "could not be read or break the rules of a Rollkeeper database, and "
                                                 "cannot be converted:"));
        } else {
            QCOMPARE(listed, QStringList{QStringLiteral("Frames, row 4 (roll 9, frame 1): the file holds no roll 9")});
        }
        // With nothing converted there is neither a file at the chosen path nor a view.
        QCOMPARE(QFileInfo::exists(m_answer), !stored.isEmpty());
        QCOMPARE(form().childWindows().count(), stored.isEmpty() ? 0 : 1);
        if (!stored.isEmpty())
            QCOMPARE(rktest::storedNumbers(m_answer), stored);
    }

    void archivesThatCannotBeConvertedSayWhy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("says");
        File password = standard();
        password.Password = QStringLiteral("pw");
        File noFrames = standard();
        noFrames.Tables.removeLast();
        QTest::newRow("password") << WriteFile(password) << "is protected by a password";
        QTest::newRow("no Frames") << WriteFile(noFrames) << "has no table \"Frames\"";
        QTest::newRow("not Access") << QByteArray("\x00\x01\x00\x00Standard Jet DB\0\0\0\0\0", 24)
                                    << "is not an Access 97, 2000 or 2002 database";
    }
    void archivesThatCannotBeConvertedSayWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        // Written under a lower-case .mdb name, unlike writeArchive's Archive.MDB.
        const QString archive = m_store->path(QStringLiteral("Archive.mdb"));
        rktest::writeFile(archive, content);
        CaughtMessages messages;
        // The save answer is set up even for archives that fail, because an answer no dialog takes
        // fails the test.
        expectSaveDialog();
        QVERIFY(!form().OpenDatabaseFile(archive));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.at(0).contains(says), qPrintable(messages.texts.at(0)));
        QCOMPARE(messages.icons, QList<MessageIcon>{MessageIcon::Error});
        // Failing archives leave no new database file behind and open no view.
        QVERIFY(!QFileInfo::exists(m_answer));
        QCOMPARE(form().childWindows().count(), 0);
    }

    // Cancelling the save dialog converts nothing; an existing file is replaced only
    // when the user says so.
    void cancelAndOverwriteAreTheUsersChoice()
    {
        const QString archive = writeArchive(standard());
        // An empty answer cancels the save dialog, so nothing is converted and no view opens.
        m_answer.clear();
        CaughtMessages none;
        expectSaveDialog();
        QVERIFY(!form().OpenDatabaseFile(archive));
        QCOMPARE(form().childWindows().count(), 0);

        m_answer = m_store->path(QStringLiteral("Archive.rkdb"));
        // A file already at the chosen path, holding bytes the test can recognise.
        rktest::writeFile(m_answer, "mine");
        // Answers No to the one question, about replacing the file, which then keeps its bytes.
        CaughtMessages no(false);
        expectSaveDialog();
        QVERIFY(!form().OpenDatabaseFile(archive));
        QCOMPARE(no.texts.size(), 1);
        QCOMPARE(rktest::readFile(m_answer), QByteArray("mine"));

        // Answers Yes, so the same file is replaced by the converted database; each conversion
        // needs its own save answer.
        CaughtMessages yes(true);
        expectSaveDialog();
        QVERIFY(form().OpenDatabaseFile(archive));
        QCOMPARE(rktest::storedNumbers(m_answer), QStringLiteral("1:1-2 2:1 7:"));
    }
};

QTEST_MAIN(ArchiveConversionTest)
#include "ArchiveConversionTest.moc"
