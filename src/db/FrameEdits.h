#pragma once

// Edits of many rows at once, as a database view makes them on its tables: deleting a
// roll with its frames, or one frame; setting the date of a run of frames; linking
// pictures to frames.
//
// Deletes are all or nothing, in one transaction. The schema's triggers record what they
// delete (DeletedRows.h), so that a download leaves it out; a delete rolled back leaves
// no record either.
//
// The frame edits post each frame on its own, so that one refused frame does not undo
// the frames before it: the refused frame's edit is cancelled, the walk ends there and
// the refusal is thrown; the frames before it keep their change.
//
// All of them move the tables' current rows and send the tables' notifications: a caller
// whose handlers must not follow holds them quiet (QuietScope) or disables the table's
// controls, and returns to the row it stood on itself (a bookmark).
//
// Threads: the tables' thread. Errors: the tables' own (EDatabaseError and its kinds).

#include <QString>

#include <cstdint>
#include <functional>

class Database;
class DbTable;
class QDate;

// Deletes the roll the roll table stands on and every frame of it, which the frame table
// (its detail) holds. Pending edits of the roll and of its frames are dropped with them.
// When a delete is refused, for example because another program added a frame to the
// roll that the frame table has not read, nothing is deleted, the roll table (with its
// frames) reads again what the file holds, and the refusal is thrown.
void DeleteRollWithFrames(Database& database);

// Deletes the frame the frame table stands on, dropping its pending edit; refused as a
// roll is.
void DeleteCurrentFrame(Database& database);

// Sets the Date of the frames from row `first` (0: the first) to the last to `day`.
void SetFrameDates(DbTable& frames, int first, const QDate& day);

// Links to each frame in turn the picture pictureOf names for its frame number; a frame
// for which it names none ("") keeps its link. `linked` counts the frames linked, also
// when a refused link ends the walk (a name longer than the column holds).
void LinkFramePictures(DbTable& frames, const std::function<QString(int32_t frameNumber)>& pictureOf,
                       int& linked);
