#pragma once

// The program's message boxes: an error, a warning, an information or a plain message
// with an OK button, an error with an Abort button, an error that offers Retry and
// Ignore, a question with Yes and No.
// The title is the application's title. The texts break lines with "\n" or "\r\n".
//
// Tests (and any automation that must not block on a modal box) install a handler that
// receives every message instead of a box and gives the answer to questions.
//
// The program's other modal dialogs run through RunDialog (and file dialogs through
// RunFileDialog, FileDialogRunner.h); a test answers them with DialogAnswers below.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;
struct FileDialogChoice;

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

// Runs a dialog the program built (its fields set) modally and returns what exec()
// returns, unless a DialogAnswers is alive: then the dialog takes its next answer and is
// never shown. GUI thread only.
int RunDialog(QDialog& dialog);

// The answers of the program's next dialogs (RunDialog, RunFileDialog), in the order the
// program runs them; set by a test, or by automation that must never block. While one is
// alive no dialog is shown: a dialog run with no answer left (or with an answer of the
// other kind) is cancelled and reported, and answers left over are reported when it goes,
// both through its failure handler. The default handler ends the program with the
// problem (qFatal), so a test that expects a dialog fails, never hangs. The latest one
// made answers; it restores the one before when it goes. GUI thread only.
class DialogAnswers
{
public:
    using Failure = std::function<void(const QString& problem)>;
    explicit DialogAnswers(Failure failure = {});
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    // The next dialog run through RunDialog gets `answer` in place of exec(): it may look
    // at and fill in the dialog, and returns the dialog's result (QDialog::Accepted, ...).
    void setNextAnswer(std::function<int(QDialog& dialog)> answer);
    // The same for a dialog of the class Dialog (the print dialog, the report designer, a
    // page setup), which `answer` gets as such, to set up what the dialog hands back (the
    // printer, the page) as a user would. A dialog of another class run there is cancelled
    // and reported.
    template <class Dialog>
    void setNextAnswerTo(std::function<int(Dialog& dialog)> answer)
    {
        setNextAnswer([this, answer = std::move(answer)](QDialog& dialog) {
            if (auto* wanted = qobject_cast<Dialog*>(&dialog))
                return answer(*wanted);
            otherClass(dialog, Dialog::staticMetaObject.className());
            return int(QDialog::Rejected);
        });
    }
    // The next file dialog gets `answer`, which may check the dialog the window built
    // (filters, mode, object name) and says what was chosen.
    void setNextFileAnswer(std::function<FileDialogChoice(QFileDialog& dialog)> answer);
    // The next file dialog chooses these files (none: the user cancelled) and filter.
    void setNextFileNames(const QStringList& files, const QString& nameFilter = {});

    // The answers not yet taken.
    qsizetype pending() const { return qsizetype(m_answers.size()); }

    // The answers' side of RunDialog and RunFileDialog.
    static int answer(QDialog& dialog);
    static FileDialogChoice answerFile(QFileDialog& dialog);
    static bool active();

private:
    struct Answer
    {
        std::function<int(QDialog&)> dialog;
        std::function<FileDialogChoice(QFileDialog&)> file;
    };
    std::optional<Answer> takeNext(QDialog& dialog, bool fileDialog);
    void otherClass(const QDialog& dialog, const char* answered);

    Failure m_failure;
    std::deque<Answer> m_answers;
    DialogAnswers* m_previous = nullptr;
};
