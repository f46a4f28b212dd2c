/*
 * Builds a tab-separated text of the current roll and its frames for the clipboard.
 * RollClipboardText writes the roll table's current row, then every frame row from the frame
 * table's current row to the end. Each row passes through lineOf in the fixed field orders below.
 * valueText turns each value into text according to its column kind, and dates use
 * ClipboardDateText in the locale's short format. The result is empty when either table is closed
 * or empty, or when no roll is current.
 */
#include "exchange/RollClipboard.h"

#include "db/Columns.h"
#include "db/Table.h"

#include <QDate>
#include <QLocale>

namespace {

// The field orders of the text, which spreadsheets made from it rely on.
constexpr RollColumn kRollFields[] = {RollColumn::RollNumber, RollColumn::Photographer, RollColumn::ISO,
                                      RollColumn::CameraType, RollColumn::Comment,      RollColumn::Date};
constexpr FrameColumn kFrameFields[] = {
    FrameColumn::FrameNumber,  FrameColumn::ShutterSpeed,      FrameColumn::Aperture,
    FrameColumn::Focal,        FrameColumn::FlashType,         FrameColumn::Date,
    FrameColumn::Comment,      FrameColumn::PictureFileName,   FrameColumn::Lens,
    FrameColumn::MaxAperture,  FrameColumn::ExposureMode,      FrameColumn::MeterMode,
    FrameColumn::ExposureValueDiff, FrameColumn::ExposureComp, FrameColumn::FlashMode,
    FrameColumn::FlashComp};

QString valueText(const QVariant& value, ColumnKind kind)
{
    // A null value gives an empty field, so the columns stay aligned.
    if (value.isNull())
        return {};
    if (kind == ColumnKind::Date) {
        if (value.typeId() == QMetaType::QDateTime)
            return ClipboardDateText(value.toDateTime());
        if (value.typeId() == QMetaType::QDate)
            return ClipboardDateText(value.toDate().startOfDay());
        // A date stored as text is parsed as ISO; text that does not parse is copied unchanged.
        const QDate day = QDate::fromString(value.toString(), Qt::ISODate);
        return day.isValid() ? ClipboardDateText(day.startOfDay()) : value.toString();
    }
    if (kind == ColumnKind::Integer)
        return QString::number(value.toLongLong());
    return value.toString();
}

// One row of a table: the current row as shown (its row buffer while it is edited), any
// other row as stored.
template <class TColumn, size_t N>
QString lineOf(DbTable& table, int row, const TColumn (&columns)[N])
{
    QString line;
    for (size_t i = 0; i < N; ++i) {
        const QString name = QString(ColumnName(columns[i]));
        const int column = table.columnIndex(name);
        // The current row is read through field(), so edits not yet posted are copied too.
        const QVariant value = row == table.recNo() ? table.field(name).value() : table.value(row, column);
        if (i > 0)
            line += QLatin1Char('\t');
        line += valueText(value, table.columnKind(column));
    }
    // Every line ends with CRLF, the last one included.
    return line + QStringLiteral("\r\n");
}

}  // namespace

QString ClipboardDateText(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return {};
    const QLocale locale;
    QString text = locale.toString(dateTime.date(), QLocale::ShortFormat);
    // A time of exactly midnight is left out, so date-only values show the date alone.
    if (dateTime.time() != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(dateTime.time(), QLocale::ShortFormat);
    return text;
}

QString RollClipboardText(DbTable& rolls, DbTable& frames)
{
    // A negative recNo means the roll table has no current row.
    if (!rolls.isOpen() || !frames.isOpen() || rolls.isEmpty() || frames.isEmpty() || rolls.recNo() < 0)
        return {};
    QString text = lineOf(rolls, rolls.recNo(), kRollFields);
    // A negative frame recNo starts the frames at row 0.
    for (int row = qMax(0, frames.recNo()); row < frames.rowCount(); ++row)
        text += lineOf(frames, row, kFrameFields);
    return text;
}
