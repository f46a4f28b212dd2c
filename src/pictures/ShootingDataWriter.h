#pragma once

// Writing a frame's shooting data into its linked picture (or into an XMP sidecar beside
// it): Exif as cameras write it (exposure time, f-number, focal length, film speed,
// program, metering, bias, flash, lens, the day taken, the frame's comment) and XMP with
// the same in its standard namespaces, the roll and frame numbers and the roll's comment
// in the AnalogExif namespace that film tools read, and IPTC's digital source type
// (negative film, or positive film when the roll's comment names slides). The CLI and
// the database view both write through this.
//
// A picture is never changed in place: a copy beside it gets the data, is read back and
// checked to be the same kind of picture carrying the data, and only then replaces the
// original in one rename. A failure at any step leaves the original byte for byte as it
// was and removes the copy. A file without write permission is left alone. With
// Sidecar the picture is only read: NAME.xmp beside it gets the data, in the same way.
// A stored text that does not convert to its number is left out and named.
//
// Threads: any one thread at a time; the first use prepares the metadata library once
// for the whole program. Nothing here throws: every failure is an outcome.

#include "db/DatabaseReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

struct ShootingDataFrame
{
    StoredRoll Roll;
    StoredFrame Frame;
};

// Every roll number of the file, in order.
QList<int32_t> StoredRollNumbers(DatabaseReader& reader);
// The frames of these rolls that have a picture linked, in roll and frame order; a roll
// number the file does not hold is left out. Throws the reader's database errors.
QList<ShootingDataFrame> FramesWithPictures(DatabaseReader& reader, const QList<int32_t>& rollNumbers);

// One metadata item: its exiv2 key ("Exif.Photo.FNumber") and its value as printed.
struct PictureTag
{
    QString Key;
    QString Value;
    bool Unchanged = false;  // a dry run found the file holding this value already
};

// What a frame's shooting data becomes: the items, and the stored values that did not
// convert ("Aperture \"UNKNOWN\"").
struct ShootingDataTags
{
    QList<PictureTag> Tags;
    QStringList LeftOut;
};
ShootingDataTags ShootingDataTagsOf(const StoredRoll& roll, const StoredFrame& frame);

// "NAME.xmp" beside the picture: its name without the extension.
QString SidecarFileName(const QString& picture);

enum class MetadataStatus { Written, Listed, Skipped, Failed };
// "written", "dry run", "skipped", "failed": the stable words of the CLI's output.
QString MetadataStatusName(MetadataStatus status);

struct MetadataOutcome
{
    int32_t RollNumber = 0;
    int32_t FrameNumber = 0;
    QString Picture;  // as linked
    QString Target;   // the file written, or that a dry run would write
    MetadataStatus Status = MetadataStatus::Skipped;
    QString Reason;   // why skipped or failed
    QList<PictureTag> Tags;
    QStringList LeftOut;
};

struct MetadataWriteOptions
{
    bool Sidecar = false;
    bool DryRun = false;  // only list what would be written
};

class ShootingDataWriter
{
public:
    explicit ShootingDataWriter(MetadataWriteOptions options = {});

    MetadataOutcome write(const ShootingDataFrame& frame) const;

    // The last step: puts the checked copy in place of the target. Returns an empty text,
    // or why it failed (the copy is then removed, the target untouched). Tests set one
    // that fails as a crash between copy and replace would.
    std::function<QString(const QString& copy, const QString& target)> replaceFile;

private:
    MetadataWriteOptions m_options;
};

// Writes every frame in turn. progress(done, total) runs before each frame and after
// the last; returning false stops there (the frames not reached get no outcome).
QList<MetadataOutcome> WriteShootingData(const ShootingDataWriter& writer, const QList<ShootingDataFrame>& frames,
                                         const std::function<bool(int done, int total)>& progress = {});
