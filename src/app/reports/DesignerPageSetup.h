#pragma once

// The report's page setup: paper (or a size of its own), orientation, margins and
// columns, as the report file keeps them. A page that could not be printed (margins that
// leave no room, a sheet larger than a PDF page) is named below the fields and cannot be
// accepted. Modal; user-interface thread only.

#include "reports/model/ReportModel.h"

#include <QDialog>

#include <memory>

namespace Ui {
class DesignerPageSetup;
}

class DesignerPageSetup : public QDialog
{
    Q_OBJECT

public:
    explicit DesignerPageSetup(const PageSetup& page, QWidget* parent = nullptr);
    ~DesignerPageSetup() override;
    PageSetup page() const;

private:
    void paperChanged();
    void check();

    std::unique_ptr<Ui::DesignerPageSetup> m_ui;
};
