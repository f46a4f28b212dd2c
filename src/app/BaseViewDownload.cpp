// Placeholder bodies until the download and add are built; each says so loudly.
#include "app/BaseView.h"

#include "app/MessageBox.h"

// Shows an error message over the given widget whose text is the given phrase followed by " is not
// built yet.".
static void notBuilt(QWidget* parent, const char* what)
{
    ShowErrorMessage(parent, QStringLiteral("%1 is not built yet.").arg(QLatin1StringView(what)));
}

void TBaseView::AddRollSet(const TRKRollSet&, int32_t, int32_t) { notBuilt(this, "Adding a roll set"); }
void TBaseView::StartDownload() { notBuilt(this, "The download"); }
// Progress, cancel, completion and status-text calls are accepted and ignored, so callers can make
// them with no visible effect.
void TBaseView::DownloadProgress(uint8_t) {}
void TBaseView::CancelDownload() {}
void TBaseView::DownloadDone(uint8_t, const CameraOutput&) {}
void TBaseView::AddProgress(AddStage, int, int) {}
void TBaseView::AddDone(const AddResult&) {}
void TBaseView::DeleteRoll() { notBuilt(this, "Deleting a roll"); }
void TBaseView::DeleteFrame() { notBuilt(this, "Deleting a frame"); }
void TBaseView::setStatusTexts(const QString&, const QString&) {}
