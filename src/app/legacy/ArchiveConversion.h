#pragma once

// Converting an Access archive of the older Windows program in the GUI: the questions
// around the core's conversion (MdbConversion.h). Asks where to save the new database
// (the archive's name with .rkdb beside it, or in the documents folder when the
// archive's folder cannot be written), reads the archive and writes the new file on a
// worker thread behind a progress window that can stop it, and shows the rows the new
// database would refuse, and what a damaged archive lost, with the choice to convert the
// rest or nothing.
//
// GUI thread only. Failures are shown to the user here; the caller only opens the file.

#include "app/widgets/FileDialogRunner.h"

#include <QString>

#include <functional>

class QWidget;

// The save dialog (object name "ConvertDialog") runs through RunFileDialog.
struct ArchiveConversionHooks
{
    // Asked with the chosen file before anything is read: may it be written (and
    // replaced, when it exists)? The caller tells the user why not.
    std::function<bool(const QString& target)> mayWrite;
    QString documentsFolder;
    QByteArray access97CodePage = "windows-1252";
};

// The new database file, or empty when nothing was converted (cancelled, refused, failed).
QString ConvertArchive(QWidget* parent, const QString& archive, const ArchiveConversionHooks& hooks);
