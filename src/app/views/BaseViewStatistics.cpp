// The view's side of the statistics window: opening it, telling it when the file's rows
// change, and holding the lists to the rolls and frames behind a bar the user clicked.

#include "app/views/BaseView.h"

#include "app/stats/StatsFrm.h"
#include "app/views/ListFilters.h"
#include "db/Database.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QTreeView>

StatsFrm* TBaseView::statisticsWindow() const
{
    return qobject_cast<StatsFrm*>(m_statistics.data());
}

void TBaseView::ShowStatistics()
{
    if (!m_opened)
        return;
    StatsFrm* window = statisticsWindow();
    if (window == nullptr) {
        window = new StatsFrm(host(), this);
        // A read that fails is told by the window, which then does not stay.
        if (!window->load()) {
            delete window;
            return;
        }
        m_statistics = window;
    }
    window->ShowSelf();
}

void TBaseView::connectArchiveChanges()
{
    // Rows that move between the tables' sets as the cursor does (the frames of another
    // roll) are no change of the file; rows posted, inserted or removed, and the tables
    // opened again after an add, are.
    for (DbTable* table : {&m_database->rolls(), &m_database->frames()}) {
        connect(table, &DbTable::rowInserted, this, &TBaseView::archiveChanged);
        connect(table, &DbTable::rowRemoved, this, &TBaseView::archiveChanged);
        connect(table, &DbTable::rowChanged, this, &TBaseView::archiveChanged);
    }
    connect(&m_database->rolls(), &DbTable::afterOpen, this, &TBaseView::archiveChanged);
}

void TBaseView::buildShownRowsBar()
{
    pnlShownRows = new QWidget(m_rollListPane);
    pnlShownRows->setObjectName(QStringLiteral("pnlShownRows"));
    auto* row = new QHBoxLayout(pnlShownRows);
    row->setContentsMargins(0, 0, 0, 0);
    lblShownRows = new QLabel(pnlShownRows);
    lblShownRows->setObjectName(QStringLiteral("lblShownRows"));
    lblShownRows->setTextFormat(Qt::PlainText);
    // The list is narrow: the text takes a second line rather than being cut.
    lblShownRows->setWordWrap(true);
    lblShownRows->setMinimumWidth(0);
    lblShownRows->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    auto* showAll = new QToolButton(pnlShownRows);
    showAll->setObjectName(QStringLiteral("btnShowAllRows"));
    row->addWidget(lblShownRows, 1);
    row->addWidget(showAll);
    connect(showAll, &QToolButton::clicked, this, &TBaseView::ClearShownRows);
    if (auto* layout = qobject_cast<QBoxLayout*>(m_rollListPane->layout()))
        layout->insertWidget(1, pnlShownRows);
    pnlShownRows->hide();
}

bool TBaseView::ShowsOnlySomeRows() const
{
    return static_cast<ListFilter*>(m_rollsFilter)->holdsToKeys();
}

void TBaseView::ShowOnlyRows(const QList<int32_t>& rolls, const QList<std::pair<int32_t, int32_t>>& frames,
                             const QString& what)
{
    if (!m_opened)
        return;
    QSet<qint64> rollKeys;
    for (int32_t roll : rolls)
        rollKeys.insert(ListFilter::rollKey(roll));
    QSet<qint64> frameKeys;
    for (const auto& [roll, frame] : frames)
        frameKeys.insert(ListFilter::frameKey(roll, frame));
    {
        // Rows leaving move the lists' selections; none of that is the user picking a row.
        const ControlsDisabledScope rollsHeld(m_database->rolls());
        const ControlsDisabledScope framesHeld(m_database->frames());
        static_cast<ListFilter*>(m_rollsFilter)->setShownKeys(rollKeys);
        m_framesFilter->setShownKeys(frameKeys);
    }
    lblShownRows->setText(what);
    lblShownRows->setToolTip(what);
    lblShownRows->setAccessibleName(what);
    pnlShownRows->show();
    m_rollPane->syncSelection();
    m_framePane->syncSelection();
    // A hidden current roll gives way to the first roll shown, as if the user picked it,
    // so that its edit is settled first.
    DbTable& rollTable = m_database->rolls();
    const int current = rollTable.isOpen() ? rollTable.recNo() : -1;
    if (m_rollsFilter->rowCount() > 0
        && (current < 0 || !static_cast<ListFilter*>(m_rollsFilter)->shows(current))) {
        lvRolls->setCurrentIndex(m_rollsFilter->index(0, 0));
    }
    showAFrameShown();
}

void TBaseView::showAFrameShown()
{
    if (!m_framesFilter->holdsToKeys() || m_framesFilter->rowCount() == 0)
        return;
    DbTable& frameTable = m_database->frames();
    const int current = frameTable.isOpen() ? frameTable.recNo() : -1;
    if (current < 0 || !m_framesFilter->shows(current))
        lvFrames->setCurrentIndex(m_framesFilter->index(0, 0));
}

void TBaseView::ClearShownRows()
{
    if (!ShowsOnlySomeRows())
        return;
    {
        const ControlsDisabledScope rollsHeld(m_database->rolls());
        const ControlsDisabledScope framesHeld(m_database->frames());
        static_cast<ListFilter*>(m_rollsFilter)->setShownKeys(std::nullopt);
        m_framesFilter->setShownKeys(std::nullopt);
    }
    pnlShownRows->hide();
    lblShownRows->clear();
    m_rollPane->syncSelection();
    m_framePane->syncSelection();
}
