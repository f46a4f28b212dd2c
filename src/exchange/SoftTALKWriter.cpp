// SoftTALK files as SoftTALK reads them: key lines, then one TAB-separated line per
// frame in SoftTALK's own words ("A Mode", "Centre Weighted", "TTL   Rear").

#include "exchange/ExchangeTexts.h"
#include "exchange/ExportRolls.h"
#include "exchange/WriterSupport.h"

namespace {

// Turns an exported roll and its frames into the text of a SoftTALK file, and lists which of their
// texts go into that file unchanged. SoftTALKFileText writes the key lines from the roll, then one
// line per frame, and only a roll whose camera type maps to code 4 gets frame lines with values,
// built by f100FrameLine from one form function per field. The form functions turn the database's
// words for exposure mode, metering and flash into SoftTALK's, and rewrite apertures,
// compensations and focal lengths in SoftTALK's notation, mostly behind a two-space indent.
// SoftTALKWrittenTexts makes the same choice by camera, so the export warns only about texts the
// file carries as they stand.
const QString Tab = QStringLiteral("\t");
const QString Indent = QStringLiteral("  ");

// The reverse of the reader's cameraName: a camera type equal to the text of one of the four
// cameras gets its code, and any other text, an empty one included, gets 0.
int cameraCode(const QString& cameraType)
{
    if (cameraType == RKText(rktext::CameraF90))
        return 1;
    if (cameraType == RKText(rktext::CameraF90X))
        return 2;
    if (cameraType == RKText(rktext::CameraF100))
        return 4;
    if (cameraType == RKText(rktext::CameraF5))
        return 8;
    return 0;
}

QString multipleExposureSuffix()
{
    return QStringLiteral(" + ") + RKText(rktext::MultipleExposure);
}

// "Unknown" in any case becomes SoftTALK's "-Unknown-". Otherwise every "f", in either case,
// becomes "f/", the first "-f" of a range gains spaces and the first comma becomes a point: "f2,8"
// gives "  f/2.8", and "F4-f5" gives "  f/4 - f/5".
QString apertureForm(const QString& text)
{
    if (text.compare(RKText(rktext::Unknown), Qt::CaseInsensitive) == 0)
        return QStringLiteral("-Unknown-");
    QString result = text;
    result.replace(QStringLiteral("f"), QStringLiteral("f/"), Qt::CaseInsensitive);
    result = ReplaceFirst(result, QStringLiteral("-f"), QStringLiteral(" - f"));
    result = ReplaceFirst(result, QStringLiteral(","), QStringLiteral("."));
    return Indent + result;
}

QString modeForm(const QString& text)
{
    // The multiple-exposure suffix is removed first, so a mode that carries it still matches one
    // of the four database modes; a mode that matches none is written as it stands, indented.
    const QString mode = ReplaceFirst(text, multipleExposureSuffix(), QString());
    const struct
    {
        const char* database;
        const char* softTALK;
    } modes[] = {
        {rktext::ExposureModes[1], "P Mode"},
        {rktext::ExposureModes[2], "A Mode"},
        {rktext::ExposureModes[3], "S Mode"},
        {rktext::ExposureModes[4], "M Mode"},
    };
    for (const auto& m : modes) {
        if (mode == RKText(m.database))
            return Indent + QString::fromLatin1(m.softTALK);
    }
    return Indent + mode;
}

QString meteringForm(const QString& text)
{
    // Only three meter modes have SoftTALK words, and the literal "Center" counts as
    // centre-weighted too; any other text, an empty one included, is written as the database's
    // Unknown text.
    if (text == RKText(rktext::MeterModes[1]))
        return Indent + QStringLiteral("Matrix");
    if (text == RKText(rktext::MeterModes[3]))
        return Indent + QStringLiteral("Spot");
    if (text == RKText(rktext::MeterModes[2]) || text == QLatin1String("Center"))
        return Indent + QStringLiteral("Centre Weighted");
    return Indent + RKText(rktext::Unknown);
}

QString compensationForm(const QString& text)
{
    // Drops the first plus sign and turns the first point into a comma: "+0.7" gives "0,7" and
    // "-1.0" gives "-1,0"; an empty value becomes "0,0". Unlike most fields, it gets no indent.
    const QString result =
        ReplaceFirst(ReplaceFirst(text, QStringLiteral("+"), QString()), QStringLiteral("."), QStringLiteral(","));
    return result.isEmpty() ? QStringLiteral("0,0") : result;
}

QString focalForm(const QString& focal, const QString& lens)
{
    // A prime lens, or a focal length equal to the lens, writes just the lens. Otherwise the focal
    // length used is followed by the lens in brackets, with "mm" put before its first hyphen:
    // focal "50mm" on lens "28-80mm" gives "  50mm (28mm-80mm)".
    if (focal == RKText(rktext::Prime))
        return Indent + lens;
    if (focal != lens)
        return Indent + focal + QStringLiteral(" (") + ReplaceFirst(lens, QStringLiteral("-"), QStringLiteral("mm-"))
               + QStringLiteral(")");
    return Indent + lens;
}

QString flashForm(const QString& type, const QString& mode)
{
    const QString off = RKText(rktext::FlashTypeOff);
    QString typePart = type;
    if (type == RKText(rktext::FlashTypeNonTTL))
        typePart = QStringLiteral("Non-TTL");
    else if (type == RKText(rktext::FlashTypeTTL))
        typePart = QStringLiteral("TTL");
    else if (type == RKText(rktext::Unknown))
        typePart = QStringLiteral("Unknown");
    else if (type == off || type.isEmpty())
        typePart = QStringLiteral("Off");
    // Only an "Off" type ends here, with no sync part. An empty type is also written as "Off" but
    // still gets the sync part, because this test looks at the type and not at typePart.
    if (type == off)
        return Indent + typePart;

    // syncParts[i] is SoftTALK's word for FlashModes[i]. The loop starts at 1, so entry 0 is never
    // used, and a mode that matches none is written as it stands. A TTL flash with FlashModes[3]
    // gives "  TTL   Rear".
    static const char* const syncParts[] = {"", "Normal", "Slow", "Rear", "Red-eye", "Red-eye & Slow"};
    QString syncPart = mode;
    for (size_t i = 1; i < rktext::FlashModes.size(); ++i) {
        if (mode == RKText(rktext::FlashModes[i]))
            syncPart = QString::fromLatin1(syncParts[i]);
    }
    return Indent + typePart + QStringLiteral("   ") + syncPart;
}

QString f100FrameLine(const TExportFrame& frame)
{
    // The comment is flattened because a line break would end the frame's line. The reader strips
    // the "(Multiexposure)" mark off its end again and sets MultipleExposure.
    QString comment = SingleLine(frame.Comment);
    if (frame.ExposureMode.contains(RKText(rktext::MultipleExposure)))
        comment += QStringLiteral("(Multiexposure)");
    // The order matches readF100Fields field for field, so a written file reads back into the same
    // columns.
    const QStringList fields{
        QString::number(frame.FrameNumber),
        Indent + frame.ShutterSpeed,
        apertureForm(frame.Aperture),
        modeForm(frame.ExposureMode),
        meteringForm(frame.MeterMode),
        compensationForm(frame.ExposureValueDiff),
        compensationForm(frame.ExposureComp),
        focalForm(frame.Focal, frame.Lens),
        apertureForm(frame.MaxAperture),
        flashForm(frame.FlashType, frame.FlashMode),
        compensationForm(frame.FlashComp),
        comment,
    };
    // Every field is followed by a TAB, and seven more end the line.
    return fields.join(Tab) + Tab.repeated(8);
}

}  // namespace

QString SoftTALKFileText(const TExportRoll& roll, const QList<TExportFrame>& frames)
{
    // Every line of the comment becomes a "comment=" line; the last one ends with an
    // extra CR, as SoftTALK writes it.
    QString comment = roll.Comment;
    // Every break becomes LF first, so that a CR LF does not turn into two lines. Each LF then
    // becomes CR LF and a new "comment=" key: "a\r\nb" gives "comment=a\r\ncomment=b", before the
    // final CR CR LF.
    comment.replace(CrLf, QStringLiteral("\n"));
    comment.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    comment.replace(QStringLiteral("\n"), CrLf + QStringLiteral("comment="));

    // The one code decides both the "camera=" line and what each frame line holds.
    const int camera = cameraCode(roll.CameraType);
    QString text = QStringLiteral("comment=") + comment + QStringLiteral("\r") + CrLf;
    text += QStringLiteral("separator=\t") + CrLf;
    text += QStringLiteral("filmno=") + QString::number(roll.RollNumber) + CrLf;
    text += QStringLiteral("frames=") + QString::number(frames.size()) + CrLf;
    text += QStringLiteral("camera=") + QString::number(camera) + CrLf;
    text += QStringLiteral("ISO=  ") + roll.ISO + CrLf;
    text += QStringLiteral("data=") + CrLf;
    // Only code 4 writes the frame's values. Codes 1 and 2 write the line "F90", code 8 writes
    // "F5", and any other code writes no frame line, so the file then holds only its key lines.
    for (const TExportFrame& frame : frames) {
        switch (camera) {
        case 4: text += f100FrameLine(frame) + CrLf; break;
        case 1:
        case 2: text += QStringLiteral("F90") + CrLf; break;
        case 8: text += QStringLiteral("F5") + CrLf; break;
        default: break;
        }
    }
    return text;
}

WrittenTexts SoftTALKWrittenTexts(const TExportRoll& roll)
{
    // The roll's comment and ISO are listed for every camera because they are written as given.
    WrittenTexts texts{{RollColumn::Comment, RollColumn::ISO}, {}};
    // Only F100 rolls get frame lines with values; the metering is always SoftTALK's word.
    if (cameraCode(roll.CameraType) == 4) {
        // The list follows f100FrameLine's order. The frame number is not listed, since it is
        // written as a number and not as a text.
        texts.Frame = {FrameColumn::ShutterSpeed, FrameColumn::Aperture,
                       FrameColumn::ExposureMode, FrameColumn::ExposureValueDiff,
                       FrameColumn::ExposureComp, FrameColumn::Focal,
                       FrameColumn::Lens,         FrameColumn::MaxAperture,
                       FrameColumn::FlashType,    FrameColumn::FlashMode,
                       FrameColumn::FlashComp,    FrameColumn::Comment};
    }
    return texts;
}
