// Imports files into a database and stops for good while the import is under way, so
// that a test can kill it there. Arguments: DATABASE STOP FILE=ROLL... At the progress
// report number STOP (1-based) it prints "stopped" and waits on its standard input,
// inside the adder's progress call, with that row and the ones before it posted. Just
// before, it lets the adder's commit interval pass, as the rows of a long import do. An
// import that ends before then prints "imported ROLLS FRAMES" or "failed MESSAGE".

#include "db/AddDataThread.h"
#include "db/Database.h"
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
    TDatabase database;
    database.FileName = arguments.at(1);
    if (!database.OpenDatabase())
        return 2;
    const int stop = arguments.at(2).toInt();
    QList<TImportRow> rows;
    for (const QString& argument : arguments.mid(3)) {
        const qsizetype equals = argument.lastIndexOf(QLatin1Char('='));
        rows << TImportRow{argument.left(equals), argument.mid(equals + 1).toInt()};
    }
    int reports = 0;
    const TImportResult result =
        ImportFiles(database, rows, QStringLiteral("Child"), [&](const QString&, const QString&) {
            if (++reports == stop - 1)
                QThread::msleep(2 * TAddDataThread::kCommitInterval.count());
            if (reports == stop) {
                std::puts("stopped");
                std::fflush(stdout);
                std::getchar();
            }
        });
    if (result.Added)
        std::printf("imported %d %d\n", result.RollsAdded, result.FramesAdded);
    else
        std::printf("failed %s\n", qPrintable(result.Message));
    return 0;
}
