#pragma once

// The window the camera settings commands open until the custom settings and data
// settings windows exist: one of each kind at most, saying plainly that it is not built
// yet. It offers no commands, as those windows will not.

#include "app/Template.h"

class QLabel;

class CameraWindowPending : public TTemplate
{
    Q_OBJECT

public:
    // kind: 0 custom settings, 1 data settings.
    CameraWindowPending(TMainForm* mainForm, int kind);

    int kind() const { return m_kind; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Sets the caption and the text in the language shown.
    void retranslateUi();

    const int m_kind;
    QLabel* m_text = nullptr;
};
