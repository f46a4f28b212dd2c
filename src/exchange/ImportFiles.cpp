#include "exchange/ImportFiles.h"

#include "db/Columns.h"
#include "db/DatabaseAdder.h"
#include "db/DatabaseErrors.h"
#include "exchange/FileFilters.h"
#include "exchange/ImportSupport.h"

#include <QHash>

namespace {

// The database holds texts of at most this many characters; a longer one would be
// refused in the middle of the add, after the rolls before it were stored.
constexpr qsizetype MaxTextLength = 255;

void checkTextLengths(const TRKRollSet& rollSet, qsizetype firstRoll, qsizetype firstFrame,
                      const QString& fileName)
{
    const auto check = [&](const QString& text, const char* field) {
        if (text.size() > MaxTextLength) {
            throw FileFormatError(fileName, 0, QString::fromLatin1(field),
                                  QStringLiteral("longer than %1 characters").arg(MaxTextLength));
        }
    };
    for (qsizetype i = firstRoll; i < rollSet.Rolls.size(); ++i) {
        const TRKRoll& roll = rollSet.Rolls.at(i);
        check(roll.Comment, "roll comment");
        check(roll.CameraType, "camera");
        check(roll.Photographer, "photographer");
    }
    for (qsizetype i = firstFrame; i < rollSet.Frames.size(); ++i)
        check(rollSet.Frames.at(i).Comment, "frame comment");
}

}  // namespace

QString ImportRowProblemText(TImportRowProblem problem)
{
    switch (problem) {
    case TImportRowProblem::NotRecognised: return QStringLiteral("not a recognised exchange file");
    case TImportRowProblem::Unreadable: return QStringLiteral("cannot be read");
    case TImportRowProblem::NoValidRollNumber: return QStringLiteral("no valid roll number");
    case TImportRowProblem::DuplicateRollNumber: return QStringLiteral("duplicate roll number");
    case TImportRowProblem::RollNumberInDatabase:
        return QStringLiteral("roll number already in the database");
    case TImportRowProblem::None: break;
    }
    return {};
}

QList<TImportRowProblem> CheckImportRule(const QList<TImportRow>& rows,
                                         const std::function<bool(int32_t)>& rollInDatabase)
{
    QHash<int32_t, int> uses;
    for (const TImportRow& row : rows) {
        if (row.RollNumber)
            ++uses[*row.RollNumber];
    }
    QList<TImportRowProblem> problems;
    for (const TImportRow& row : rows) {
        if (!row.RollNumber || *row.RollNumber <= 0)
            problems << TImportRowProblem::NoValidRollNumber;
        else if (uses.value(*row.RollNumber) > 1)
            problems << TImportRowProblem::DuplicateRollNumber;
        else if (rollInDatabase && rollInDatabase(*row.RollNumber))
            problems << TImportRowProblem::RollNumberInDatabase;
        else
            problems << TImportRowProblem::None;
    }
    return problems;
}

QList<TImportRowProblem> CheckImportRule(const QList<TImportRow>& rows, TDatabase& database)
{
    return CheckImportRule(rows, [&database](int32_t number) {
        return database.rolls()
            .lookup(ColumnName(RollColumn::RollNumber), {number}, ColumnName(RollColumn::RollNumber))
            .isValid();
    });
}

bool ImportAllowed(const QList<TImportRowProblem>& problems)
{
    return !problems.isEmpty()
           && std::all_of(problems.cbegin(), problems.cend(),
                          [](TImportRowProblem p) { return p == TImportRowProblem::None; });
}

TRKRollSet ReadImportFiles(const QList<TImportRow>& rows, const QString& photographer)
{
    TRKRollSet rollSet;
    for (const TImportRow& row : rows) {
        const qsizetype rolls = rollSet.Rolls.size();
        const qsizetype frames = rollSet.Frames.size();
        ImportFile(row.FileName, rollSet, row.RollNumber.value_or(-1), photographer);
        checkTextLengths(rollSet, rolls, frames, row.FileName);
    }
    return rollSet;
}

TImportResult CheckImportFiles(TDatabase& database, const QList<TImportRow>& rows,
                               const QString& photographer, TRKRollSet* goodRows)
{
    TImportResult result;
    result.Problems = CheckImportRule(rows, database);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Read on its own, so that a bad file neither hides the rows after it nor leaves
        // a part of itself in the set.
        TRKRollSet file;
        QString error;
        try {
            file = ReadImportFiles({rows.at(i)}, photographer);
            if (file.Rolls.isEmpty())
                result.Problems[i] = TImportRowProblem::NotRecognised;
        } catch (const ERKError& failure) {
            result.Problems[i] = TImportRowProblem::Unreadable;
            error = failure.message();
        }
        result.ReadErrors << error;
        if (goodRows && result.Problems.at(i) == TImportRowProblem::None) {
            goodRows->Rolls += file.Rolls;
            goodRows->Frames += file.Frames;
        }
    }
    return result;
}

TImportResult ImportFiles(TDatabase& database, const QList<TImportRow>& rows,
                          const QString& photographer, const TImportProgress& onProgress,
                          TBadRows badRows)
{
    TRKRollSet rollSet;
    TImportResult result = CheckImportFiles(database, rows, photographer, &rollSet);
    if (!ImportAllowed(result.Problems)) {
        if (badRows == TBadRows::StopImport)
            return result;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (result.Problems.at(i) != TImportRowProblem::None)
                result.Skipped << i;
        }
    }
    if (!rollSet.Rolls.isEmpty())
        AddImportedRollSet(database, rollSet, result, onProgress);
    return result;
}

void AddImportedRollSet(TDatabase& database, const TRKRollSet& rollSet, TImportResult& result,
                        const TImportProgress& onProgress)
{
    TAddResult added;
    try {
        added = RunAdd(database, rollSet, -1, -1, TAddCommit::AllOrNothing, onProgress);
    } catch (const EDatabaseError& error) {
        result.Message = result.PlainMessage = error.message();
        return;
    }
    result.Added = added.complete();
    result.RollsAdded = added.rollsAdded();
    result.FramesAdded = added.framesAdded();
    if (!result.Added) {
        result.Message = added.Failure;
        result.PlainMessage = added.PlainFailure;
    }
}
