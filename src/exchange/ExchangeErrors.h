#pragma once

// Error kinds of the exchange layer. The first two carry the file they concern in their
// message.
//
// EFileError: a file that cannot be opened, read, created or written (the operating
// system's reason is part of the message).
// EFileFormatError: a file whose content cannot be imported; the message names the file,
// the line (or byte offset) and the field where reading stopped.

#include "model/Errors.h"

RK_DECLARE_ERROR(EFileError, ERKError)
RK_DECLARE_ERROR(EFileFormatError, ERKError)

// An import whose add did not complete: a row the database refused, a failing file, a
// cancel, or an adder that could not start. Nothing of the import was stored. Its message
// is the adder's failure as a window shows it (with the kinds of the errors that stopped
// it); its reason the same in the errors' own words, as a terminal prints it.
class EImportFailed : public ERKError
{
public:
    EImportFailed(QString message, QString reason)
        : ERKError(QStringLiteral("EImportFailed"), std::move(message), std::move(reason))
    {
    }
    [[noreturn]] void rethrowWithStage(const QString& stage) const override { throwWithStage(*this, stage); }
};
