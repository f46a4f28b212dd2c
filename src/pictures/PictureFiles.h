#pragma once

// Picture files as a database view links them to frames: which files count as pictures,
// finding a frame's picture in a directory by its number, and loading one for display.
// The picture types are the ones QImageReader can load in this run (the built-in ones
// and the image format plugins installed), so the open dialog, the drop test and the
// batch all agree on them.
//
// Threads: any thread (QImage, not QPixmap). Nothing here throws: a picture that cannot
// be loaded comes back as a message for the view to show.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The file masks of every loadable picture type ("*.bmp", "*.jpg", ...), lower case and
// sorted, each once.
QStringList PictureFileMasks();

// The file types of the picture open dialog: every picture type together first, then
// one entry per type.
QStringList PictureDialogFilters();

// True when the file name ends in the extension of a loadable picture type, ignoring
// case ("scan.JPG" is a picture, "scan.jp" and "scan" are not).
bool IsPictureFileName(const QString& fileName);

// The masks a batch tries, in the order it tries them: masks joined by ";" split apart,
// sorted ignoring case, blanks and repeats left out.
QStringList BatchMasks(const QString& joinedMasks);

// The picture of frame `frameNumber` in `directory`, or an empty text. For each mask in
// turn, names that start with the number after three, two, one and then no zeros
// ("007*.jpg" is tried before "7*.jpg"); the first name found wins, except that a
// one-digit number without leading zeros does not take a name whose second character
// is a digit (frame 1 must not take "12.jpg"). Names are taken in name order so the
// result does not depend on the file system's listing order. Only files count.
QString FindFramePicture(const QString& directory, int frameNumber, const QStringList& masks);

// A picture loaded for display, or why it could not be.
struct LoadedPicture
{
    QImage Image;
    QString Error;  // empty when Image holds the picture
};

// Loads an existing file, turned as its EXIF orientation says. A picture larger than
// maxSize on either side is read reduced to fit it (a display needs no more, and a
// large scan then costs no more memory than the screen). The errors are the texts the
// view shows: "Invalid Graphic: <why>" for a file that is not a picture it can read,
// "Could not open picture: <file>" for a file that cannot be opened (also anything
// that is not a plain file, which could block a reader), "Exception: <kind> Error:
// <message>" for any other failure.
LoadedPicture LoadPicture(const QString& fileName, const QSize& maxSize = QSize(4096, 4096));
