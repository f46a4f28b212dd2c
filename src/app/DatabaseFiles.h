#pragma once

// Database file names as the shell keeps them, and the old archives it converts.

#include <QString>
#include <QStringList>

// The one form in which a database file's name is stored (recent files, the start-up
// file) and compared (the view that has a file open): the full path with its links
// resolved, so a file named relatively, through a link or with "..", is the same file
// from any folder the program starts in. A file that does not exist yet (a new database)
// gets its full, cleaned path. Empty stays empty.
QString CanonicalFilePath(const QString& path);

// A Microsoft Access database of an older program (by its extension, as a dropped file
// is told apart), which opening converts into a new database first.
bool IsOldAccessDatabase(const QString& path);

// The recent files as stored, each full path in its canonical form and each file once
// (the first place it has). Relative entries, stored by earlier versions, stay as they
// are: the folder they were relative to is not known.
QStringList CanonicalRecentFiles(const QStringList& stored);
