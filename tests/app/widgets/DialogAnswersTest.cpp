// Dialog answers that tests set: taken in turn by the dialogs the program runs, and a
// dialog asked without an answer, or an answer no dialog took, is a failure, never a
// modal dialog waiting for a user.

#include "app/widgets/FileDialogRunner.h"
#include "app/widgets/MessageBox.h"

#include <QDialog>
#include <QFileDialog>
#include <QtTest>

// Qt Test runs each private slot below as one test case; QTEST_MAIN at the end builds the program
// that runs them.
class DialogAnswersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Answers are queued in the order they are set, and each run of a dialog takes the next one.
    // Here the four runs take the file answer, then the plain dialog answer, then the empty file
    // names, then the QFileDialog class answer.
    void answersAreTakenInTurnAndSeeTheDialog()
    {
        QStringList problems;
        // Problems go to this list instead of failing at once, so each test can compare the full
        // list at its end.
        DialogAnswers answers([&](const QString& problem) { problems << problem; });
        QString seen;
        answers.setNextFileAnswer([&](QFileDialog& dialog) {
            seen = dialog.objectName();
            // The filter is taken from the dialog itself, so the check on NameFilter below shows
            // that what the answer returns comes back from RunFileDialog unchanged.
            return FileDialogChoice{{QStringLiteral("/tmp/a.sdf")}, dialog.nameFilters().constFirst()};
        });
        answers.setNextAnswer([](QDialog& dialog) {
            dialog.setWindowTitle(QStringLiteral("answered"));
            return int(QDialog::Accepted);
        });
        // Answering with an empty list makes the third run give no files, which is how a cancelled
        // file dialog looks.
        answers.setNextFileNames({});
        // An answer to a class gets the dialog as such.
        answers.setNextAnswerTo<QFileDialog>([](QFileDialog& dialog) {
            dialog.setDefaultSuffix(QStringLiteral("sdf"));
            return int(QDialog::Accepted);
        });

        QFileDialog file;
        file.setObjectName(QStringLiteral("dlgOpen"));
        file.setNameFilter(QStringLiteral("SoftTALK files (*.sdf)"));
        const FileDialogChoice chosen = RunFileDialog(file);
        QCOMPARE(seen, QStringLiteral("dlgOpen"));
        QCOMPARE(chosen.Files, QStringList{QStringLiteral("/tmp/a.sdf")});
        QCOMPARE(chosen.NameFilter, QStringLiteral("SoftTALK files (*.sdf)"));
        QDialog edit;
        QCOMPARE(RunDialog(edit), int(QDialog::Accepted));
        QCOMPARE(edit.windowTitle(), QStringLiteral("answered"));
        QVERIFY(RunFileDialog(file).Files.isEmpty());
        // A QFileDialog run through RunDialog takes the answer set for its class. The answer sets
        // the suffix, which the next check reads back.
        QCOMPARE(RunDialog(file), int(QDialog::Accepted));
        QCOMPARE(file.defaultSuffix(), QStringLiteral("sdf"));
        // Zero pending means all four answers were taken. An answer still queued would be reported
        // as a problem, as the "answer left over" row shows.
        QCOMPARE(answers.pending(), 0);
        // A dialog that is answered is never shown.
        QVERIFY(!file.isVisible() && !edit.isVisible());
        QCOMPARE(problems, QStringList());
    }

    // Each row sets at most one answer and runs at most one dialog, and must produce exactly the
    // row's problem text.
    void whatIsNotAnsweredFails_data()
    {
        QTest::addColumn<int>("answered");  // 0: nothing, 1: a dialog, 2: a file dialog, 3: a QFileDialog run as a dialog
        QTest::addColumn<int>("asked");     // the same
        QTest::addColumn<QString>("problem");
        QTest::newRow("answer left over") << 1 << 0 << "1 dialog answer(s) set but no dialog asked for them";
        QTest::newRow("dialog not answered") << 0 << 1 << "The dialog \"Edit\" (dlgEdit) was run without an answer";
        QTest::newRow("file dialog not answered")
            << 0 << 2 << "The dialog \"Open\" (dlgOpen) was run without an answer";
        QTest::newRow("file dialog where a dialog was answered")
            << 1 << 2 << "The dialog \"Open\" (dlgOpen) was run where another dialog was answered";
        QTest::newRow("dialog where a file dialog was answered")
            << 2 << 1 << "The dialog \"Edit\" (dlgEdit) was run where a file dialog was answered";
        QTest::newRow("dialog of another class")
            << 3 << 1 << "The dialog \"Edit\" (dlgEdit) was run where a QFileDialog was answered";
    }
    void whatIsNotAnsweredFails()
    {
        QFETCH(int, answered);
        QFETCH(int, asked);
        QFETCH(QString, problem);
        QStringList problems;
        // Stays false in every row: an answer set for another kind of dialog is not called.
        bool answerRan = false;
        {
            // The answers live inside this block, so they are destroyed before the checks below.
            // That is when a left-over answer gets reported.
            DialogAnswers answers([&](const QString& text) { problems << text; });
            if (answered == 1)
                answers.setNextAnswer([&](QDialog&) {
                    answerRan = true;
                    return int(QDialog::Accepted);
                });
            if (answered == 2)
                answers.setNextFileAnswer([&](QFileDialog&) {
                    answerRan = true;
                    return FileDialogChoice{{QStringLiteral("/tmp/a")}, {}};
                });
            if (answered == 3)
                answers.setNextAnswerTo<QFileDialog>([&](QFileDialog&) {
                    answerRan = true;
                    return int(QDialog::Accepted);
                });
            QDialog edit;
            edit.setObjectName(QStringLiteral("dlgEdit"));
            edit.setWindowTitle(QStringLiteral("Edit"));
            QFileDialog file;
            file.setObjectName(QStringLiteral("dlgOpen"));
            file.setWindowTitle(QStringLiteral("Open"));
            // Cancelled at once, never shown.
            if (asked == 1)
                QCOMPARE(RunDialog(edit), int(QDialog::Rejected));
            if (asked == 2)
                QVERIFY(RunFileDialog(file).Files.isEmpty());
            QVERIFY(!edit.isVisible() && !file.isVisible());
        }
        // A skipped answer is not run, even after the mismatch.
        QVERIFY(!answerRan);
        // Exactly one text: a mismatched run does not also report the skipped answer as left over.
        QCOMPARE(problems, QStringList{problem});
    }

    // A helper's own answers take over while it runs and hand back to the test's.
    void theLatestAnswersAnswerAndTheEarlierComeBack()
    {
        QStringList problems;
        const auto collect = [&](const QString& text) { problems << text; };
        // The inner answers are created later; while they live they answer, and once they are
        // destroyed the outer answer is used again.
        DialogAnswers outer(collect);
        outer.setNextAnswer([](QDialog&) { return int(QDialog::Rejected); });
        {
            DialogAnswers inner(collect);
            inner.setNextAnswer([](QDialog&) { return int(QDialog::Accepted); });
            QDialog dialog;
            QCOMPARE(RunDialog(dialog), int(QDialog::Accepted));
        }
        QDialog dialog;
        QCOMPARE(RunDialog(dialog), int(QDialog::Rejected));
        // Each of the two answers was taken, so neither object reports anything when it is
        // destroyed.
        QCOMPARE(problems, QStringList());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(DialogAnswersTest)
#include "DialogAnswersTest.moc"
