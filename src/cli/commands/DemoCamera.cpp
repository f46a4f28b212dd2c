/*
 * Starts a simulated camera for demo use. DemoCamera::start reads the sample memory image into
 * F100SimOptions, builds an F100Simulator from those options and starts it. The simulator's
 * pseudo-terminal path is then returned as the port to connect to.
 */
#include "cli/commands/DemoCamera.h"

#include "camera/ShootingData.h"
#include "f100sim/F100Simulator.h"
#include "model/BoundedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace cli {
namespace {

// Beside the program once installed, else in the source tree it was built from.
QString SampleMemoryPath()
{
    const QString relative = QStringLiteral("resources/demo/sample-memory.bin");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(relative);
    // A copy beside the executable is preferred; the source-tree path from RK_SOURCE_RESOURCES_DIR
    // is returned without checking that it exists.
    if (QFile::exists(beside))
        return beside;
    return QStringLiteral(RK_SOURCE_RESOURCES_DIR "/demo/sample-memory.bin");
}

class SimulatedF100 : public DemoCamera
{
public:
    explicit SimulatedF100(const F100SimOptions& options) : m_sim(options) {}
    bool start(QString* error) { return m_sim.start(error); }
    QString port() const override { return m_sim.ptyPath(); }

private:
    F100Simulator m_sim;
};

}  // namespace

std::unique_ptr<DemoCamera> DemoCamera::start(QString* error)
{
    F100SimOptions options;
    // The read is limited to MaxMemoryImageSize. error is dereferenced here, so callers must pass
    // a non-null pointer.
    if (!ReadBoundedFile(SampleMemoryPath(), MaxMemoryImageSize, QStringLiteral("a memory image"), options.Image, *error))
        return nullptr;
    auto camera = std::make_unique<SimulatedF100>(options);
    // If the simulator fails to start, the camera object is destroyed and nullptr is returned,
    // with error filled in by the simulator's start.
    if (!camera->start(error))
        return nullptr;
    return camera;
}

}  // namespace cli
