#pragma once

// Error kinds of the database layer. Every failure of SQLite, of a file that is not a
// Rollkeeper database, or of a row the database refuses is one of these; the kind is
// the class name, so a caller can print "kind - message" or catch a specific refusal.

#include "model/Errors.h"

class EDatabaseError : public ERKError
{
public:
    explicit EDatabaseError(QString message)
        : EDatabaseError(QStringLiteral("EDatabaseError"), std::move(message))
    {
    }

    [[noreturn]] void rethrowWithStage(const QString& stage) const override { throwWithStage(*this, stage); }

protected:
    EDatabaseError(QString kind, QString message) : ERKError(std::move(kind), std::move(message)) {}
};

// A second row with the key of an existing row (the primary key of a table).
RK_DECLARE_ERROR(EKeyViolation, EDatabaseError)

// A frame whose roll does not exist, or a roll number change that would orphan frames.
RK_DECLARE_ERROR(ERelationshipViolation, EDatabaseError)

// A required column (a roll or frame number) left empty.
RK_DECLARE_ERROR(ERequiredValueMissing, EDatabaseError)

// A value the column refuses: a text longer than 255 characters, a number that is not
// a whole number, a date that is not a day.
RK_DECLARE_ERROR(EValueRejected, EDatabaseError)

// Another connection holds the write lock for longer than the busy time-out.
RK_DECLARE_ERROR(EDatabaseBusy, EDatabaseError)

// The file, its folder or its medium cannot be written. A view opens such a file
// read-only instead.
RK_DECLARE_ERROR(EDatabaseReadOnly, EDatabaseError)

// The disk (or the user's share of it) is full.
RK_DECLARE_ERROR(EDiskFull, EDatabaseError)

// SQLite found a damaged page or index in the file.
RK_DECLARE_ERROR(EDatabaseCorrupt, EDatabaseError)

// A new database file was to be made where a file of that name exists.
RK_DECLARE_ERROR(EDatabaseExists, EDatabaseError)

// The plain sentence that names what happened to the database as a whole, for the kinds
// that are not about one row: "The database file is read-only", "The disk is full", "The
// database is locked by another program", "The database file is damaged (run ...)". Empty
// for any other kind. fileName goes into the integrity check's command line.
QString DatabaseFailureCause(const QString& kind, const QString& fileName);
