// The database view's half of the frame's picture: the picture panel joined to the frame
// table and the picture field; and the clipboard text, the batch of pictures by folder
// and text dropped on the comments. Failures of an edit are shown with their message, as
// the view's other edits are.

#include "app/views/BaseView.h"
#include "app/views/FramePicturePanel.h"

#include "app/widgets/DbLineEdit.h"
#include "app/widgets/DbPlainTextEdit.h"
#include "app/ChildHost.h"
#include "app/widgets/MessageBox.h"
#include "pictures/PictureFiles.h"
#include "exchange/RollClipboard.h"
#include "db/Database.h"
#include "db/FrameEdits.h"
#include "model/Errors.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

#include <functional>

namespace {

// The current frame's link is the field behind dbePicture: the text the field shows is
// the link (also while typed), and a link set from the panel is written into the frame's
// row as the user's edit is, to be posted or dropped when the frame is left.
class ViewPictureLink final : public FramePictureLink
{
public:
    ViewPictureLink(RecordPane& pane, DbLineEdit& field, std::function<bool()> writable)
        : m_pane(pane)
        , m_field(field)
        , m_writable(std::move(writable))
    {
    }

    QString link() const override { return m_field.text(); }
    bool hasFrame() const override { return m_pane.table().isOpen() && !m_pane.table().isEmpty(); }
    bool writable() const override { return m_writable(); }
    bool shown() const override { return m_pane.detailsVisible() && m_pane.source().table() != nullptr; }

    void setLink(const QString& path) override
    {
        DbTable& frames = m_pane.table();
        if (frames.state() != DbState::Edit && frames.state() != DbState::Insert)
            m_pane.enterEditState();
        m_pane.setChanged(true);
        frames.field(QStringLiteral("PictureFileName")).setString(path);
        m_field.showFieldValue();
    }

private:
    RecordPane& m_pane;
    DbLineEdit& m_field;
    std::function<bool()> m_writable;
};

QString askPictureDirectory(QWidget* parent)
{
    QFileDialog dialog(parent, TBaseView::tr("Please select the directory containing the pictures to add"));
    dialog.setObjectName(QStringLiteral("dlgSelectDirectory"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    return RunFileDialog(dialog).Files.value(0);
}

}  // namespace

void TBaseView::createPicturePanel()
{
    m_picturePanel = new FramePicturePanel(
        {.window = this, .area = pnlFrame, .comment = dbmFrameComment, .lastField = dbePicture},
        std::make_unique<ViewPictureLink>(*m_framePane, *dbePicture, [this] { return !m_readOnly; }), this);
    m_picturePanel->setObjectName(QStringLiteral("FramePicturePanel"));
    // A database dropped there opens as from File Open; an old Access archive gets the
    // same word on it.
    connect(m_picturePanel, &FramePicturePanel::databaseDropped, this,
            [this](const QString& file) { host()->OpenDatabaseFile(file); });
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

void TBaseView::ChoosePictureFile()
{
    m_picturePanel->chooseFile();
}

void TBaseView::AddPicturesInABatch()
{
    if (m_readOnly || !m_database || m_database->frames().rowCount() < 2)
        return;
    const QString directory = askPictureDirectory(this);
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
    m_picturePanel->showPicture();
    if (!failure.isEmpty())
        ShowErrorMessage(this, failure);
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
