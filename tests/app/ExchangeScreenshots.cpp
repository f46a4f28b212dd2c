// The screenshots of the import window, its edit dialog and the export window, on a
// database and exchange files made for them.

#include "app/exchange/ExportFrm.h"
#include "app/exchange/ImportEditFrm.h"
#include "app/exchange/ImportFrm.h"
#include "app/widgets/MessageBox.h"
#include "db/Database.h"
#include "db/Schema.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>

namespace {

// True only when the file opened and every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A tab-separated text with a header line for roll 100 carrying the comment, then three identical
// frame lines numbered 1 to 3, each ending in CR LF.
QByteArray photoSecretaryFile(const QByteArray& comment)
{
    QByteArray text = "100\t\t" + comment + "\r\n";
    for (int frame = 1; frame <= 3; ++frame)
        text += QByteArray::number(frame) + "\t250\tF5.6\t50\tF1.8\tMulti\tProgram\tNormal\t0.0\t0.0\t0.0\tOff\tOff\t\t\t\t\r\n";
    return text;
}

// Inserts a roll, sets its number, photographer and comment, and posts it at once.
void addRoll(Database& database, int number, const QString& comment)
{
    DbTable& rolls = database.rolls();
    rolls.insert();
    rolls.field(QStringLiteral("RollNumber")).setInteger(number);
    rolls.field(QStringLiteral("Photographer")).setString(QStringLiteral("A. Photographer"));
    rolls.field(QStringLiteral("Comment")).setString(comment);
    rolls.post();
}

bool grabShown(QWidget& window, const QDir& output, const QString& name)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // The extra 300 ms gives the window time to finish painting before it is grabbed.
    QTest::qWait(300);
    const QString file = output.filePath(name);
    if (!window.grab().save(file)) {
        QTextStream(stderr) << "could not write " << file << "\n";
        return false;
    }
    // The written path goes to stdout and failures to stderr; the window is hidden only after a
    // successful grab.
    QTextStream(stdout) << file << "\n";
    window.hide();
    return true;
}

}  // namespace

bool TakeExchangeScreenshots(QWidget* parent, const QDir& output, const QDir& work)
{
    Database database;
    database.FileName = work.filePath(QStringLiteral("exchange.rkdb"));
    // Replaces any exchange.rkdb left in the work directory, so every run starts from the same
    // three rolls.
    CreateDatabaseFile(kNativeDatabaseFormat, database.FileName, CreateMode::Replace);
    if (!database.OpenDatabase())
        return false;
    addRoll(database, 3, QStringLiteral("Harbour at dawn"));
    addRoll(database, 12, QStringLiteral("Mountains, second week"));
    addRoll(database, 15, QStringLiteral("Family visit"));
    database.rolls().first();

    // One file to import as it is, one whose number is taken, two that propose the same.
    const QStringList files{work.filePath(QStringLiteral("roll 21.txt")), work.filePath(QStringLiteral("roll 12.txt")),
                            work.filePath(QStringLiteral("coast 30.txt")),
                            work.filePath(QStringLiteral("city 30.txt"))};
    for (const QString& file : files) {
        // Each file's comment is its base name, e.g. "roll 21".
        if (!writeFile(file, photoSecretaryFile(QFileInfo(file).baseName().toLatin1())))
            return false;
    }

    // Each grab is written first in its `&&`, so every screenshot is attempted even after one
    // fails.
    bool ok = true;
    {
        TImportForm form(parent);
        form.setRollTable(&database.rolls());
        {
            // The answers are scoped to the add-files click, so they end before any further dialog
            // could take them.
            DialogAnswers answers;
            answers.setNextFileNames(files);
            form.btnAddFilesClick();
        }
        // Selects the fourth file in the import list.
        form.findChild<QTreeWidget*>(QStringLiteral("lvFiles"))->topLevelItem(3)->setSelected(true);
        ok = grabShown(form, output, QStringLiteral("import-files.png")) && ok;

        // The edit dialog shows the file whose roll number 12 is taken, proposing 16 instead.
        TImportEditForm edit(parent);
        edit.setFileName(QDir::toNativeSeparators(files.at(1)));
        edit.setRealRollNumber(QStringLiteral("12"));
        edit.setImportRollNumber(QStringLiteral("16"));
        edit.setRollTable(&database.rolls());
        ok = grabShown(edit, output, QStringLiteral("import-edit.png")) && ok;
    }
    {
        TExportForm form(parent);
        form.setRollTable(&database.rolls());
        form.setFrameTable(&database.frames());
        auto* rolls = form.findChild<QTreeWidget*>(QStringLiteral("lvRolls"));
        // Selects the first two rolls in the export list.
        rolls->topLevelItem(0)->setSelected(true);
        rolls->topLevelItem(1)->setSelected(true);
        form.findChild<QLineEdit*>(QStringLiteral("edtFileName"))
            ->setText(QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Export/roll.txt")));
        ok = grabShown(form, output, QStringLiteral("export.png")) && ok;
    }
    // Closes the database while the windows that used its tables are already gone.
    database.CloseDatabase();
    return ok;
}
