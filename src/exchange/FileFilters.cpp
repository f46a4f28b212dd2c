/*
 * Recognises an exchange file from its bytes, maps formats to and from their names, finds the roll
 * number a file proposes, and runs the matching reader. DetectFormat is the hub: DetectFileFormat,
 * ReadFileRollNumber and ImportFile each load the file through LoadSourceFile and then detect its
 * format from the data. Detection tries the formats in a fixed order and the first match decides.
 * The *File readers skip detection and run their reader directly.
 */
#include "exchange/FileFilters.h"

#include "exchange/FieldReader.h"
#include "exchange/ImportSupport.h"
#include "exchange/MV1.h"

#include <QFileInfo>

#include <array>

namespace {

// The first bytes of an F90 data file: the length-prefixed model string "N90".
constexpr char F90Magic[] = "\x03N90";

const std::array<QLatin1String, 6> SoftTALKKeys{
    QLatin1String("SEPARATOR="), QLatin1String("FILMNO="), QLatin1String("FRAMES="),
    QLatin1String("CAMERA="),    QLatin1String("ISO="),    QLatin1String("DATA="),
};

enum class KeyResult { None, Some, All };

// Each key is counted once however many lines carry it; All needs every one of the six keys
// somewhere in the file.
KeyResult softTALKKeys(const QStringList& lines)
{
    std::array<bool, SoftTALKKeys.size()> found{};
    for (const QString& line : lines) {
        for (size_t k = 0; k < SoftTALKKeys.size(); ++k) {
            if (!found[k] && StartsWithKey(line, SoftTALKKeys[k]))
                found[k] = true;
        }
    }
    const auto count = std::count(found.cbegin(), found.cend(), true);
    if (count == 0)
        return KeyResult::None;
    return count == static_cast<long>(found.size()) ? KeyResult::All : KeyResult::Some;
}

// Every line that is not blank passes: the first line of the file holds the separator
// exactly twice (three fields), every later line at least 16 times (17 fields).
bool fitsSeparator(const QStringList& lines, QChar separator)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const qsizetype count = lines.at(i).count(separator);
        if (i == 0 ? count != 2 : count < 16)
            return false;
    }
    return true;
}

// The same test for files whose fields are all enclosed in double quotes and separated
// by commas.
bool fitsQuotedCommas(const QStringList& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QuotedFields split = SplitQuotedCommaLine(lines.at(i));
        if (!split.AllQuoted || (i == 0 ? split.Fields.size() != 3 : split.Fields.size() < 17))
            return false;
    }
    return true;
}

int32_t softTALKRollNumber(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (StartsWithKey(line, QLatin1String("FILMNO=")))
            return LeadingInteger(line.mid(7)).value_or(-1);
    }
    return -1;
}

}  // namespace

QString ExchangeFormatName(TExchangeFormat format)
{
    switch (format) {
    case efSoftTALK: return QStringLiteral("softtalk");
    case efPhotoSecretary: return QStringLiteral("photosecretary");
    case efCSV: return QStringLiteral("csv");
    case efF90: return QStringLiteral("f90");
    case efMV1: return QStringLiteral("mv1");
    case efUnrecognised: break;
    }
    return QStringLiteral("unrecognised");
}

TExchangeFormat ExchangeFormatFromName(const QString& name)
{
    // Matched in any case, so "F90" gives efF90; any name not in the list gives efUnrecognised.
    for (const TExchangeFormat format : {efSoftTALK, efPhotoSecretary, efCSV, efF90, efMV1}) {
        if (name.compare(ExchangeFormatName(format), Qt::CaseInsensitive) == 0)
            return format;
    }
    return efUnrecognised;
}

TExchangeFormat DetectFileFormat(const QString& fileName)
{
    return DetectFormat(LoadSourceFile(fileName).Data);
}

TExchangeFormat DetectFormat(const QByteArray& data)
{
    // A file without a single byte holds nothing to import, whatever its name says.
    if (data.isEmpty())
        return efUnrecognised;
    const QStringList lines = SplitTextLines(data);
    // The tests run in this order and the first match decides, so a file whose first line is an
    // MV-1 header is never tested against the F90 or text formats.
    if (!lines.isEmpty() && IsMV1Header(lines.first()))
        return efMV1;
    if (data.startsWith(QByteArrayView(F90Magic, 4)))
        return efF90;
    // A file carrying only some of the SoftTALK keys is refused outright instead of being tried as
    // PhotoSecretary, so a damaged SoftTALK file is not read with the wrong reader.
    switch (softTALKKeys(lines)) {
    case KeyResult::All: return efSoftTALK;
    case KeyResult::Some: return efUnrecognised;
    case KeyResult::None: break;
    }
    // TAB separators are tried first, then semicolons, then quoted comma fields.
    if (fitsSeparator(lines, QLatin1Char('\t')) || fitsSeparator(lines, QLatin1Char(';'))
        || fitsQuotedCommas(lines))
        return efPhotoSecretary;
    return efUnrecognised;
}

int32_t ReadFileRollNumber(const QString& fileName)
{
    const SourceFile source = LoadSourceFile(fileName);
    return ProposedRollNumber(source, DetectFormat(source.Data));
}

int32_t ProposedRollNumber(const SourceFile& source, TExchangeFormat format)
{
    switch (format) {
    case efSoftTALK: return softTALKRollNumber(SplitTextLines(source.Data));
    case efPhotoSecretary:
    // These formats hold no roll number of their own, so the digits of the file name are proposed.
    case efF90: return FileNameRollNumber(source.FileName);
    case efMV1: return MV1RollNumber(SplitTextLines(source.Data));
    case efCSV:
    case efUnrecognised: break;
    }
    return -1;
}

int32_t FileNameRollNumber(const QString& fileName)
{
    const QString name = QFileInfo(fileName).completeBaseName();
    int64_t value = 0;
    bool anyDigit = false;
    // Every character that is not a digit is skipped and the digits are joined, so "R12-3" gives
    // 123.
    for (const QChar c : name) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        anyDigit = true;
        value = value * 10 + (c.unicode() - '0');
        // The value is kept in 64 bits so the test can see it pass INT32_MAX before it would wrap.
        if (value > INT32_MAX)
            return -1;
    }
    return anyDigit ? static_cast<int32_t>(value) : -1;
}

bool ImportFile(const QString& fileName, TRKRollSet& rollSet, int32_t rollNumber,
                const QString& photographer)
{
    const SourceFile source = LoadSourceFile(fileName);
    // The total of rolls and frames before the read is compared afterwards, so an unrecognised
    // file, which appends nothing, returns false.
    const qsizetype before = rollSet.Rolls.size() + rollSet.Frames.size();
    switch (DetectFormat(source.Data)) {
    case efSoftTALK: ReadSoftTALKData(source, rollSet, rollNumber, photographer); break;
    case efPhotoSecretary: ReadPhotoSecretaryData(source, rollSet, rollNumber, photographer); break;
    case efF90: ReadF90Data(source, rollSet, rollNumber); break;
    case efMV1: ReadMV1Data(source, rollSet, rollNumber, photographer); break;
    case efCSV:
    case efUnrecognised: break;
    }
    return rollSet.Rolls.size() + rollSet.Frames.size() > before;
}

bool ReadSoftTALKFile(const QString& fileName, TRKRollSet& rollSet, int32_t rollNumber,
                      const QString& photographer)
{
    ReadSoftTALKData(LoadSourceFile(fileName), rollSet, rollNumber, photographer);
    // Returns true whenever the reader returns without throwing.
    return true;
}

bool ReadPhotoSecretaryFile(const QString& fileName, TRKRollSet& rollSet, int32_t rollNumber,
                            const QString& photographer)
{
    ReadPhotoSecretaryData(LoadSourceFile(fileName), rollSet, rollNumber, photographer);
    return true;
}

bool ReadF90File(const QString& fileName, TRKRollSet& rollSet, int32_t rollNumber)
{
    ReadF90Data(LoadSourceFile(fileName), rollSet, rollNumber);
    return true;
}
