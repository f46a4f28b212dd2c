#pragma once

// The owner, group and permissions a rewritten file must keep. A picture is written as a
// new file beside it that then replaces it by a rename, and a new file belongs to whoever
// wrote it: a scan of another user written by root would become root's, and a group's
// shared scans would lose their group. So the copy takes the original's owner, group and
// permission bits before it replaces it.
//
// Any thread. Nothing throws: a failure comes back as its reason.

#include <QString>

// Gives `copy` the owner, group and permission bits of `original`. Returns an empty text,
// or why not (a user who is not root cannot give a file to another owner); the copy must
// then not replace the original. Where the system has no owners (Windows) only the
// permissions are copied.
QString KeepOwnership(const QString& original, const QString& copy);
