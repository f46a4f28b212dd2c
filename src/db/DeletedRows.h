#pragma once

// What a database remembers of the rolls and frames deleted from it. The camera keeps
// every roll in its memory until the memory is erased, so each download brings the
// deleted rows again: the records let the download comparison count them as held, and
// keep the adder of a download from bringing them back. The schema's triggers keep the
// records (Schema.h): a deletion adds one, an insert of the same numbers (an import)
// takes it away again. Nothing else prunes them; creating the file anew clears them.
//
// A file of schema version 1 read without being upgraded has no records: it answers as
// a file from which nothing was deleted.
//
// Reads through the connection given, on the thread that uses it. Every failure of a
// query throws EDatabaseError of its kind.

#include <cstdint>
#include <initializer_list>
#include <memory>

struct sqlite3;
class SqlStatement;

class DeletedRows
{
public:
    explicit DeletedRows(sqlite3* db);
    ~DeletedRows();
    DeletedRows(const DeletedRows&) = delete;
    DeletedRows& operator=(const DeletedRows&) = delete;

    // False for a file without records.
    bool any();
    bool rollDeleted(int32_t rollNumber);
    bool frameDeleted(int32_t rollNumber, int32_t frameNumber);
    // The frames of the roll that were deleted and not inserted again.
    int deletedFrames(int32_t rollNumber);

private:
    bool answer(SqlStatement* query, std::initializer_list<int32_t> numbers);

    // All null when the file has no records.
    std::unique_ptr<SqlStatement> m_any;
    std::unique_ptr<SqlStatement> m_roll;
    std::unique_ptr<SqlStatement> m_frame;
    std::unique_ptr<SqlStatement> m_frameCount;
};
