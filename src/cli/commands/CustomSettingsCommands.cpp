// camera custom-settings read|write and camera presets list|show|save|delete.

#include "cli/Command.h"
#include "cli/CliTexts.h"
#include "cli/ErrorOutput.h"
#include "cli/commands/CameraCall.h"
#include "cli/commands/SettingsOutput.h"

#include "camera/CameraOperations.h"
#include "model/CameraSettings.h"
#include "model/Errors.h"
#include "settings/Settings.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace cli {
namespace {

// One character per setting, CSM01 to CSM22; PresetProblems reads setting n at index n - 1.
constexpr qsizetype PresetLength = 22;

// The kept bits after CSM22, and the switches, have no option texts.
void PrintCustomSettings(const TF100CustomSettings& settings, CliContext& context)
{
    // Settings above 22 and switches get no text from the callback; every other value is shown
    // through its option text.
    PrintSettings(
        settings, CustomSettingFields(),
        [](const CustomSettingField& field, int number, int value) -> std::optional<QString> {
            if (number > 22 || field.Boolean)
                return std::nullopt;
            return CSMValueToText(number, value);
        },
        context);
    context.out << RKText(text::PresetLine).arg(CustomSettingsToText(settings)) << "\n";
}

// The refusal of one setting's value, the same for --set and for each digit of a preset.
QString CannotBe(int number, const QString& value)
{
    // The setting number is zero-padded to two digits, so setting 5 reads "05" in the message.
    return RKText(text::SettingCannotBe).arg(QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')), value);
}

// Why a preset text is not one the program would store, one line per fault; empty when
// it is one.
QStringList PresetProblems(const QString& text)
{
    // A text of the wrong length gets this single line and no check of each character.
    if (text.size() != PresetLength)
        return {RKText(text::NotAPresetText).arg(text)};
    QStringList problems;
    for (const int number : InvalidPresetSettings(text))
        problems.append(CannotBe(number, text.at(number - 1)));
    return problems;
}

// A preset given on the command line: refused, with every fault named, unless valid.
bool CheckGivenPreset(const QString& text, CliContext& context)
{
    // Every problem is printed, not just the first, so one run shows all the faults in a preset.
    const QStringList problems = PresetProblems(text);
    for (const QString& problem : problems)
        context.err << problem << "\n";
    return problems.isEmpty();
}

// A stored preset that the program would not have written (edited by hand, or saved
// before presets were checked) is named before anything uses it, with what it loads as.
bool WarnAboutStoredPreset(const QString& name, const QString& text, CliContext& context)
{
    // A valid preset passes silently, and the return value tells the caller whether to go on.
    const QStringList problems = PresetProblems(text);
    if (problems.isEmpty())
        return true;
    // The last argument shows what the faulty text turns into when it is parsed back and printed
    // again, which is what the camera would receive.
    context.err << RKText(text::StoredPresetNotValid)
                       .arg(name, problems.join(QStringLiteral("; ")), CustomSettingsToText(TextToCustomSettings(text)))
                << "\n";
    return false;
}

// "CSMnn=VALUE": a number, on/off for a switch, or one of the setting's option texts.
bool ApplySet(TF100CustomSettings& settings, const QString& assignment, QString& error)
{
    // Exactly two digits are required, so "CSM5=1" does not match and is refused like any other
    // text that is not a setting.
    static const QRegularExpression form(QStringLiteral("^CSM(\\d\\d)=(.+)$"));
    const QRegularExpressionMatch match = form.match(assignment);
    // A failed match gives 0, so the range check below refuses it; "CSM23=1" matches but is
    // refused the same way.
    const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (number < 1 || number > 22) {
        error = RKText(text::NotASetting).arg(assignment);
        return false;
    }
    const QString text = match.captured(2);
    bool numeric = false;
    // A number is tried first, so a value that parses as an integer is used as that integer even
    // if it is also an option text.
    int value = text.toInt(&numeric);
    if (!numeric) {
        const QStringList options = CSMOptionList(number);
        // "on" and "off" become 1 and 0 for any setting, not only switches; SetCSMValue decides
        // whether that value is allowed.
        if (text == QLatin1String("on") || text == QLatin1String("off"))
            value = text == QLatin1String("on") ? 1 : 0;
        else if (options.contains(text))
            value = TextToCSMValue(number, text);
        else
            value = -1;
    }
    if (!SetCSMValue(settings, number, value)) {
        error = CannotBe(number, text);
        return false;
    }
    return true;
}

class CustomSettingsReadCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("camera custom-settings read"); }
    QString description() const override
    {
        return RKText(text::CustomReadDescription);
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        CameraCall camera(context);
        TF100CustomSettings settings;
        // The || stops at a failed open, so run is never tried without an open camera, and
        // failure() reports whichever step failed.
        if (!camera.open() || !camera.run(CameraReadCustomSettings, settings))
            return camera.failure();
        // The JSON carries both the per-field settings and their 22-character preset text; the
        // lambda is used for plain output.
        return camera.succeeded(
            {{QStringLiteral("settings"), SettingsJson(settings, CustomSettingFields())},
             {QStringLiteral("preset"), CustomSettingsToText(settings)}},
            [&] { PrintCustomSettings(settings, context); });
    }
};

class CustomSettingsWriteCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("camera custom-settings write"); }
    QString description() const override
    {
        return RKText(text::CustomWriteDescription);
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        const QCommandLineOption preset(QStringLiteral("preset"),
                                        RKText(text::PresetOption),
                                        QStringLiteral("TEXT22"));
        const QCommandLineOption fromPreset(QStringLiteral("from-preset"),
                                            RKText(text::FromPresetOption),
                                            QStringLiteral("NAME"));
        const QCommandLineOption set(QStringLiteral("set"),
                                     RKText(text::SetOption),
                                     QStringLiteral("CSMnn=VALUE"));
        parser.addOptions({preset, fromPreset, set});
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        // --preset and --from-preset both set the base, so only one may be given.
        if (parser.isSet(preset) && parser.isSet(fromPreset)) {
            context.err << RKText(text::PresetOrFromPreset) << "\n";
            return UsageError;
        }
        // At least one of the three options is needed, otherwise nothing would change.
        if (!parser.isSet(preset) && !parser.isSet(fromPreset) && !parser.isSet(set)) {
            context.err << RKText(text::CustomWriteUsage) << "\n\n" << commandHelp(parser);
            return UsageError;
        }
        // Every change is checked before the camera is asked anything.
        if (parser.isSet(preset) && !CheckGivenPreset(parser.value(preset), context))
            return UsageError;
        // Each --set is tried on a throwaway record so that a bad assignment ends the run before
        // the camera is opened.
        for (const QString& assignment : parser.values(set)) {
            TF100CustomSettings scratch;
            QString error;
            if (!ApplySet(scratch, assignment, error)) {
                context.err << error << "\n";
                return UsageError;
            }
        }
        CameraCall camera(context);
        if (!camera.open())
            return camera.failure();

        // The base: a preset, or else what the camera holds now.
        TF100CustomSettings settings;
        if (parser.isSet(preset) || parser.isSet(fromPreset)) {
            const QString presetName = parser.value(fromPreset);
            // A name that is not stored is refused before its text is read, and the camera has not
            // been written to yet.
            if (parser.isSet(fromPreset) && !camera.settings().presetNames().contains(presetName)) {
                context.err << RKText(text::NoSuchPreset).arg(presetName) << "\n";
                return Failure;
            }
            // A given --preset has already passed CheckGivenPreset, so only a stored preset is
            // checked here.
            const QString text = parser.isSet(preset) ? parser.value(preset)
                                                      : camera.settings().readPreset(presetName);
            // A stored preset that fails the check would reach the camera with values
            // nobody chose; name it and leave the camera as it is.
            if (parser.isSet(fromPreset) && !WarnAboutStoredPreset(presetName, text, context)) {
                context.err << RKText(text::NothingWrittenSavePreset) << "\n";
                return Failure;
            }
            settings = TextToCustomSettings(text);
        } else if (!camera.run(CameraReadCustomSettings, settings)) {
            return camera.failure();
        }
        // Assignments are applied in the order given, so a later --set of the same setting wins.
        // They were already checked on scratch records, so the error is dropped here.
        for (const QString& assignment : parser.values(set)) {
            QString unused;
            ApplySet(settings, assignment, unused);
        }

        if (!camera.run(CameraWriteCustomSettings, settings))
            return camera.failure();
        // The success text and the JSON show the preset text of exactly what was sent to the
        // camera.
        const QString stored = CustomSettingsToText(settings);
        return camera.succeeded({{QStringLiteral("preset"), stored}},
                                RKText(text::CustomSettingsStored).arg(stored));
    }
};

// Works only on the settings store and never opens the camera. "list" takes no name; "show",
// "save" and "delete" take exactly one.
class PresetsCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("camera presets"); }
    QString description() const override
    {
        return RKText(text::PresetsDescription);
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        parser.addPositionalArgument(QStringLiteral("action"),
                                     RKText(text::PresetsActionArgument));
        const QCommandLineOption preset(QStringLiteral("preset"),
                                        RKText(text::PresetToSaveOption),
                                        QStringLiteral("TEXT22"));
        parser.addOption(preset);
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        const QStringList words = parser.positionalArguments();
        const QString action = words.value(0);
        // These actions need a preset name as the second word.
        const bool named = action == QLatin1String("show") || action == QLatin1String("save")
                           || action == QLatin1String("delete");
        // Anything else is a usage error, including an unknown action or an extra word such as
        // "list x".
        if (!(action == QLatin1String("list") && words.size() == 1)
            && !(named && words.size() == 2)) {
            context.err << RKText(text::PresetsUsage) << "\n\n"
                        << commandHelp(parser);
            return UsageError;
        }
        // The preset text is checked before the settings file is opened, so a refused save leaves
        // the file untouched.
        if (action == QLatin1String("save") && !parser.isSet(preset)) {
            context.err << RKText(text::SaveNeedsPreset) << "\n";
            return UsageError;
        }
        if (action == QLatin1String("save") && !CheckGivenPreset(parser.value(preset), context))
            return UsageError;

        std::unique_ptr<Settings> settings;
        try {
            // Both the open and Run are inside the try, so an ERKError from writing the preset
            // also ends here with Failure.
            settings = Settings::open(context.settingsFile);
            return Run(*settings, action, words.value(1), parser.value(preset), context);
        } catch (const ERKError& error) {
            // The message names the settings file or the name that cannot be stored.
            printError(context, errorText(error));
            return Failure;
        }
    }

private:
    int Run(Settings& settings, const QString& action, const QString& name,
            const QString& text, CliContext& context)
    {
        const QStringList names = settings.presetNames();
        if (action == QLatin1String("list")) {
            for (const QString& each : names)
                WarnAboutStoredPreset(each, settings.readPreset(each), context);
            if (context.json)
                printJson(QJsonObject{{QStringLiteral("presets"), QJsonArray::fromStringList(names)}}, context);
            else
                for (const QString& each : names)
                    context.out << each << "\n";
            return Success;
        }
        // Only "save" may use a name that is not stored yet; "show" and "delete" need an existing
        // one.
        if (action != QLatin1String("save") && !names.contains(name)) {
            context.err << RKText(text::NoSuchPreset).arg(name) << "\n";
            return Failure;
        }
        if (action == QLatin1String("show")) {
            WarnAboutStoredPreset(name, settings.readPreset(name), context);
            // The record is parsed from the stored text even when it failed the check, so "show"
            // prints what it would load as.
            const TF100CustomSettings record = TextToCustomSettings(settings.readPreset(name));
            if (context.json)
                printJson(QJsonObject{{QStringLiteral("name"), name},
                                      {QStringLiteral("preset"), settings.readPreset(name)},
                                      {QStringLiteral("settings"),
                                       SettingsJson(record, CustomSettingFields())}},
                          context);
            else
                PrintCustomSettings(record, context);
            return Success;
        }
        // "save" and "delete" are the only actions that change the store, and only they write it
        // back to disk.
        if (action == QLatin1String("save"))
            settings.writePreset(name, text);
        else
            settings.deletePreset(name);
        settings.writeToDisk();
        return Success;
    }
};

}  // namespace

std::unique_ptr<Command> makeCustomSettingsReadCommand()
{
    return std::make_unique<CustomSettingsReadCommand>();
}

std::unique_ptr<Command> makeCustomSettingsWriteCommand()
{
    return std::make_unique<CustomSettingsWriteCommand>();
}

std::unique_ptr<Command> makePresetsCommand()
{
    return std::make_unique<PresetsCommand>();
}

}  // namespace cli
