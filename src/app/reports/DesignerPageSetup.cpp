#include "app/reports/DesignerPageSetup.h"

#include "reports/FrfNames.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

DesignerPageSetup::DesignerPageSetup(const PageSetup& page, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DesignerPageSetup"));
    setWindowTitle(tr("Page setup"));
    setAccessibleName(windowTitle());
    auto* form = new QFormLayout(this);
    auto add = [form](const QString& caption, QWidget* editor, const char* name) {
        editor->setObjectName(QLatin1String(name));
        editor->setAccessibleName(caption);
        form->addRow(caption, editor);
    };
    auto length = [](double value) {
        auto* spin = new QDoubleSpinBox;
        spin->setRange(0, frf::kMaxLength);
        spin->setDecimals(1);
        spin->setSuffix(tr(" mm"));
        spin->setValue(value);
        return spin;
    };

    cbPaper = new QComboBox;
    cbPaper->addItem(QStringLiteral("A4"), int(PaperSize::A4));
    cbPaper->addItem(QStringLiteral("A5"), int(PaperSize::A5));
    cbPaper->addItem(QStringLiteral("A3"), int(PaperSize::A3));
    cbPaper->addItem(tr("Letter"), int(PaperSize::Letter));
    cbPaper->addItem(tr("Legal"), int(PaperSize::Legal));
    cbPaper->addItem(tr("Size of its own"), int(PaperSize::Custom));
    cbPaper->setCurrentIndex(cbPaper->findData(int(page.paper)));
    add(tr("Paper"), cbPaper, "cbPaper");
    edtPaperWidth = length(page.customSize.width());
    edtPaperWidth->setMinimum(1);
    add(tr("Paper width"), edtPaperWidth, "edtPaperWidth");
    edtPaperHeight = length(page.customSize.height());
    edtPaperHeight->setMinimum(1);
    add(tr("Paper height"), edtPaperHeight, "edtPaperHeight");
    cbOrientation = new QComboBox;
    cbOrientation->addItem(tr("Portrait"), int(PageOrientation::Portrait));
    cbOrientation->addItem(tr("Landscape"), int(PageOrientation::Landscape));
    cbOrientation->setCurrentIndex(cbOrientation->findData(int(page.orientation)));
    add(tr("Orientation"), cbOrientation, "cbOrientation");
    edtMarginLeft = length(page.margins.left());
    add(tr("Left margin"), edtMarginLeft, "edtMarginLeft");
    edtMarginTop = length(page.margins.top());
    add(tr("Top margin"), edtMarginTop, "edtMarginTop");
    edtMarginRight = length(page.margins.right());
    add(tr("Right margin"), edtMarginRight, "edtMarginRight");
    edtMarginBottom = length(page.margins.bottom());
    add(tr("Bottom margin"), edtMarginBottom, "edtMarginBottom");
    edtColumns = new QSpinBox;
    edtColumns->setRange(1, frf::kMaxColumns);
    edtColumns->setValue(page.columns);
    add(tr("Columns"), edtColumns, "edtColumns");
    edtColumnGap = length(page.columnGap);
    add(tr("Gap between columns"), edtColumnGap, "edtColumnGap");
    cbColumnOrder = new QComboBox;
    cbColumnOrder->addItem(tr("Down, then across"), int(ColumnOrder::Down));
    cbColumnOrder->addItem(tr("Across, then down"), int(ColumnOrder::Across));
    cbColumnOrder->setCurrentIndex(cbColumnOrder->findData(int(page.columnOrder)));
    add(tr("Order of columns"), cbColumnOrder, "cbColumnOrder");
    lblFault = new QLabel;
    lblFault->setObjectName(QStringLiteral("lblFault"));
    lblFault->setWordWrap(true);
    lblFault->setStyleSheet(QStringLiteral("color: #b00020"));
    form->addRow(lblFault);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_buttons = buttons;
    for (auto [which, name] : {std::pair{QDialogButtonBox::Ok, "btnOK"}, std::pair{QDialogButtonBox::Cancel, "btnCancel"}}) {
        buttons->button(which)->setObjectName(QLatin1String(name));
        buttons->button(which)->setAccessibleName(buttons->button(which)->text());
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    connect(cbPaper, &QComboBox::currentIndexChanged, this, &DesignerPageSetup::paperChanged);
    for (QComboBox* choice : {cbPaper, cbOrientation})
        connect(choice, &QComboBox::currentIndexChanged, this, &DesignerPageSetup::check);
    for (QDoubleSpinBox* length : {edtPaperWidth, edtPaperHeight, edtMarginLeft, edtMarginTop, edtMarginRight,
                                   edtMarginBottom, edtColumnGap})
        connect(length, &QDoubleSpinBox::valueChanged, this, &DesignerPageSetup::check);
    connect(edtColumns, &QSpinBox::valueChanged, this, &DesignerPageSetup::check);
    paperChanged();
    check();
}

void DesignerPageSetup::check()
{
    const QString fault = page().fault();
    lblFault->setText(fault);
    lblFault->setVisible(!fault.isEmpty());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(fault.isEmpty());
}

void DesignerPageSetup::paperChanged()
{
    const bool custom = PaperSize(cbPaper->currentData().toInt()) == PaperSize::Custom;
    edtPaperWidth->setEnabled(custom);
    edtPaperHeight->setEnabled(custom);
}

PageSetup DesignerPageSetup::page() const
{
    PageSetup page;
    page.paper = PaperSize(cbPaper->currentData().toInt());
    page.customSize = QSizeF(edtPaperWidth->value(), edtPaperHeight->value());
    page.orientation = PageOrientation(cbOrientation->currentData().toInt());
    page.margins = QMarginsF(edtMarginLeft->value(), edtMarginTop->value(), edtMarginRight->value(),
                             edtMarginBottom->value());
    page.columns = edtColumns->value();
    page.columnGap = edtColumnGap->value();
    page.columnOrder = ColumnOrder(cbColumnOrder->currentData().toInt());
    return page;
}
