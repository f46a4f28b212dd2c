#pragma once

// Roll sets as a camera would deliver them: simple records with varied codes.

#include "model/DataStructures.h"

#include <utility>
#include <vector>

namespace rktest {

// Rolls with frames 1..n each, in the given order: {{roll, frame count}, ...}.
TRKRollSet makeRollSet(const std::vector<std::pair<int, int>>& rollsAndFrameCounts);

// `frames` frames in rolls of framesPerRoll, numbered on from firstRoll; the last roll
// takes what is left.
TRKRollSet makeRollSet(int firstRoll, int frames, int framesPerRoll = 36);

}  // namespace rktest
