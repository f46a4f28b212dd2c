#pragma once

// Database files for tests: a fresh file opened as a view opens it, the adder run to its
// end, rows written exactly as given and read back as an export sees them, and plain
// looks into a file from outside the program.
//
// Everything here runs on the test's thread and throws (EDatabaseError, or
// std::runtime_error for the test's own faults) where the database layer would.

#include "db/AddDataThread.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/DatabaseErrors.h"
#include "db/DatabaseReader.h"
#include "db/Schema.h"
#include "db/Table.h"

#include "TestSupport.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>

namespace rktest {

struct RollRows;

// A new database file in a temporary directory of its own, holding the given rows, opened
// as a view opens it: connection "DB", the roll table sorted by RollNumber and the frame
// table as its detail.
class DbFixture
{
public:
    DbFixture();
    explicit DbFixture(const QList<RollRows>& rows);

    QString file() const { return dir.path(QStringLiteral("archive.rkdb")); }

    void addRoll(int number, const QString& comment = {});
    // Frames 1..count of a roll that must exist; the roll table ends on that roll.
    void addFrames(int roll, int count);
    // Rolls 1, 3 and 5 with 2, 0 and 3 frames; the roll table ends on roll 1.
    void addRollsOneThreeFive();

    // The rows a query gives, read straight from the file: what a table's set must hold.
    QList<QVariantList> select(const QString& sql);
    // The set of a table object, read through its random access.
    static QList<QVariantList> rowsOf(const DbTable& table);
    // Both tables hold exactly what the file holds: all rolls, and the current roll's frames.
    void expectTablesMatchTheFile();

    TempDir dir;
    Database database;
    DbConnection& connection = database.connection();
    DbTable& rolls = database.rolls();
    DbTable& frames = database.frames();
};

// What one adder run reported to the user-interface thread.
struct AdderRun
{
    QStringList progress;  // "stage|n/m"
    QString failure;       // as the failed signal gave it
    AddResult atFailure;   // the result so far the failed signal gave
    bool terminated = false;
    AddResult result;
    int rolls = 0;
    int frames = 0;
};

// Runs an adder on the database's tables until it has finished, then reopens them.
// beforeStart may connect more receivers or hand the adder to a test's hooks.
AdderRun runAdder(Database& database, const TRKRollSet& set, int FMinR, int FMinF,
                  AddCommit commit = AddCommit::AsItGoes,
                  const std::function<void(TAddDataThread&)>& beforeStart = {});

// Adds the set to a database file as a download's add does (RunAdd, from the start); a
// set the file does not take whole ends the test program.
void addRollSet(const QString& fileName, const TRKRollSet& set);

// A roll and its frames as the database stores them.
struct RollRows
{
    StoredRoll roll;
    QList<StoredFrame> frames;
};

// A new database file holding the given rows, texts exactly as given (an empty text
// stays an empty text), dates as days.
void createDatabase(const QString& fileName, const QList<RollRows>& rolls);
// Every roll of a file with its frames, in roll order, as an export reads them.
QList<RollRows> readDatabase(const QString& fileName);

// Turns a closed file of ours into one of the first schema version, from before deleted
// rows were recorded; its rows stay.
void makeVersionOne(const QString& fileName);
// The same into one of the second version, whose records of deleted rows hold numbers
// only; its rows and records stay, the fingerprints go.
void makeVersionTwo(const QString& fileName);

// The numbers a file holds, read from outside the program: each roll, a colon and its
// frames as runs, e.g. "40:1-4,6-36 41: 42:13-15" (roll 41 without frames).
QString storedNumbers(const QString& fileName);
// The same for the records of deleted rows, e.g. "40:5 41:*,1-12" (roll 41 itself
// deleted, and its frames 1 to 12).
QString deletedNumbers(const QString& fileName);

// Runs SQL on any SQLite file, ours or not, as another program would: no checks of the
// schema, no connection settings.
void runSql(const QString& fileName, const QString& sql);
inline void runSql(const QString& fileName, const char* sql)
{
    runSql(fileName, QString::fromUtf8(sql));
}
// The first column of the first row of a query run that way.
int64_t queryInteger(const QString& fileName, const QString& sql);

// What a file holds after a test has done its worst to it.
struct StoredCounts
{
    QString integrity;  // "ok" for a whole file
    int64_t rolls = 0;
    int64_t frames = 0;
};
StoredCounts inspectDatabase(const QString& fileName);

}  // namespace rktest
