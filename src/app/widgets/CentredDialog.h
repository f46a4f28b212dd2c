#pragma once

// A dialog that opens in the middle of the screen (its parent's screen when it has a
// parent) the first time it is shown, as the program's modal windows do, and at least as
// large as its layout needs to show its texts whole.

#include <QDialog>

class CentredDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_centred = false;
};
