/*
 * Fills a modal list with one row per device, in the given order, and maps the row still selected
 * when the user accepts back to the same index in devices.
 */
#include "app/pictures/ScanDeviceDialog.h"

#include "ui_ScanDeviceDialog.h"

#include "app/widgets/DialogButtons.h"
#include "app/widgets/MessageBox.h"

#include <QCoreApplication>

namespace {

// Borrows the TScanForm translation context, so these strings share the scan window's
// translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(TScanForm)
};

}  // namespace

bool ChooseScanDevice(QWidget* parent, const QList<ScanDevice>& devices, ScanDevice& chosen)
{
    QDialog dialog(parent);
    Ui::ScanDeviceDialog ui;
    ui.setupUi(&dialog);
    // The dialog speaks with the scan window's texts, which the form leaves to it.
    dialog.setWindowTitle(Texts::tr("Select Device"));
    ui.lvDevices->setAccessibleName(Texts::tr("Devices"));
    for (const ScanDevice& device : devices) {
        auto* item = new QListWidgetItem(device.label(), ui.lvDevices);
        item->setToolTip(device.Type);
    }
    ui.lvDevices->setCurrentRow(0);
    SetUpOkCancel(ui.btnsDialog, &dialog);
    QObject::connect(ui.lvDevices, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    // An empty device list leaves the current row at -1, so that case returns false just as a
    // cancel does.
    if (RunDialog(dialog) != QDialog::Accepted || ui.lvDevices->currentRow() < 0)
        return false;
    chosen = devices.at(ui.lvDevices->currentRow());
    return true;
}
