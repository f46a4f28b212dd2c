#pragma once

// The database texts of a roll and a frame: which conversion fills which column of the
// tables Rolls and Frames. The adder writes these; exporters and tests read them back.
//
// A detailed frame (RecordingMode 1) fills every column. A simple frame carries only
// shutter speed, aperture, focal length, flash type and the multiple exposure flag, so
// its other columns stay empty and its focal length has no unit.

#include "model/DataStructures.h"

#include <QHash>
#include <QString>

struct FrameRowTexts
{
    QString ShutterSpeed, Aperture, Focal, FlashType, Lens, MaxAperture, ExposureMode, MeterMode,
        ExposureValueDiff, ExposureComp, FlashMode, FlashComp;

    friend bool operator==(const FrameRowTexts&, const FrameRowTexts&) = default;
};

FrameRowTexts FrameColumnTexts(const TRKFrame& frame);

// FrameColumnTexts for the frames of one add: each text is made once and then shared by
// every frame that has it. Making a text costs an allocation, some a table search or a
// translation lookup, and an add of thousands of frames holds only a few dozen different
// texts per column. The texts are those of the language in use when a code is first met.
// Used by one thread at a time.
class FrameTextCache
{
public:
    FrameRowTexts texts(const TRKFrame& frame);

private:
    QHash<quint32, QString> m_texts;  // by conversion and codes
};
QString RollISOText(const TRKRoll& roll);
