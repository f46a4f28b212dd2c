#pragma once

// Turning what a scanner sends into a picture. A scan comes as one frame (grey or
// interleaved RGB) or as three (red, green and blue, one pass each), each a run of lines
// of a fixed byte length; a hand scanner's line count is only known at its end. Pure
// functions, no SANE: the worker fills these from sane_read.

#include <QByteArray>
#include <QImage>
#include <QList>

// The frame formats, numbered as SANE numbers them.
enum class SaneFrameFormat { Grey = 0, Rgb = 1, Red = 2, Green = 3, Blue = 4 };

struct SaneFrame
{
    SaneFrameFormat Format = SaneFrameFormat::Grey;
    int Depth = 8;  // bits per sample: 1, 8 or 16 (16 in the machine's byte order)
    int BytesPerLine = 0;
    int PixelsPerLine = 0;
    QByteArray Data;  // whole lines; a trailing part line is left out
};

// The picture the frames make, at `resolution` dots per inch (0: none recorded). Grey
// stays grey, 16 bits stay 16 bits; one-bit grey is black for a set bit, as SANE says.
// A null image when they make none: no whole line, a depth other than 1, 8 or 16, lines
// shorter than their pixels, or three-pass frames that are not one of each colour.
QImage AssembleScan(const QList<SaneFrame>& frames, int resolution);
