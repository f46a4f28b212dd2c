#pragma once

// Where the files that come with the program are found: the reports, the help pages, the
// translations and the demo's sample memory. A build keeps each kind in a folder beside
// the program ("reports" next to build/src/app/rollkeeper); an installed program lives in
// PREFIX/bin and finds them in PREFIX/share/rollkeeper ("../share/rollkeeper/reports").
// Both are relative to the program, so a package unpacked anywhere finds its own files
// and never those of another installation.
//
// Any thread once the application object exists (the default program folder is found
// from it).

#include <QString>
#include <QStringList>

// The folders that may hold the program's files of one kind, in the order they are
// searched: beside the program, then the installed share folder. Clean absolute paths,
// existing or not. programDir defaults to the running program's folder.
QStringList ProgramFileFolders(const QString& kind);
QStringList ProgramFileFolders(const QString& kind, const QString& programDir);

// The first of the folders that holds fileName, as a clean absolute path; empty when
// none does.
QString FindProgramFile(const QString& kind, const QString& fileName);
QString FindProgramFile(const QString& kind, const QString& fileName, const QString& programDir);
