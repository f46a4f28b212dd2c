// The custom settings window against the simulated camera: reading, applying, the
// Retry/Ignore loop and the presets.

#include "CameraWindowTestSupport.h"

#include "app/views/CustomSettingsFrm.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

const QString kNoCamera =
    QStringLiteral("Camera did not return expected data or no camera attached");

// Builds a control's object name with the number padded to two digits, so 7 gives "cbCSM07" and 21
// gives "cbCSM21"; every helper and test finds the setting controls through these names.
QString controlName(int number)
{
    return QStringLiteral("cbCSM%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The record the controls show: a box gives 0 or 1, a list its item's position (255
// when it selects nothing).
TF100CustomSettings Shown(const QWidget& window)
{
    TF100CustomSettings settings;
    // Setting numbers run from 1 to kSettingCount, and number n is stored through entry n - 1 of
    // CustomSettingFields().
    for (int number = 1; number <= TCustomSettings::kSettingCount; ++number) {
        const QWidget* control = window.findChild<QWidget*>(controlName(number));
        uint8_t value = 0;
        // qobject_cast gives null for a control of another type or for no control at all, so a
        // control that is neither a box nor a list is read as 0.
        if (const auto* box = qobject_cast<const QCheckBox*>(control))
            value = box->isChecked() ? 1 : 0;
        else if (const auto* list = qobject_cast<const QComboBox*>(control))
            value = static_cast<uint8_t>(list->currentIndex());
        // Writes through the field's pointer to member, so the loop fills the record without
        // naming any setting.
        settings.*CustomSettingFields().at(number - 1).Member = value;
    }
    return settings;
}

// Every box clear and every list without selection.
TF100CustomSettings Empty()
{
    TF100CustomSettings settings;
    for (int number = 1; number <= TCustomSettings::kSettingCount; ++number) {
        const CustomSettingField& field = CustomSettingFields().at(number - 1);
        // Boolean fields get 0 and list fields get 255, the value Shown() gives for a list whose
        // index is -1.
        settings.*field.Member = field.Boolean ? 0 : 255;
    }
    return settings;
}

// What the camera holds, without the bits the program keeps as they are.
TF100CustomSettings InCamera(SimCamera& camera)
{
    // The simulator keeps the four raw bytes, which are decoded here exactly as the window would
    // decode them.
    const auto bytes = camera.sim().customSettings();
    TF100CustomSettings settings = DecodeCustomSettings(bytes[0], bytes[1], bytes[2], bytes[3]);
    // Clearing these bits matters when the camera bytes are 0xFF, as in several tests, because
    // those bits would otherwise be 1 in the camera's record.
    settings.KeepB3Bit1 = settings.KeepB3Bit6 = settings.KeepB3Bit7 = 0;
    return settings;
}

// Takes every action, hidden ones too, and writes separators as "-" so whole menus compare as one
// list.
QStringList ItemTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* item : menu->actions())
        texts.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    return texts;
}

// Skips hidden actions; with no presets stored the menu hides Load and Delete, as
// menuWithoutPresets shows.
QStringList VisibleItems(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* item : menu->actions()) {
        if (item->isVisible())
            texts.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return texts;
}

// Answers the next preset name dialog: types name and presses OK (or Cancel), noting
// the dialog's title and prompt.
struct NameDialogAnswer
{
    QString title;
    QString prompt;
    QString field;

    // Registers a one-shot answer for the next QInputDialog. The title, prompt and starting text
    // are captured before the name is typed, and the return value becomes the dialog's result.
    void answerNext(const QString& name, bool accept)
    {
        // The one before must have been answered.
        if (m_answers.pending() != 0)
            QTest::qFail("the preset name dialog before was not asked", __FILE__, __LINE__);
        m_answers.setNextAnswerTo<QInputDialog>([this, name, accept](QInputDialog& dialog) {
            title = dialog.windowTitle();
            prompt = dialog.labelText();
            field = dialog.textValue();
            dialog.setTextValue(name);
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        });
    }

private:
    // Holds the registered answer while the window runs; each test keeps one NameDialogAnswer for
    // all of its dialogs.
    TestDialogAnswers m_answers;
};

}  // namespace

class CustomSettingsFrmTest : public QObject
{
    Q_OBJECT

private:
    // Finds a submenu of the presets menu by object name, such as "pmiLoad", "pmiSave" or
    // "pmiDelete".
    QMenu* submenu(TCustomSettings* window, const char* name)
    {
        return window->presetsMenu()->findChild<QMenu*>(QLatin1String(name));
    }
    // Gives null when no item has this caption, and callers pass the result directly to the
    // window's click handlers.
    QAction* presetItem(TCustomSettings* window, const char* menu, const QString& caption)
    {
        for (QAction* item : submenu(window, menu)->actions()) {
            if (item->text() == caption)
                return item;
        }
        return nullptr;
    }
    // The numbered control must exist as a check box, and in select() as a list, because the
    // result of findChild is used without a check.
    void check(TCustomSettings* window, int number, bool on)
    {
        window->findChild<QCheckBox*>(controlName(number))->setChecked(on);
    }
    void select(TCustomSettings* window, int number, int index)
    {
        window->findChild<QComboBox*>(controlName(number))->setCurrentIndex(index);
    }

private Q_SLOTS:
    void readShowsTheCameraSettings();
    void listsHoldTheOptionTextsAndKeepTheirChoiceInAnotherLanguage();
    void noCameraOffersRetryAndIgnoreLeavesTheControlsEmpty();
    void applyWritesTheControlsOfEachAttempt();
    void presetSavedUnderAnExistingNameReplacesIt();
    // QtTest runs the slot of the same name without "_data" once for each row added here.
    void presetTextOfAnotherLengthLoadsAsZero_data();
    void presetTextOfAnotherLengthLoadsAsZero();
    void ampersandInAPresetNameShortensItInTheMenus();
    void presetNameTheStoreRefusesIsShown();
    void menuWithoutPresets();
    void helpOpensItsPage();
};

void CustomSettingsFrmTest::readShowsTheCameraSettings()
{
    F100SimOptions options;
    // With every byte set, each setting is nonzero, so a control that ignored the camera would
    // show up in the comparison.
    options.CustomSettings = {0xFF, 0xFF, 0xFF, 0xFF};
    CameraWindowFixture fixture(options);
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    // The constructor reads the camera at once; the empty message list shows that the read
    // succeeded.
    auto* window = new TCustomSettings(fixture.form.get());
    QCOMPARE(fixture.messages.texts, QStringList());
    QCOMPARE(Shown(*window), InCamera(fixture.camera));
    QCOMPARE(window->findChild<QComboBox*>(controlName(21))->currentText(),
             QStringLiteral("AE lock only"));

    // Read again after the camera changed.
    fixture.camera.sim().setCustomSettings({0x00, 0x13, 0x20, 0x0E});
    // Clicking Read requests the settings again, so the controls must follow the changed bytes.
    window->findChild<QPushButton*>(QStringLiteral("btnReadCS"))->click();
    // The record starts from its defaults and only the two fields expected to be on are set; every
    // other control must read as its default.
    TF100CustomSettings expected;
    expected.CSM01 = 1;
    expected.CSM02 = 1;
    QCOMPARE(Shown(*window), expected);
}

void CustomSettingsFrmTest::listsHoldTheOptionTextsAndKeepTheirChoiceInAnotherLanguage()
{
    F100SimOptions options;
    options.CustomSettings = {0xFF, 0xFF, 0xFF, 0xFF};
    CameraWindowFixture fixture(options);
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    // Puts one preset in the store so the Save submenu holds an item besides "New...".
    fixture.camera.settings().writePreset(QStringLiteral("Night"),
                                          QStringLiteral("0000000000000000000000"));
    auto* window = new TCustomSettings(fixture.form.get());
    for (int number = 1; number <= TCustomSettings::kSettingCount; ++number) {
        auto* control = window->findChild<QWidget*>(controlName(number));
        auto* label = window->findChild<QLabel*>(
            QStringLiteral("lblCSM%1").arg(number, 2, 10, QLatin1Char('0')));
        // Each label is the buddy of its control, and the control's accessible name repeats the
        // label text, which starts with "CSM", two digits and three spaces.
        QCOMPARE(label->buddy(), control);
        QCOMPARE(control->accessibleName(), label->text());
        QVERIFY(label->text().startsWith(
            QStringLiteral("CSM%1   ").arg(number, 2, 10, QLatin1Char('0'))));
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            QStringList texts;
            for (int i = 0; i < list->count(); ++i)
                texts.append(list->itemText(i));
            // A list's items must be CSMOptionList for its number, and a check box must have no
            // option list.
            QCOMPARE(texts, CSMOptionList(number));
        } else {
            QVERIFY(CSMOptionList(number).isEmpty());
        }
    }
    // The choices are captured in English so they can be compared after the language switch.
    const TF100CustomSettings shown = Shown(*window);

    // The guard switches back to the built-in language when the test ends, even if a comparison
    // fails.
    const auto german = InGerman();
    QCOMPARE(window->windowTitle(), QStringLiteral("Individualfunktionen"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblCSM13"))->text(),
             QStringLiteral("CSM13   Einfache Belichtungskorrektur"));
    QCOMPARE(window->findChild<QCheckBox*>(controlName(13))->accessibleName(),
             QStringLiteral("CSM13   Einfache Belichtungskorrektur"));
    QCOMPARE(VisibleItems(window->presetsMenu()),
             (QStringList{"Laden", "Speichern", "L\u00f6schen", "-", "Lesen", "\u00dcbernehmen"}));
    QCOMPARE(ItemTexts(submenu(window, "pmiSave")), (QStringList{"Neu...", "Night"}));
    QCOMPARE(Shown(*window), shown);  // the lists keep their choice
}

void CustomSettingsFrmTest::noCameraOffersRetryAndIgnoreLeavesTheControlsEmpty()
{
    F100SimOptions silent;
    // With a silent camera every request goes unanswered.
    silent.Fault.Kind = ESimFault::Silent;
    CameraWindowFixture fixture(silent);
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    // The first error message is answered Retry; once the answers run out, the next one is Ignore.
    fixture.messages.answers = {true};  // Retry once, then Ignore
    auto* window = new TCustomSettings(fixture.form.get());
    QCOMPARE(fixture.messages.texts, (QStringList{kNoCamera, kNoCamera}));
    QCOMPARE(fixture.messages.icons, (QList<MessageIcon>{MessageIcon::Error, MessageIcon::Error}));
    // Two attempts of two "CQ" requests each give four.
    QCOMPARE(fixture.camera.count("CQ"), 4);  // each attempt asks twice
    QCOMPARE(Shown(*window), Empty());

    // Ignore later leaves the controls as they were.
    check(window, 1, true);
    fixture.messages.texts.clear();
    // The answers are used up, so this read gets one message that is answered Ignore.
    window->ReadCSClick();
    QCOMPARE(fixture.messages.texts, QStringList{kNoCamera});
    QCOMPARE(window->findChild<QCheckBox*>(controlName(1))->isChecked(), true);
}

void CustomSettingsFrmTest::applyWritesTheControlsOfEachAttempt()
{
    CameraWindowFixture fixture;
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    // A preset is a text of 22 digits, one for each setting in order; the '3' in position 15
    // becomes CSM15 = 3.
    fixture.camera.settings().writePreset(QStringLiteral("Slow meter"),
                                          QStringLiteral("0000000000000030000000"));
    auto* window = new TCustomSettings(fixture.form.get());
    window->LoadPresetClick(presetItem(window, "pmiLoad", QStringLiteral("Slow meter")));
    QCOMPARE(fixture.camera.sim().commands().count(), 1);  // a load does not touch the camera

    // The first attempt fails; meanwhile the user changes two settings and retries.
    fixture.camera.sim().setFault(TSimFault{ESimFault::ErrorStatus, "DP", 0, 0});
    check(window, 1, true);
    // The callback runs while the error message is shown, before it is answered. It changes two
    // controls and clears the fault, so the retry has to take the controls again.
    fixture.messages.onMessage = [&](const QString& text) {
        if (text != kNoCamera)
            return;
        check(window, 13, true);
        select(window, 21, 2);
        fixture.camera.sim().setFault({});
    };
    fixture.messages.answers = {true};
    window->findChild<QPushButton*>(QStringLiteral("btnApplyCS"))->click();
    // One failure, then the success message after the retry.
    QCOMPARE(fixture.messages.texts,
             (QStringList{kNoCamera, QStringLiteral("Custom settings stored in camera")}));
    TF100CustomSettings expected;
    expected.CSM01 = 1;  // changed after the load
    expected.CSM13 = 1;  // changed between the attempts
    expected.CSM15 = 3;  // from the preset
    // Index 2, set by select() on CSM21 during the failed attempt.
    expected.CSM21 = 2;
    QCOMPARE(InCamera(fixture.camera), expected);
}

void CustomSettingsFrmTest::presetSavedUnderAnExistingNameReplacesIt()
{
    CameraWindowFixture fixture;
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    Settings& store = fixture.camera.settings();
    // The "1" in the first position makes CSM01 = 1, which the later load checks.
    store.writePreset(QStringLiteral("Studio"), QStringLiteral("1000000000000000000000"));
    auto* window = new TCustomSettings(fixture.form.get());

    NameDialogAnswer dialog;
    select(window, 2, 2);
    dialog.answerNext(QStringLiteral("Portrait"), true);
    window->SavePresetNewClick();
    QCOMPARE(dialog.title, QStringLiteral("Add new custom settings preset"));
    QCOMPARE(dialog.prompt, QStringLiteral("Please name the preset:"));
    // The name field opens empty.
    QCOMPARE(dialog.field, QString());
    // Selecting index 2 on CSM02 puts "2" in the second position.
    QCOMPARE(store.readPreset(QStringLiteral("Portrait")),
             QStringLiteral("0200000000000000000000"));

    // Save on its item, and New under the same name: replaced without a question, and
    // the menus keep one item per name.
    check(window, 4, true);
    window->SavePresetClick(presetItem(window, "pmiSave", QStringLiteral("Portrait")));
    // Checking CSM04 sets the fourth digit, and checking CSM22 later sets the last one.
    QCOMPARE(store.readPreset(QStringLiteral("Portrait")),
             QStringLiteral("0201000000000000000000"));
    check(window, 22, true);
    dialog.answerNext(QStringLiteral("Portrait"), true);
    window->SavePresetNewClick();
    QCOMPARE(store.readPreset(QStringLiteral("Portrait")),
             QStringLiteral("0201000000000000000001"));
    // Replacing a preset keeps its place in the order of names.
    QCOMPARE(store.presetNames(), (QStringList{"Studio", "Portrait"}));
    QCOMPARE(ItemTexts(submenu(window, "pmiLoad")), (QStringList{"Studio", "Portrait"}));
    // The Save submenu always starts with "New...", followed by one item for each preset.
    QCOMPARE(ItemTexts(submenu(window, "pmiSave")), (QStringList{"New...", "Studio", "Portrait"}));
    QCOMPARE(ItemTexts(submenu(window, "pmiDelete")), (QStringList{"Studio", "Portrait"}));

    // Cancel stores nothing.
    dialog.answerNext(QStringLiteral("Landscape"), false);
    window->SavePresetNewClick();
    QCOMPARE(store.presetNames(), (QStringList{"Studio", "Portrait"}));

    // Load and delete by item.
    window->LoadPresetClick(presetItem(window, "pmiLoad", QStringLiteral("Studio")));
    TF100CustomSettings studio;
    studio.CSM01 = 1;
    QCOMPARE(Shown(*window), studio);
    window->DeletePresetClick(presetItem(window, "pmiDelete", QStringLiteral("Studio")));
    QCOMPARE(store.presetNames(), QStringList{"Portrait"});
    QCOMPARE(ItemTexts(submenu(window, "pmiLoad")), QStringList{"Portrait"});
    QCOMPARE(fixture.messages.texts, QStringList());
    // Preset actions never write to the camera.
    QCOMPARE(fixture.camera.count("DP"), 0);
}

void CustomSettingsFrmTest::presetTextOfAnotherLengthLoadsAsZero_data()
{
    QTest::addColumn<QString>("text");
    // Rows of 21 and 23 characters are one below and one above the 22 digits of a preset.
    QTest::newRow("21 characters") << QString(21, QLatin1Char('1'));
    QTest::newRow("23 characters") << QString(23, QLatin1Char('1'));
}

void CustomSettingsFrmTest::presetTextOfAnotherLengthLoadsAsZero()
{
    QFETCH(QString, text);
    F100SimOptions options;
    options.CustomSettings = {0xFF, 0xFF, 0xFF, 0xFF};
    CameraWindowFixture fixture(options);
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    fixture.camera.settings().writePreset(QStringLiteral("Odd"), text);
    auto* window = new TCustomSettings(fixture.form.get());
    // The camera bytes are all set, so a load that failed to change the controls would not pass.
    QVERIFY(Shown(*window) != TF100CustomSettings());
    window->LoadPresetClick(presetItem(window, "pmiLoad", QStringLiteral("Odd")));
    // Every box clear, every list at its first text.
    QCOMPARE(Shown(*window), TF100CustomSettings());
    // The first option of CSM15.
    QCOMPARE(window->findChild<QComboBox*>(controlName(15))->currentText(),
             QStringLiteral("4 seconds"));
}

void CustomSettingsFrmTest::ampersandInAPresetNameShortensItInTheMenus()
{
    CameraWindowFixture fixture;
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    Settings& store = fixture.camera.settings();
    auto* window = new TCustomSettings(fixture.form.get());
    check(window, 1, true);
    NameDialogAnswer dialog;
    dialog.answerNext(QStringLiteral("R&D"), true);
    window->SavePresetNewClick();
    // The store keeps the name as it was typed.
    QCOMPARE(store.presetNames(), QStringList{"R&D"});
    QCOMPARE(store.readPreset(QStringLiteral("R&D")), QStringLiteral("1000000000000000000000"));

    // Every item stands for "RD": Load finds nothing, Delete removes nothing.
    check(window, 1, false);
    window->LoadPresetClick(presetItem(window, "pmiLoad", QStringLiteral("R&D")));
    QCOMPARE(Shown(*window), TF100CustomSettings());
    window->DeletePresetClick(presetItem(window, "pmiDelete", QStringLiteral("R&D")));
    QCOMPARE(store.presetNames(), QStringList{"R&D"});
    // Save stores a second preset under the shortened name.
    window->SavePresetClick(presetItem(window, "pmiSave", QStringLiteral("R&D")));
    QCOMPARE(store.presetNames(), (QStringList{"R&D", "RD"}));
    QCOMPARE(store.readPreset(QStringLiteral("RD")), QStringLiteral("0000000000000000000000"));
    QCOMPARE(store.readPreset(QStringLiteral("R&D")), QStringLiteral("1000000000000000000000"));

    // A name of nothing but "&" is no preset at all.
    store.writePreset(QStringLiteral("&&"), QStringLiteral("1111111111111111111111"));
    dialog.answerNext(QStringLiteral("&&"), true);
    window->SavePresetNewClick();
    // Taken after the New save so that only the three item actions are compared.
    const QStringList before = store.presetNames();
    window->LoadPresetClick(presetItem(window, "pmiLoad", QStringLiteral("&&")));
    window->SavePresetClick(presetItem(window, "pmiSave", QStringLiteral("&&")));
    window->DeletePresetClick(presetItem(window, "pmiDelete", QStringLiteral("&&")));
    QCOMPARE(store.presetNames(), before);
    QCOMPARE(Shown(*window), TF100CustomSettings());
    QCOMPARE(fixture.messages.texts, QStringList());
}

void CustomSettingsFrmTest::presetNameTheStoreRefusesIsShown()
{
    CameraWindowFixture fixture;
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    auto* window = new TCustomSettings(fixture.form.get());
    NameDialogAnswer dialog;
    // An empty name, a name with "=" and a name with a leading space are each refused by the
    // store.
    for (const QString& name : {QString(), QStringLiteral("a=b"), QStringLiteral(" padded")}) {
        fixture.messages.texts.clear();
        dialog.answerNext(name, true);
        window->SavePresetNewClick();
        QCOMPARE(fixture.messages.texts.count(), 1);
        // The message starts with a fixed text, followed by whatever the store reports.
        QVERIFY2(
            fixture.messages.texts.at(0).startsWith(QStringLiteral("The preset cannot be saved: ")),
            qPrintable(fixture.messages.texts.at(0)));
    }
    // None of the refused names left a preset behind.
    QCOMPARE(fixture.camera.settings().presetNames(), QStringList());
}

void CustomSettingsFrmTest::menuWithoutPresets()
{
    CameraWindowFixture fixture;
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    auto* window = new TCustomSettings(fixture.form.get());
    QCOMPARE(VisibleItems(window->presetsMenu()), (QStringList{"Save", "-", "Read", "Apply"}));
    QCOMPARE(ItemTexts(submenu(window, "pmiSave")), QStringList{"New..."});

    // Written to the store directly; the menu shows "Night" only after the save below rebuilds it.
    fixture.camera.settings().writePreset(QStringLiteral("Night"),
                                          QStringLiteral("0000000000000000000000"));
    NameDialogAnswer dialog;
    dialog.answerNext(QStringLiteral("Day"), true);
    window->SavePresetNewClick();
    QCOMPARE(VisibleItems(window->presetsMenu()),
             (QStringList{"Load", "Save", "Delete", "-", "Read", "Apply"}));
    // Deleting both presets hides Load and Delete again.
    window->DeletePresetClick(presetItem(window, "pmiDelete", QStringLiteral("Night")));
    window->DeletePresetClick(presetItem(window, "pmiDelete", QStringLiteral("Day")));
    QCOMPARE(VisibleItems(window->presetsMenu()), (QStringList{"Save", "-", "Read", "Apply"}));

    // The menu is the window's context menu, and its Read and Apply are the buttons'.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* label = window->findChild<QLabel*>(QStringLiteral("lblCSM03"));
    // The click is at (2, 2) in the label's coordinates, and mapToGlobal gives the matching screen
    // position.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &rightClick);
    // QTRY_VERIFY keeps processing events until the popup is visible or the wait runs out.
    QTRY_VERIFY(window->presetsMenu()->isVisible());
    window->presetsMenu()->close();
    // Clearing the log keeps only the commands sent by the action.
    fixture.camera.sim().clearLog();
    window->findChild<QAction*>(QStringLiteral("pmiApplyCS"))->trigger();
    // Apply sends "CQ", then "DP", then "CQ" again.
    QCOMPARE(fixture.camera.commandNames(), QByteArray("CQ DP CQ"));
    fixture.camera.sim().clearLog();
    window->findChild<QAction*>(QStringLiteral("pmiReadCS"))->trigger();
    QCOMPARE(fixture.camera.commandNames(), QByteArray("CQ"));
}

void CustomSettingsFrmTest::helpOpensItsPage()
{
    CameraWindowFixture fixture;
    QVERIFY2(fixture.camera.started(), qPrintable(fixture.camera.error()));
    auto* window = new TCustomSettings(fixture.form.get());
    window->findChild<QPushButton*>(QStringLiteral("btnHelp"))->click();
    QTest::keyClick(window, Qt::Key_F1);
    // Both the button and F1 open help context 7.
    QCOMPARE(fixture.helpContexts, (QList<int>{7, 7}));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Escape closes the window, and the form then lists no child windows.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(fixture.form->childWindows().count() == 0);
}

// Creates the application object and runs every private slot of the class in order.
QTEST_MAIN(CustomSettingsFrmTest)
#include "CustomSettingsFrmTest.moc"
