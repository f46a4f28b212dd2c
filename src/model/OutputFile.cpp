/*
 * Checks an output path against the caller's inputs and a process-wide registry of open inputs,
 * which OpenInput adds to on construction and removes from on destruction, both under one mutex.
 * OutputFileConflict copies the registry under that lock and compares afterwards, so no
 * file-system call holds it. Each input is compared by file identity, and a database also by the
 * text of its resolved companion paths. The first conflict found gives the message, and
 * CheckOutputFile throws it.
 */
#include "model/OutputFile.h"

#include "model/FileTexts.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The files SQLite may keep beside a database while it is open: the write-ahead log and
// its index, or the rollback journal of a file in another journal mode.
constexpr std::array<const char*, 3> DatabaseCompanions{"-wal", "-shm", "-journal"};

// The Id ties an entry to the OpenInput that added it, so two objects that register the same path
// each remove only their own entry.
struct Registered
{
    quint64 Id;
    InputFile File;
};

std::mutex registryMutex;
std::vector<Registered> registry;
// Only increases, under registryMutex; 0 is never given out, so an OpenInput whose m_id is 0
// registered nothing.
quint64 lastId = 0;

fs::path fsPath(const QString& fileName)
{
    return QFileInfo(fileName).filesystemAbsoluteFilePath();
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    // Any error, such as a path that does not exist yet, counts as different. This is why
    // companions are also compared by their resolved paths.
    return !error && same;
}

// The path with every link of its existing part followed: two names of a file yet to be
// made compare equal when they lead to the same place.
fs::path resolved(const fs::path& path)
{
    std::error_code error;
    fs::path result = fs::weakly_canonical(path, error);
    // On failure the comparison falls back to the path's text, lexically normalised.
    return error ? path.lexically_normal() : result;
}

QString native(const QString& fileName)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(fileName).absoluteFilePath()));
}

std::optional<QString> conflictWith(const fs::path& output, const fs::path& resolvedOutput, const InputFile& input)
{
    const fs::path inputPath = fsPath(input.Path);
    // Identity is tested first, so an output that is the database itself gets the database reason,
    // not the companion one.
    if (sameFile(output, inputPath))
        return RKText(input.Kind == InputKind::Database ? rktext::ReasonIsDatabase : rktext::ReasonIsInput)
            .arg(native(input.Path));
    if (input.Kind != InputKind::Database)
        return std::nullopt;
    const fs::path resolvedInput = resolved(inputPath);
    for (const char* suffix : DatabaseCompanions) {
        fs::path companion = resolvedInput;
        // Appends to the last name rather than adding a component: "/data/roll.db" becomes
        // "/data/roll.db-wal", which matches even before the file exists.
        companion += suffix;
        if (resolvedOutput == companion || sameFile(output, companion))
            return RKText(rktext::ReasonIsDatabaseCompanion).arg(native(input.Path));
    }
    return std::nullopt;
}

}  // namespace

OpenInput::OpenInput(const QString& path, InputKind kind)
{
    if (path.isEmpty() || path == QLatin1String(":memory:"))
        return;
    const std::lock_guard lock(registryMutex);
    m_id = ++lastId;
    // Made absolute now, against the current folder at construction time.
    registry.push_back({m_id, InputFile{QFileInfo(path).absoluteFilePath(), kind}});
}

OpenInput::~OpenInput()
{
    if (m_id == 0)
        return;
    const std::lock_guard lock(registryMutex);
    std::erase_if(registry, [this](const Registered& each) { return each.Id == m_id; });
}

std::optional<QString> OutputFileConflict(const QString& output, const QList<InputFile>& inputs)
{
    // Copied so the lock is released before any file-system call.
    QList<InputFile> all = inputs;
    {
        const std::lock_guard lock(registryMutex);
        for (const Registered& each : registry)
            all.append(each.File);
    }
    const fs::path outputPath = fsPath(output);
    const fs::path resolvedOutput = resolved(outputPath);
    for (const InputFile& input : all) {
        if (input.Path.isEmpty())
            continue;
        if (std::optional<QString> reason = conflictWith(outputPath, resolvedOutput, input))
            return RKText(rktext::CantWrite).arg(native(output), *reason);
    }
    return std::nullopt;
}

void CheckOutputFile(const QString& output, const QList<InputFile>& inputs)
{
    if (std::optional<QString> conflict = OutputFileConflict(output, inputs))
        throw EOutputIsInput(*conflict);
}
