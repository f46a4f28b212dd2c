#pragma once

// One camera operation on one short-lived thread.
//
// A TCamera object is created on the user-interface thread (the thread whose event loop
// runs the receivers), gets every input before it starts (a CameraRequest, or its fields),
// and runs one operation on its own thread. The serial port is created, used and
// destroyed on the camera thread. It reports through signals that carry values, both
// emitted on the creating thread: progress(percent), while the camera thread waits for
// it, and finished(result, output), once the camera thread has ended. A receiver needs
// nothing else from the object.
//
// The camera thread hands what is pending (a progress step, its end and output) to the
// creating thread through a HandOver: it records it under a standard mutex and posts a
// wake-up without data; the creating thread reads it under the same mutex. The last
// thing the camera thread does is to hand over its end, and the creating thread reads
// that end before the object goes, so everything the camera thread did is ordered before
// by a lock ThreadSanitizer sees (Qt's own end-of-thread wait is invisible to it).
//
// The creating thread must keep its event loop running while the camera runs (the
// synchronous runner in CameraOperations.h does that with a nested loop).

#include "camera/CameraDetail.h"
#include "camera/CameraRequest.h"
#include "model/DataStructures.h"
#include "model/HandOver.h"

#include <QPointer>
#include <QString>
#include <QThread>

#include <cstdint>
#include <functional>
#include <memory>

class Settings;
class SerialLink;

// Operation codes.
enum CameraOperation : uint8_t {
    OpReadCustomSettings = 0,
    OpWriteCustomSettings = 1,
    OpReadDataSettings = 2,
    OpWriteDataSettings = 3,
    OpDownloadShootingData = 4,
    OpReadDataSize = 5,
    OpDeleteShootingData = 6,
};

// Result codes; CameraResultMessage() gives their texts.
enum CameraResult : uint8_t {
    ResultOk = 0,
    ResultCouldNotOpenPort = 1,
    ResultCancelled = 2,
    ResultReplyCutShort = 3,
    ResultNoReply = 4,
    ResultCameraError = 5,
    ResultCustomSettingsError = 6,
    ResultDataSettingsError = 7,
    ResultDataSizeError = 8,
    ResultDownloadError = 9,
    ResultCustomSettingsNotStored = 10,
    ResultDataSettingsNotStored = 11,
    ResultShootingDataPresent = 12,
    ResultNoShootingData = 13,
    ResultDeleteFailed = 14,
    ResultUnknownError = 15,
};

class TCamera : public QThread
{
    Q_OBJECT

public:
    using TProgressEvent = std::function<void(uint8_t percent)>;
    using TTerminateEvent = std::function<void(TCamera& camera)>;

    // Destroying a running camera cancels it and waits for its end.
    ~TCamera() override;

    // Inputs: set before the start.
    QString Port;
    uint8_t Operation = 0;
    bool FreeOnTerminate = false;
    QString Photographer;  // given to the rolls of a download

    // Outputs, also handed over in finished(): read only after the end.
    uint8_t ResultCode = 0;
    TRKRollSet RollSet;
    // What the line showed when ResultCode is not 0 (of the last attempt); empty on 0.
    CameraDetail Detail;

    QString ResultMessage() const;

    // Asks the operation to stop; a reply being read ends with result 2. Any thread.
    void Terminate();
    bool Terminated() const;

    // True once the thread body has returned and handed over its output. Reading it
    // after QThread::wait() also makes everything the thread did visible in a form
    // ThreadSanitizer follows; Qt's own end-of-thread wait is invisible to it.
    bool Ended() const;

Q_SIGNALS:
    // Rising percent of the download's reply, below 100 while it comes in and 100 once
    // it is complete; emitted on the creating thread while the camera thread waits.
    void progress(uint8_t percent);
    // The end of the operation, emitted once the camera thread has ended; the output is
    // a copy. (QThread::finished, without values, is emitted on the camera thread.)
    void finished(uint8_t result, const CameraOutput& output);

protected:
    // The three forms of creation; the concrete camera's constructor starts the thread
    // as its last step unless asked to create it suspended.
    // 1. For the synchronous runner: no port, operation 0, no callbacks, not freed on
    //    terminate.
    TCamera();
    // From a request: its port, operation, photographer; not freed on terminate.
    explicit TCamera(const CameraRequest& request);
    // 2. No callbacks.
    TCamera(bool freeOnTerminate, const QString& port, uint8_t operation,
            const Settings* settings);
    // 3. The asynchronous form. Both events run on the thread that created the camera
    //    and are dropped once the receiver (when one is given) is gone.
    TCamera(bool freeOnTerminate, const QString& port, uint8_t operation,
            const Settings* settings, QObject* receiver, TProgressEvent onProgress,
            TTerminateEvent onTerminate);

    // Cancels a running thread and waits for its end, serving its progress calls
    // meanwhile. The concrete camera's destructor calls it before its own part goes.
    void StopAndWait();

    // The thread body; leaves its result in ResultCode.
    virtual void Execute() = 0;
    // The outputs as one value, taken on the camera thread once Execute has returned.
    virtual CameraOutput Output() const;

    // Serial port layer, camera thread only. A failed open leaves its cause in Detail.
    uint8_t OpenPort(const QString& portName);
    void ClosePort();
    qint64 ReadBytes(char* buffer, qint64 count);
    void WriteBytes(const char* data, qint64 count);
    // Drops whatever has arrived and not been read: the tail of an earlier reply, or
    // line noise, would otherwise be taken for the start of the next reply.
    void DiscardInput();
    // A pause of the protocol, through the current CameraClock. Camera thread only.
    static void Pause(unsigned long ms);

    // Progress: hands the percent to the creating thread and waits until it has emitted
    // progress(). Only while the progress switch is on does it reach the receivers.
    void ReportProgress(uint8_t percent);
    void SetProgressSwitch(bool on);

private:
    void run() final;
    // The creating thread takes the camera thread's wake-ups here.
    void TakeHandOver();
    // Creating thread: answers a waiting progress step; returns whether the body has
    // ended since.
    bool ServeProgress();
    // Creating thread: after the end emits finished() and runs the OnTerminate handler.
    void HandleFinished();

    std::unique_ptr<SerialLink> FPortLink;
    QPointer<QObject> FReceiver;
    bool FHasReceiver = false;
    TTerminateEvent OnTerminate;
    // What the camera thread hands to the creating thread.
    struct TState
    {
        uint8_t Progress = 0;
        bool ProgressPending = false;  // the camera thread waits until it is answered
        bool ProgressSwitch = false;
        bool Ended = false;            // the body has returned; Output is ready
        CameraOutput Output;
    };
    HandOver<TState> FState;
    bool FFinishedSent = false;     // creating thread only
};
