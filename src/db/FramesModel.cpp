/*
 * Supplies the frame list's columns to TableModel and converts between Frames columns and list
 * sections. frameList builds one entry per stored column after RollNumber, each with a caption
 * marked for translation, and the constructor hands them to TableModel. section and column convert
 * with an offset of one, because RollNumber, the first stored column, is left out.
 */
#include "FramesModel.h"

#include "model/Texts.h"

namespace {

// The frame list, one column per column of Frames after RollNumber, in order.
QList<TableModel::ListColumn> frameList()
{
    using rktext::ExposureModes;
    using rktext::FlashModes;
    using rktext::MeterModes;
    constexpr Qt::Alignment left = Qt::AlignLeft;
    constexpr Qt::Alignment right = Qt::AlignRight;
    // The entries must stay in the order of the Frames columns: section() and column() find an
    // entry by the column's stored position minus one, not by its name.
    return {
        {ColumnName(FrameColumn::FrameNumber), QT_TRANSLATE_NOOP("Rollkeeper", "Frame"), 45, left, 30, {"36"}},
        {ColumnName(FrameColumn::ShutterSpeed), QT_TRANSLATE_NOOP("Rollkeeper", "Shutter speed"), 78, left, 0,
         {"1/8000", "BULB"}},
        {ColumnName(FrameColumn::Aperture), QT_TRANSLATE_NOOP("Rollkeeper", "Aperture"), 52, left, 0, {"f22", "f5.6"}},
        {ColumnName(FrameColumn::Lens), QT_TRANSLATE_NOOP("Rollkeeper", "Lens"), 40, left, 0, {"80-200mm"}},
        {ColumnName(FrameColumn::Focal), QT_TRANSLATE_NOOP("Rollkeeper", "Focal"), 38, left, 0, {"200"}},
        {ColumnName(FrameColumn::MaxAperture), QT_TRANSLATE_NOOP("Rollkeeper", "Max Aperture"), 75, left, 0,
         {"f3.5-f4.5"}},
        {ColumnName(FrameColumn::ExposureMode), QT_TRANSLATE_NOOP("Rollkeeper", "Exposure mode"), 85, left, 0,
         {ExposureModes[1], ExposureModes[2], ExposureModes[3], ExposureModes[4]}},
        {ColumnName(FrameColumn::MeterMode), QT_TRANSLATE_NOOP("Rollkeeper", "Meter mode"), 68, left, 0,
         {MeterModes[1], MeterModes[2], MeterModes[3]}},
        {ColumnName(FrameColumn::ExposureValueDiff), QT_TRANSLATE_NOOP("Rollkeeper", "Exposure value diff."), 50,
         right, 0, {"-2.0", "+0.3"}},
        {ColumnName(FrameColumn::ExposureComp), QT_TRANSLATE_NOOP("Rollkeeper", "Exposure comp."), 50, right, 0,
         {"-1.7", "+0.3"}},
        {ColumnName(FrameColumn::FlashType), QT_TRANSLATE_NOOP("Rollkeeper", "Flash type"), 60, left, 0,
         {rktext::FlashTypeOff, rktext::FlashTypeNonTTL, rktext::FlashTypeTTL, rktext::Unknown}},
        {ColumnName(FrameColumn::FlashMode), QT_TRANSLATE_NOOP("Rollkeeper", "Flash mode"), 66, left, 0,
         {FlashModes[1], FlashModes[2], FlashModes[3], FlashModes[4], FlashModes[5]}},
        {ColumnName(FrameColumn::FlashComp), QT_TRANSLATE_NOOP("Rollkeeper", "Flash comp."), 69, right, 0,
         {"-3.0", "+1.0"}},
        {ColumnName(FrameColumn::Date), QT_TRANSLATE_NOOP("Rollkeeper", "Date"), 66, left, 0, {}, true},
        {ColumnName(FrameColumn::Comment), QT_TRANSLATE_NOOP("Rollkeeper", "Comment"), 80},
        {ColumnName(FrameColumn::PictureFileName), QT_TRANSLATE_NOOP("Rollkeeper", "Picture"), 72},
    };
}

}  // namespace

FramesModel::FramesModel(DbTable& frames, QObject* parent) : TableModel(frames, frameList(), parent)
{
    // Holds the list to one entry per Frames column but RollNumber; a column added to Frames
    // without an entry here fails this check in debug builds, where Q_ASSERT is active.
    Q_ASSERT(columnCount() == kFrameColumnCount - 1);
}

int FramesModel::section(FrameColumn column)
{
    // For example, a column at stored position 3 is section 2, and RollNumber at position 0 gives
    // -1.
    return ColumnPosition(column) - 1;
}

FrameColumn FramesModel::column(int section)
{
    // The inverse of section() only while each FrameColumn's value equals its stored position;
    // section 0 gives the value 1, the column after RollNumber.
    return static_cast<FrameColumn>(section + 1);
}
