#include "camera/Camera.h"

#include "camera/CameraTexts.h"
#include "camera/SerialLink.h"

#include "settings/Settings.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

TCamera::TCamera()
{
    if (::pipe2(FDoorbell, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("the camera thread's doorbell could not be made");
    FDoorbellNotifier = std::make_unique<QSocketNotifier>(FDoorbell[0], QSocketNotifier::Read);
    connect(FDoorbellNotifier.get(), &QSocketNotifier::activated, this,
            &TCamera::AnswerDoorbell);
}

TCamera::TCamera(const CameraRequest& request)
    : TCamera()
{
    Port = request.port;
    Operation = request.operation;
    Photographer = request.photographer;
}

TCamera::TCamera(bool freeOnTerminate, const QString& port, uint8_t operation,
                 const Settings* settings)
    : TCamera()
{
    Port = port;
    Operation = operation;
    FreeOnTerminate = freeOnTerminate;
    // Read here, on the creating thread: the camera thread never touches the store.
    if (settings)
        Photographer = settings->readPhotographer();
}

TCamera::TCamera(bool freeOnTerminate, const QString& port, uint8_t operation,
                 const Settings* settings, QObject* receiver, TProgressEvent onProgress,
                 TTerminateEvent onTerminate)
    : TCamera(freeOnTerminate, port, operation, settings)
{
    FReceiver = receiver;
    FHasReceiver = receiver != nullptr;
    if (onProgress)
        connect(this, &TCamera::progress, receiver ? receiver : this, std::move(onProgress));
    OnTerminate = std::move(onTerminate);
}

TCamera::~TCamera()
{
    StopAndWait();
    FDoorbellNotifier.reset();
    ::close(FDoorbell[0]);
    ::close(FDoorbell[1]);
}

void TCamera::StopAndWait()
{
    if (isRunning()) {
        // The thread may be waiting for a progress call on this thread: keep serving
        // those while it winds down, or neither side would ever move.
        Terminate();
        while (!wait(20))
            ServeDoorbell();
    }
    wait();
    Ended();  // the doorbell is closed next: see the thread's last ring as done
}

QString TCamera::ResultMessage() const
{
    return CameraResultMessage(ResultCode);
}

void TCamera::Terminate()
{
    requestInterruption();
}

bool TCamera::Terminated() const
{
    return isInterruptionRequested();
}

void TCamera::run()
{
    Execute();
    try {
        FOutput = Output();
    } catch (...) {
        // No memory for a copy: the result stands, the output stays empty.
    }
    FEnded.store(true, std::memory_order_release);
    RingDoorbell();
    FLeft.store(true, std::memory_order_release);
}

CameraOutput TCamera::Output() const
{
    CameraOutput output;
    output.rollSet = RollSet;
    output.detail = Detail;
    return output;
}

uint8_t TCamera::OpenPort(const QString& portName)
{
    ClosePort();
    if (portName.isEmpty()) {
        Detail = CameraDetail{CameraDetail::Kind::NoPort};
        return ResultCouldNotOpenPort;
    }
    auto link = std::make_unique<SerialLink>();
    QString reason;
    if (!link->open(portName, &reason)) {
        Detail = CameraDetail{CameraDetail::Kind::PortNotOpened};
        Detail.port = portName;
        Detail.reason = reason;
        return ResultCouldNotOpenPort;
    }
    FPortLink = std::move(link);
    return ResultOk;
}

void TCamera::ClosePort()
{
    FPortLink.reset();
}

qint64 TCamera::ReadBytes(char* buffer, qint64 count)
{
    return FPortLink ? FPortLink->read(buffer, count) : 0;
}

void TCamera::WriteBytes(const char* data, qint64 count)
{
    if (FPortLink)
        FPortLink->write(data, count);
}

void TCamera::DiscardInput()
{
    if (FPortLink)
        FPortLink->discardInput();
}

void TCamera::ReportProgress(uint8_t percent)
{
    std::unique_lock lock(FProgressLock);
    FProgress = percent;
    FProgressPending = true;
    RingDoorbell();
    // The creating thread answers from its event loop, or serves the step while it
    // waits to destroy this object.
    FProgressAnswered.wait(lock, [this] { return !FProgressPending; });
}

void TCamera::RingDoorbell()
{
    const char ring = 0;
    // A full pipe already holds a ring; nothing is lost.
    [[maybe_unused]] const auto written = ::write(FDoorbell[1], &ring, 1);
}

bool TCamera::ServeDoorbell()
{
    char rings[64];
    while (::read(FDoorbell[0], rings, sizeof rings) > 0) {
    }
    uint8_t percent = 0;
    bool pending = false;
    bool shown = false;
    {
        const std::lock_guard lock(FProgressLock);
        pending = FProgressPending;
        percent = FProgress;
        shown = FProgressSwitch;
    }
    if (pending) {
        if (shown)
            Q_EMIT progress(percent);
        {
            const std::lock_guard lock(FProgressLock);
            FProgressPending = false;
        }
        FProgressAnswered.notify_all();
    }
    return FEnded.load(std::memory_order_acquire);
}

void TCamera::AnswerDoorbell()
{
    if (!ServeDoorbell() || FFinishedSent)
        return;
    FFinishedSent = true;
    wait();  // the body has returned; what is left of the thread ends at once
    Ended();
    Q_EMIT finished(ResultCode, FOutput);
    HandleFinished();
}

// Runs on the creating thread after the thread has ended.
void TCamera::HandleFinished()
{
    if (OnTerminate && (!FHasReceiver || FReceiver))
        OnTerminate(*this);
    if (FreeOnTerminate)
        deleteLater();
}
