/*
 * Parses the simulator's command line into F100SimOptions, the path for --write-image and a help
 * flag. The loop takes one argument per turn; "--name=value" is split so that its value is read
 * like a separate argument. kFaultNames lists each fault name with the extra arguments it takes.
 * Parsing stops at the first problem, returning false with a message in *error. After the loop,
 * the memory comes from the image file or from the roll description, never both.
 */
#include "sim/F100SimOptions.h"

#include "sim/MemoryImage.h"
#include "sim/SimStateFile.h"
#include "model/BoundedFile.h"

namespace {

// TakesCommand and TakesMilliseconds say which extra arguments follow the fault name, each as its
// own argument in that order.
struct FaultName
{
    const char* Name;
    ESimFault Kind;
    bool TakesCommand;
    bool TakesMilliseconds;
};

constexpr FaultName kFaultNames[] = {
    {"silent", ESimFault::Silent, false, false},
    {"truncate-reply", ESimFault::TruncateReply, false, false},
    {"error-status", ESimFault::ErrorStatus, true, false},
    {"no-ack", ESimFault::NoAck, true, false},
    {"noise", ESimFault::Noise, false, false},
    {"noise-after", ESimFault::NoiseAfter, false, false},
    {"stall-mid-reply", ESimFault::StallMidReply, false, true},
    {"hangup-mid-reply", ESimFault::HangupMidReply, false, false},
};

// isUpper alone would accept non-ASCII capitals such as 'É', so both letters must also be below
// 128.
bool isCommandName(const QString& text)
{
    return text.size() == 2 && text[0].isUpper() && text[1].isUpper() && text[0].unicode() < 128
           && text[1].unicode() < 128;
}

// The byte count must match exactly: with count 1, "2B" passes and "2B00" fails.
bool parseHexBytes(const QString& text, int count, QByteArray* bytes)
{
    return f100sim::parseHexBytes(text.toLatin1(), bytes) && bytes->size() == count;
}

// ReadBoundedFile caps the read at kMaxImageSize and fills *error itself. Structural problems
// reported by checkMemoryImage get the path prefixed.
bool readImageFile(const QString& path, QByteArray* image, QString* error)
{
    if (!ReadBoundedFile(path, f100sim::kMaxImageSize, QStringLiteral("a memory image"), *image, *error))
        return false;
    QString why;
    if (!f100sim::checkMemoryImage(*image, &why)) {
        *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    }
    return true;
}

}  // namespace

bool parseSimArguments(const QStringList& arguments, F100SimOptions* options, QString* writeImagePath,
                       bool* helpRequested, QString* error)
{
    *helpRequested = false;
    // Cleared so that an empty path tells the caller that --write-image was not given.
    writeImagePath->clear();
    QString rollText;
    QString imagePath;
    QString mode = QStringLiteral("detailed");

    QStringList queue = arguments;
    const auto fail = [error](const QString& message) {
        *error = message;
        return false;
    };
    while (!queue.isEmpty()) {
        QString option = queue.takeFirst();
        // For example, "--baud=9600" becomes option "--baud", with "9600" pushed to the front of
        // the queue. equals > 0 leaves a text beginning with '=' unsplit.
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        if (option.startsWith(QLatin1String("--")) && equals > 0) {
            queue.prepend(option.mid(equals + 1));
            option.truncate(equals);
        }
        QString value;
        // Moves the next argument into value. It returns false when no arguments are left.
        const auto takeValue = [&]() {
            if (queue.isEmpty())
                return false;
            value = queue.takeFirst();
            return true;
        };
        // Parses value as a decimal integer within the inclusive range. *number is assigned even
        // when the check fails.
        const auto takeNumber = [&](int low, int high, int* number) {
            bool ok = false;
            *number = value.toInt(&ok);
            return ok && *number >= low && *number <= high;
        };

        // Help returns success at once and ignores any arguments still queued.
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            *helpRequested = true;
            return true;
        }
        // The only option that takes no value.
        if (option == QLatin1String("--film-loaded")) {
            options->FilmLoaded = true;
            continue;
        }
        // Any other text that does not begin with "--" is rejected, including a single-dash
        // option.
        if (!option.startsWith(QLatin1String("--")))
            return fail(QStringLiteral("Unexpected argument \"%1\"").arg(option));
        if (!takeValue())
            return fail(QStringLiteral("%1 needs a value").arg(option));

        if (option == QLatin1String("--rolls")) {
            rollText = value;
        } else if (option == QLatin1String("--mode")) {
            if (value != QLatin1String("detailed") && value != QLatin1String("simple"))
                return fail(QStringLiteral("--mode is detailed or simple, not \"%1\"").arg(value));
            mode = value;
        } else if (option == QLatin1String("--image")) {
            imagePath = value;
        } else if (option == QLatin1String("--write-image")) {
            *writeImagePath = value;
        } else if (option == QLatin1String("--state")) {
            options->StatePath = value;
        } else if (option == QLatin1String("--log")) {
            options->LogPath = value;
        } else if (option == QLatin1String("--baud")) {
            // 0 means unpaced; 1 to 49 is rejected. For example, 9600 passes and 30 fails.
            if (!takeNumber(0, 1000000, &options->Baud) || (options->Baud > 0 && options->Baud < 50))
                return fail(QStringLiteral("--baud is 0 (unpaced) or 50 to 1000000, not \"%1\"").arg(value));
        } else if (option == QLatin1String("--custom-settings")) {
            QByteArray bytes;
            if (!parseHexBytes(value, 4, &bytes))
                return fail(QStringLiteral("--custom-settings takes 4 bytes in hex, e.g. 0010620E"));
            for (size_t i = 0; i < 4; ++i)
                options->CustomSettings[i] = static_cast<uint8_t>(bytes[static_cast<qsizetype>(i)]);
        } else if (option == QLatin1String("--data-settings")) {
            QByteArray bytes;
            if (!parseHexBytes(value, 1, &bytes))
                return fail(QStringLiteral("--data-settings takes 1 byte in hex, e.g. 2B"));
            options->DataSettings = static_cast<uint8_t>(bytes[0]);
        } else if (option == QLatin1String("--fault")) {
            const FaultName* found = nullptr;
            // The names in the table are distinct, so at most one entry matches.
            for (const FaultName& name : kFaultNames) {
                if (value == QLatin1String(name.Name))
                    found = &name;
            }
            if (!found)
                return fail(QStringLiteral("Unknown fault \"%1\"").arg(value));
            // A later --fault replaces the kind. Command and StallMs are only set when the new
            // fault takes them.
            options->Fault.Kind = found->Kind;
            if (found->TakesCommand) {
                // The command is the next argument, as in "--fault no-ack LQ".
                if (!takeValue() || !isCommandName(value))
                    return fail(QStringLiteral("--fault %1 needs a command such as LQ").arg(QLatin1String(found->Name)));
                options->Fault.Command = value.toLatin1();
            }
            if (found->TakesMilliseconds) {
                // takeValue moves the milliseconds into value before takeNumber reads it.
                if (!takeValue() || !takeNumber(0, 600000, &options->Fault.StallMs))
                    return fail(QStringLiteral("--fault %1 needs milliseconds (0 to 600000)")
                                    .arg(QLatin1String(found->Name)));
            }
        } else if (option == QLatin1String("--fault-command")) {
            // Sets the command for any fault kind, and overrides one given after error-status or
            // no-ack if it comes later.
            if (!isCommandName(value))
                return fail(QStringLiteral("--fault-command takes a command such as LQ, not \"%1\"").arg(value));
            options->Fault.Command = value.toLatin1();
        } else if (option == QLatin1String("--fault-on")) {
            if (!takeNumber(1, 1000000, &options->Fault.OnlyNth))
                return fail(QStringLiteral("--fault-on takes a command count from 1, not \"%1\"").arg(value));
        } else {
            return fail(QStringLiteral("Unknown option \"%1\"").arg(option));
        }
    }

    // Checked after the loop, so the two options conflict in either order.
    if (!imagePath.isEmpty() && !rollText.isEmpty())
        return fail(QStringLiteral("--image and --rolls exclude each other"));
    // The mode is stored even when an image is given.
    options->Detailed = mode == QLatin1String("detailed");
    // With an image, Rolls is left untouched and the roll description is never parsed.
    if (!imagePath.isEmpty())
        return readImageFile(imagePath, &options->Image, error);
    // Also reached when --rolls was not given, with an empty rollText.
    return f100sim::parseRollDescription(rollText, &options->Rolls, error);
}

QString simHelpText()
{
    return QStringLiteral(
        "Usage: f100sim [options]\n"
        "A simulated Nikon F100 on a pseudo-terminal. Prints the pty's path as its first line,\n"
        "then serves until it gets SIGTERM or SIGINT, or until its standard input (a pipe or\n"
        "a terminal) closes.\n"
        "\n"
        "Memory and settings:\n"
        "  --rolls ROLL:FRAMES[:ISO],...  shooting data to hold, e.g. 10:36,11:20:400\n"
        "  --mode detailed|simple         recording mode of those rolls (default detailed)\n"
        "  --image FILE                   memory image to hold: the \"LQ\" payload, 0x61 first\n"
        "  --custom-settings HEX          custom settings B1-B4 (default 0010620E)\n"
        "  --data-settings HEX            data settings byte (default 2B; bit 4 follows memory)\n"
        "  --state FILE                   keep settings and memory in FILE across restarts;\n"
        "                                 an existing FILE wins over --rolls and --image\n"
        "  --film-loaded                  film in the camera: data settings and erase refused\n"
        "  --write-image FILE             write the memory image to FILE and exit\n"
        "\n"
        "Line:\n"
        "  --baud N                       pace sent bytes at N baud, 12 bits a byte (default 0:\n"
        "                                 as fast as the pty takes them)\n"
        "  --log FILE                     write every received byte: seconds since start, hex\n"
        "\n"
        "Faults (one at a time):\n"
        "  --fault silent                 no reply, command ignored\n"
        "  --fault truncate-reply         length header and half the payload, then nothing\n"
        "  --fault error-status CMD       answer CMD with \"y\"; CMD has no effect\n"
        "  --fault no-ack CMD             answer CMD with a first byte that is neither a nor y\n"
        "  --fault noise                  random bytes before the reply header\n"
        "  --fault noise-after            random bytes after the reply\n"
        "  --fault stall-mid-reply MS     pause MS milliseconds in the middle of a reply\n"
        "  --fault hangup-mid-reply       close the pty in the middle of an LQ reply\n"
        "  --fault-command CMD            only CMD shows the fault\n"
        "  --fault-on N                   only the Nth command that may show it does\n");
}
