#include "FramesModel.h"

namespace {

// The frame list, one column per column of Frames after RollNumber, in order.
QList<TableModel::ListColumn> frameList()
{
    return {
        {ColumnName(FrameColumn::FrameNumber), QT_TRANSLATE_NOOP("Rollkeeper", "Frame"), 45, Qt::AlignLeft, 30},
        {ColumnName(FrameColumn::ShutterSpeed), QT_TRANSLATE_NOOP("Rollkeeper", "Shutter speed"), 78},
        {ColumnName(FrameColumn::Aperture), QT_TRANSLATE_NOOP("Rollkeeper", "Aperture"), 52},
        {ColumnName(FrameColumn::Lens), QT_TRANSLATE_NOOP("Rollkeeper", "Lens"), 40},
        {ColumnName(FrameColumn::Focal), QT_TRANSLATE_NOOP("Rollkeeper", "Focal"), 38},
        {ColumnName(FrameColumn::MaxAperture), QT_TRANSLATE_NOOP("Rollkeeper", "Max Aperture"), 75},
        {ColumnName(FrameColumn::ExposureMode), QT_TRANSLATE_NOOP("Rollkeeper", "Exposure mode"), 85},
        {ColumnName(FrameColumn::MeterMode), QT_TRANSLATE_NOOP("Rollkeeper", "Meter mode"), 68},
        {ColumnName(FrameColumn::ExposureValueDiff), QT_TRANSLATE_NOOP("Rollkeeper", "Exposure value diff."), 50,
         Qt::AlignRight},
        {ColumnName(FrameColumn::ExposureComp), QT_TRANSLATE_NOOP("Rollkeeper", "Exposure comp."), 50, Qt::AlignRight},
        {ColumnName(FrameColumn::FlashType), QT_TRANSLATE_NOOP("Rollkeeper", "Flash type"), 60},
        {ColumnName(FrameColumn::FlashMode), QT_TRANSLATE_NOOP("Rollkeeper", "Flash mode"), 66},
        {ColumnName(FrameColumn::FlashComp), QT_TRANSLATE_NOOP("Rollkeeper", "Flash comp."), 69, Qt::AlignRight},
        {ColumnName(FrameColumn::Date), QT_TRANSLATE_NOOP("Rollkeeper", "Date"), 66},
        {ColumnName(FrameColumn::Comment), QT_TRANSLATE_NOOP("Rollkeeper", "Comment"), 80},
        {ColumnName(FrameColumn::PictureFileName), QT_TRANSLATE_NOOP("Rollkeeper", "Picture"), 72},
    };
}

}  // namespace

FramesModel::FramesModel(DbTable& frames, QObject* parent) : TableModel(frames, frameList(), parent)
{
    Q_ASSERT(columnCount() == kFrameColumnCount - 1);
}

int FramesModel::section(FrameColumn column)
{
    return ColumnPosition(column) - 1;
}

FrameColumn FramesModel::column(int section)
{
    return static_cast<FrameColumn>(section + 1);
}
