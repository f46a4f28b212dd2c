// The CSV export: semicolon-separated lines, texts in double quotes, every value as the
// database holds it. Dates are written as YYYY-MM-DD: a locale's short form may drop the
// century, and a file for other programs should read the same on every machine.

#include "db/Columns.h"
#include "exchange/ExportRolls.h"
#include "exchange/WriterSupport.h"

namespace {

const QChar Separator = QLatin1Char(';');
const QChar Quote = QLatin1Char('"');

void appendQuoted(QString& out, const QString& text)
{
    out += Quote;
    if (text.contains(Quote)) {
        QString doubled = text;
        out += doubled.replace(Quote, QStringLiteral("\"\""));
    } else {
        out += text;
    }
    out += Quote;
}

void appendDate(QString& out, const QDate& date)
{
    if (date.isValid())
        out += date.toString(Qt::ISODate);
}

// The header names the database's columns, in stored order: the lines follow that order.
template <std::size_t N>
QString header(const std::array<QLatin1StringView, N>& names)
{
    QString line;
    for (const QLatin1StringView name : names) {
        if (!line.isEmpty())
            line += Separator;
        appendQuoted(line, name);
    }
    return line;
}

}  // namespace

QString CSVRollsHeader()
{
    return header(kRollColumnNames);
}

QString CSVFramesHeader()
{
    return header(kFrameColumnNames);
}

void AppendCSVRollLine(QString& out, const TExportRoll& roll)
{
    out += QString::number(roll.RollNumber);
    for (const QString* text : {&roll.Photographer, &roll.CameraType, &roll.ISO}) {
        out += Separator;
        appendQuoted(out, *text);
    }
    out += Separator;
    appendQuoted(out, SingleLine(roll.Comment).trimmed());
    out += Separator;
    appendDate(out, roll.Date);
}

void AppendCSVFrameLine(QString& out, const TExportFrame& frame)
{
    out += QString::number(frame.RollNumber);
    out += Separator;
    out += QString::number(frame.FrameNumber);
    for (const QString* text : {&frame.ShutterSpeed, &frame.Aperture, &frame.Lens, &frame.Focal,
                                &frame.MaxAperture, &frame.ExposureMode, &frame.MeterMode,
                                &frame.ExposureValueDiff, &frame.ExposureComp, &frame.FlashType,
                                &frame.FlashMode, &frame.FlashComp}) {
        out += Separator;
        appendQuoted(out, *text);
    }
    out += Separator;
    appendDate(out, frame.Date);
    out += Separator;
    appendQuoted(out, SingleLine(frame.Comment).trimmed());
    out += Separator;
    appendQuoted(out, frame.PictureFileName);
}

QString CSVRollLine(const TExportRoll& roll)
{
    QString line;
    AppendCSVRollLine(line, roll);
    return line;
}

QString CSVFrameLine(const TExportFrame& frame)
{
    QString line;
    AppendCSVFrameLine(line, frame);
    return line;
}

// Every text, as stored.
WrittenTexts CSVWrittenTexts()
{
    WrittenTexts texts;
    for (int position = 0; position < kRollColumnCount; ++position) {
        if (StoredText(RollColumn(position)))
            texts.Roll << RollColumn(position);
    }
    for (int position = 0; position < kFrameColumnCount; ++position) {
        if (StoredText(FrameColumn(position)))
            texts.Frame << FrameColumn(position);
    }
    return texts;
}
