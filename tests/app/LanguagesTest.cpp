/*
 * Tests the Languages singleton: which languages it lists from the translation files along its
 * search path, which folder's file wins, what a switch loads and unloads, that stored words stay
 * in English while shown texts turn German, and that German captions fit their controls. All tests
 * share the singleton's state, and cleanup switches back to the built-in locale after each test
 * and each data row. Most German cases go through switchToGerman, which points the search path at
 * the built translations and switches to locale 1031. The free helpers write and read files and
 * gather the stored words in a fixed order.
 */
#include "app/widgets/DbDateEdit.h"
#include "app/AboutFrm.h"
#include "app/exchange/ExportFrm.h"
#include "app/exchange/ImportEditFrm.h"
#include "app/exchange/ImportFrm.h"
#include "app/legacy/ArchiveConversion.h"
#include "app/widgets/MessageBox.h"
#include "app/Languages.h"
#include "app/ProgramSettingsFrm.h"
#include "app/reports/ReportDesignerFrm.h"

#include "DbFixture.h"
#include "RollSets.h"

#include "camera/CameraDetail.h"
#include "camera/CameraTexts.h"
#include "db/AddedRows.h"
#include "db/DatabaseErrors.h"
#include "db/FramesModel.h"
#include "db/RollsModel.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/ImportSupport.h"
#include "model/BoundedFile.h"
#include "model/CameraSettings.h"
#include "model/ColumnTexts.h"
#include "model/FrameTexts.h"
#include "pictures/PictureTexts.h"
#include "reports/model/FrfFile.h"
#include "settings/Settings.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Creates or truncates the file and writes the bytes. A failing QVERIFY inside this void helper
// only returns from the helper: the test is marked failed, but the caller goes on.
void touch(const QString& path, const QByteArray& bytes = QByteArray())
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened gives an empty array, so a missing built translation makes the
// caller write an empty file, which loads as no translation.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text of the settings window, as the installed translators give it.
QString windowTitle()
{
    // Looked up under the settings window's context; with no loaded translator holding it, the
    // source text comes back unchanged, which is what the English rows expect.
    return QCoreApplication::translate("TProgramSettingsForm", "Program settings");
}

// The built German program and report translations; switchLoadsAndUnloads copies their bytes into
// a temporary folder under the names each row gives.
const QString kGermanQm = QStringLiteral(RK_TRANSLATIONS_DIR "/RKDEU.qm");
const QString kGermanReportsQm = QStringLiteral(RK_TRANSLATIONS_DIR "/RKReportsDEU.qm");

void switchToGerman()
{
    // Points the singleton at the built translations before switching, so a test that changed the
    // search path earlier does not hide the German file.
    Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
    SwitchLanguage(1031);
    // The free SwitchLanguage must have loaded the German program file; a failure here returns
    // only from this helper.
    QVERIFY(Languages::instance().programTranslationLoaded());
}

// Every text the model, the camera and the exchange formats store, as a conversion gives
// it: the same in every language the program shows.
QStringList storedWords()
{
    // Every conversion gets fixed arguments, so the list has the same length and order in both
    // languages and the final comparison goes element by element.
    QStringList words{ApertureToText(100), ISOToText(0), MaxApertureToText(100, 26)};
    // Values 0 through 5 of each camera setting, and the exposure mode in both of its variants.
    for (int value = 0; value <= 5; ++value) {
        words << FlashTypeToText(static_cast<uint8_t>(value)) << MeterModeToText(static_cast<uint8_t>(value))
              << ExposureModeToText(static_cast<uint8_t>(value), false)
              << ExposureModeToText(static_cast<uint8_t>(value), true)
              << FlashModeToText(static_cast<uint8_t>(value));
    }
    // A default frame with MultipleExposure set, so FrameColumnTexts gives the exposure mode text
    // for a multiple exposure.
    TRKFrame simple;
    simple.MultipleExposure = 1;
    words << FrameColumnTexts(simple).ExposureMode;
    // These sources go through RKText, the lookup the program uses, so a translation of any of
    // them would show in the list.
    for (const char* source : {rktext::CameraF100, rktext::CameraF5, rktext::CameraF90, rktext::CameraF90X,
                               rktext::CameraUnknown, rktext::CenterWeighted, rktext::Prime})
        words << RKText(source);
    return words;
}

}  // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and each data row, so the next one starts in the built-in
    // language whatever this one switched to.
    void cleanup() { Languages::instance().switchLanguage(kBuiltInLocaleId); }

    void listedWhenEitherFileExists_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("listed");
        // The built-in language is listed in every row, always last, whatever files exist.
        const QString builtIn = QStringLiteral("English (United Kingdom)");
        QTest::newRow("none") << QStringList{} << QStringList{builtIn};
        // A program file ("RK" plus the abbreviation) or a report file ("RKReports" plus it) alone
        // is enough to list a language.
        QTest::newRow("program file") << QStringList{"RKDEU.qm"} << QStringList{"German (Germany)", builtIn};
        QTest::newRow("report file") << QStringList{"RKReportsFRA.qm"} << QStringList{"French (France)", builtIn};
        // A file for the built-in language's own abbreviation does not list it a second time.
        QTest::newRow("built-in listed once") << QStringList{"RKENG.qm"} << QStringList{builtIn};
        // "RKDEA.qm" lists German (Austria); an abbreviation no language has and a file of another
        // form add nothing.
        QTest::newRow("another language's abbreviation")
            << QStringList{"RKDEA.qm", "RKXYZ.qm", "FR_DEU.DLL"} << QStringList{"German (Austria)", builtIn};
    }

    void listedWhenEitherFileExists()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        for (const QString& file : files)
            touch(dir.filePath(file));
        // The first search folder does not exist; the listing must pass over it and still find the
        // files in the second.
        Languages::instance().setSearchPath({dir.filePath(QStringLiteral("missing")), dir.path()});
        // Found languages come first, the built-in one last, in the order the rows give.
        QCOMPARE(Languages::instance().availableLanguageNames(), listed);
    }

    void firstDirectoryWins()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        // Both folders hold a file of the same name; findFile gives the path in the folder listed
        // first.
        touch(first.filePath(QStringLiteral("RKDEU.qm")));
        touch(second.filePath(QStringLiteral("RKDEU.qm")));
        Languages::instance().setSearchPath({first.path(), second.path()});
        QCOMPARE(Languages::instance().findFile(QStringLiteral("RKDEU.qm")),
                 first.filePath(QStringLiteral("RKDEU.qm")));
        // A file in neither folder gives an empty path.
        QVERIFY(Languages::instance().findFile(QStringLiteral("RKFRA.qm")).isEmpty());
    }

    void switchLoadsAndUnloads_data()
    {
        // file name = "german" (the real program file), "reports" (the real report engine's
        // file) or "damaged"
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("localeId");
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("report");
        QTest::addColumn<QString>("title");
        // Each file is written as "name=content"; then the locale to switch to, whether the
        // program and report translations count as loaded, and the settings window's title
        // expected afterwards.
        QTest::newRow("German") << QStringList{"RKDEU.qm=german"} << 1031 << true << false
                                << "Programmeinstellungen";
        QTest::newRow("German program and report files")
            << QStringList{"RKDEU.qm=german", "RKReportsDEU.qm=german"} << 1031 << true << true
            << "Programmeinstellungen";
        // The built report engine's German file under the report name loads as the report
        // translation beside the program file.
        QTest::newRow("the built report engine's file")
            << QStringList{"RKDEU.qm=german", "RKReportsDEU.qm=reports"} << 1031 << true << true
            << "Programmeinstellungen";
        // A report file alone loads only the report translation; the settings window's title stays
        // English, since only the program file translates it.
        QTest::newRow("the report engine's file alone")
            << QStringList{"RKReportsDEU.qm=reports"} << 1031 << false << true << "Program settings";
        // "not a qm" bytes are no loadable translation: the program translation counts as not
        // loaded and the built-in texts stay.
        QTest::newRow("damaged file keeps the built-in texts")
            << QStringList{"RKDEU.qm=damaged"} << 1031 << false << false << "Program settings";
        // Locale 2055 with only the DEU files present: neither loads, since that locale looks for
        // files of its own.
        QTest::newRow("Swiss German has files of its own")
            << QStringList{"RKDEU.qm=german"} << 2055 << false << false << "Program settings";
        // An id no language has: nothing loads, yet currentLocaleId still reports the id, as the
        // check below compares.
        QTest::newRow("unknown locale id") << QStringList{"RKDEU.qm=german"} << 4242 << false << false
                                           << "Program settings";
        // Locale 2057 with the German file present: the file stays unloaded and the texts are the
        // built-in ones.
        QTest::newRow("built-in") << QStringList{"RKDEU.qm=german"} << 2057 << false << false
                                  << "Program settings";
    }

    void switchLoadsAndUnloads()
    {
        QFETCH(QStringList, files);
        QFETCH(int, localeId);
        QFETCH(bool, program);
        QFETCH(bool, report);
        QFETCH(QString, title);
        QTemporaryDir dir;
        for (const QString& entry : files) {
            // parts[0] is the file name, parts[1] the content key; any key but "german" or
            // "reports" keeps the "not a qm" bytes, as "damaged" does.
            const QStringList parts = entry.split(QLatin1Char('='));
            QByteArray bytes("not a qm");
            if (parts[1] == QLatin1String("german"))
                bytes = readFile(kGermanQm);
            else if (parts[1] == QLatin1String("reports"))
                bytes = readFile(kGermanReportsQm);
            touch(dir.filePath(parts[0]), bytes);
        }
        // Start from another language, so the switch has something to unload.
        Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
        // The singleton's own switch sets up the German start; the free SwitchLanguage below is
        // the call under test.
        Languages::instance().switchLanguage(1031);
        // Proves German is installed before the switch, so a translator left loaded by the switch
        // would show as a German title in rows that expect English.
        QCOMPARE(windowTitle(), QStringLiteral("Programmeinstellungen"));

        // Only the temporary folder is searched from here on, so the real translations can't be
        // found by the switch.
        Languages::instance().setSearchPath({dir.path()});
        SwitchLanguage(localeId);
        // The locale id is recorded even when no file loads.
        QCOMPARE(Languages::instance().currentLocaleId(), localeId);
        QCOMPARE(Languages::instance().programTranslationLoaded(), program);
        QCOMPARE(Languages::instance().reportTranslationLoaded(), report);
        QCOMPARE(windowTitle(), title);
    }

    // Database and exchange-file words are stored; the program file must not change them.
    void storedVocabularyIsNotTranslated()
    {
        // The built-in English words, taken before any switch.
        const QStringList builtIn = storedWords();
        QVERIFY(builtIn.contains(QStringLiteral("Aperture priority")));
        QVERIFY(builtIn.contains(QStringLiteral("Manual + ME")));
        QVERIFY(builtIn.contains(QStringLiteral("F90X/N90s")));
        switchToGerman();
        // With the German file loaded, these stored words under the "Rollkeeper" context must come
        // back exactly as they are.
        for (const char* word : {"UNKNOWN", "Matrix", "Aperture priority", "OFF", "F100"})
            QCOMPARE(QCoreApplication::translate("Rollkeeper", word), QString::fromLatin1(word));
        // Compared element by element with the English list taken before the switch.
        QCOMPARE(storedWords(), builtIn);
        // What a reverse conversion reads back is what was stored.
        QCOMPARE(TextToAperture(QStringLiteral("UNKNOWN")), 100);
        QCOMPARE(TextToFlashType(QStringLiteral("OFF")), 1);
    }

    // What the windows show of the core speaks German: the camera's results and memory,
    // the database's failures, the lists' captions and the settings' options, why shooting
    // data was not written into a picture, the conversion of an Access archive, and the
    // message boxes' buttons also where the system lacks Qt's own translations.
    void coreTextsInGerman()
    {
        // A fixture with one stored roll, number 1; the last table row formats its date through
        // the rolls model.
        rktest::DbFixture fixture(
            {{StoredRoll{1, QStringLiteral("Ann"), QStringLiteral("F100"), QStringLiteral("100"), {}, QDate(2026, 12, 13)},
              {}}});
        RollsModel rolls(fixture.rolls);
        FramesModel frames(fixture.frames);
        QTemporaryDir folder;
        // Opening a database on a folder fails, and the error's message is the text checked. If
        // opening succeeds, the empty string fails the row.
        const auto openingFails = [&folder] {
            DbConnection connection(QStringLiteral("languages"));
            try {
                connection.open(folder.path());
            } catch (const EDatabaseError& error) {
                return error.message();
            }
            return QString();
        };
        // Each row has a label for failure messages, a function giving the text shown now, and its
        // English and German forms. The function runs again after each switch, so it picks up the
        // translators installed at that moment.
        const struct
        {
            const char* what;
            std::function<QString()> shown;
            QString english;
            QString german;
        } texts[] = {
            {"camera result", [] { return CameraResultMessage(13); }, "No shooting data present",
             "Keine Aufnahmedaten vorhanden"},
            {"camera result of the port", [] { return CameraResultMessage(1); }, "Could not open port",
             "Die Schnittstelle konnte nicht geöffnet werden"},
            {"memory status",
             [] { return ShootingDataStatusText(true, RollFrameCount{1, 36}); },
             "Shooting data present (1 roll, 36 frames)", "Aufnahmedaten vorhanden (1 Film, 36 Bilder)"},
            {"database failure", [] { return DatabaseFailureCause(QStringLiteral("EDiskFull"), {}); },
             "The disk is full", "Der Datenträger ist voll"},
            {"database refusal", openingFails, "It is a directory", "Es ist ein Ordner"},
            {"what an add kept",
             [] {
                 // The expected text shows roll 41 with 3 frames of which 1 was kept, and roll 40
                 // added whole.
                 return KeptRowsText(rktest::makeRollSet({{40, 2}, {41, 3}}), 40, 1,
                                     AddedRows{{40, 41}, {{40, 2}, {41, 1}}});
             },
             "Roll 40 was added; roll 41 was added with 1 of its 3 frames",
             "Film 40 wurde hinzugefügt; Film 41 wurde mit 1 seiner 3 Bilder hinzugefügt"},
            {"unreadable file",
             [&folder] {
                 QByteArray data;
                 QString error;
                 ReadBoundedFile(folder.path(), 1024, QStringLiteral("x"), data, error);
                 // The folder's path differs on each run and is cut from the message, which leaves
                 // the fixed words with a gap where the path stood.
                 return error.remove(QDir::toNativeSeparators(folder.path()));
             },
             "Can't open : is a directory", " kann nicht geöffnet werden: ist ein Ordner"},
            {"import failure",
             [] { return FileFormatError(QStringLiteral("a.txt"), 3, QStringLiteral("ISO"), QStringLiteral("?")).message(); },
             "\"a.txt\", line 3, field \"ISO\": ?", "\"a.txt\", Zeile 3, Feld „ISO“: ?"},
            {"roll list caption",
             [&rolls] { return rolls.headerData(RollsModel::section(RollColumn::RollNumber), Qt::Horizontal).toString(); },
             "Roll", "Film"},
            {"frame list caption",
             [&frames] { return frames.headerData(FramesModel::section(FrameColumn::ShutterSpeed), Qt::Horizontal).toString(); }, "Shutter speed",
             "Verschlusszeit"},
            {"custom setting option", [] { return CSMOptionList(15).value(0); }, "4 seconds", "4 Sekunden"},
            {"data setting option", [] { return DSOptionList(DataSetting::RecordingMode).value(1); },
             "Detailed mode", "Ausführlicher Modus"},
            {"start-up option",
             [] {
                 // A settings object with no file and a port written, and an environment that
                 // lists COM1 as the only serial port, so the form builds without real ports; a
                 // language chosen in the form changes nothing.
                 Settings settings{QString(), IniFile()};
                 settings.writePort(QStringLiteral("COM1"));
                 TProgramSettingsForm::Environment environment;
                 environment.serialPorts = [] { return QStringLiteral("COM1\r\n"); };
                 environment.switchLanguage = [](int) {};
                 TProgramSettingsForm form(settings, environment);
                 // The second start-up action in the form's combo box.
                 return form.findChild<QComboBox*>(QStringLiteral("cbStartupAction"))->itemText(1);
             },
             "Open the last active file", "Die zuletzt aktive Datei öffnen"},
            {"export file type", [] { return TExportForm::fileTypes().value(2); }, "CSV files (*.csv)",
             "CSV-Dateien (*.csv)"},
            {"message box question",
             [] {
                 // The buttons' texts are Qt's standard button names, so this row checks that Qt's
                 // own strings are translated.
                 QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
                 return box.button(QMessageBox::Yes)->text() + u'/' + box.button(QMessageBox::No)->text();
             },
             "&Yes/&No", "&Ja/&Nein"},
            {"camera retry box",
             [] {
                 QMessageBox box(QMessageBox::Critical, {}, {}, QMessageBox::Retry | QMessageBox::Ignore);
                 return box.button(QMessageBox::Retry)->text() + u'/' + box.button(QMessageBox::Ignore)->text();
             },
             "Retry/Ignore", "Wiederholen/Ignorieren"},
            {"file dialog",
             [] {
                 // Qt's own dialog instead of the system's, so its labels and file system model
                 // exist as children to be found; a missing model leaves the third part empty and
                 // fails the row.
                 QFileDialog dialog;
                 dialog.setOption(QFileDialog::DontUseNativeDialog);
                 dialog.setAcceptMode(QFileDialog::AcceptSave);
                 const auto* model = dialog.findChild<QFileSystemModel*>();
                 return dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text() + u'/'
                        + dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text() + u'/'
                        + (model ? model->headerData(1, Qt::Horizontal).toString() : QString());
             },
             "Look in:/File &name:/Size", "Suchen in:/Datei&name:/Größe"},
            {"serial port the user may not open",
             [] {
                 // CameraDetailText's first line is dropped with section(u'\n', 1), which leaves
                 // the explanation from the second line on.
                 CameraDetail detail(CameraDetail::Kind::PortNotPermitted);
                 detail.port = QStringLiteral("/dev/ttyUSB0");
                 detail.group = QStringLiteral("dialout");
                 return CameraDetailText(detail).section(u'\n', 1);
             },
             "You may not use /dev/ttyUSB0: serial ports are open to the members of the group \"dialout\" only. "
             "Join it with \"sudo usermod -aG dialout $USER\", then log out and in again.",
             "Sie dürfen /dev/ttyUSB0 nicht verwenden: Serielle Schnittstellen stehen nur den Mitgliedern der Gruppe "
             "„dialout“ offen. Treten Sie ihr mit „sudo usermod -aG dialout $USER“ bei, und melden Sie sich dann ab "
             "und wieder an."},
            {"licence in the About box", [] { return TAboutForm::licenceText().section(u'\n', 0, 0); },
             "Free software under the GNU General Public License,",
             "Freie Software unter der GNU General Public License,"},
            {"why shooting data was not written",
             [] { return RKText(rktext::NotAPicture) + u'/' + RKText(rktext::PictureReadOnly); },
             "Not a picture/The file cannot be written", "Kein Bild/Die Datei kann nicht geschrieben werden"},
            {"save dialog of an archive's conversion",
             [] {
                 QString shown;
                 DialogAnswers answers;
                 // The answer records the save dialog's title and first name filter, then returns
                 // an empty choice, as a cancel would.
                 answers.setNextFileAnswer([&shown](QFileDialog& dialog) {
                     shown = dialog.windowTitle() + u'/' + dialog.nameFilters().value(0);
                     return FileDialogChoice{};
                 });
                 // No parent window and default hooks; only the texts of the save dialog matter
                 // here.
                 ConvertArchive(nullptr, QStringLiteral("archive.mdb"), ArchiveConversionHooks());
                 return shown;
             },
             "Save the converted database as/Rollkeeper database (*.rkdb)",
             "Konvertierte Datenbank speichern unter/Rollkeeper-Datenbank (*.rkdb)"},
            {"date in the roll list",
             [&rolls] { return rolls.index(0, RollsModel::section(RollColumn::Date)).data().toString(); },
             QLocale::system().toString(QDate(2026, 12, 13), QLocale::ShortFormat), "13.12.26"},
        };
        // Checked in English first, so each row's function is proven before the switch.
        for (const auto& text : texts)
            QVERIFY2(text.shown() == text.english, text.what);
        switchToGerman();
        // The failure message carries the text shown, so a wrong German text appears in the log.
        for (const auto& text : texts)
            QVERIFY2(text.shown() == text.german, qPrintable(QLatin1String(text.what) + QLatin1String(": ") + text.shown()));

        // Back to the built-in language, back to English and the system's dates.
        SwitchLanguage(kBuiltInLocaleId);
        for (const auto& text : texts)
            QVERIFY2(text.shown() == text.english, text.what);
    }

    // The exchange and settings windows' buttons, boxes and labels show their whole German
    // captions at the windows' designed sizes: the caption's width in the control's font
    // fits the control.
    void germanCaptionsFitTheirWindows()
    {
        switchToGerman();
        // The same settings and environment as the start-up option row above: no file, one listed
        // port, and a language switch that does nothing.
        Settings settings{QString(), IniFile()};
        settings.writePort(QStringLiteral("COM1"));
        TProgramSettingsForm::Environment environment;
        environment.serialPorts = [] { return QStringLiteral("COM1\r\n"); };
        environment.switchLanguage = [](int) {};
        TProgramSettingsForm program(settings, environment);
        TImportForm import;
        TExportForm exportWindow;
        TImportEditForm edit;
        // Each window is shown and exposed first, so visibility and sizes are those of the
        // laid-out window.
        for (QDialog* window : std::initializer_list<QDialog*>{&program, &import, &exportWindow, &edit}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (const QWidget* control : window->findChildren<QWidget*>()) {
                // Only visible check boxes and labels that don't wrap are checked: a wrapping
                // label grows in height instead, and a hidden control has no laid-out width.
                if (!control->isVisible() || !(qobject_cast<const QCheckBox*>(control)
                                               || (qobject_cast<const QLabel*>(control)
                                                   && !static_cast<const QLabel*>(control)->wordWrap())))
                    continue;
                // The size hint's width is what the control needs to show its whole caption.
                QVERIFY2(control->sizeHint().width() <= control->width(),
                         qPrintable(QStringLiteral("%1 of %2 needs %3 pixels, has %4")
                                        .arg(control->objectName(), window->objectName())
                                        .arg(control->sizeHint().width())
                                        .arg(control->width())));
            }
            for (const QPushButton* button : window->findChildren<QPushButton*>()) {
                if (!button->isVisible())
                    continue;
                // The accelerator mark '&' is not drawn, so it is removed before the caption is
                // measured.
                const QString caption = QString(button->text()).remove(QLatin1Char('&'));
                // The style's frame on both sides and its margin around the text.
                const QStyle* style = button->style();
                // Text width plus the style's button margin plus one frame width on each side; for
                // example a 80 pixel caption with margin 6 and frame 2 needs 80 + 6 + 4 = 90
                // pixels.
                const int needed = button->fontMetrics().horizontalAdvance(caption)
                                   + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                                   + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
                QVERIFY2(needed <= button->width(),
                         qPrintable(QStringLiteral("%1 of %2: \"%3\" needs %4 pixels, the button has %5")
                                        .arg(button->objectName(), window->objectName(), caption)
                                        .arg(needed)
                                        .arg(button->width())));
            }
        }
    }

    // The report designer's property panel shows its German captions and editors whole at
    // the panel's designed width, whatever of the reports that come with the program is
    // selected: the report, a band or an object.
    void germanDesignerPropertiesFitThePanel()
    {
        switchToGerman();
        const QDir folder(QStringLiteral(RK_REPORTS_SOURCE_DIR));
        // Every .frf report in the reports source folder; an empty folder fails the test.
        const QStringList files = folder.entryList({QStringLiteral("*.frf")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString& name : files) {
            TReportDesignerForm designer(LoadReport(folder.filePath(name)), folder.filePath(name), false);
            designer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&designer));
            const auto* panel = designer.findChild<QScrollArea*>(QStringLiteral("sbProperties"));
            QVERIFY(panel);
            // The selections are: nothing, which selects the report; then each band alone; then
            // each object of each band alone.
            QList<DesignerSelection> selections{DesignerSelection{}};
            const QList<ReportBand>& bands = designer.report().bands;
            for (int band = 0; band < bands.size(); ++band) {
                selections.append(DesignerSelection{band, {}});
                for (int object = 0; object < bands[band].objects.size(); ++object)
                    selections.append(DesignerSelection{band, {object}});
            }
            for (const DesignerSelection& selection : selections) {
                designer.document().setSelection(selection);
                // The editors of the selection before are on their way out, the new ones laid out.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCoreApplication::processEvents();
                // The minimum width of the panel's content, compared with the scroll area's
                // viewport, the width it shows without scrolling.
                const int needed = panel->widget()->minimumSizeHint().width();
                QVERIFY2(needed <= panel->viewport()->width(),
                         qPrintable(QStringLiteral("%1, band %2, objects %3: the properties need %4 pixels, "
                                                   "the panel has %5")
                                        .arg(name)
                                        .arg(selection.band)
                                        .arg(selection.objects.isEmpty() ? -1 : selection.objects.first())
                                        .arg(needed)
                                        .arg(panel->viewport()->width())));
            }
        }
    }

    // A date picker takes the language's form of a day when the language switches.
    void datePickerFollowsTheLanguage()
    {
        DbDateEdit picker;
        // A new picker takes the system locale while the built-in language is active.
        QCOMPARE(picker.locale(), QLocale::system());
        switchToGerman();
        // The language change event is posted; sending it now lets the picker react without
        // running the event loop.
        QCoreApplication::sendPostedEvents(&picker, QEvent::LanguageChange);
        QCOMPARE(picker.locale().language(), QLocale::German);
        // The German display format with a four-digit year, and the calendar popup follows too.
        QCOMPARE(picker.displayFormat(), QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(picker.calendarWidget()->locale().language(), QLocale::German);
    }
};

QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
