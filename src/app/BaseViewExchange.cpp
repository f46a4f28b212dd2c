// Placeholder bodies until the import and export windows are built.
#include "app/BaseView.h"

#include "app/MessageBox.h"

void TBaseView::ImportFiles() { ShowErrorMessage(this, QStringLiteral("Import is not built yet.")); }
void TBaseView::OpenExportWindow() { ShowErrorMessage(this, QStringLiteral("Export is not built yet.")); }
