// Imports files into a database and stops for good while the import is under way, so
// that a test can kill it there. Arguments: DATABASE STOP FILE=ROLL... At the row
// number STOP (1-based; rolls, then frames) it prints "stopped" and waits on its
// standard input, on the adder's thread, with that row and the ones before it written.
// Just before, it lets the adder's commit interval pass, as the rows of a long import
// do. An import that ends before then prints "imported ROLLS FRAMES" or "failed MESSAGE".

#include "ConnectionHooks.h"

#include "db/AddDataThread.h"
#include "db/Database.h"
#include "exchange/ExchangeErrors.h"
#include "exchange/ImportFiles.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4)
        return 2;
    Database database;
    database.FileName = arguments.at(1);
    if (!database.OpenDatabase())
        return 2;
    const int stop = arguments.at(2).toInt();
    QList<ImportRow> files;
    for (const QString& argument : arguments.mid(3)) {
        const qsizetype equals = argument.lastIndexOf(QLatin1Char('='));
        files << ImportRow{argument.left(equals), argument.mid(equals + 1).toInt()};
    }
    int written = 0;  // the adder's thread only
    rktest::ConnectionHooks hooks;
    hooks.afterInsert = [&](const char*) {
        if (++written == stop - 1)
            QThread::msleep(2 * TAddDataThread::kCommitInterval.count());
        if (written == stop) {
            std::puts("stopped");
            std::fflush(stdout);
            std::getchar();
        }
    };
    try {
        const ImportResult result = ImportFiles(database, files, QStringLiteral("Child"));
        if (result.Added)
            std::printf("imported %d %d\n", result.RollsAdded, result.FramesAdded);
        else
            std::puts("failed: a row cannot be imported");
    } catch (const EImportFailed& error) {
        std::printf("failed %s\n", qPrintable(error.message()));
    }
    return 0;
}
