/*
 * Supplies the roll list's columns to TableModel, one translatable entry per Rolls column in
 * stored order, and converts between Rolls columns and list sections, which are the stored
 * positions themselves.
 */
#include "RollsModel.h"

#include "model/Texts.h"

namespace {

// The roll list, one column per column of Rolls, in order.
QList<TableModel::ListColumn> rollList()
{
    // Entries must follow the stored column order, since a section is taken as the column's
    // position.
    return {
        {ColumnName(RollColumn::RollNumber), QT_TRANSLATE_NOOP("Rollkeeper", "Roll"), 45, Qt::AlignLeft, 0, {"9999"}},
        {ColumnName(RollColumn::Photographer), QT_TRANSLATE_NOOP("Rollkeeper", "Photographer"), 76},
        {ColumnName(RollColumn::CameraType), QT_TRANSLATE_NOOP("Rollkeeper", "Camera type"), 71, Qt::AlignLeft, 0, {rktext::CameraF100}},
        {ColumnName(RollColumn::ISO), QT_TRANSLATE_NOOP("Rollkeeper", "ISO"), 69, Qt::AlignLeft, 0, {"6400", rktext::Unknown}},
        {ColumnName(RollColumn::Comment), QT_TRANSLATE_NOOP("Rollkeeper", "Comment"), 668},
        {ColumnName(RollColumn::Date), QT_TRANSLATE_NOOP("Rollkeeper", "Date"), 66, Qt::AlignLeft, 0, {}, true},
    };
}

}  // namespace

RollsModel::RollsModel(DbTable& rolls, QObject* parent) : TableModel(rolls, rollList(), parent)
{
    Q_ASSERT(columnCount() == kRollColumnCount);
}

int RollsModel::section(RollColumn column)
{
    return ColumnPosition(column);
}

RollColumn RollsModel::column(int section)
{
    // The inverse of section() only while each RollColumn's value equals its stored position.
    return static_cast<RollColumn>(section);
}
