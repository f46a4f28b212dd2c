// The list of rollkeeper-cli commands, one line each, in the order --help shows them.

#include "Command.h"

namespace cli {

// Each factory returns a newly built command that the caller owns; they are declared here, without
// a shared header, so adding a command takes one declaration here and one push_back below.
std::unique_ptr<Command> makeDownloadCommand();
std::unique_ptr<Command> makeDecodeCommand();
std::unique_ptr<Command> makeCustomSettingsReadCommand();
std::unique_ptr<Command> makeCustomSettingsWriteCommand();
std::unique_ptr<Command> makePresetsCommand();
std::unique_ptr<Command> makeDataSettingsReadCommand();
std::unique_ptr<Command> makeDataSettingsWriteCommand();
std::unique_ptr<Command> makeDataSizeCommand();
std::unique_ptr<Command> makeDeleteDataCommand();
std::unique_ptr<Command> makeDbCreateCommand();
std::unique_ptr<Command> makeDbRollsCommand();
std::unique_ptr<Command> makeDbFramesCommand();
std::unique_ptr<Command> makeDetectCommand();
std::unique_ptr<Command> makeImportCommand();
std::unique_ptr<Command> makeExportCommand();
std::unique_ptr<Command> makeConvertCommand();
std::unique_ptr<Command> makeReportCommand();
std::unique_ptr<Command> makePicturesLinkCommand();
std::unique_ptr<Command> makePicturesBatchCommand();
std::unique_ptr<Command> makeWriteMetadataCommand();
std::unique_ptr<Command> makeStatsCommand();

// Builds a fresh set on every call, one instance from each of the 21 factories, with no filtering
// or de-duplication. The vector and every command in it belong to the caller; nothing is cached
// between calls.
std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    // The order of these calls alone sets the listing order, independent of the declaration order
    // above.
    commands.push_back(makeDownloadCommand());
    commands.push_back(makeDecodeCommand());
    commands.push_back(makeCustomSettingsReadCommand());
    commands.push_back(makeCustomSettingsWriteCommand());
    commands.push_back(makePresetsCommand());
    commands.push_back(makeDataSettingsReadCommand());
    commands.push_back(makeDataSettingsWriteCommand());
    commands.push_back(makeDataSizeCommand());
    commands.push_back(makeDeleteDataCommand());
    commands.push_back(makeDbCreateCommand());
    commands.push_back(makeDbRollsCommand());
    commands.push_back(makeDbFramesCommand());
    commands.push_back(makeDetectCommand());
    commands.push_back(makeImportCommand());
    commands.push_back(makeExportCommand());
    commands.push_back(makeConvertCommand());
    commands.push_back(makeReportCommand());
    commands.push_back(makePicturesLinkCommand());
    commands.push_back(makePicturesBatchCommand());
    commands.push_back(makeWriteMetadataCommand());
    commands.push_back(makeStatsCommand());
    // The vector of unique_ptr is moved out, so ownership passes whole to the caller.
    return commands;
}

}  // namespace cli
