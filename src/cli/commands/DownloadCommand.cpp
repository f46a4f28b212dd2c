// download [--image-out FILE] [--db FILE [--create]] [--from-image IMAGE]: the camera's
// shooting data (or a saved memory image of it), printed as a roll set or added to a
// database.

#include "cli/Command.h"
#include "cli/CliTexts.h"
#include "cli/ErrorOutput.h"
#include "cli/ProgressLine.h"
#include "cli/commands/CameraSession.h"
#include "cli/commands/DownloadToDatabase.h"
#include "cli/commands/MemoryImageFile.h"
#include "cli/commands/RollSetOutput.h"

#include "camera/CameraOperations.h"
#include "model/Errors.h"
#include "model/OutputFile.h"
#include "settings/Settings.h"

#include <QSaveFile>

namespace cli {
namespace {

// The image is never written over the database the download goes into, nor over any
// other file the program has open.
bool MayWriteImage(const QString& fileName, const QList<InputFile>& inputs, CliContext& context)
{
    // OutputFileConflict returns a message when fileName would clash with one of the inputs; that
    // message is printed and the write is refused.
    if (const std::optional<QString> conflict = OutputFileConflict(fileName, inputs)) {
        printError(context, *conflict);
        return false;
    }
    return true;
}

bool SaveImage(const QByteArray& image, const QString& fileName, const QList<InputFile>& inputs,
               CliContext& context)
{
    if (!MayWriteImage(fileName, inputs, context))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file at that name unchanged.
    QSaveFile file(fileName);
    // A short write counts as a failure, just like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit()) {
        context.err << RKText(text::CouldNotWrite).arg(fileName, file.errorString()) << "\n";
        return false;
    }
    return true;
}

// Gets a roll set either from a saved image (--from-image, with no camera) or by downloading from
// the camera. In both cases --db adds the set to a database instead of printing it, and
// --image-out saves the camera's raw reply.
class DownloadCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("download"); }
    QString description() const override
    {
        return RKText(text::DownloadDescription);
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        const QCommandLineOption imageOut(
            QStringLiteral("image-out"),
            RKText(text::ImageOutOption),
            QStringLiteral("FILE"));
        parser.addOption(imageOut);
        const QCommandLineOption database(
            QStringLiteral("db"), RKText(text::DownloadDatabaseOption),
            QStringLiteral("FILE"));
        const QCommandLineOption create(QStringLiteral("create"),
                                        RKText(text::CreateOption));
        const QCommandLineOption fromImage(
            QStringLiteral("from-image"),
            RKText(text::FromImageOption),
            QStringLiteral("IMAGE"));
        // --create is only ever read together with --db, where it is passed on to
        // addDownloadToDatabase.
        parser.addOptions({database, create, fromImage});
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        // This command takes options only, so any positional argument is a usage error.
        if (!parser.positionalArguments().isEmpty()) {
            context.err << RKText(text::UnexpectedArgument).arg(parser.positionalArguments().first())
                        << "\n\n" << commandHelp(parser);
            return UsageError;
        }

        QList<InputFile> inputs;
        // The --db file is the only input listed, so an --image-out naming that same file is
        // refused by MayWriteImage.
        if (parser.isSet(database))
            inputs.append({parser.value(database), InputKind::Database});
        // Asked before the camera is, so a slip costs no download.
        if (parser.isSet(imageOut) && !MayWriteImage(parser.value(imageOut), inputs, context))
            return Failure;

        TRKRollSet rollSet;
        // This branch returns before the CameraSession is created, so a decode from a file never
        // touches the port.
        if (parser.isSet(fromImage)) {
            if (!decodeMemoryImageFile(parser.value(fromImage), context, rollSet))
                return Failure;
            if (parser.isSet(database))
                return addDownloadToDatabase(rollSet, parser.value(database), parser.isSet(create), context);
            if (context.json)
                printJson(rollSetJson(rollSet), context);
            else
                printRollSet(rollSet, context);
            return Success;
        }

        CameraSession session;
        // On a failed open this method only returns Failure; session.open is given the context.
        if (!session.open(context))
            return Failure;
        // The name goes into every roll; a bad one is the setting's fault, told before
        // the camera is asked for anything.
        try {
            // Only the throw matters here; the value read is not used in this method.
            session.settings().readPhotographer();
        } catch (const ERKError& error) {
            printError(context, errorText(error));
            return Failure;
        }

        // 1. Download.
        QByteArray image;
        QString message;
        CameraDetail detail;
        ProgressLine progressLine(context);
        // The callback receives the download percentage and redraws it on the single progress
        // line.
        const auto progress = [&](uint8_t percent) {
            progressLine.show(RKText(text::Downloading).arg(percent));
        };
        const uint8_t result = CameraDownloadShootingData(session.request(), rollSet, progress,
                                                          message, &image, &detail);
        // The progress line is ended before any result or error is written, so later output starts
        // on a line of its own.
        progressLine.end();
        // A nonzero result is a camera failure, and cameraResult turns it, with message and
        // detail, into the output and exit code.
        if (result != 0)
            return cameraResult(result, message, detail, context);
        // The image is saved after a successful download but before the database add, so a later
        // database failure still leaves the image on disk.
        if (parser.isSet(imageOut) && !SaveImage(image, parser.value(imageOut), inputs, context))
            return Failure;
        if (parser.isSet(database))
            return addDownloadToDatabase(rollSet, parser.value(database), parser.isSet(create), context);

        // 2. Print the roll set.
        if (context.json) {
            // The roll set's keys are copied into the result object; QJsonObject::insert
            // overwrites a key that both objects share.
            QJsonObject object = resultObject(result, message);
            const QJsonObject set = rollSetJson(rollSet);
            for (auto it = set.begin(); it != set.end(); ++it)
                object.insert(it.key(), it.value());
            printJson(object, context);
        } else {
            printRollSet(rollSet, context);
        }
        return Success;
    }
};

}  // namespace

std::unique_ptr<Command> makeDownloadCommand()
{
    return std::make_unique<DownloadCommand>();
}

}  // namespace cli
