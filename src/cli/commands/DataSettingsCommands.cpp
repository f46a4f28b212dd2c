// camera data-settings read|write, camera data-size, camera delete-data.

#include "cli/Command.h"
#include "cli/CliTexts.h"
#include "cli/commands/CameraSession.h"

#include "camera/CameraOperations.h"
#include "camera/CameraTexts.h"
#include "camera/ShootingData.h"
#include "model/CameraSettings.h"

#include <optional>

namespace cli {
namespace {

QJsonObject SettingsJson(const TF100DataSettings& settings)
{
    QJsonObject object;
    for (const DataSettingField& field : DataSettingFields())
        object.insert(QLatin1String(field.Name), settings.*field.Member);
    return object;
}

class DataSettingsReadCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("camera data-settings read"); }
    QString description() const override
    {
        return RKText(text::DataReadDescription);
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        CameraSession session;
        if (!session.open(context))
            return Failure;
        TF100DataSettings settings;
        QString message;
        CameraDetail detail;
        const uint8_t result =
            CameraReadDataSettings(session.request(), settings, message, &detail);
        if (result != 0)
            return cameraResult(result, message, detail, context);

        // Without the size the data is just "present": that failure is not shown.
        uint16_t size = 0;
        QString sizeMessage;
        const bool sized = CameraReadDataSize(session.request(), size, sizeMessage) == 0;
        const std::optional<RollFrameCount> counts =
            sized ? EstimateRollsAndFrames(size, settings.RecordingMode == 1) : std::nullopt;
        const QString status = ShootingDataStatusText(settings.ShootingDataPresent != 0, counts);

        if (context.json) {
            QJsonObject object = resultObject(result, message);
            object.insert(QStringLiteral("settings"), SettingsJson(settings));
            object.insert(QStringLiteral("dataSize"), sized ? QJsonValue(size) : QJsonValue());
            object.insert(QStringLiteral("rolls"), counts ? QJsonValue(counts->Rolls) : QJsonValue());
            object.insert(QStringLiteral("frames"), counts ? QJsonValue(counts->Frames) : QJsonValue());
            object.insert(QStringLiteral("status"), status);
            printJson(object, context);
            return Success;
        }
        context.out << "MemoryFullAction = " << settings.MemoryFullAction << " ("
                    << DSValueToText(DataSetting::MemoryFullAction, settings.MemoryFullAction) << ")\n"
                    << "RecordShootingData = " << settings.RecordShootingData << "\n"
                    << "RecordingMode = " << settings.RecordingMode << " ("
                    << DSValueToText(DataSetting::RecordingMode, settings.RecordingMode) << ")\n"
                    << "ShootingDataPresent = " << settings.ShootingDataPresent << "\n"
                    << "KeepBit2 = " << settings.KeepBit2 << "\n"
                    << "KeepBit5 = " << settings.KeepBit5 << "\n"
                    << "KeepBit6 = " << settings.KeepBit6 << "\n"
                    << "KeepBit7 = " << settings.KeepBit7 << "\n";
        if (sized)
            context.out << RKText(text::DataSize).arg(size) << "\n";
        context.out << status << "\n";
        return Success;
    }
};

class DataSettingsWriteCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("camera data-settings write"); }
    QString description() const override
    {
        return RKText(text::DataWriteDescription);
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        const QCommandLineOption memoryFull(QStringLiteral("memory-full"),
                                            RKText(text::MemoryFullOption),
                                            QStringLiteral("delete|stop"));
        const QCommandLineOption record(QStringLiteral("record"),
                                        RKText(text::RecordOption),
                                        QStringLiteral("on|off"));
        const QCommandLineOption mode(QStringLiteral("mode"),
                                      RKText(text::ModeOption),
                                      QStringLiteral("simple|detailed"));
        parser.addOptions({memoryFull, record, mode});
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        const struct
        {
            const QCommandLineOption& option;
            QLatin1String zero, one;
        } choices[] = {{memoryFull, QLatin1String("delete"), QLatin1String("stop")},
                       {record, QLatin1String("off"), QLatin1String("on")},
                       {mode, QLatin1String("simple"), QLatin1String("detailed")}};
        bool any = false;
        for (const auto& choice : choices) {
            if (!parser.isSet(choice.option))
                continue;
            any = true;
            const QString value = parser.value(choice.option);
            if (value != choice.zero && value != choice.one) {
                context.err << RKText(text::OptionTakes)
                                   .arg(choice.option.names().first(), choice.zero, choice.one, value)
                            << "\n";
                return UsageError;
            }
        }
        if (!any) {
            context.err << RKText(text::DataWriteUsage) << "\n\n" << commandHelp(parser);
            return UsageError;
        }

        CameraSession session;
        if (!session.open(context))
            return Failure;
        // What is not given stays as the camera has it now.
        TF100DataSettings settings;
        QString message;
        CameraDetail detail;
        uint8_t result = CameraReadDataSettings(session.request(), settings, message, &detail);
        if (result != 0)
            return cameraResult(result, message, detail, context);
        uint8_t* fields[] = {&settings.MemoryFullAction, &settings.RecordShootingData,
                             &settings.RecordingMode};
        for (int i = 0; i < 3; ++i)
            if (parser.isSet(choices[i].option))
                *fields[i] = parser.value(choices[i].option) == choices[i].one ? 1 : 0;

        result = CameraWriteDataSettings(session.request(), settings, message, &detail);
        if (result != 0)
            return cameraResult(result, message, detail, context);
        if (context.json) {
            QJsonObject object = resultObject(result, message);
            object.insert(QStringLiteral("settings"), SettingsJson(settings));
            printJson(object, context);
        } else {
            context.out << RKText(text::DataSettingsStored) << "\n";
        }
        return Success;
    }
};

class DataSizeCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("camera data-size"); }
    QString description() const override
    {
        return RKText(text::DataSizeDescription);
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        CameraSession session;
        if (!session.open(context))
            return Failure;
        uint16_t size = 0;
        QString message;
        CameraDetail detail;
        const uint8_t result = CameraReadDataSize(session.request(), size, message, &detail);
        if (result != 0)
            return cameraResult(result, message, detail, context);
        if (context.json) {
            QJsonObject object = resultObject(result, message);
            object.insert(QStringLiteral("dataSize"), size);
            printJson(object, context);
        } else {
            context.out << size << "\n";
        }
        return Success;
    }
};

class DeleteDataCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("camera delete-data"); }
    QString description() const override
    {
        return RKText(text::DeleteDataDescription);
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        const QCommandLineOption yes(QStringLiteral("yes"),
                                     RKText(text::DeleteYesOption));
        parser.addOption(yes);
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        if (!parser.isSet(yes)) {
            context.err << RKText(text::DeleteNeedsYes) << "\n";
            return UsageError;
        }
        CameraSession session;
        if (!session.open(context))
            return Failure;
        QString message;
        CameraDetail detail;
        const uint8_t result = CameraDeleteShootingData(session.request(), message, &detail);
        if (result != 0)
            return cameraResult(result, message, detail, context);
        if (context.json)
            printJson(resultObject(result, message), context);
        else
            context.out << RKText(text::DataDeleted) << "\n";
        return Success;
    }
};

}  // namespace

std::unique_ptr<Command> makeDataSettingsReadCommand()
{
    return std::make_unique<DataSettingsReadCommand>();
}

std::unique_ptr<Command> makeDataSettingsWriteCommand()
{
    return std::make_unique<DataSettingsWriteCommand>();
}

std::unique_ptr<Command> makeDataSizeCommand()
{
    return std::make_unique<DataSizeCommand>();
}

std::unique_ptr<Command> makeDeleteDataCommand()
{
    return std::make_unique<DeleteDataCommand>();
}

}  // namespace cli
