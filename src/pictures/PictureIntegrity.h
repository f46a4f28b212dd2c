#pragma once

// Whether a picture's image data is whole, before its metadata is rewritten and again in
// the copy that is to replace it. A scan cut short by a full disk or an interrupted copy
// still opens in many viewers (JPEG decoders paint the missing part grey and only warn),
// and a rewrite would make that damage look like a finished file; such a scan is refused
// and left as it is.
//
// Two checks: the file's structure (a JPEG's segments and entropy-coded data up to its
// end marker, a PNG's chunks with their checksums up to IEND, a WebP's RIFF chunks, a
// TIFF's strips and tiles within the file), then a full decode of the pixels where this
// program's image readers know the format, whose digest tells that a rewrite left the
// picture itself alone. A raw picture (DNG) gets the structural check only.
//
// Any thread (QImage only). Nothing throws.

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

struct PictureData
{
    QString Damage;        // why the picture is not whole, in the user's words; empty when it is
    bool Decoded = false;  // the pixels were decoded: Size and Digest describe them
    QSize Size;
    QByteArray Digest;     // of the decoded pixels and their format
};

// Checks `fileName`, which exiv2 took for a JPEG, TIFF, PNG or WebP picture.
PictureData CheckPictureData(const QString& fileName);

// The structural check alone, on a whole file's bytes (any bytes: a file not of the first
// three formats is read as a TIFF): why it is not whole, or an empty text. `raw` tells a
// DNG, whose pixels this program does not decode.
QString PictureStructureDamage(QByteArrayView bytes, bool* raw = nullptr);
