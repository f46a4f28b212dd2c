// The picture of the current frame: shown, placed in the frame panel, and linked from a
// chosen or dropped file. Picture failures go into the panel's label, never a dialog.

#include "app/views/FramePicturePanel.h"

#include "app/DatabaseFiles.h"
#include "app/widgets/DpiScaling.h"
#include "app/widgets/MessageBox.h"
#include "app/widgets/PictureBox.h"
#include "model/Errors.h"
#include "pictures/PictureFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {

// The panel's texts are the database view's, where the translations keep them.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(TBaseView)
};

const char* const kErrorCaption = QT_TRANSLATE_NOOP("TBaseView", "Error opening picture");

// The first local file of a drag, or an empty text; only the first file counts.
QString firstDroppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

bool isDatabaseFile(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".rkdb"), Qt::CaseInsensitive) || IsOldAccessDatabase(fileName);
}

// The picture open dialog, with a preview of the file under the cursor beside its list.
// Qt's own dialog, since only it can show one.
QString askPictureFile(QWidget* parent, const QString& current)
{
    QFileDialog dialog(parent, Texts::tr("Open"));
    dialog.setObjectName(QStringLiteral("dlgOpenPicture"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(PictureDialogFilters());
    dialog.setSizeGripEnabled(true);
    if (!current.isEmpty() && QFileInfo(current).dir().exists())
        dialog.setDirectory(QFileInfo(current).dir());

    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("lblPreview"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setMinimumSize(160, 160);
    preview->setFrameShape(QFrame::StyledPanel);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        const LoadedPicture loaded = LoadPicture(path, QSize(640, 640));
        preview->setPixmap(loaded.Image.isNull() ? QPixmap()
                                                 : QPixmap::fromImage(loaded.Image.scaled(
                                                       preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
    return RunFileDialog(dialog).Files.value(0);
}

}  // namespace

FramePicturePanel::FramePicturePanel(const Parts& parts, std::unique_ptr<FramePictureLink> link, QObject* parent)
    : QObject(parent)
    , m_window(parts.window)
    , m_area(parts.area)
    , m_comment(parts.comment)
    , m_lastField(parts.lastField)
    , m_link(std::move(link))
{
    // Drawn over the frame panel's room right of the comment (layOut places them); the
    // panel's minimum width keeps that room wide enough to make a picture out.
    m_image = new PictureBox(m_area);
    m_image->setObjectName(QStringLiteral("Image"));
    m_image->setContextMenuPolicy(Qt::CustomContextMenu);
    m_image->hide();
    m_errorLabel = new QLabel(m_area);
    m_errorLabel->setObjectName(QStringLiteral("lblErrorPicture"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont larger = m_errorLabel->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    m_errorLabel->setFont(larger);
    m_errorLabel->hide();
    retranslate();
    for (QWidget* widget : {static_cast<QWidget*>(m_image), static_cast<QWidget*>(m_errorLabel)}) {
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint& at) { Q_EMIT menuRequested(widget->mapToGlobal(at)); });
    }
    // The drop target; what it takes, acceptsDrop says (nothing while the file takes no
    // edits).
    m_area->setAcceptDrops(true);
    m_area->installEventFilter(this);
}

FramePicturePanel::~FramePicturePanel() = default;

PictureBox* FramePicturePanel::pictureBox() const
{
    return m_image;
}

QLabel* FramePicturePanel::errorLabel() const
{
    return m_errorLabel;
}

FramePicturePanel::Place FramePicturePanel::placeIn(const QRect& usable, const QRect& comment, int fieldsBottom,
                                                    int minimumWidth)
{
    // Right of the frame comment, as designed.
    Place place{usable.intersected(QRect(QPoint(comment.right() + 1 + kMargin, usable.top()), usable.bottomRight())),
                Placement::BesideComment};
    // When the window cuts that off, the room under the fields, left of the comment: the
    // picture stays in view instead of vanishing with the panel's right part.
    if (place.rect.width() < minimumWidth) {
        const QRect below = usable.intersected(
            QRect(QPoint(usable.left(), fieldsBottom + kMargin), QPoint(comment.left() - kMargin - 1, usable.bottom())));
        if (std::min(below.width(), below.height()) > std::min(place.rect.width(), place.rect.height()))
            place = {below, Placement::BelowFields};
    }
    if (!place.rect.isValid())
        place.rect = QRect(place.rect.topLeft(), QSize(0, 0));
    return place;
}

void FramePicturePanel::layOut()
{
    if (!m_area || !m_comment || !m_lastField || !m_window || !m_image || !m_errorLabel)
        return;
    const QRect panel(0, 0, m_area->width(), m_area->height());
    // A window narrower than the panel's minimum cuts the panel off at its right.
    const QRect inView = panel.intersected(QRect(m_area->mapFrom(m_window, QPoint(0, 0)), m_window->size()));
    const QRect usable = inView.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QRect comment(m_comment->mapTo(m_area, QPoint(0, 0)), m_comment->size());
    const int fieldsBottom = m_lastField->mapTo(m_area, QPoint(0, m_lastField->height())).y();
    const Place place = placeIn(usable, comment, fieldsBottom, DpiScaled(m_window, kMinimumWidth));
    m_placement = place.placement;
    m_image->setGeometry(place.rect);
    m_errorLabel->setGeometry(place.rect);
}

void FramePicturePanel::showError(const QString& text)
{
    m_image->hide();
    m_errorLabel->setText(text);
    layOut();
    m_errorLabel->show();
}

void FramePicturePanel::showPicture()
{
    if (!m_image || !m_errorLabel || !m_link->shown())
        return;
    const QString name = m_link->link();
    if (name.isEmpty()) {
        m_image->hide();
        m_errorLabel->hide();
        return;
    }
    if (!QFileInfo::exists(name)) {
        showError(Texts::tr("Picture does not exist"));
        return;
    }
    // The name decides, not the file: a picture replaced on disk under the same name
    // shows as it was until another one was shown in between.
    if (name != m_lastPicture) {
        const LoadedPicture loaded = LoadPicture(name);
        if (!loaded.Error.isEmpty()) {
            showError(loaded.Error);
            return;
        }
        m_image->setPicture(loaded.Image);
        m_lastPicture = name;
    }
    m_errorLabel->hide();
    layOut();
    m_image->show();
}

void FramePicturePanel::retranslate()
{
    const QString caption = Texts::tr(kErrorCaption);
    m_errorLabel->setAccessibleName(caption);
    // A reason on show is said again in the new language.
    if (m_errorLabel->isHidden())
        m_errorLabel->setText(caption);
    else
        showPicture();
}

bool FramePicturePanel::canLink() const
{
    return m_link->writable() && m_link->hasFrame();
}

void FramePicturePanel::chooseFile()
{
    if (!canLink())
        return;
    const QString fileName = askPictureFile(m_window, m_link->link());
    if (!fileName.isEmpty())
        attachFile(QDir::toNativeSeparators(fileName));
}

void FramePicturePanel::attachFile(const QString& fileName)
{
    // The same name again is no change: the frame is not marked as edited.
    if (!canLink() || fileName == m_link->link())
        return;
    setLink(fileName);
}

void FramePicturePanel::setLink(const QString& path)
{
    if (!canLink())
        return;
    try {
        m_link->setLink(path);
    } catch (const ERKError& error) {
        ShowErrorMessage(m_window, error.message());
        return;
    }
    showPicture();
}

void FramePicturePanel::clearLink()
{
    if (!canLink() || m_link->link().isEmpty())
        return;
    if (AskQuestion(m_window, Texts::tr("Remove link to image?")))
        setLink(QString());
}

bool FramePicturePanel::acceptsDrop(const QMimeData* data) const
{
    // A file that takes no edits takes no drop at all, a database included: the panel
    // takes none then.
    const QString file = firstDroppedFile(data);
    if (file.isEmpty() || !canLink())
        return false;
    return IsPictureFileName(file) || isDatabaseFile(file);
}

void FramePicturePanel::drop(const QMimeData* data)
{
    if (!acceptsDrop(data))
        return;
    const QString file = QDir::toNativeSeparators(firstDroppedFile(data));
    if (IsPictureFileName(file))
        attachFile(file);
    else
        Q_EMIT databaseDropped(file);
}

bool FramePicturePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_area)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        layOut();
        break;
    case QEvent::LanguageChange:
        retranslate();
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (acceptsDrop(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* dropped = static_cast<QDropEvent*>(event);
        if (acceptsDrop(dropped->mimeData())) {
            dropped->acceptProposedAction();
            drop(dropped->mimeData());
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
