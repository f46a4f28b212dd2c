// The database view's picture area, its clipboard text and its drop targets: the picture
// linked to the current frame, and every way of setting that link except by scanner.
// Failures of an edit are shown with their message, as the view's other edits are.

#include "app/views/BaseView.h"
#include "app/DatabaseFiles.h"

#include "app/widgets/DbLineEdit.h"
#include "app/widgets/DbPlainTextEdit.h"
#include "app/ChildHost.h"
#include "app/widgets/DpiScaling.h"
#include "app/widgets/MessageBox.h"
#include "app/widgets/PictureBox.h"
#include "pictures/PictureFiles.h"
#include "exchange/RollClipboard.h"
#include "db/Database.h"
#include "db/FrameEdits.h"
#include "model/Errors.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int kPictureMargin = 8;

// The first local file of a drag, or an empty text.
QString firstDroppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

bool hasSuffix(const QString& fileName, const char* suffix)
{
    return fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// The picture open dialog, with a preview of the file under the cursor beside its list.
// Qt's own dialog, since only it can show one.
QString askPictureFile(QWidget* parent, const QString& current, const FileDialogRunner& run)
{
    QFileDialog dialog(parent, TBaseView::tr("Open"));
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
    return run(dialog).Files.value(0);
}

QString askPictureDirectory(QWidget* parent, const FileDialogRunner& run)
{
    QFileDialog dialog(parent, TBaseView::tr("Please select the directory containing the pictures to add"));
    dialog.setObjectName(QStringLiteral("dlgSelectDirectory"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    return run(dialog).Files.value(0);
}

}  // namespace

void TBaseView::LayoutPicture()
{
    if (pnlFrame == nullptr || dbmFrameComment == nullptr || Image == nullptr)
        return;
    QWidget* area = Image->parentWidget();
    const QRect panel(pnlFrame->mapTo(area, QPoint(0, 0)), pnlFrame->size());
    // A window narrower than the panel's minimum cuts the panel off at its right.
    const QRect inView = panel.intersected(QRect(area->mapFrom(this, QPoint(0, 0)), size()));
    const QRect usable = inView.adjusted(kPictureMargin, kPictureMargin, -kPictureMargin, -kPictureMargin);
    const QRect memo(dbmFrameComment->mapTo(area, QPoint(0, 0)), dbmFrameComment->size());
    // Right of the frame comment, as designed.
    QRect placed = usable.intersected(
        QRect(QPoint(memo.right() + 1 + kPictureMargin, usable.top()), usable.bottomRight()));
    // When the window cuts that off, the room under the fields, left of the comment: the
    // picture stays in view instead of vanishing with the panel's right part.
    if (placed.width() < DpiScaled(this, kPictureMinimumWidth)) {
        const int fieldsBottom = dbePicture->mapTo(area, QPoint(0, dbePicture->height())).y();
        const QRect below = usable.intersected(QRect(QPoint(usable.left(), fieldsBottom + kPictureMargin),
                                                     QPoint(memo.left() - kPictureMargin - 1, usable.bottom())));
        if (std::min(below.width(), below.height()) > std::min(placed.width(), placed.height()))
            placed = below;
    }
    if (!placed.isValid())
        placed = QRect(placed.topLeft(), QSize(0, 0));
    Image->setGeometry(placed);
    lblErrorPicture->setGeometry(placed);
}

void TBaseView::showPictureError(const QString& text)
{
    Image->hide();
    lblErrorPicture->setText(text);
    LayoutPicture();
    lblErrorPicture->show();
}

void TBaseView::ShowPicture()
{
    if (!FrameDetailsVisible() || dsFrames == nullptr || dsFrames->table() == nullptr)
        return;
    const QString name = dbePicture->text();
    if (name.isEmpty()) {
        Image->hide();
        lblErrorPicture->hide();
        return;
    }
    if (!QFileInfo::exists(name)) {
        showPictureError(tr("Picture does not exist"));
        return;
    }
    // The name decides, not the file: a picture replaced on disk under the same name
    // shows as it was until another one was shown in between.
    if (name != LastPicture) {
        const LoadedPicture loaded = LoadPicture(name);
        if (!loaded.Error.isEmpty()) {
            showPictureError(loaded.Error);
            return;
        }
        Image->setPicture(loaded.Image);
        LastPicture = name;
    }
    lblErrorPicture->hide();
    LayoutPicture();
    Image->show();
}

void TBaseView::CopyToClipboard()
{
    if (!m_database)
        return;
    const QString text = RollClipboardText(m_database->rolls(), m_database->frames());
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

bool TBaseView::currentRollHasFrames() const
{
    return m_database && m_database->frames().isOpen() && !m_database->frames().isEmpty();
}

bool TBaseView::canLinkPicture() const
{
    return !m_readOnly && currentRollHasFrames();
}

void TBaseView::ChoosePictureFile()
{
    if (!canLinkPicture())
        return;
    const QString fileName = askPictureFile(this, dbePicture->text(), runPictureDialog);
    if (!fileName.isEmpty())
        AttachPictureFile(QDir::toNativeSeparators(fileName));
}

void TBaseView::AttachPictureFile(const QString& fileName)
{
    // The same name again is no change: the frame is not marked as edited.
    if (!canLinkPicture() || fileName == dbePicture->text())
        return;
    SetPictureFileName(fileName);
}

void TBaseView::SetPictureFileName(const QString& path)
{
    if (!canLinkPicture())
        return;
    DbTable& frames = m_database->frames();
    try {
        if (frames.state() != DbState::Edit && frames.state() != DbState::Insert)
            m_framePane->enterEditState();
        m_framePane->setChanged(true);
        frames.field(QStringLiteral("PictureFileName")).setString(path);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, error.message());
        return;
    }
    dbePicture->showFieldValue();
    ShowPicture();
}

void TBaseView::ClearPicture()
{
    if (!canLinkPicture() || dbePicture->text().isEmpty())
        return;
    if (AskQuestion(this, tr("Remove link to image?")))
        SetPictureFileName(QString());
}

void TBaseView::AddPicturesInABatch()
{
    if (m_readOnly || !m_database || m_database->frames().rowCount() < 2)
        return;
    const QString directory = askPictureDirectory(this, runPictureDialog);
    if (directory.isEmpty())
        return;
    DbTable& frames = m_database->frames();
    if (!frames.isOpen())
        return;
    const QStringList masks = BatchMasks(PictureFileMasks().join(QLatin1Char(';')));

    // The current frame's edit is settled the usual way (asking when the settings say
    // so) before the walk moves away from it; an edit that cannot be posted stays, and
    // so does the batch.
    if (!PostOrCancelFrame())
        return;
    int linked = 0;
    QString failure;
    {
        const ControlsDisabledScope held(frames);
        DbBookmark bookmark = frames.bookmark();
        try {
            // A found file replaces the link a frame has; a frame without one keeps its own.
            LinkFramePictures(
                frames,
                [&](int32_t frameNumber) {
                    return QDir::toNativeSeparators(FindFramePicture(directory, frameNumber, masks));
                },
                linked);
        } catch (const ERKError& error) {
            // The frames linked before the failure keep their new links.
            failure = error.message();
        }
        if (frames.bookmarkValid(bookmark))
            frames.gotoBookmark(bookmark);
        DbTable::freeBookmark(bookmark);
    }
    if (linked > 0)
        UpdateFrameListView();
    else
        m_framePane->enterEditState();
    m_framePane->setChanged(false);
    ShowPicture();
    if (!failure.isEmpty())
        ShowErrorMessage(this, failure);
}

bool TBaseView::acceptsFrameDrop(const QMimeData* data) const
{
    const QString file = firstDroppedFile(data);
    if (file.isEmpty() || !currentRollHasFrames())
        return false;
    if (IsPictureFileName(file))
        return canLinkPicture();
    return hasSuffix(file, ".rkdb") || IsOldAccessDatabase(file);
}

void TBaseView::pnlFrameDrop(const QMimeData* data)
{
    if (!acceptsFrameDrop(data))
        return;
    const QString file = QDir::toNativeSeparators(firstDroppedFile(data));
    if (IsPictureFileName(file))
        AttachPictureFile(file);
    else  // a database; an old Access archive gets the same word on it as from File Open
        host()->OpenDatabaseFile(file);
}

void TBaseView::commentDropped(DbPlainTextEdit* memo, const QString& text)
{
    const bool roll = memo == dbmRollComment;
    if (m_readOnly || !m_database)
        return;
    RecordPane& pane = roll ? *m_rollPane : *m_framePane;
    DbTable& table = pane.table();
    if (!table.isOpen() || table.isEmpty() || (!roll && !currentRollHasFrames()))
        return;
    // The memo's limit holds, as when the text is pasted.
    const QString comment = memo->maxLength() > 0 ? text.left(memo->maxLength()) : text;
    try {
        if (table.state() != DbState::Edit && table.state() != DbState::Insert)
            pane.enterEditState();
        table.field(QStringLiteral("Comment")).setString(comment);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, error.message());
        return;
    }
    pane.setChanged(true);
    // Shown as typed text is, and written back by the memo in the line breaks the
    // comment had.
    QString shown = comment;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    memo->setPlainText(shown);
}
