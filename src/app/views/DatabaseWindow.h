#pragma once

// What the main window needs of a database view: the file it shows and opening it, and
// for a report run its two tables, held quiet while the report moves their cursors. The
// main window offers File Close and the Reports menu only while one is active, finds an
// open file's view by its FileName, and runs reports on the active one.

#include "app/Template.h"

#include <QString>

class DbTable;

class DatabaseWindow : public TTemplate
{
    Q_OBJECT

public:
    using TTemplate::TTemplate;

    // Full path of the database file; set before OpenDatabase.
    QString FileName;

    // False when the file cannot be opened for a reason already told to the user; true
    // when open. Failures the user has not been told throw ERKError.
    virtual bool OpenDatabase() = 0;

    // The roll table and its detail, the frame table; null while no file is open. Owned
    // by the view.
    virtual DbTable* rollTable() const = 0;
    virtual DbTable* frameTable() const = 0;
    // Quiet mode over both tables for a report's walk, so that neither the lists nor the
    // view's handlers follow it; Resume brings the lists to where the tables are.
    virtual void SuspendDataSets() = 0;
    virtual void ResumeDataSets() = 0;
};
