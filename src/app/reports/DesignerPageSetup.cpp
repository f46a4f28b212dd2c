/*
 * Fills the page setup dialog from a PageSetup, keeps it checked while the user edits, and reads
 * it back as a PageSetup. Each choice's items carry their enum value as item data, so both
 * selecting a value and reading it back go through that data rather than the row. Every field's
 * change signal reruns check, which builds a page from the fields and shows its fault, turning OK
 * off while there is one. paperChanged enables width and height only for a size of its own.
 */
#include "app/reports/DesignerPageSetup.h"

#include "ui_DesignerPageSetup.h"

#include "app/widgets/DialogButtons.h"
#include "reports/model/FrfNames.h"

#include <QPushButton>

DesignerPageSetup::DesignerPageSetup(const PageSetup& page, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DesignerPageSetup>())
{
    m_ui->setupUi(this);
    // The maximum is set before the value because a spin box clamps its value to its current
    // range; with the default maximum a longer length would be cut down.
    auto setLength = [](QDoubleSpinBox* spin, double value) {
        spin->setMaximum(frf::kMaxLength);
        spin->setValue(value);
    };
    // Selects by item data rather than by row, so the order the items are added in does not
    // matter.
    auto choose = [](QComboBox* choice, int value) { choice->setCurrentIndex(choice->findData(value)); };

    m_ui->cbPaper->addItem(QStringLiteral("A4"), int(PaperSize::A4));
    m_ui->cbPaper->addItem(QStringLiteral("A5"), int(PaperSize::A5));
    m_ui->cbPaper->addItem(QStringLiteral("A3"), int(PaperSize::A3));
    m_ui->cbPaper->addItem(tr("Letter"), int(PaperSize::Letter));
    m_ui->cbPaper->addItem(tr("Legal"), int(PaperSize::Legal));
    m_ui->cbPaper->addItem(tr("Size of its own"), int(PaperSize::Custom));
    choose(m_ui->cbPaper, int(page.paper));
    setLength(m_ui->edtPaperWidth, page.customSize.width());
    setLength(m_ui->edtPaperHeight, page.customSize.height());
    m_ui->cbOrientation->addItem(tr("Portrait"), int(PageOrientation::Portrait));
    m_ui->cbOrientation->addItem(tr("Landscape"), int(PageOrientation::Landscape));
    choose(m_ui->cbOrientation, int(page.orientation));
    setLength(m_ui->edtMarginLeft, page.margins.left());
    setLength(m_ui->edtMarginTop, page.margins.top());
    setLength(m_ui->edtMarginRight, page.margins.right());
    setLength(m_ui->edtMarginBottom, page.margins.bottom());
    m_ui->edtColumns->setMaximum(frf::kMaxColumns);
    m_ui->edtColumns->setValue(page.columns);
    setLength(m_ui->edtColumnGap, page.columnGap);
    m_ui->cbColumnOrder->addItem(tr("Down, then across"), int(ColumnOrder::Down));
    m_ui->cbColumnOrder->addItem(tr("Across, then down"), int(ColumnOrder::Across));
    choose(m_ui->cbColumnOrder, int(page.columnOrder));

    // The length fields get their values before any connection exists, so filling them here starts
    // no check.
    SetUpOkCancel(m_ui->btnsDialog, this);
    connect(m_ui->cbPaper, &QComboBox::currentIndexChanged, this, &DesignerPageSetup::paperChanged);
    for (QComboBox* choice : {m_ui->cbPaper, m_ui->cbOrientation})
        connect(choice, &QComboBox::currentIndexChanged, this, &DesignerPageSetup::check);
    for (QDoubleSpinBox* length : {m_ui->edtPaperWidth, m_ui->edtPaperHeight, m_ui->edtMarginLeft, m_ui->edtMarginTop,
                                   m_ui->edtMarginRight, m_ui->edtMarginBottom, m_ui->edtColumnGap})
        connect(length, &QDoubleSpinBox::valueChanged, this, &DesignerPageSetup::check);
    connect(m_ui->edtColumns, &QSpinBox::valueChanged, this, &DesignerPageSetup::check);
    // Run once by hand so the first state already matches the page: width and height stay disabled
    // unless the size is its own, and a page that is already faulty opens with OK off.
    paperChanged();
    check();
}

DesignerPageSetup::~DesignerPageSetup() = default;

void DesignerPageSetup::check()
{
    // page() reads the fields as they are now, so the fault reflects the edit that triggered this
    // call.
    const QString fault = page().fault();
    m_ui->lblFault->setText(fault);
    m_ui->lblFault->setVisible(!fault.isEmpty());
    m_ui->btnsDialog->button(QDialogButtonBox::Ok)->setEnabled(fault.isEmpty());
}

void DesignerPageSetup::paperChanged()
{
    const bool custom = PaperSize(m_ui->cbPaper->currentData().toInt()) == PaperSize::Custom;
    m_ui->edtPaperWidth->setEnabled(custom);
    m_ui->edtPaperHeight->setEnabled(custom);
}

// The custom width and height are read even when a named paper is chosen, so they are carried
// through whatever the paper.
PageSetup DesignerPageSetup::page() const
{
    PageSetup page;
    page.paper = PaperSize(m_ui->cbPaper->currentData().toInt());
    page.customSize = QSizeF(m_ui->edtPaperWidth->value(), m_ui->edtPaperHeight->value());
    page.orientation = PageOrientation(m_ui->cbOrientation->currentData().toInt());
    page.margins = QMarginsF(m_ui->edtMarginLeft->value(), m_ui->edtMarginTop->value(), m_ui->edtMarginRight->value(),
                             m_ui->edtMarginBottom->value());
    page.columns = m_ui->edtColumns->value();
    page.columnGap = m_ui->edtColumnGap->value();
    page.columnOrder = ColumnOrder(m_ui->cbColumnOrder->currentData().toInt());
    return page;
}
