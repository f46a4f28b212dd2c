#pragma once

// StatsFrm: the statistics window of a database view. A chooser of the statistic, a
// filter bar (dates, camera, photographer, lens, rolls), the chart and the table of its
// values beside it, and what to do with them: save the chart as PNG or SVG, the table as
// CSV, print both, and show the rolls and frames behind a bar in the view's lists.
//
// It counts from one read of the file (ArchiveStats, a snapshot of its own) and reads
// again shortly after the view says its rows changed (an add, a download, an edit, a
// delete), so a burst of changes costs one read. It is a child window of the host like
// the view, and goes when the view goes.
//
// The user-interface thread only. Failures (a file that cannot be read, an output that
// would replace the database, a file that cannot be written) are told in a message box.

#include "app/Template.h"
#include "app/widgets/FileDialogRunner.h"
#include "stats/ArchiveStats.h"

#include <QPointer>
#include <QTimer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableView;
class StatsChartView;
class StatsTableModel;
class TBaseView;

class StatsFrm : public TTemplate
{
    Q_OBJECT

public:
    StatsFrm(ChildHost* host, TBaseView* view);
    ~StatsFrm() override;

    // Reads the view's file and shows the first statistic; false after telling why.
    bool load();

    Statistic statistic() const { return m_statistic; }
    void setStatistic(Statistic statistic);
    // What the filter bar is set to.
    StatsFilter filter() const;
    const Distribution& distribution() const;
    const ArchiveStats& stats() const { return m_stats; }

    // The rolls and frames behind a bin shown alone in the view's lists; and all again.
    void showBinInView(int bin);
    void showAllInView();

    // Outputs, each after the check that it replaces no file the program reads; false
    // after telling why. The PNG has twice the chart's pixels; the SVG its size.
    bool saveChart(const QString& fileName);  // by the extension: .svg, else PNG
    bool saveTable(const QString& fileName);
    // Prints the chart and the table after the print dialog (RunPrintDialog); false when
    // cancelled.
    bool print();

    // How long after a change of the file the window reads it again.
    static constexpr int kRereadDelayMs = 300;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildLayout();
    void retranslateUi();
    void fillFilterChoices();
    void recount();
    void reread();
    QString filterText() const;
    void chooseChartFile();
    void chooseTableFile();
    // The check before a file is written: false, told, when it would replace an input.
    bool mayWrite(const QString& fileName);
    QFont outputFont() const;

    QPointer<TBaseView> m_view;
    QString m_fileName;
    ArchiveStats m_stats;
    bool m_loaded = false;
    Statistic m_statistic = Statistic::RollsPerYear;
    QTimer m_reread;

    QListWidget* lstStatistics = nullptr;
    QCheckBox* chkFrom = nullptr;
    QDateEdit* dtFrom = nullptr;
    QCheckBox* chkTo = nullptr;
    QDateEdit* dtTo = nullptr;
    QLabel* lblCamera = nullptr;
    QComboBox* cbCamera = nullptr;
    QLabel* lblPhotographer = nullptr;
    QComboBox* cbPhotographer = nullptr;
    QLabel* lblLens = nullptr;
    QComboBox* cbLens = nullptr;
    QLabel* lblRolls = nullptr;
    QSpinBox* spnFirstRoll = nullptr;
    QLabel* lblRollsTo = nullptr;
    QSpinBox* spnLastRoll = nullptr;
    QPushButton* btnResetFilter = nullptr;
    QSplitter* splCharts = nullptr;
    StatsChartView* chtStatistic = nullptr;
    QTableView* tblValues = nullptr;
    StatsTableModel* m_values = nullptr;
    QLabel* lblSummary = nullptr;
    QPushButton* btnShowInLists = nullptr;
    QPushButton* btnShowAll = nullptr;
    QPushButton* btnSaveChart = nullptr;
    QPushButton* btnSaveTable = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClose = nullptr;
};
