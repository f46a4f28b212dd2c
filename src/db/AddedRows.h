#pragma once

// What an add stored for good: the rows the adder committed, and the sentence that
// tells a user what was kept after an add failed part-way ("Rolls 41–42 were added;
// nothing of roll 43 was stored"). Pure values; any thread.

#include "model/DataStructures.h"

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>

struct AddedRows
{
    QList<int32_t> Rolls;         // roll rows, in the order added
    QMap<int32_t, int> Frames;    // frame rows added, per roll number

    int frameCount() const;
    bool isEmpty() const { return Rolls.isEmpty() && Frames.isEmpty(); }
    void append(const AddedRows& other);
};

// For each roll of the set the add was to store (from FMinR on, FMinF within it; -1
// for all), says whether it was added whole, in part (with how many of its frames), or
// not at all; "Nothing was stored" when nothing was. Rolls before the start point are
// not mentioned: they were stored before.
QString KeptRowsText(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF,
                     const AddedRows& added);
