#pragma once

// Shared pieces of the window tests: a child window whose command states a test sets,
// a settings store in a temporary directory, and the message boxes caught as text.

#include "app/widgets/MessageBox.h"
#include "app/Template.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QPrinter;
class QTreeView;
class QWidget;
class Settings;

// A child window that answers CommandState from a table and records the commands run.
class FakeChild : public TTemplate
{
    Q_OBJECT

public:
    FakeChild(ChildHost* host, const QString& caption);

    QMap<ChildCommand, ChildCommandState> states;
    QList<ChildCommand> executed;
    bool refuseClose = false;
    int closeQueries = 0;

    ChildCommandState CommandState(ChildCommand command) const override;
    void ExecuteCommand(ChildCommand command) override;
    bool FormCloseQuery() override;
};

// Catches every message box while it lives. Questions (Yes, and Retry of an error that
// offers Retry and Ignore) take their answers from `answers` in turn, then `answer`.
class CaughtMessages
{
public:
    explicit CaughtMessages(bool answer = true);
    ~CaughtMessages();

    QStringList texts;
    QList<MessageIcon> icons;
    QList<bool> answers;
    bool answer;
    // Runs with each message before it is answered (the user acting meanwhile).
    std::function<void(const QString& text)> onMessage;

private:
    MessageHandler m_previous;
};

// Dialog answers (DialogAnswers) whose problems, a dialog without an answer or an answer
// no dialog took, fail the running test function instead of ending the program.
class TestDialogAnswers : public DialogAnswers
{
public:
    TestDialogAnswers();

    // The next dialog is the print dialog (RunPrintDialog): `setUp` sets up its printer
    // as a user would (a PDF file, a page range) and says whether the user printed.
    void setNextPrint(std::function<bool(QPrinter& printer)> setUp);
    // The next dialog is the print dialog, accepted with the print going to a PDF file.
    void setNextPrintToPdf(const QString& file);
};

// Answers the next modal window that the code under test shows with exec(), while the
// answer lives: runs `action` on it as soon as it is visible. A test never waits on a
// modal window for ever: one that the action leaves open is closed and fails the test,
// and so does one that never opens, when the answer goes out of scope.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QWidget* window)> action);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool answered() const { return m_answered; }

private:
    void poll();

    std::function<void(QWidget*)> m_action;
    QTimer m_timer;
    QPointer<QWidget> m_window;
    bool m_answered = false;
    int m_pollsLeft;
};

// A settings store on a file in a fresh temporary directory.
class TempSettings
{
public:
    TempSettings();
    ~TempSettings();
    Settings& settings() { return *m_settings; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Creates an empty database file in the directory and returns its path.
    QString newDatabase(const QString& name) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
};

// The captions and texts of a list's columns that Qt draws cut off, as Qt cuts them: a
// caption wider than the header's label rectangle less 4 pixels, a cell's text wider than
// the cell less the focus frame's margin and a pixel on either side. Columns captioned as
// in skipped (one that takes what the list leaves, one that cuts its texts itself) are
// not looked at. Each cut text comes as "caption: text".
QStringList CutListTexts(QTreeView* list, const QStringList& skipped = {});

// Drags URLs over a widget and drops them there, as a file manager does; true when the
// widget took the drop.
bool DropUrls(QWidget* target, const QList<QUrl>& urls);
