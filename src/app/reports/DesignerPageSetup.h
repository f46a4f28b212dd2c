#pragma once

// The report's page setup: paper (or a size of its own), orientation, margins and
// columns, as the report file keeps them. A page that could not be printed (margins that
// leave no room, a sheet larger than a PDF page) is named below the fields and cannot be
// accepted. Modal; user-interface thread only.

#include "reports/ReportModel.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class DesignerPageSetup : public QDialog
{
    Q_OBJECT

public:
    explicit DesignerPageSetup(const PageSetup& page, QWidget* parent = nullptr);
    PageSetup page() const;

private:
    void paperChanged();
    void check();

    QComboBox* cbPaper = nullptr;
    QDoubleSpinBox* edtPaperWidth = nullptr;
    QDoubleSpinBox* edtPaperHeight = nullptr;
    QComboBox* cbOrientation = nullptr;
    QDoubleSpinBox* edtMarginLeft = nullptr;
    QDoubleSpinBox* edtMarginTop = nullptr;
    QDoubleSpinBox* edtMarginRight = nullptr;
    QDoubleSpinBox* edtMarginBottom = nullptr;
    QSpinBox* edtColumns = nullptr;
    QDoubleSpinBox* edtColumnGap = nullptr;
    QComboBox* cbColumnOrder = nullptr;
    QLabel* lblFault = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
