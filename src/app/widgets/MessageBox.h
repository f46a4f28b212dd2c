#pragma once

// The program's message boxes: an error, a warning, an information or a plain message
// with an OK button, an error with an Abort button, an error that offers Retry and
// Ignore, a question with Yes and No.
// The title is the application's title. The texts break lines with "\n" or "\r\n".
//
// Tests (and any automation that must not block on a modal box) install a handler that
// receives every message instead of a box and gives the answer to questions.

#include <QString>

#include <functional>

class QWidget;

// None: a plain message, without an icon.
enum class MessageIcon { Error, Warning, Question, Information, None };

// Shows an error with an OK button.
void ShowErrorMessage(QWidget* parent, const QString& text);
// Shows an information with an OK button.
void ShowInformation(QWidget* parent, const QString& text);
// Shows a warning with an OK button.
void ShowWarning(QWidget* parent, const QString& text);
// Shows a message without an icon, with an OK button.
void ShowPlainMessage(QWidget* parent, const QString& text);
// Shows an error whose only button is Abort: the failure ended what was running.
void ShowAbortError(QWidget* parent, const QString& text);
// Asks a question with Yes and No; true for Yes.
bool AskQuestion(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::Question);
// The same for a question whose Yes gives something up: No is the default button, and
// the answer of Escape and of a box closed without a choice.
bool AskQuestionDefaultNo(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::Warning);
// Shows an error with Retry and Ignore; false only for Ignore: a box left any other way
// asks for another attempt.
bool AskRetry(QWidget* parent, const QString& text);

// Receives each message in place of a box; its result answers a question, true for Yes,
// and the Retry/Ignore error, true for Retry (it is ignored for the others). An empty
// handler restores the boxes. Returns the handler it replaces.
using MessageHandler = std::function<bool(MessageIcon icon, const QString& text)>;
MessageHandler SetMessageHandler(MessageHandler handler);
