#pragma once

// Whether a file the program is about to write is one it reads: a report saved over the
// database it was made from, an export named like the archive, a conversion written over
// the Access file it reads. Every command and window that writes a file asks here first,
// and each writer of files asks again just before it replaces one, so a slip of the user's
// (or a path that reaches the same file through a link) never costs them their archive.
//
// Two files are the same when the file system says so (device and inode on POSIX, the
// file index on Windows), after links are followed, so a hard link, a symbolic link or
// another spelling of the path is caught as well. A database counts with the files SQLite
// keeps beside it while it is open ("-wal", "-shm", "-journal"), whether they exist yet
// or not.
//
// Besides the inputs a caller names, the check covers every file the process holds open
// as an input at that moment: each open database connection registers its file through
// an OpenInput for as long as it is open. Any thread may call these functions.

#include "model/Errors.h"

#include <QList>
#include <QString>

#include <optional>

RK_DECLARE_ERROR(EOutputIsInput, ERKError)

enum class InputKind {
    Database,  // an SQLite database: its companions count as the file
    File,      // any other file read to make the output (an Access archive, a report, a scan)
};

struct InputFile
{
    QString Path;
    InputKind Kind = InputKind::File;
};

// Keeps a file in the process-wide list of open inputs while it lives. A path that names
// no file (an in-memory database) is not listed.
class OpenInput
{
public:
    OpenInput(const QString& path, InputKind kind);
    ~OpenInput();
    OpenInput(const OpenInput&) = delete;
    OpenInput& operator=(const OpenInput&) = delete;

private:
    quint64 m_id = 0;
};

// Why `output` must not be written: "Can't write OUTPUT: is the same file as the
// database DB" and the like, naming both paths; nullopt when it may be written. `inputs`
// are the caller's own inputs; the open inputs of the process are always checked too.
std::optional<QString> OutputFileConflict(const QString& output, const QList<InputFile>& inputs = {});

// Throws EOutputIsInput with OutputFileConflict's message when there is one.
void CheckOutputFile(const QString& output, const QList<InputFile>& inputs = {});
