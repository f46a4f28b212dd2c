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

// A row the database would refuse, or what a damaged file lost. Row is the row's position
// in its table (from 1); 0 for the damage of a table or the file.
struct MdbRowProblem
{
    enum class Kind {
        TextTooLong, NumberMissing, Twice, BadDate,
        FrameWithoutRoll,  // the file holds no such roll
        RollRefused,       // a frame whose roll is a refused row
        RollUnread,        // a frame whose roll may be among the rolls that could not be read
        RowsUnread,        // Number: the rows a table holds that could not be read
        PageDamaged,       // Number: a page of a table's rows that could not be read
        LibraryMessage,    // Said: what libmdb reported while it read the table
        FileMessage,       // Said: what libmdb reported of the file as a whole (Frame unused)
    };
    Kind What;
    bool Frame;  // of Frames, else of Rolls
    qsizetype Row;
    QVariant RollNumber{};
    QVariant FrameNumber{};
    QString Column{};
    qsizetype Number = 0;
    QString Said{};
};
QString MdbRowProblemText(const MdbRowProblem& problem);

struct MdbCheck
{
    // The file's damage first, then Rolls (its damage, then its rows in file order), then
    // Frames the same way.
    QList<MdbRowProblem> Problems;
    QList<bool> RollOk;             // one per row read
    QList<bool> FrameOk;
    // Rows the tables hold that could not be read.
    qsizetype UnreadRolls = 0;
    qsizetype UnreadFrames = 0;
    // The file is damaged: rows lost, a data page unreadable, or libmdb reported something.
    // Converted only as the rest, like a file with refused rows.
    bool Damaged = false;
    qsizetype goodRolls() const { return RollOk.count(true); }
    qsizetype goodFrames() const { return FrameOk.count(true); }
};

// A frame whose roll is a bad row is bad too: it would have no roll. So is a frame whose
// roll is missing from a damaged Rolls table: its roll may be among the rows lost.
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
// A target in a folder that does not exist fails with EDatabaseError saying so.
// Progress gets rows written and rows to write, and may return false to stop (EMdbError).
MdbWriteResult WriteMdbConversion(const MdbArchive& archive, const MdbCheck& check,
                                  const QString& target, MdbTarget mode = MdbTarget::NewOnly,
                                  const std::function<bool(qsizetype done, qsizetype total)>& progress = {});

// The file a conversion suggests: the archive's name with ".rkdb", beside it, or in
// documentsFolder when the archive's folder cannot be written.
QString SuggestedConversionTarget(const QString& mdbFile, const QString& documentsFolder);
