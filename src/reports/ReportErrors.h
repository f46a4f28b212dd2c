#pragma once

// Error kinds of the report engine. Each carries a message that says where the fault
// lies, so a window or the command line prints "kind - message" and the user can find it.
//
// EReportFileError: a report file (or a saved prepared report) that cannot be read or
// written; the message names the file, and for a fault of its content the object and
// the property.
// EExpressionError: an expression that does not parse or cannot be evaluated; the message
// names the object and the column of the fault.
// EReportDataError: a data set, field or query the report names that the data does not
// offer, or a query that fails.
// EQueryRefused: a report query that would change the database; nothing was run.
// EQueryLimit: a report query that gave too many rows, needed too much memory or did not
// end; the message names the bound.
// EReportCancelled: a run the user stopped (not a failure: a window says nothing of it).

#include "model/Errors.h"

RK_DECLARE_ERROR(EReportFileError, ERKError)

// Also says where the fault lies, for an editor that marks it: the line (0 for a text of
// one line) and the column (from 1) in the owner's text; both 0 for a fault that is no
// expression's text (a variable that depends on itself).
class EExpressionError : public ERKError
{
public:
    explicit EExpressionError(QString message, int line = 0, int column = 0)
        : ERKError(QStringLiteral("EExpressionError"), std::move(message))
        , m_line(line)
        , m_column(column)
    {
    }
    int line() const noexcept { return m_line; }
    int column() const noexcept { return m_column; }
    [[noreturn]] void rethrowWithStage(const QString& stage) const override { throwWithStage(*this, stage); }

private:
    int m_line;
    int m_column;
};

RK_DECLARE_ERROR(EReportDataError, ERKError)
RK_DECLARE_ERROR(EQueryRefused, EReportDataError)
RK_DECLARE_ERROR(EQueryLimit, EReportDataError)
RK_DECLARE_ERROR(EReportCancelled, ERKError)
