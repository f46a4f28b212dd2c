/*
 * Carries out on the worker thread each SANE call the session posts: starting SANE once, listing
 * devices, reading a device's options, and setting up and reading a scan whose frames AssembleScan
 * turns into a picture. State holds what persists between requests: whether sane_init was tried
 * and worked, and the one open device handle with its name, reused while the same device is asked
 * for. Every request calls start() first, then open() for the device, and a scan runs apply()
 * before read(). The helpers above State find options by their standard names and convert between
 * SANE words and doubles. end() closes the device and ends SANE, after which start() no longer
 * starts it.
 */
#include "pictures/SaneWorker.h"

#include "pictures/SaneFrames.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <csignal>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Exists only to give tr(), so that every message here is translated in the SaneScanner context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SaneScanner)
};

// A scan larger than this is refused before it is read: it could not be held in memory.
constexpr qint64 kLargestScan = qint64(1) << 31;
// Bytes asked of each sane_read; one buffer of this size is reused for all reads of a frame.
constexpr SANE_Int kReadChunk = 256 * 1024;
// The fixed pause used instead of watching threads where the process's threads cannot be listed.
constexpr unsigned long kSettleMs = 50;
// Upper bound, in milliseconds, on waiting for the backend's new threads to go quiet.
constexpr int kReaderStartMs = 2000;

// The threads of this process by their ids; empty where the system does not list them.
QSet<QString> processThreads()
{
    // Each thread has a directory named by its id; where /proc is absent the set is empty, which
    // letTheReaderSettle takes as threads not being visible.
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return {ids.cbegin(), ids.cend()};
}

// Whether a thread of this process is busy: running, waiting to run, or in a call it
// cannot leave (a page being read in); not asleep in a call such as a write to a full pipe.
bool isBusy(const QString& thread)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(thread));
    if (!stat.open(QIODevice::ReadOnly))
        return false;  // ended
    // "id (name) state ...": the name may hold anything but ends at the last ')'.
    const QByteArray line = stat.readAll();
    // The state letter sits two bytes after the last ')', past a space; a name such as "a) b"
    // holds a ')' of its own, hence lastIndexOf.
    const qsizetype at = line.lastIndexOf(')');
    // Any state but S counts as busy (R, D and the rest); a line too short to hold the letter
    // counts as not busy.
    return at >= 0 && at + 2 < line.size() && line.at(at + 2) != 'S';
}

// Backends that read in a thread of their own stop it asynchronously (sanei_thread
// cancels it wherever it is). Stopped while it allocates, just after the start, it
// leaves the allocator locked for good and the next allocation of the program hangs.
// The threads the backend started since `before` are given until they wait in a call
// (the reader's write to a full pipe), bounded, since a scanner may warm up for long;
// where threads cannot be seen, a moment.
void letTheReaderSettle(const QSet<QString>& before)
{
    // An empty set is what processThreads gives where it cannot list threads, so only the fixed
    // pause is possible.
    if (before.isEmpty()) {
        QThread::msleep(kSettleMs);
        return;
    }
    // Only threads that did not exist before sane_start are watched; one that has ended since
    // fails to open its stat file and counts as not busy.
    const QSet<QString> started = processThreads() - before;
    // Polls every millisecond until none of them is busy or two seconds have passed.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kReaderStartMs
           && std::any_of(started.cbegin(), started.cend(), [](const QString& thread) { return isBusy(thread); }))
        QThread::msleep(1);
}

// Why SANE answered `status`, in the user's words.
QString statusText(SANE_Status status)
{
    // The listed statuses get a fixed sentence; any other falls back to SANE's own text for it
    // inside a general message.
    switch (status) {
    case SANE_STATUS_UNSUPPORTED: return Texts::tr("The scanner does not support this operation.");
    case SANE_STATUS_DEVICE_BUSY: return Texts::tr("The scanner is busy.");
    case SANE_STATUS_INVAL: return Texts::tr("The scanner refused the scan settings.");
    case SANE_STATUS_EOF: return Texts::tr("The scanner delivered no picture.");
    case SANE_STATUS_JAMMED: return Texts::tr("The document feeder is jammed.");
    case SANE_STATUS_NO_DOCS: return Texts::tr("There is no document in the scanner.");
    case SANE_STATUS_COVER_OPEN: return Texts::tr("The scanner cover is open.");
    case SANE_STATUS_IO_ERROR:
        return Texts::tr("The scanner does not answer (input/output error). Is it still connected and switched on?");
    case SANE_STATUS_NO_MEM: return Texts::tr("The scanner ran out of memory.");
    case SANE_STATUS_ACCESS_DENIED: return Texts::tr("Access to the scanner was denied.");
    default: return Texts::tr("The scanner reported an error (%1).").arg(QString::fromUtf8(sane_strstatus(status)));
    }
}

// Started is set because these failures come after SANE has started.
SaneResult failed(const QString& why)
{
    SaneResult result;
    result.Started = true;
    result.Outcome = SaneOutcome::Failed;
    result.Error = why;
    return result;
}

// Started stays false, so a caller can tell that SANE itself did not start, not that a device
// failed.
SaneResult notStarted()
{
    SaneResult result;
    result.Outcome = SaneOutcome::Failed;
    result.Error = Texts::tr("Scanners cannot be used: SANE does not start.");
    return result;
}

// A cancel carries no error text; Started is true since a cancel only happens after a start.
SaneResult cancelled()
{
    SaneResult result;
    result.Started = true;
    result.Outcome = SaneOutcome::Cancelled;
    return result;
}

// One option of an open device, found by its well-known name.
struct Option
{
    // Index -1 and a null descriptor mean the option was not found; the bool conversion tests the
    // descriptor.
    SANE_Int index = -1;
    const SANE_Option_Descriptor* descriptor = nullptr;
    explicit operator bool() const { return descriptor != nullptr; }
    // Settable here means both writable by software and currently active.
    bool settable() const { return descriptor && SANE_OPTION_IS_SETTABLE(descriptor->cap) && SANE_OPTION_IS_ACTIVE(descriptor->cap); }
    bool numeric() const { return descriptor && (descriptor->type == SANE_TYPE_INT || descriptor->type == SANE_TYPE_FIXED); }
    // Callers check numeric() first: a FIXED word goes through SANE_UNFIX, an INT word is taken as
    // it is.
    double toDouble(SANE_Word word) const { return descriptor->type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : double(word); }
    SANE_Word toWord(double value) const
    {
        // An INT option rounds to nearest, so 299.6 becomes 300.
        return descriptor->type == SANE_TYPE_FIXED ? SANE_FIX(value) : SANE_Word(std::lround(value));
    }
};

Option findOption(SANE_Handle handle, const char* name)
{
    // Starts at 1, since option 0 is SANE's option count; the loop ends at the first index the
    // backend has no descriptor for.
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle, i);
        if (descriptor == nullptr)
            return {};
        // An inactive option of that name is passed over, so a later active one of the same name
        // can still be found.
        if (descriptor->name != nullptr && qstrcmp(descriptor->name, name) == 0
            && SANE_OPTION_IS_ACTIVE(descriptor->cap))
            return {i, descriptor};
    }
}

bool readNumber(SANE_Handle handle, const Option& option, double& value)
{
    // Options smaller than one word are refused, as their value could not fill words[0].
    if (!option.numeric() || option.descriptor->size < SANE_Int(sizeof(SANE_Word)))
        return false;
    // The buffer holds the option's whole value in words plus one spare; only the first word is
    // used, so an array option yields its first element.
    std::vector<SANE_Word> words(size_t(option.descriptor->size) / sizeof(SANE_Word) + 1);
    if (sane_control_option(handle, option.index, SANE_ACTION_GET_VALUE, words.data(), nullptr) != SANE_STATUS_GOOD)
        return false;
    value = option.toDouble(words[0]);
    return true;
}

QString readString(SANE_Handle handle, const Option& option)
{
    // Returns an empty string for a missing, non-string or zero-sized option.
    if (!option || option.descriptor->type != SANE_TYPE_STRING || option.descriptor->size <= 0)
        return {};
    // One byte beyond the option's size, zero-filled, so the text is terminated even if the
    // backend fills all size bytes.
    QByteArray buffer(option.descriptor->size + 1, '\0');
    if (sane_control_option(handle, option.index, SANE_ACTION_GET_VALUE, buffer.data(), nullptr) != SANE_STATUS_GOOD)
        return {};
    return QString::fromUtf8(buffer.constData());
}

SANE_Status setNumber(SANE_Handle handle, const char* name, double value)
{
    const Option option = findOption(handle, name);
    // A missing, inactive, read-only or non-numeric option gives UNSUPPORTED, which apply accepts
    // for the resolution but not for the area.
    if (!option.settable() || !option.numeric())
        return SANE_STATUS_UNSUPPORTED;
    SANE_Word word = option.toWord(value);
    return sane_control_option(handle, option.index, SANE_ACTION_SET_VALUE, &word, nullptr);
}

SANE_Status setString(SANE_Handle handle, const char* name, const QString& value)
{
    const Option option = findOption(handle, name);
    // settable() is tested first, so a missing option never reaches the descriptor access.
    if (!option.settable() || option.descriptor->type != SANE_TYPE_STRING)
        return SANE_STATUS_UNSUPPORTED;
    QByteArray buffer = value.toUtf8();
    // SANE reads a buffer of the option's full size: "Gray" in an option of size 32 becomes 32
    // bytes, and a value as long as the option still keeps one terminating zero.
    buffer.resize(std::max<qsizetype>(buffer.size() + 1, option.descriptor->size), '\0');
    return sane_control_option(handle, option.index, SANE_ACTION_SET_VALUE, buffer.data(), nullptr);
}

// A best-effort set: a missing option or a refusal is ignored.
void setBool(SANE_Handle handle, const char* name, bool value)
{
    const Option option = findOption(handle, name);
    if (!option.settable() || option.descriptor->type != SANE_TYPE_BOOL)
        return;
    SANE_Word word = value ? SANE_TRUE : SANE_FALSE;
    sane_control_option(handle, option.index, SANE_ACTION_SET_VALUE, &word, nullptr);
}

QStringList stringList(const Option& option)
{
    QStringList values;
    // Only a string-list constraint gives values; the list ends at a null entry.
    if (option && option.descriptor->constraint_type == SANE_CONSTRAINT_STRING_LIST) {
        for (const SANE_String_Const* entry = option.descriptor->constraint.string_list; *entry != nullptr; ++entry)
            values << QString::fromUtf8(*entry);
    }
    return values;
}

// The device's name for a colour or grey mode: SANE's own "Color" and "Gray", or a
// backend's variant of them ("Colour", "24bit Color", "Grey").
QString modeName(const QStringList& modes, ScanColour colour)
{
    // The first mode in the device's order that matches wins, case-insensitively: from Lineart,
    // 24bit Color, Gray, asking for colour gives "24bit Color".
    for (const QString& mode : modes) {
        const QString lower = mode.toLower();
        if (colour == ScanColour::Colour && (lower.contains(QLatin1String("color")) || lower.contains(QLatin1String("colour"))))
            return mode;
        if (colour == ScanColour::Grey && (lower.contains(QLatin1String("gray")) || lower.contains(QLatin1String("grey"))))
            return mode;
    }
    // Empty when no mode matches, which callers read as the device lacking that colour.
    return {};
}

// The resolutions offered: a device's own list, or the usual steps inside its range.
QList<int> resolutions(const Option& option)
{
    QList<int> values;
    // A non-numeric or missing option, or one with no list or range constraint, offers no
    // resolutions.
    if (!option.numeric())
        return values;
    const SANE_Option_Descriptor* d = option.descriptor;
    if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
        // word_list[0] holds the count, the values follow it.
        for (SANE_Int i = 1; i <= d->constraint.word_list[0]; ++i)
            values << int(std::lround(option.toDouble(d->constraint.word_list[i])));
    } else if (d->constraint_type == SANE_CONSTRAINT_RANGE) {
        const double low = option.toDouble(d->constraint.range->min);
        const double high = option.toDouble(d->constraint.range->max);
        // A range of 60 to 1200 gives 75, 100, 150, 200, 300, 400, 600, 800 and 1200.
        for (int step : {50, 75, 100, 150, 200, 300, 400, 600, 800, 1200, 2400, 3200, 4800, 6400, 9600}) {
            if (step >= low && step <= high)
                values << step;
        }
        // A range holding none of the steps, say 25 to 45, offers its low end alone, 25.
        if (values.isEmpty())
            values << int(std::lround(low));
    }
    // A device's list may be out of order or repeat after rounding, so the result is sorted and
    // deduplicated.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

struct Range
{
    double low = 0;
    double high = 0;
};

// False for anything but a numeric range, and for a range that is empty or reversed.
bool rangeOf(const Option& option, Range& range)
{
    if (!option.numeric() || option.descriptor->constraint_type != SANE_CONSTRAINT_RANGE)
        return false;
    range = {option.toDouble(option.descriptor->constraint.range->min),
             option.toDouble(option.descriptor->constraint.range->max)};
    return range.high > range.low;
}

// The scan area's full extent on each axis, when the device lets it be chosen.
bool fullArea(SANE_Handle handle, Range& x, Range& y)
{
    // All four corner options must have numeric ranges, or the area counts as not choosable.
    Range left, top;
    if (!rangeOf(findOption(handle, SANE_NAME_SCAN_TL_X), left) || !rangeOf(findOption(handle, SANE_NAME_SCAN_TL_Y), top)
        || !rangeOf(findOption(handle, SANE_NAME_SCAN_BR_X), x) || !rangeOf(findOption(handle, SANE_NAME_SCAN_BR_Y), y))
        return false;
    // Each axis runs from the top-left option's minimum to the bottom-right option's maximum.
    x.low = left.low;
    y.low = top.low;
    return true;
}

}  // namespace

// Lives on the worker thread only; keeps the SANE start and the one open device between requests.
struct SaneWorker::State
{
    bool triedStart = false;
    bool started = false;
    SANE_Handle handle = nullptr;
    QString openName;

    bool start()
    {
        // A failed start is tried only once; every later request reports SANE as not started.
        if (!triedStart) {
            triedStart = true;
            // Backends read in threads of their own (the test backend among them) and
            // write into a pipe that a failed or cancelled read has closed: the SIGPIPE
            // would end the program. Threads inherit the mask of the thread that starts
            // them, and every backend thread starts from this one.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            SANE_Int version = 0;
            // No authorisation callback is passed, and the version sane_init reports is not used.
            started = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
        }
        return started;
    }

    void close()
    {
        if (handle != nullptr)
            sane_close(handle);
        handle = nullptr;
        openName.clear();
    }

    SANE_Status open(const QString& name)
    {
        // The same device still open is reused as it is, with whatever options were last set on
        // it.
        if (handle != nullptr && openName == name)
            return SANE_STATUS_GOOD;
        // Only one handle is open at a time: another device is closed first.
        close();
        const SANE_Status status = sane_open(name.toUtf8().constData(), &handle);
        if (status != SANE_STATUS_GOOD) {
            // Reset since sane_open may have written to the handle before failing.
            handle = nullptr;
            return status;
        }
        openName = name;
        return status;
    }

    // An unknown name (INVAL) or an I/O error is read as the device having gone.
    SaneResult openFailure(const QString& name, SANE_Status status)
    {
        // A device that has gone (unplugged, switched off) is no longer known by its name.
        if (status == SANE_STATUS_INVAL || status == SANE_STATUS_IO_ERROR)
            return failed(Texts::tr("The scanner \"%1\" cannot be found. Is it still connected and switched on?").arg(name));
        return failed(Texts::tr("The scanner \"%1\" cannot be opened: ").arg(name) + statusText(status));
    }

    // Sets up a scan as asked; a refused setting ends it with its reason.
    SANE_Status apply(const ScanRequest& request);
    SaneResult read(int resolution, const std::atomic_bool& cancelled, const Progress& progress);
};

SANE_Status SaneWorker::State::apply(const ScanRequest& request)
{
    // A colour the device has no mode for leaves the mode as it is rather than failing.
    if (request.Colour != ScanColour::DeviceDefault) {
        const QString mode = modeName(stringList(findOption(handle, SANE_NAME_SCAN_MODE)), request.Colour);
        if (!mode.isEmpty()) {
            if (const SANE_Status status = setString(handle, SANE_NAME_SCAN_MODE, mode); status != SANE_STATUS_GOOD)
                return status;
        }
    }
    if (!request.Source.isEmpty()) {
        if (const SANE_Status status = setString(handle, SANE_NAME_SCAN_SOURCE, request.Source); status != SANE_STATUS_GOOD)
            return status;
    }
    // Set either way, so a preview flag left on by an earlier preview is turned off for a full
    // scan.
    setBool(handle, SANE_NAME_PREVIEW, request.PreviewWidth > 0);
    Range x, y;
    // The area ranges are read after mode and source are set, as each findOption reads the
    // descriptors afresh.
    const bool hasArea = fullArea(handle, x, y);
    int resolution = request.Resolution;
    QRectF area = request.Area;
    // For a preview the area is the whole one and the resolution is derived: 215.9 mm across is
    // 8.5 inches, so 600 pixels need ceil(70.6) = 71 dpi, clamped to a range of 75 to 1200 gives
    // 75.
    if (request.PreviewWidth > 0) {
        area = QRectF();
        const Option option = findOption(handle, SANE_NAME_SCAN_RESOLUTION);
        const QList<int> offered = resolutions(option);
        // The descriptor is only reached when hasArea, which means the option was found; without a
        // millimetre width, 8.5 inches is assumed.
        const double widthInches = hasArea && findOption(handle, SANE_NAME_SCAN_BR_X).descriptor->unit == SANE_UNIT_MM
                                       ? (x.high - x.low) / 25.4
                                       : 8.5;
        const int needed = int(std::ceil(request.PreviewWidth / widthInches));
        Range range;
        if (rangeOf(option, range))
            resolution = int(std::clamp<double>(needed, std::ceil(range.low), range.high));
        else if (!offered.isEmpty())
            resolution = *std::find_if(offered.begin(), offered.end() - 1, [needed](int r) { return r >= needed; });
    }
    if (resolution > 0) {
        const SANE_Status status = setNumber(handle, SANE_NAME_SCAN_RESOLUTION, resolution);
        // UNSUPPORTED, a device without a settable resolution, keeps the device's own.
        if (status != SANE_STATUS_GOOD && status != SANE_STATUS_UNSUPPORTED)
            return status;
    }
    if (hasArea) {
        // The requested area is clipped to the whole; with x from 0 to 215.9 mm, a left edge of
        // 0.25 sets 53.975 mm.
        const QRectF part = area.isNull() ? QRectF(0, 0, 1, 1) : area.normalized().intersected(QRectF(0, 0, 1, 1));
        const auto at = [](const Range& r, double fraction) { return r.low + fraction * (r.high - r.low); };
        // The far corner first: a backend may refuse a top-left beyond the current bottom-right.
        for (const auto& [name, value] : {std::pair{SANE_NAME_SCAN_BR_X, at(x, part.right())},
                                          std::pair{SANE_NAME_SCAN_BR_Y, at(y, part.bottom())},
                                          std::pair{SANE_NAME_SCAN_TL_X, at(x, part.left())},
                                          std::pair{SANE_NAME_SCAN_TL_Y, at(y, part.top())}}) {
            const SANE_Status status = setNumber(handle, name, value);
            // Any refused corner ends the setup with that status.
            if (status != SANE_STATUS_GOOD)
                return status;
        }
    }
    return SANE_STATUS_GOOD;
}

// Reads each frame in turn (start, parameters, reads until EOF) and returns the assembled picture,
// a cancel, or a failure.
SaneResult SaneWorker::State::read(int resolution, const std::atomic_bool& isCancelled, const Progress& progress)
{
    QList<SaneFrame> frames;
    qint64 done = 0;
    qint64 lastShown = -1;
    // The device stops on this thread, between reads, and is closed after a failure, so
    // that a scanner unplugged meanwhile is opened afresh next time.
    QSet<QString> threadsBeforeStart;
    const auto stop = [this, &threadsBeforeStart](SANE_Status status) {
        // A failure waits for the backend's reader to settle before sane_cancel stops it; a user's
        // cancel does not wait.
        if (status != SANE_STATUS_CANCELLED)
            letTheReaderSettle(threadsBeforeStart);
        sane_cancel(handle);
        if (status == SANE_STATUS_CANCELLED)
            return cancelled();
        SaneResult result = failed(statusText(status));
        // Only an I/O error or denied access closes the device.
        if (status == SANE_STATUS_IO_ERROR || status == SANE_STATUS_ACCESS_DENIED)
            close();
        return result;
    };
    for (;;) {
        if (isCancelled.load())
            return stop(SANE_STATUS_CANCELLED);
        // Taken just before sane_start so that the threads it starts can be told apart.
        threadsBeforeStart = processThreads();
        if (const SANE_Status status = sane_start(handle); status != SANE_STATUS_GOOD)
            return stop(status);
        SANE_Parameters parameters{};
        if (const SANE_Status status = sane_get_parameters(handle, &parameters); status != SANE_STATUS_GOOD)
            return stop(status);
        SaneFrame frame;
        // The cast holds since SaneFrameFormat uses SANE's numbers.
        frame.Format = static_cast<SaneFrameFormat>(parameters.format);
        frame.Depth = parameters.depth;
        frame.BytesPerLine = parameters.bytes_per_line;
        frame.PixelsPerLine = parameters.pixels_per_line;
        const bool onePass = parameters.format == SANE_FRAME_GRAY || parameters.format == SANE_FRAME_RGB;
        // No line count (a hand scanner) means unknown length, -1; a three-pass frame of 1000
        // lines of 2550 bytes gives 7,650,000 in all.
        const qint64 frameBytes = parameters.lines > 0 ? qint64(parameters.lines) * parameters.bytes_per_line : -1;
        const qint64 total = frameBytes < 0 ? -1 : frameBytes * (onePass ? 1 : 3);
        if (total > kLargestScan)
            return stop(SANE_STATUS_NO_MEM);
        if (frameBytes > 0)
            frame.Data.reserve(frameBytes);
        // Progress every hundredth of the total, at least one byte: 76,500 bytes for 7,650,000;
        // every 64 KiB when the total is unknown.
        const qint64 step = total > 0 ? std::max<qint64>(total / 100, 1) : 64 * 1024;
        std::vector<SANE_Byte> chunk(kReadChunk);
        for (;;) {
            if (isCancelled.load())
                return stop(SANE_STATUS_CANCELLED);
            SANE_Int length = 0;
            const SANE_Status status = sane_read(handle, chunk.data(), kReadChunk, &length);
            if (status == SANE_STATUS_EOF) {
                // An end before any data is a failure, and the backend's reader may still run.
                if (frame.Data.isEmpty())
                    return stop(SANE_STATUS_EOF);
                break;
            }
            if (status != SANE_STATUS_GOOD)
                return stop(status);
            frame.Data.append(reinterpret_cast<const char*>(chunk.data()), length);
            done += length;
            // The limit is checked on each frame's data as it grows, which also bounds frames of
            // unknown length.
            if (frame.Data.size() > kLargestScan)
                return stop(SANE_STATUS_NO_MEM);
            // done counts across all frames, so a three-pass scan's progress climbs through all
            // three.
            if (done - lastShown >= step) {
                progress(done, total);
                lastShown = done;
            }
        }
        frames << frame;
        // Ends on the frame SANE marks last, and after three frames whatever it says.
        if (parameters.last_frame || frames.size() >= 3)
            break;
    }
    // Ends the completed scan on the device, so the next sane_start begins afresh.
    sane_cancel(handle);
    // A last report with the total equal to what was read, so an unknown total ends known.
    progress(done, done);
    SaneResult result;
    result.Started = true;
    result.Image = AssembleScan(frames, resolution);
    if (result.Image.isNull()) {
        result.Outcome = SaneOutcome::Failed;
        // Nothing read is reported as no picture; data that made no picture, as an unreadable
        // form.
        result.Error = frames.isEmpty() || frames.constFirst().Data.isEmpty()
                           ? statusText(SANE_STATUS_EOF)
                           : Texts::tr("The scanner sent a picture in a form this program cannot read.");
    }
    return result;
}

SaneWorker::SaneWorker()
    : m_state(std::make_unique<State>())
{
}

SaneWorker::~SaneWorker() = default;

SaneResult SaneWorker::listDevices()
{
    SaneResult result;
    // A failed start leaves Started false and the outcome Done, with no devices.
    if (!m_state->start())
        return result;
    result.Started = true;
    const SANE_Device** list = nullptr;
    // SANE_FALSE asks for network devices as well as local ones; a failed listing still reports
    // SANE as started, with no devices.
    if (sane_get_devices(&list, SANE_FALSE) != SANE_STATUS_GOOD || list == nullptr)
        return result;
    for (; *list != nullptr; ++list) {
        const SANE_Device& device = **list;
        result.Devices << ScanDevice{QString::fromUtf8(device.name), QString::fromUtf8(device.vendor),
                                     QString::fromUtf8(device.model), QString::fromUtf8(device.type)};
    }
    return result;
}

SaneResult SaneWorker::readOptions(const QString& device)
{
    if (!m_state->start())
        return notStarted();
    if (const SANE_Status status = m_state->open(device); status != SANE_STATUS_GOOD)
        return m_state->openFailure(device, status);
    const SANE_Handle handle = m_state->handle;
    SaneResult result;
    result.Started = true;
    ScanOptions& options = result.Options;
    const Option resolution = findOption(handle, SANE_NAME_SCAN_RESOLUTION);
    // The offered resolutions are listed only when they can be set; the current one is read either
    // way.
    if (resolution.settable())
        options.Resolutions = resolutions(resolution);
    double value = 0;
    if (readNumber(handle, resolution, value))
        options.Resolution = int(std::lround(value));
    const QStringList modes = stringList(findOption(handle, SANE_NAME_SCAN_MODE));
    options.HasColour = !modeName(modes, ScanColour::Colour).isEmpty();
    options.HasGrey = !modeName(modes, ScanColour::Grey).isEmpty();
    const Option source = findOption(handle, SANE_NAME_SCAN_SOURCE);
    options.Sources = stringList(source);
    options.Source = readString(handle, source);
    Range x, y;
    options.HasArea = fullArea(handle, x, y);
    return result;
}

SaneResult SaneWorker::scan(const ScanRequest& request, const std::atomic_bool& cancelled, const Progress& progress)
{
    if (!m_state->start())
        return notStarted();
    if (const SANE_Status status = m_state->open(request.Device); status != SANE_STATUS_GOOD)
        return m_state->openFailure(request.Device, status);
    if (!request.DeviceDefaults) {
        // A refused setting closes the device, so the next request opens it afresh with its
        // options as the device gives them.
        if (const SANE_Status status = m_state->apply(request); status != SANE_STATUS_GOOD) {
            m_state->close();
            return failed(statusText(status));
        }
    }
    double resolution = 0;
    // Read back after setup so the picture records the resolution the device actually uses; 0 if
    // it cannot be read.
    readNumber(m_state->handle, findOption(m_state->handle, SANE_NAME_SCAN_RESOLUTION), resolution);
    return m_state->read(int(std::lround(resolution)), cancelled, progress);
}

void SaneWorker::end()
{
    // The device is closed before sane_exit; triedStart stays set, so a later start() returns
    // false without calling sane_init.
    m_state->close();
    if (m_state->started)
        sane_exit();
    m_state->started = false;
}
