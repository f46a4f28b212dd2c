#include "DatabaseAdder.h"

#include "db/AddDataThread.h"
#include "db/DatabaseErrors.h"
#include "db/Schema.h"

#include "db/Sqlite.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

TDatabaseAdder::TDatabaseAdder(TDatabase& database, QObject* parent)
    : QObject(parent), m_database(database)
{
}

TDatabaseAdder::~TDatabaseAdder() = default;

bool TDatabaseAdder::AddRollSet(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF,
                                TAddCommit commit)
{
    if (m_adding) {
        if (OnMessage)
            OnMessage(QStringLiteral("Can't add two rollsets at once"));
        return false;
    }
    m_adding = true;
    // The previous adder may be the one whose completion handler is running right now.
    if (m_thread)
        m_thread.release()->deleteLater();
    try {
        m_thread = std::make_unique<TAddDataThread>(
            true, FMinR, FMinF,
            [this](TAddDataThread& done) { AddDone(done); },
            OnProgress, rollSet, m_database.frames(), m_database.rolls(), false);
        m_thread->setOnFailure(OnRowRefused);
        m_thread->setCommit(commit);
        m_thread->start();
    } catch (const ERKError& error) {
        m_adding = false;
        if (OnMessage)
            OnMessage(QStringLiteral("Failed to create thread for adding rollset: ") + error.describe());
        return false;
    }
    return true;
}

void TDatabaseAdder::AddDone(const TAddDataThread& thread)
{
    m_adding = false;
    m_lastAdded = thread.Added();
    m_lastFailure = thread.FailureMessage();
    m_lastFailureKind = thread.FailureKind();
    // Reopened so that the rows the adder's connection wrote appear.
    try {
        m_database.frames().close();
        m_database.rolls().close();
        m_database.rolls().open();
        m_database.frames().open();
    } catch (const ERKError& error) {
        if (OnMessage)
            OnMessage(error.describe());
    }
    if (OnDone)
        OnDone();
}

TDownloadIntoDatabaseResult AddDownload(
    TDatabase& database, const TRKRollSet& rollSet,
    const std::function<void(const QString&, const QString&)>& onProgress)
{
    TDownloadIntoDatabaseResult result;
    const TDownloadComparison decision =
        DecideDownload(rollSet, database.connection());
    result.Outcome = decision.Outcome;
    if (decision.Outcome == TComparisonOutcome::NothingNew) {
        result.Message = NothingNewMessage();
        return result;
    }
    if (decision.Outcome == TComparisonOutcome::DifferentCamera) {
        result.Message = DifferentCameraMessage();
        return result;
    }

    result.FMinR = decision.FMinR;
    result.FMinF = decision.FMinF;
    TDatabaseAdder adder(database);
    QEventLoop loop;
    adder.OnProgress = onProgress;
    adder.OnMessage = [&result](const QString& message) { result.Message = message; };
    adder.OnDone = [&loop] { loop.quit(); };
    if (!adder.AddRollSet(rollSet, decision.FMinR, decision.FMinF)) {
        result.AddFailed = true;
        return result;
    }
    loop.exec();
    result.RollsAdded = adder.LastRollsAdded();
    result.FramesAdded = adder.LastFramesAdded();
    result.Added = adder.LastAdded();
    if (!adder.LastFailure().isEmpty()) {
        result.Message = adder.LastFailure();
        result.FailureKind = adder.LastFailureKind();
        result.RowRefused = true;
    }
    return result;
}

namespace {

void removeDatabaseFiles(const QString& fileName)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(fileName + QLatin1String(suffix));
}

// Folds the write-ahead log into the file, so that the file alone holds every row
// before it gets a second name.
void makeSelfContained(const QString& fileName)
{
    TDBConnection connection(QStringLiteral("Publish"));
    connection.open(fileName);
    ExecuteSql(connection.handle(), QStringLiteral("PRAGMA journal_mode = DELETE"));
    connection.close();
    if (QFileInfo::exists(fileName + QStringLiteral("-wal")))
        throw EDatabaseError(QStringLiteral("The write-ahead log of %1 could not be folded in").arg(fileName));
}

// The add into a file of its own that becomes fileName; false when a file of that name
// appeared meanwhile (nothing of this add is kept then).
bool downloadIntoNewFile(const TRKRollSet& rollSet, const QString& fileName,
                         const std::function<void(const QString&, const QString&)>& onProgress,
                         TDownloadIntoDatabaseResult& result)
{
    QString building;
    for (int attempt = 0; building.isEmpty(); ++attempt) {
        const QString name = fileName + QStringLiteral(".adding-%1")
                                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        try {
            CreateDatabaseFile(kNativeDatabaseFormat, name, TCreateMode::NewOnly);
            building = name;
        } catch (const EDatabaseExists&) {
            if (attempt >= 100)
                throw;
        }
    }
    const auto removeBuilding = qScopeGuard([&building] { removeDatabaseFiles(building); });
    {
        TDatabase database;
        database.FileName = building;
        database.OpenDatabase();
        result = AddDownload(database, rollSet, onProgress);
    }
    if (result.Added.isEmpty() && (result.RowRefused || result.AddFailed))
        return true;  // failed before anything was stored: no file at all
    try {
        makeSelfContained(building);
    } catch (const EDatabaseError& error) {
        // What was added cannot be kept.
        result.Message = error.describe() + QStringLiteral("\r\n") + result.Message;
        result.FailureKind = error.kind();
        result.RowRefused = true;
        result.Added = {};
        result.RollsAdded = result.FramesAdded = 0;
        return true;
    }
    return LinkDatabaseFile(building, fileName);
}

}  // namespace

TDownloadIntoDatabaseResult DownloadIntoDatabase(
    const TRKRollSet& rollSet, const QString& fileName, bool create,
    const std::function<void(const QString&, const QString&)>& onProgress)
{
    if (create && !QFileInfo::exists(fileName)) {
        TDownloadIntoDatabaseResult result;
        if (downloadIntoNewFile(rollSet, fileName, onProgress, result))
            return result;
    }
    TDatabase database;
    database.FileName = fileName;
    if (!database.OpenDatabase())
        throw EDatabaseError(QStringLiteral("The file %1 does not exist").arg(fileName));
    return AddDownload(database, rollSet, onProgress);
}
