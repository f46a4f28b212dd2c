/*
 * Shows error, information and question boxes titled with the application's display name. Every
 * call goes through show. When a handler has been set with SetMessageHandler, show passes it the
 * icon and text and returns its answer, and no box appears. The handler is one function-local
 * static shared by all calls.
 */
#include "app/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageHandler& handler()
{
    static MessageHandler installed;
    return installed;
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
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

bool show(QWidget* parent, MessageIcon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    if (handler())
        return handler()(icon, text);
    // A box shows "\r\n" as two breaks on some platforms; one is meant.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(boxIcon(icon), QApplication::applicationDisplayName(), shown, buttons, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // Only Yes gives true, so the Ok boxes always return false, which their callers ignore.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

void ShowErrorMessage(QWidget* parent, const QString& text)
{
    show(parent, MessageIcon::Error, text, QMessageBox::Ok);
}

void ShowInformation(QWidget* parent, const QString& text)
{
    show(parent, MessageIcon::Information, text, QMessageBox::Ok);
}

bool AskQuestion(QWidget* parent, const QString& text, MessageIcon icon)
{
    return show(parent, icon, text, QMessageBox::Yes | QMessageBox::No);
}

MessageHandler SetMessageHandler(MessageHandler replacement)
{
    // Returns the handler it replaces so the caller can put it back. An empty replacement brings
    // the boxes back.
    return std::exchange(handler(), std::move(replacement));
}
