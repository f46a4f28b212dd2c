#pragma once

// The tables Rolls and Frames and their columns, in their stored order. The names are
// part of the file format (other programs read them), so they are written out here once;
// the schema, the table layouts, the lists and the queries take names and positions
// from these enumerations instead of spelling them again.
//
// Pure constants; any thread.

#include <QLatin1StringView>

#include <array>

enum class RollColumn { RollNumber, Photographer, CameraType, ISO, Comment, Date };

enum class FrameColumn {
    RollNumber,
    FrameNumber,
    ShutterSpeed,
    Aperture,
    Lens,
    Focal,
    MaxAperture,
    ExposureMode,
    MeterMode,
    ExposureValueDiff,
    ExposureComp,
    FlashType,
    FlashMode,
    FlashComp,
    Date,
    Comment,
    PictureFileName
};

inline constexpr int kRollColumnCount = 6;
inline constexpr int kFrameColumnCount = 17;

// The most characters a text column holds; the schema refuses a longer text, and the
// controls that edit one stop there.
inline constexpr int kTextColumnLength = 255;

inline constexpr QLatin1StringView kRollsTable{"Rolls"};
inline constexpr QLatin1StringView kFramesTable{"Frames"};

// The numbers of rolls and frames deleted from the file while the camera may still hold
// them (DeletedRows.h); their columns are the key columns of Rolls and Frames, and a
// deleted frame's record also holds the frame's fingerprint when it is known.
inline constexpr QLatin1StringView kDeletedRollsTable{"DeletedRolls"};
inline constexpr QLatin1StringView kDeletedFramesTable{"DeletedFrames"};
// The fingerprints of the stored frames that came from the camera: what a deletion
// record of the frame keeps, so that it hides that frame and no other.
inline constexpr QLatin1StringView kFrameFingerprintsTable{"FrameFingerprints"};
inline constexpr QLatin1StringView kFingerprintColumn{"Fingerprint"};

// Every column's name, in stored order.
inline constexpr std::array<QLatin1StringView, kRollColumnCount> kRollColumnNames{
    QLatin1StringView("RollNumber"), QLatin1StringView("Photographer"),
    QLatin1StringView("CameraType"), QLatin1StringView("ISO"),
    QLatin1StringView("Comment"),    QLatin1StringView("Date")};

inline constexpr std::array<QLatin1StringView, kFrameColumnCount> kFrameColumnNames{
    QLatin1StringView("RollNumber"),        QLatin1StringView("FrameNumber"),
    QLatin1StringView("ShutterSpeed"),      QLatin1StringView("Aperture"),
    QLatin1StringView("Lens"),              QLatin1StringView("Focal"),
    QLatin1StringView("MaxAperture"),       QLatin1StringView("ExposureMode"),
    QLatin1StringView("MeterMode"),         QLatin1StringView("ExposureValueDiff"),
    QLatin1StringView("ExposureComp"),      QLatin1StringView("FlashType"),
    QLatin1StringView("FlashMode"),         QLatin1StringView("FlashComp"),
    QLatin1StringView("Date"),              QLatin1StringView("Comment"),
    QLatin1StringView("PictureFileName")};

static_assert(static_cast<int>(RollColumn::Date) + 1 == kRollColumnCount);
static_assert(static_cast<int>(FrameColumn::PictureFileName) + 1 == kFrameColumnCount);

constexpr QLatin1StringView ColumnName(RollColumn column)
{
    return kRollColumnNames[static_cast<int>(column)];
}

constexpr QLatin1StringView ColumnName(FrameColumn column)
{
    return kFrameColumnNames[static_cast<int>(column)];
}

// The stored position of a column: its index in a table object of that table.
constexpr int ColumnPosition(RollColumn column)
{
    return static_cast<int>(column);
}

constexpr int ColumnPosition(FrameColumn column)
{
    return static_cast<int>(column);
}
