#pragma once

// Which part of a download is new to a database. The camera's memory usually repeats
// rolls and frames already stored; the comparison finds where the new data begins, or
// tells that the data cannot belong to this database at all. The database view and the
// command-line tool both call it, on the user-interface thread, with the database's
// connection.

#include "model/DataStructures.h"

#include <QString>

#include <cstdint>

class DbConnection;

enum class ComparisonOutcome { NothingNew, NewData, DifferentCamera };

struct DownloadComparison
{
    ComparisonOutcome Outcome = ComparisonOutcome::NothingNew;
    // The adder's start point for NewData; -1 and -1 add the whole set.
    int32_t FMinR = -1;
    int32_t FMinF = -1;
};

// Compares the rolls of the set, in their order, with the rolls stored in the database
// of the connection. It reads by query: no table object moves, so the lists of a view
// stay where they are. Throws EDatabaseError when a query fails.
//
// Accepted as an extension of the database: a run of stored rolls with as many frames
// as downloaded, then at most one roll with fewer frames stored than downloaded, then
// rolls that are not stored. A stored roll with more frames than downloaded, or a later
// roll already stored, means a different camera. Rolls after the start point that are
// stored without any frame are the remains of an add that was cut short (a crash, a
// refused frame) and count as not stored, so downloading again completes them.
//
// Rolls and frames deleted from the database (DeletedRows.h) count as stored while the
// download holds the very roll that was deleted: a deleted roll is held, and a roll's
// frames are those stored plus those deleted. So a deletion neither brings the rows back
// nor makes the camera look like another one, and what the camera shoots later still
// counts as new; a different roll under a deleted roll's number (the memory was erased
// and the numbers started over) is new as well. Only reads.
DownloadComparison CompareDownload(const TRKRollSet& rollSet, DbConnection& connection);

// What a finished download leads to: an empty database (no rows, and no record of a
// deleted one) takes the whole set without a comparison; otherwise CompareDownload.
// The set must be the camera's whole memory, as a successful download delivers it:
// unless the outcome is DifferentCamera, the records of deleted rolls the camera no
// longer holds are then dropped, and old records learn the fingerprints of the frames
// they hide (DeletedRows::settle), on a connection that may write.
DownloadComparison DecideDownload(const TRKRollSet& rollSet, DbConnection& connection);

// The messages of the outcomes that add nothing.
QString NothingNewMessage();
QString DifferentCameraMessage();
