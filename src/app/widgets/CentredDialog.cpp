#include "app/widgets/CentredDialog.h"

#include <QLayout>
#include <QScreen>

void CentredDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    // The designed sizes were made for the old system font in English: a window whose
    // texts need more (today's fonts, longer translations) opens large enough for them
    // and cannot be made smaller than that.
    if (QLayout* layout = this->layout(); layout != nullptr && minimumSize() != maximumSize()) {
        const QSize needed = layout->totalMinimumSize();
        setMinimumSize(minimumSize().expandedTo(needed));
        resize(size().expandedTo(needed));
    }
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    if (screen == nullptr)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
