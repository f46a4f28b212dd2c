#pragma once

// Converting an Access archive of the older Windows program into a new Rollkeeper
// database: the rows read (MdbArchive.h) are judged against the database's rules, and
// the good ones are written into a new file in one transaction. The window and the
// command-line tool both run these steps; they only ask what to do with bad rows.
//
// Any thread; one conversion per thread. Failures throw ERKError kinds (EMdbError,
// EDatabaseError); a failed write leaves no new file and any old file of the target's
// name as it was.

#include "legacy/MdbArchive.h"

#include <QList>
#include <QString>

#include <functional>

// A row the database would refuse. Row is its position in its table (from 1).
struct MdbRowProblem
{
    enum class Kind { TextTooLong, NumberMissing, Twice, FrameWithoutRoll, BadDate };
    Kind What;
    bool Frame;  // of Frames, else of Rolls
    qsizetype Row;
    QVariant RollNumber;
    QVariant FrameNumber;
    QString Column;
};
QString MdbRowProblemText(const MdbRowProblem& problem);

struct MdbCheck
{
    QList<MdbRowProblem> Problems;  // Rolls first, then Frames, in file order
    QList<bool> RollOk;             // one per row of the archive
    QList<bool> FrameOk;
    qsizetype goodRolls() const { return RollOk.count(true); }
    qsizetype goodFrames() const { return FrameOk.count(true); }
};

// A frame whose roll is a bad row is bad too: it would have no roll.
MdbCheck CheckMdbArchive(const MdbArchive& archive);

enum class MdbTarget { NewOnly, Replace };

struct MdbWriteResult
{
    qsizetype Rolls = 0;   // stored, as counted in the new file
    qsizetype Frames = 0;
};

// Writes the good rows into the new file target: a temporary file beside it is filled in
// one transaction, its row counts are checked against the good rows, and only then it
// takes the target's name (NewOnly: EDatabaseExists when a file of that name appears).
// Progress gets rows written and rows to write, and may return false to stop (EMdbError).
MdbWriteResult WriteMdbConversion(const MdbArchive& archive, const MdbCheck& check,
                                  const QString& target, MdbTarget mode = MdbTarget::NewOnly,
                                  const std::function<bool(qsizetype done, qsizetype total)>& progress = {});

// The file a conversion suggests: the archive's name with ".rkdb", beside it, or in
// documentsFolder when the archive's folder cannot be written.
QString SuggestedConversionTarget(const QString& mdbFile, const QString& documentsFolder);
