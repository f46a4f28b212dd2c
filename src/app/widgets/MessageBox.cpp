#include "app/widgets/MessageBox.h"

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
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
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
    if (handler())
        return handler()(icon, text) ? first : second;
    // A box shows "\r\n" as two breaks on some platforms; one is meant.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(boxIcon(icon), QApplication::applicationDisplayName(), shown, first | second,
                    parent);
    box.setObjectName(QStringLiteral("MessageBox"));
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
    return show(parent, icon, text, QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

bool AskQuestionDefaultNo(QWidget* parent, const QString& text, MessageIcon icon)
{
    return show(parent, icon, text, QMessageBox::Yes, QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

MessageHandler SetMessageHandler(MessageHandler replacement)
{
    return std::exchange(handler(), std::move(replacement));
}
