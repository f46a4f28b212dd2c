#include "app/DemoSession.h"

#include "camera/ShootingData.h"
#include "db/DatabaseErrors.h"
#include "db/Schema.h"
#include "f100sim/F100Simulator.h"
#include "model/BoundedFile.h"
#include "model/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Beside the program once installed, else in the source tree it was built from.
QString sampleMemoryPath()
{
    const QString relative = QStringLiteral("resources/demo/sample-memory.bin");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(relative);
    if (QFile::exists(beside))
        return beside;
    return QStringLiteral(RK_SOURCE_RESOURCES_DIR "/demo/sample-memory.bin");
}

class SimulatedSession : public DemoSession
{
public:
    SimulatedSession(const F100SimOptions& options, QString database)
        : m_camera(options)
        , m_database(std::move(database))
    {
    }
    bool start(QString* error) { return m_camera.start(error); }
    QString port() const override { return m_camera.ptyPath(); }
    QString databasePath() const override { return m_database; }

private:
    F100Simulator m_camera;
    QString m_database;
};

// The demo database, made empty the first time.
bool demoDatabase(QString* path, QString* error)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("DemoSession", "Couldn't create the folder %1").arg(folder);
        return false;
    }
    *path = QDir(folder).filePath(QStringLiteral("Demo.rkdb"));
    if (QFile::exists(*path))
        return true;
    try {
        CreateDatabaseFile(kNativeDatabaseFormat, *path, CreateMode::NewOnly);
    } catch (const EDatabaseExists&) {
        // Made meanwhile by another demo run: as good.
    } catch (const ERKError& failure) {
        *error = QCoreApplication::translate("DemoSession", "Couldn't create \"%1\": ").arg(*path)
                 + failure.describe();
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<DemoSession> DemoSession::start(QString* error)
{
    F100SimOptions options;
    if (!ReadBoundedFile(sampleMemoryPath(), MaxMemoryImageSize, QStringLiteral("a memory image"),
                         options.Image, *error))
        return nullptr;
    QString database;
    if (!demoDatabase(&database, error))
        return nullptr;
    auto session = std::make_unique<SimulatedSession>(options, database);
    if (!session->start(error))
        return nullptr;
    return session;
}
