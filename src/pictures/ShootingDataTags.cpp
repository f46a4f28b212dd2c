// A frame's shooting data as Exif and XMP items.

#include "pictures/Exiv2Support.h"
#include "pictures/ShootingValues.h"

#include "model/Texts.h"

#include <QRegularExpression>

#include <mutex>

namespace {

// Written as Exif.Image.Make for every frame, whichever camera the roll names.
constexpr char kMake[] = "Nikon";
// The start of the IPTC digital source type term; positiveFilm or negativeFilm is appended to it.
constexpr char kDigitalSource[] = "http://cv.iptc.org/newscodes/digitalsourcetype/";

// Exif's unsigned rational, used for exposure time, f-number, focal length and the lens parts.
Exiv2::URational Unsigned(const Fraction& value)
{
    return {uint32_t(value.Numerator), uint32_t(value.Denominator)};
}

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// A roll whose comment names slides ("Slide", "reversal", "E-6", "Dia", ...) was positive
// film; any other, negative. The database keeps no film type of its own.
bool IsSlideRoll(const StoredRoll& roll)
{
    // Compiled once. The word boundaries keep it to whole words, so "Slide film" and "E6" match
    // while "diary" does not.
    static const QRegularExpression slide(
        QStringLiteral("\\b(slides?|reversal|transparenc(y|ies)|positive|E-?6|dia(film|s)?)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return slide.match(roll.Comment).hasMatch();
}

// "24-85mm f/3.5-4.5", "50mm f/1.4", or the focal range alone.
std::string LensModel(const FocalRange& lens, const std::optional<ApertureRange>& apertures)
{
    // The second end is added only when it differs from the first by Fraction equality. Without
    // parsed apertures the text ends at "mm".
    auto focal = [](const Fraction& value) { return DecimalText(value); };
    QString model = focal(lens.Shortest);
    if (!(lens.Shortest == lens.Longest))
        model += u'-' + focal(lens.Longest);
    model += QLatin1StringView("mm");
    if (apertures) {
        model += QLatin1StringView(" f/") + DecimalText(apertures->AtShortest);
        if (!(apertures->AtShortest == apertures->AtLongest))
            model += u'-' + DecimalText(apertures->AtLongest);
    }
    return Utf8(model);
}

class Builder
{
public:
    ShootingMetadata result;

    // Puts the number of a stored text through `put`, or names the text as left out.
    // An empty text holds nothing to convert.
    template <typename Value, typename Put>
    void convert(const char* column, const QString& text, const std::optional<Value>& value, Put put)
    {
        // An unparsed text is named with its column, such as ShutterSpeed "1/3x".
        if (text.isEmpty())
            return;
        if (value)
            put(*value);
        else
            result.LeftOut << QStringLiteral("%1 \"%2\"").arg(QLatin1StringView(column), text);
    }
};

}  // namespace

// One mutex for the process, built on first use. It is recursive, so a thread that holds it may
// take it again.
std::recursive_mutex& Exiv2Lock()
{
    static std::recursive_mutex lock;
    return lock;
}

void PrepareExiv2()
{
    static std::once_flag once;
    // Runs once per process: exiv2's log is muted, the XMP parser is set up, and the namespace is
    // registered before any key with kAnalogExifPrefix is built.
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
        Exiv2::XmpProperties::registerNs(kAnalogExifNamespace, kAnalogExifPrefix);
    });
}

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// Exif items are set first, then copied into XMP, then the XMP-only items are added. The copy must
// follow the last Exif item, and the date and lens lines must follow the copy so they replace or
// extend what it made.
ShootingMetadata ShootingMetadataOf(const StoredRoll& roll, const StoredFrame& frame)
{
    PrepareExiv2();
    Builder b;
    Exiv2::ExifData& exif = b.result.Exif;
    exif["Exif.Image.Make"] = kMake;
    // A roll imported from another camera's file names that camera.
    exif["Exif.Image.Model"] = roll.CameraType.isEmpty() ? std::string(rktext::CameraF100) : Utf8(roll.CameraType);

    // Each tag is written only when its stored text parses. ISO comes from the roll and the rest
    // from the frame.
    b.convert("ShutterSpeed", frame.ShutterSpeed, ExposureTimeOfText(frame.ShutterSpeed),
              [&](const Fraction& v) { exif["Exif.Photo.ExposureTime"] = Unsigned(v); });
    b.convert("Aperture", frame.Aperture, FNumberOfText(frame.Aperture),
              [&](const Fraction& v) { exif["Exif.Photo.FNumber"] = Unsigned(v); });
    b.convert("Focal", frame.Focal, FocalLengthOfText(frame.Focal),
              [&](const Fraction& v) { exif["Exif.Photo.FocalLength"] = Unsigned(v); });
    b.convert("ISO", roll.ISO, ISOOfText(roll.ISO),
              [&](int v) { exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(v); });
    // A simple record stores "ME" alone: a multiple exposure, in no known mode.
    if (frame.ExposureMode != RKText(rktext::MultipleExposure))
        b.convert("ExposureMode", frame.ExposureMode, ExposureProgramOfText(frame.ExposureMode),
                  [&](int v) { exif["Exif.Photo.ExposureProgram"] = uint16_t(v); });
    b.convert("MeterMode", frame.MeterMode, MeteringModeOfText(frame.MeterMode),
              [&](int v) { exif["Exif.Photo.MeteringMode"] = uint16_t(v); });
    b.convert("ExposureComp", frame.ExposureComp, ExposureBiasOfText(frame.ExposureComp),
              [&](const Fraction& v) { exif["Exif.Photo.ExposureBiasValue"] = Exiv2::Rational(v.Numerator, v.Denominator); });
    b.convert("FlashType", frame.FlashType, FlashOfTexts(frame.FlashType, frame.FlashMode),
              [&](int v) { exif["Exif.Photo.Flash"] = uint16_t(v); });

    const std::optional<FocalRange> lens = LensOfText(frame.Lens);
    const std::optional<ApertureRange> apertures = MaxApertureOfText(frame.MaxAperture);
    // The four parts are the shortest and longest focal length, then the maximum aperture at each.
    // The model text is added in the same step, so both exist exactly when the lens parsed.
    b.convert("Lens", frame.Lens, lens, [&](const FocalRange& range) {
        // Unknown maximum apertures are 0/0, as Exif writes an unknown part.
        Exiv2::URationalValue specification;
        specification.value_ = {Unsigned(range.Shortest), Unsigned(range.Longest),
                                apertures ? Unsigned(apertures->AtShortest) : Exiv2::URational(0, 0),
                                apertures ? Unsigned(apertures->AtLongest) : Exiv2::URational(0, 0)};
        exif.add(Exiv2::ExifKey("Exif.Photo.LensSpecification"), &specification);
        exif["Exif.Photo.LensModel"] = LensModel(range, apertures);
    });
    // MaxAperture has no convert of its own, so a text that does not parse is named here.
    if (!frame.MaxAperture.isEmpty() && !apertures)
        b.result.LeftOut << QStringLiteral("MaxAperture \"%1\"").arg(frame.MaxAperture);

    // The day taken; the scan's own DateTimeDigitized is another item and stays.
    if (frame.Date.isValid())
        exif["Exif.Photo.DateTimeOriginal"] = Utf8(frame.Date.toString(QStringLiteral("yyyy:MM:dd 00:00:00")));
    if (!frame.Comment.isEmpty()) {
        // The charset= prefix makes exiv2 store the comment as Unicode text.
        const Exiv2::CommentValue comment("charset=Unicode " + Utf8(frame.Comment));
        exif.add(Exiv2::ExifKey("Exif.Photo.UserComment"), &comment);
    }

    Exiv2::XmpData& xmp = b.result.Xmp;
    Exiv2::copyExifToXmp(exif, xmp);
    // XMP can say a day without a time of day, which is all the database knows.
    if (frame.Date.isValid()) {
        // ISODate gives the day alone, replacing the midnight date-time that the copy made from
        // Exif.
        xmp["Xmp.exif.DateTimeOriginal"] = Utf8(frame.Date.toString(Qt::ISODate));
        xmp["Xmp.photoshop.DateCreated"] = Utf8(frame.Date.toString(Qt::ISODate));
    }
    // The lens, which the conversion leaves out, where photo programs look for it.
    const auto lensModel = exif.findKey(Exiv2::ExifKey("Exif.Photo.LensModel"));
    // Found only when the lens parsed. LensSpecification was added in that same step, so its
    // lookup finds it, and each of its four rationals is read as text into an ordered XMP array.
    if (lensModel != exif.end()) {
        xmp["Xmp.aux.Lens"] = lensModel->toString();
        xmp["Xmp.exifEX.LensModel"] = lensModel->toString();
        Exiv2::XmpArrayValue specification(Exiv2::xmpSeq);
        const auto parts = exif.findKey(Exiv2::ExifKey("Exif.Photo.LensSpecification"));
        for (long i = 0; i < parts->count(); ++i)
            specification.read(parts->value().toString(i));
        xmp.add(Exiv2::XmpKey("Xmp.exifEX.LensSpecification"), &specification);
    }
    // Flash compensation has only an XMP item, so it is set after the copy and never reaches Exif.
    b.convert("FlashComp", frame.FlashComp, ExposureBiasOfText(frame.FlashComp), [&](const Fraction& v) {
        xmp["Xmp.aux.FlashCompensation"] = Exiv2::Rational(v.Numerator, v.Denominator);
    });
    const std::string analog = std::string("Xmp.") + kAnalogExifPrefix + '.';
    // The roll and frame numbers are always written, as decimal text under the registered prefix.
    xmp[analog + "RollId"] = std::to_string(frame.RollNumber);
    xmp[analog + "ExposureNumber"] = std::to_string(frame.FrameNumber);
    if (!roll.Comment.isEmpty())
        xmp[analog + "RollComment"] = Utf8(roll.Comment);
    xmp["Xmp.iptcExt.DigitalSourceType"] =
        std::string(kDigitalSource) + (IsSlideRoll(roll) ? "positiveFilm" : "negativeFilm");
    return b.result;
}

ShootingDataTags ShootingDataTagsOf(const StoredRoll& roll, const StoredFrame& frame)
{
    ShootingDataTags tags;
    // The lock covers both building and printing, since both call exiv2.
    const std::lock_guard held(Exiv2Lock());
    try {
        const ShootingMetadata metadata = ShootingMetadataOf(roll, frame);
        for (const Exiv2::Exifdatum& datum : metadata.Exif)
            tags.Tags << PictureTag{FromStd(datum.key()), FromStd(datum.print(&metadata.Exif))};
        for (const Exiv2::Xmpdatum& datum : metadata.Xmp)
            tags.Tags << PictureTag{FromStd(datum.key()), FromStd(datum.print())};
        tags.LeftOut = metadata.LeftOut;
    } catch (const Exiv2::AnyError& error) {
        // An exiv2 error keeps the tags listed before it and adds its message. The builder's own
        // LeftOut entries are then not copied.
        tags.LeftOut << FromStd(error.what());
    }
    return tags;
}
