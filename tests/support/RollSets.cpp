/*
 * Builds roll sets for tests: the list form makes one roll per pair, every roll with the same ISO,
 * camera type and date, and appends that roll's frames right after it, numbered from 1. The count
 * form cuts a total into consecutive rolls and passes the pairs to the list form.
 */
#include "RollSets.h"

#include <algorithm>

namespace rktest {

TRKRollSet makeRollSet(const std::vector<std::pair<int, int>>& rollsAndFrameCounts)
{
    TRKRollSet set;
    for (const auto& [roll, frames] : rollsAndFrameCounts) {
        TRKRoll r;
        r.RollNumber = roll;
        r.ISO = 13;
        r.CameraType = QStringLiteral("F100");
        r.Date = QDateTime(QDate(2004, 7, 9), QTime(17, 45));
        set.Rolls.append(r);
        for (int frame = 1; frame <= frames; ++frame) {
            TRKFrame f;
            f.RollNumber = roll;
            f.FrameNumber = static_cast<uint8_t>(frame);
            // Codes cycle with the frame number so that neighbouring frames differ: frame 1 gets
            // shutter 31 and aperture 1, frame 40 gets shutter 30 and aperture 40, and frame 60
            // gets aperture 0.
            f.ShutterSpeed = static_cast<uint8_t>(30 + frame % 40);
            f.Aperture = static_cast<uint8_t>(frame % 60);
            f.Focal = 80;
            f.FlashType = 1;
            set.Frames.append(f);
        }
    }
    return set;
}

TRKRollSet makeRollSet(int firstRoll, int frames, int framesPerRoll)
{
    std::vector<std::pair<int, int>> rolls;
    // Example: firstRoll 5, frames 80, framesPerRoll 36 gives (5,36), (6,36), (7,8); zero or
    // negative frames gives no rolls and an empty set.
    for (int roll = firstRoll; frames > 0; ++roll, frames -= framesPerRoll)
        rolls.emplace_back(roll, std::min(frames, framesPerRoll));
    return makeRollSet(rolls);
}

}  // namespace rktest
