#include "camera/Camera.h"

#include "camera/CameraClock.h"
#include "camera/CameraTexts.h"
#include "camera/SerialLink.h"
#include "camera/SerialPortAccess.h"

#include "settings/Settings.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The event type of the camera thread's wake-ups: it carries nothing, what is pending is
// read under the state lock.
QEvent::Type WakeEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace

TCamera::TCamera() = default;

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
    // Wake-ups still queued for this object are dropped by QObject's destructor, on this
    // thread; StopAndWait has ordered their making before that.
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
    // The thread posts nothing after it has returned. Taking its lock once more orders
    // all it did, the wake-ups it left queued included, before this object and those
    // events are freed.
    Ended();
}

bool TCamera::Ended() const
{
    const std::lock_guard lock(FStateLock);
    return FEnded;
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
    // The last thing the thread does with this object: nothing may touch it once the
    // creating thread may free it.
    Wake([this] { FEnded = true; });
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
    Wake([this, percent] {
        FProgress = percent;
        FProgressPending = true;
    });
    // The creating thread answers from its event loop, or serves the step while it
    // waits to destroy this object.
    std::unique_lock lock(FStateLock);
    FProgressAnswered.wait(lock, [this] { return !FProgressPending; });
}

void TCamera::SetProgressSwitch(bool on)
{
    // The creating thread reads the switch whenever it serves a step, also while it
    // stops this thread and the body is turning the switch off.
    const std::lock_guard lock(FStateLock);
    FProgressSwitch = on;
}

template <typename Mark>
void TCamera::Wake(Mark mark)
{
    // Made here, before the unlock, so the creating thread's lock orders it before Qt
    // delivers or drops (and frees) it.
    auto event = std::make_unique<QEvent>(WakeEventType());
    {
        const std::lock_guard lock(FStateLock);
        mark();
    }
    QCoreApplication::postEvent(this, event.release());
}

void TCamera::customEvent(QEvent* event)
{
    // Nothing of the event is read before the lock is taken: it was made on the camera
    // thread.
    {
        const std::lock_guard lock(FStateLock);
    }
    if (event->type() != WakeEventType()) {
        QThread::customEvent(event);
        return;
    }
    if (!ServeProgress() || FFinishedSent)
        return;
    FFinishedSent = true;
    wait();  // the body has returned; what is left of the thread ends at once
    Q_EMIT finished(ResultCode, FOutput);
    HandleFinished();
}

bool TCamera::ServeProgress()
{
    uint8_t percent = 0;
    bool pending = false;
    bool shown = false;
    bool ended = false;
    {
        const std::lock_guard lock(FStateLock);
        pending = FProgressPending;
        percent = FProgress;
        shown = FProgressSwitch;
        ended = FEnded;
    }
    if (pending) {
        if (shown)
            Q_EMIT progress(percent);
        {
            const std::lock_guard lock(FStateLock);
            FProgressPending = false;
        }
        FProgressAnswered.notify_all();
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
