// PhotoSecretary files as PhotoSecretary reads them: a roll line, then one TAB-separated
// line of 17 fields per frame, in PhotoSecretary's own words ("Multi", "Aperture
// priority auto", "250" for 1/250). The date, time and comment fields stay empty.

#include "exchange/ExchangeTexts.h"
#include "exchange/ExportRolls.h"
#include "exchange/WriterSupport.h"

namespace {

// The separator between fields, and between the roll line's three fields.
const QString Tab = QStringLiteral("\t");

// The mark that exposure-mode texts carry for a multiple exposure; modeForm removes it and
// multipleExposureForm looks for it.
QString multipleExposureSuffix()
{
    return QStringLiteral(" + ") + RKText(rktext::MultipleExposure);
}

QString shutterForm(const QString& text)
{
    // Only the first "1/" (in any case) is removed, then the first inch mark becomes "s": 1/250
    // gives 250, and 2" gives 2s.
    return ReplaceFirst(ReplaceFirst(text, QStringLiteral("1/"), QString(), Qt::CaseInsensitive),
                        QStringLiteral("\""), QStringLiteral("s"));
}

QString apertureForm(QString text)
{
    // f2.8-4 gives F2.8 - 4.
    text.replace(QLatin1Char('f'), QLatin1Char('F'));
    text.replace(QStringLiteral("-"), QStringLiteral(" - "));
    return text;
}

QString focalForm(QString focal, QString lens)
{
    // Prime is judged before "mm" is removed, because the Prime text is compared as it stands.
    const bool prime = focal == RKText(rktext::Prime);
    focal.remove(QStringLiteral("mm"), Qt::CaseInsensitive);
    lens.remove(QStringLiteral("mm"), Qt::CaseInsensitive);
    // Focal 50mm with lens 28-80mm gives "50 (28-80)". A prime, or a focal length equal to the
    // lens, writes the lens alone.
    if (!prime && focal != lens)
        return focal + QStringLiteral(" (") + lens + QStringLiteral(")");
    return lens;
}

QString meteringForm(const QString& text)
{
    if (text == RKText(rktext::MeterModes[1]))
        return QStringLiteral("Multi");
    if (text == RKText(rktext::MeterModes[3]))
        return QStringLiteral("Spot");
    // The bare text "Center" is also taken as centre-weighted; any unmatched text passes through
    // unchanged.
    if (text == RKText(rktext::MeterModes[2]) || text == QLatin1String("Center"))
        return RKText(rktext::CenterWeighted);
    return text;
}

QString modeForm(QString text)
{
    // The multiple-exposure mark is removed first, so "Program + mark" is written as Program. The
    // mark itself goes to the separate On/Off field.
    text.remove(multipleExposureSuffix(), Qt::CaseInsensitive);
    if (text == RKText(rktext::ExposureModes[1]))
        return QStringLiteral("Program");
    if (text == RKText(rktext::ExposureModes[2]))
        return QStringLiteral("Aperture priority auto");
    if (text == RKText(rktext::ExposureModes[4]))
        return QStringLiteral("Manual");
    return text;
}

QString flashModeForm(const QString& text)
{
    // An empty flash mode is written as Normal, the same as FlashModes[1].
    if (text.isEmpty() || text == RKText(rktext::FlashModes[1]))
        return QStringLiteral("Normal");
    return text;
}

QString compensationForm(const QString& text)
{
    // Empty compensation becomes 0.0, and only the first comma becomes a point: -0,7 gives -0.7.
    if (text.isEmpty())
        return QStringLiteral("0.0");
    return ReplaceFirst(text, QStringLiteral(","), QStringLiteral("."));
}

QString flashTypeForm(const QString& text)
{
    if (text.compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Off");
    return text;
}

// A simple frame of a multiple exposure holds "ME" alone.
QString multipleExposureForm(const QString& exposureMode)
{
    // A frame whose mode is the mark alone also counts as a multiple exposure.
    const bool multiple = exposureMode.contains(multipleExposureSuffix())
                          || exposureMode == RKText(rktext::MultipleExposure);
    return multiple ? QStringLiteral("On") : QStringLiteral("Off");
}

QString frameLine(const TExportFrame& frame)
{
    // The order of the fields is the order PhotoSecretary reads them in.
    const QStringList fields{
        QString::number(frame.FrameNumber),
        shutterForm(frame.ShutterSpeed),
        apertureForm(frame.Aperture),
        focalForm(frame.Focal, frame.Lens),
        apertureForm(frame.MaxAperture),
        meteringForm(frame.MeterMode),
        modeForm(frame.ExposureMode),
        flashModeForm(frame.FlashMode),
        compensationForm(frame.ExposureComp),
        compensationForm(frame.ExposureValueDiff),
        compensationForm(frame.FlashComp),
        flashTypeForm(frame.FlashType),
        multipleExposureForm(frame.ExposureMode),
    };
    // Date, time, a third field and the comment stay empty: 16 TABs in every line.
    return fields.join(Tab) + Tab.repeated(4);
}

}  // namespace

QString PhotoSecretaryFileText(const TExportRoll& roll, const QList<TExportFrame>& frames)
{
    // A TAB in the comment would make the roll line unreadable as one.
    QString comment = SingleLine(roll.Comment);
    comment.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // The empty second field leaves the comment after the second TAB, which is where the reader
    // looks for it.
    QString text = roll.ISO + Tab + Tab + comment.trimmed() + CrLf;
    for (const TExportFrame& frame : frames)
        text += frameLine(frame) + CrLf;
    return text;
}

// The roll and frame columns whose texts this format carries.
WrittenTexts PhotoSecretaryWrittenTexts()
{
    // The frame comment field stays empty in this format.
    return {{RollColumn::ISO, RollColumn::Comment},
            {FrameColumn::ShutterSpeed, FrameColumn::Aperture, FrameColumn::Focal,
             FrameColumn::Lens, FrameColumn::MaxAperture, FrameColumn::MeterMode,
             FrameColumn::ExposureMode, FrameColumn::FlashMode, FrameColumn::ExposureComp,
             FrameColumn::ExposureValueDiff, FrameColumn::FlashComp, FrameColumn::FlashType}};
}
