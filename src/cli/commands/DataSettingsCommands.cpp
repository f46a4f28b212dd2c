// camera data-settings read|write, camera data-size, camera delete-data.

#include "cli/Command.h"
#include "cli/CliTexts.h"
#include "cli/commands/CameraCall.h"
#include "cli/commands/SettingsOutput.h"

#include "camera/CameraOperations.h"
#include "camera/CameraTexts.h"
#include "camera/ShootingData.h"
#include "model/CameraSettings.h"

#include <optional>

namespace cli {
namespace {

// Only the two choices have option texts; the rest are switches and kept bits.
void PrintDataSettings(const TF100DataSettings& settings, CliContext& context)
{
    PrintSettings(
        settings, DataSettingFields(),
        [](const DataSettingField& field, int, int value) -> std::optional<QString> {
            // The field is recognised by comparing its member pointer, so only these two fields
            // get option texts.
            if (field.Member == &TF100DataSettings::MemoryFullAction)
                return DSValueToText(DataSetting::MemoryFullAction, value);
            if (field.Member == &TF100DataSettings::RecordingMode)
                return DSValueToText(DataSetting::RecordingMode, value);
            return std::nullopt;
        },
        context);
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
        CameraCall camera(context);
        TF100DataSettings settings;
        if (!camera.open() || !camera.run(CameraReadDataSettings, settings))
            return camera.failure();

        // Without the size the data is just "present": that failure is not shown.
        uint16_t size = 0;
        QString sizeMessage;
        // Called directly rather than through camera.run, so its failure is not recorded as the
        // command's failure.
        const bool sized = CameraReadDataSize(camera.request(), size, sizeMessage) == 0;
        const std::optional<RollFrameCount> counts =
            sized ? EstimateRollsAndFrames(size, settings.RecordingMode == 1) : std::nullopt;
        const QString status = ShootingDataStatusText(settings.ShootingDataPresent != 0, counts);

        return camera.succeeded(
            {{QStringLiteral("settings"), SettingsJson(settings, DataSettingFields())},
             {QStringLiteral("dataSize"), sized ? QJsonValue(size) : QJsonValue()},
             {QStringLiteral("rolls"), counts ? QJsonValue(counts->Rolls) : QJsonValue()},
             {QStringLiteral("frames"), counts ? QJsonValue(counts->Frames) : QJsonValue()},
             {QStringLiteral("status"), status}},
            [&] {
                PrintDataSettings(settings, context);
                if (sized)
                    context.out << RKText(text::DataSize).arg(size) << "\n";
                context.out << status << "\n";
            });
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
        // Each option lists the word stored as 0 and the word stored as 1. The order must match
        // the fields array below, which is indexed the same way.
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
            // Only these exact words are accepted; any other value, including a different case, is
            // a usage error before the camera is opened.
            if (value != choice.zero && value != choice.one) {
                // The message names the option, its two allowed words and the value that was
                // given.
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

        // What is not given stays as the camera has it now.
        CameraCall camera(context);
        TF100DataSettings settings;
        // The current settings are read first, because the whole record is written back with only
        // the given options changed.
        if (!camera.open() || !camera.run(CameraReadDataSettings, settings))
            return camera.failure();
        // In the same order as choices, so choices[i] sets *fields[i].
        uint8_t* fields[] = {&settings.MemoryFullAction, &settings.RecordShootingData,
                             &settings.RecordingMode};
        for (int i = 0; i < 3; ++i)
            if (parser.isSet(choices[i].option))
                *fields[i] = parser.value(choices[i].option) == choices[i].one ? 1 : 0;

        if (!camera.run(CameraWriteDataSettings, settings))
            return camera.failure();
        return camera.succeeded(
            {{QStringLiteral("settings"), SettingsJson(settings, DataSettingFields())}},
            RKText(text::DataSettingsStored));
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
        CameraCall camera(context);
        uint16_t size = 0;
        if (!camera.open() || !camera.run(CameraReadDataSize, size))
            return camera.failure();
        // The plain output is just the number, for example "1234".
        return camera.succeeded({{QStringLiteral("dataSize"), size}}, QString::number(size));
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
        // Without --yes nothing is deleted and the camera is not opened.
        if (!parser.isSet(yes)) {
            context.err << RKText(text::DeleteNeedsYes) << "\n";
            return UsageError;
        }
        CameraCall camera(context);
        // CameraDeleteShootingData takes no output value, so run is given only the operation.
        if (!camera.open() || !camera.run(CameraDeleteShootingData))
            return camera.failure();
        return camera.succeeded({}, RKText(text::DataDeleted));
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
