#pragma once

// FramePicturePanel: the picture linked to the current frame, as the database view shows
// it in its frame panel. It owns the picture (`Image`) and the label that says why a
// picture cannot be shown (`lblErrorPicture`), both drawn over the frame panel; the file
// shown last; where the picture goes (right of the frame comment, or under the fields
// when the window cuts that room off); and every way of setting the link from the panel:
// a file chosen in the picture open dialog, a file dropped on the panel, a link set by a
// scanner, the link removed.
//
// It reads and writes the link only through a FramePictureLink, so it is built and tested
// without a database view; the view hands it one over its frame table and its picture
// field (`dbePicture`), and it never decides whether an edit is kept: that stays the
// view's, when the user leaves the frame.
//
// Errors. A picture that cannot be shown is said in the label, never in a dialog. A link
// the frame refuses (a name longer than the column holds) is shown in a message box over
// the window; the frame keeps its link.
//
// Owned by the window (a child QObject); the widgets it creates belong to the frame
// panel. The user-interface thread only.

#include "app/widgets/FileDialogRunner.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class PictureBox;
class QLabel;
class QMimeData;
class QPoint;
class QWidget;

// What the panel needs of the current frame.
class FramePictureLink
{
public:
    virtual ~FramePictureLink() = default;

    // The current frame's link as its field shows it (typed text included); empty when
    // there is no link or no frame.
    virtual QString link() const = 0;
    // A frame is current: the roll has frames.
    virtual bool hasFrame() const = 0;
    // The file takes edits.
    virtual bool writable() const = 0;
    // The frame's details are shown, so a picture is worth loading.
    virtual bool shown() const = 0;
    // Makes `path` the current frame's link and marks the frame edited. Throws ERKError
    // when the frame refuses it; its link is then unchanged.
    virtual void setLink(const QString& path) = 0;
};

class FramePicturePanel : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        QWidget* window = nullptr;     // dialogs and messages; a window narrower than the panel cuts it off
        QWidget* area = nullptr;       // the frame panel: drawn over, and the drop target
        QWidget* comment = nullptr;    // the picture's place is right of it
        QWidget* lastField = nullptr;  // in a narrow window the picture goes under it
    };

    // Where the picture is placed in its frame panel.
    enum class Placement
    {
        BesideComment,  // right of the frame comment, as designed
        BelowFields,    // under the fields, left of the comment: the window cut the room off
    };
    struct Place
    {
        QRect rect;
        Placement placement = Placement::BesideComment;
    };

    // The narrowest the picture gets beside the comment, at 96 dots per inch, before it
    // moves under the fields; and the room kept around it.
    static constexpr int kMinimumWidth = 160;
    static constexpr int kMargin = 8;

    // The parts must outlive the panel's use of them; the widgets it makes are children
    // of parts.area.
    FramePicturePanel(const Parts& parts, std::unique_ptr<FramePictureLink> link, QObject* parent = nullptr);
    ~FramePicturePanel() override;

    // The picture's place, in one coordinate system: `usable` is the part of the panel in
    // view less the margin, `comment` the frame comment, `fieldsBottom` the lowest pixel
    // row of the fields, `minimumWidth` the narrowest the picture may be beside the
    // comment (already scaled). Beside the comment unless that is narrower than
    // minimumWidth and the room under the fields is larger; an empty rectangle when there
    // is no room at all.
    static Place placeIn(const QRect& usable, const QRect& comment, int fieldsBottom, int minimumWidth);

    // Shows the current frame's picture: nothing without a link, the label with the reason
    // when the file is missing or cannot be read, otherwise the picture. The name decides,
    // not the file: the same name shown again is not read again. Does nothing while the
    // details are hidden.
    void showPicture();
    // Places the picture and its label in the frame panel as it is now.
    void layOut();
    Placement placement() const { return m_placement; }
    // The file whose picture was read last (LastPicture); empty before the first.
    const QString& lastPicture() const { return m_lastPicture; }
    PictureBox* pictureBox() const;
    QLabel* errorLabel() const;

    // A link can be set now: the file takes edits and a frame is current.
    bool canLink() const;
    // Asks for a picture file in the picture open dialog ("dlgOpenPicture", run through
    // RunFileDialog) and links it.
    void chooseFile();
    // Links a file to the current frame; the name it has already is no edit.
    void attachFile(const QString& fileName);
    // Links `path` (a scan just saved, or an empty text to remove the link) and shows it.
    void setLink(const QString& path);
    // Asks whether to remove the link, and removes it.
    void clearLink();

    // A drop the panel takes: its first file a picture to link, or a database to open.
    bool acceptsDrop(const QMimeData* data) const;
    void drop(const QMimeData* data);

Q_SIGNALS:
    // The first file dropped was a database (.rkdb, or an old Access archive).
    void databaseDropped(const QString& fileName);
    // The picture or its label asked for the picture's popup menu at that screen point.
    void menuRequested(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showError(const QString& text);
    void retranslate();

    // Children of the window, which may take them down before the panel.
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_area;
    QPointer<QWidget> m_comment;
    QPointer<QWidget> m_lastField;
    std::unique_ptr<FramePictureLink> m_link;
    // Owned by the frame panel, which may go first when the window closes.
    QPointer<PictureBox> m_image;
    QPointer<QLabel> m_errorLabel;
    QString m_lastPicture;
    Placement m_placement = Placement::BesideComment;
};
