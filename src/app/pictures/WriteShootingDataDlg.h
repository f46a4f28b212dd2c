#pragma once

// The small question before shooting data is written into pictures: the current roll or
// every roll, into the pictures or into XMP sidecars beside them, and how the sidecars
// are named (NAME.xmp where no other picture shares the NAME, or one form for all). Shown
// with open(), so that nothing waits on it; accepted() starts the write.

#include "pictures/ShootingDataWriter.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class TWriteShootingDataDialog;
}

class TWriteShootingDataDialog : public QDialog
{
    Q_OBJECT

public:
    // currentRoll: the view's current roll; without one only every roll is offered.
    TWriteShootingDataDialog(QWidget* parent, std::optional<int32_t> currentRoll);
    ~TWriteShootingDataDialog() override;

    bool everyRoll() const;
    MetadataWriteOptions options() const;

private:
    std::unique_ptr<Ui::TWriteShootingDataDialog> m_ui;
};
