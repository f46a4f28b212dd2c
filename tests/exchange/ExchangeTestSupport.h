#pragma once

// Small builders for exchange tests: files in memory and lines joined as the formats
// join them.

#include "exchange/TextFile.h"
#include "model/DataStructures.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <initializer_list>

namespace rktest {

// The modification time every in-memory file gets.
inline QDateTime fileTime()
{
    return QDateTime(QDate(2004, 5, 6), QTime(7, 8, 9));
}

inline SourceFile sourceFile(const QByteArray& data, const QString& name = QStringLiteral("/data/roll.txt"))
{
    return SourceFile{name, data, fileTime()};
}

// Lines each ended by CR LF, given as Windows-1252 bytes.
inline QByteArray crlfLines(std::initializer_list<QByteArray> lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

// The detailed frame that the sample lines of the reader tests describe: 1/250 s at
// f/5.6, 35 mm on a 28-70 mm f/3.5-4.5 zoom, +0.7 compensation, -0.3 EV difference,
// TTL flash at -1.0. The fields each format holds its own way are the test's to set.
inline TRKFrame sampleFrame(int32_t rollNumber, uint8_t frameNumber)
{
    TRKFrame frame;
    frame.RecordingMode = 1;
    frame.RollNumber = rollNumber;
    frame.FrameNumber = frameNumber;
    frame.ShutterSpeed = 48;
    frame.Aperture = 30;
    frame.Focal = 68;
    frame.LensMinFocal = 60;
    frame.LensMaxFocal = 92;
    frame.MaxApertureAtMin = 22;
    frame.MaxApertureAtMax = 26;
    frame.ExposureComp = 4;
    frame.ExposureValueDiff = 254;
    frame.FlashComp = 250;
    frame.FlashType = 3;
    return frame;
}

}  // namespace rktest
