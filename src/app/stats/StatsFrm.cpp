// The statistics window: its controls, the filter bar, counting and reading again, and
// the rolls and frames behind a bar shown in the view. Saving and printing are in
// StatsFrmOutput.cpp.

#include "app/stats/StatsFrm.h"

#include "app/ChildHost.h"
#include "app/stats/StatsChartView.h"
#include "app/stats/StatsTableModel.h"
#include "app/views/BaseView.h"
#include "app/widgets/DpiScaling.h"
#include "app/widgets/MessageBox.h"
#include "model/Errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A caption as a screen reader says it: without its accelerator mark.
QString spoken(const QString& caption)
{
    // A copy, since remove() works in place and caption is const; "&Rolls" becomes "Rolls".
    QString text = caption;
    return text.remove(QLatin1Char('&'));
}

void setCaption(QWidget* widget, const QString& caption)
{
    // Labels and buttons show the caption; any other widget only gets the accessible name.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    widget->setAccessibleName(spoken(caption));
}

// A combo box of the filter: its first entry stands for any value.
void fillChoices(QComboBox* box, const QString& any, const QStringList& values)
{
    // Index 0 is the "any" entry, so an empty text stands for "no choice" and survives the refill
    // as index 0.
    const QString chosen = box->currentIndex() > 0 ? box->currentText() : QString();
    // Blocks currentIndexChanged during clear and refill; otherwise each step would call recount()
    // midway.
    const QSignalBlocker blocked(box);
    box->clear();
    box->addItem(any);
    box->addItems(values);
    // findText gives -1 when the earlier choice is no longer in the list, for example a lens gone
    // after a reread; max() then falls back to "any".
    const int index = chosen.isEmpty() ? 0 : box->findText(chosen);
    box->setCurrentIndex(std::max(0, index));
}

QString chosenText(const QComboBox* box)
{
    // An empty string means the filter does not restrict this field.
    return box->currentIndex() > 0 ? box->currentText() : QString();
}

}  // namespace

StatsFrm::StatsFrm(ChildHost* host, TBaseView* view)
    : TTemplate(host)
    , m_view(view)
    , m_fileName(view->FileName)
{
    setObjectName(QStringLiteral("StatsFrm"));
    // Single-shot and restarted by each archiveChanged, so a burst of changes leads to one reread
    // 300 ms after the last one.
    m_reread.setSingleShot(true);
    m_reread.setInterval(kRereadDelayMs);
    connect(&m_reread, &QTimer::timeout, this, &StatsFrm::reread);
    // qOverload<> picks the no-argument start(), which restarts a timer that is already running.
    connect(view, &TBaseView::archiveChanged, &m_reread, qOverload<>(&QTimer::start));
    // The window belongs to the view's file: it goes with the view.
    connect(view, &QObject::destroyed, this, &QObject::deleteLater);
    // buildLayout() creates the widgets that retranslateUi() then names; m_loaded is still false
    // here, so retranslateUi() does not count yet.
    buildLayout();
    retranslateUi();
    resize(DpiScaled(this, 980), DpiScaled(this, 560));
    // The chart takes the room; the list and the table what their texts need.
    const int listWidth = lstStatistics->sizeHintForColumn(0) + 2 * lstStatistics->frameWidth() + DpiScaled(this, 8);
    splCharts->setSizes({listWidth, DpiScaled(this, 520), DpiScaled(this, 240)});
}

StatsFrm::~StatsFrm() = default;

void StatsFrm::buildLayout()
{
    auto* filterBar = new QWidget(this);
    filterBar->setObjectName(QStringLiteral("pnlFilter"));
    auto* grid = new QGridLayout(filterBar);
    grid->setContentsMargins(0, 0, 0, 0);
    // Returns the pointer with its own type, so each assignment below keeps the concrete widget
    // type.
    const auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QLatin1StringView(name));
        return widget;
    };
    chkFrom = named(new QCheckBox(filterBar), "chkFrom");
    dtFrom = named(new QDateEdit(filterBar), "dtFrom");
    chkTo = named(new QCheckBox(filterBar), "chkTo");
    dtTo = named(new QDateEdit(filterBar), "dtTo");
    for (QDateEdit* date : {dtFrom, dtTo}) {
        date->setCalendarPopup(true);
        // Dates stay disabled until their check box is ticked (see the toggled connections below).
        date->setEnabled(false);
    }
    lblRolls = named(new QLabel(filterBar), "lblRolls");
    spnFirstRoll = named(new QSpinBox(filterBar), "spnFirstRoll");
    lblRollsTo = named(new QLabel(filterBar), "lblRollsTo");
    spnLastRoll = named(new QSpinBox(filterBar), "spnLastRoll");
    for (QSpinBox* spin : {spnFirstRoll, spnLastRoll})
        spin->setRange(0, 999999);
    lblCamera = named(new QLabel(filterBar), "lblCamera");
    cbCamera = named(new QComboBox(filterBar), "cbCamera");
    lblPhotographer = named(new QLabel(filterBar), "lblPhotographer");
    cbPhotographer = named(new QComboBox(filterBar), "cbPhotographer");
    lblLens = named(new QLabel(filterBar), "lblLens");
    cbLens = named(new QComboBox(filterBar), "cbLens");
    for (QComboBox* box : {cbCamera, cbPhotographer, cbLens})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Buddies let a label's accelerator move focus to its field; the rolls label goes to the first
    // spin box.
    lblCamera->setBuddy(cbCamera);
    lblPhotographer->setBuddy(cbPhotographer);
    lblLens->setBuddy(cbLens);
    lblRolls->setBuddy(spnFirstRoll);
    btnResetFilter = named(new QPushButton(filterBar), "btnResetFilter");
    grid->addWidget(chkFrom, 0, 0);
    grid->addWidget(dtFrom, 0, 1);
    grid->addWidget(chkTo, 0, 2);
    grid->addWidget(dtTo, 0, 3);
    auto* rolls = new QHBoxLayout;
    rolls->addWidget(spnFirstRoll);
    rolls->addWidget(lblRollsTo);
    rolls->addWidget(spnLastRoll);
    grid->addWidget(lblRolls, 0, 4);
    grid->addLayout(rolls, 0, 5);
    grid->addWidget(btnResetFilter, 0, 6, Qt::AlignRight);
    grid->addWidget(lblCamera, 1, 0);
    grid->addWidget(cbCamera, 1, 1);
    grid->addWidget(lblPhotographer, 1, 2);
    grid->addWidget(cbPhotographer, 1, 3);
    grid->addWidget(lblLens, 1, 4);
    grid->addWidget(cbLens, 1, 5);
    // Column 6 takes the spare width, which pushes the reset button to the right edge.
    grid->setColumnStretch(6, 1);

    splCharts = named(new QSplitter(Qt::Horizontal, this), "splCharts");
    lstStatistics = named(new QListWidget(splCharts), "lstStatistics");
    // Each item keeps its Statistic as an int under UserRole; its text is set in retranslateUi().
    // Row order follows AllStatistics, which setStatistic() relies on to find a row.
    for (Statistic statistic : AllStatistics) {
        auto* item = new QListWidgetItem(lstStatistics);
        item->setData(Qt::UserRole, int(statistic));
    }
    chtStatistic = named(new StatsChartView(splCharts), "chtStatistic");
    tblValues = named(new QTableView(splCharts), "tblValues");
    m_values = new StatsTableModel(this);
    m_values->setObjectName(QStringLiteral("StatsValues"));
    tblValues->setModel(m_values);
    tblValues->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblValues->setSelectionMode(QAbstractItemView::SingleSelection);
    tblValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblValues->verticalHeader()->hide();
    // Rows as high as their text: the table is read down, like a list.
    tblValues->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed height of one text line plus a small scaled margin for every row.
    tblValues->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + DpiScaled(this, 6));
    tblValues->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblValues->setWordWrap(false);
    splCharts->addWidget(lstStatistics);
    splCharts->addWidget(chtStatistic);
    splCharts->addWidget(tblValues);
    splCharts->setStretchFactor(0, 0);
    // Only the chart grows when the window is resized, and it cannot be collapsed away.
    splCharts->setStretchFactor(1, 1);
    splCharts->setStretchFactor(2, 0);
    splCharts->setCollapsible(1, false);


    lblSummary = named(new QLabel(this), "lblSummary");
    // Plain text, so a read error message or a name containing markup characters is shown as
    // written.
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    btnShowInLists = named(new QPushButton(this), "btnShowInLists");
    btnShowAll = named(new QPushButton(this), "btnShowAll");
    btnSaveChart = named(new QPushButton(this), "btnSaveChart");
    btnSaveTable = named(new QPushButton(this), "btnSaveTable");
    btnPrint = named(new QPushButton(this), "btnPrint");
    btnClose = named(new QPushButton(this), "btnClose");
    for (QPushButton* button : {btnShowInLists, btnShowAll, btnSaveChart, btnSaveTable, btnPrint, btnClose})
        button->setAutoDefault(false);
    buttons->addWidget(btnShowInLists);
    buttons->addWidget(btnShowAll);
    buttons->addStretch(1);
    buttons->addWidget(btnSaveChart);
    buttons->addWidget(btnSaveTable);
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filterBar);
    layout->addWidget(splCharts, 1);
    layout->addWidget(lblSummary);
    layout->addLayout(buttons);

    connect(lstStatistics, &QListWidget::currentRowChanged, this, [this](int row) {
        // currentRowChanged sends -1 when the list has no current row; there is then no statistic
        // to show.
        if (row >= 0)
            setStatistic(Statistic(lstStatistics->item(row)->data(Qt::UserRole).toInt()));
    });
    connect(chkFrom, &QCheckBox::toggled, dtFrom, &QWidget::setEnabled);
    connect(chkTo, &QCheckBox::toggled, dtTo, &QWidget::setEnabled);
    for (QCheckBox* box : {chkFrom, chkTo})
        connect(box, &QCheckBox::toggled, this, &StatsFrm::recount);
    for (QDateEdit* date : {dtFrom, dtTo})
        connect(date, &QDateEdit::dateChanged, this, &StatsFrm::recount);
    for (QSpinBox* spin : {spnFirstRoll, spnLastRoll})
        connect(spin, &QSpinBox::valueChanged, this, &StatsFrm::recount);
    for (QComboBox* box : {cbCamera, cbPhotographer, cbLens})
        connect(box, &QComboBox::currentIndexChanged, this, &StatsFrm::recount);
    connect(btnResetFilter, &QPushButton::clicked, this, [this] {
        {
            // Blocking the signals makes the reset a single recount instead of one per changed
            // widget; the inner scope releases the blockers before recount() runs.
            const QSignalBlocker from(chkFrom), to(chkTo), first(spnFirstRoll), last(spnLastRoll);
            const QSignalBlocker camera(cbCamera), photographer(cbPhotographer), lens(cbLens);
            chkFrom->setChecked(false);
            chkTo->setChecked(false);
            // Done by hand because the blocked toggled signal does not reach the setEnabled
            // connections.
            dtFrom->setEnabled(false);
            dtTo->setEnabled(false);
            spnFirstRoll->setValue(0);
            spnLastRoll->setValue(0);
            for (QComboBox* box : {cbCamera, cbPhotographer, cbLens})
                box->setCurrentIndex(0);
        }
        recount();
    });
    // The chart and the table stand on the same bin.
    connect(chtStatistic, &StatsChartView::currentChanged, this, [this](int bin) {
        // The row check, together with setCurrent ignoring an unchanged bin, stops the table and
        // the chart from selecting each other in a loop.
        if (bin >= 0 && tblValues->currentIndex().row() != bin)
            tblValues->selectRow(bin);
    });
    connect(tblValues->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    chtStatistic->setCurrent(current.row());
                // "Show in the lists" needs a current row to know which bin to show.
                btnShowInLists->setEnabled(current.isValid());
            });
    connect(chtStatistic, &StatsChartView::binActivated, this, &StatsFrm::showBinInView);
    connect(tblValues, &QTableView::activated, this, [this](const QModelIndex& index) { showBinInView(index.row()); });
    connect(btnShowInLists, &QPushButton::clicked, this, [this] {
        if (tblValues->currentIndex().isValid())
            showBinInView(tblValues->currentIndex().row());
    });
    connect(btnShowAll, &QPushButton::clicked, this, &StatsFrm::showAllInView);
    connect(btnSaveChart, &QPushButton::clicked, this, &StatsFrm::chooseChartFile);
    connect(btnSaveTable, &QPushButton::clicked, this, &StatsFrm::chooseTableFile);
    connect(btnPrint, &QPushButton::clicked, this, &StatsFrm::print);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    btnShowInLists->setEnabled(false);
    // Both wait for something to act on: a chosen row, or a restricted view.
    btnShowAll->setEnabled(false);
}

void StatsFrm::retranslateUi()
{
    // Only the file name, not its folder, goes into the title.
    setWindowTitle(tr("Statistics - %1").arg(QFileInfo(m_fileName).fileName()));
    setCaption(chkFrom, tr("From"));
    // Widgets without a caption of their own get an accessible name directly.
    dtFrom->setAccessibleName(tr("From date"));
    setCaption(chkTo, tr("To"));
    dtTo->setAccessibleName(tr("To date"));
    setCaption(lblRolls, tr("&Rolls"));
    spnFirstRoll->setAccessibleName(tr("First roll"));
    setCaption(lblRollsTo, tr("to"));
    spnLastRoll->setAccessibleName(tr("Last roll"));
    for (QSpinBox* spin : {spnFirstRoll, spnLastRoll})
        spin->setSpecialValueText(tr("any"));
    setCaption(lblCamera, tr("&Camera"));
    cbCamera->setAccessibleName(tr("Camera"));
    setCaption(lblPhotographer, tr("&Photographer"));
    cbPhotographer->setAccessibleName(tr("Photographer"));
    setCaption(lblLens, tr("&Lens"));
    cbLens->setAccessibleName(tr("Lens"));
    setCaption(btnResetFilter, tr("Reset filter"));
    lstStatistics->setAccessibleName(tr("Statistic"));
    for (int row = 0; row < lstStatistics->count(); ++row) {
        QListWidgetItem* item = lstStatistics->item(row);
        // Each item's text comes from the Statistic stored in it, so the texts follow the language
        // without the items being rebuilt.
        item->setText(StatisticTitle(Statistic(item->data(Qt::UserRole).toInt())));
    }
    chtStatistic->setAccessibleName(tr("Chart"));
    chtStatistic->setAccessibleDescription(tr("The values of the chart are in the table beside it"));
    tblValues->setAccessibleName(tr("Values"));
    lblSummary->setAccessibleName(tr("Summary"));
    setCaption(btnShowInLists, tr("Show in the lists"));
    btnShowInLists->setToolTip(tr("Show only the rolls and frames of the chosen value in the database window"));
    setCaption(btnShowAll, tr("Show all in the lists"));
    setCaption(btnSaveChart, tr("Save chart..."));
    setCaption(btnSaveTable, tr("Save table..."));
    setCaption(btnPrint, tr("Print..."));
    setCaption(btnClose, tr("Close"));
    // Before load() there is nothing to count; afterwards the "(any)" entries and the counted
    // texts are rebuilt in the new language.
    if (m_loaded) {
        fillFilterChoices();
        recount();
    }
}

void StatsFrm::changeEvent(QEvent* event)
{
    // LanguageChange arrives when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TTemplate::changeEvent(event);
}

bool StatsFrm::load()
{
    try {
        // read() throws ERKError on failure; the window then shows the message and load() returns
        // false.
        m_stats = ArchiveStats::read(m_fileName);
    } catch (const ERKError& error) {
        ShowErrorMessage(this, error.message());
        return false;
    }
    // With no dates in the file, both edits start at today.
    const auto [first, last] = m_stats.dateRange();
    for (QDateEdit* date : {dtFrom, dtTo}) {
        // Blocked because dateChanged is connected to recount(), which must not run before the
        // window is loaded.
        const QSignalBlocker blocked(date);
        date->setDate(date == dtFrom ? (first.isValid() ? first : QDate::currentDate())
                                     : (last.isValid() ? last : QDate::currentDate()));
    }
    // Set before the first count, so that later language changes refill and recount.
    m_loaded = true;
    fillFilterChoices();
    // Choosing the first row goes through the currentRowChanged connection to setStatistic().
    lstStatistics->setCurrentRow(0);
    recount();
    return true;
}

void StatsFrm::reread()
{
    // The view may be gone while its deleteLater is still pending and the timer fires.
    if (m_view.isNull())
        return;
    try {
        // If read() throws, m_stats keeps the earlier snapshot, so the chart and table go on
        // showing the last counts.
        m_stats = ArchiveStats::read(m_fileName);
    } catch (const ERKError& error) {
        // A read that fails while the view goes on is told here, not in a box: the next
        // change reads again.
        lblSummary->setText(tr("The statistics could not be read again: %1").arg(error.message()));
        return;
    }
    // The combo boxes refill with their signals blocked, so this explicit recount() is what counts
    // with the new data.
    fillFilterChoices();
    recount();
}

void StatsFrm::fillFilterChoices()
{
    fillChoices(cbCamera, tr("(any)"), m_stats.cameraTypes());
    fillChoices(cbPhotographer, tr("(any)"), m_stats.photographers());
    fillChoices(cbLens, tr("(any)"), m_stats.lenses());
}

StatsFilter StatsFrm::filter() const
{
    StatsFilter filter;
    if (chkFrom->isChecked())
        filter.From = dtFrom->date();
    if (chkTo->isChecked())
        filter.To = dtTo->date();
    filter.CameraType = chosenText(cbCamera);
    filter.Photographer = chosenText(cbPhotographer);
    filter.Lens = chosenText(cbLens);
    // Example: first roll 12 and last roll 0 give FirstRoll = 12 and no LastRoll.
    if (spnFirstRoll->value() > 0)
        filter.FirstRoll = spnFirstRoll->value();
    if (spnLastRoll->value() > 0)
        filter.LastRoll = spnLastRoll->value();
    return filter;
}

const Distribution& StatsFrm::distribution() const
{
    // The table model holds the distribution last counted, the one the chart and table show.
    return m_values->distribution();
}

void StatsFrm::setStatistic(Statistic statistic)
{
    m_statistic = statistic;
    const int row = int(std::find(AllStatistics.begin(), AllStatistics.end(), statistic) - AllStatistics.begin());
    if (lstStatistics->currentRow() != row) {
        // Blocked so the row change does not call setStatistic() again through currentRowChanged.
        const QSignalBlocker blocked(lstStatistics);
        lstStatistics->setCurrentRow(row);
    }
    recount();
}

QString StatsFrm::filterText() const
{
    // The text becomes the chart's subtitle; it is empty when nothing is filtered, and the chart
    // then draws no subtitle line.
    const StatsFilter chosen = filter();
    QStringList parts;
    const QLocale locale;
    // Both dates make one part; a single date says "from" or "until".
    if (chosen.From.isValid() && chosen.To.isValid())
        parts << tr("%1 to %2").arg(locale.toString(chosen.From, QLocale::ShortFormat),
                                    locale.toString(chosen.To, QLocale::ShortFormat));
    else if (chosen.From.isValid())
        parts << tr("from %1").arg(locale.toString(chosen.From, QLocale::ShortFormat));
    else if (chosen.To.isValid())
        parts << tr("until %1").arg(locale.toString(chosen.To, QLocale::ShortFormat));
    if (!chosen.CameraType.isEmpty())
        parts << tr("camera %1").arg(chosen.CameraType);
    if (!chosen.Photographer.isEmpty())
        parts << tr("photographer %1").arg(chosen.Photographer);
    if (!chosen.Lens.isEmpty())
        parts << tr("lens %1").arg(chosen.Lens);
    // Example: rolls 12 and 40 give "rolls 12 to 40"; only 12 gives "rolls from 12".
    if (chosen.FirstRoll && chosen.LastRoll)
        parts << tr("rolls %1 to %2").arg(*chosen.FirstRoll).arg(*chosen.LastRoll);
    else if (chosen.FirstRoll)
        parts << tr("rolls from %1").arg(*chosen.FirstRoll);
    else if (chosen.LastRoll)
        parts << tr("rolls up to %1").arg(*chosen.LastRoll);
    return parts.join(QLatin1String(", "));
}

void StatsFrm::recount()
{
    const Distribution counted = m_stats.compute(m_statistic, filter());
    // The label is read before the model and the chart take the new counts, because distribution()
    // reads the model and chtStatistic->setDistribution() forgets the current bin. value() gives
    // an empty label for an index that is out of range.
    const int current = chtStatistic->current();
    const QString label = current >= 0 ? distribution().Bins.value(current).Label : QString();
    m_values->setDistribution(counted);
    chtStatistic->setDistribution(counted, filterText());
    chtStatistic->setAccessibleName(StatisticTitle(m_statistic));
    // The value the user stood on stays chosen while it is still counted.
    for (qsizetype i = 0; i < counted.Bins.size(); ++i) {
        if (!label.isEmpty() && counted.Bins[i].Label == label)
            chtStatistic->setCurrent(int(i));
    }
    const QLocale locale;
    const QString unit = StatisticUnit(m_statistic);
    // Example: a total of 120 with 7 unknown gives "<unit> counted: 120, of them 7 without a
    // value."
    if (counted.Bins.isEmpty())
        lblSummary->setText(tr("Nothing to count: no rolls or frames pass the filter."));
    else if (counted.unknown() > 0)
        lblSummary->setText(tr("%1 counted: %2, of them %3 without a value.")
                                .arg(unit, locale.toString(counted.total()), locale.toString(counted.unknown())));
    else
        lblSummary->setText(tr("%1 counted: %2.").arg(unit, locale.toString(counted.total())));
    // With no bins there is nothing to save or print.
    btnSaveChart->setEnabled(!counted.Bins.isEmpty());
    btnSaveTable->setEnabled(!counted.Bins.isEmpty());
    btnPrint->setEnabled(!counted.Bins.isEmpty());
    btnShowInLists->setEnabled(tblValues->currentIndex().isValid());
    // Show all stays available while the view still shows only some rows, even though recount()
    // has cleared the chart's mark.
    btnShowAll->setEnabled(!m_view.isNull() && m_view->ShowsOnlySomeRows());
}

void StatsFrm::showBinInView(int bin)
{
    const Distribution& shown = distribution();
    // Guards against a closed view and against a row index from the table that is outside the
    // current counts.
    if (m_view.isNull() || bin < 0 || bin >= shown.Bins.size())
        return;
    const StatsBin& chosen = shown.Bins[bin];
    // The selection is computed with the same statistic, label and filter as the counts, so the
    // rows shown in the view match the bin's number.
    const StatsSelection selection = m_stats.selection(m_statistic, chosen.Label, filter());
    const QLocale locale;
    // Becomes, for example, "<statistic>: <label> (3 rolls, 40 frames)" in the view.
    const QString what = tr("%1: %2 (%3 rolls, %4 frames)")
                             .arg(StatisticTitle(m_statistic), chosen.Label,
                                  locale.toString(selection.Rolls.size()), locale.toString(selection.Frames.size()));
    m_view->ShowOnlyRows(selection.Rolls, selection.Frames, what);
    // The mark lasts until the next setDistribution(), which clears it.
    chtStatistic->setMarked(bin);
    btnShowAll->setEnabled(true);
}

void StatsFrm::showAllInView()
{
    if (!m_view.isNull())
        m_view->ClearShownRows();
    // The mark and the button are cleared even when the view is already gone.
    chtStatistic->setMarked(-1);
    btnShowAll->setEnabled(false);
}
