#pragma once

// The picture of the current frame: drawn centred, scaled proportionally to its area.

#include <QPixmap>
#include <QWidget>

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

private:
    QPixmap m_picture;
};
