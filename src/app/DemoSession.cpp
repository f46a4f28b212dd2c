/*
 * Starts the demo in two steps: it first makes sure the demo database exists in the writable
 * application data folder, then starts the simulated camera. The session owns the camera and keeps
 * the database path, so the camera runs as long as the returned object lives. A failure in either
 * step returns null with the reason in *error. When the database step fails, no camera is started.
 */
#include "app/DemoSession.h"

#include "db/DatabaseErrors.h"
#include "db/Schema.h"
#include "model/Errors.h"
#include "sim/SimulatedCamera.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

class SimulatedSession : public DemoSession
{
public:
    SimulatedSession(std::unique_ptr<SimulatedCamera> camera, QString database)
        : m_camera(std::move(camera))
        , m_database(std::move(database))
    {
    }
    QString port() const override { return m_camera->portName(); }
    QString databasePath() const override { return m_database; }

private:
    std::unique_ptr<SimulatedCamera> m_camera;
    QString m_database;
};

// The demo database, made empty the first time.
bool demoDatabase(QString* path, QString* error)
{
    // mkpath also succeeds when the folder already exists, so only a failure to create it stops
    // the demo.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("DemoSession", "Couldn't create the folder %1").arg(folder);
        return false;
    }
    *path = QDir(folder).filePath(QStringLiteral("Demo.rkdb"));
    // An existing file is used as it is, whatever it holds; only a missing one is created empty.
    if (QFile::exists(*path))
        return true;
    try {
        // NewOnly refuses to overwrite, so a file created after the exists check raises
        // EDatabaseExists instead of being replaced.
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
    QString database;
    if (!demoDatabase(&database, error))
        return nullptr;
    std::unique_ptr<SimulatedCamera> camera = SimulatedCamera::startDemo(error);
    if (!camera)
        return nullptr;
    return std::make_unique<SimulatedSession>(std::move(camera), database);
}
