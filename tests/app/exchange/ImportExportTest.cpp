// The import window, its edit dialog and the export window against a real database file
// and real exchange files; the file dialogs and the edit dialog answered by the test.

#include "AppTestSupport.h"

#include "app/exchange/ExportFrm.h"
#include "app/exchange/ImportEditFrm.h"
#include "app/exchange/ImportFrm.h"
#include "app/Languages.h"
#include "app/widgets/MessageBox.h"
#include "app/widgets/TextFit.h"
#include "db/Database.h"
#include "settings/LocaleIds.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

const QString kFixtures = QStringLiteral(RK_EXCHANGE_FIXTURES);

// Every message as "icon|text".
class Messages
{
public:
    Messages()
    {
        m_previous = SetMessageHandler([this](MessageIcon icon, const QString& text) {
            // The names are indexed by the icon's integer value, so their order must follow the
            // MessageIcon enumerators from zero; an icon outside the four would read past the
            // table.
            static const char* const names[] = {"error", "warning", "question", "information"};
            // Each message becomes one "icon|text" entry, for example "error|Unknown file type",
            // so a test can compare the whole list at once; the handler answers true for every
            // message.
            texts << QString::fromLatin1(names[static_cast<int>(icon)]) + QLatin1Char('|') + text;
            return true;
        });
    }
    // The handler that was set before is put back, so one Messages object per test leaves the next
    // test with the handler it started with.
    ~Messages() { SetMessageHandler(m_previous); }
    QStringList texts;

private:
    MessageHandler m_previous;
};

// A database file holding rolls 3 (two frames) and 12 (one frame), opened as a view opens
// it, with the two data sources a view hands to the windows.
class Archive
{
public:
    // `temp` is declared before `database`, so the settings folder exists before the database file
    // is placed in it; a database that does not open aborts the whole run, not just one test.
    Archive()
    {
        database.FileName = temp.newDatabase(QStringLiteral("archive.rkdb"));
        if (!database.OpenDatabase())
            qFatal("the test database did not open");
        addRoll(3, QStringLiteral("Harbour"), 2);
        addRoll(12, QStringLiteral("Mountains"), 1);
        // Leaves the roll table on its first row, roll 3; the export test moves it to roll 12 and
        // checks that it stays there.
        database.rolls().first();
    }

    // Posts the roll and then its frames numbered from 1, each carrying the roll's number. For
    // example, addRoll(3, "Harbour", 2) adds frames 3/1 and 3/2, both with shutter speed 1/250.
    void addRoll(int number, const QString& comment, int frameCount)
    {
        DbTable& table = database.rolls();
        table.insert();
        table.field(QStringLiteral("RollNumber")).setInteger(number);
        table.field(QStringLiteral("Comment")).setString(comment);
        table.post();
        for (int frame = 1; frame <= frameCount; ++frame) {
            DbTable& detail = database.frames();
            detail.insert();
            detail.field(QStringLiteral("RollNumber")).setInteger(number);
            detail.field(QStringLiteral("FrameNumber")).setInteger(frame);
            detail.field(QStringLiteral("ShutterSpeed")).setString(QStringLiteral("1/250"));
            detail.post();
        }
    }

    // The export window on the two tables, as the view opens it.
    void showIn(TExportForm& form)
    {
        // The form gets the same table pointers the test later checks for disabled controls, so
        // the test sees any cursor or control state the export leaves behind.
        form.setRollTable(rolls);
        form.setFrameTable(frames);
    }

    // A copy of an exchange fixture under a name of the test's choice.
    QString exchangeFile(const QString& fixture, const QString& name) const
    {
        // An earlier copy under the same name is removed first because QFile::copy does not
        // overwrite. The copy keeps the fixture's content, so the roll number inside the file and
        // the name given here can differ.
        const QString path = temp.path(name);
        QFile::remove(path);
        if (!QFile::copy(kFixtures + QLatin1Char('/') + fixture, path))
            qFatal("could not copy a fixture");
        return QDir::toNativeSeparators(path);
    }
    // A short write counts as a failure as well, so the file on disk always holds exactly `bytes`.
    QString textFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(temp.path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("could not write a test file");
        return QDir::toNativeSeparators(file.fileName());
    }

    // The member order matters: `rolls` and `frames` take their addresses from `database`, which
    // must already be built.
    TempSettings temp;
    Database database;
    // Both pointers stay valid for the Archive's lifetime, which covers every form a test builds
    // after it.
    DbTable* rolls = &database.rolls();
    DbTable* frames = &database.frames();
};

// Looks up a child by object name anywhere below `window`; a missing child ends the run at once,
// so later lines never dereference a null pointer.
template <class T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no child %s", name);
    return found;
}

QTreeWidget* fileList(TImportForm& form) { return child<QTreeWidget>(&form, "lvFiles"); }
QPushButton* button(QWidget* form, const char* name) { return child<QPushButton>(form, name); }

// The list as "file name|roll number|colour", the colour "red", "aqua" or "-".
QStringList listed(TImportForm& form)
{
    // Column 0 is reduced to its last path part. A roll-set caption such as "Roll number 9, 1
    // frames" has no slash, so it passes through whole.
    QStringList rows;
    const QTreeWidget* list = fileList(form);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        // A row with no background stays "-"; red and cyan are named, and any other colour appears
        // as its hex name, which makes an unexpected colour visible in the failure output.
        const QVariant background = row->data(0, Qt::BackgroundRole);
        QString colour = QStringLiteral("-");
        if (background.isValid()) {
            const QColor c = background.value<QBrush>().color();
            colour = c == QColor(Qt::red) ? QStringLiteral("red")
                     : c == QColor(Qt::cyan) ? QStringLiteral("aqua")
                                             : c.name();
        }
        rows << QFileInfo(row->text(0)).fileName() + QLatin1Char('|') + row->text(1) + QLatin1Char('|') + colour;
    }
    return rows;
}

// Answers the import dialog with the given files, once.
void chooseFiles(TImportForm& form, const QStringList& files)
{
    // The answers object lives only for this call, so it answers exactly this one file dialog. An
    // empty list acts as a cancelled dialog.
    DialogAnswers answers;
    answers.setNextFileNames(files);
    button(&form, "btnAddFiles")->click();
}

// Edits the roll number of the given row: selects it alone and answers the edit dialog
// with the text, pressing Ok when the dialog allows it.
void editRow(TImportForm& form, int row, const QString& text)
{
    // The selection is cleared first so that Edit works on this one row only, even if an earlier
    // step left other rows selected.
    QTreeWidget* list = fileList(form);
    list->clearSelection();
    list->topLevelItem(row)->setSelected(true);
    DialogAnswers answers;
    // The answer accepts only when Ok is enabled, as a user could. For example, "12a" leaves Ok
    // disabled, the dialog is rejected and the row keeps its old number.
    answers.setNextAnswer([text](QDialog& dialog) {
        child<QLineEdit>(&dialog, "edtImportRollNumber")->setText(text);
        return button(&dialog, "btnOk")->isEnabled() ? QDialog::Accepted : QDialog::Rejected;
    });
    button(&form, "btnEdit")->click();
}

// Records the text and the cell of every item of the first column a list draws.
class DrawnItems : public QProxyStyle
{
public:
    // Only column-0 item cells are recorded: the model value, the text as it is about to be drawn
    // (after any eliding) and the cell width. Drawing then goes on unchanged, so the list looks as
    // it would without the proxy.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (element == CE_ItemViewItem && item != nullptr && item->index.column() == 0)
            drawn.append({item->index.data().toString(), item->text, item->rect.width()});
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    struct Item
    {
        QString value;
        QString text;
        int width;
    };
    // Mutable because drawControl is const; the test clears it before each grab so it holds one
    // paint's items only.
    mutable QList<Item> drawn;
};

}  // namespace

class ImportExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importDialogFiltersAndAddedFiles();
    void importColoursAndButtonThroughAddEditDelete();
    void popupMenuAndDoubleClickEdit();
    void unreadableFileStopsTheAddKeepingEarlierRows();
    void editDialogOk_data();
    void editDialogOk();
    void rollSetType();
    void exportButtonRule_data();
    void exportButtonRule();
    void fileTypeChangesTheExtension();
    void chooseFileTakesTheDialogsFilterAndName();
    void twoRollsExportedOnceWithOneMessage();
    void unknownFileType();
    void failedExportShowsNoSuccessAndReleasesTheTables();
    void elidedPathKeepsTheFileName_data();
    void elidedPathKeepsTheFileName();
    void importWindowShowsItsTextsWhole_data();
    void importWindowShowsItsTextsWhole();
};

// The test checks the add dialog's setup, sorting, duplicate removal and the silent skipping of a
// file that is not recognised.
void ImportExportTest::importDialogFiltersAndAddedFiles()
{
    Archive archive;
    Messages messages;
    TImportForm form;
    form.setRollTable(archive.rolls);
    QCOMPARE(form.windowTitle(), QStringLiteral("Import files"));
    QVERIFY(!button(&form, "btnImport")->isEnabled());
    QVERIFY(!button(&form, "btnEdit")->isEnabled());
    QVERIFY(!button(&form, "btnDelete")->isEnabled());

    // The SoftTALK fixture holds roll 7 whatever its name, while the PhotoSecretary roll is taken
    // from the digits of the file name: "a20.txt" lists as roll 20 although its fixture is
    // roll12.txt.
    const QString softTALK = archive.exchangeFile(QStringLiteral("roll7.sdf"), QStringLiteral("b.sdf"));
    const QString photoSecretary = archive.exchangeFile(QStringLiteral("roll12.txt"), QStringLiteral("a20.txt"));
    const QString junk = archive.textFile(QStringLiteral("junk.txt"), "just a note\r\n");
    bool dialogChecked = false;
    DialogAnswers answers;
    answers.setNextFileAnswer([&](QFileDialog& dialog) {
        dialogChecked = true;
        // QCOMPARE returns from the function it is in when it fails. The inner lambda returns
        // void, so the outer one can still hand back a choice, and `dialogChecked` shows that the
        // dialog was reached.
        [&] {
            QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
            QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog.defaultSuffix(), QStringLiteral("sdf"));
            QCOMPARE(dialog.nameFilters(),
                     (QStringList{QStringLiteral("All known file types (*.sdf *.txt *.nkn)"),
                                  QStringLiteral("Nikon PhotoSecretary Files (*.txt)"),
                                  QStringLiteral("SoftTALK files (*.sdf)"),
                                  QStringLiteral("Nikon F90 files (*.nkn)")}));
        }();
        // The choice repeats b.sdf and includes the note, covering both the duplicate and the
        // unknown-content case in one add.
        return FileDialogChoice{{softTALK, junk, photoSecretary, softTALK}, QString()};
    });
    button(&form, "btnAddFiles")->click();
    QVERIFY(dialogChecked);
    // Sorted by name, the second b.sdf and the unrecognised note left out without a word.
    QCOMPARE(listed(form), (QStringList{QStringLiteral("a20.txt|20|-"), QStringLiteral("b.sdf|7|-")}));
    QCOMPARE(messages.texts, QStringList());
    QVERIFY(button(&form, "btnImport")->isEnabled());
    // The names come back in list order, a20.txt before b.sdf, not in the order they were chosen.
    QCOMPARE(form.ImportFileNames(), (QStringList{photoSecretary, softTALK}));
    QCOMPARE(form.ImportRollNumber(softTALK), 7);
    // A file that is not in the list gives -1, the same value a row with no proposed number shows.
    QCOMPARE(form.ImportRollNumber(QStringLiteral("elsewhere.sdf")), -1);

    // Choosing only files already listed changes nothing; cancelling neither.
    chooseFiles(form, {softTALK});
    // Both adds leave the two rows as they are, and Import keeps its state.
    chooseFiles(form, {});
    QCOMPARE(listed(form).size(), 2);
    QVERIFY(button(&form, "btnImport")->isEnabled());
}

// The test follows row colours and the Import button through a series of edits, duplicates, stored
// numbers and deletions.
void ImportExportTest::importColoursAndButtonThroughAddEditDelete()
{
    Archive archive;
    Messages messages;
    TImportForm form;
    form.setRollTable(archive.rolls);
    QPushButton* import = button(&form, "btnImport");

    // A PhotoSecretary file whose name has no digits proposes no roll number.
    chooseFiles(form, {archive.exchangeFile(QStringLiteral("roll12.txt"), QStringLiteral("a.txt"))});
    // A roll number of -1 is red and keeps Import disabled, so one unusable row blocks the whole
    // import.
    QCOMPARE(listed(form), QStringList{QStringLiteral("a.txt|-1|red")});
    QVERIFY(!import->isEnabled());

    editRow(form, 0, QStringLiteral("5"));
    QCOMPARE(listed(form), QStringList{QStringLiteral("a.txt|5|-")});
    QVERIFY(import->isEnabled());

    // The same number twice: both aqua.
    chooseFiles(form, {archive.exchangeFile(QStringLiteral("roll12.txt"), QStringLiteral("b5.txt"))});
    QCOMPARE(listed(form), (QStringList{QStringLiteral("a.txt|5|aqua"), QStringLiteral("b5.txt|5|aqua")}));
    QVERIFY(!import->isEnabled());

    // A number the database holds: red, and the other row is fine again.
    editRow(form, 1, QStringLiteral("12"));
    QCOMPARE(listed(form), (QStringList{QStringLiteral("a.txt|5|-"), QStringLiteral("b5.txt|12|red")}));
    QVERIFY(!import->isEnabled());

    // 0 and below are red even when another row has the same number.
    editRow(form, 0, QStringLiteral("0"));
    editRow(form, 1, QStringLiteral("0"));
    QCOMPARE(listed(form), (QStringList{QStringLiteral("a.txt|0|red"), QStringLiteral("b5.txt|0|red")}));
    editRow(form, 1, QStringLiteral("-3"));
    QCOMPARE(listed(form).at(1), QStringLiteral("b5.txt|-3|red"));
    QVERIFY(!import->isEnabled());

    // Text that is no number leaves the row as it was.
    editRow(form, 1, QStringLiteral("12a"));
    QCOMPARE(listed(form).at(1), QStringLiteral("b5.txt|-3|red"));

    // Two distinct, positive numbers not in the database clear every colour and enable Import.
    editRow(form, 0, QStringLiteral("4"));
    editRow(form, 1, QStringLiteral("6"));
    QCOMPARE(listed(form), (QStringList{QStringLiteral("a.txt|4|-"), QStringLiteral("b5.txt|6|-")}));
    QVERIFY(import->isEnabled());

    // Deleting one row keeps Import; deleting every row disables Import, Edit and Delete.
    editRow(form, 1, QStringLiteral("4"));
    QVERIFY(!import->isEnabled());
    fileList(form)->clearSelection();
    fileList(form)->topLevelItem(1)->setSelected(true);
    button(&form, "btnDelete")->click();
    QCOMPARE(listed(form), QStringList{QStringLiteral("a.txt|4|-")});
    QVERIFY(import->isEnabled());
    // With one row left, selecting all still enables Edit, which the delete of every row then
    // turns off again.
    fileList(form)->selectAll();
    QVERIFY(button(&form, "btnEdit")->isEnabled());
    button(&form, "btnDelete")->click();
    QCOMPARE(listed(form), QStringList());
    QVERIFY(!import->isEnabled());
    QVERIFY(!button(&form, "btnEdit")->isEnabled());
    QVERIFY(!button(&form, "btnDelete")->isEnabled());
    QCOMPARE(messages.texts, QStringList());
}

void ImportExportTest::popupMenuAndDoubleClickEdit()
{
    Archive archive;
    TImportForm form;
    form.setRollTable(archive.rolls);
    // The test reads the menu by its object name, so the menu must be a child of the form.
    auto* menu = form.findChild<QMenu*>(QStringLiteral("pmFileListView"));
    QVERIFY(menu != nullptr);
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->objectName() + QLatin1Char('=') + action->text();
    QCOMPARE(items, (QStringList{QStringLiteral("pmiAdd=Add"), QStringLiteral("pmiEdit=Edit"),
                                 QStringLiteral("pmiDelete=Delete")}));

    const QString file = archive.exchangeFile(QStringLiteral("roll7.sdf"), QStringLiteral("x.sdf"));
    DialogAnswers answers;
    answers.setNextFileNames({file});
    // The action is triggered directly; it answers the same file dialog as the Add button, and
    // `answers` stays alive for the edit dialog below.
    child<QAction>(&form, "pmiAdd")->trigger();
    QCOMPARE(listed(form), QStringList{QStringLiteral("x.sdf|7|-")});

    // The window must be shown and exposed so the row has a real on-screen rectangle for the mouse
    // events.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTreeWidget* list = fileList(form);
    QString shownFile;
    QString proposed;
    answers.setNextAnswer([&](QDialog& dialog) {
        shownFile = child<QLineEdit>(&dialog, "edtFileName")->text();
        proposed = child<QLineEdit>(&dialog, "edtRealRollNumber")->text();
        child<QLineEdit>(&dialog, "edtImportRollNumber")->setText(QStringLiteral("3"));
        return int(QDialog::Accepted);
    });
    const QRect rect = list->visualItemRect(list->topLevelItem(0));
    // The single click selects the row before the double click, since Edit works on the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(shownFile, file);
    QCOMPARE(proposed, QStringLiteral("7"));
    // The new number 3 is a roll the database already holds, so the row turns red.
    QCOMPARE(listed(form), QStringList{QStringLiteral("x.sdf|3|red")});

    list->topLevelItem(0)->setSelected(true);
    child<QAction>(&form, "pmiDelete")->trigger();
    QCOMPARE(listed(form), QStringList());
}

void ImportExportTest::unreadableFileStopsTheAddKeepingEarlierRows()
{
    Archive archive;
    Messages messages;
    TImportForm form;
    form.setRollTable(archive.rolls);
    const QString first = archive.exchangeFile(QStringLiteral("roll7.sdf"), QStringLiteral("a.sdf"));
    // A directory named like an exchange file cannot be read as one, and it stands between two
    // readable files.
    const QString folder = QDir::toNativeSeparators(archive.temp.path(QStringLiteral("b.sdf")));
    QVERIFY(QDir().mkpath(folder));
    const QString last = archive.exchangeFile(QStringLiteral("roll3.sdf"), QStringLiteral("c.sdf"));
    chooseFiles(form, {first, folder, last});
    // c.sdf, chosen after the failing entry, is never listed, while a.sdf from before it stays
    // listed: the first failure ends the add.
    QCOMPARE(listed(form), QStringList{QStringLiteral("a.sdf|7|-")});
    QCOMPARE(messages.texts.size(), 1);
    // The error names the failing path exactly as chosen, in native separators.
    QVERIFY2(messages.texts.first().startsWith(QStringLiteral("error|")) && messages.texts.first().contains(folder),
             qPrintable(messages.texts.first()));
    QVERIFY(button(&form, "btnImport")->isEnabled());
}

void ImportExportTest::editDialogOk_data()
{
    // The rows cover empty text, non-digits, decimals, signs, spaces on either side, and
    // 2147483648, which is one past the largest 32-bit int.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("12a") << QStringLiteral("12a") << false;
    QTest::newRow("1.5") << QStringLiteral("1.5") << false;
    QTest::newRow("0") << QStringLiteral("0") << true;
    QTest::newRow("-3") << QStringLiteral("-3") << true;
    QTest::newRow("leading spaces") << QStringLiteral("  12") << true;
    QTest::newRow("space after") << QStringLiteral("12 ") << false;
    QTest::newRow("sign alone") << QStringLiteral("-") << false;
    QTest::newRow("beyond 32 bits") << QStringLiteral("2147483648") << false;
}

void ImportExportTest::editDialogOk()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    TImportEditForm dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ImportEditForm"));
    auto* edit = child<QLineEdit>(&dialog, "edtImportRollNumber");
    // Starting from "7", which enables Ok, makes every row's text a real change, so the check runs
    // again for each row.
    edit->setText(QStringLiteral("7"));
    QVERIFY(button(&dialog, "btnOk")->isEnabled());
    edit->setText(text);
    QCOMPARE(button(&dialog, "btnOk")->isEnabled(), ok);
    // The file name and the proposed number are shown read-only; only the new roll number can be
    // typed.
    QVERIFY(!child<QLineEdit>(&dialog, "edtFileName")->isEnabled());
    QVERIFY(!child<QLineEdit>(&dialog, "edtRealRollNumber")->isEnabled());
}

// The test covers the shooting-data mode, where the list holds rolls instead of files and an edit
// renumbers a roll and its frames.
void ImportExportTest::rollSetType()
{
    Archive archive;
    TImportForm form;
    form.setRollTable(archive.rolls);
    form.setFormType(iftShootingData);
    TRKRollSet set;
    // The set holds rolls 12 and 9 and frames 12/1, 9/1 and 12/2, so roll 12 has two frames and
    // roll 9 has one, as the captions count them.
    for (const int number : {12, 9}) {
        set.Rolls.append(TRKRoll());
        set.Rolls.last().RollNumber = number;
    }
    for (const auto& [roll, frame] : {std::pair{12, 1}, std::pair{9, 1}, std::pair{12, 2}}) {
        set.Frames.append(TRKFrame());
        set.Frames.last().RollNumber = roll;
        set.Frames.last().FrameNumber = static_cast<uint8_t>(frame);
    }
    form.setRollSet(set);
    QCOMPARE(form.windowTitle(), QStringLiteral("Add rolls"));
    QCOMPARE(child<QLabel>(&form, "lblFilesToImport")->text(), QStringLiteral("Rolls to add"));
    QCOMPARE(fileList(form)->headerItem()->text(0), QStringLiteral("Rolls"));
    QVERIFY(button(&form, "btnAddFiles")->isHidden());
    QVERIFY(button(&form, "btnDelete")->isHidden());
    // isVisible rather than isHidden is checked here, since the menu action has no window of its
    // own.
    QVERIFY(!child<QAction>(&form, "pmiAdd")->isVisible());
    // Roll 12 is stored already, which keeps Import disabled, but no row is coloured.
    QCOMPARE(listed(form), (QStringList{QStringLiteral("Roll number 9, 1 frames|9|-"),
                                        QStringLiteral("Roll number 12, 2 frames|12|-")}));
    QVERIFY(!button(&form, "btnImport")->isEnabled());

    QString proposed;
    DialogAnswers answers;
    answers.setNextAnswer([&](QDialog& dialog) {
        proposed = child<QLineEdit>(&dialog, "edtRealRollNumber")->text();
        child<QLineEdit>(&dialog, "edtImportRollNumber")->setText(QStringLiteral("13"));
        return int(QDialog::Accepted);
    });
    // Row 1 is roll 12, because the list sorts roll 9 first although the set holds 12 first.
    fileList(form)->topLevelItem(1)->setSelected(true);
    button(&form, "btnEdit")->click();
    QCOMPARE(proposed, QStringLiteral("12"));
    QVERIFY(button(&form, "btnImport")->isEnabled());
    // Renumbering keeps the set's order: the roll at index 0 becomes 13, and both frames of roll
    // 12 become 13 while roll 9's frame is left alone.
    const TRKRollSet renumbered = form.RollSet();
    QCOMPARE(renumbered.Rolls.at(0).RollNumber, 13);
    QCOMPARE(renumbered.Rolls.at(1).RollNumber, 9);
    QCOMPARE(renumbered.Frames.at(0).RollNumber, 13);
    QCOMPARE(renumbered.Frames.at(1).RollNumber, 9);
    QCOMPARE(renumbered.Frames.at(2).RollNumber, 13);

    // Back to the file type: every text and button as at creation.
    form.setFormType(iftImport);
    QCOMPARE(form.windowTitle(), QStringLiteral("Import files"));
    QVERIFY(!button(&form, "btnAddFiles")->isHidden());
}

void ImportExportTest::exportButtonRule_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("enabled");
    // A directory part ending in a separator; on its own it is the "no file part" case.
    const QString dir = QDir::toNativeSeparators(QDir::tempPath() + QStringLiteral("/out/"));
    QTest::newRow("roll and full name") << true << dir + QStringLiteral("roll.txt") << true;
    QTest::newRow("no roll selected") << false << dir + QStringLiteral("roll.txt") << false;
    QTest::newRow("no directory part") << true << QStringLiteral("roll.txt") << false;
    QTest::newRow("no file part") << true << dir << false;
    QTest::newRow("empty") << true << QString() << false;
}

void ImportExportTest::exportButtonRule()
{
    QFETCH(bool, selected);
    QFETCH(QString, fileName);
    QFETCH(bool, enabled);
    Archive archive;
    TExportForm form;
    archive.showIn(form);
    // The rolls are listed by number, so roll 12 is row 1, with its comment in column 1.
    auto* list = child<QTreeWidget>(&form, "lvRolls");
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("12"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Mountains"));
    // Before any selection or name, Export is off.
    QVERIFY(!button(&form, "btnExport")->isEnabled());
    child<QLineEdit>(&form, "edtFileName")->setText(fileName);
    // Export is on only when a roll is selected and the name has both a directory part and a file
    // name.
    list->topLevelItem(1)->setSelected(selected);
    QCOMPARE(button(&form, "btnExport")->isEnabled(), enabled);
}

void ImportExportTest::fileTypeChangesTheExtension()
{
    TExportForm form;
    auto* type = child<QComboBox>(&form, "cbFileType");
    auto* name = child<QLineEdit>(&form, "edtFileName");
    // A new form starts on the PhotoSecretary type, index 0.
    QCOMPARE(type->currentText(), QStringLiteral("Nikon PhotoSecretary Files (*.txt)"));
    type->setCurrentIndex(2);
    // With no name there is nothing to give an extension to, so the field stays empty.
    QCOMPARE(name->text(), QString());
    type->setCurrentIndex(0);
    name->setText(QStringLiteral("/Out/roll.txt"));
    type->setCurrentIndex(type->findText(QStringLiteral("CSV files (*.csv)")));
    // Only the last extension is replaced: "roll.txt" becomes "roll.csv", and the directory part
    // is kept.
    QCOMPARE(name->text(), QStringLiteral("/Out/roll.csv"));
    type->setCurrentIndex(1);
    // Index 1 is the SoftTALK type, giving ".sdf".
    QCOMPARE(name->text(), QStringLiteral("/Out/roll.sdf"));
    // The dot of a directory is no extension.
    name->setText(QStringLiteral("/Out.d/roll"));
    type->setCurrentIndex(0);
    // "/Out.d/roll" has no extension of its own, so ".txt" is added rather than replacing
    // ".d/roll".
    QCOMPARE(name->text(), QStringLiteral("/Out.d/roll.txt"));
}

void ImportExportTest::chooseFileTakesTheDialogsFilterAndName()
{
    TExportForm form;
    auto* type = child<QComboBox>(&form, "cbFileType");
    // Index 2 is the CSV type, which the save dialog must preselect.
    type->setCurrentIndex(2);
    const QString chosen = QDir::toNativeSeparators(QDir::tempPath() + QStringLiteral("/rolls"));
    bool checked = false;
    DialogAnswers answers;
    answers.setNextFileAnswer([&](QFileDialog& dialog) {
        checked = true;
        [&] {
            QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
            // The save dialog asks before it overwrites, and offers the same filters as the combo
            // box.
            QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(dialog.nameFilters(), TExportForm::fileTypes());
            QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("CSV files (*.csv)"));
        }();
        // A name with no extension and a different filter: the combo box takes the dialog's
        // filter, while the name is kept exactly as returned.
        return FileDialogChoice{{chosen}, QStringLiteral("SoftTALK files (*.sdf)")};
    });
    button(&form, "btnChooseFile")->click();
    QVERIFY(checked);
    QCOMPARE(type->currentText(), QStringLiteral("SoftTALK files (*.sdf)"));
    QCOMPARE(child<QLineEdit>(&form, "edtFileName")->text(), chosen);

    // Cancelled: nothing changes.
    answers.setNextFileNames({});
    button(&form, "btnChooseFile")->click();
    QCOMPARE(child<QLineEdit>(&form, "edtFileName")->text(), chosen);
}

void ImportExportTest::twoRollsExportedOnceWithOneMessage()
{
    Archive archive;
    Messages messages;
    // The roll cursor starts on roll 12, so the check after the export shows that the cursor
    // returns to where it stood.
    archive.database.rolls().last();
    TExportForm form;
    archive.showIn(form);
    auto* list = child<QTreeWidget>(&form, "lvRolls");
    // Selecting both rolls leads to one file per roll but a single success message.
    list->selectAll();
    const QString out = archive.temp.path(QStringLiteral("Out"));
    QVERIFY(QDir().mkpath(out));
    child<QLineEdit>(&form, "edtFileName")->setText(QDir::toNativeSeparators(out + QStringLiteral("/roll.txt")));
    QVERIFY(button(&form, "btnExport")->isEnabled());
    button(&form, "btnExport")->click();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("information|Data exported successfully")});
    // The roll number goes into each output name, so "roll.txt" gives roll3.txt and roll12.txt;
    // entryList sorts by name, which puts roll12.txt first.
    QCOMPARE(QDir(out).entryList(QDir::Files), (QStringList{QStringLiteral("roll12.txt"), QStringLiteral("roll3.txt")}));
    QFile written(out + QStringLiteral("/roll3.txt"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Roll 3 has two frames, so its file holds three CRLF lines.
    QCOMPARE(written.readAll().count("\r\n"), 3);  // the roll line and two frames
    // The tables end where they stood, with their controls following them again.
    QCOMPARE(archive.database.rolls().field(QStringLiteral("RollNumber")).asInteger(), 12);
    QVERIFY(!archive.database.rolls().controlsDisabled());
    QVERIFY(!archive.database.frames().controlsDisabled());
}

void ImportExportTest::unknownFileType()
{
    Archive archive;
    Messages messages;
    TExportForm form;
    archive.showIn(form);
    child<QTreeWidget>(&form, "lvRolls")->topLevelItem(0)->setSelected(true);
    const QString file = archive.temp.path(QStringLiteral("roll.txt"));
    child<QLineEdit>(&form, "edtFileName")->setText(QDir::toNativeSeparators(file));
    // Index -1 leaves no file type chosen, while the selection and name keep Export enabled.
    child<QComboBox>(&form, "cbFileType")->setCurrentIndex(-1);
    button(&form, "btnExport")->click();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("error|Unknown file type")});
    // No file is written when the type is unknown.
    QVERIFY(!QFileInfo::exists(file));
}

void ImportExportTest::failedExportShowsNoSuccessAndReleasesTheTables()
{
    Archive archive;
    Messages messages;
    TExportForm form;
    archive.showIn(form);
    child<QTreeWidget>(&form, "lvRolls")->selectAll();
    // A file where the pattern wants a directory.
    const QString blocker = archive.textFile(QStringLiteral("blocker"), "x");
    child<QLineEdit>(&form, "edtFileName")->setText(blocker + QStringLiteral("/%n/data.txt"));
    button(&form, "btnExport")->click();
    // One error and no success message, even though two rolls were selected.
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.first().startsWith(QStringLiteral("error|Could not create the directory")),
             qPrintable(messages.texts.first()));
    // Even after the failure, both tables get their controls back.
    QVERIFY(!archive.database.rolls().controlsDisabled());
    QVERIFY(!archive.database.frames().controlsDisabled());
}

// The moc output is included here, and the member functions defined after it need nothing from it.
QTEST_MAIN(ImportExportTest)
#include "ImportExportTest.moc"

void ImportExportTest::elidedPathKeepsTheFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("room");  // in widths of "x"
    QTest::addColumn<QString>("expected");  // "…" for the ellipsis
    // A deep folder path shared by several rows; the rows differ only in how much room they give.
    const QString deep = QStringLiteral("/home/ann/Exchange files/Nikon/Photo Secretary/2004/");
    // Only this row has an exact expected text, since the path fits and must come back unchanged;
    // the others are checked by their shape.
    QTest::newRow("fits") << QStringLiteral("/home/ann/a.sdf") << 40 << QStringLiteral("/home/ann/a.sdf");
    QTest::newRow("folders cut in their middle") << deep + QStringLiteral("roll 12.sdf") << 40 << QString();
    QTest::newRow("only the name fits") << deep + QStringLiteral("roll 12.sdf") << 13 << QString();
    QTest::newRow("a name too long itself")
        << deep + QStringLiteral("a very long name for the roll of the summer.sdf") << 20 << QString();
    QTest::newRow("Windows folders") << QStringLiteral("C:\\Users\\ann\\Documents\\Exchange\\2004\\roll 7.sdf") << 25
                                     << QString();
}

void ImportExportTest::elidedPathKeepsTheFileName()
{
    QFETCH(QString, path);
    QFETCH(int, room);
    QFETCH(QString, expected);
    const QFontMetrics metrics(QApplication::font());
    // The room is measured in widths of "x" in the application font. For example, 40 gives forty
    // x-widths, whatever the font size.
    const int width = room * metrics.horizontalAdvance(u'x');
    const QString shown = ElidedPath(metrics, path, width);
    // The result may never be wider than the room, whatever else holds.
    QVERIFY2(metrics.horizontalAdvance(shown) <= width, qPrintable(shown));
    if (!expected.isEmpty()) {
        QCOMPARE(shown, expected);
        return;
    }
    // The name starts after the last slash or backslash; with neither, both searches give -1 and
    // the whole path counts as the name.
    const QString name = path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    // If "…/" and the whole name fit, only folders may be shortened: the name must close the text,
    // which starts with the path's first character or with the ellipsis.
    if (metrics.horizontalAdvance(QChar(0x2026) + QStringLiteral("/") + name) <= width) {
        // The name whole, after what is left of the folders.
        QVERIFY2(shown.endsWith(name), qPrintable(shown));
        QVERIFY2(shown.startsWith(path.left(1)) || shown.startsWith(QChar(0x2026)), qPrintable(shown));
    } else {
        // The name's beginning and end.
        QVERIFY2(shown.startsWith(name.left(3)) && shown.endsWith(name.right(3)), qPrintable(shown));
    }
}

void ImportExportTest::importWindowShowsItsTextsWhole_data()
{
    QTest::addColumn<bool>("german");
    QTest::newRow("English") << false;
    QTest::newRow("German") << true;
}

void ImportExportTest::importWindowShowsItsTextsWhole()
{
    QFETCH(bool, german);
    // The translations are loaded from the build's translation folder before any language is
    // switched.
    Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
    // The guard puts the built-in language back even when a check returns early, so later tests
    // see untranslated texts.
    const auto restoreLanguage = qScopeGuard([] { Languages::instance().switchLanguage(kBuiltInLocaleId); });
    // The German row switches the language before the window is built, so the form is created with
    // the translated texts.
    if (german)
        Languages::instance().switchLanguage(1031);
    Archive archive;
    // Files kept deep in folders, as exchange files usually are: every row shares them.
    const QString folder = QStringLiteral("Exchange files from the old computer/Nikon/Photo Secretary/2004");
    // The folder is created below the settings folder, so the copied files land in it.
    QVERIFY(QDir(archive.temp.path(QString())).mkpath(folder));
    const QStringList files = {
        archive.exchangeFile(QStringLiteral("roll7.sdf"), folder + QStringLiteral("/harbour at night.sdf")),
        archive.exchangeFile(QStringLiteral("roll12.txt"), folder + QStringLiteral("/mountains.txt"))};
    DrawnItems style;  // outlives the window that draws with it
    TImportForm form;
    form.setRollTable(archive.rolls);
    chooseFiles(form, files);
    QTreeWidget* list = fileList(form);
    // The style is set after the files are added, and it only records what the list draws.
    list->setStyle(&style);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The window opens at 480 by 317 unless its minimum size hint is larger in either direction,
    // for example with longer translated texts.
    QCOMPARE(form.size(), QSize(480, 317).expandedTo(form.minimumSizeHint()));

    // Each file's name whole, however much of its folders the column leaves out.
    style.drawn.clear();
    // Grabbing the viewport paints it once, which leaves exactly one recorded item per listed file
    // in column 0.
    list->viewport()->grab();
    QCOMPARE(style.drawn.size(), files.size());
    // The margins are taken off each cell width, so the drawn text must fit in the space the cell
    // leaves for text.
    const int margins = CellTextMargins(list);
    for (const DrawnItems::Item& item : std::as_const(style.drawn)) {
        // The full path is the model value. Only the folders may be shortened, and the drawn text
        // must end with the whole file name.
        QVERIFY2(item.text.endsWith(QFileInfo(QDir::fromNativeSeparators(item.value)).fileName()), qPrintable(item.text));
        QVERIFY2(list->fontMetrics().horizontalAdvance(item.text) <= item.width - margins, qPrintable(item.text));
    }
    // The roll numbers and the captions whole, and every label and button.
    QCOMPARE(CutListTexts(list, {list->headerItem()->text(0)}).join(u'|'), QString());
    for (QLabel* label : form.findChildren<QLabel*>()) {
        // Only visible labels count, since the shooting-data texts are hidden in this mode.
        if (label->isVisible())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->isVisible())
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    }
}
