// The database view's pictures from scanners: the scan window and the acquisition, each
// linking the file it saved to the current frame.

#include "app/views/BaseView.h"

#include "app/pictures/AcquirePicture.h"
#include "app/pictures/ScanFrm.h"
#include "app/views/FramePicturePanel.h"
#include "app/widgets/MessageBox.h"
#include "db/Database.h"
#include "pictures/PictureWriting.h"
#include "pictures/SaneSession.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

// Links pictures from scanners to the current frame through a SANE session the view may lack.
// Setting a session drops the previous connection, so availability changes from the new session
// alone refresh the scan menu item and signal changed commands. Both availability checks are false
// without a session. Each attach path first needs the picture panel to allow linking, then passes
// the saved file, in native separators, to the panel.
void TBaseView::setSaneSession(SaneSession* session)
{
    if (m_saneConnection)
        disconnect(m_saneConnection);
    m_sane = session;
    if (session != nullptr)
        m_saneConnection = connect(session, &SaneSession::availabilityChanged, this, &TBaseView::updateScanItems);
    updateScanItems();
}

void TBaseView::updateScanItems()
{
    if (auto* scan = findChild<QAction*>(QStringLiteral("miTWAIN")))
        scan->setVisible(TWAINAvailable());
    Q_EMIT commandsChanged();
}

bool TBaseView::TWAINAvailable() const
{
    return m_sane && m_sane->scannerAvailable();
}

bool TBaseView::WIAAvailable() const
{
    return m_sane && m_sane->acquisitionAvailable();
}

int32_t TBaseView::currentFrameNumber() const
{
    // m_database must be set; the value comes from the frame table's current row.
    return m_database->frames().field(QStringLiteral("FrameNumber")).asInteger();
}

void TBaseView::AttachTWAINPicture()
{
    if (!m_picturePanel->canLink() || !m_sane)
        return;
    TScanForm form(*m_sane, this);
    // The suggested name is built from the frame number: frame 12 gives "12 Scan.tif".
    form.setFileName(QString::number(currentFrameNumber()) + QStringLiteral(" Scan.tif"));
    if (form.exec() == QDialog::Accepted)
        m_picturePanel->setLink(QDir::toNativeSeparators(form.FileName()));
}

void TBaseView::AttachWIAPicture()
{
    if (!m_picturePanel->canLink())
        return;
    // Unlike the scan window, which returns silently, acquisition tells the user why it cannot
    // start.
    if (!m_sane) {
        ShowErrorMessage(this, tr("Scanners cannot be used: SANE does not start."));
        return;
    }
    QString file;
    try {
        file = AcquireWIAPicture(this, *m_sane);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, error.message());
        return;
    }
    // An empty result, or a file not found on disk, leaves the frame's link unchanged.
    if (!file.isEmpty() && QFileInfo::exists(file))
        m_picturePanel->setLink(QDir::toNativeSeparators(file));
}
