/*
 * Checks a list of import rows, each a file and an optional roll number, and adds the good ones to
 * the database in one all-or-nothing add. ImportFiles runs CheckImportFiles, which applies the
 * roll number rules through CheckImportRule and then reads every row on its own through
 * ReadImportFiles, and passes the result to AddCheckedImport, which calls AddImportedRollSet.
 * ImportResult carries the state between these steps: one problem and one read error per row by
 * index, the skipped rows and the counts added.
 */
#include "exchange/ImportFiles.h"

#include "db/Columns.h"
#include "db/DatabaseAdder.h"
#include "db/DatabaseErrors.h"
#include "exchange/ExchangeErrors.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/FileFilters.h"
#include "exchange/ImportSupport.h"

#include <QHash>

namespace {

// The database holds texts of at most this many characters; a longer one would be
// refused in the middle of the add, after the rolls before it were stored.
constexpr qsizetype MaxTextLength = kTextColumnLength;

void checkTextLengths(const TRKRollSet& rollSet, qsizetype firstRoll, qsizetype firstFrame,
                      const QString& fileName)
{
    // Only the rolls and frames appended since firstRoll and firstFrame are checked, so each
    // file's texts are checked once; a throw leaves the file's entries in the set.
    const auto check = [&](const QString& text, const char* field) {
        if (text.size() > MaxTextLength) {
            throw FileFormatError(fileName, 0, QString::fromLatin1(field),
                                  RKText(rktext::LongerThan).arg(MaxTextLength));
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

QString ImportRowProblemText(ImportRowProblem problem)
{
    switch (problem) {
    case ImportRowProblem::NotRecognised: return QStringLiteral("not a recognised exchange file");
    case ImportRowProblem::Unreadable: return QStringLiteral("cannot be read");
    case ImportRowProblem::NoValidRollNumber: return QStringLiteral("no valid roll number");
    case ImportRowProblem::DuplicateRollNumber: return QStringLiteral("duplicate roll number");
    case ImportRowProblem::RollNumberInDatabase:
        return QStringLiteral("roll number already in the database");
    case ImportRowProblem::None: break;
    }
    return {};
}

QList<ImportRowProblem> CheckImportRule(const QList<ImportRow>& rows,
                                         const std::function<bool(int32_t)>& rollInDatabase)
{
    // Every roll number is counted first, so two rows both giving 7 are both marked
    // DuplicateRollNumber.
    QHash<int32_t, int> uses;
    for (const ImportRow& row : rows) {
        if (row.RollNumber)
            ++uses[*row.RollNumber];
    }
    QList<ImportRowProblem> problems;
    for (const ImportRow& row : rows) {
        // The checks run in this order and the first that applies wins; an empty rollInDatabase
        // skips the database test.
        if (!row.RollNumber || *row.RollNumber <= 0)
            problems << ImportRowProblem::NoValidRollNumber;
        else if (uses.value(*row.RollNumber) > 1)
            problems << ImportRowProblem::DuplicateRollNumber;
        else if (rollInDatabase && rollInDatabase(*row.RollNumber))
            problems << ImportRowProblem::RollNumberInDatabase;
        else
            problems << ImportRowProblem::None;
    }
    return problems;
}

QList<ImportRowProblem> CheckImportRule(const QList<ImportRow>& rows, Database& database)
{
    return CheckImportRule(rows, [&database](int32_t number) {
        return database.rolls()
            .lookup(ColumnName(RollColumn::RollNumber), {number}, ColumnName(RollColumn::RollNumber))
            .isValid();
    });
}

bool ImportAllowed(const QList<ImportRowProblem>& problems)
{
    // An empty list is not allowed, so an import without rows adds nothing.
    return !problems.isEmpty()
           && std::all_of(problems.cbegin(), problems.cend(),
                          [](ImportRowProblem p) { return p == ImportRowProblem::None; });
}

TRKRollSet ReadImportFiles(const QList<ImportRow>& rows, const QString& photographer)
{
    TRKRollSet rollSet;
    for (const ImportRow& row : rows) {
        const qsizetype rolls = rollSet.Rolls.size();
        const qsizetype frames = rollSet.Frames.size();
        // A row without a roll number passes -1, letting each reader choose the number as
        // FileFilters.h describes.
        ImportFile(row.FileName, rollSet, row.RollNumber.value_or(-1), photographer);
        // Checked after each file so that the error names the file whose text is too long.
        checkTextLengths(rollSet, rolls, frames, row.FileName);
    }
    return rollSet;
}

ImportResult CheckImportFiles(Database& database, const QList<ImportRow>& rows,
                               const QString& photographer, TRKRollSet* goodRows)
{
    ImportResult result;
    result.Problems = CheckImportRule(rows, database);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Read on its own, so that a bad file neither hides the rows after it nor leaves
        // a part of itself in the set.
        TRKRollSet file;
        QString error;
        try {
            file = ReadImportFiles({rows.at(i)}, photographer);
            // A read that succeeds but yields no roll replaces whatever problem CheckImportRule
            // gave this row.
            if (file.Rolls.isEmpty())
                result.Problems[i] = ImportRowProblem::NotRecognised;
        } catch (const ERKError& failure) {
            result.Problems[i] = ImportRowProblem::Unreadable;
            error = failure.message();
        }
        // One entry per row, empty when no error was caught, so ReadErrors lines up with Problems
        // by index.
        result.ReadErrors << error;
        if (goodRows && result.Problems.at(i) == ImportRowProblem::None) {
            goodRows->Rolls += file.Rolls;
            goodRows->Frames += file.Frames;
        }
    }
    return result;
}

ImportResult ImportFiles(Database& database, const QList<ImportRow>& rows,
                          const QString& photographer, const TImportProgress& onProgress,
                          BadRows badRows)
{
    TRKRollSet rollSet;
    ImportResult result = CheckImportFiles(database, rows, photographer, &rollSet);
    AddCheckedImport(database, rollSet, result, badRows, onProgress);
    return result;
}

void AddCheckedImport(Database& database, const TRKRollSet& goodRows, ImportResult& result,
                      BadRows badRows, const TImportProgress& onProgress)
{
    // With StopImport, any problem row, or an empty list, stops the whole import before the
    // database is touched; otherwise the indices of problem rows go into Skipped and the good rows
    // are added.
    if (!ImportAllowed(result.Problems)) {
        if (badRows == BadRows::StopImport)
            return;
        for (qsizetype i = 0; i < result.Problems.size(); ++i) {
            if (result.Problems.at(i) != ImportRowProblem::None)
                result.Skipped << i;
        }
    }
    if (!goodRows.Rolls.isEmpty())
        AddImportedRollSet(database, goodRows, result, onProgress);
}

void AddImportedRollSet(Database& database, const TRKRollSet& rollSet, ImportResult& result,
                        const TImportProgress& onProgress)
{
    AddResult added;
    try {
        added = RunAdd(database, rollSet, -1, -1, AddCommit::AllOrNothing, onProgress);
    } catch (const EDatabaseError& error) {
        // The adder did not start; its message says why.
        throw EImportFailed(error.message(), error.message());
    }
    // An add that did not complete is reported as EImportFailed; the result's counts and Added are
    // set only after a complete add.
    if (!added.complete())
        throw EImportFailed(added.Failure, added.PlainFailure);
    result.Added = true;
    result.RollsAdded = added.rollsAdded();
    result.FramesAdded = added.framesAdded();
}
