#pragma once

// The pictures of a report's picture objects, read from their files at the size they are
// drawn: the object's size at the resolution of print and PDF (300 dpi), never larger than
// the file's own. A scan of 5400 × 3600 dots in a thumbnail of 36 × 24 mm is read as
// 425 × 283 dots, so a contact sheet of scans needs a few megabytes instead of gigabytes,
// and scans larger than the image reader would take whole are drawn too. Formats that
// can decode at a smaller size (JPEG) never hold the whole scan.
//
// Each file, its size and date, and the size read are remembered once per thread, so a
// picture shown again (a second pass, a report run again) is not read again.
//
// Call from the thread that prepares the report.

#include "reports/model/ReportModel.h"

#include <QImage>
#include <QSizeF>
#include <QString>

// Dots per inch pictures are read at.
inline constexpr double kPictureDpi = 300;

struct ReportPicture
{
    QImage picture;   // null when the file could not be read
    QString warning;  // why not, naming the file; empty when it was read
};

// The picture of the file for an object of that size (mm) that shows it as `fit` says. A
// path that is no regular file (a folder, a device, a FIFO, which would block the reader)
// or a file that is missing or no picture gives a null picture and a warning.
ReportPicture ReadReportPicture(const QString& fileName, const QSizeF& millimetres, PictureFit fit);
