#pragma once

// --demo: the simulated F100 running in this process on a pty of its own, holding the
// sample memory shipped with the program, and the demo database in the user's data
// directory (created when missing). The camera runs until the session is destroyed.

#include <QString>

#include <memory>

class DemoSession
{
public:
    virtual ~DemoSession() = default;

    // Null with *error set when the simulated camera cannot run here (no pty, no sample
    // memory) or the demo database cannot be made.
    static std::unique_ptr<DemoSession> start(QString* error);

    // The simulated camera's port, for this run's camera requests only.
    virtual QString port() const = 0;
    // The demo database file, existing.
    virtual QString databasePath() const = 0;
};
