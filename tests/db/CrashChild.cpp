// Downloads a fixed roll set of 10,000 frames into the database file given as the only
// argument, printing one line per added row (on the adder's thread, as the row is
// written) and a last line "added ROLLS FRAMES".
// The crash test kills it at random moments.

#include "ConnectionHooks.h"
#include "RollSets.h"

#include "db/DatabaseAdder.h"
#include "db/DatabaseErrors.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const TRKRollSet set = rktest::makeRollSet(1, 10000);
    rktest::ConnectionHooks hooks;
    hooks.afterInsert = [](const char*) {
        std::fputs("+\n", stdout);
        std::fflush(stdout);
    };
    try {
        const DownloadIntoDatabaseResult result =
            DownloadIntoDatabase(set, QString::fromLocal8Bit(argv[1]), false);
        std::printf("added %d %d %s\n", result.RollsAdded, result.FramesAdded, qPrintable(result.Message));
    } catch (const ERKError& error) {
        std::printf("failed %s\n", qPrintable(error.describe()));
        return 1;
    }
    return 0;
}
