/*
 * Fills the column texts of a frame and a roll from their camera codes. columnTexts decides which
 * columns a frame fills, with which conversion and which pair of codes, and hands each request to
 * a callable it is given. FrameColumnTexts passes convert directly. FrameTextCache passes a lambda
 * that stores convert's result under a key made from the conversion and both codes. Both paths
 * share columnTexts, so they fill the same columns.
 */
#include "model/ColumnTexts.h"

#include "model/CodeTables.h"
#include "model/FrameTexts.h"
#include "model/Texts.h"

namespace {

// The conversions of the frame columns, by what they convert.
enum class Conversion : uint8_t {
    ShutterSpeed, Aperture, FlashType, Focal, FocalWithUnit, Lens, MaxAperture, ExposureMode,
    MultipleExposureOnly, MeterMode, EV, FlashMode
};

// The second code is the lens's longest focal length, the maximum aperture at the longest focal
// length, or the multiple exposure flag; conversions that use one code ignore it.
QString convert(Conversion conversion, uint8_t code, uint8_t second)
{
    switch (conversion) {
    case Conversion::ShutterSpeed: return ShutterSpeedToText(code);
    case Conversion::Aperture: return ApertureToText(code);
    case Conversion::FlashType: return FlashTypeToText(code);
    case Conversion::Focal: return FocalToText(code);
    case Conversion::FocalWithUnit: {
        // A frame without lens information keeps a bare "-", not "-mm".
        const QString focal = FocalToText(code);
        return focal == QLatin1StringView(NoFocal) ? focal : focal + QLatin1StringView(rktext::Millimetres);
    }
    case Conversion::Lens: return LensToText(code, second);
    case Conversion::MaxAperture: return MaxApertureToText(code, second);
    case Conversion::ExposureMode: return ExposureModeToText(code, second != 0);
    case Conversion::MultipleExposureOnly: return second != 0 ? RKText(rktext::MultipleExposure) : QString();
    case Conversion::MeterMode: return MeterModeToText(code);
    case Conversion::EV: return EVToText(code);
    case Conversion::FlashMode: return FlashModeToText(code);
    }
    // Reached only for a value outside the enumeration, and gives an empty text.
    return {};
}

// Which conversion fills which column. text(conversion, code, second) gives the text.
template <typename Text>
FrameRowTexts columnTexts(const TRKFrame& frame, Text&& text)
{
    FrameRowTexts texts;
    texts.ShutterSpeed = text(Conversion::ShutterSpeed, frame.ShutterSpeed, 0);
    texts.Aperture = text(Conversion::Aperture, frame.Aperture, 0);
    texts.FlashType = text(Conversion::FlashType, frame.FlashType, 0);

    // Any RecordingMode other than 1 counts as simple. Code 0 is passed to MultipleExposureOnly so
    // that all simple frames with the same flag share one cache key.
    if (frame.RecordingMode != 1) {
        texts.Focal = text(Conversion::Focal, frame.Focal, 0);
        texts.ExposureMode = text(Conversion::MultipleExposureOnly, 0, frame.MultipleExposure);
        return texts;
    }

    texts.Focal = text(Conversion::FocalWithUnit, frame.Focal, 0);
    texts.Lens = text(Conversion::Lens, frame.LensMinFocal, frame.LensMaxFocal);
    texts.MaxAperture = text(Conversion::MaxAperture, frame.MaxApertureAtMin, frame.MaxApertureAtMax);
    texts.ExposureMode = text(Conversion::ExposureMode, frame.ExposureMode, frame.MultipleExposure);
    texts.MeterMode = text(Conversion::MeterMode, frame.MeterMode, 0);
    texts.ExposureValueDiff = text(Conversion::EV, frame.ExposureValueDiff, 0);
    texts.ExposureComp = text(Conversion::EV, frame.ExposureComp, 0);
    // With the flash off there is no sync mode or flash compensation to speak of.
    const bool flashOff = (frame.FlashType & 0x7F) == 1;
    if (!flashOff) {
        texts.FlashMode = text(Conversion::FlashMode, frame.FlashMode, 0);
        texts.FlashComp = text(Conversion::EV, frame.FlashComp, 0);
    }
    return texts;
}

}  // namespace

FrameRowTexts FrameColumnTexts(const TRKFrame& frame)
{
    return columnTexts(frame, convert);
}

FrameRowTexts FrameTextCache::texts(const TRKFrame& frame)
{
    return columnTexts(frame, [this](Conversion conversion, uint8_t code, uint8_t second) {
        // The conversion goes in bits 16 and up, the code in bits 8 to 15 and the second code in
        // bits 0 to 7, so no two requests share a key. For example, EV (value 10) with code 3
        // gives 0x0A0300.
        const quint32 key = quint32(conversion) << 16 | quint32(code) << 8 | second;
        auto text = m_texts.constFind(key);
        if (text == m_texts.cend())
            text = m_texts.insert(key, convert(conversion, code, second));
        return *text;
    });
}

QString RollISOText(const TRKRoll& roll)
{
    return ISOToText(roll.ISO);
}
