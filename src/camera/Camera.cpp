#include "camera/Camera.h"

#include "camera/CameraClock.h"
#include "camera/CameraTexts.h"
#include "camera/SerialLink.h"
#include "camera/SerialPortAccess.h"

#include "settings/Settings.h"

#include <tuple>

TCamera::TCamera()
{
    connect(&FState.notifier(), &HandOverNotifier::arrived, this, &TCamera::TakeHandOver);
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
    // Wake-ups still queued are dropped with the hand-over, on this thread; StopAndWait
    // has ordered their making before that.
    StopAndWait();
}

void TCamera::StopAndWait()
{
    if (isRunning()) {
        // The thread may be waiting for a progress call on this thread: keep serving
        // those while it winds down, or neither side would ever move.
        Terminate();
        while (!wait(20))
            ServeProgress();
    }
    wait();
    // The thread hands nothing over after its end. Reading that end orders all it did,
    // the wake-ups it left queued included, before this object and those are freed.
    Ended();
}

bool TCamera::Ended() const
{
    return FState.read([](const TState& state) { return state.Ended; });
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
    CameraOutput output;
    try {
        output = Output();
    } catch (...) {
        // No memory for a copy: the result stands, the output stays empty.
    }
    // The last thing the thread does with this object: nothing may touch it once the
    // creating thread may free it.
    FState.publish([&output](TState& state) {
        state.Output = std::move(output);
        state.Ended = true;
    });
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
        const PortPermission permission = CheckPortPermission(portName);
        Detail = CameraDetail{permission.denied ? CameraDetail::Kind::PortNotPermitted
                                                : CameraDetail::Kind::PortNotOpened};
        Detail.port = portName;
        Detail.reason = reason;
        Detail.group = permission.group;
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

void TCamera::Pause(unsigned long ms)
{
    CameraClock::current().pause(std::chrono::milliseconds(ms));
}

void TCamera::ReportProgress(uint8_t percent)
{
    FState.publish([percent](TState& state) {
        state.Progress = percent;
        state.ProgressPending = true;
    });
    // The creating thread answers from its event loop, or serves the step while it
    // waits to destroy this object.
    FState.waitUntil([](const TState& state) { return !state.ProgressPending; });
}

void TCamera::SetProgressSwitch(bool on)
{
    // The creating thread reads the switch whenever it serves a step, also while it
    // stops this thread and the body is turning the switch off.
    FState.take([on](TState& state) { state.ProgressSwitch = on; });
}

void TCamera::TakeHandOver()
{
    if (!ServeProgress() || FFinishedSent)
        return;
    FFinishedSent = true;
    wait();  // the body has returned; what is left of the thread ends at once
    const CameraOutput output = FState.read([](const TState& state) { return state.Output; });
    Q_EMIT finished(ResultCode, output);
    HandleFinished();
}

bool TCamera::ServeProgress()
{
    const auto [pending, percent, shown, ended] = FState.read([](const TState& state) {
        return std::tuple(state.ProgressPending, state.Progress, state.ProgressSwitch, state.Ended);
    });
    if (pending) {
        if (shown)
            Q_EMIT progress(percent);
        FState.take([](TState& state) { state.ProgressPending = false; });
    }
    return ended;
}

// Runs on the creating thread after the thread has ended.
void TCamera::HandleFinished()
{
    if (OnTerminate && (!FHasReceiver || FReceiver))
        OnTerminate(*this);
    if (FreeOnTerminate)
        deleteLater();
}
