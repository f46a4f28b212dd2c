#include "app/views/Download.h"

#include "camera/CameraTexts.h"
#include "camera/F100.h"
#include "db/AddedRows.h"
#include "db/Database.h"
#include "model/Errors.h"

Download::Download(Database& database, QObject* parent)
    : QObject(parent)
    , m_database(database)
    , m_adder(database)
{
    connect(&m_adder, &DatabaseAdder::progress, this, &Download::addProgress);
    connect(&m_adder, &DatabaseAdder::rowRefused, this, &Download::addFailed);
    connect(&m_adder, &DatabaseAdder::message, this, &Download::message);
    connect(&m_adder, &DatabaseAdder::done, this, [this](const AddResult& result) {
        m_addSet = TRKRollSet();
        Q_EMIT addDone(result);
    });
}

Download::~Download()
{
    stop();
}

bool Download::start(CameraRequest request)
{
    if (busy())
        return false;
    request.operation = OpDownloadShootingData;
    m_downloading = true;
    Q_EMIT downloadStarted();
    // Everything the download needs of the camera comes in its signals; it frees itself
    // after its end is handled.
    auto* camera = new TF100(request);
    camera->FreeOnTerminate = true;
    connect(camera, &TCamera::progress, this, &Download::readProgress);
    connect(camera, &TCamera::finished, this, &Download::cameraFinished);
    m_camera = camera;
    camera->start();
    if (!camera->isRunning() && !camera->isFinished()) {
        m_camera = nullptr;
        delete camera;
        cameraFinished(ResultUnknownError, CameraOutput());
    }
    return true;
}

void Download::cancel()
{
    if (m_camera)
        m_camera->Terminate();
}

void Download::cameraFinished(uint8_t result, const CameraOutput& output)
{
    m_camera = nullptr;
    m_downloading = false;
    DownloadRead read;
    read.Result = result;
    if (result != ResultOk) {
        // The fixed message names several causes at once; the line under it says which
        // one the line showed.
        read.CameraFailure = CameraResultMessage(result);
        const QString seen = CameraDetailText(output.detail);
        if (!seen.isEmpty())
            read.CameraFailure += QLatin1Char('\n') + seen;
    } else {
        try {
            // Read by query: the tables, and the lists over them, stay where they are.
            read.Decision = DecideDownloadInto(m_database, output.rollSet);
        } catch (const ERKError& error) {
            read.CompareFailure = error.message();
            read.CompareFailureKind = error.kind();
        }
    }
    Q_EMIT readEnded(read);
    if (read.decided() && read.Decision.Outcome == ComparisonOutcome::NewData)
        add(output.rollSet, read.Decision.FMinR, read.Decision.FMinF, AddCommit::AsItGoes);
    Q_EMIT downloadEnded();
}

bool Download::add(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF, AddCommit commit)
{
    if (!m_adder.AddRollSet(rollSet, FMinR, FMinF, commit))
        return false;
    m_addSet = rollSet;
    m_addMinR = FMinR;
    m_addMinF = FMinF;
    m_addAllOrNothing = commit == AddCommit::AllOrNothing;
    Q_EMIT addStarted();
    return true;
}

QString Download::keptRowsText(const AddedRows& kept) const
{
    return m_addAllOrNothing ? QString() : KeptRowsText(m_addSet, m_addMinR, m_addMinF, kept);
}

void Download::stop()
{
    // Destroying a camera stops it and waits for its end; neither it nor a stopped adder
    // emits anything more.
    delete m_camera.data();
    m_downloading = false;
    m_adder.stopAndWait();
}
