#pragma once

// The picture of the current frame: drawn centred in the widget, scaled proportionally
// to fill it (enlarged when it is smaller, reduced when it is larger), smoothly and at
// the screen's full resolution. The scaled copy is made once per size and picture, so a
// repaint costs no scaling.
//
// Threads: the user-interface thread only.

#include <QImage>
#include <QPixmap>
#include <QWidget>

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

    // Where the picture is drawn, in the widget's coordinates; empty without a picture.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_picture;
    QPixmap m_scaled;  // m_picture at pictureRect()'s size in device pixels
};
