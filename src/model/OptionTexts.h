#pragma once

// The option texts the camera settings windows offer, by setting. They are only shown:
// a setting is stored and sent to the camera as its number (the position of its text),
// so they are translated, unlike the stored words of Texts.h. Source texts of the
// "Rollkeeper" context; CSMOptionList() and DSOptionList() give them translated.

#include <QtGlobal>

#include <array>

namespace rktext {

// Option texts of the multi-valued camera settings; the position is the value.
inline constexpr std::array<const char*, 3> CSM02Options{
    QT_TRANSLATE_NOOP("Rollkeeper", "1/3 steps"),
    QT_TRANSLATE_NOOP("Rollkeeper", "1/2 steps"),
    QT_TRANSLATE_NOOP("Rollkeeper", "1 steps"),
};
inline constexpr std::array<const char*, 2> CSM03Options{
    QT_TRANSLATE_NOOP("Rollkeeper", "Centre, down, up"),
    QT_TRANSLATE_NOOP("Rollkeeper", "Negative value to positive value"),
};
inline constexpr std::array<const char*, 2> CSM05Options{
    QT_TRANSLATE_NOOP("Rollkeeper", "When film is loaded"),
    QT_TRANSLATE_NOOP("Rollkeeper", "When power switch is on"),
};
inline constexpr std::array<const char*, 3> CSM11Options{
    QT_TRANSLATE_NOOP("Rollkeeper", "AS: Both AE/Flash bracketing"),
    QT_TRANSLATE_NOOP("Rollkeeper", "AE: Only AE bracketing"),
    QT_TRANSLATE_NOOP("Rollkeeper", "SB: Only flash bracketing"),
};
inline constexpr std::array<const char*, 2> CSM14Options{
    QT_TRANSLATE_NOOP("Rollkeeper", "Single frame shooting"),
    QT_TRANSLATE_NOOP("Rollkeeper", "Continuous shooting"),
};
inline constexpr std::array<const char*, 4> CSM15Options{
    QT_TRANSLATE_NOOP("Rollkeeper", "4 seconds"),
    QT_TRANSLATE_NOOP("Rollkeeper", "6 seconds"),
    QT_TRANSLATE_NOOP("Rollkeeper", "8 seconds"),
    QT_TRANSLATE_NOOP("Rollkeeper", "16 seconds"),
};
inline constexpr std::array<const char*, 4> CSM16Options{
    QT_TRANSLATE_NOOP("Rollkeeper", "2 seconds"),
    QT_TRANSLATE_NOOP("Rollkeeper", "5 seconds"),
    QT_TRANSLATE_NOOP("Rollkeeper", "10 seconds"),
    QT_TRANSLATE_NOOP("Rollkeeper", "20 seconds"),
};
inline constexpr std::array<const char*, 2> CSM19Options{
    QT_TRANSLATE_NOOP("Rollkeeper", "Aperture value remains"),
    QT_TRANSLATE_NOOP("Rollkeeper", "Aperture step from lens maximum remains unchanged"),
};
inline constexpr std::array<const char*, 4> CSM21Options{
    QT_TRANSLATE_NOOP("Rollkeeper", "Simultaneous AE/AF lock"),
    QT_TRANSLATE_NOOP("Rollkeeper", "AE lock only"),
    QT_TRANSLATE_NOOP("Rollkeeper", "AF lock only"),
    QT_TRANSLATE_NOOP("Rollkeeper", "AE lock remains after removing finger from button"),
};
inline constexpr std::array<const char*, 2> MemoryFullActionOptions{
    QT_TRANSLATE_NOOP("Rollkeeper", "Delete old data"),
    QT_TRANSLATE_NOOP("Rollkeeper", "Stop shooting"),
};
inline constexpr std::array<const char*, 2> RecordingModeOptions{
    QT_TRANSLATE_NOOP("Rollkeeper", "Simple mode"),
    QT_TRANSLATE_NOOP("Rollkeeper", "Detailed mode"),
};

}  // namespace rktext
