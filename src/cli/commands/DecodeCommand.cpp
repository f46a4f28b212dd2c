// decode IMAGE: a saved memory image (the camera's reply to "LQ"), decoded offline.

#include "cli/Command.h"
#include "cli/CliTexts.h"
#include "cli/commands/CameraSession.h"
#include "cli/commands/MemoryImageFile.h"
#include "cli/commands/RollSetOutput.h"

namespace cli {
namespace {

// Decodes one saved image file into a TRKRollSet with decodeMemoryImageFile and prints it, as JSON
// or as text. The code here opens no camera.
class DecodeCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("decode"); }
    QString description() const override
    {
        return RKText(text::DecodeDescription);
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        parser.addPositionalArgument(QStringLiteral("image"),
                                     RKText(text::ImageArgument));
        int exitCode = Success;
        // When parseArguments returns false it has already set exitCode.
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        if (parser.positionalArguments().size() != 1) {
            context.err << RKText(text::GiveOneImage) << "\n\n" << commandHelp(parser);
            return UsageError;
        }
        TRKRollSet rollSet;
        // decodeMemoryImageFile is given the context; on false this method only returns Failure.
        if (!decodeMemoryImageFile(parser.positionalArguments().first(), context, rollSet))
            return Failure;
        // The JSON form comes from rollSetJson, and the text form from printRollSet.
        if (context.json)
            printJson(rollSetJson(rollSet), context);
        else
            printRollSet(rollSet, context);
        return Success;
    }
};

}  // namespace

std::unique_ptr<Command> makeDecodeCommand()
{
    return std::make_unique<DecodeCommand>();
}

}  // namespace cli
