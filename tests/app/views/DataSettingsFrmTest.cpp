// The shooting data settings window against the simulated camera: the status of the
// data memory, the settings it allows to change, applying them and the delete.

#include "CameraWindowTestSupport.h"

#include "app/views/DataSettingsFrm.h"
#include "sim/MemoryImage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Expected message texts, compared word for word with what the fixture's message recorder
// captured; kNoCamera appears once for each failed read attempt.
const QString kNoCamera =
    QStringLiteral("Camera did not return expected data or no camera attached");
// The delete asks this first and kReallyReally second; declining either one stops the delete
// before anything goes to the camera, as declinedConfirmationSendsNothing checks.
const QString kReally = QStringLiteral("Do you REALLY want to delete shooting data?");
const QString kReallyReally = QStringLiteral("Do you REALLY REALLY want to delete shooting data?");

// What the window shows: the two lists' texts, the box, the status, and whether the
// settings can be changed (the three controls, Apply and its menu item agree).
struct Shown
{
    // Current text of cbDS1, which is empty when the list has no selection (index -1).
    QString memoryFull;
    bool record = false;
    QString mode;
    QString status;
    // True only when cbDS1, cbDS2, cbDS3 and Apply are all enabled and the Apply menu item is
    // visible; ShownBy turns any disagreement into a sentinel.
    bool editable = false;

    // Defaulted equality compares all five fields, which is what QCOMPARE uses on Shown values.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// QCOMPARE calls this overload to print both sides when a comparison of Shown fails, so a mismatch
// shows every field instead of only failing.
char* toString(const Shown& shown)
{
    // Each arg call fills the lowest remaining markers: the first fills %1, the int fills %2, the
    // two-string call fills %3 and %4, and the last fills %5, giving e.g. {"Stop shooting", 1,
    // "Simple mode", "Shooting data not present", editable}.
    return QTest::toString(QStringLiteral("{\"%1\", %2, \"%3\", \"%4\", %5}")
                               .arg(shown.memoryFull)
                               .arg(int(shown.record))
                               .arg(shown.mode, shown.status)
                               .arg(QLatin1String(shown.editable ? "editable" : "locked")));
}

// Reads the window's state only through object names, so renaming a control in the form breaks
// these lookups.
Shown ShownBy(const TDataSettings& window)
{
    const auto* ds1 = window.findChild<QComboBox*>(QStringLiteral("cbDS1"));
    const auto* ds2 = window.findChild<QCheckBox*>(QStringLiteral("cbDS2"));
    const auto* ds3 = window.findChild<QComboBox*>(QStringLiteral("cbDS3"));
    const auto* apply = window.findChild<QPushButton*>(QStringLiteral("btnApplyDS"));
    const auto* applyItem = window.findChild<QAction*>(QStringLiteral("pmiApplyDS"));
    // cbDS1 sets the reference value. The other two controls and Apply must match its enabled
    // state, and the menu item must match it by visibility rather than by enabled state.
    const bool editable = ds1->isEnabled();
    if (ds2->isEnabled() != editable || ds3->isEnabled() != editable
        || apply->isEnabled() != editable || applyItem->isVisible() != editable)
        return Shown{QStringLiteral("controls disagree"), false, {}, {}, false};
    return Shown{ds1->currentText(), ds2->isChecked(), ds3->currentText(),
                 window.findChild<QLabel*>(QStringLiteral("lblShootingData"))->text(), editable};
}

// Starts from WithRolls for the given frame counts and detail flag and only overrides FilmLoaded.
// It defaults to false, so the camera holds data without film unless a test asks otherwise.
F100SimOptions Holding(std::initializer_list<int> frameCounts, bool detailed,
                       bool filmLoaded = false)
{
    F100SimOptions options = WithRolls(frameCounts, detailed);
    options.FilmLoaded = filmLoaded;
    return options;
}

}  // namespace

// QFETCH and addColumn need these types registered to carry them in data rows.
Q_DECLARE_METATYPE(F100SimOptions)
Q_DECLARE_METATYPE(Shown)

class DataSettingsFrmTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusAndEditing_data();
    void statusAndEditing();
    void noCameraOffersRetryAndIgnoreLeavesTheControlsEmpty();
    void applyWritesTheControlsOfEachAttempt();
    void declinedConfirmationSendsNothing_data();
    void declinedConfirmationSendsNothing();
    void deleteThenReadsAgain();
    void refusedDeleteLocksTheSettings();
    void labelTogglesTheBoxOnlyWhileEnabled();
    void anotherLanguageKeepsWhatIsShown();
    void helpOpensItsPage();
};

void DataSettingsFrmTest::statusAndEditing_data()
{
    QTest::addColumn<F100SimOptions>("options");
    QTest::addColumn<Shown>("shown");
    F100SimOptions sizeFails;
    sizeFails.Rolls = {TSimRoll{1, 36, 100}};
    sizeFails.Fault = TSimFault{ESimFault::ErrorStatus, "OQ", 0, 0};
    // Empty memory with a settings byte that brings both lists up on their other choice, while the
    // box stays checked.
    F100SimOptions simpleEmpty;
    simpleEmpty.DataSettings = 0x02;  // stop shooting, recording, simple mode
    simpleEmpty.Detailed = false;

    // Default options: memory is empty, so the window shows its defaults and allows editing. In
    // every row below that holds data, the settings are locked.
    QTest::newRow("empty memory") << F100SimOptions{}
                                  << Shown{"Delete old data", true, "Detailed mode",
                                           "Shooting data not present", true};
    QTest::newRow("empty, stop shooting, simple")
        << simpleEmpty
        << Shown{"Stop shooting", true, "Simple mode", "Shooting data not present", true};
    QTest::newRow("size 473: 1 roll of 36 detailed")
        << Holding({36}, true)
        << Shown{"Delete old data", true, "Detailed mode",
                 "Shooting data present (1 roll, 36 frames)", false};
    // Singular wording: one roll and one frame give "1 roll, 1 frame", not "1 rolls, 1 frames".
    QTest::newRow("size 10: 1 roll of 1 simple")
        << Holding({1}, false)
        << Shown{"Delete old data", true, "Simple mode", "Shooting data present (1 roll, 1 frame)",
                 false};
    // A roll with zero frames gives "no frames recorded" rather than "1 roll, 0 frames".
    QTest::newRow("size 5: a roll without frames")
        << Holding({0}, true)
        << Shown{"Delete old data", true, "Detailed mode",
                 "Shooting data present (no frames recorded)", false};
    // Frames are summed over all rolls: 36 + 36 = 72.
    QTest::newRow("size 946: 2 rolls of 36 detailed")
        << Holding({36, 36}, true)
        << Shown{"Delete old data", true, "Detailed mode",
                 "Shooting data present (2 rolls, 72 frames)", false};
    QTest::newRow("size read fails")
        << sizeFails
        << Shown{"Delete old data", true, "Detailed mode", "Shooting data present", false};
}

void DataSettingsFrmTest::statusAndEditing()
{
    QFETCH(F100SimOptions, options);
    QFETCH(Shown, shown);
    CameraWindowFixture fixture(options);
    // Stops with the camera's error text if the simulator did not start, before any window is
    // built.
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    auto* window = new TDataSettings(fixture.form.get());
    QCOMPARE(ShownBy(*window), shown);
    QCOMPARE(fixture.messages.texts, QStringList());  // a failed size read is not shown
}

void DataSettingsFrmTest::noCameraOffersRetryAndIgnoreLeavesTheControlsEmpty()
{
    F100SimOptions silent;
    // The Silent fault makes the simulated camera give no answer.
    silent.Fault.Kind = ESimFault::Silent;
    CameraWindowFixture fixture(silent);
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    fixture.messages.answers = {true};  // Retry once, then Ignore
    auto* window = new TDataSettings(fixture.form.get());
    // Two messages, one for the first attempt and one for the single retry; the Ignore after the
    // second message ends the read.
    QCOMPARE(fixture.messages.texts, (QStringList{kNoCamera, kNoCamera}));
    // With two attempts and two "MQ" each, the count is 4. No "OQ" is sent in either attempt, so
    // each read stops before that step.
    QCOMPARE(fixture.camera.count("MQ"), 4);  // each attempt asks twice
    QCOMPARE(fixture.camera.count("OQ"), 0);
    // After Ignore, both lists have no selection and the box is unchecked, yet the controls stay
    // editable with the status "not present".
    QCOMPARE(ShownBy(*window),
             (Shown{QString(), false, QString(), "Shooting data not present", true}));
    // Index -1 tells "no selection" apart from an item whose text happens to be empty.
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("cbDS1"))->currentIndex(), -1);
}

void DataSettingsFrmTest::applyWritesTheControlsOfEachAttempt()
{
    CameraWindowFixture fixture;
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    auto* window = new TDataSettings(fixture.form.get());
    auto* ds1 = window->findChild<QComboBox*>(QStringLiteral("cbDS1"));
    auto* ds2 = window->findChild<QCheckBox*>(QStringLiteral("cbDS2"));
    auto* ds3 = window->findChild<QComboBox*>(QStringLiteral("cbDS3"));
    ds1->setCurrentIndex(1);  // stop shooting

    // The first attempt fails; meanwhile the user changes the other two and retries.
    fixture.camera.sim().setFault(TSimFault{ESimFault::ErrorStatus, "NP", 0, 0});
    // Runs as each message is shown. While the failure message is up it changes the other two
    // controls and clears the fault, so the stored values prove that the retry read the controls
    // again.
    fixture.messages.onMessage = [&](const QString& text) {
        if (text != QLatin1String("Data settings stored in camera")) {
            ds2->setChecked(false);
            ds3->setCurrentIndex(0);
            fixture.camera.sim().setFault({});
        }
    };
    // The single true answers the failure message with a retry.
    fixture.messages.answers = {true};
    window->findChild<QPushButton*>(QStringLiteral("btnApplyDS"))->click();
    QCOMPARE(fixture.messages.texts.count(), 2);
    QCOMPARE(fixture.messages.texts.at(1), QStringLiteral("Data settings stored in camera"));
    const TF100DataSettings stored = DecodeDataSettings(fixture.camera.sim().dataSettings());
    QCOMPARE(stored.MemoryFullAction, uint8_t(1));
    QCOMPARE(stored.RecordShootingData, uint8_t(0));
    QCOMPARE(stored.RecordingMode, uint8_t(0));
    QCOMPARE(stored.KeepBit5, uint8_t(1));  // the camera's own bit stays

    // Nothing is read after a write that succeeded: the write compared already.
    fixture.camera.sim().clearLog();
    fixture.messages.texts.clear();
    window->findChild<QAction*>(QStringLiteral("pmiApplyDS"))->trigger();
    QCOMPARE(fixture.messages.texts, QStringList{"Data settings stored in camera"});
    // The second apply, sent from the menu item, succeeds at once and sends exactly these three
    // commands.
    QCOMPARE(fixture.camera.commandNames(), QByteArray("MQ NP MQ"));
}

void DataSettingsFrmTest::declinedConfirmationSendsNothing_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("asked");
    // A false answer ends the questions there, so "asked" lists only the questions before and
    // including the declined one.
    QTest::newRow("first declined") << QList<bool>{false} << QStringList{kReally};
    QTest::newRow("second declined")
        << QList<bool>{true, false} << QStringList{kReally, kReallyReally};
}

void DataSettingsFrmTest::declinedConfirmationSendsNothing()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, asked);
    CameraWindowFixture fixture(Holding({36}, true));
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    auto* window = new TDataSettings(fixture.form.get());
    fixture.camera.sim().clearLog();
    fixture.messages.answers = answers;
    window->findChild<QPushButton*>(QStringLiteral("btnDeleteSD"))->click();
    QCOMPARE(fixture.messages.texts, asked);
    // Every confirmation uses the warning icon, one for each question asked.
    QCOMPARE(fixture.messages.icons, QList<MessageIcon>(asked.count(), MessageIcon::Warning));
    QVERIFY(fixture.camera.sim().log().isEmpty());  // not a byte
    // The memory image keeps the size it had for one detailed roll of 36, so nothing was erased.
    QCOMPARE(fixture.camera.sim().memoryImage().size(), 2 + 473);
}

void DataSettingsFrmTest::deleteThenReadsAgain()
{
    CameraWindowFixture fixture(Holding({36}, true));
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    auto* window = new TDataSettings(fixture.form.get());
    // One roll of data locks the settings before the delete.
    QVERIFY(!ShownBy(*window).editable);
    fixture.messages.answers = {true, true};
    window->findChild<QPushButton*>(QStringLiteral("btnDeleteSD"))->click();
    QCOMPARE(fixture.messages.texts,
             (QStringList{kReally, kReallyReally, QStringLiteral("Shooting data deleted")}));
    // Two yes answers send "EP" exactly once.
    QCOMPARE(fixture.camera.count("EP"), 1);
    // The window reads the camera again after the delete, so it now reports empty memory and
    // allows editing.
    QCOMPARE(ShownBy(*window),
             (Shown{"Delete old data", true, "Detailed mode", "Shooting data not present", true}));
}

void DataSettingsFrmTest::refusedDeleteLocksTheSettings()
{
    // Film went in and frames were taken after the window read an empty camera.
    CameraWindowFixture fixture;
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    auto* window = new TDataSettings(fixture.form.get());
    QVERIFY(ShownBy(*window).editable);
    QString error;
    // Replaces the camera's memory after the window has already read it as empty; error receives
    // the reason if the build or the set fails.
    QVERIFY2(fixture.camera.sim().setMemoryImage(
                 f100sim::buildMemoryImage({TSimRoll{7, 12, 400}}, true, &error), &error),
             qPrintable(error));
    // With film loaded, the simulated camera refuses the delete.
    fixture.camera.sim().setFilmLoaded(true);
    fixture.messages.answers = {true, true};
    window->findChild<QPushButton*>(QStringLiteral("btnDeleteSD"))->click();
    // mid(2) skips the two confirmations, leaving only the failure message.
    QCOMPARE(fixture.messages.texts.mid(2),
             QStringList{"Delete Shooting Data failed, possible cause: film present in camera"});
    QCOMPARE(fixture.messages.icons.at(2), MessageIcon::Error);
    // A refused delete locks the settings even though the last read found no data. The status
    // keeps that old text because nothing is read again.
    QCOMPARE(ShownBy(*window).editable, false);
    QCOMPARE(ShownBy(*window).status,
             QStringLiteral("Shooting data not present"));  // not read again
}

void DataSettingsFrmTest::labelTogglesTheBoxOnlyWhileEnabled()
{
    // A plain loop over cases instead of a data table; the name goes into QVERIFY2 so a failure
    // shows which case broke.
    const struct
    {
        const char* name;
        F100SimOptions options;
        bool toggles;
    } cases[] = {{"empty memory", {}, true}, {"data present", Holding({3}, false), false}};
    for (const auto& c : cases) {
        CameraWindowFixture fixture(c.options);
        QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
        auto* window = new TDataSettings(fixture.form.get());
        // The window is shown and exposed first, because mouseClick needs a visible widget to
        // deliver the click.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* box = window->findChild<QCheckBox*>(QStringLiteral("cbDS2"));
        const bool before = box->isChecked();
        QTest::mouseClick(window->findChild<QLabel*>(QStringLiteral("lblDS2")), Qt::LeftButton);
        // The box flips only when toggles is true. When it is false the click changes nothing, and
        // in both cases the second click must leave the box as it started.
        QVERIFY2(box->isChecked() == (before != c.toggles), c.name);
        QTest::mouseClick(window->findChild<QLabel*>(QStringLiteral("lblDS2")), Qt::LeftButton);
        QVERIFY2(box->isChecked() == before, c.name);
    }
}

void DataSettingsFrmTest::anotherLanguageKeepsWhatIsShown()
{
    CameraWindowFixture fixture(Holding({36}, true));
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    auto* window = new TDataSettings(fixture.form.get());
    // Captured in English before switching, so the same choices and counts can be checked after
    // the change.
    const Shown shown = ShownBy(*window);
    const auto german = InGerman();
    QCOMPARE(window->windowTitle(), QStringLiteral("Aufnahmedaten-Einstellungen"));
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("btnDeleteSD"))->text(),
             QStringLiteral("Daten l\u00f6schen"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("pmiReadDS"))->text(),
             QStringLiteral("Lesen"));
    // The lists keep their choice and the status its counts, in the language's words.
    QCOMPARE(shown.mode, QStringLiteral("Detailed mode"));
    // Starts from the English snapshot so record and editable must stay the same. Only the three
    // texts change, and the counts of 1 roll and 36 frames are kept.
    Shown inGerman = shown;
    inGerman.memoryFull = QStringLiteral("Alte Daten l\u00f6schen");
    inGerman.mode = QStringLiteral("Ausf\u00fchrlicher Modus");
    inGerman.status = QStringLiteral("Aufnahmedaten vorhanden (1 Film, 36 Bilder)");
    QCOMPARE(ShownBy(*window), inGerman);
}

void DataSettingsFrmTest::helpOpensItsPage()
{
    CameraWindowFixture fixture;
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    auto* window = new TDataSettings(fixture.form.get());
    window->findChild<QPushButton*>(QStringLiteral("btnHelp"))->click();
    // The help button reports exactly one help context.
    QCOMPARE(fixture.helpContexts, QList<int>{4});
    // The popup menu holds two actions.
    QCOMPARE(window->popupMenu()->actions().count(), 2);
    window->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    // QTRY_VERIFY polls while processing events, so the close has time to take effect before the
    // form's child windows are counted.
    QTRY_VERIFY(fixture.form->childWindows().count() == 0);
}

QTEST_MAIN(DataSettingsFrmTest)
#include "DataSettingsFrmTest.moc"
