#pragma once

// The one error style of the core layers: an exception that carries a kind (its class
// name, as the program's messages print it) and a message. Messages are composed as
// "<fixed text><kind> - <message>", so describe() gives the part after the fixed text.
//
// Each layer derives its own kinds, e.g. EDatabaseError in db, EFileFormatError in
// exchange. Camera operations do not throw: they end in a one-byte result code.

#include <QString>

#include <stdexcept>

class ERKError : public std::runtime_error
{
public:
    ERKError(QString kind, QString message)
        : std::runtime_error(message.toStdString())
        , m_kind(std::move(kind))
        , m_message(message)
        , m_reason(std::move(message))
    {
    }

    const QString& kind() const noexcept { return m_kind; }
    const QString& message() const noexcept { return m_message; }
    // The failure itself, without the stage texts that callers on the way up put before
    // it (the message may read "Error while opening roll table: EDatabaseBusy - ..."):
    // what a one-line "Can't open FILE: reason" names.
    const QString& reason() const noexcept { return m_reason; }
    QString describe() const { return m_kind + QStringLiteral(" - ") + m_message; }

    // Throws a copy of this error, of its own class, whose message is the stage text
    // followed by this error's "kind - message"; kind and reason stay. So a caller can say
    // at which stage a failure happened and still be caught by the specific kind. Every
    // kind overrides it (RK_DECLARE_ERROR does); one that did not would be thrown as its base.
    [[noreturn]] virtual void rethrowWithStage(const QString& stage) const { throwWithStage(*this, stage); }

protected:
    // An error whose reason is not its message: a failure told in a window's words (with
    // the kinds of the errors it reports) and in its own words.
    ERKError(QString kind, QString message, QString reason)
        : std::runtime_error(message.toStdString())
        , m_kind(std::move(kind))
        , m_message(std::move(message))
        , m_reason(std::move(reason))
    {
    }

    template <class TError>
    [[noreturn]] static void throwWithStage(const TError& error, const QString& stage)
    {
        TError staged(error);
        ERKError& base = staged;
        base.m_message = stage + error.describe();
        static_cast<std::runtime_error&>(base) = std::runtime_error(base.m_message.toStdString());
        throw staged;
    }

private:
    QString m_kind;
    QString m_message;
    QString m_reason;
};

// Declares an error kind whose kind text is its own class name.
#define RK_DECLARE_ERROR(Name, Base)                                                       \
    class Name : public Base                                                               \
    {                                                                                      \
    public:                                                                                \
        explicit Name(QString message) : Base(QStringLiteral(#Name), std::move(message)) {} \
        [[noreturn]] void rethrowWithStage(const QString& stage) const override           \
        {                                                                                  \
            throwWithStage(*this, stage);                                                  \
        }                                                                                  \
                                                                                           \
    protected:                                                                             \
        Name(QString kind, QString message) : Base(std::move(kind), std::move(message)) {} \
    };
