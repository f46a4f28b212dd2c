#include "exchange/ExportRolls.h"

#include "db/DatabaseErrors.h"
#include "db/Table.h"
#include "exchange/ExchangeErrors.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/TextFile.h"
#include "exchange/WriterSupport.h"
#include "model/FileTexts.h"
#include "model/OutputFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Placeholder = QStringLiteral("%n");

// Where the extension of a file name begins (its last "." after the last directory
// separator), or the end of the name when it has none.
qsizetype extensionStart(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('/')),
                                     fileName.lastIndexOf(QDir::separator()));
    return dot > slash ? dot : fileName.size();
}

// The directory part of a file name, with its closing separator; empty when it has none.
QString directoryPart(const QString& fileName)
{
    const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('/')),
                                     fileName.lastIndexOf(QDir::separator()));
    return fileName.left(slash + 1);
}

QString withSuffix(const QString& fileName, const QString& suffix)
{
    QString name = fileName;
    return name.insert(extensionStart(fileName), suffix);
}

// Warns about every text of the roll that Windows-1252 cannot hold: the file gets "?"
// in its place, since the peer programs read nothing else, but the user should know.
void warnAboutLostCharacters(const WrittenTexts& written, const TExportRoll& roll,
                             const QList<TExportFrame>& frames, QStringList& warnings)
{
    const auto warn = [&](const QString& where, QLatin1StringView column) {
        warnings << QStringLiteral("%1, %2: characters that Windows-1252 cannot hold are written as \"?\"")
                        .arg(where, column);
    };
    const QString rollText = QStringLiteral("Roll %1").arg(roll.RollNumber);
    for (const RollColumn column : written.Roll) {
        if (!Windows1252CanHold(roll.*StoredText(column)))
            warn(rollText, ColumnName(column));
    }
    for (const TExportFrame& frame : frames) {
        for (const FrameColumn column : written.Frame) {
            if (!Windows1252CanHold(frame.*StoredText(column)))
                warn(QStringLiteral("%1, frame %2").arg(rollText).arg(frame.FrameNumber), ColumnName(column));
        }
    }
}

WrittenTexts writtenTexts(TExchangeFormat format, const TExportRoll& roll)
{
    switch (format) {
    case efSoftTALK: return SoftTALKWrittenTexts(roll);
    case efPhotoSecretary: return PhotoSecretaryWrittenTexts();
    default: return CSVWrittenTexts();
    }
}

void exportCSV(const QString& fileName, const QList<int32_t>& rollNumbers, ExportSource& source,
               ExportResult& result)
{
    QString rolls = CSVRollsHeader() + CrLf;
    QString frames = CSVFramesHeader() + CrLf;
    TExportRoll roll;
    QList<TExportFrame> rollFrames;
    for (const int32_t number : rollNumbers) {
        if (!source.readRoll(number, roll, rollFrames))
            continue;
        warnAboutLostCharacters(CSVWrittenTexts(), roll, rollFrames, result.Warnings);
        AppendCSVRollLine(rolls, roll);
        rolls += CrLf;
        for (const TExportFrame& frame : rollFrames) {
            AppendCSVFrameLine(frames, frame);
            frames += CrLf;
        }
    }
    // Both files or neither: a rolls file without its frames would import as empty rolls.
    const QList<TextFileContent> files{{withSuffix(fileName, QStringLiteral("_Rolls")), rolls},
                                        {withSuffix(fileName, QStringLiteral("_Frames")), frames}};
    WriteTextFiles(files);
    for (const TextFileContent& file : files)
        result.Files << file.FileName;
    result.Success = true;
}

void exportOneFilePerRoll(const QString& fileName, TExchangeFormat format, const QList<int32_t>& rollNumbers,
                          ExportSource& source, ExportResult& result)
{
    const QString pattern = ExportFilePattern(fileName, rollNumbers.size());
    TExportRoll roll;
    QList<TExportFrame> frames;
    for (const int32_t number : rollNumbers) {
        if (!source.readRoll(number, roll, frames))
            continue;
        const QString name = ExportFileName(pattern, number);
        const QString directory = directoryPart(name);
        if (!directory.isEmpty() && !QDir().mkpath(directory)) {
            throw EExportFailed(QStringLiteral("Could not create the directory \"%1\", aborting export")
                                    .arg(QDir::toNativeSeparators(directory)),
                                result);
        }
        warnAboutLostCharacters(writtenTexts(format, roll), roll, frames, result.Warnings);
        WriteTextFile(name, format == efSoftTALK ? SoftTALKFileText(roll, frames)
                                                 : PhotoSecretaryFileText(roll, frames));
        result.Files << name;
    }
    result.Success = true;
}

// Why nothing may be written because one of the export's files would replace the
// database it reads (or another file the program has open), or an empty text.
QString refusedOutput(const QString& fileName, TExchangeFormat format, const QList<int32_t>& rollNumbers)
{
    QStringList targets;
    if (format == efCSV) {
        targets << withSuffix(fileName, QStringLiteral("_Rolls")) << withSuffix(fileName, QStringLiteral("_Frames"));
    } else {
        const QString pattern = ExportFilePattern(fileName, rollNumbers.size());
        for (const int32_t number : rollNumbers)
            targets << ExportFileName(pattern, number);
    }
    for (const QString& target : targets) {
        if (const std::optional<QString> conflict = OutputFileConflict(target))
            return *conflict;
    }
    return {};
}

// Why nothing may be written for this roll list, or an empty text.
QString refusedRollList(const QList<int32_t>& rollNumbers, ExportSource& source, ExportResult& result)
{
    if (rollNumbers.isEmpty())
        return RKText(rktext::NoRollToExport);
    for (const int32_t number : rollNumbers) {
        if (!source.hasRoll(number) && !result.MissingRolls.contains(number))
            result.MissingRolls << number;
    }
    if (result.MissingRolls.isEmpty())
        return {};
    QStringList numbers;
    for (const int32_t number : result.MissingRolls)
        numbers << QString::number(number);
    return result.MissingRolls.size() == 1
               ? RKText(rktext::RollNotInDatabase).arg(numbers.first())
               : RKText(rktext::RollsNotInDatabase).arg(numbers.join(QStringLiteral(", ")));
}

// A name that ends in a directory separator, or that an existing directory holds, names
// no file: the CSV export would write "_Rolls.csv" into it.
QString refusedFileName(const QString& fileName)
{
    if (QFileInfo(fileName).isDir())
        return RKText(rktext::CantCreate).arg(QDir::toNativeSeparators(fileName), RKText(rktext::ReasonDirectory));
    if (fileName.isEmpty() || fileName.endsWith(QLatin1Char('/')) || fileName.endsWith(QDir::separator()))
        return RKText(rktext::CantCreate).arg(QDir::toNativeSeparators(fileName), RKText(rktext::NamesDirectory));
    return {};
}

class ReaderExportSource : public ExportSource
{
public:
    explicit ReaderExportSource(DatabaseReader& reader) : m_reader(reader) {}

    bool hasRoll(int32_t rollNumber) override { return m_reader.hasRoll(rollNumber); }
    bool readRoll(int32_t rollNumber, TExportRoll& roll, QList<TExportFrame>& frames) override
    {
        return m_reader.readRoll(rollNumber, roll, frames);
    }

private:
    DatabaseReader& m_reader;
};

}  // namespace

QString ExportFilePattern(const QString& fileName, qsizetype rollCount)
{
    if (rollCount > 1 && !fileName.contains(Placeholder))
        return withSuffix(fileName, Placeholder);
    return fileName;
}

QString ExportFileName(const QString& pattern, int32_t rollNumber)
{
    QString name = pattern;
    return name.replace(Placeholder, QString::number(rollNumber), Qt::CaseInsensitive);
}

ExportResult ExportRollsFrom(const QString& fileName, TExchangeFormat format,
                              const QList<int32_t>& rollNumbers, ExportSource& source)
{
    ExportResult result;
    if (format != efCSV && format != efSoftTALK && format != efPhotoSecretary)
        return result;
    QString refusal = refusedFileName(fileName);
    if (refusal.isEmpty())
        refusal = refusedRollList(rollNumbers, source, result);
    if (refusal.isEmpty())
        refusal = refusedOutput(fileName, format, rollNumbers);
    if (!refusal.isEmpty())
        throw EExportFailed(refusal, result);
    try {
        if (format == efCSV)
            exportCSV(fileName, rollNumbers, source, result);
        else
            exportOneFilePerRoll(fileName, format, rollNumbers, source, result);
    } catch (const EFileError& error) {
        // The files written before it stay: the error lists them.
        throw EExportFailed(error.message(), result);
    }
    return result;
}

ExportResult ExportRolls(const QString& fileName, TExchangeFormat format,
                          const QList<int32_t>& rollNumbers, DatabaseReader& reader)
{
    ReaderExportSource source(reader);
    return ExportRollsFrom(fileName, format, rollNumbers, source);
}

ExportResult ExportRolls(const QString& fileName, TExchangeFormat format,
                          const QList<int32_t>& rollNumbers, DbTable& frameTable,
                          DbTable& rollTable)
{
    if (format != efCSV && format != efSoftTALK && format != efPhotoSecretary)
        return {};
    if (!rollTable.isOpen() || !rollTable.connection())
        throw EDatabaseError(QStringLiteral("The roll table is not open"));
    // Pending edits are posted so that the export holds what the user sees. The tables
    // themselves never move: the reader has a connection of its own, so their controls
    // stay still, and an add running on yet another connection never blocks the export.
    for (DbTable* table : {&rollTable, &frameTable}) {
        if (table->state() == DbState::Edit || table->state() == DbState::Insert)
            table->post();
    }
    DatabaseReader reader(rollTable.connection()->fileName());
    return ExportRolls(fileName, format, rollNumbers, reader);
}
