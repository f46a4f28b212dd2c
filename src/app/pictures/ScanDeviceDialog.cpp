#include "app/pictures/ScanDeviceDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(TScanForm)
};

}  // namespace

bool ChooseScanDevice(QWidget* parent, const QList<ScanDevice>& devices, ScanDevice& chosen)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgSelectDevice"));
    dialog.setWindowTitle(Texts::tr("Select Device"));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("lvDevices"));
    list->setAccessibleName(Texts::tr("Devices"));
    for (const ScanDevice& device : devices) {
        auto* item = new QListWidgetItem(device.label(), list);
        item->setToolTip(device.Type);
    }
    list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    for (QAbstractButton* button : buttons->buttons())
        button->setAccessibleName(button->text());
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return false;
    chosen = devices.at(list->currentRow());
    return true;
}
