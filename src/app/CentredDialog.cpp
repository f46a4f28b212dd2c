/*
 * On its first show only, centres the dialog in the available area of its parent's screen, or of
 * its own screen without a parent; later shows keep its position.
 */
#include "app/CentredDialog.h"

#include <QScreen>

void CentredDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    if (screen == nullptr)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
