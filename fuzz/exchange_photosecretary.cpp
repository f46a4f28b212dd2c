// The PhotoSecretary reader on any bytes.

#include "ExchangeFuzzSupport.h"

// Reads the input with roll number -1 and aborts unless at most one roll and MaxFramesPerFile
// frames come out, every frame on roll 12, the number in "Roll 12.txt".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SourceFile file = rkfuzz::source(data, size);
    const TRKRollSet set = rkfuzz::runReader(
        [&](TRKRollSet& s) { ReadPhotoSecretaryData(file, s, -1, QStringLiteral("P")); });
    rkfuzz::check(set.Rolls.size() <= 1 && set.Frames.size() <= MaxFramesPerFile);
    for (const TRKFrame& frame : set.Frames)
        rkfuzz::check(frame.RollNumber == 12);
    return 0;
}
