#pragma once

// How a window runs its file dialog. The window builds the dialog (mode, filters,
// options) and hands it to RunFileDialog, which shows it modally and says what the user
// chose; tests answer it through DialogAnswers (MessageBox.h), which may check the
// dialog the window built and answers at once, since a modal dialog would wait for a user.

#include <QFileDialog>
#include <QString>
#include <QStringList>

struct FileDialogChoice
{
    QStringList Files;   // empty: the user cancelled
    QString NameFilter;  // the filter chosen when the dialog closed
};

FileDialogChoice RunFileDialog(QFileDialog& dialog);
