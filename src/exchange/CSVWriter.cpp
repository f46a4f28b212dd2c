// The CSV export: semicolon-separated lines, texts in double quotes, every value as the
// database holds it. Dates are written as YYYY-MM-DD: a locale's short form may drop the
// century, and a file for other programs should read the same on every machine.

#include "db/Columns.h"
#include "exchange/ExportRolls.h"
#include "exchange/WriterSupport.h"
#include "model/DayText.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr char16_t Separator = u';';
constexpr char16_t Quote = u'"';
constexpr qsizetype LongestNumber = 11;  // -2147483648

// Writes one line straight into the file's text. Room for the longest line its values
// can make is taken once, the characters go in through a pointer, and the text is cut
// to what was written at the end. An export writes hundreds of thousands of values;
// appending them one at a time, each a call that checks the text's room, cost more
// than reading them from the database.
class LineWriter
{
public:
    LineWriter(QString& out, qsizetype longest) : m_out(out), m_start(out.size())
    {
        out.resize(m_start + longest);
        m_at = reinterpret_cast<char16_t*>(out.data()) + m_start;
    }
    ~LineWriter() { m_out.resize(m_at - reinterpret_cast<const char16_t*>(m_out.constData())); }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // The room a quoted text takes at most: every character a doubled quote.
    static qsizetype quotedLength(QStringView text) { return 2 * text.size() + 2; }

    void separator() { *m_at++ = Separator; }

    void number(int32_t value)
    {
        char16_t digits[LongestNumber];
        char16_t* first = std::end(digits);
        // In 64 bits, where the lowest 32-bit number has a positive counterpart.
        int64_t rest = value < 0 ? -int64_t(value) : value;
        do {
            *--first = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        } while (rest > 0);
        if (value < 0)
            *--first = u'-';
        m_at = std::copy(first, std::end(digits), m_at);
    }

    // In double quotes, a quote inside doubled.
    void quoted(QStringView text)
    {
        *m_at++ = Quote;
        for (const QChar c : text) {
            *m_at++ = c.unicode();
            if (c.unicode() == Quote)
                *m_at++ = Quote;
        }
        *m_at++ = Quote;
    }

    void day(QDate date) { m_at = WriteDayText(m_at, date); }

private:
    QString& m_out;
    qsizetype m_start;
    char16_t* m_at;
};

// The header names the database's columns, in stored order: the lines follow that order.
template <std::size_t N>
QString header(const std::array<QLatin1StringView, N>& names)
{
    QString line;
    qsizetype longest = N;
    for (const QLatin1StringView name : names)
        longest += LineWriter::quotedLength(QString(name));
    {
        LineWriter writer(line, longest);
        for (const QLatin1StringView name : names) {
            if (name != names.front())
                writer.separator();
            writer.quoted(QString(name));
        }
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
    const QString comment = SingleLine(roll.Comment).trimmed();
    const QStringView texts[] = {roll.Photographer, roll.CameraType, roll.ISO, comment};
    qsizetype longest = LongestNumber + std::size(texts) + 1 + kDayTextLength;
    for (const QStringView text : texts)
        longest += LineWriter::quotedLength(text);
    LineWriter line(out, longest);
    line.number(roll.RollNumber);
    for (const QStringView text : texts) {
        line.separator();
        line.quoted(text);
    }
    line.separator();
    line.day(roll.Date);
}

void AppendCSVFrameLine(QString& out, const TExportFrame& frame)
{
    const QString comment = SingleLine(frame.Comment).trimmed();
    const QStringView codeTexts[] = {frame.ShutterSpeed, frame.Aperture, frame.Lens, frame.Focal,
                                     frame.MaxAperture, frame.ExposureMode, frame.MeterMode,
                                     frame.ExposureValueDiff, frame.ExposureComp, frame.FlashType,
                                     frame.FlashMode, frame.FlashComp};
    qsizetype longest = 2 * LongestNumber + std::size(codeTexts) + 4 + kDayTextLength
                        + LineWriter::quotedLength(comment) + LineWriter::quotedLength(frame.PictureFileName);
    for (const QStringView text : codeTexts)
        longest += LineWriter::quotedLength(text);
    LineWriter line(out, longest);
    line.number(frame.RollNumber);
    line.separator();
    line.number(frame.FrameNumber);
    for (const QStringView text : codeTexts) {
        line.separator();
        line.quoted(text);
    }
    line.separator();
    line.day(frame.Date);
    line.separator();
    line.quoted(comment);
    line.separator();
    line.quoted(frame.PictureFileName);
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
