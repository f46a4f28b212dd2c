/*
 * Presents a decoded roll set in one of two forms. The JSON form is one object with arrays of
 * rolls and frames, each field under its own name. The text form has a count line, then a heading
 * and a column-aligned frame table for each roll, then, under their own heading, frames whose roll
 * number matches no roll. Both forms show dates through DateJson, so the two agree.
 */
#include "cli/commands/RollSetOutput.h"
#include "cli/CliTexts.h"

#include "model/ColumnTexts.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <set>

namespace cli {
namespace {

QJsonValue DateJson(const QDateTime& date)
{
    // A null date becomes JSON null, which DateText turns into an empty string. A time of exactly
    // 00:00:00 is shown as the day only, while 00:00:01 keeps its time, so a date taken at
    // midnight looks like one with no time.
    if (date.isNull())
        return QJsonValue::Null;
    const bool dayOnly = date.time() == QTime(0, 0);
    return date.toString(dayOnly ? QStringLiteral("yyyy-MM-dd")
                                 : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QJsonObject RollJson(const TRKRoll& roll)
{
    return QJsonObject{
        {QStringLiteral("RollNumber"), roll.RollNumber},
        {QStringLiteral("ISO"), roll.ISO},
        {QStringLiteral("Photographer"), roll.Photographer},
        {QStringLiteral("CameraType"), roll.CameraType},
        {QStringLiteral("Comment"), roll.Comment},
        {QStringLiteral("Date"), DateJson(roll.Date)},
    };
}

QJsonObject FrameJson(const TRKFrame& frame)
{
    return QJsonObject{
        {QStringLiteral("RecordingMode"), frame.RecordingMode},
        {QStringLiteral("RollNumber"), frame.RollNumber},
        {QStringLiteral("FrameNumber"), frame.FrameNumber},
        {QStringLiteral("ShutterSpeed"), frame.ShutterSpeed},
        {QStringLiteral("Aperture"), frame.Aperture},
        {QStringLiteral("Focal"), frame.Focal},
        {QStringLiteral("FlashType"), frame.FlashType},
        {QStringLiteral("LensMinFocal"), frame.LensMinFocal},
        {QStringLiteral("LensMaxFocal"), frame.LensMaxFocal},
        {QStringLiteral("MaxApertureAtMin"), frame.MaxApertureAtMin},
        {QStringLiteral("MaxApertureAtMax"), frame.MaxApertureAtMax},
        {QStringLiteral("ExposureValueDiff"), frame.ExposureValueDiff},
        {QStringLiteral("ExposureComp"), frame.ExposureComp},
        {QStringLiteral("FlashComp"), frame.FlashComp},
        {QStringLiteral("ExposureMode"), frame.ExposureMode},
        {QStringLiteral("MeterMode"), frame.MeterMode},
        {QStringLiteral("FlashMode"), frame.FlashMode},
        {QStringLiteral("MultipleExposure"), frame.MultipleExposure},
        {QStringLiteral("Comment"), frame.Comment},
        {QStringLiteral("Date"), DateJson(frame.Date)},
    };
}

QString DateText(const QDateTime& date)
{
    const QJsonValue value = DateJson(date);
    return value.isNull() ? QString() : value.toString();
}

// One frame table, columns as wide as their widest cell.
void PrintFrames(const QList<const TRKFrame*>& frames, CliContext& context)
{
    // Row 0 holds the headings, so the widths cover them too; each frame row lists its cells in
    // the order of FrameTableHeadings.
    QList<QStringList> rows(1);
    for (const char* heading : text::FrameTableHeadings)
        rows.first() << RKText(heading);
    for (const TRKFrame* frame : frames) {
        const FrameRowTexts texts = FrameColumnTexts(*frame);
        rows.append({QString::number(frame->FrameNumber), texts.ShutterSpeed, texts.Aperture,
                     texts.Focal, texts.Lens, texts.MaxAperture, texts.ExposureMode,
                     texts.MeterMode, texts.ExposureValueDiff, texts.ExposureComp,
                     texts.FlashType, texts.FlashMode, texts.FlashComp,
                     frame->MultipleExposure ? RKText(text::Yes) : QString()});
    }
    // The heading row sets how many widths there are, so each frame row needs no more cells than
    // there are headings.
    QList<qsizetype> widths(rows.first().size(), 0);
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += row[i].leftJustified(widths[i] + 2);
        context.out << "  " << line.trimmed() << "\n";
    }
}

}  // namespace

QJsonObject rollSetJson(const TRKRollSet& rollSet)
{
    QJsonArray rolls;
    for (const TRKRoll& roll : rollSet.Rolls)
        rolls.append(RollJson(roll));
    QJsonArray frames;
    for (const TRKFrame& frame : rollSet.Frames)
        frames.append(FrameJson(frame));
    return QJsonObject{{QStringLiteral("rolls"), rolls}, {QStringLiteral("frames"), frames}};
}

void printRollSet(const TRKRollSet& rollSet, CliContext& context)
{
    // Singular or plural texts are picked by count: 1 roll gives OneRoll, while 0 or 2 give Rolls.
    context.out << RKText(rollSet.Rolls.size() == 1 ? text::OneRoll : text::Rolls).arg(rollSet.Rolls.size())
                << RKText(rollSet.Frames.size() == 1 ? text::OneFrame : text::Frames).arg(rollSet.Frames.size())
                << "\n";
    // Roll numbers that have been printed, used afterwards to find frames that belong to none of
    // the rolls.
    std::set<int32_t> listed;
    for (const TRKRoll& roll : rollSet.Rolls) {
        listed.insert(roll.RollNumber);
        QStringList parts{RKText(text::RollHeading).arg(roll.RollNumber),
                          RKText(text::ISOHeading).arg(RollISOText(roll)), roll.CameraType,
                          roll.Photographer, DateText(roll.Date)};
        if (!roll.Comment.isEmpty())
            parts << roll.Comment;
        // Empty parts, such as a missing camera type or a null date, are dropped so the heading
        // has no doubled gaps.
        parts.removeAll(QString());
        context.out << "\n" << parts.join(QStringLiteral("  ")) << "\n";
        QList<const TRKFrame*> frames;
        // Frames are matched to each roll by number, scanning all frames for every roll; a roll
        // number that appears twice prints its frames under both.
        for (const TRKFrame& frame : rollSet.Frames)
            if (frame.RollNumber == roll.RollNumber)
                frames.append(&frame);
        if (frames.isEmpty())
            context.out << "  " << RKText(text::NoFrames) << "\n";
        else
            PrintFrames(frames, context);
    }
    // Frames whose RollNumber matches no roll would otherwise never be printed, so they go in one
    // table at the end.
    QList<const TRKFrame*> orphans;
    for (const TRKFrame& frame : rollSet.Frames)
        if (!listed.count(frame.RollNumber))
            orphans.append(&frame);
    if (!orphans.isEmpty()) {
        context.out << "\n" << RKText(text::FramesOfNoRoll) << "\n";
        PrintFrames(orphans, context);
    }
}

}  // namespace cli
