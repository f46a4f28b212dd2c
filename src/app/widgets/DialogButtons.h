#pragma once

// The OK and Cancel of a dialog's button box, as tests and screen readers find them.

class QDialog;
class QDialogButtonBox;

// Names the box's OK and Cancel buttons btnOK and btnCancel, gives each its caption as its
// accessible name, and lets them accept and reject the dialog. The box must hold both.
void SetUpOkCancel(QDialogButtonBox* buttons, QDialog* dialog);
