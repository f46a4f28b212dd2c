/*
 * Gives a dialog's OK and Cancel buttons fixed object names and accessible names, and wires the
 * box to accept and reject the dialog.
 */
#include "app/widgets/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <utility>

void SetUpOkCancel(QDialogButtonBox* buttons, QDialog* dialog)
{
    for (auto [which, name] : {std::pair{QDialogButtonBox::Ok, "btnOK"}, std::pair{QDialogButtonBox::Cancel, "btnCancel"}}) {
        // button() gives null for a button the box lacks, and the result is used at once, so the
        // box must hold both.
        QPushButton* button = buttons->button(which);
        button->setObjectName(QLatin1String(name));
        // The caption is copied as it stands now; a later change of the text does not follow.
        button->setAccessibleName(button->text());
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}
