/*
 * Routes message boxes and modal dialogs either to the user or to a test's replacements. Every
 * message box goes through show, which hands the message to the installed MessageHandler when
 * there is one and builds a QMessageBox otherwise. RunDialog and RunFileDialog give a dialog to
 * the newest DialogAnswers, found through g_answers, which answers from a queue in the order the
 * dialogs run. Each DialogAnswers puts itself in place of the previous one when made and restores
 * it when destroyed, so they nest as a stack.
 */
#include "app/widgets/MessageBox.h"

#include "app/widgets/FileDialogRunner.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageHandler& handler()
{
    // Empty until SetMessageHandler installs one, so boxes are shown by default.
    static MessageHandler installed;
    return installed;
}

// The newest alive DialogAnswers; null when none is.
DialogAnswers* g_answers = nullptr;

// How a test names a dialog it did not answer.
QString dialogName(const QDialog& dialog)
{
    // A dialog titled Save with the object name SaveDialog is named "Save" (SaveDialog).
    return QStringLiteral("\"%1\" (%2)").arg(dialog.windowTitle(), dialog.objectName());
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        // Information shares the final return, which also covers a value outside the enum.
        break;
    }
    return QMessageBox::Information;
}

// The button the box was left with; a handler's answer stands for the first button
// (true) or the second (false).
QMessageBox::StandardButton show(QWidget* parent, MessageIcon icon, const QString& text,
                                 QMessageBox::StandardButton first,
                                 QMessageBox::StandardButton second = QMessageBox::NoButton,
                                 QMessageBox::StandardButton byDefault = QMessageBox::NoButton)
{
    // No box is built then; for a message with one button a false answer maps to NoButton, which
    // its caller ignores.
    if (handler())
        return handler()(icon, text) ? first : second;
    // A box shows "\r\n" as two breaks on some platforms; one is meant.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(boxIcon(icon), QApplication::applicationDisplayName(), shown, first | second,
                    parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // Default and escape are the same button, so Enter, Escape and closing the box all give it;
    // otherwise the box chooses.
    if (byDefault != QMessageBox::NoButton) {
        box.setDefaultButton(byDefault);
        box.setEscapeButton(byDefault);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void ShowErrorMessage(QWidget* parent, const QString& text)
{
    show(parent, MessageIcon::Error, text, QMessageBox::Ok);
}

bool AskRetry(QWidget* parent, const QString& text)
{
    // Anything but Ignore counts as Retry, including a handler's true and a box closed without a
    // choice.
    return show(parent, MessageIcon::Error, text, QMessageBox::Retry, QMessageBox::Ignore)
           != QMessageBox::Ignore;
}

void ShowInformation(QWidget* parent, const QString& text)
{
    show(parent, MessageIcon::Information, text, QMessageBox::Ok);
}

void ShowWarning(QWidget* parent, const QString& text)
{
    show(parent, MessageIcon::Warning, text, QMessageBox::Ok);
}

void ShowPlainMessage(QWidget* parent, const QString& text)
{
    show(parent, MessageIcon::None, text, QMessageBox::Ok);
}

void ShowAbortError(QWidget* parent, const QString& text)
{
    show(parent, MessageIcon::Error, text, QMessageBox::Abort);
}

bool AskQuestion(QWidget* parent, const QString& text, MessageIcon icon)
{
    // Only Yes gives true.
    return show(parent, icon, text, QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

bool AskQuestionDefaultNo(QWidget* parent, const QString& text, MessageIcon icon)
{
    return show(parent, icon, text, QMessageBox::Yes, QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

MessageHandler SetMessageHandler(MessageHandler replacement)
{
    // An empty replacement makes handler() test false in show, so boxes come back.
    return std::exchange(handler(), std::move(replacement));
}

int RunDialog(QDialog& dialog)
{
    // Checked before exec, so no dialog is shown while answers are set.
    if (DialogAnswers::active())
        return DialogAnswers::answer(dialog);
    return dialog.exec();
}

FileDialogChoice RunFileDialog(QFileDialog& dialog)
{
    if (DialogAnswers::active())
        return DialogAnswers::answerFile(dialog);
    // A cancelled dialog gives an empty Files list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {dialog.selectedFiles(), dialog.selectedNameFilter()};
}

DialogAnswers::DialogAnswers(Failure failure)
    : m_failure(std::move(failure))
    , m_previous(std::exchange(g_answers, this))
{
    // The default failure ends the program, so a missing or wrong answer can never leave a test
    // waiting on a modal dialog.
    if (!m_failure)
        m_failure = [](const QString& problem) { qFatal("%s", qPrintable(problem)); };
}

DialogAnswers::~DialogAnswers()
{
    // The previous answers are restored before leftovers are reported.
    g_answers = m_previous;
    if (!m_answers.empty())
        m_failure(QStringLiteral("%1 dialog answer(s) set but no dialog asked for them").arg(m_answers.size()));
}

void DialogAnswers::setNextAnswer(std::function<int(QDialog& dialog)> answer)
{
    // Each Answer holds just one of its two functions; which one is set tells its kind.
    m_answers.push_back({std::move(answer), {}});
}

void DialogAnswers::setNextFileAnswer(std::function<FileDialogChoice(QFileDialog& dialog)> answer)
{
    m_answers.push_back({{}, std::move(answer)});
}

void DialogAnswers::setNextFileNames(const QStringList& files, const QString& nameFilter)
{
    setNextFileAnswer([files, nameFilter](QFileDialog&) { return FileDialogChoice{files, nameFilter}; });
}

bool DialogAnswers::active()
{
    return g_answers != nullptr;
}

std::optional<DialogAnswers::Answer> DialogAnswers::takeNext(QDialog& dialog, bool fileDialog)
{
    if (m_answers.empty()) {
        m_failure(QStringLiteral("The dialog %1 was run without an answer").arg(dialogName(dialog)));
        return std::nullopt;
    }
    Answer next = std::move(m_answers.front());
    // The answer is taken off even when its kind does not match, so the one after it answers the
    // next dialog.
    m_answers.pop_front();
    if (fileDialog != bool(next.file)) {
        m_failure(QStringLiteral("The dialog %1 was run where %2 was answered")
                      .arg(dialogName(dialog), next.file ? QStringLiteral("a file dialog") : QStringLiteral("another dialog")));
        return std::nullopt;
    }
    return next;
}

void DialogAnswers::otherClass(const QDialog& dialog, const char* answered)
{
    m_failure(QStringLiteral("The dialog %1 was run where a %2 was answered")
                  .arg(dialogName(dialog), QLatin1String(answered)));
}

int DialogAnswers::answer(QDialog& dialog)
{
    const std::optional<Answer> next = g_answers->takeNext(dialog, false);
    // Rejected when no fitting answer was left, for a failure handler that returns instead of
    // ending the program; g_answers is used unchecked, so this is reached only after active() is
    // true.
    return next ? next->dialog(dialog) : int(QDialog::Rejected);
}

FileDialogChoice DialogAnswers::answerFile(QFileDialog& dialog)
{
    const std::optional<Answer> next = g_answers->takeNext(dialog, true);
    // An empty choice reads as a cancelled file dialog.
    return next ? next->file(dialog) : FileDialogChoice{};
}
