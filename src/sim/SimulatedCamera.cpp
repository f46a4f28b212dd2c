/*
 * Creates in-process simulated cameras. start() builds the object and returns it only if its
 * simulator starts; otherwise it returns null, with *error as the simulator set it. startDemo()
 * first reads the sample memory from sampleMemoryPath(), limited to the image size limit, into the
 * options' image.
 */
#include "sim/SimulatedCamera.h"

#include "model/BoundedFile.h"
#include "model/ProgramFiles.h"
#include "sim/MemoryImage.h"


SimulatedCamera::SimulatedCamera(const F100SimOptions& options)
    : m_simulator(options)
{
}

SimulatedCamera::~SimulatedCamera() = default;

std::unique_ptr<SimulatedCamera> SimulatedCamera::start(const F100SimOptions& options, QString* error)
{
    // The constructor is private, so std::make_unique cannot reach it and the object is created
    // with new directly.
    std::unique_ptr<SimulatedCamera> camera(new SimulatedCamera(options));
    if (!camera->m_simulator.start(error))
        return nullptr;
    return camera;
}

std::unique_ptr<SimulatedCamera> SimulatedCamera::startDemo(QString* error)
{
    F100SimOptions options;
    if (!ReadBoundedFile(sampleMemoryPath(), f100sim::kMaxImageSize, QStringLiteral("a memory image"),
                         options.Image, *error))
        return nullptr;
    return start(options, error);
}

QString SimulatedCamera::portName() const
{
    return m_simulator.ptyPath();
}

QString SimulatedCamera::sampleMemoryPath()
{
    const QString shipped = FindProgramFile(QStringLiteral("demo"), QStringLiteral("sample-memory.bin"));
    if (!shipped.isEmpty())
        return shipped;
    // Used only when no shipped copy is found. The path is fixed when the program is built, so if
    // the file is not there, startDemo's read fails and reports it.
    return QStringLiteral(RK_SOURCE_RESOURCES_DIR "/demo/sample-memory.bin");
}
