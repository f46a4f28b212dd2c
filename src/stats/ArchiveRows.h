#pragma once

// The rolls and frames of an archive as statistics need them: every text column held as
// a number into a dictionary of the column's distinct texts, so that an archive of
// 72,000 frames, which holds a few dozen texts per column, is counted over small integers.
//
// Read from one snapshot of the file (DatabaseReader): an add running meanwhile neither
// waits for it nor shows in it halfway. Errors: the reader's EDatabaseError.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class DatabaseReader;

// The distinct texts of one column; a row holds the index of its text.
class TextDictionary
{
public:
    int add(const QString& text);
    // The same for a text in UTF-8, as SQLite gives it: a text met before costs one lookup
    // of its bytes, without making a string of them.
    int addUtf8(QByteArrayView utf8);
    const QStringList& texts() const { return m_texts; }
    const QString& text(int id) const { return m_texts.at(id); }
    int size() const { return int(m_texts.size()); }

private:
    QStringList m_texts;
    QHash<QString, int> m_ids;
    QHash<QByteArray, int> m_utf8Ids;
    // Frames of a roll mostly repeat the last frame's lens, modes and flash: the last text
    // is compared before any hashing.
    QByteArray m_lastUtf8;
    int m_lastId = -1;
};

struct ArchiveRoll
{
    int32_t Number = 0;
    int Photographer = 0, CameraType = 0, ISO = 0;  // dictionary indexes
    QDate Date;                                     // the roll's own, or its first dated frame's
    int FirstFrame = 0;                             // index of its first frame in ArchiveRows::Frames
    int FrameCount = 0;
};

struct ArchiveFrame
{
    int Roll = 0;  // index into ArchiveRows::Rolls
    int32_t Number = 0;
    QDate Date;  // the frame's own, or its roll's
    int ShutterSpeed = 0, Aperture = 0, Lens = 0, Focal = 0, MaxAperture = 0, ExposureMode = 0,
        MeterMode = 0, ExposureComp = 0, FlashType = 0, FlashMode = 0, FlashComp = 0;
};

struct ArchiveRows
{
    QList<ArchiveRoll> Rolls;    // by roll number
    QList<ArchiveFrame> Frames;  // by roll, then frame number
    TextDictionary Photographers, CameraTypes, ISOs, ShutterSpeeds, Apertures, Lenses, Focals,
        MaxApertures, ExposureModes, MeterModes, ExposureComps, FlashTypes, FlashModes, FlashComps;

    static ArchiveRows read(DatabaseReader& reader);
};
