#pragma once

// The window a database file opens in until the database view exists: it opens the file
// through the database layer, holds it open, and says plainly that the view is not built
// yet. It offers none of the view's commands.

#include "app/DatabaseWindow.h"

#include <memory>

class Database;
class QLabel;

class DatabasePendingView : public DatabaseWindow
{
    Q_OBJECT

public:
    explicit DatabasePendingView(TMainForm* mainForm);
    ~DatabasePendingView() override;

    // Opens for writing, or for reading only when the file cannot be written. Throws
    // EDatabaseError as the database layer does.
    bool OpenDatabase() override;

private:
    std::unique_ptr<Database> m_database;
    QLabel* m_text;
};
