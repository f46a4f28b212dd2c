// The statistics window over a database view of a file with known counts: the table of
// each statistic, the filter bar, the rolls and frames behind a bar held in the view's
// lists (and the view's editing and current rows meanwhile), the files it writes read
// back, printing, and reading the file again after it changed.

#include "AppTestSupport.h"

#include "DbFixture.h"
#include "RollSets.h"

#include "app/MainFrm.h"
#include "app/stats/StatsChartView.h"
#include "app/stats/StatsFrm.h"
#include "app/views/BaseView.h"
#include "app/widgets/DbLineEdit.h"
#include "app/widgets/MessageBox.h"
#include "db/Columns.h"
#include "db/Database.h"
#include "settings/Settings.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Builds one stored frame. Shutter speed and maximum aperture are the same on every frame, so only
// focal length, aperture and lens differ between the archive's frames, and those are the fields
// the frame statistics below count.
StoredFrame frame(int roll, int number, const char* focal, const char* aperture, const char* lens)
{
    StoredFrame made;
    made.RollNumber = roll;
    made.FrameNumber = number;
    made.Focal = QString::fromUtf8(focal);
    made.Aperture = QString::fromUtf8(aperture);
    made.Lens = QString::fromUtf8(lens);
    made.ShutterSpeed = QStringLiteral("1/125");
    made.MaxAperture = QStringLiteral("f1.4");
    return made;
}

// ISO is fixed at 100. Number, photographer, camera and date vary, and those are what the filter
// bar selects by.
StoredRoll roll(int number, const char* photographer, const char* camera, QDate date)
{
    StoredRoll made;
    made.RollNumber = number;
    made.Photographer = QString::fromUtf8(photographer);
    made.CameraType = QString::fromUtf8(camera);
    made.ISO = QStringLiteral("100");
    made.Date = date;
    return made;
}

// Roll 1 (2001, Ann, F100): 50, 28 and 28 mm on the zoom. Roll 2 (2002, Bob, F100): the
// 50mm lens twice and a frame the camera could not read. Roll 3 (2002, Ann, F90X): 35 mm
// twice.
QList<rktest::RollRows> archive()
{
    // Every expected count in the tests comes from these rows. Frames per year is 2001=3 (roll 1's
    // three frames) and 2002=5 (roll 2's three plus roll 3's two). Focal lengths are 28mm=2 (roll
    // 1, frames 2 and 3), 35mm=2 (roll 3), 50mm=3 (roll 1 frame 1, roll 2 frames 1 and 2) and -=1.
    return {
        {roll(1, "Ann", "F100", QDate(2001, 5, 10)),
         {frame(1, 1, "50mm", "f5.6", "28-105mm"), frame(1, 2, "28mm", "f4", "28-105mm"),
          frame(1, 3, "28mm", "f3.5", "28-105mm")}},
        {roll(2, "Bob", "F100", QDate(2002, 1, 20)),
         {frame(2, 1, "50mm", "f1.4", "50mm"), frame(2, 2, "50mm", "f2", "50mm"), frame(2, 3, "-", "UNKNOWN", "-")}},
        {roll(3, "Ann", "F90X", QDate(2002, 3, 1)), {frame(3, 1, "35mm", "f8", ""), frame(3, 2, "35mm", "f8", "")}},
    };
}

// Finds a descendant by object name. qFatal ends the whole run with the missing name rather than
// handing a null pointer to the caller, so a renamed control fails loudly and by name.
template <class T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1StringView(name));
    if (found == nullptr)
        qFatal("no %s", name);
    return found;
}

// The table as "label=count" texts, as a screen reader reads it.
QString tableText(StatsFrm* window)
{
    // Column 0 is the label and column 1 the count, read in model order, so the expected strings
    // fix the order of the bins as well as their counts. An empty model gives an empty string.
    const QAbstractItemModel* model = child<QTableView>(window, "tblValues")->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + QLatin1Char('=') + model->index(row, 1).data().toString();
    return rows.join(QLatin1Char(' '));
}

QString listColumn(QTreeView* list)
{
    // First-column texts of every row joined by spaces; for the rolls list these are roll numbers
    // such as "1 2 3".
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data().toString();
    return texts.join(QLatin1Char(' '));
}

int binOf(const StatsFrm* window, const QString& label)
{
    // Returns the index of the first bin with this label, or -1 if there is none; the chart's
    // binRect is addressed by this index.
    const QList<StatsBin>& bins = window->distribution().Bins;
    for (qsizetype i = 0; i < bins.size(); ++i) {
        if (bins[i].Label == label)
            return int(i);
    }
    return -1;
}

}  // namespace

class StatsFrmTest : public QObject
{
    Q_OBJECT

private:
    // Made first in init and reset last in cleanup: the form is built on its settings and the
    // database file lives under its path.
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TMainForm> m_form;
    QString m_file;
    // Neither window is owned here; both belong to the form's windows. They are cleared in
    // cleanup, and a test that closes the view sets m_view to null itself so cleanup does not
    // touch it.
    TBaseView* m_view = nullptr;
    StatsFrm* m_window = nullptr;

    // Clicks the middle of a bin as the user clicks a bar.
    void clickBin(const QString& label)
    {
        auto* chart = child<StatsChartView>(m_window, "chtStatistic");
        const int bin = binOf(m_window, label);
        // A failed check inside this helper returns from the helper only; the calling test is
        // already marked failed but keeps running.
        QVERIFY2(bin >= 0, qPrintable(label));
        // Painted synchronously first, so the bin rectangle is read for the statistic now shown
        // before the click lands on its centre.
        chart->repaint();
        const QRectF rect = chart->chart().binRect(bin);
        QVERIFY(!rect.isEmpty());
        QTest::mouseClick(chart, Qt::LeftButton, {}, rect.center().toPoint());
    }

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TempSettings>();
        // With these confirmations off, moving to another roll after an edit saves without a
        // question box. The editing steps in the bar test depend on that.
        m_store->settings().writeConfirmRollChange(false);
        m_store->settings().writeConfirmFrameChange(false);
        m_form = std::make_unique<TMainForm>(m_store->settings());
        m_form->setDemoPort(QStringLiteral("/dev/null"));
        m_file = m_store->path(QStringLiteral("stats.rkdb"));
        // A fresh file for every test, because some tests add rolls or change a photographer and
        // the expected counts assume the archive unchanged.
        rktest::createDatabase(m_file, archive());
        QVERIFY(m_form->OpenDatabaseFile(m_file));
        m_view = qobject_cast<TBaseView*>(m_form->childWindows().windows().last());
        QVERIFY(m_view != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        // Opened as the user opens it: Tools > Statistics on the active view.
        m_form->SetActiveChild(m_view);
        m_form->findChild<QAction*>(QStringLiteral("mmiStatistics"))->trigger();
        m_window = m_view->statisticsWindow();
        QVERIFY(m_window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        // Waits for any add still running, as started by the add test, to end before the form is
        // destroyed.
        if (m_view != nullptr)
            QTRY_VERIFY(!m_view->Adding());
        // The form goes first and the store after, the reverse of the order init made them in.
        m_form.reset();
        m_store.reset();
        m_view = nullptr;
        m_window = nullptr;
    }

    void tableShowsEachStatisticsCounts_data()
    {
        QTest::addColumn<Statistic>("statistic");
        QTest::addColumn<QString>("expected");
        // Rolls per year: roll 1 in 2001, rolls 2 and 3 in 2002. Frames per roll: roll 3 has 2
        // frames, rolls 1 and 2 have 3 each, hence 2=1 3=2. Roll 3's frames, with an empty lens,
        // are expected under "(none)".
        QTest::newRow("rolls per year") << Statistic::RollsPerYear << "2001=1 2002=2";
        QTest::newRow("frames per year") << Statistic::FramesPerYear << "2001=3 2002=5";
        QTest::newRow("focal lengths") << Statistic::FocalLength << "28mm=2 35mm=2 50mm=3 -=1";
        QTest::newRow("apertures") << Statistic::Aperture << "f1.4=1 f2=1 f3.5=1 f4=1 f5.6=1 f8=2 UNKNOWN=1";
        QTest::newRow("frames per lens") << Statistic::FramesPerLens << "28-105mm=3 50mm=2 (none)=2 -=1";
        QTest::newRow("frames per roll") << Statistic::FramesPerRoll << "2=1 3=2";
    }
    void tableShowsEachStatisticsCounts()
    {
        QFETCH(Statistic, statistic);
        QFETCH(QString, expected);
        auto* list = child<QListWidget>(m_window, "lstStatistics");
        // The list row is the statistic's position in AllStatistics, so the list must be filled in
        // that order. A statistic missing from AllStatistics gives a row one past the end.
        const int row = int(std::find(AllStatistics.begin(), AllStatistics.end(), statistic) - AllStatistics.begin());
        list->setCurrentRow(row);
        QCOMPARE(m_window->statistic(), statistic);
        QCOMPARE(tableText(m_window), expected);
        QCOMPARE(list->currentItem()->text(), StatisticTitle(statistic));
    }

    void tableModelIsSound()
    {
        auto* model = child<QTableView>(m_window, "tblValues")->model();
        // The tester checks the model's signals and data for as long as it lives. Switching
        // through every statistic drives each model change under its checks, and any violation is
        // reported as a test failure.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (Statistic statistic : AllStatistics)
            m_window->setStatistic(statistic);
    }

    void everyControlIsNamedForAutomationAndScreenReaders()
    {
        for (QWidget* widget : m_window->findChildren<QWidget*>()) {
            // A combo box's or a date's popup is a window of its own, the control's.
            if (widget->focusPolicy() == Qt::NoFocus || widget->window() != m_window
                || widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // The parts Qt builds inside a control (a spin box's line edit) are the control's.
            if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) || qobject_cast<QComboBox*>(widget->parentWidget())
                || widget->parentWidget()->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Each remaining control needs an object name for automation and an accessible name
            // for screen readers. The failure message gives the class or the object name.
            QVERIFY2(!widget->objectName().isEmpty(), widget->metaObject()->className());
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
    }

    void filterBarChangesTheCounts()
    {
        m_window->setStatistic(Statistic::FramesPerYear);
        auto* camera = child<QComboBox>(m_window, "cbCamera");
        QCOMPARE(camera->itemText(1), QStringLiteral("F100"));
        // Only roll 3 was taken with the F90X: its two 2002 frames.
        camera->setCurrentIndex(camera->findText(QStringLiteral("F90X")));
        QCOMPARE(tableText(m_window), QStringLiteral("2002=2"));
        // Entry 0 is the unfiltered choice, since the first camera name sits at index 1.
        camera->setCurrentIndex(0);
        child<QCheckBox>(m_window, "chkFrom")->setChecked(true);
        // From 2002-01-01 onward roll 1 (2001) drops out, leaving rolls 2 and 3: 2002=5.
        child<QDateEdit>(m_window, "dtFrom")->setDate(QDate(2002, 1, 1));
        QCOMPARE(tableText(m_window), QStringLiteral("2002=5"));
        auto* photographer = child<QComboBox>(m_window, "cbPhotographer");
        // With Ann added to the date filter only roll 3 is left, since roll 1 is Ann's but from
        // 2001.
        photographer->setCurrentIndex(photographer->findText(QStringLiteral("Ann")));
        QCOMPARE(tableText(m_window), QStringLiteral("2002=2"));
        // The reset clears camera, date and photographer together, back to the full archive.
        child<QPushButton>(m_window, "btnResetFilter")->click();
        QCOMPARE(tableText(m_window), QStringLiteral("2001=3 2002=5"));
        auto* lens = child<QComboBox>(m_window, "cbLens");
        // The 50mm lens is on roll 2's frames 1 and 2 only.
        lens->setCurrentIndex(lens->findText(QStringLiteral("50mm")));
        QCOMPARE(tableText(m_window), QStringLiteral("2002=2"));
        lens->setCurrentIndex(0);
        // Last roll 1 keeps roll 1's three frames. A first roll of 2 then leaves an empty range
        // and an empty table.
        child<QSpinBox>(m_window, "spnLastRoll")->setValue(1);
        QCOMPARE(tableText(m_window), QStringLiteral("2001=3"));
        child<QSpinBox>(m_window, "spnFirstRoll")->setValue(2);
        QCOMPARE(tableText(m_window), QString());
    }

    void clickOnABarHoldsTheListsToItsRowsUntilCleared()
    {
        auto* rolls = child<QTreeView>(m_view, "lvRolls");
        auto* frames = child<QTreeView>(m_view, "lvFrames");
        m_window->setStatistic(Statistic::FocalLength);
        // 28mm is on roll 1's frames 2 and 3 only, so the lists shrink to roll 1 and those two
        // frames.
        clickBin(QStringLiteral("28mm"));
        QVERIFY(m_view->ShowsOnlySomeRows());
        QCOMPARE(listColumn(rolls), QStringLiteral("1"));
        QCOMPARE(listColumn(frames), QStringLiteral("2 3"));
        QCOMPARE(m_view->database().rolls().field(ColumnName(RollColumn::RollNumber)).asInteger(), 1);
        // The first frame shown became current, and the list shows it selected.
        QCOMPARE(m_view->database().frames().field(ColumnName(FrameColumn::FrameNumber)).asInteger(), 2);
        QCOMPARE(frames->currentIndex().row(), 0);
        QVERIFY(child<QWidget>(m_view, "pnlShownRows")->isVisibleTo(m_view));

        // Another bar: the current roll, hidden now, gives way to the first one shown.
        clickBin(QStringLiteral("50mm"));
        QCOMPARE(listColumn(rolls), QStringLiteral("1 2"));
        rolls->setCurrentIndex(rolls->model()->index(1, 0));
        QCOMPARE(m_view->database().rolls().field(ColumnName(RollColumn::RollNumber)).asInteger(), 2);
        QCOMPARE(listColumn(frames), QStringLiteral("1 2"));

        // Editing goes on: the photographer typed is saved when the user moves on.
        auto* photographer = child<DbLineEdit>(m_view, "dbePhotographer");
        photographer->setFocus();
        // Selecting all first makes the typed text replace the photographer rather than add to it.
        photographer->selectAll();
        QTest::keyClicks(photographer, QStringLiteral("Cleo"));
        rolls->setFocus();
        // Focus leaves the edit and the roll changes, which saves the edit without asking because
        // confirmations are off.
        rolls->setCurrentIndex(rolls->model()->index(0, 0));
        QCOMPARE(m_view->database().rolls().field(ColumnName(RollColumn::RollNumber)).asInteger(), 1);
        QCOMPARE(rolls->model()->index(1, 1).data().toString(), QStringLiteral("Cleo"));
        // ... and the window counts it once it read the file again.
        QTRY_VERIFY(m_window->stats().photographers().contains(QStringLiteral("Cleo")));

        // Cleared from the view's bar: every row again, the current roll kept.
        child<QToolButton>(m_view, "btnShowAllRows")->click();
        QVERIFY(!m_view->ShowsOnlySomeRows());
        QCOMPARE(listColumn(rolls), QStringLiteral("1 2 3"));
        // Roll 1 stayed current, so its three frames show once the hold is cleared.
        QCOMPARE(listColumn(frames), QStringLiteral("1 2 3"));
        QCOMPARE(rolls->currentIndex().row(), 0);
        QVERIFY(!child<QWidget>(m_view, "pnlShownRows")->isVisibleTo(m_view));

        // And from the window.
        clickBin(QStringLiteral("35mm"));
        QCOMPARE(listColumn(rolls), QStringLiteral("3"));
        child<QPushButton>(m_window, "btnShowAll")->click();
        QCOMPARE(listColumn(rolls), QStringLiteral("1 2 3"));
        QCOMPARE(m_view->database().rolls().field(ColumnName(RollColumn::RollNumber)).asInteger(), 3);
    }

    void anAddIsCountedAfterTheFileIsReadAgain()
    {
        m_window->setStatistic(Statistic::RollsPerYear);
        QCOMPARE(m_window->distribution().total(), 3);
        // Rolls per year goes from 3 to 4, so the helper's set must add exactly one roll.
        m_view->AddRollSet(rktest::makeRollSet({{10, 4}}), -1, -1);
        // Counted only after the window reads the file again; the chosen statistic survives that
        // reading.
        QTRY_COMPARE(m_window->distribution().total(), 4);
        QCOMPARE(m_window->statistic(), Statistic::RollsPerYear);
    }

    void chartAndTableAreSavedAndReadBack()
    {
        m_window->setStatistic(Statistic::FocalLength);
        const QString png = m_store->path(QStringLiteral("focal.png"));
        const QString svg = m_store->path(QStringLiteral("focal.svg"));
        const QString csv = m_store->path(QStringLiteral("focal.csv"));
        // Through the save dialog, as the user names the file.
        QStringList offered;
        DialogAnswers answers;
        // Answers both file dialogs in the order the buttons open them. The table dialog gets the
        // CSV name, any other the PNG name, each with its first name filter. The recorded dialog
        // names show which button opened which dialog.
        const auto choose = [&](QFileDialog& dialog) -> FileDialogChoice {
            offered << dialog.objectName();
            const QString chosen = dialog.objectName() == QLatin1String("dlgSaveTable") ? csv : png;
            return {{chosen}, dialog.nameFilters().constFirst()};
        };
        answers.setNextFileAnswer(choose);
        answers.setNextFileAnswer(choose);
        child<QPushButton>(m_window, "btnSaveChart")->click();
        child<QPushButton>(m_window, "btnSaveTable")->click();
        QCOMPARE(offered, (QStringList{QStringLiteral("dlgSaveChart"), QStringLiteral("dlgSaveTable")}));
        // The SVG is written straight to a path, without a dialog.
        QVERIFY(m_window->saveChart(svg));

        const QImage picture(png);
        // The picture is saved at twice the chart widget's size in both dimensions.
        QCOMPARE(picture.size(), child<StatsChartView>(m_window, "chtStatistic")->size() * 2);

        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svgFile);
        QStringList texts;
        while (!xml.atEnd()) {
            // Gathers the text of every text element, including nested children, trimmed, so split
            // or indented labels still compare equal.
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        for (const char* label : {"Focal lengths", "28mm", "35mm", "50mm", "-"})
            QVERIFY2(texts.contains(QLatin1String(label)), label);

        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        // A header row, then one row per bin in table order, with CRLF line ends.
        QCOMPARE(QString::fromUtf8(csvFile.readAll()),
                 QStringLiteral("Focal lengths,Frames\r\n28mm,2\r\n35mm,2\r\n50mm,3\r\n-,1\r\n"));
    }

    void noOutputReplacesTheOpenDatabase()
    {
        // An unreadable file yields empty bytes, and the later open check then fails the test.
        const QByteArray before = [&] {
            QFile file(m_file);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        CaughtMessages messages;
        // Both writes are refused: the table onto the open database file, and the chart onto a
        // name next to it with "-wal" appended. Each refusal shows one message, and the first
        // message names the file. The bytes stay as they were.
        QVERIFY(!m_window->saveTable(m_file));
        QVERIFY(!m_window->saveChart(m_file + QStringLiteral("-wal")));
        QCOMPARE(messages.texts.size(), 2);
        QVERIFY2(messages.texts.constFirst().contains(QFileInfo(m_file).fileName()), qPrintable(messages.texts.constFirst()));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void printsThroughThePrintDialog()
    {
        const QString pdf = m_store->path(QStringLiteral("printed.pdf"));
        TestDialogAnswers answers;
        answers.setNextPrintToPdf(pdf);
        child<QPushButton>(m_window, "btnPrint")->click();
        // No answer is left queued, so the print dialog was shown and answered; the PDF's first
        // five bytes are the "%PDF-" signature.
        QCOMPARE(answers.pending(), 0);
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == "%PDF-");
        // A cancelled dialog prints nothing.
        answers.setNextPrint([](QPrinter&) { return false; });
        // The answer returns false like a cancelled dialog, and print reports false.
        QVERIFY(!m_window->print());
        QCOMPARE(answers.pending(), 0);
    }

    void windowGoesWithItsView()
    {
        // The guarded pointer turns null once the window is deleted. The deletion can come later
        // from the event loop, hence the polling, and m_view is cleared so cleanup skips the
        // closed view.
        QPointer<StatsFrm> window(m_window);
        m_view->close();
        QTRY_VERIFY(window.isNull());
        m_view = nullptr;
    }
};

QTEST_MAIN(StatsFrmTest)
#include "StatsFrmTest.moc"
