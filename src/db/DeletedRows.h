#pragma once

// What a database remembers of the rolls and frames deleted from it. The camera keeps
// every roll in its memory until the memory is erased, so each download brings the
// deleted rows again: the records let the download comparison count them as held, and
// keep the adder of a download from bringing them back. The schema's triggers keep the
// records (Schema.h): a deletion adds one, an insert of the same numbers (an import)
// takes it away again.
//
// Numbers alone are not enough: once the camera's memory is erased its roll numbers
// start over, and a new roll may get the number of a deleted one. So a deleted frame's
// record keeps the frame's fingerprint (FrameFingerprint: the values the camera
// delivered for it), and a deleted roll is known by the records of its frames (its
// frames are deleted before it, each leaving a record). The records of a roll number
// describe the roll a download holds under that number when the download holds every
// recorded frame, each with the fingerprint recorded. Then that roll is the deleted one
// and stays out; otherwise it is another roll, and the records hide nothing of it.
//
// A record made before fingerprints were kept (or of a frame that did not come from a
// download: typed in, imported) has none and matches any frame of its number: the
// deletion then holds as it always did, since nothing tells the rolls apart. A camera
// roll only ever grows, so a download whose roll lacks a recorded frame number holds
// another roll even then.
//
// The records of a roll that is still stored always count, by their numbers: the
// comparison counts a stored roll's frames, and the records say how far the roll reaches.
//
// A file of schema version 1 read without being upgraded has no records: it answers as
// a file from which nothing was deleted. One of version 2 has records without
// fingerprints.
//
// Reads through the connection given, on the thread that uses it. Every failure of a
// query throws EDatabaseError of its kind.

#include "model/DataStructures.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct sqlite3;

// What identifies a frame as the camera delivers it: its recording mode and the values
// of its record, not its numbers (they are the records' keys) nor the date and comment
// the program gives it. The same frame always gives the same text, in any language.
QString FrameFingerprint(const TRKFrame& frame);

class DeletedRows
{
public:
    // Reads every record, and whether the roll of each is stored, and matches them with
    // the download: the camera's rolls and frames as the adder or comparison sees them.
    // Later writes to the file change nothing of what this object answers.
    DeletedRows(sqlite3* db, const TRKRollSet& download);
    ~DeletedRows();
    DeletedRows(const DeletedRows&) = delete;
    DeletedRows& operator=(const DeletedRows&) = delete;

    // False for a file without records.
    bool any() const { return !m_rolls.empty(); }
    // The roll was deleted, is not stored, and the download holds that very roll.
    bool rollDeleted(int32_t rollNumber) const;
    // The frame was deleted, and its roll is stored or is the deleted roll the download
    // holds.
    bool frameDeleted(int32_t rollNumber, int32_t frameNumber) const;
    // The recorded frames of the roll that count: all of them for a stored roll or a
    // deleted one the download holds; none for a roll the download holds another of.
    int deletedFrames(int32_t rollNumber) const;

    // After a comparison of a download of the camera's whole memory: drops the records
    // of rolls that are not stored and that the camera no longer holds (it holds no roll
    // of that number, or another one), and gives the frame records of the deleted rolls
    // it still holds the fingerprints they lacked, so a later roll under the same number
    // is told apart. Writes nothing when nothing changes; otherwise one savepoint, which
    // joins a transaction that is open. Throws EDatabaseError; nothing is changed then.
    void settle(sqlite3* db) const;

private:
    struct FrameRecord
    {
        int32_t FrameNumber = 0;
        std::optional<QString> Fingerprint;  // none in a record made without one
        std::optional<QString> Downloaded;   // the fingerprint of the download's frame
    };
    struct RollRecords
    {
        bool RollDeleted = false;
        bool Stored = false;
        bool Held = false;  // these records describe the download's roll of this number
        std::vector<FrameRecord> Frames;
    };
    const RollRecords* find(int32_t rollNumber) const;

    std::map<int32_t, RollRecords> m_rolls;
    bool m_fingerprints = false;  // the file keeps fingerprints
};
