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
// checked to be the same picture (its pixels decode to the same digest) carrying the
// data, takes the original's owner, group and permissions, and only then replaces the
// original in one rename. A failure at any step leaves the original byte for byte as it
// was and removes the copy. A file without write permission, a picture whose image data
// does not decode whole (a scan cut short), a file with more than one hard link (the
// rename would part the names) and a "picture" that is the open database are left alone
// and reported. A picture that holds every value already is not written at all, so a
// second run changes nothing. New Exif gets the items the Exif standard requires with
// it; a PNG's Exif goes into its standard eXIf chunk.
//
// With Sidecar the picture is only read: an XMP file beside it gets the data, in the same
// way. Its name is NAME.xmp, or NAME.EXT.xmp (the form darktable and digiKam read) where
// another picture of the same folder shares NAME, so that two pictures never share a
// sidecar; SidecarNaming can choose one form for all. A sidecar never replaces a picture
// of the batch or the open database.
// A stored text that does not convert to its number is left out and named.
//
// Threads: any one thread at a time; the first use prepares the metadata library once
// for the whole program. Nothing here throws: every failure is an outcome.

#include "db/DatabaseReader.h"

#include <QHash>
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

// "NAME.xmp" beside the picture (its name without the extension), or with the extension
// "NAME.EXT.xmp".
QString SidecarFileName(const QString& picture, bool withExtension = false);

enum class SidecarNaming {
    Automatic,  // NAME.xmp, but NAME.EXT.xmp where another picture of the folder shares NAME
    Stem,       // NAME.xmp for every picture; one whose NAME another of the batch shares fails
    Extension,  // NAME.EXT.xmp for every picture
};

enum class MetadataStatus { Written, Listed, Skipped, Failed, Unchanged };
// "written", "dry run", "skipped", "failed", "unchanged": the stable words of the CLI's
// output.
QString MetadataStatusName(MetadataStatus status);

struct MetadataOutcome
{
    int32_t RollNumber = 0;
    int32_t FrameNumber = 0;
    QString Picture;  // as linked
    QString Target;   // the file written, or that a dry run would write
    MetadataStatus Status = MetadataStatus::Skipped;
    QString Reason;   // why skipped or failed
    // Automatic naming gave the sidecar the name NAME.EXT.xmp because another picture
    // shares NAME.
    bool SharedName = false;
    QList<PictureTag> Tags;
    QStringList LeftOut;
};

struct MetadataWriteOptions
{
    bool Sidecar = false;
    bool DryRun = false;  // only list what would be written
    SidecarNaming Naming = SidecarNaming::Automatic;
};

class ShootingDataWriter
{
public:
    explicit ShootingDataWriter(MetadataWriteOptions options = {});

    // The frames written together: the sidecar names are chosen over all their pictures,
    // and no sidecar may replace one of them. WriteShootingData sets it; a writer without
    // a batch looks at each picture's folder alone.
    void setBatch(const QList<ShootingDataFrame>& frames);

    MetadataOutcome write(const ShootingDataFrame& frame) const;

    // The last step: puts the checked copy in place of the target. Returns an empty text,
    // or why it failed (the copy is then removed, the target untouched). Tests set one
    // that fails as a crash between copy and replace would.
    std::function<QString(const QString& copy, const QString& target)> replaceFile;

private:
    // Who else would claim a picture's NAME.xmp.
    struct NameShare
    {
        QString InBatch;        // a picture of the batch with the same folder and NAME
        bool InFolder = false;  // another picture file of its folder has its NAME
    };
    struct Sidecar
    {
        QString File;
        bool SharedName = false;  // named NAME.EXT.xmp because another picture shares NAME
        QString Refused;          // why no sidecar is written (Stem naming, NAME shared)
    };
    Sidecar sidecarOf(const QString& picture) const;

    MetadataWriteOptions m_options;
    QHash<QString, QString> m_pictures;    // the batch's, as linked, by their canonical paths
    QHash<QString, NameShare> m_shares;    // by the picture's absolute path
};

// Writes every frame in turn, as one batch (setBatch). progress(done, total) runs before
// each frame and after the last; returning false stops there (the frames not reached get
// no outcome).
QList<MetadataOutcome> WriteShootingData(const ShootingDataWriter& writer, const QList<ShootingDataFrame>& frames,
                                         const std::function<bool(int done, int total)>& progress = {});
