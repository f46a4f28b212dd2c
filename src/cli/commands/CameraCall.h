#pragma once

// What a camera command does around its own steps: it opens the camera session, runs
// its camera operations, each failure reported as it happens, and prints the outcome
// (with --json an object, otherwise text). A command then reads as its own steps:
//
//     CameraCall camera(context);
//     TF100DataSettings settings;
//     if (!camera.open() || !camera.run(CameraReadDataSettings, settings))
//         return camera.failure();
//     ...
//     return camera.succeeded({{QStringLiteral("settings"), ...}}, RKText(...));

#include "cli/commands/CameraSession.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <functional>

namespace cli {

class CameraCall
{
public:
    explicit CameraCall(CliContext& context) : m_context(context) {}

    // Opens the settings and the port (or the --demo camera); false, with the reason
    // printed, when it cannot.
    bool open() { return m_session.open(m_context); }

    Settings& settings() { return m_session.settings(); }
    const CameraRequest& request() const { return m_session.request(); }

    // Runs one camera operation with the records it takes, e.g.
    // run(CameraWriteDataSettings, settings). On a result other than 0 prints it
    // (cameraResult) and returns false. The operations share the message, so the outcome
    // carries the last one's.
    template <typename Operation, typename... Records>
    bool run(Operation operation, Records&... records)
    {
        m_result = operation(m_session.request(), records..., m_message, &m_detail);
        if (m_result == 0)
            return true;
        m_exitCode = cameraResult(m_result, m_message, m_detail, m_context);
        return false;
    }

    // The exit status once open() or run() has returned false.
    int failure() const { return m_exitCode; }

    // Prints the outcome of a call whose operations all succeeded and returns Success:
    // with --json the result object with the given fields added, otherwise what
    // printText prints, or the given line.
    int succeeded(const QJsonObject& fields, const std::function<void()>& printText);
    int succeeded(const QJsonObject& fields, const QString& line);

private:
    CliContext& m_context;
    CameraSession m_session;
    uint8_t m_result = 0;
    QString m_message;
    CameraDetail m_detail;
    int m_exitCode = Failure;  // until an operation says otherwise, the session did not open
};

}  // namespace cli
