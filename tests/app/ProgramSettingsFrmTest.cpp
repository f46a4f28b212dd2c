/*
 * Tests the program settings window (TProgramSettingsForm) by finding its controls by object name,
 * driving them with QTest clicks, keys and setters, and checking both the widgets' state and what
 * a fresh Settings read from disk returns. Fixture writes an INI file into a temporary directory,
 * opens Settings on it and builds each form with an Environment whose serial-port list, demo port,
 * message and error callbacks are replaced, so the tests see exactly what the window would show.
 * The Languages singleton is shared by all tests, so init resets it before each one. Data-driven
 * tests pair a _data slot of rows with a slot that reads them through QFETCH.
 */
#include "app/Languages.h"
#include "app/ProgramSettingsFrm.h"

#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A settings file in a directory of its own, with the window's outside world replaced:
// the serial ports it finds and the messages it shows.
class Fixture
{
public:
    // Only a null array skips writing; Fixture("") writes an empty file, which the tests treat as
    // a run with no port stored. The ports string is one CRLF-separated list, returned unchanged
    // by every serialPorts call.
    explicit Fixture(const QByteArray& ini, QString ports = QStringLiteral("COM1\r\nCOM2\r\n"))
        : m_ports(std::move(ports))
    {
        // A fixed name inside the private directory, so reread and fileBytes reach the same file
        // that Settings opened.
        m_file = m_dir.filePath(QStringLiteral("Rollkeeper.ini"));
        if (!ini.isNull())
            writeFile(m_file, ini);
        // The form is handed *settings, so edits saved through the form land in this object and in
        // the file it was opened from.
        settings = Settings::open(m_file);
    }

    // The callbacks capture this, so the fixture must outlive every form it makes; declaring the
    // fixture before the form in a test destroys the form first. An empty demoPort means no
    // simulated camera; the firstStartMode rows show that only then can a run without a stored
    // port be a first start.
    std::unique_ptr<TProgramSettingsForm> makeForm(const QString& demoPort = QString())
    {
        TProgramSettingsForm::Environment environment;
        environment.serialPorts = [this] { return m_ports; };
        environment.demoPort = demoPort;
        // Texts are kept in order, so tests can compare the exact wording and count how many were
        // shown.
        environment.showMessage = [this](QWidget*, const QString& text) { messages.append(text); };
        environment.showError = [this](QWidget*, const QString& text) { errors.append(text); };
        return std::make_unique<TProgramSettingsForm>(*settings, environment);
    }

    // The settings as the next run reads them from disk.
    std::unique_ptr<Settings> reread() const { return Settings::open(m_file); }
    // Returns an empty array when the file cannot be opened, so a before/after comparison still
    // holds when no file exists.
    QByteArray fileBytes() const
    {
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString dir() const { return m_dir.path(); }

    // QVERIFY on failure returns from writeFile only: the test is marked failed, but the caller
    // goes on running.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::unique_ptr<Settings> settings;
    QStringList messages;
    QStringList errors;

private:
    // QTemporaryDir deletes the directory and everything in it when the fixture is destroyed.
    QTemporaryDir m_dir;
    QString m_file;
    QString m_ports;
};

// findChild searches all descendants by objectName; qFatal aborts the whole run, not just one
// test, and prints the missing name, so a renamed control is reported at once.
template <typename T>
T* control(QWidget* form, const char* name)
{
    T* widget = form->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Texts come back in the box's order, so a comparison checks the sorting as well as which ports
// are listed.
QStringList items(QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

// A stored port makes a run that is not a first start; the photographer Ann is what
// cancelWritesNothing expects to survive.
const QByteArray kPortStored = "[Program]\r\nPort=COM2\r\nPhotographer=Ann\r\n";

}  // namespace

class ProgramSettingsFrmTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test and every data row. The search path points at an empty directory so
    // that no translation is found, and switching back to kBuiltInLocaleId undoes any language an
    // earlier test put into effect.
    void init()
    {
        // No translation files anywhere unless a test provides them.
        Languages::instance().setSearchPath({m_noLanguages.path()});
        Languages::instance().switchLanguage(kBuiltInLocaleId);
    }

    // Empty INI, so no port is stored: Cancel is both disabled and hidden, the first found port
    // COM1 is preselected and the name field carries a placeholder that still lets Ok through.
    // Undo and Apply start disabled because nothing has changed yet.
    void firstStart()
    {
        Fixture fixture("");
        auto form = fixture.makeForm();
        auto* cancel = control<QPushButton>(form.get(), "btnCancel");
        auto* ok = control<QPushButton>(form.get(), "btnOk");
        QVERIFY(!cancel->isEnabled());
        QVERIFY(cancel->isHidden());
        QCOMPARE(control<QComboBox>(form.get(), "cbSerialPorts")->currentText(), QStringLiteral("COM1"));
        QCOMPARE(control<QLineEdit>(form.get(), "edtPhotographer")->text(),
                 QStringLiteral("Insert your name here"));
        QVERIFY(ok->isEnabled());
        QVERIFY(!control<QPushButton>(form.get(), "btnUndo")->isEnabled());
        QVERIFY(!control<QPushButton>(form.get(), "btnApply")->isEnabled());

        // Clearing the name emits textChanged, and Ok is rechecked at once; an empty name blocks
        // Ok.
        control<QLineEdit>(form.get(), "edtPhotographer")->clear();
        QVERIFY(!ok->isEnabled());

        // Escape stands for the hidden Cancel: the first start cannot be escaped from.
        form->show();
        // In first-start mode Escape neither closes the window nor shows any message.
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QVERIFY(fixture.messages.isEmpty());
    }

    // Each row gives the stored INI, the demo port (empty for none) and whether the window must
    // behave as a first start.
    void firstStartMode_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("demoPort");
        QTest::addColumn<bool>("firstStart");
        QTest::newRow("no port stored") << QByteArray("") << QString() << true;
        QTest::newRow("port stored") << kPortStored << QString() << false;
        // The simulated camera is a camera to talk to: Options can be cancelled.
        QTest::newRow("demo run, no port stored") << QByteArray("") << "/dev/pts/17" << false;
        QTest::newRow("demo run, port stored") << kPortStored << "/dev/pts/17" << false;
    }

    // Only a run without any camera port cannot leave the window without choosing one.
    void firstStartMode()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, demoPort);
        QFETCH(bool, firstStart);
        Fixture fixture(ini);
        auto form = fixture.makeForm(demoPort);
        auto* cancel = control<QPushButton>(form.get(), "btnCancel");
        QCOMPARE(cancel->isEnabled(), !firstStart);
        QCOMPARE(cancel->isHidden(), firstStart);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(form->isVisible(), firstStart);
        if (!firstStart)
            QCOMPARE(form->result(), int(QDialog::Rejected));
    }

    // found is the CRLF list the system reports; listed is the order the box must show, sorted as
    // text, so COM10 comes before COM2. A stored port that is not listed, whether a COM name or a
    // device path, falls back to the first listed port, COM1. Matching ignores case, so com2
    // selects COM2.
    void portSelection_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("selected");
        const QString threePorts = QStringLiteral("COM2\r\nCOM10\r\nCOM1\r\n");
        const QStringList sorted{"COM1", "COM10", "COM2"};
        QTest::newRow("stored port present") << threePorts << "COM10" << sorted << "COM10";
        QTest::newRow("COM3 not present") << threePorts << "COM3" << sorted << "COM1";
        QTest::newRow("case ignored") << threePorts << "com2" << sorted << "COM2";
        QTest::newRow("Linux names") << QStringLiteral("ttyS0\r\nttyUSB0\r\nttyACM0\r\n") << "ttyUSB0"
                                     << QStringList{"ttyACM0", "ttyS0", "ttyUSB0"} << "ttyUSB0";
        QTest::newRow("absent device path") << threePorts << "/dev/no-such-adapter" << sorted << "COM1";
    }

    // Apply stays disabled even when the selection fell back from the stored port (COM3 becomes
    // COM1), so the fallback itself is not counted as a user change.
    void portSelection()
    {
        QFETCH(QString, found);
        QFETCH(QString, stored);
        QFETCH(QStringList, listed);
        QFETCH(QString, selected);
        Fixture fixture("[Program]\r\nPort=" + stored.toUtf8() + "\r\n", found);
        auto form = fixture.makeForm();
        auto* ports = control<QComboBox>(form.get(), "cbSerialPorts");
        QCOMPARE(items(ports), listed);
        QCOMPARE(ports->currentText(), selected);
        QVERIFY(control<QPushButton>(form.get(), "btnOk")->isEnabled());
        QVERIFY(!control<QPushButton>(form.get(), "btnApply")->isEnabled());
    }

    // An empty port list produces exactly one message, with the text checked word for word. Ok
    // still depends on the photographer: it stays enabled with the stored name and is disabled
    // once the name is cleared.
    void noSerialPorts()
    {
        Fixture fixture(kPortStored, QString());
        auto form = fixture.makeForm();
        QCOMPARE(fixture.messages, QStringList{QStringLiteral("Failed to detect serial ports!")});
        auto* ok = control<QPushButton>(form.get(), "btnOk");
        QVERIFY(ok->isEnabled());
        control<QLineEdit>(form.get(), "edtPhotographer")->clear();
        QVERIFY(!ok->isEnabled());
    }

    // Empty and whitespace-only names are replaced by the hint without any error. A 300-character
    // name is also replaced by the hint, but it reports exactly one error through showError.
    void blankPhotographer_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("errors");
        QTest::newRow("empty") << QByteArray("Photographer=") << "Your name here.." << 0;
        QTest::newRow("spaces") << QByteArray("Photographer=   ") << "Your name here.." << 0;
        QTest::newRow("name") << QByteArray("Photographer=Ann") << "Ann" << 0;
        QTest::newRow("longer than the database holds")
            << QByteArray("Photographer=" + QByteArray(300, 'x')) << "Your name here.." << 1;
    }

    // Port=COM1 is stored so the window is not in first-start mode; only the photographer line
    // changes from row to row.
    void blankPhotographer()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        QFETCH(int, errors);
        Fixture fixture("[Program]\r\nPort=COM1\r\n" + line + "\r\n");
        auto form = fixture.makeForm();
        QCOMPARE(control<QLineEdit>(form.get(), "edtPhotographer")->text(), shown);
        QCOMPARE(fixture.errors.size(), errors);
    }

    // The hint that fills a blank name is shown, never stored as the photographer, in
    // either language; a name the user typed is.
    void blankNameHintIsNeverStored_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("typed");  // null: left as shown
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("stored");
        QTest::newRow("hint left") << false << QString() << "Your name here.." << "";
        QTest::newRow("German hint left") << true << QString() << "Ihr Name hier.." << "";
        QTest::newRow("English hint under German") << true << "Your name here.." << "Ihr Name hier.." << "";
        QTest::newRow("name typed") << true << "Ann" << "Ihr Name hier.." << "Ann";
    }

    // For German rows the real translation directory is searched and locale 1031 is switched on.
    // The test checks that the program translation loaded, so a missing file fails here and not
    // later as a wrong hint. init restores the language for the next test.
    void blankNameHintIsNeverStored()
    {
        QFETCH(bool, german);
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        QFETCH(QString, stored);
        if (german) {
            Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
            Languages::instance().switchLanguage(1031);
            QVERIFY(Languages::instance().programTranslationLoaded());
        }
        // Two spaces as the name force the hint to appear, and the stored Language matches the
        // language now in effect.
        Fixture fixture("[Program]\r\nPort=COM1\r\nPhotographer=  \r\nLanguage=" + QByteArray(german ? "1031" : "2057")
                        + "\r\n");
        auto form = fixture.makeForm();
        auto* photographer = control<QLineEdit>(form.get(), "edtPhotographer");
        QCOMPARE(photographer->text(), hint);
        if (!typed.isNull())
            photographer->setText(typed);
        auto* ok = control<QPushButton>(form.get(), "btnOk");
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(fixture.reread()->readPhotographer(), stored);
        QVERIFY(fixture.errors.isEmpty());
    }

    // Starts from a file that sets every control, changes each one, then expects Undo to bring
    // every control back to its stored value and to disable both Undo and Apply again.
    void undoRestoresEveryControl()
    {
        Fixture fixture("[Program]\r\nPort=COM2\r\nPhotographer=Ann\r\nStartupAction=2\r\n"
                        "StartupFilename=/photos/a.rkdb\r\nShowHint=0\r\nConfirmRollChange=1\r\n");
        auto form = fixture.makeForm();
        auto* ports = control<QComboBox>(form.get(), "cbSerialPorts");
        auto* photographer = control<QLineEdit>(form.get(), "edtPhotographer");
        auto* action = control<QComboBox>(form.get(), "cbStartupAction");
        auto* file = control<QLineEdit>(form.get(), "edtFileToOpen");
        auto* hint = control<QCheckBox>(form.get(), "cbShowHint");
        auto* confirmRoll = control<QCheckBox>(form.get(), "cbConfirmRollChange");
        auto* editing = control<QCheckBox>(form.get(), "cbEnableEditing");

        ports->setCurrentIndex(0);
        photographer->setText(QStringLiteral("Bob"));
        action->setCurrentIndex(0);
        file->setText(QStringLiteral("/elsewhere.rkdb"));
        hint->setChecked(true);
        confirmRoll->setChecked(false);
        editing->setChecked(true);
        // With startup action 0 the file field is disabled even though text was just put into it;
        // after Undo, action 2 enables both the field and its Select button again.
        QVERIFY(!file->isEnabled());
        QVERIFY(control<QPushButton>(form.get(), "btnUndo")->isEnabled());
        QVERIFY(control<QPushButton>(form.get(), "btnApply")->isEnabled());

        QTest::mouseClick(control<QPushButton>(form.get(), "btnUndo"), Qt::LeftButton);
        QCOMPARE(ports->currentText(), QStringLiteral("COM2"));
        QCOMPARE(photographer->text(), QStringLiteral("Ann"));
        QCOMPARE(action->currentIndex(), 2);
        QVERIFY(file->isEnabled());
        QVERIFY(control<QPushButton>(form.get(), "btnSelectFile")->isEnabled());
        QCOMPARE(file->text(), QStringLiteral("/photos/a.rkdb"));
        QVERIFY(!hint->isChecked());
        QVERIFY(confirmRoll->isChecked());
        QVERIFY(!editing->isChecked());
        QVERIFY(!control<QPushButton>(form.get(), "btnUndo")->isEnabled());
        QVERIFY(!control<QPushButton>(form.get(), "btnApply")->isEnabled());
    }

    // Every setting the window edits reaches the file on Apply, without closing.
    void applyWritesTheFile()
    {
        Fixture fixture(kPortStored, QStringLiteral("COM1\r\nCOM2\r\nCOM3\r\n"));
        auto form = fixture.makeForm();
        control<QComboBox>(form.get(), "cbSerialPorts")->setCurrentIndex(2);
        control<QLineEdit>(form.get(), "edtPhotographer")->setText(QStringLiteral("Cleo"));
        for (const char* name : {"cbSplashScreen", "cbSavePos", "cbShowHint", "cbViewRollDetails",
                                 "cbViewFrameDetails", "cbConfirmRollChange",
                                 "cbConfirmFrameChange", "cbEnableEditing"})
            control<QCheckBox>(form.get(), name)->toggle();
        QTest::mouseClick(control<QPushButton>(form.get(), "btnApply"), Qt::LeftButton);
        QVERIFY(fixture.errors.isEmpty());
        QVERIFY(!control<QPushButton>(form.get(), "btnApply")->isEnabled());

        // The language was never touched, so the value written is the one init put into effect.
        const auto stored = fixture.reread();
        QCOMPARE(stored->readPort(), QStringLiteral("COM3"));
        QCOMPARE(stored->readPhotographer(), QStringLiteral("Cleo"));
        QCOMPARE(stored->readShowSplashScreen(), false);
        QCOMPARE(stored->readSaveWindowPositions(), false);
        QCOMPARE(stored->readShowHint(), false);
        QCOMPARE(stored->readViewRollDetails(), false);
        QCOMPARE(stored->readViewFrameDetails(), false);
        QCOMPARE(stored->readConfirmRollChange(), true);
        QCOMPARE(stored->readConfirmFrameChange(), true);
        QCOMPARE(stored->readCanEditAllFields(), true);
        QCOMPARE(stored->readLanguage(), kBuiltInLocaleId);
    }

    // item is the combo index chosen and action the value written, which equals it. Only action 2
    // writes the typed file name; the other actions keep the old name in the file.
    void startupAction_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("fileName");
        const QString typed = QStringLiteral("/photos/new.rkdb");
        QTest::newRow("open nothing") << 0 << typed << 0 << "/photos/old.rkdb";
        QTest::newRow("last active file leaves the name") << 1 << typed << 1 << "/photos/old.rkdb";
        QTest::newRow("specific file writes the name") << 2 << typed << 2 << "/photos/new.rkdb";
        // Typed relative, it means the file from where the program runs now, for good.
        QTest::newRow("specific file typed relative")
            << 2 << "photos/../new.rkdb" << 2 << QDir::current().absoluteFilePath(QStringLiteral("new.rkdb"));
    }

    void startupAction()
    {
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(int, action);
        QFETCH(QString, fileName);
        // Starts from action 2 with /photos/old.rkdb, so rows 0 and 1 show that the old name
        // survives.
        Fixture fixture("[Program]\r\nPort=COM1\r\nStartupAction=2\r\nStartupFilename=/photos/old.rkdb\r\n");
        auto form = fixture.makeForm();
        control<QComboBox>(form.get(), "cbStartupAction")->setCurrentIndex(item);
        control<QLineEdit>(form.get(), "edtFileToOpen")->setText(typed);
        QTest::mouseClick(control<QPushButton>(form.get(), "btnOk"), Qt::LeftButton);
        QCOMPARE(form->result(), int(QDialog::Accepted));
        const auto stored = fixture.reread();
        QCOMPARE(stored->readStartupAction(), action);
        QCOMPARE(stored->readStartupFilename(), fileName);
    }

    // After Cancel the file is byte for byte unchanged, and the Settings object in memory still
    // reads Ann, so an edit in the window does not reach Settings before a save.
    void cancelWritesNothing()
    {
        Fixture fixture(kPortStored);
        const QByteArray before = fixture.fileBytes();
        auto form = fixture.makeForm();
        control<QLineEdit>(form.get(), "edtPhotographer")->setText(QStringLiteral("Bob"));
        QTest::mouseClick(control<QPushButton>(form.get(), "btnCancel"), Qt::LeftButton);
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QCOMPARE(fixture.fileBytes(), before);
        QCOMPARE(fixture.settings->readPhotographer(), QStringLiteral("Ann"));
    }

    // A USB adapter the system lists under another name, or a pty, is typed as a path.
    void typedPortPath()
    {
        Fixture fixture(kPortStored);
        auto form = fixture.makeForm();
        auto* ports = control<QComboBox>(form.get(), "cbSerialPorts");
        auto* ok = control<QPushButton>(form.get(), "btnOk");
        ports->setFocus();
        ports->lineEdit()->selectAll();
        QTest::keyClicks(ports, QStringLiteral("  "));
        QVERIFY(!ok->isEnabled());  // ports are listed, but none is chosen
        const QString device = fixture.dir() + QStringLiteral("/ttyFake0");
        Fixture::writeFile(device, QByteArray());
        ports->lineEdit()->selectAll();
        QTest::keyClicks(ports, device);
        QVERIFY(ok->isEnabled());
        QVERIFY(control<QPushButton>(form.get(), "btnApply")->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(fixture.reread()->readPort(), device);

        // While the device is there, the next opening lists and selects it.
        auto again = fixture.makeForm();
        auto* listed = control<QComboBox>(again.get(), "cbSerialPorts");
        QCOMPARE(items(listed), (QStringList{device, "COM1", "COM2"}));
        QCOMPARE(listed->currentText(), device);
    }

    // The simulated camera's pty is this run's only; it must not become the stored port.
    void demoPortIsListedButNeverStored()
    {
        const QString demo = QStringLiteral("/dev/pts/17");
        for (const QByteArray& ini : {QByteArray(""), kPortStored}) {
            Fixture fixture(ini);
            const QString before = fixture.settings->readPort();
            auto form = fixture.makeForm(demo);
            auto* ports = control<QComboBox>(form.get(), "cbSerialPorts");
            QVERIFY(items(ports).contains(demo));
            ports->setCurrentIndex(ports->findText(demo));
            QVERIFY(control<QPushButton>(form.get(), "btnOk")->isEnabled());
            QTest::mouseClick(control<QPushButton>(form.get(), "btnApply"), Qt::LeftButton);
            QCOMPARE(fixture.reread()->readPort(), before);

            ports->setCurrentIndex(ports->findText(QStringLiteral("COM1")));
            QTest::mouseClick(control<QPushButton>(form.get(), "btnOk"), Qt::LeftButton);
            QCOMPARE(fixture.reread()->readPort(), QStringLiteral("COM1"));
        }
    }

    // Settings is built on the directory path itself with an empty IniFile, so every save fails.
    // Ok must leave the window open and report exactly one error whose text starts with the fixed
    // prefix and includes the ESettingsError text.
    void writeFailureKeepsTheWindowOpen()
    {
        Fixture fixture(kPortStored);
        // A directory where the file should be: the atomic save cannot replace it.
        Settings unwritable(fixture.dir(), IniFile());
        TProgramSettingsForm::Environment environment;
        environment.serialPorts = [] { return QStringLiteral("COM1\r\n"); };
        QStringList errors;
        environment.showError = [&](QWidget*, const QString& text) { errors.append(text); };
        TProgramSettingsForm form(unwritable, environment);
        form.show();
        control<QLineEdit>(&form, "edtPhotographer")->setText(QStringLiteral("Bob"));
        QTest::mouseClick(control<QPushButton>(&form, "btnOk"), Qt::LeftButton);
        QVERIFY(form.isVisible());
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].startsWith(QLatin1String("Failed to save the settings: ")));
        QVERIFY(errors[0].contains(QLatin1String("ESettingsError - ")));
        // After a failed Apply the button stays enabled, because the changes still count as
        // unsaved.
        QTest::mouseClick(control<QPushButton>(&form, "btnApply"), Qt::LeftButton);
        QVERIFY(control<QPushButton>(&form, "btnApply")->isEnabled());
    }

    // Only the file names matter: each file is created empty in a temporary search directory. A
    // stored id stays in effect when either its program file (RKDEU.qm) or its report file
    // (RKReportsFRA.qm) exists. With no files, or an unknown id such as 9999, the box shows
    // English (United Kingdom) and 2057 is written on Ok.
    void storedLanguage_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written");
        QTest::newRow("both files missing") << QStringList{} << 1031 << "English (United Kingdom)" << 2057;
        QTest::newRow("unknown id") << QStringList{"RKDEU.qm"} << 9999 << "English (United Kingdom)" << 2057;
        QTest::newRow("program file") << QStringList{"RKDEU.qm"} << 1031 << "German (Germany)" << 1031;
        QTest::newRow("report file only") << QStringList{"RKReportsFRA.qm"} << 1036 << "French (France)" << 1036;
    }

    // The language box and its label are hidden in this window, yet the box still holds the
    // language, and Ok writes it. The search path is changed after the INI is written but before
    // the form is built; init resets it for the next test.
    void storedLanguage()
    {
        QFETCH(QStringList, files);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, written);
        Fixture fixture(kPortStored + "Language=" + QByteArray::number(stored) + "\r\n");
        QTemporaryDir languages;
        for (const QString& file : files)
            Fixture::writeFile(languages.filePath(file), QByteArray());
        Languages::instance().setSearchPath({languages.path()});
        auto form = fixture.makeForm();
        auto* box = control<QComboBox>(form.get(), "cbLanguages");
        QVERIFY(box->isHidden());
        QVERIFY(control<QWidget>(form.get(), "lblLanguage")->isHidden());
        QCOMPARE(box->currentText(), shown);
        QTest::mouseClick(control<QPushButton>(form.get(), "btnOk"), Qt::LeftButton);
        QCOMPARE(fixture.reread()->readLanguage(), written);
    }

    // Cancel writes nothing but still puts the language of the box into effect.
    void cancelSwitchesTheLanguage_data()
    {
        QTest::addColumn<bool>("translationPresent");
        QTest::addColumn<int>("effective");
        QTest::addColumn<QString>("title");
        QTest::newRow("German file present") << true << 1031 << "Programmeinstellungen";
        QTest::newRow("German file missing") << false << 2057 << "Program settings";
    }

    void cancelSwitchesTheLanguage()
    {
        QFETCH(bool, translationPresent);
        QFETCH(int, effective);
        QFETCH(QString, title);
        Fixture fixture(kPortStored + "Language=1031\r\n");
        const QByteArray before = fixture.fileBytes();
        if (translationPresent)
            Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
        auto form = fixture.makeForm();
        form->show();
        // The window first comes up in the language in effect at the start of the test, which init
        // set, not in the stored one.
        QCOMPARE(form->windowTitle(), QStringLiteral("Program settings"));
        QTest::mouseClick(control<QPushButton>(form.get(), "btnCancel"), Qt::LeftButton);
        QCOMPARE(Languages::instance().currentLocaleId(), effective);
        QCOMPARE(Languages::instance().programTranslationLoaded(), translationPresent);
        QCOMPARE(fixture.fileBytes(), before);
        // The next window comes up in the language now in effect.
        auto next = fixture.makeForm();
        // The new window's title and Cancel caption show whether the translation in effect was
        // actually loaded.
        QCOMPARE(next->windowTitle(), title);
        QCOMPARE(control<QPushButton>(next.get(), "btnCancel")->text(),
                 translationPresent ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    }

    // Each row names a way to close the window: a button's objectName, or escape, or close for the
    // close box.
    void everyWayOfClosingSwitchesOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ok") << "btnOk";
        QTest::newRow("Cancel") << "btnCancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }

    // switchLanguage is replaced by a recorder, and only a German report file exists, so 1031
    // counts as available. Every way of closing must hide the window and request the switch
    // exactly once; two requests would show up as two entries in the list.
    void everyWayOfClosingSwitchesOnce()
    {
        QFETCH(QString, how);
        Fixture fixture(kPortStored + "Language=1031\r\n");
        QTemporaryDir languages;
        Fixture::writeFile(languages.filePath(QStringLiteral("RKReportsDEU.qm")), QByteArray());
        Languages::instance().setSearchPath({languages.path()});
        QList<int> switched;
        TProgramSettingsForm::Environment environment;
        environment.serialPorts = [] { return QStringLiteral("COM2\r\n"); };
        environment.switchLanguage = [&](int id) { switched.append(id); };
        TProgramSettingsForm form(*fixture.settings, environment);
        form.show();
        if (how == QLatin1String("escape"))
            QTest::keyClick(&form, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            form.close();
        else
            QTest::mouseClick(control<QPushButton>(&form, qPrintable(how)), Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(switched, QList<int>{1031});
    }

    // Every button needs an objectName, so control() can find it, and an accessibleName equal to
    // its caption. Ok is the default button, so Enter triggers it.
    void controlsCarryTheirCaptionsForScreenReaders()
    {
        Fixture fixture(kPortStored);
        auto form = fixture.makeForm();
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            QVERIFY2(!button->objectName().isEmpty(), qPrintable(button->text()));
            QCOMPARE(button->accessibleName(), button->text());
        }
        QCOMPARE(form->windowTitle(), QStringLiteral("Program settings"));
        QCOMPARE(control<QPushButton>(form.get(), "btnOk")->text(), QStringLiteral("Ok"));
        QVERIFY(control<QPushButton>(form.get(), "btnOk")->isDefault());
    }

    // The picture of the window in docs/screenshots, taken when RK_SCREENSHOT_DIR names
    // a directory (under xvfb-run, to get the desktop's fonts and style).
    void screenshot()
    {
        const QString directory = qEnvironmentVariable("RK_SCREENSHOT_DIR");
        if (directory.isEmpty())
            QSKIP("RK_SCREENSHOT_DIR not set");
        Fixture fixture("[Program]\r\nPort=ttyUSB0\r\nPhotographer=Ann Example\r\n",
                        QStringLiteral("ttyS0\r\nttyUSB0\r\n"));
        auto form = fixture.makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(form->grab().save(QDir(directory).filePath(QStringLiteral("program-settings.png"))));
    }

private:
    // A single empty directory kept for the whole run, so init can always point the search path at
    // a place with no translation files.
    QTemporaryDir m_noLanguages;
};

// QTEST_MAIN creates the application and runs each private slot as a test. The .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ProgramSettingsFrmTest)
#include "ProgramSettingsFrmTest.moc"
