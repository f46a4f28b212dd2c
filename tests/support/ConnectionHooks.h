#pragma once

// Watches every SQLite connection opened while a ConnectionHooks object lives, on
// whichever thread uses it: a test can see each row the adder inserts, on the adder's
// own thread, and make commits fail. Nothing of this is in the program; it works on
// SQLite's own hooks. One object at a time. Connections opened before it, or after it is
// gone, are not watched; those opened meanwhile stop calling the functions when it goes.

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>

namespace rktest {

class ConnectionHooks
{
public:
    // After each statement that inserts into table Rolls or Frames has run (also when
    // the row was refused), with that table's name. Runs on the inserting thread.
    std::function<void(const char* table)> afterInsert;
    // Before each commit; true makes the commit fail, and SQLite rolls it back.
    std::function<bool()> refuseCommit;

    ConnectionHooks()
    {
        s_current = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&install));
    }
    ~ConnectionHooks()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&install));
        s_current = nullptr;
    }
    ConnectionHooks(const ConnectionHooks&) = delete;
    ConnectionHooks& operator=(const ConnectionHooks&) = delete;

private:
    static int install(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &trace, nullptr);
        sqlite3_commit_hook(db, &commit, nullptr);
        return SQLITE_OK;
    }

    static int trace(unsigned, void*, void* statement, void*)
    {
        ConnectionHooks* hooks = s_current;
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (!hooks || !hooks->afterInsert || !sql)
            return 0;
        for (const char* table : {"Rolls", "Frames"}) {
            const std::string prefix = std::string("INSERT INTO \"") + table + "\"";
            if (std::strncmp(sql, prefix.c_str(), prefix.size()) == 0)
                hooks->afterInsert(table);
        }
        return 0;
    }

    static int commit(void*)
    {
        ConnectionHooks* hooks = s_current;
        return hooks && hooks->refuseCommit && hooks->refuseCommit() ? 1 : 0;
    }

    static inline std::atomic<ConnectionHooks*> s_current{nullptr};
};

}  // namespace rktest
