#pragma once

// The rolls and frames of an archive as statistics need them: every text column held as
// a number into a dictionary of the column's distinct texts, so that an archive of
// 72,000 frames, which holds a few dozen texts per column, is counted over small integers.
//
// Read from one snapshot of the file: an add running meanwhile neither waits for it nor
// shows in it halfway. Errors: the reader's EDatabaseError.

#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

class DatabaseReader;

// The distinct texts of one column, each held once; a row holds the index of its text.
// Made for reading many rows of few distinct texts: a text met before costs a few word
// comparisons of its bytes, and only a new one is decoded into a string.
class TextDictionary
{
public:
    // The index of a text in UTF-8, as SQLite gives it; null bytes are the empty text.
    int addUtf8(QByteArrayView utf8);
    // The index of a text given as a string.
    int add(const QString& text);

    const QStringList& texts() const { return m_texts; }
    const QString& text(int id) const { return m_texts.at(id); }
    int size() const { return int(m_texts.size()); }

private:
    // A text's bytes as two words and its length: exact for a text of up to 16 bytes,
    // which is nearly every text a camera writes; a longer one is told apart by its bytes.
    struct Key
    {
        uint64_t Head = 0, Tail = 0;
        qsizetype Size = -1;
        bool operator==(const Key&) const = default;
    };
    static constexpr qsizetype kExactKeySize = 16;
    static Key keyOf(QByteArrayView utf8);
    static size_t slotOf(const Key& key, size_t mask);

    // The byte forms met, open-addressed: a column holds a few dozen distinct texts, so
    // the table stays small enough for the processor's cache. Two byte forms can stand
    // for one text (invalid UTF-8 decodes to the replacement character), so a new form's
    // index is found through its string.
    struct Slot
    {
        Key Bytes;
        int Id = -1;       // -1: free
        std::string Long;  // the bytes of a text longer than kExactKeySize
    };
    int insert(size_t at, const Key& key, QByteArrayView utf8);
    void grow();

    QStringList m_texts;
    QHash<QString, int> m_ids;
    std::vector<Slot> m_slots;
    qsizetype m_used = 0;
    // Frames of a roll mostly repeat the last frame's lens and modes: that text is
    // compared before the table is searched.
    Key m_last;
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

// How ArchiveRows::read(fileName) reads the frames: all on one connection, or in chunks
// of rolls on two connections at once, one per processor core, one taking the chunks
// from the first on and the other from the last down until they meet. With a core free
// that takes about 40 % less time than one connection for about a tenth more processor
// time; on a machine busy with other work it takes about as long, as the first thread
// reads on while the second waits for the processor. Automatic reads an archive large
// enough to gain by it on two connections on a computer of two cores or more.
enum class FrameReading { Automatic, OneConnection, TwoConnections };

struct ArchiveRows
{
    QList<ArchiveRoll> Rolls;    // by roll number
    QList<ArchiveFrame> Frames;  // by roll, then frame number
    TextDictionary Photographers, CameraTypes, ISOs, ShutterSpeeds, Apertures, Lenses, Focals,
        MaxApertures, ExposureModes, MeterModes, ExposureComps, FlashTypes, FlashModes, FlashComps;

    // Reads a database file through a snapshot of its own. With two connections both
    // must see the same snapshot: when a commit comes between their starts, the frames
    // are read on one of them alone. Call from any thread; the second connection is used
    // on a thread of its own and closed before this returns.
    static ArchiveRows read(const QString& fileName, FrameReading reading = FrameReading::Automatic);
    // Reads through the reader's snapshot, on the caller's thread alone.
    static ArchiveRows read(DatabaseReader& reader);
};
