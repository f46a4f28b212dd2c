#pragma once

// The roll list of a database view: a TableModel over the roll table, one section per
// column of Rolls in stored order, captioned "Roll", "Photographer", "Camera type",
// "ISO", "Comment" and "Date". See TableModel.h for display, roles, threads and ownership.

#include "db/Columns.h"
#include "db/TableModel.h"

class RollsModel : public TableModel
{
    Q_OBJECT

public:
    explicit RollsModel(DbTable& rolls, QObject* parent = nullptr);

    static int section(RollColumn column);
    static RollColumn column(int section);  // section must be in 0..kRollColumnCount-1
};
