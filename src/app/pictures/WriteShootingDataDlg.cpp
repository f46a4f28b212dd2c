#include "app/pictures/WriteShootingDataDlg.h"

#include "ui_WriteShootingDataDlg.h"

#include <QPushButton>

#include <algorithm>
#include <tuple>

TWriteShootingDataDialog::TWriteShootingDataDialog(QWidget* parent, std::optional<int32_t> currentRoll)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TWriteShootingDataDialog>())
{
    m_ui->setupUi(this);
    if (currentRoll) {
        const QString current = tr("Current roll (%1)").arg(*currentRoll);
        m_ui->rbCurrentRoll->setText(current);
        m_ui->rbCurrentRoll->setAccessibleName(current);
    }
    m_ui->rbCurrentRoll->setEnabled(currentRoll.has_value());
    (currentRoll ? m_ui->rbCurrentRoll : m_ui->rbEveryRoll)->setChecked(true);

    // The names indent under the box they belong to, by three characters of the font.
    m_ui->sidecarIndent->changeSize(fontMetrics().averageCharWidth() * 3, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_ui->names->invalidate();
    connect(m_ui->cbSidecar, &QCheckBox::toggled, m_ui->cbxSidecarName, &QWidget::setEnabled);
    connect(m_ui->cbSidecar, &QCheckBox::toggled, m_ui->lblSidecarName, &QWidget::setEnabled);

    for (auto [which, name, text] : {std::tuple{QDialogButtonBox::Ok, "btnOK", tr("Write")},
                                     std::tuple{QDialogButtonBox::Cancel, "btnCancel", tr("Cancel")}}) {
        QPushButton* button = m_ui->btnsDialog->button(which);
        button->setObjectName(QLatin1StringView(name));
        button->setText(text);
        button->setAccessibleName(text);
    }
    connect(m_ui->btnsDialog, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->btnsDialog, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(fontMetrics().horizontalAdvance(m_ui->cbSidecar->text()) + 64);
    // The explanation wraps, so the height the window needs follows from its width; a
    // dialog sized by its size hint alone cut off the explanation's first and last lines.
    const int width = std::max(minimumWidth(), sizeHint().width());
    setMinimumHeight(heightForWidth(width));
    resize(width, heightForWidth(width));
}

TWriteShootingDataDialog::~TWriteShootingDataDialog() = default;

bool TWriteShootingDataDialog::everyRoll() const
{
    return m_ui->rbEveryRoll->isChecked();
}

MetadataWriteOptions TWriteShootingDataDialog::options() const
{
    return {.Sidecar = m_ui->cbSidecar->isChecked(),
            .DryRun = false,
            // The form lists the namings in the order of SidecarNaming.
            .Naming = static_cast<SidecarNaming>(m_ui->cbxSidecarName->currentIndex())};
}
