/*
 * Opens a command's settings store and builds the CameraRequest it runs with, letting --port and
 * then a started --demo simulator replace the Port setting in that request only. open() must have
 * returned true before settings() is used, since m_settings stays empty until then. The free
 * helpers shape every command's output: resultObject gives the base JSON, printJson writes it
 * compactly on one line, and cameraResult turns a nonzero result code into lines on err, optional
 * JSON on out, and CameraFailure.
 */
#include "cli/commands/CameraSession.h"
#include "cli/CliTexts.h"

#include "cli/ErrorOutput.h"
#include "model/Errors.h"
#include "settings/Settings.h"
#include "sim/SimulatedCamera.h"

#include <QJsonDocument>

namespace cli {

// Defaulted here rather than in the header, where Settings and SimulatedCamera are only
// forward-declared, because destroying the unique_ptr members needs the complete types.
CameraSession::CameraSession() = default;
CameraSession::~CameraSession() = default;

bool CameraSession::open(CliContext& context)
{
    try {
        // A failure to open or read the file arrives as ERKError, and the session is then
        // unusable.
        m_settings = Settings::open(context.settingsFile);
    } catch (const ERKError& error) {
        // The message names the settings file.
        printError(context, errorText(error));
        return false;
    }
    // Both stand for this run only and travel in the request: the settings keep their
    // own Port, so nothing that writes them back can store a simulator's pty.
    m_request = CameraRequest(*m_settings);
    if (!context.port.isEmpty())
        m_request.port = context.port;
    // Handled after --port, so when both are given the simulator's port wins.
    if (context.demo) {
        QString error;
        // m_demo owns the simulator for as long as the session lives; the request only carries its
        // port name.
        m_demo = SimulatedCamera::startDemo(&error);
        if (!m_demo) {
            context.err << RKText(text::DemoNotStarted).arg(error) << "\n";
            return false;
        }
        m_request.port = m_demo->portName();
    }
    return true;
}

QJsonObject resultObject(uint8_t result, const QString& message)
{
    return QJsonObject{{QStringLiteral("result"), result}, {QStringLiteral("message"), message}};
}

void printJson(const QJsonObject& object, CliContext& context)
{
    context.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << "\n";
}

int cameraResult(uint8_t result, const QString& message, const CameraDetail& detail,
                 CliContext& context)
{
    // Result 0 prints nothing at all, not even the JSON object; the command prints its own success
    // output.
    if (result == 0)
        return Success;
    QString seen = CameraDetailText(detail);
    // When no port was known, the hint on how to give one is appended to the detail text.
    if (detail.kind == CameraDetail::Kind::NoPort)
        seen += RKText(text::GivePort);
    context.err << message << "\n";
    // An empty detail text gives no second line, but with --json "detail" is still written, as an
    // empty string.
    if (!seen.isEmpty())
        context.err << seen << "\n";
    if (context.json) {
        QJsonObject object = resultObject(result, message);
        object.insert(QStringLiteral("detail"), seen);
        printJson(object, context);
    }
    return CameraFailure;
}

}  // namespace cli
