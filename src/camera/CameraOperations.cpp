/*
 * Runs camera operations synchronously on the calling thread. Each wrapper copies the request,
 * sets its operation, builds a TF100 on the stack and hands it to StartAndWait. StartAndWait
 * starts the camera and runs a nested event loop until the camera's finished signal delivers the
 * result and a copy of the output. Only on result 0 does the wrapper's lambda copy the wanted part
 * of that output to the caller. Message and the optional detail come from the result code, or from
 * the failure's own text with result 15 when anything throws.
 */
#include "camera/CameraOperations.h"

#include "camera/CameraTexts.h"
#include "camera/F100.h"
#include "model/Errors.h"
#include "model/Texts.h"
#include "settings/Settings.h"

#include <QEventLoop>

#include <exception>
#include <typeinfo>

namespace {

// What a camera's finished signal handed over.
struct Ending
{
    // Defaults to 15, so an Ending that finished never filled reads as an unknown error.
    uint8_t result = ResultUnknownError;
    CameraOutput output;
};

// Starts a suspended camera and waits for its end while running its calls onto this
// thread (progress, when onProgress is given). The result and output come from the
// finished signal; nothing is read from the camera object.
Ending StartAndWait(TCamera& camera, const TCamera::TProgressEvent& onProgress = {})
{
    Ending ending;
    // Only the finished handler sets this, so a loop that returns without that signal is reported
    // as a throw, not as a result.
    bool arrived = false;
    QEventLoop loop;
    // The loop is the receiver, so both connections end with it and the lambda can never run after
    // the locals it captures by reference are gone.
    QObject::connect(&camera, &TCamera::finished, &loop,
                     [&](uint8_t result, const CameraOutput& output) {
                         ending = Ending{result, output};
                         arrived = true;
                         loop.quit();
                     });
    if (onProgress)
        QObject::connect(&camera, &TCamera::progress, &loop, onProgress);

    camera.start();
    // A body short enough to have ended already is not a failure to start, hence the isFinished()
    // check.
    if (!camera.isRunning() && !camera.isFinished())
        throw std::runtime_error("the camera thread could not be started");
    // The camera emits finished() on this thread once it has ended, whatever happened.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!arrived)
        throw std::runtime_error("the camera thread ended without its result");
    return ending;
}

QString FailureText(bool withKind)
{
    try {
        // Rethrows the exception being handled in order to sort it by type, so this may only be
        // called from inside a catch block.
        throw;
    } catch (const ERKError& error) {
        // With withKind, a std::exception's text is prefixed with its type name; an ERKError gives
        // describe() instead of message().
        return withKind ? error.describe() : error.message();
    } catch (const std::exception& error) {
        const QString what = QString::fromLocal8Bit(error.what());
        return withKind ? QString::fromLatin1(typeid(error).name()) + QStringLiteral(" - ") + what
                        : what;
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

// A failure outside the runner: 15, with the failure's own text after the message.
uint8_t Unexpected(QString& message, CameraDetail* detail, bool withKind)
{
    // For example, the unknown-error text, then ": ", then the exception's what() text.
    message = RKText(rktext::UnknownErrorOccured) + QStringLiteral(": ") + FailureText(withKind);
    if (detail)
        *detail = CameraDetail();
    return ResultUnknownError;
}

// What every wrapper hands back once its camera has ended.
uint8_t Finish(const Ending& ending, QString& message, CameraDetail* detail)
{
    message = CameraResultMessage(ending.result);
    if (detail)
        *detail = ending.result == ResultOk ? CameraDetail() : ending.output.detail;
    return ending.result;
}

// Runs one operation of the request on a camera thread of its own and, on 0, hands the
// output to `output`.
template <typename Output>
uint8_t RunWrapped(CameraRequest request, uint8_t operation, QString& message,
                   CameraDetail* detail, Output output, bool withKind = false,
                   const TCamera::TProgressEvent& onProgress = {})
{
    try {
        // request was taken by value, so this changes only the copy, never the caller's request.
        request.operation = operation;
        TF100 camera(request);
        // The camera lives until the try block ends, which is after its finished signal has
        // arrived.
        const Ending ending = StartAndWait(camera, onProgress);
        if (ending.result == ResultOk)
            output(ending.output);
        return Finish(ending, message, detail);
    } catch (...) {
        // Also catches the runtime_error that StartAndWait throws when the thread did not start or
        // ended without its result.
        return Unexpected(message, detail, withKind);
    }
}

// Output handler for operations that have nothing to hand back.
constexpr auto NoOutput = [](const CameraOutput&) {};

}  // namespace

uint8_t RunCameraOperation(TCamera& camera, uint8_t operation, const Settings& settings)
{
    try {
        camera.Operation = operation;
        camera.Port = settings.readPort();
        camera.Photographer = settings.readPhotographer();
        // Any throw here yields 15 with no message, unlike the wrappers below.
        return StartAndWait(camera).result;
    } catch (...) {
        return ResultUnknownError;
    }
}

uint8_t CameraReadCustomSettings(const CameraRequest& request,
                                 TF100CustomSettings& customSettings, QString& message,
                                 CameraDetail* detail)
{
    // The final true makes a failure's text name the exception's type.
    return RunWrapped(
        request, OpReadCustomSettings, message, detail,
        [&](const CameraOutput& output) { customSettings = output.customSettings; }, true);
}

uint8_t CameraWriteCustomSettings(const CameraRequest& request,
                                  const TF100CustomSettings& customSettings, QString& message,
                                  CameraDetail* detail)
{
    // The settings to write travel in a copy of the request, which the camera reads once its
    // thread starts.
    CameraRequest writing = request;
    writing.customSettings = customSettings;
    return RunWrapped(writing, OpWriteCustomSettings, message, detail, NoOutput);
}

uint8_t CameraReadDataSettings(const CameraRequest& request, TF100DataSettings& dataSettings,
                               QString& message, CameraDetail* detail)
{
    return RunWrapped(request, OpReadDataSettings, message, detail,
                      [&](const CameraOutput& output) { dataSettings = output.dataSettings; });
}

uint8_t CameraWriteDataSettings(const CameraRequest& request,
                                const TF100DataSettings& dataSettings, QString& message,
                                CameraDetail* detail)
{
    CameraRequest writing = request;
    writing.dataSettings = dataSettings;
    return RunWrapped(writing, OpWriteDataSettings, message, detail, NoOutput);
}

uint8_t CameraReadDataSize(const CameraRequest& request, uint16_t& dataSize, QString& message,
                           CameraDetail* detail)
{
    return RunWrapped(request, OpReadDataSize, message, detail,
                      [&](const CameraOutput& output) { dataSize = output.dataSize; });
}

uint8_t CameraDeleteShootingData(const CameraRequest& request, QString& message,
                                 CameraDetail* detail)
{
    return RunWrapped(request, OpDeleteShootingData, message, detail, NoOutput);
}

uint8_t CameraDownloadShootingData(const CameraRequest& request, TRKRollSet& rollSet,
                                   const TCamera::TProgressEvent& onProgress, QString& message,
                                   QByteArray* image, CameraDetail* detail)
{
    return RunWrapped(
        request, OpDownloadShootingData, message, detail,
        [&](const CameraOutput& output) {
            rollSet = output.rollSet;
            // The raw memory image is copied only when the caller asked for it.
            if (image)
                *image = output.memoryImage;
        },
        false, onProgress);
}
