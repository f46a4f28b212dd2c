/*
 * Turns a camera's memory image file into a roll set. It reads the file with MaxMemoryImageSize as
 * its limit, reads the photographer from the settings file, then decodes the shooting data. Each
 * step that fails prints its error to the context and returns false.
 */
#include "cli/commands/MemoryImageFile.h"
#include "cli/CliTexts.h"

#include "cli/ErrorOutput.h"

#include "camera/ShootingData.h"
#include "model/BoundedFile.h"
#include "model/Errors.h"
#include "settings/Settings.h"

namespace cli {

bool decodeMemoryImageFile(const QString& fileName, CliContext& context, TRKRollSet& rollSet)
{
    QByteArray image;
    QString error;
    if (!ReadBoundedFile(fileName, MaxMemoryImageSize, RKText(text::MemoryImageOfTheCamera), image, error)) {
        printError(context, error);
        return false;
    }

    QString photographer;
    try {
        // The photographer is read before decoding because DecodeShootingData takes it; a settings
        // error stops the decode.
        photographer = Settings::open(context.settingsFile)->readPhotographer();
    } catch (const ERKError& error) {
        printError(context, errorText(error));
        return false;
    }
    QString problem;
    if (!DecodeShootingData(image, rollSet, photographer, &problem)) {
        context.err << RKText(text::NotAMemoryImage).arg(fileName, problem) << "\n";
        return false;
    }
    return true;
}

}  // namespace cli
