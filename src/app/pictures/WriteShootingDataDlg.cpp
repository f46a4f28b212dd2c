#include "app/pictures/WriteShootingDataDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

template <typename Control>
Control* named(Control* control, const char* objectName, const QString& caption)
{
    control->setObjectName(QLatin1StringView(objectName));
    control->setAccessibleName(caption);
    return control;
}

}  // namespace

TWriteShootingDataDialog::TWriteShootingDataDialog(QWidget* parent, std::optional<int32_t> currentRoll)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WriteShootingDataDialog"));
    setWindowTitle(tr("Write shooting data to pictures"));
    auto* layout = new QVBoxLayout(this);
    auto* lblExplain = new QLabel(
        tr("The exposure data of each frame is written into the picture linked to it (Exif and XMP). "
           "Each picture is written to a copy first, checked, and only then replaces the original."),
        this);
    lblExplain->setObjectName(QStringLiteral("lblExplain"));
    lblExplain->setWordWrap(true);
    layout->addWidget(lblExplain);

    const QString current = currentRoll ? tr("Current roll (%1)").arg(*currentRoll) : tr("Current roll");
    rbCurrentRoll = named(new QRadioButton(current, this), "rbCurrentRoll", current);
    rbEveryRoll = named(new QRadioButton(tr("Every roll"), this), "rbEveryRoll", tr("Every roll"));
    rbCurrentRoll->setEnabled(currentRoll.has_value());
    (currentRoll ? rbCurrentRoll : rbEveryRoll)->setChecked(true);
    layout->addWidget(rbCurrentRoll);
    layout->addWidget(rbEveryRoll);

    const QString sidecar = tr("Write XMP sidecar files beside the pictures instead (the pictures stay unchanged)");
    cbSidecar = named(new QCheckBox(sidecar, this), "cbSidecar", sidecar);
    layout->addWidget(cbSidecar);
    auto* names = new QHBoxLayout;
    auto* lblSidecarName = new QLabel(tr("Sidecar names:"), this);
    lblSidecarName->setObjectName(QStringLiteral("lblSidecarName"));
    cbxSidecarName = named(new QComboBox(this), "cbxSidecarName", tr("Sidecar names"));
    cbxSidecarName->addItems({tr("NAME.xmp, or NAME.EXT.xmp where another picture of the folder shares the NAME"),
                              tr("NAME.xmp for every picture"), tr("NAME.EXT.xmp for every picture")});
    lblSidecarName->setBuddy(cbxSidecarName);
    names->addSpacing(fontMetrics().averageCharWidth() * 3);
    names->addWidget(lblSidecarName);
    names->addWidget(cbxSidecarName, 1);
    layout->addLayout(names);
    cbxSidecarName->setEnabled(false);
    lblSidecarName->setEnabled(false);
    connect(cbSidecar, &QCheckBox::toggled, cbxSidecarName, &QWidget::setEnabled);
    connect(cbSidecar, &QCheckBox::toggled, lblSidecarName, &QWidget::setEnabled);

    btnsDialog = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnsDialog->setObjectName(QStringLiteral("btnsDialog"));
    QPushButton* ok = btnsDialog->button(QDialogButtonBox::Ok);
    named(ok, "btnOK", tr("Write"))->setText(tr("Write"));
    QPushButton* cancel = btnsDialog->button(QDialogButtonBox::Cancel);
    named(cancel, "btnCancel", tr("Cancel"))->setText(tr("Cancel"));
    layout->addWidget(btnsDialog);
    connect(btnsDialog, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(btnsDialog, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(fontMetrics().horizontalAdvance(sidecar) + 64);
}

bool TWriteShootingDataDialog::everyRoll() const
{
    return rbEveryRoll->isChecked();
}

MetadataWriteOptions TWriteShootingDataDialog::options() const
{
    return {.Sidecar = cbSidecar->isChecked(),
            .DryRun = false,
            .Naming = static_cast<SidecarNaming>(cbxSidecarName->currentIndex())};
}
