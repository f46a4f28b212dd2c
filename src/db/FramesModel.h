#pragma once

// The frame list of a database view: a TableModel over the frame table (the detail of
// the roll table), one section per column of Frames after RollNumber, in stored order,
// captioned "Frame", "Shutter speed", ..., "Picture". The exposure value difference and
// the two compensations are right-aligned. See TableModel.h for display, roles, threads
// and ownership.

#include "db/Columns.h"
#include "db/TableModel.h"

class FramesModel : public TableModel
{
    Q_OBJECT

public:
    explicit FramesModel(DbTable& frames, QObject* parent = nullptr);

    // The roll's number is the list's context, not one of its columns: RollNumber has
    // no section (-1).
    static int section(FrameColumn column);
    static FrameColumn column(int section);  // section must be in 0..kFrameColumnCount-2
};
