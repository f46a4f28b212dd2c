#pragma once

// The summary of an Access archive's rows that a Rollkeeper database would refuse, and of
// what a damaged archive lost, before anything is written: each row named (and each
// table's rows that could not be read, its damaged pages, what libmdb reported), and the
// choice to convert the other rows or nothing. Accepted: convert the rest.

#include "legacy/MdbConversion.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class ConvertSummaryFrm : public QDialog
{
    Q_OBJECT

public:
    ConvertSummaryFrm(const QString& archive, const MdbArchive& rows, const MdbCheck& check,
                      QWidget* parent = nullptr);

    QListWidget* problemList() const { return m_problems; }

private:
    QLabel* m_summary;
    QListWidget* m_problems;
    QPushButton* m_convertRest;
    QPushButton* m_convertNothing;
};
