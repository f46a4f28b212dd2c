#pragma once

// What the main window needs of a database view: the file it shows and opening it. The
// main window offers File Close and the Reports menu only while one is active, and finds
// an open file's view by its FileName.

#include "app/Template.h"

#include <QString>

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
};
