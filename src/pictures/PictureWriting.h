#pragma once

// Writing a scanned or acquired picture to the file the user chose: the file types each
// save offers, the format an extension stands for, and the write itself. A write goes to
// a temporary file beside the target that replaces it only when complete, so a failure
// (a full disk, a format the writer refuses) leaves no file behind and an existing one
// as it was.
//
// Threads: any. Failures are thrown as the errors below, their messages in the user's
// words.

#include "model/Errors.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

RK_DECLARE_ERROR(EImageConvertException, ERKError)
RK_DECLARE_ERROR(EPictureWriteError, ERKError)

// The file types of the acquisition's save dialog, in their order: every image type
// together, then bitmaps, PNG, GIF, JPG and TIF. Each shows its description and carries
// the patterns a file dialog matches by.
QStringList AcquireFileTypes();
// The type the acquisition's save dialog starts with: PNG.
constexpr int kAcquirePreselectedType = 2;

// The format an acquired picture is converted to for this file name's extension,
// ignoring case: ".bmp", ".png", ".gif", ".jpg" and ".tif" only. Anything else (".jpeg"
// and ".tiff" too) throws EImageConvertException "Unknown file format: " followed by
// the extension with its dot.
QByteArray AcquireTargetFormat(const QString& fileName);

// The file types of the scan window's save: TIFF, PNG and BMP.
QStringList ScanFileTypes();
// The format for a scan saved under this name with this file type chosen: the name's
// extension when it is one of the offered types, else the chosen type's.
QByteArray ScanTargetFormat(const QString& fileName, const QString& chosenType);

// Writes `picture` in `format` (a QImageWriter format) under `fileName`, replacing what
// is there. Throws EPictureWriteError "Couldn't save "<file>": <why>".
void WritePicture(const QImage& picture, const QString& fileName, const QByteArray& format);
