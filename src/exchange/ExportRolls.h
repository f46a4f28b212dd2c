#pragma once

// Export side of the exchange formats: chosen rolls of a database, with their frames,
// written as SoftTALK or PhotoSecretary files (one file per roll, named from a pattern in
// which "%n" stands for the roll number) or as a pair of CSV files (all rolls in one file
// "<name>_Rolls<ext>", all frames in "<name>_Frames<ext>").
//
// Every value is the text the database holds; the SoftTALK and PhotoSecretary writers
// translate some texts into the vocabulary of the target program, the CSV writer writes
// them unchanged. Files are Windows-1252 text with CR LF line ends, since the peer
// programs read nothing else: a character it cannot hold is written as "?", with a
// warning that names the roll, the frame and the field. A file of the same name is
// replaced (a failed write leaves the old file as it was).
//
// Runs on the thread that owns the tables. The export reads the file through a
// DatabaseReader of its own: one snapshot, taken when it starts, so an add that runs
// meanwhile neither blocks it nor shows in it halfway. Every failure throws: EExportFailed
// for a roll list or a file name it refuses and for a directory or file that cannot be
// created or written (files written before stay, and the error lists them); a database
// error (a file that cannot be read) passes through. Either way the tables stay on the
// rows they stood on.

#include "db/DatabaseReader.h"
#include "exchange/ExchangeFormat.h"
#include "model/Errors.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class DbTable;

// The columns an export reads, as the database stores them.
using TExportRoll = StoredRoll;
using TExportFrame = StoredFrame;

// Where an export reads its rolls: a database reader, or anything else in tests.
class ExportSource
{
public:
    virtual ~ExportSource() = default;
    virtual bool hasRoll(int32_t rollNumber) = 0;
    // The roll with that number and its frames in frame order; false when there is none.
    virtual bool readRoll(int32_t rollNumber, TExportRoll& roll, QList<TExportFrame>& frames) = 0;
};

struct ExportResult
{
    // True once every roll was written; false only for a format that is not exported,
    // when nothing is done.
    bool Success = false;
    QStringList Files;  // written, in order
    QList<int32_t> MissingRolls;  // given numbers that are not in the database
    QStringList Warnings;         // texts written with "?" for what Windows-1252 cannot hold
};

// An export that refused its roll list or file name, or stopped at a directory or file it
// could not create or write. The message is one line for the user; result() holds what the
// export did before: the files written (they stay), the missing rolls, the warnings.
class EExportFailed : public ERKError
{
public:
    EExportFailed(QString message, ExportResult result)
        : ERKError(QStringLiteral("EExportFailed"), std::move(message)), m_result(std::move(result))
    {
    }
    [[noreturn]] void rethrowWithStage(const QString& stage) const override { throwWithStage(*this, stage); }

    const ExportResult& result() const noexcept { return m_result; }

private:
    ExportResult m_result;
};

// Writes the rolls in the order given. rollTable and frameTable are a database view's
// tables; their pending edits are posted, and they stay on the rows they stood on (the
// export reads their file through a reader of its own, so it exports what is committed).
//
// The roll list is checked first, in every format: when a given roll is not in the
// database, or no roll is given, nothing is written and EExportFailed names the missing
// rolls. A file name that names a directory (an existing one, or one ending in a
// separator) is refused the same way.
//
// SoftTALK and PhotoSecretary: with several rolls and no "%n" in the name (case counts),
// "%n" is put before the extension; every "%n" (any case) becomes the roll number.
// Missing directories are created, parents first; when one cannot be, the export stops
// with "Could not create the directory "<dir>", aborting export". Files written before a
// failure stay.
// CSV: "%n" stays as typed and no directory is created. Both files are written, or
// neither.
ExportResult ExportRolls(const QString& fileName, TExchangeFormat format,
                          const QList<int32_t>& rollNumbers, DbTable& frameTable,
                          DbTable& rollTable);
// The same from a reader's snapshot, made by the caller.
ExportResult ExportRolls(const QString& fileName, TExchangeFormat format,
                          const QList<int32_t>& rollNumbers, DatabaseReader& reader);
ExportResult ExportRollsFrom(const QString& fileName, TExchangeFormat format,
                              const QList<int32_t>& rollNumbers, ExportSource& source);

// The file name pattern for a number of rolls, and a roll's file name from it.
QString ExportFilePattern(const QString& fileName, qsizetype rollCount);
QString ExportFileName(const QString& pattern, int32_t rollNumber);

// The whole text of one file of each format, lines ended by CR LF.
QString SoftTALKFileText(const TExportRoll& roll, const QList<TExportFrame>& frames);
QString PhotoSecretaryFileText(const TExportRoll& roll, const QList<TExportFrame>& frames);
QString CSVRollsHeader();
QString CSVFramesHeader();
QString CSVRollLine(const TExportRoll& roll);
QString CSVFrameLine(const TExportFrame& frame);
