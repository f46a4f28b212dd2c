// Placeholder bodies until the picture, clipboard and drop parts are built.
#include "app/BaseView.h"

#include "app/MessageBox.h"

#include <QMimeData>

// Layout, display, clearing and file-name calls do nothing; only the copy, choose-file and batch
// commands tell the user, with an error message, that they are unavailable.
void TBaseView::LayoutPicture() {}
void TBaseView::ShowPicture() {}
void TBaseView::CopyToClipboard() { ShowErrorMessage(this, QStringLiteral("Copy is not built yet.")); }
void TBaseView::ChoosePictureFile() { ShowErrorMessage(this, QStringLiteral("Pictures are not built yet.")); }
void TBaseView::AddPicturesInABatch() { ShowErrorMessage(this, QStringLiteral("Pictures are not built yet.")); }
void TBaseView::ClearPicture() {}
void TBaseView::SetPictureFileName(const QString&) {}
// Returns false for any data, so the view accepts no frame drop.
bool TBaseView::acceptsFrameDrop(const QMimeData*) const { return false; }
void TBaseView::pnlFrameDrop(const QMimeData*) {}
void TBaseView::commentDropped(TDBMemo*, const QString&) {}
