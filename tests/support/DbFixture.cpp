/*
 * Builds and inspects database files for tests. The fixture writes its file with createDatabase,
 * then opens it through Database, so rolls and frames are the program's own table objects. Its
 * helpers add rows through those tables and compare them with what direct SQL reads from the file.
 * runAdder drives a TAddDataThread to its finished signal inside a local event loop. The free
 * functions open the file themselves, through DbConnection, DatabaseReader or a raw sqlite3
 * handle, and close it before returning.
 */
#include "DbFixture.h"

#include "db/Columns.h"
#include "db/DatabaseAdder.h"
#include "db/Sqlite.h"

#include <QEventLoop>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace rktest {

DbFixture::DbFixture()
    : DbFixture(QList<RollRows>())
{
}

DbFixture::DbFixture(const QList<RollRows>& rows)
{
    // The file is written and closed before Database opens it, so the tables load the given rows
    // on opening.
    createDatabase(file(), rows);
    database.FileName = file();
    database.OpenDatabase();
}

void DbFixture::addRoll(int number, const QString& comment)
{
    rolls.insert();
    rolls.field(QStringLiteral("RollNumber")).setInteger(number);
    rolls.field(QStringLiteral("Comment")).setString(comment);
    rolls.post();
}

void DbFixture::addFrames(int roll, int count)
{
    // Frames are posted without a RollNumber of their own; they take the roll that locate made
    // current, the frame table being that roll's detail.
    if (!rolls.locate(QStringLiteral("RollNumber"), {roll}))
        throw EDatabaseError(QStringLiteral("no roll"));
    // Numbers always run from 1, whatever frames the roll already has.
    for (int frame = 1; frame <= count; ++frame) {
        frames.insert();
        frames.field(QStringLiteral("FrameNumber")).setInteger(frame);
        frames.post();
    }
}

void DbFixture::addRollsOneThreeFive()
{
    // The rolls are added out of order (5, 1, 3) so that tests see the table's sort by RollNumber.
    // Roll 3 gets no frames, and first() then leaves the table on roll 1.
    addRoll(5, QStringLiteral("five"));
    addRoll(1, QStringLiteral("one"));
    addRoll(3, QStringLiteral("three"));
    addFrames(5, 3);
    addFrames(1, 2);
    rolls.first();
}

QList<QVariantList> DbFixture::select(const QString& sql)
{
    SqlStatement query(connection.handle(), sql);
    QList<QVariantList> rows;
    while (query.step()) {
        QVariantList row;
        // Each column's value comes as the statement gives it, so the result can be compared with
        // rowsOf's values.
        for (int column = 0; column < query.columnCount(); ++column)
            row << query.value(column);
        rows << row;
    }
    return rows;
}

QList<QVariantList> DbFixture::rowsOf(const DbTable& table)
{
    QList<QVariantList> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QVariantList values;
        for (int column = 0; column < table.columnCount(); ++column)
            values << table.value(row, column);
        rows << values;
    }
    return rows;
}

void DbFixture::expectTablesMatchTheFile()
{
    EXPECT_EQ(rowsOf(rolls), select(QStringLiteral("SELECT * FROM Rolls ORDER BY RollNumber")));
    // A negative recNo means no current roll, and the frame table must then be empty. Otherwise
    // column 0 of the current row is taken as the roll number whose frames the file must match.
    const QVariant roll = rolls.recNo() >= 0 ? rolls.value(rolls.recNo(), 0) : QVariant();
    EXPECT_EQ(rowsOf(frames),
              roll.isNull() ? QList<QVariantList>()
                            : select(QStringLiteral("SELECT * FROM Frames WHERE RollNumber = %1 "
                                                    "ORDER BY FrameNumber")
                                         .arg(roll.toLongLong())));
}

// The receivers capture run and loop by reference and use the thread object as their context. If
// the thread object lives on the calling thread, they run inside loop.exec() on this thread.
AdderRun runAdder(Database& database, const TRKRollSet& set, int FMinR, int FMinF, AddCommit commit,
                  const std::function<void(TAddDataThread&)>& beforeStart)
{
    AdderRun run;
    QEventLoop loop;
    auto thread = std::make_unique<TAddDataThread>(FMinR, FMinF, set, database.frames(), database.rolls(), commit);
    QObject::connect(thread.get(), &TAddDataThread::progress, thread.get(), [&](AddStage stage, int done, int total) {
        run.progress << AddStageText(stage) + QLatin1Char('|') + AddCountText(done, total);
    });
    QObject::connect(thread.get(), &TAddDataThread::failed, thread.get(),
                     [&](const QString& message, const AddResult& soFar) {
                         run.failure = message;
                         run.atFailure = soFar;
                     });
    // The loop ends only on finished, so runAdder returns only after the adder has emitted it,
    // including after a failure.
    QObject::connect(thread.get(), &TAddDataThread::finished, thread.get(), [&](const AddResult& result) {
        run.terminated = true;
        run.result = result;
        run.rolls = result.rollsAdded();
        run.frames = result.framesAdded();
        loop.quit();
    });
    // Called before start(), so any connection it makes is in place for the first signal.
    if (beforeStart)
        beforeStart(*thread);
    thread->start();
    loop.exec();
    // The adder is destroyed before its tables are touched again. The frame table closes before
    // the roll table and opens after it, the detail table around its master.
    thread.reset();
    database.frames().close();
    database.rolls().close();
    database.rolls().open();
    database.frames().open();
    return run;
}

void addRollSet(const QString& fileName, const TRKRollSet& set)
{
    Database database;
    database.FileName = fileName;
    if (!database.OpenDatabase())
        qFatal("%s does not exist", qPrintable(fileName));
    // Runs the whole add on this thread; an incomplete result stops the test program through
    // qFatal with the failure text.
    const AddResult added = RunAdd(database, set, -1, -1, AddCommit::AsItGoes);
    if (!added.complete())
        qFatal("%s could not be filled: %s", qPrintable(fileName), qPrintable(added.Failure));
}

namespace {

// The stored columns a record keeps as text are set from it; the numbers and the date
// are the caller's.
template <typename Column, typename Record, size_t count>
void setTexts(DbTable& table, const std::array<QLatin1StringView, count>& names, const Record& record)
{
    for (size_t position = 0; position < count; ++position) {
        // The position is cast to the column enum, so names must list the columns in that enum's
        // order. StoredText gives null for the columns that are not kept as text, and those are
        // skipped here.
        if (QString Record::*text = StoredText(static_cast<Column>(position)))
            table.field(QString(names[position])).setString(record.*text);
    }
}

}  // namespace

void createDatabase(const QString& fileName, const QList<RollRows>& rolls)
{
    CreateDatabaseFile(kNativeDatabaseFormat, fileName);
    DbConnection connection;
    connection.open(fileName);
    DbTable rollTable;
    DbTable frameTable;
    // Both tables share the one connection and open insert-only, since rows are only added here.
    for (const auto& [table, name] : {std::pair{&rollTable, kRollsTable}, std::pair{&frameTable, kFramesTable}}) {
        table->setConnection(&connection);
        table->setTableName(QString(name));
        table->setOpenMode(DbOpenMode::InsertOnly);
        table->open();
    }
    for (const RollRows& rows : rolls) {
        rollTable.insert();
        rollTable.field(QString(ColumnName(RollColumn::RollNumber))).setInteger(rows.roll.RollNumber);
        setTexts<RollColumn>(rollTable, kRollColumnNames, rows.roll);
        // An invalid date leaves the column unset; a valid one is stored as the start of that day.
        if (rows.roll.Date.isValid())
            rollTable.field(QString(ColumnName(RollColumn::Date))).setDateTime(rows.roll.Date.startOfDay());
        rollTable.post();
        // Each frame is written right after its roll with its own RollNumber, which is not checked
        // against the roll's.
        for (const StoredFrame& frame : rows.frames) {
            frameTable.insert();
            frameTable.field(QString(ColumnName(FrameColumn::RollNumber))).setInteger(frame.RollNumber);
            frameTable.field(QString(ColumnName(FrameColumn::FrameNumber))).setInteger(frame.FrameNumber);
            setTexts<FrameColumn>(frameTable, kFrameColumnNames, frame);
            if (frame.Date.isValid())
                frameTable.field(QString(ColumnName(FrameColumn::Date))).setDateTime(frame.Date.startOfDay());
            frameTable.post();
        }
    }
}

QList<RollRows> readDatabase(const QString& fileName)
{
    DatabaseReader reader(fileName);
    SqlStatement numbers(reader.connection().handle(),
                         QStringLiteral("SELECT RollNumber FROM Rolls ORDER BY RollNumber"));
    QList<RollRows> rolls;
    while (numbers.step()) {
        RollRows rows;
        // Each roll is read by number, in the order of the query, through the same reader an
        // export uses.
        reader.readRoll(static_cast<int32_t>(numbers.value(0).toLongLong()), rows.roll, rows.frames);
        rolls << rows;
    }
    return rolls;
}

namespace {

// A plain SQLite connection, closed when it goes.
struct RawFile
{
    explicit RawFile(const QString& fileName)
    {
        // sqlite3_open can hand back a handle even when it fails, so the handle is closed before
        // throwing; closing a null handle does nothing.
        if (sqlite3_open(fileName.toUtf8().constData(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            throw std::runtime_error("cannot open " + fileName.toStdString());
        }
    }
    ~RawFile() { sqlite3_close(db); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    sqlite3* db = nullptr;
};

}  // namespace

void runSql(const QString& fileName, const QString& sql)
{
    RawFile file(fileName);
    ExecuteSql(file.db, sql);
}

int64_t queryInteger(const QString& fileName, const QString& sql)
{
    RawFile file(fileName);
    return QueryInteger(file.db, sql);
}

void makeVersionOne(const QString& fileName)
{
    // Drops the deletion triggers and record tables and sets user_version to 1; the Rolls and
    // Frames rows are not touched.
    runSql(fileName, "DROP TRIGGER RollDeleted; DROP TRIGGER RollAdded; DROP TRIGGER FrameDeleted; "
                     "DROP TRIGGER FrameAdded; DROP TRIGGER FrameRenumbered; DROP TABLE DeletedRolls; "
                     "DROP TABLE DeletedFrames; DROP TABLE FrameFingerprints; PRAGMA user_version = 1;");
}

void makeVersionTwo(const QString& fileName)
{
    // Drops the fingerprints and recreates FrameDeleted to record only roll and frame numbers.
    // INSERT OR IGNORE skips a record that conflicts instead of failing the delete.
    runSql(fileName, "DROP TRIGGER FrameRenumbered; DROP TRIGGER FrameDeleted; DROP TABLE FrameFingerprints; "
                     "ALTER TABLE DeletedFrames DROP COLUMN Fingerprint; "
                     "CREATE TRIGGER \"FrameDeleted\" AFTER DELETE ON \"Frames\" BEGIN\n"
                     "  INSERT OR IGNORE INTO \"DeletedFrames\" (\"RollNumber\", \"FrameNumber\") "
                     "VALUES (OLD.\"RollNumber\", OLD.\"FrameNumber\");\nEND; "
                     "PRAGMA user_version = 2;");
}

namespace {

// "roll:runs" per roll of the query's rows (roll, frame or null), in their order; a null
// frame shows as nullMark.
QString numbersText(const QString& fileName, const QString& sql, const QString& nullMark)
{
    RawFile file(fileName);
    SqlStatement rows(file.db, sql);
    QStringList rolls;
    QStringList runs;
    int64_t roll = 0;
    int64_t first = 0;
    // last below first means no run is open; the first frame of a roll then always starts a new
    // run.
    int64_t last = -1;
    // Writes the open run as "n" or "first-last", then closes it.
    const auto endRun = [&] {
        if (last >= first)
            runs << (first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last));
        last = -1;
    };
    const auto endRoll = [&] {
        endRun();
        // A roll with no runs keeps just "roll:", as in "41:".
        rolls.last() += runs.join(QLatin1Char(','));
        runs.clear();
    };
    while (rows.step()) {
        const int64_t number = rows.integer(0);
        // A new roll starts whenever the number changes, so the query must keep each roll's rows
        // together.
        if (rolls.isEmpty() || number != roll) {
            if (!rolls.isEmpty())
                endRoll();
            roll = number;
            rolls << QStringLiteral("%1:").arg(roll);
        }
        // A null frame closes the open run and adds nullMark when there is one. With
        // storedNumbers' empty mark, a roll without frames shows nothing after its colon.
        if (rows.isNull(1)) {
            endRun();
            if (!nullMark.isEmpty())
                runs << nullMark;
            continue;
        }
        const int64_t frame = rows.integer(1);
        // A frame one above the run's last extends the run. Frames 1, 2, 3, 4 and 6 therefore give
        // "1-4,6": frame 6 closes "1-4" and opens a run of its own.
        if (last >= first && frame == last + 1) {
            last = frame;
            continue;
        }
        endRun();
        first = last = frame;
    }
    if (!rolls.isEmpty())
        endRoll();
    return rolls.join(QLatin1Char(' '));
}

}  // namespace

QString storedNumbers(const QString& fileName)
{
    return numbersText(fileName, QStringLiteral("SELECT r.RollNumber, f.FrameNumber FROM Rolls r LEFT JOIN Frames f "
                                                "ON f.RollNumber = r.RollNumber ORDER BY r.RollNumber, f.FrameNumber"),
                       QString());
}

QString deletedNumbers(const QString& fileName)
{
    // The third column is 0 for a roll's own record and 1 for its frames, and ORDER BY 1, 3, 2
    // puts the roll's record first. That is why "*" leads, as in "41:*,1-12".
    return numbersText(fileName, QStringLiteral("SELECT RollNumber, NULL, 0 FROM DeletedRolls UNION ALL "
                                                "SELECT RollNumber, FrameNumber, 1 FROM DeletedFrames "
                                                "ORDER BY 1, 3, 2"),
                       QStringLiteral("*"));
}

StoredCounts inspectDatabase(const QString& fileName)
{
    DbConnection connection;
    connection.open(fileName);
    SqlStatement integrity(connection.handle(), QStringLiteral("PRAGMA integrity_check"));
    StoredCounts counts;
    // The first row of integrity_check is "ok" for a whole file; a query that gives no row leaves
    // an empty text.
    counts.integrity = integrity.step() ? integrity.text(0) : QString();
    counts.rolls = QueryInteger(connection.handle(), QStringLiteral("SELECT count(*) FROM Rolls"));
    counts.frames = QueryInteger(connection.handle(), QStringLiteral("SELECT count(*) FROM Frames"));
    return counts;
}

}  // namespace rktest
