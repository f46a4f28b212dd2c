/*
 * Runs roll-set adds on a worker thread over one Database's tables, passing its progress and
 * refusals on and reopening the tables afterwards so the worker's rows show. RunAdd makes one add
 * synchronous by spinning a local event loop until done. AddDownload first takes the download
 * decision and adds only for NewData. DownloadIntoDatabase fills a brand-new file under a random
 * temporary name, folds its log in and then links it to the wanted name; when that name was taken
 * meanwhile, it adds into the existing file instead.
 */
#include "DatabaseAdder.h"

#include "db/AddDataThread.h"
#include "db/Columns.h"
#include "db/DatabaseErrors.h"
#include "db/DbTexts.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

DatabaseAdder::DatabaseAdder(Database& database, QObject* parent)
    : QObject(parent), m_database(database)
{
}

DatabaseAdder::~DatabaseAdder() = default;

bool DatabaseAdder::AddRollSet(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF,
                                AddCommit commit)
{
    // m_adding is set once a thread starts and cleared in AddDone or stopAndWait, which keeps adds
    // to one at a time.
    if (m_adding) {
        Q_EMIT message(RKText(rktext::TwoAddsAtOnce), QString());
        return false;
    }
    // The previous adder may be the one whose finished signal is being handled right now.
    if (m_thread)
        m_thread.release()->deleteLater();
    try {
        // The constructor may throw ERKError; m_adding is still false then, so the adder stays
        // free for the next call.
        m_thread = std::make_unique<TAddDataThread>(FMinR, FMinF, rollSet, m_database.frames(),
                                                    m_database.rolls(), commit);
    } catch (const ERKError& error) {
        Q_EMIT message(RKText(rktext::AdderNotCreated) + error.describe(), error.kind());
        return false;
    }
    m_adding = true;
    // Signals are connected before start, so none from the thread can be missed.
    connect(m_thread.get(), &TAddDataThread::progress, this, &DatabaseAdder::progress);
    connect(m_thread.get(), &TAddDataThread::failed, this, &DatabaseAdder::rowRefused);
    connect(m_thread.get(), &TAddDataThread::finished, this, &DatabaseAdder::AddDone);
    m_thread->start();
    return true;
}

void DatabaseAdder::cancel()
{
    if (m_thread)
        m_thread->cancel();
}

void DatabaseAdder::stopAndWait()
{
    if (!m_thread)
        return;
    m_thread->stopAndWait();
    // With the thread disconnected, AddDone never runs for this add, so the tables are not
    // reopened and done is not emitted.
    m_thread->disconnect(this);
    m_adding = false;
}

void DatabaseAdder::AddDone(const AddResult& result)
{
    m_adding = false;
    // With no hook, the tables are always reopened; a hook that returns false leaves the reopen to
    // the window. done is emitted in both cases.
    if (!m_beforeReopen || m_beforeReopen())
        ReopenTables();
    Q_EMIT done(result);
}

void DatabaseAdder::ReopenTables(bool keepPosition)
{
    DbTable& rolls = m_database.rolls();
    DbTable& frames = m_database.frames();
    QVariant roll;
    QVariant frame;
    // The position is remembered only when the roll table has a current record.
    if (keepPosition && rolls.isOpen() && rolls.recNo() >= 0) {
        roll = rolls.field(ColumnName(RollColumn::RollNumber)).value();
        if (frames.isOpen() && frames.recNo() >= 0)
            frame = frames.field(ColumnName(FrameColumn::FrameNumber)).value();
    }
    try {
        // The frame table closes before its master and opens after it, keeping the master-detail
        // order of Database.
        frames.close();
        rolls.close();
        rolls.open();
        frames.open();
        // The frame is looked up only when its roll was found; it is located by both key columns,
        // joined by ';'.
        if (roll.isValid() && rolls.locate(ColumnName(RollColumn::RollNumber), {roll}) && frame.isValid()) {
            frames.locate(ColumnName(FrameColumn::RollNumber) + QLatin1Char(';')
                              + ColumnName(FrameColumn::FrameNumber),
                          {roll, frame});
        }
    } catch (const ERKError& error) {
        // Failures are reported rather than thrown, and the tables may then stay closed.
        Q_EMIT message(error.message(), error.kind());
    }
}

AddResult RunAdd(Database& database, const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF,
                  AddCommit commit, const TAddProgress& onProgress)
{
    DatabaseAdder adder(database);
    QEventLoop loop;
    QString refusal;
    AddResult result;
    // The refusal text is taken only while AddRollSet runs; the connection is cut afterwards, so a
    // later reopen failure does not end up in it.
    const auto refused = QObject::connect(&adder, &DatabaseAdder::message, &adder,
                                          [&refusal](const QString& message) { refusal = message; });
    if (onProgress)
        QObject::connect(&adder, &DatabaseAdder::progress, &adder, onProgress);
    // loop.exec blocks here with events running until done arrives; done comes only after the
    // reopen.
    QObject::connect(&adder, &DatabaseAdder::done, &loop, [&](const AddResult& done) {
        result = done;
        loop.quit();
    });
    // On false, the message signal has already filled refusal with the reason.
    if (!adder.AddRollSet(rollSet, FMinR, FMinF, commit))
        throw EDatabaseError(refusal);
    QObject::disconnect(refused);
    loop.exec();
    return result;
}

DownloadDecision DecideDownloadInto(Database& database, const TRKRollSet& rollSet)
{
    const DownloadComparison comparison = DecideDownload(rollSet, database.connection());
    DownloadDecision decision{comparison.Outcome, comparison.FMinR, comparison.FMinF, QString()};
    switch (comparison.Outcome) {
    case ComparisonOutcome::NothingNew: decision.Message = NothingNewMessage(); break;
    case ComparisonOutcome::DifferentCamera: decision.Message = DifferentCameraMessage(); break;
    case ComparisonOutcome::NewData: break;
    }
    return decision;
}

DownloadIntoDatabaseResult AddDownload(Database& database, const TRKRollSet& rollSet,
                                        const TAddProgress& onProgress)
{
    DownloadIntoDatabaseResult result;
    const DownloadDecision decision = DecideDownloadInto(database, rollSet);
    result.Outcome = decision.Outcome;
    // NothingNew and DifferentCamera add nothing: the outcome's message is both the plain and the
    // full message.
    if (decision.Outcome != ComparisonOutcome::NewData) {
        result.Message = result.PlainMessage = decision.Message;
        return result;
    }

    result.FMinR = decision.FMinR;
    result.FMinF = decision.FMinF;
    AddResult added;
    try {
        added = RunAdd(database, rollSet, decision.FMinR, decision.FMinF, AddCommit::AsItGoes,
                       onProgress);
    } catch (const EDatabaseError& error) {
        result.AddFailed = true;
        result.Message = result.PlainMessage = error.message();
        return result;
    }
    result.RollsAdded = added.rollsAdded();
    result.FramesAdded = added.framesAdded();
    result.Added = added.Added;
    // A non-empty Failure means a row was refused or the database failed; Added still holds what
    // was committed before it.
    if (!added.Failure.isEmpty()) {
        result.Message = added.Failure;
        result.PlainMessage = added.PlainFailure;
        result.FailureKind = added.FailureKind;
        result.RowRefused = true;
    }
    return result;
}

namespace {

void removeDatabaseFiles(const QString& fileName)
{
    // The empty suffix removes the file itself, and the other suffixes its side files.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(fileName + QLatin1String(suffix));
}

// Folds the write-ahead log into the file, so that the file alone holds every row
// before it gets a second name.
void makeSelfContained(const QString& fileName)
{
    DbConnection connection(QStringLiteral("Publish"));
    connection.open(fileName);
    // Leaving WAL mode folds the log into the file and deletes it; a log still present means that
    // did not happen.
    ExecuteSql(connection.handle(), QStringLiteral("PRAGMA journal_mode = DELETE"));
    connection.close();
    if (QFileInfo::exists(fileName + QStringLiteral("-wal")))
        throw EDatabaseError(RKText(rktext::LogNotFoldedIn).arg(fileName));
}

// The add into a file of its own that becomes fileName; false when a file of that name
// appeared meanwhile (nothing of this add is kept then).
bool downloadIntoNewFile(const TRKRollSet& rollSet, const QString& fileName,
                         const TAddProgress& onProgress,
                         DownloadIntoDatabaseResult& result)
{
    QString building;
    // Random names are tried until CreateDatabaseFile makes a new one; after 101 names that all
    // exist, EDatabaseExists is rethrown. Example: fileName "a.db" gives "a.db.adding-0000beef".
    for (int attempt = 0; building.isEmpty(); ++attempt) {
        const QString name = fileName + QStringLiteral(".adding-%1")
                                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        try {
            CreateDatabaseFile(kNativeDatabaseFormat, name, CreateMode::NewOnly);
            building = name;
        } catch (const EDatabaseExists&) {
            if (attempt >= 100)
                throw;
        }
    }
    // The temporary file and its side files are removed on every way out of this function,
    // including a throw.
    const auto removeBuilding = qScopeGuard([&building] { removeDatabaseFiles(building); });
    {
        // The block closes this Database before makeSelfContained opens its own connection to the
        // same file.
        Database database;
        database.FileName = building;
        database.OpenDatabase();
        result = AddDownload(database, rollSet, onProgress);
    }
    // true tells the caller that result is final, so no file is opened under fileName.
    if (result.Added.isEmpty() && (result.RowRefused || result.AddFailed))
        return true;  // failed before anything was stored: no file at all
    try {
        makeSelfContained(building);
    } catch (const EDatabaseError& error) {
        // What was added cannot be kept.
        result.Message = error.describe() + QLatin1Char('\n') + result.Message;
        result.PlainMessage = error.reason() + QLatin1Char('\n') + result.PlainMessage;
        result.FailureKind = error.kind();
        result.RowRefused = true;
        result.Added = {};
        result.RollsAdded = result.FramesAdded = 0;
        return true;
    }
    // false when fileName exists by now; the caller then adds into that file, and the guard
    // removes the temporary one.
    return LinkDatabaseFile(building, fileName);
}

}  // namespace

DownloadIntoDatabaseResult DownloadIntoDatabase(const TRKRollSet& rollSet,
                                                 const QString& fileName, bool create,
                                                 const TAddProgress& onProgress)
{
    // An existing file, or a new file whose name was taken meanwhile, goes through the ordinary
    // open below.
    if (create && !QFileInfo::exists(fileName)) {
        DownloadIntoDatabaseResult result;
        if (downloadIntoNewFile(rollSet, fileName, onProgress, result))
            return result;
    }
    Database database;
    database.FileName = fileName;
    // A fresh Database returns false only when no file of that name exists.
    if (!database.OpenDatabase())
        throw EDatabaseError(RKText(rktext::NamedFileDoesNotExist).arg(fileName));
    return AddDownload(database, rollSet, onProgress);
}
