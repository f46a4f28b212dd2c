/*
 * Prints the outcome of a successful camera call: with --json the result object with the given
 * fields merged in, a field replacing a same-named key, otherwise the text. It always returns
 * Success.
 */
#include "cli/commands/CameraCall.h"

namespace cli {

int CameraCall::succeeded(const QJsonObject& fields, const std::function<void()>& printText)
{
    if (m_context.json) {
        QJsonObject object = resultObject(m_result, m_message);
        for (auto field = fields.begin(); field != fields.end(); ++field)
            object.insert(field.key(), field.value());
        printJson(object, m_context);
    } else {
        printText();
    }
    return Success;
}

int CameraCall::succeeded(const QJsonObject& fields, const QString& line)
{
    return succeeded(fields, [&] { m_context.out << line << "\n"; });
}

}  // namespace cli
