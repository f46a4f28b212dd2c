/*
 * Stores the picture to show and schedules a repaint when it changes.
 */
#include "app/PictureBox.h"

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}
