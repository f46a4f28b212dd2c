#pragma once

// How a window runs its file dialog. The window builds the dialog (mode, filters,
// options) and hands it to a runner, which shows it and says what the user chose. The
// default runner shows it modally; tests put in one that checks the dialog the window
// built and answers at once, since a modal dialog would wait for a user.

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

struct FileDialogChoice
{
    QStringList Files;   // empty: the user cancelled
    QString NameFilter;  // the filter chosen when the dialog closed
};

using FileDialogRunner = std::function<FileDialogChoice(QFileDialog& dialog)>;

inline FileDialogChoice RunFileDialog(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {dialog.selectedFiles(), dialog.selectedNameFilter()};
}
