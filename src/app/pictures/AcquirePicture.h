#pragma once

// Acquiring a picture from a scanner in one go, at the device's own settings, and saving
// it in the file type the user picks. No device: nothing happens and nothing is shown.
// Two or more: the user picks one (with one there is nothing to pick). While it scans a
// progress window offers Cancel. The save dialog offers every image type together, then
// bitmaps, PNG (chosen at first), GIF, JPG and TIF, and asks before it overwrites a file.
//
// Threads: the user-interface thread only.

#include "app/widgets/FileDialogRunner.h"

class QWidget;
class SaneSession;
class SaneJob;
struct SaneResult;

// The file saved, or empty when nothing was: no device, a cancel (of the choice, the
// scan or the save dialog), or a scan that failed, whose reason the user has been shown.
// Throws EImageConvertException "Unknown file format: <.ext>" for a name whose extension
// is not one of the offered types; nothing is saved then.
QString AcquireWIAPicture(QWidget* parent, SaneSession& session);

// Waits for a job in a modal progress window ("dlgScanProgress") whose Cancel cancels
// the job; returns its result.
SaneResult WaitForSaneJob(QWidget* parent, SaneJob* job, const QString& activity);
